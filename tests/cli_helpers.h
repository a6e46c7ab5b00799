// SPDX-License-Identifier: MIT
#pragma once

// The real program run as a child process, without a display, as a
// worksheet script would run it.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct Outcome {
  int status = -1;
  QByteArray out, err;
  QStringList errLines() const { return QString::fromLocal8Bit(err).split(u'\n', Qt::SkipEmptyParts); }
};

// No display of any kind: the commands must not need one.
inline QProcessEnvironment NoDisplay() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"}) env.remove(name);
  // English texts and a point as the separator, whatever the suite runs in.
  env.insert("LC_ALL", "C");
  return env;
}

inline Outcome Hemiquest(const QStringList& args, QProcessEnvironment env = NoDisplay()) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(HEMIQUEST_BINARY), args);
  Outcome o;
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) return o;
  o.status = p.exitCode();
  o.out = p.readAllStandardOutput();
  o.err = p.readAllStandardError();
  return o;
}

// "run --method 3" as main's words, after the program's name.
inline QStringList Args(const char* line) { return QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts); }
