// SPDX-License-Identifier: MIT
#pragma once

// The real program run as a child process, without a display, as a
// worksheet script would run it.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>
#include <csignal>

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

// Starts the program on a run too long to finish, sends it SIGINT once the
// run is under way, and returns how it ended (status -1 if it did not).
inline Outcome Interrupted(const char* line) {
  QProcess p;
  p.setProcessEnvironment(NoDisplay());
  p.start(QStringLiteral(HEMIQUEST_BINARY), Args(line));
  Outcome o;
  if (!p.waitForStarted()) return o;
  QTest::qWait(500);  // past the start, into the run
  ::kill(static_cast<pid_t>(p.processId()), SIGINT);
  if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit) return o;
  o.status = p.exitCode();
  o.out = p.readAllStandardOutput();
  o.err = p.readAllStandardError();
  return o;
}
