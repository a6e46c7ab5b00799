// SPDX-License-Identifier: MIT
// Where --plot writes: the real program onto FIFOs, devices, links, other
// users' files and standard output's own file, and what happens when the
// target cannot take the chart, before the run or after it.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <string>
#include <vector>

#include "tests/program_runner.h"

namespace {

// A quick table, and one so long that only a check before the run ends it.
QStringList Quick(const QString& plot) {
  return {"table", "--methods", "3", "--points", "3", "--trials", "1000", "--seed", "1", "--plot", plot};
}
QStringList Endless(const QString& plot) {
  return {"table", "--methods", "3", "--points", "10", "--trials", "1e12", "--threads", "1", "--plot", plot};
}

struct stat Lstat(const QString& path) {
  struct stat st {};
  // lstat describes a link itself instead of its target. If it fails, the structure stays zeroed,
  // and a mode of 0 passes none of the file type checks.
  lstat(QFile::encodeName(path).constData(), &st);
  return st;
}

QByteArray Contents(const QString& path) {
  QFile f(path);
  // A file that cannot be opened reads as empty, so an expectation of emptiness also holds for a
  // missing file, while IsSvg fails on it.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // Opening for writing empties an existing file but keeps its inode, owner and links. A failed
  // assertion leaves only this function; the calling test goes on.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

bool IsSvg(const QByteArray& bytes) { return bytes.startsWith("<?xml") && bytes.contains("<svg"); }
bool IsTable(const QByteArray& bytes) { return bytes.startsWith("method  caption"); }

TEST(PlotTarget, AFifoIsWrittenInPlaceAndStaysAFifo) {
  QTemporaryDir dir;
  // Its name needs no extension, as /dev/stdout has none: it takes SVG.
  const QString fifo = dir.filePath("chart");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const int reader = open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  QProcess p;
  Start(p, Launch(Quick(fifo)));
  // Read while it runs: a chart larger than the pipe would otherwise block.
  QByteArray chart;
  char buf[65536];
  for (bool finished = false;;) {
    const ssize_t n = read(reader, buf, sizeof buf);
    if (n > 0) chart.append(buf, n);
    if (n <= 0 && finished) break;
    if (n <= 0) finished = p.waitForFinished(20);
  }
  close(reader);
  const Outcome o = Finish(p);
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  EXPECT_TRUE(IsTable(o.out));
  EXPECT_TRUE(IsSvg(chart)) << chart.left(100).toStdString();
  EXPECT_TRUE(S_ISFIFO(Lstat(fifo).st_mode));
}

TEST(PlotTarget, ACharacterDeviceIsWrittenInPlaceAndStaysOne) {
  QTemporaryDir dir;
  // A null device of our own where we may make one, else the system's.
  QString device = QStringLiteral("/dev/null");
  if (geteuid() == 0) {
    device = dir.filePath("null");
    // Device 1, 3 is Linux's null device; making a node takes root's rights.
    ASSERT_EQ(mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
  }
  const Outcome o = Hemiquest(Quick(device));
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  EXPECT_TRUE(IsTable(o.out));
  const struct stat st = Lstat(device);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  // The numbers are compared as well as the type, so that a different device in its place would be
  // noticed.
  EXPECT_EQ(st.st_rdev, makedev(1, 3));
}

TEST(PlotTarget, ASymbolicLinkIsFollowedAndStaysALink) {
  QTemporaryDir dir;
  const QString real = dir.filePath("real.svg"), link = dir.filePath("link.svg"), chain = dir.filePath("chain.svg");
  Put(real, "old");
  // A relative target is resolved from the link's own folder. The second link holds an absolute
  // path to the first, so chain.svg leads to real.svg in two steps.
  ASSERT_EQ(symlink("real.svg", QFile::encodeName(link).constData()), 0);
  ASSERT_EQ(symlink(QFile::encodeName(link).constData(), QFile::encodeName(chain).constData()), 0);
  for (const QString& target : {link, chain}) {
    SCOPED_TRACE(target.toStdString());
    // Put back for each pass, or the chart from the first would satisfy the check in the second.
    Put(real, "old");
    const Outcome o = Hemiquest(Quick(target));
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    EXPECT_TRUE(S_ISLNK(Lstat(link).st_mode));
    EXPECT_TRUE(S_ISLNK(Lstat(chain).st_mode));
    // symLinkTarget gives an absolute path even for the relative link, hence the comparison with
    // the full name.
    EXPECT_EQ(QFile::symLinkTarget(link), real);
    EXPECT_TRUE(IsSvg(Contents(real)));
  }
  // A link to a file not yet there makes that file.
  const QString dangling = dir.filePath("dangling.svg");
  ASSERT_EQ(symlink("sub/new.svg", QFile::encodeName(dangling).constData()), 0);
  // The folder is made before the run, so that only the file itself is missing.
  QDir(dir.path()).mkdir("sub");
  ASSERT_EQ(Hemiquest(Quick(dangling)).status, 0);
  EXPECT_TRUE(S_ISLNK(Lstat(dangling).st_mode));
  EXPECT_TRUE(IsSvg(Contents(dir.filePath("sub/new.svg"))));
}

TEST(PlotTarget, AHardLinkedFileIsWrittenInPlaceAndKeepsItsLinks) {
  QTemporaryDir dir;
  const QString a = dir.filePath("a.svg"), b = dir.filePath("b.svg");
  Put(a, "old");
  ASSERT_EQ(link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
  // Replacing a.svg by renaming a new file over it would give it another inode and leave b.svg
  // with the old bytes; the same inode and two links show that the shared file was written.
  const ino_t inode = Lstat(a).st_ino;
  const Outcome o = Hemiquest(Quick(a));
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  EXPECT_EQ(Lstat(a).st_ino, inode);
  EXPECT_EQ(Lstat(b).st_ino, inode);
  EXPECT_EQ(Lstat(a).st_nlink, 2u);
  EXPECT_TRUE(IsSvg(Contents(b)));
}

TEST(PlotTarget, AFileKeepsItsOwnerAndMode) {
  QTemporaryDir dir;
  const QString own = dir.filePath("own.svg");
  Put(own, "old");
  // Mode 0604 is not what a new file gets under the usual umask of 022, which is 0644, so a file
  // made afresh would not pass by chance.
  chmod(QFile::encodeName(own).constData(), 0604);
  ASSERT_EQ(Hemiquest(Quick(own)).status, 0);
  EXPECT_EQ(Lstat(own).st_mode & 07777, 0604u);
  EXPECT_TRUE(IsSvg(Contents(own)));
  // The check on the user's own file has already run here; only the part that needs chown is left
  // out.
  if (geteuid() != 0) GTEST_SKIP() << "another user's file needs root to make";
  const QString foreign = dir.filePath("foreign.svg");
  Put(foreign, "old");
  ASSERT_EQ(chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
  chmod(QFile::encodeName(foreign).constData(), 0646);
  const Outcome o = Hemiquest(Quick(foreign));
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  const struct stat st = Lstat(foreign);
  // A new file made by root would belong to user 0, so these numbers show that the owner and group
  // were kept.
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0646u);
  EXPECT_TRUE(IsSvg(Contents(foreign)));
}

TEST(PlotTarget, StandardOutputsOwnFileIsABadCommandLine) {
  QTemporaryDir dir;
  const QString out = dir.filePath("out");
  // The same file is named in two ways, through the device path and by its own path, and both must
  // be recognised.
  for (const QString& plot : {QStringLiteral("/dev/stdout"), out}) {
    SCOPED_TRACE(plot.toStdString());
    QFile::remove(out);
    Launch l(Endless(plot));
    l.stdoutFile = out;
    const Outcome o = Hemiquest(l);
    EXPECT_EQ(o.status, 2);
    ASSERT_EQ(o.errLines().size(), 1) << o.err.toStdString();
    EXPECT_TRUE(o.errLines().first().contains("standard output")) << o.err.toStdString();
    // Neither the table nor a chart may have reached the file.
    EXPECT_TRUE(Contents(out).isEmpty());
  }
  // A pipe, as in hemiquest table --plot /dev/stdout | less.
  const Outcome piped = Hemiquest(Endless("/dev/stdout"));
  EXPECT_EQ(piped.status, 2);
  EXPECT_TRUE(piped.out.isEmpty());
  EXPECT_TRUE(piped.err.contains("standard output")) << piped.err.toStdString();
}

TEST(PlotTarget, WhatCannotTakeTheChartIsRefusedBeforeAnyTrialRuns) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("unread.svg"), loop = dir.filePath("loop.svg");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_EQ(symlink("loop.svg", QFile::encodeName(loop).constData()), 0);
  struct Case {
    QString plot;
    const char* says;
  };
  std::vector<Case> cases = {
      {dir.filePath("chart.gif"), ".svg, .png or .pdf"},
      {dir.filePath("chart.svg.txt"), ".svg, .png or .pdf"},
      {"/proc/hemiquest-chart.svg", "folder"},
      {fifo, "FIFO"},
      {loop, "loop"},
      {dir.path(), "folder"},
      {dir.path() + "/", "it is a folder"},
      {dir.filePath("missing/"), "it is a folder that does not exist"},
      // A file's name says its format, a new one's or an old one's.
      {dir.filePath("chart"), ".svg, .png or .pdf"},
      {dir.filePath("x."), ".svg, .png or .pdf"},
      {dir.filePath("old"), ".svg, .png or .pdf"},
      // As long as the kernel takes, and no longer, whatever its parts.
      {dir.path() + QString("/a").repeated(16384) + ".svg", "File name too long"},
  };
  Put(dir.filePath("old"), "old");
  if (geteuid() == 0) {
    // A link planted in a shared sticky folder by another user.
    const QString shared = dir.filePath("shared");
    QDir().mkdir(shared);
    chmod(QFile::encodeName(shared).constData(), 01777);
    const QByteArray planted = QFile::encodeName(shared + "/chart.svg");
    ASSERT_EQ(symlink(QFile::encodeName(dir.filePath("victim")).constData(), planted.constData()), 0);
    ASSERT_EQ(lchown(planted.constData(), 65534, 65534), 0);
    Put(dir.filePath("victim"), "precious");
    cases.push_back({shared + "/chart.svg", "shared folder"});
    // A second name there for a file elsewhere.
    ASSERT_EQ(link(QFile::encodeName(dir.filePath("victim")).constData(),
                   QFile::encodeName(shared + "/linked.svg").constData()),
              0);
    cases.push_back({shared + "/linked.svg", "shared folder"});
  } else {
    const QString locked = dir.filePath("locked");
    QDir().mkdir(locked);
    chmod(QFile::encodeName(locked).constData(), 0555);
    cases.push_back({locked + "/chart.svg", "folder"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plot.toStdString());
    const Outcome o = Hemiquest(Endless(c.plot));
    EXPECT_EQ(o.status, 2);
    EXPECT_TRUE(o.out.isEmpty());
    ASSERT_EQ(o.errLines().size(), 1) << o.err.toStdString();
    EXPECT_TRUE(o.errLines().first().contains("--plot")) << o.err.toStdString();
    EXPECT_TRUE(o.errLines().first().contains(c.says)) << o.err.toStdString();
  }
  EXPECT_TRUE(S_ISFIFO(Lstat(fifo).st_mode));
  EXPECT_TRUE(S_ISLNK(Lstat(loop).st_mode));
  EXPECT_EQ(Contents(dir.filePath("old")), "old");
  EXPECT_FALSE(QFile::exists(dir.filePath("chart")));
  EXPECT_FALSE(QFile::exists(dir.filePath("x.")));
  if (geteuid() == 0) {
    EXPECT_EQ(Contents(dir.filePath("victim")), "precious");
  }
}

TEST(PlotTarget, AChartThatCannotBeWrittenAfterTheRunKeepsTheTableWithStatusOne) {
  QTemporaryDir dir, devices;
  // Replaced (ours), and written in place (a second name).
  const QString old = dir.filePath("old.png"), linked = dir.filePath("linked.png");
  Put(old, "old chart");
  Put(linked, "old chart");
  ASSERT_EQ(link(QFile::encodeName(linked).constData(), QFile::encodeName(dir.filePath("other.png")).constData()), 0);
  // A full device, which fails every write: our own where we may make one,
  // so that a fault here cannot replace the system's.
  QString full = QStringLiteral("/dev/full");
  if (geteuid() == 0) {
    full = devices.filePath("full");
    ASSERT_EQ(mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)), 0);
  }
  // Too small a file size for the chart (ulimit -f), with SIGXFSZ as a
  // shell leaves it: it would end the program.
  const auto small = [] {
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_DFL);
  };
  struct Case {
    QString plot;
    std::function<void()> inChild;
    const char* says;
  };
  const std::vector<Case> cases = {
      {full, nullptr, "No space left on device"},
      {old, small, "File too large"},
      {linked, small, "File too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plot.toStdString());
    if (!QFile::exists(c.plot)) continue;
    Launch l(Quick(c.plot));
    l.inChild = c.inChild;
    const Outcome o = Hemiquest(l);
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(IsTable(o.out)) << o.out.toStdString();
    ASSERT_EQ(o.errLines().size(), 1) << o.err.toStdString();
    EXPECT_TRUE(o.errLines().first().contains("could not be written")) << o.err.toStdString();
    EXPECT_TRUE(o.errLines().first().endsWith(c.says)) << o.err.toStdString();
  }
  // The old charts as they were, and no temporary file left beside them.
  EXPECT_EQ(Contents(old), "old chart");
  EXPECT_EQ(Contents(linked), "old chart");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"linked.png", "old.png", "other.png"}));
}

}  // namespace
