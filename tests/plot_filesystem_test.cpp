// SPDX-License-Identifier: MIT
// --plot's file where the file system or another user does what the
// common case does not: a file or FIFO another user put in a shared
// folder, a folder's default ACL, chattr's flags, file systems that cannot
// reserve room or hold unnamed files (ramfs, FUSE), a file bound over
// another, a folder moved during the run, and stops in the middle of a
// write. Most need root, to be another user or to mount.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "tests/plot_process.h"

namespace {

using namespace plot_test;

// A file system of the test's own on a new folder: ramfs, which cannot
// reserve room (fallocate), or a folder bound through bindfs (FUSE), which
// can neither reserve room nor hold an unnamed file (O_TMPFILE). Not
// mounted where the system cannot (no root, no bindfs, no FUSE).
class OwnFileSystem {
 public:
  enum Kind { kRamfs, kFuse };
  explicit OwnFileSystem(Kind kind) : kind_(kind), path_(Bytes(mount_.path())) {
    if (geteuid() != 0) return;
    if (kind == kRamfs) {
      mounted_ = mount("ramfs", path_.c_str(), "ramfs", MS_NOSUID | MS_NODEV, "mode=0755") == 0;
    } else if (!QStandardPaths::findExecutable("bindfs").isEmpty()) {
      mounted_ = QProcess::execute("bindfs", {source_.path(), mount_.path()}) == 0;
    }
  }
  ~OwnFileSystem() {
    if (mounted_) umount2(path_.c_str(), kind_ == kFuse ? 0 : MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  const std::string& Path() const { return path_; }
  const char* Name() const { return kind_ == kRamfs ? "ramfs" : "FUSE (bindfs)"; }

 private:
  Kind kind_;
  QTemporaryDir source_, mount_;
  std::string path_;
  bool mounted_ = false;
};

TEST(SharedFolder, AFileOrFifoAnotherUserPutThereIsRefusedAndLeftAlone) {
  if (geteuid() != 0) GTEST_SKIP() << "another user's file needs root to make";
  QTemporaryDir dir;
  chmod(QFile::encodeName(dir.path()).constData(), 0755);
  struct Case {
    const char* what;
    bool fifo;
    uid_t owner, folderOwner;
    bool refused;
  };
  // The kernel's rule for protected regular files and FIFOs, whatever the
  // system's setting: neither ours nor the folder owner's.
  const std::vector<Case> cases = {
      {"another user's file", false, kNobody, 0, true},
      {"another user's FIFO", true, kNobody, 0, true},
      {"our own file", false, 0, 0, false},
      {"the folder owner's file", false, kNobody, kNobody, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string shared = Bytes(dir.filePath(QString("shared-%1").arg(&c - cases.data())));
    mkdir(shared.c_str(), 01777);
    chmod(shared.c_str(), 01777);
    ASSERT_EQ(chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
    const std::string chart = shared + "/chart.svg";
    if (c.fifo) {
      ASSERT_EQ(mkfifo(chart.c_str(), 0666), 0);
    } else {
      Put(chart, "");
    }
    chmod(chart.c_str(), 0666);
    ASSERT_EQ(chown(chart.c_str(), c.owner, c.owner), 0);
    ErrorFile err(dir);
    const int status = Wait(Spawn(c.refused ? std::vector<std::string>{"table", "--methods", "3", "--points", "10",
                                                                       "--trials", "1e12", "--plot", chart}
                                            : Cheapest(chart),
                                  -1, err.Fd()));
    const struct stat st = Lstat(chart);
    EXPECT_EQ(st.st_uid, c.owner);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    if (c.refused) {
      EXPECT_EQ(status, 2) << "refused before the run";
      EXPECT_TRUE(err.Text().contains(c.fifo ? "another user's FIFO in a shared folder"
                                             : "another user's file in a shared folder"))
          << err.Text().toStdString();
      EXPECT_EQ(S_ISFIFO(st.st_mode), c.fifo);
      if (!c.fifo) {
        EXPECT_EQ(Contents(chart), "");
      }
    } else {
      EXPECT_EQ(status, 0) << err.Text().toStdString();
      EXPECT_TRUE(IsSvg(Contents(chart)));
    }
  }
}

// What a tool prints about path, or nothing where it cannot run.
QByteArray Tool(const QString& name, const QStringList& args, const std::string& path) {
  if (QStandardPaths::findExecutable(name).isEmpty()) return {};
  QProcess p;
  p.start(name, QStringList(args) << QFile::decodeName(path.c_str()));
  p.waitForFinished();
  return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

TEST(PlotTarget, AReplacedFileTakesNothingFromItsFolderAndKeepsItsFlags) {
  QTemporaryDir dir;
  const std::string folder = Bytes(dir.path()), chart = folder + "/chart.svg";
  // Every new file in the folder gets nobody's rwx and a narrower mask.
  if (Tool("setfacl", {"-d", "-m", "u:nobody:rwx"}, folder).isNull() &&
      !Tool("getfacl", {"--omit-header"}, folder).contains("default:user:nobody:rwx"))
    GTEST_SKIP() << "setfacl (acl) and a file system with ACLs needed";
  const QByteArray inherited = Tool("getfacl", {"--omit-header"}, folder);
  ASSERT_TRUE(inherited.contains("default:user:nobody:rwx")) << inherited.toStdString();
  // A file of 0660 without an ACL: it had none before this folder's rule.
  Put(chart, "old");
  Tool("setfacl", {"-b"}, chart);
  chmod(chart.c_str(), 0660);
  const bool flags = !Tool("chattr", {"+d", "+A"}, chart).isNull();
  const QByteArray acl = Tool("getfacl", {"--omit-header"}, chart), attributes = Tool("lsattr", {"-d"}, chart);
  ASSERT_FALSE(acl.contains("nobody")) << acl.toStdString();
  const ino_t inode = Lstat(chart).st_ino;
  const Outcome o = Hemiquest(Launch(QStringList{"table", "--methods", "3", "--points", "3", "--trials", "100",
                                                 "--plot", QFile::decodeName(chart.c_str())}));
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  EXPECT_NE(Lstat(chart).st_ino, inode) << "replaced, not written in place";
  EXPECT_TRUE(IsSvg(Contents(chart)));
  EXPECT_EQ(Tool("getfacl", {"--omit-header"}, chart), acl);
  EXPECT_EQ(Lstat(chart).st_mode & 07777, 0660u);
  if (flags) {
    EXPECT_EQ(Tool("lsattr", {"-d"}, chart), attributes);
  }
}

TEST(PlotTarget, WhereNoRoomCanBeReservedAFileIsStillWrittenInPlace) {
  for (const auto kind : {OwnFileSystem::kRamfs, OwnFileSystem::kFuse}) {
    const OwnFileSystem fs(kind);
    SCOPED_TRACE(fs.Name());
    if (!fs.Mounted()) {
      std::cout << fs.Name() << " cannot be mounted here: not tried\n";
      continue;
    }
    const std::string chart = fs.Path() + "/chart.svg", other = fs.Path() + "/other.svg";
    // Written in place: another user's file, and one with a second name;
    // old content shorter and longer than the chart.
    for (const QByteArray& old : {QByteArray("old"), QByteArray("precious ").repeated(20000)}) {
      for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "hard-linked" : "another user's");
        unlink(other.c_str());
        unlink(chart.c_str());
        Put(chart, old);
        if (linked) {
          ASSERT_EQ(link(chart.c_str(), other.c_str()), 0);
        } else {
          ASSERT_EQ(chown(chart.c_str(), kNobody, kNobody), 0);
        }
        const ino_t inode = Lstat(chart).st_ino;
        QTemporaryDir scratch;
        ErrorFile said(scratch);
        EXPECT_EQ(Wait(Spawn(Cheapest(chart), -1, said.Fd())), 0) << said.Text().toStdString();
        const QByteArray now = Contents(chart);
        EXPECT_TRUE(IsSvg(now) && now.endsWith("</svg>\n")) << now.right(40).toStdString();
        EXPECT_EQ(Lstat(chart).st_ino, inode);
        EXPECT_EQ(Lstat(chart).st_uid, linked ? 0u : kNobody);
      }
    }
  }
}

TEST(PlotTarget, AFileBoundOverAnotherIsWrittenInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "a bind mount needs root";
  QTemporaryDir dir;
  const std::string volume = Bytes(dir.filePath("volume.svg")), chart = Bytes(dir.filePath("chart.svg"));
  Put(volume, "old");
  Put(chart, "under the mount");
  if (mount(volume.c_str(), chart.c_str(), nullptr, MS_BIND, nullptr) != 0)
    GTEST_SKIP() << "a file cannot be bound here: " << std::strerror(errno);
  ErrorFile err(dir);
  const int status = Wait(Spawn(Cheapest(chart), -1, err.Fd()));
  const QByteArray written = Contents(chart);
  umount2(chart.c_str(), MNT_DETACH);
  EXPECT_EQ(status, 0) << err.Text().toStdString();
  EXPECT_TRUE(IsSvg(written));
  EXPECT_TRUE(IsSvg(Contents(volume))) << "the bound file itself";
  EXPECT_EQ(Contents(chart), "under the mount");
}

TEST(PlotTarget, AFolderMovedDuringTheRunIsNotWrittenTo) {
  struct Case {
    const char* what;
    std::function<void(const std::string& chart)> make;  // the chart's file before the run
  };
  const std::vector<Case> cases = {
      {"a new file", [](const std::string&) {}},
      {"our file, replaced", [](const std::string& chart) { Put(chart, "old"); }},
      {"a hard-linked file, in place",
       [](const std::string& chart) {
         Put(chart, "old");
         ASSERT_EQ(link(chart.c_str(), (chart + ".link").c_str()), 0);
       }},
  };
  for (const Case& c : cases) {
    for (const bool another : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (another ? ", another folder put in its place" : ", moved away"));
      QTemporaryDir dir;
      const std::string folder = Bytes(dir.filePath("reports")), moved = Bytes(dir.filePath("moved"));
      mkdir(folder.c_str(), 0755);
      c.make(folder + "/chart.svg");
      const QStringList before = Entries(QFile::decodeName(folder.c_str()));
      const Outcome o = ChangedDuringTheRun(folder + "/chart.svg", [&] {
        rename(folder.c_str(), moved.c_str());
        if (another) mkdir(folder.c_str(), 0755);
      });
      EXPECT_EQ(o.status, 1);
      EXPECT_TRUE(o.out.startsWith("[\n")) << "the table is out";
      EXPECT_TRUE(o.err.contains("its folder was moved or removed during the run")) << o.err.toStdString();
      EXPECT_EQ(Entries(QFile::decodeName(moved.c_str())), before);
      if (before.contains("chart.svg")) {
        EXPECT_EQ(Contents(moved + "/chart.svg"), "old");
      }
      EXPECT_EQ(Contents(folder + "/chart.svg"), "(missing)");
    }
  }
}

TEST(Stop, ASecondSignalDuringTheWriteLeavesNoTemporaryFile) {
  // Where the file system holds unnamed files, and where it does not and
  // the chart is written under a temporary name first.
  const OwnFileSystem fuse(OwnFileSystem::kFuse);
  QTemporaryDir plain;
  std::vector<std::string> folders = {Bytes(plain.path())};
  if (fuse.Mounted()) folders.push_back(fuse.Path());
  for (const std::string& folder : folders) {
    for (const bool existing : {false, true}) {
      SCOPED_TRACE(folder + (existing ? ", replacing a file" : ", a new file"));
      const std::string chart = folder + "/chart.svg";
      unlink(chart.c_str());
      if (existing) Put(chart, "old chart");
      int ended = 0;
      const int sent = SignalledAtFirstWrite(Cheapest(chart), folder, {SIGINT, SIGTERM}, &ended);
      if (sent < 0) GTEST_SKIP() << "the program cannot be traced here (ptrace)";
      EXPECT_EQ(sent, 1) << "it wrote nothing";
      EXPECT_TRUE(ended == -SIGINT || ended == -SIGTERM) << "ended with " << ended;
      EXPECT_EQ(Entries(QFile::decodeName(folder.c_str())), existing ? QStringList{"chart.svg"} : QStringList{});
      if (existing) {
        EXPECT_EQ(Contents(chart), "old chart");
      }
    }
  }
  if (!fuse.Mounted()) std::cout << "FUSE (bindfs) cannot be mounted here: tried where unnamed files exist only\n";
}

TEST(Stop, AStopDuringAWriteInPlaceFinishesTheFileAndEndsWithItsStatus) {
  QTemporaryDir dir;
  const std::string folder = Bytes(dir.path()), chart = folder + "/chart.svg";
  Put(chart, QByteArray("old ").repeated(10000));
  ASSERT_EQ(link(chart.c_str(), (folder + "/other.svg").c_str()), 0);
  int ended = 0;
  const int sent = SignalledAtFirstWrite(Cheapest(chart), folder, {SIGINT}, &ended);
  if (sent < 0) GTEST_SKIP() << "the program cannot be traced here (ptrace)";
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(ended, 130);
  const QByteArray now = Contents(chart);
  EXPECT_TRUE(IsSvg(now) && now.endsWith("</svg>\n")) << "whole, not cut: " << now.right(40).toStdString();
  EXPECT_EQ(Contents(folder + "/other.svg"), now);
}

}  // namespace
