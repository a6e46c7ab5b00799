// SPDX-License-Identifier: MIT
// --plot's file when someone else has a hand in it: links another user
// planted on the path or flips while the program looks, names that are no
// UTF-8, a file's ACL and attributes, a full disk, a target removed or
// replaced during the run, signals during the drawing and the write, and
// /dev/tty. The real program, started with its arguments as bytes; the
// attacker is the unprivileged user nobody, so that most of these need
// root.
#include <fcntl.h>
#include <grp.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cli/output_file.h"
#include "tests/plot_process.h"

namespace {

using namespace plot_test;

TEST(SharedFolder, ALinkAnotherUserPlantedAsAFolderOnThePathIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "another user's link needs root to make";
  QTemporaryDir dir;
  const std::string top = Bytes(dir.path());
  mkdir((top + "/victim").c_str(), 0755);
  mkdir((top + "/shared").c_str(), 01777);
  mkdir((top + "/open").c_str(), 0777);
  chmod((top + "/shared").c_str(), 01777);
  chmod((top + "/open").c_str(), 0777);
  struct Case {
    const char* link;
    uid_t owner;
    bool refused;
  };
  // The kernel's rule for protected links, whatever the system's setting.
  const std::vector<Case> cases = {
      {"shared/reports", kNobody, true},  // planted where anyone may plant
      {"shared/ours", 0, false},          // our own link
      {"open/reports", kNobody, false},   // a folder that is not sticky: its owner lets anyone in
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const std::string link = top + '/' + c.link, victim = top + "/victim/target.svg";
    Put(victim, "precious");
    ASSERT_EQ(symlink("../victim", link.c_str()), 0);
    ASSERT_EQ(lchown(link.c_str(), c.owner, c.owner), 0);
    const Outcome o = Hemiquest(Launch(QStringList{"table", "--methods", "3", "--points", "3", "--trials", "100",
                                                   "--plot", QFile::decodeName((link + "/target.svg").c_str())}));
    if (c.refused) {
      EXPECT_EQ(o.status, 2);
      EXPECT_TRUE(o.out.isEmpty());
      EXPECT_TRUE(o.err.contains("shared folder")) << o.err.toStdString();
      EXPECT_EQ(Contents(victim), "precious");
    } else {
      EXPECT_EQ(o.status, 0) << o.err.toStdString();
      EXPECT_TRUE(IsSvg(Contents(victim)));
    }
  }
}

// Another user who flips name between missing and a link to target, as
// fast as it can, for as long as this lives.
class Flipper {
 public:
  Flipper(const std::string& name, const std::string& target) : pid_(fork()) {
    if (pid_ != 0) return;
    BecomeNobody();
    for (;;) {
      if (symlink(target.c_str(), name.c_str()) == 0) unlink(name.c_str());
    }
  }
  ~Flipper() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  bool Started() const { return pid_ > 0; }

 private:
  pid_t pid_;
};

TEST(SharedFolder, ALinkFlippingAttackerReplacesNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "another user's attack needs root to stage";
  QTemporaryDir dir;
  const std::string top = Bytes(dir.path()), race = top + "/shared/race.svg", victim = top + "/victim/target.svg";
  chmod(top.c_str(), 0755);  // for nobody to come in
  mkdir((top + "/victim").c_str(), 0755);
  mkdir((top + "/shared").c_str(), 0777);
  chmod((top + "/shared").c_str(), 01777);
  Put(victim, "precious");
  const ino_t inode = Lstat(victim).st_ino;
  const Flipper attacker(race, "../victim/target.svg");
  ASSERT_TRUE(attacker.Started());
  // Each run that won makes our file: it goes, so that the next one races
  // again.
  const auto clear = [&] {
    if (S_ISREG(Lstat(race).st_mode)) unlink(race.c_str());
  };
  // The writer in-process (a real program start costs 60 ms), at least
  // 500 times and until the attacker was seen at both ends of its flip.
  int runs = 0, refused = 0, written = 0;
  for (; runs < 20000 && (runs < 500 || refused == 0 || written == 0); ++runs) {
    QString why;
    const auto file = hq::cli::OutputFile::Open(race, &why);
    if (!file) ++refused;
    if (file && file->Write("<svg/>", &why)) ++written;
    clear();
    ASSERT_EQ(Contents(victim), "precious") << "run " << runs;
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(written, 0);
  // And the real program, fewer times.
  for (int i = 0; i < 40; ++i) {
    Wait(Spawn(Cheapest(race), -1, -1));
    clear();
    ASSERT_EQ(Contents(victim), "precious") << "program run " << i;
  }
  EXPECT_EQ(Lstat(victim).st_ino, inode);
  EXPECT_EQ(Entries(dir.filePath("victim")), QStringList{"target.svg"});
}

TEST(PlotName, ANameThatIsNoUtf8IsWrittenAsTypedAndShownEscaped) {
  QTemporaryDir dir;
  const std::string top = Bytes(dir.path()), decoded = top + "/\xef\xbf\xbd.svg";
  Put(decoded, "OTHER FILE\n");
  for (const std::string name : {"\xff.svg", "caf\xe9.svg"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Wait(Spawn(Cheapest(top + '/' + name), -1, -1)), 0);
    EXPECT_TRUE(IsSvg(Contents(top + '/' + name)));
  }
  EXPECT_EQ(Contents(decoded), "OTHER FILE\n");
  EXPECT_EQ(Contents(top + "/caf\xef\xbf\xbd.svg"), "(missing)");
  // In a message, the byte as \xNN.
  ErrorFile err(dir);
  EXPECT_EQ(Wait(Spawn(Cheapest(top + "/missing/\xff.svg"), -1, err.Fd())), 2);
  EXPECT_TRUE(err.Text().contains("missing/\\xff.svg\": its folder does not exist")) << err.Text().toStdString();
  for (const char* name : {"/\xff.svg", "/caf\xe9.svg"}) unlink((top + name).c_str());  // names QDir cannot spell
}

// What a tool prints about path, or nothing where it cannot run.
QByteArray Tool(const QString& name, QStringList args, const QString& path) {
  if (QStandardPaths::findExecutable(name).isEmpty()) return {};
  QProcess p;
  p.start(name, args << path);
  p.waitForFinished();
  return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

TEST(PlotTarget, ItsAclExtendedAttributesAndGroupBitsSurvive) {
  QTemporaryDir dir;
  const QString chart = dir.filePath("r.svg");
  Put(Bytes(chart), "old");
  chmod(QFile::encodeName(chart).constData(), 0640);
  const QByteArray setAcl = Tool("setfacl", {"-m", "u:nobody:rw"}, chart);
  const QByteArray setAttribute = Tool("setfattr", {"-n", "user.hemiquest", "-v", "kept"}, chart);
  const QByteArray acl = Tool("getfacl", {"--omit-header"}, chart);
  const QByteArray attributes = Tool("getfattr", {"--absolute-names", "-d"}, chart);
  if (acl.isEmpty() || !acl.contains("user:nobody:rw-") || !attributes.contains("user.hemiquest"))
    GTEST_SKIP() << "setfacl and setfattr (acl, attr) and a file system with ACLs and user attributes needed";
  const mode_t mode = Lstat(Bytes(chart)).st_mode;
  EXPECT_EQ(mode & 07777, 0660u) << "the ACL's mask in the group bits";
  const Outcome o = Hemiquest(Launch(QStringList{"table", "--methods", "3", "--points", "3", "--plot", chart}));
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  EXPECT_TRUE(IsSvg(Contents(Bytes(chart))));
  EXPECT_EQ(Tool("getfacl", {"--omit-header"}, chart), acl);  // group::r-- too
  EXPECT_EQ(Tool("getfattr", {"--absolute-names", "-d"}, chart), attributes);
  EXPECT_EQ(Lstat(Bytes(chart)).st_mode, mode);
}

TEST(PlotTarget, AFullDiskLeavesTheOldContentWhole) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  QTemporaryDir dir, scratch;
  const SmallDisk disk(dir.path());
  if (!disk.Mounted()) GTEST_SKIP() << "a small tmpfs cannot be mounted here: " << disk.Error();
  const std::string top = Bytes(dir.path()), chart = top + "/chart.png";
  const QByteArray precious = QByteArray("precious ").repeated(1000);
  // In place (other names, another owner) and replaced (ours).
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"hard-linked", [&] { ASSERT_EQ(link(chart.c_str(), (top + "/other.png").c_str()), 0); }},
      {"another user's", [&] { ASSERT_EQ(chown(chart.c_str(), kNobody, kNobody), 0); }},
      {"ours", [] {}},
  };
  for (const auto& [kind, make] : cases) {
    SCOPED_TRACE(kind);
    for (const QString& name : Entries(dir.path())) unlink((top + '/' + Bytes(name)).c_str());
    Put(chart, precious);
    make();
    disk.Fill(top + "/filler");
    ErrorFile err(scratch);
    EXPECT_EQ(Wait(Spawn(Cheapest(chart), -1, err.Fd())), 1);
    EXPECT_TRUE(err.Text().contains("could not be written")) << err.Text().toStdString();
    EXPECT_TRUE(Contents(chart) == precious) << Contents(chart).left(40).toStdString();
  }
}

TEST(PlotTarget, ATargetRemovedOrReplacedDuringTheRunIsLeftAloneWithStatusOne) {
  struct Kind {
    const char* name;
    std::function<void(const std::string& chart, const std::string& other)> make;
  };
  std::vector<Kind> kinds = {
      {"ours", [](const std::string&, const std::string&) {}},
      {"hard-linked",
       [](const std::string& chart, const std::string& other) { ASSERT_EQ(link(chart.c_str(), other.c_str()), 0); }},
  };
  if (geteuid() == 0)
    kinds.push_back({"another user's", [](const std::string& chart, const std::string&) {
                       ASSERT_EQ(chown(chart.c_str(), kNobody, kNobody), 0);
                     }});
  for (const Kind& kind : kinds) {
    for (const bool replaced : {false, true}) {
      SCOPED_TRACE(std::string(kind.name) + (replaced ? ", replaced" : ", removed"));
      QTemporaryDir dir;
      const std::string chart = Bytes(dir.filePath("chart.svg")), other = Bytes(dir.filePath("other.svg"));
      Put(chart, "old");
      kind.make(chart, other);
      const Outcome o = ChangedDuringTheRun(chart, [&] {
        if (!replaced) return void(unlink(chart.c_str()));
        const std::string newcomer = Bytes(dir.filePath("newcomer"));
        Put(newcomer, "newcomer");
        rename(newcomer.c_str(), chart.c_str());
      });
      EXPECT_EQ(o.status, 1);
      EXPECT_TRUE(o.out.startsWith("[\n")) << "the table is out";
      const QString says =
          replaced ? "it was replaced by another file during the run" : "it was removed during the run";
      EXPECT_TRUE(o.errLines().size() == 1 &&
                  o.errLines().first().endsWith(says + (replaced ? "; that file is left alone" : "")))
          << o.err.toStdString();
      EXPECT_EQ(Contents(chart), replaced ? "newcomer" : "(missing)");
      if (QFile::exists(QFile::decodeName(other.c_str()))) {
        EXPECT_EQ(Contents(other), "old");
      }
      EXPECT_LE(Entries(dir.path()).size(), 2) << Entries(dir.path()).join(' ').toStdString();
    }
  }
}

// The chart's table with a PNG of 10000 x 5625 pixels: seconds of drawing.
std::vector<std::string> LongRender(const std::string& plot) {
  return {"table", "--methods", "3", "--points", "3", "--trials", "100", "--seed", "1", "--dpi", "750", "--plot", plot};
}

// The program's resident memory, in MB.
long ResidentMb(pid_t pid) {
  QFile f(QString("/proc/%1/statm").arg(pid));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = f.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toLong() * sysconf(_SC_PAGESIZE) / (1 << 20) : 0;
}

TEST(Stop, ASignalDuringTheChartsDrawingEndsItWithTheSignalsStatus) {
  // Each a little later into the drawing, so that one comes while the PNG
  // is painted and another while it is encoded (which takes the longer).
  struct Case {
    int signal, status, afterMs;
  };
  const std::vector<Case> cases = {{SIGINT, 130, 0}, {SIGTERM, 143, 300}, {SIGHUP, 129, 600}};
  for (const auto& [signal, status, afterMs] : cases) {
    SCOPED_TRACE(strsignal(signal));
    QTemporaryDir dir, scratch;
    const std::string chart = Bytes(dir.filePath("chart.png"));
    Put(chart, "old chart");
    int table[2];
    ASSERT_EQ(pipe2(table, O_CLOEXEC), 0);
    ErrorFile err(scratch);
    // Qt's PNG writer leaks a row's buffer when its device refuses a write
    // (libpng's error jumps past its delete), which is how a stop ends the
    // encoding: a sanitizer build's leak check at the exit is off here.
    const pid_t pid = Spawn(LongRender(chart), table[1], err.Fd(), {}, {"ASAN_OPTIONS=detect_leaks=0"});
    close(table[1]);
    // The table is out, the drawing next; into it, its image takes 225 MB.
    QByteArray out;
    char buf[4096];
    for (ssize_t n; out.count('\n') < 2 && (n = read(table[0], buf, sizeof buf)) > 0;) out.append(buf, n);
    const long before = ResidentMb(pid);
    ASSERT_TRUE(WaitUntil(pid, [&] { return ResidentMb(pid) > before + 150; }));
    usleep(afterMs * 1000);
    kill(pid, signal);
    EXPECT_EQ(Wait(pid), status);
    close(table[0]);
    EXPECT_EQ(Contents(chart), "old chart");
    EXPECT_EQ(Entries(dir.path()), QStringList{"chart.png"});
    // A stop is no error: nothing said of it (libpng's "Write Error").
    EXPECT_EQ(err.Text().toStdString(), "");
  }
}

TEST(Stop, SigkillDuringTheWriteLeavesNoTemporaryFile) {
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "replacing a file" : "a new file");
    QTemporaryDir dir;
    const std::string folder = Bytes(dir.path()), chart = folder + "/chart.svg";
    if (existing) Put(chart, "old chart");
    const int killed = SignalledAtFirstWrite(Cheapest(chart), folder, {SIGKILL});
    if (killed < 0) GTEST_SKIP() << "the program cannot be traced here (ptrace)";
    EXPECT_EQ(killed, 1) << "it wrote nothing";
    EXPECT_EQ(Entries(dir.path()), existing ? QStringList{"chart.svg"} : QStringList{});
    if (existing) {
      EXPECT_EQ(Contents(chart), "old chart");
    }
  }
}

TEST(Stop, ACtrlCEndsAWriteThatWaitsForAFifosReader) {
  QTemporaryDir dir;
  const std::string fifo = Bytes(dir.filePath("chart.png"));
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A reader that reads nothing: the chart (100 KB) fills the pipe.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  const pid_t pid = Spawn(Cheapest(fifo), -1, -1);
  ASSERT_TRUE(WaitFull(pid, reader));
  kill(pid, SIGINT);
  EXPECT_EQ(Wait(pid, 20), 130);
  close(reader);
}

TEST(PlotTarget, DevTtyIsTheTerminalThatStandardOutputOrErrorIs) {
  for (const int which : {STDOUT_FILENO, STDERR_FILENO}) {
    SCOPED_TRACE(which);
    int master = -1, slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(slave, F_SETFD, FD_CLOEXEC);
    QTemporaryDir dir;
    ErrorFile err(dir);
    // The terminal is the program's own (its controlling terminal), as in a
    // shell.
    const pid_t pid = Spawn(Cheapest("/dev/tty"), -1, err.Fd(), [slave, which] {
      setsid();
      ioctl(slave, TIOCSCTTY, 0);
      dup2(slave, which);
    });
    close(slave);
    QByteArray shown;
    char buf[4096];
    // Read what it shows, so that it never waits for the terminal.
    fcntl(master, F_SETFL, O_NONBLOCK);
    for (bool ended = false; !ended;) {
      ended = !Running(pid);
      for (ssize_t n; (n = read(master, buf, sizeof buf)) > 0;) shown.append(buf, n);
      usleep(1000);
    }
    close(master);
    EXPECT_EQ(Wait(pid), 2);
    const QString said = which == STDOUT_FILENO ? err.Text() : QString::fromUtf8(shown);
    EXPECT_TRUE(said.contains(which == STDOUT_FILENO ? "it is the standard output" : "it is the standard error output"))
        << said.toStdString();
  }
}

}  // namespace
