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
#include "tests/program_runner.h"

namespace {

constexpr uid_t kNobody = 65534;

std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::vector<std::string> Cheapest(const std::string& plot) {
  return {"table", "--methods", "3", "--points", "3", "--trials", "100", "--seed", "1", "--plot", plot};
}

// Starts the program with args as they are, bytes that are no UTF-8
// included, in the plain environment; stdout and stderr into out and err
// (-1: /dev/null); inChild runs between fork and exec.
pid_t Spawn(const std::vector<std::string>& args, int out, int err, const std::function<void()>& inChild = {}) {
  std::vector<std::string> env;
  const QProcessEnvironment plain = PlainEnvironment();
  for (const QString& key : plain.keys()) env.push_back((key + '=' + plain.value(key)).toStdString());
  std::vector<char*> argv = {const_cast<char*>("hemiquest")}, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(null, STDIN_FILENO);
    dup2(out >= 0 ? out : null, STDOUT_FILENO);
    dup2(err >= 0 ? err : null, STDERR_FILENO);
    if (inChild) inChild();
    execve(HEMIQUEST_BINARY, argv.data(), envp.data());
    _exit(127);
  }
  close(null);
  return pid;
}

// How the program ended: its exit status, or minus the signal that ended
// it; -1000 if it had not ended after `seconds` (it is killed then).
int Wait(pid_t pid, int seconds = 60) {
  for (int i = 0; i < seconds * 200; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    usleep(5000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1000;
}

// Whether pid still runs (not yet ended; not reaped).
bool Running(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// Waits, while pid runs, until ready says yes; false if pid ended first.
bool WaitUntil(pid_t pid, const std::function<bool()>& ready) {
  for (int i = 0; i < 60 * 1000; ++i) {
    if (ready()) return true;
    if (!Running(pid)) return false;
    usleep(1000);
  }
  return false;
}

// Waits until a pipe's reader has `capacity` bytes waiting: its writer is
// blocked.
bool WaitFull(pid_t pid, int reader) {
  const int capacity = fcntl(reader, F_GETPIPE_SZ);
  return WaitUntil(pid, [&] {
    int waiting = 0;
    return ioctl(reader, FIONREAD, &waiting) == 0 && waiting >= capacity;
  });
}

struct stat Lstat(const std::string& path) {
  struct stat st {};
  lstat(path.c_str(), &st);
  return st;
}

// A file's bytes, by its name's own bytes (a QString would change some).
QByteArray Contents(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "(missing)";
  QByteArray bytes;
  char buf[65536];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) bytes.append(buf, n);
  close(fd);
  return bytes;
}

void Put(const std::string& path, const QByteArray& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << path;
  ASSERT_EQ(write(fd, bytes.constData(), bytes.size()), bytes.size());
  close(fd);
}

QStringList Entries(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool IsSvg(const QByteArray& bytes) { return bytes.startsWith("<?xml") && bytes.contains("</svg>"); }

// A temporary file for a child's standard error, and what it holds.
class ErrorFile {
 public:
  explicit ErrorFile(const QTemporaryDir& dir) : path_(Bytes(dir.filePath(".stderr"))) {
    fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  }
  ~ErrorFile() {
    close(fd_);
    unlink(path_.c_str());
  }
  int Fd() const { return fd_; }
  QString Text() const { return QString::fromUtf8(Contents(path_)); }

 private:
  std::string path_;
  int fd_;
};

// In the child: from now on the user nobody.
void BecomeNobody() {
  if (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
      setresuid(kNobody, kNobody, kNobody) != 0)
    _exit(126);
}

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

// A small file system of the test's own, for a full disk.
class SmallDisk {
 public:
  explicit SmallDisk(const QString& path) : path_(Bytes(path)) {
    mounted_ = mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=512k,mode=0755") == 0;
    error_ = errno;
  }
  ~SmallDisk() {
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  const char* Error() const { return std::strerror(error_); }
  // Fills it up with path: not a byte more fits.
  void Fill(const std::string& path) const {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::string block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    while (write(fd, "x", 1) > 0) {
    }
    close(fd);
  }

 private:
  std::string path_;
  bool mounted_;
  int error_;
};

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

// Runs converge to --plot target and, once its run is over but before the
// chart is written (its table waits on a full pipe), calls change; returns
// how it ended and what it said.
Outcome ChangedDuringTheRun(const std::string& target, const std::function<void()>& change) {
  QTemporaryDir scratch;
  ErrorFile err(scratch);
  int table[2];
  if (pipe2(table, O_CLOEXEC) != 0) return {};
  fcntl(table[1], F_SETPIPE_SZ, 4096);
  const pid_t pid =
      Spawn({"converge", "--trials", "1e6", "--seed", "1", "--format", "json", "--plot", target}, table[1], err.Fd());
  close(table[1]);
  Outcome o;
  if (WaitFull(pid, table[0])) change();
  char buf[65536];
  for (ssize_t n; (n = read(table[0], buf, sizeof buf)) > 0;) o.out.append(buf, n);
  close(table[0]);
  o.status = Wait(pid);
  o.err = err.Text().toUtf8();
  return o;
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
  const std::vector<std::pair<int, int>> cases = {{SIGINT, 130}, {SIGTERM, 143}, {SIGHUP, 129}};
  for (const auto& [signal, status] : cases) {
    SCOPED_TRACE(strsignal(signal));
    QTemporaryDir dir;
    const std::string chart = Bytes(dir.filePath("chart.png"));
    Put(chart, "old chart");
    int table[2];
    ASSERT_EQ(pipe2(table, O_CLOEXEC), 0);
    const pid_t pid = Spawn(LongRender(chart), table[1], -1);
    close(table[1]);
    // The table is out, the drawing next; into it, its image takes 225 MB.
    QByteArray out;
    char buf[4096];
    for (ssize_t n; out.count('\n') < 2 && (n = read(table[0], buf, sizeof buf)) > 0;) out.append(buf, n);
    const long before = ResidentMb(pid);
    ASSERT_TRUE(WaitUntil(pid, [&] { return ResidentMb(pid) > before + 150; }));
    kill(pid, signal);
    EXPECT_EQ(Wait(pid), status);
    close(table[0]);
    EXPECT_EQ(Contents(chart), "old chart");
    EXPECT_EQ(Entries(dir.path()), QStringList{"chart.png"});
  }
}

// Whether fd of thread tid writes to a file in folder, named or not.
bool WritesInto(pid_t tid, unsigned long long fd, const std::string& folder) {
  char link[4096];
  const ssize_t n = readlink(("/proc/" + std::to_string(tid) + "/fd/" + std::to_string(fd)).c_str(), link, sizeof link);
  return n > 0 && std::string(link, static_cast<std::size_t>(n)).starts_with(folder + '/');
}

// Runs the program traced, syscall by syscall, and kills it with SIGKILL
// as its first write into a file in folder begins. -1: it could not be
// traced here; 0: it ended without such a write; 1: killed.
int KilledAtFirstWrite(const std::vector<std::string>& args, const std::string& folder) {
  const pid_t pid = Spawn(args, -1, -1, [] {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(125);
  });
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return -1;
  ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACECLONE | PTRACE_O_EXITKILL);
  ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr);
  for (pid_t tid; (tid = waitpid(-1, &status, __WALL)) > 0;) {
    if (!WIFSTOPPED(status)) {
      if (tid == pid) return 0;
      continue;
    }
    int deliver = WSTOPSIG(status);
    if (deliver == (SIGTRAP | 0x80)) {
      __ptrace_syscall_info info{};
      ptrace(PTRACE_GET_SYSCALL_INFO, tid, sizeof info, &info);
      const auto nr = info.entry.nr;
      if (info.op == PTRACE_SYSCALL_INFO_ENTRY && (nr == SYS_write || nr == SYS_pwrite64 || nr == SYS_writev) &&
          WritesInto(tid, info.entry.args[0], folder)) {
        kill(pid, SIGKILL);
        while (waitpid(pid, &status, __WALL) == pid && WIFSTOPPED(status)) {
        }
        while (waitpid(-1, &status, __WALL | WNOHANG) > 0) {
        }
        return 1;
      }
      deliver = 0;
    } else if (deliver == SIGTRAP || deliver == SIGSTOP) {
      deliver = 0;  // a new thread, or the start
    }
    ptrace(PTRACE_SYSCALL, tid, nullptr, reinterpret_cast<void*>(static_cast<long>(deliver)));
  }
  return 0;
}

TEST(Stop, SigkillDuringTheWriteLeavesNoTemporaryFile) {
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "replacing a file" : "a new file");
    QTemporaryDir dir;
    const std::string folder = Bytes(dir.path()), chart = folder + "/chart.svg";
    if (existing) Put(chart, "old chart");
    const int killed = KilledAtFirstWrite(Cheapest(chart), folder);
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
