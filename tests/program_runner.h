// SPDX-License-Identifier: MIT
#pragma once

// The real program, run as a script or a shell would run it: without a
// display, in the C locale, with what the test arranges for the child
// (an ignored signal, a limit, a terminal) done between fork and exec.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

struct Outcome {
  int status = -1;  // -1: it did not end normally within two minutes
  QByteArray out, err;
  QStringList errLines() const { return QString::fromUtf8(err).split(u'\n', Qt::SkipEmptyParts); }
};

// No display of any kind, and the C locale, whatever the suite runs under.
inline QProcessEnvironment PlainEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "LANGUAGE"})
    env.remove(name);
  env.insert("LC_ALL", "C");
  env.insert("LANG", "C");
  return env;
}

struct Launch {
  explicit Launch(QStringList arguments) : args(std::move(arguments)) {}
  QStringList args;
  QProcessEnvironment env = PlainEnvironment();
  QString stdoutFile;            // stdout into this file instead of a pipe
  std::function<void()> inChild;  // in the child, just before exec
};

inline void Start(QProcess& p, const Launch& l) {
  p.setProcessEnvironment(l.env);
  if (!l.stdoutFile.isEmpty()) p.setStandardOutputFile(l.stdoutFile, QIODevice::Append);
  if (l.inChild) p.setChildProcessModifier(l.inChild);
  p.start(QStringLiteral(HEMIQUEST_BINARY), l.args);
}

inline Outcome Finish(QProcess& p) {
  Outcome o;
  const bool ended = p.state() == QProcess::NotRunning || p.waitForFinished(120000);
  if (!ended || p.exitStatus() != QProcess::NormalExit) {
    p.kill();
    p.waitForFinished();
    return o;
  }
  o.status = p.exitCode();
  o.out = p.readAllStandardOutput();
  o.err = p.readAllStandardError();
  return o;
}

inline Outcome Hemiquest(const Launch& l) {
  QProcess p;
  Start(p, l);
  return Finish(p);
}

inline Outcome Hemiquest(const QStringList& args) { return Hemiquest(Launch(args)); }
