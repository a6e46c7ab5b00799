// SPDX-License-Identifier: MIT
#pragma once

// The real program, run as a script or a shell would run it: without a
// display, in the C locale, with what the test arranges for the child
// (an ignored signal, a limit, a terminal) done between fork and exec.
// The one way the tests start the program.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>
#include <csignal>
#include <functional>
#include <utility>

struct Outcome {
  int status = -1;  // -1: it did not end normally within two minutes
  QByteArray out, err;
  QStringList errLines() const { return QString::fromUtf8(err).split(u'\n', Qt::SkipEmptyParts); }
};

// No display of any kind (the commands must not need one), and the C
// locale: English texts and a point as the separator, whatever the suite
// runs under.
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
  QString stdoutFile;             // stdout into this file instead of a pipe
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

inline Outcome Hemiquest(const QStringList& args, const QProcessEnvironment& env) {
  Launch l(args);
  l.env = env;
  return Hemiquest(l);
}

// "run --method 3" as main's words, after the program's name.
inline QStringList Args(const char* line) { return QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts); }

// Starts the program on a run too long to finish, sends it SIGINT once the
// run is under way, and returns how it ended (status -1 if it did not).
inline Outcome Interrupted(const char* line) {
  QProcess p;
  Start(p, Launch(Args(line)));
  if (!p.waitForStarted()) return Outcome();
  QTest::qWait(500);  // past the start, into the run
  ::kill(static_cast<pid_t>(p.processId()), SIGINT);
  if (!p.waitForFinished(10000)) {
    p.kill();
    p.waitForFinished();
    return Outcome();
  }
  return Finish(p);
}
