// SPDX-License-Identifier: MIT
#pragma once

// The real program started as a process of the test's own for --plot's
// files: its arguments as bytes, signals sent to it at a chosen moment,
// other users and file systems of the test's own.

#include <fcntl.h>
#include <grp.h>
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
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tests/program_runner.h"

namespace plot_test {

constexpr uid_t kNobody = 65534;

inline std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

inline std::vector<std::string> Cheapest(const std::string& plot) {
  return {"table", "--methods", "3", "--points", "3", "--trials", "100", "--seed", "1", "--plot", plot};
}

// Starts the program with args as they are, bytes that are no UTF-8
// included, in the plain environment with `also` before it; stdout and
// stderr into out and err (-1: /dev/null); inChild runs between fork and
// exec.
inline pid_t Spawn(const std::vector<std::string>& args, int out, int err, const std::function<void()>& inChild = {},
                   const std::vector<std::string>& also = {}) {
  std::vector<std::string> env = also;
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
inline int Wait(pid_t pid, int seconds = 60) {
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
inline bool Running(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// Waits, while pid runs, until ready says yes; false if pid ended first.
inline bool WaitUntil(pid_t pid, const std::function<bool()>& ready) {
  for (int i = 0; i < 60 * 1000; ++i) {
    if (ready()) return true;
    if (!Running(pid)) return false;
    usleep(1000);
  }
  return false;
}

// Waits until a pipe's reader has `capacity` bytes waiting: its writer is
// blocked.
inline bool WaitFull(pid_t pid, int reader) {
  const int capacity = fcntl(reader, F_GETPIPE_SZ);
  return WaitUntil(pid, [&] {
    int waiting = 0;
    return ioctl(reader, FIONREAD, &waiting) == 0 && waiting >= capacity;
  });
}

inline struct stat Lstat(const std::string& path) {
  struct stat st {};
  lstat(path.c_str(), &st);
  return st;
}

// A file's bytes, by its name's own bytes (a QString would change some).
inline QByteArray Contents(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "(missing)";
  QByteArray bytes;
  char buf[65536];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) bytes.append(buf, n);
  close(fd);
  return bytes;
}

inline void Put(const std::string& path, const QByteArray& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << path;
  ASSERT_EQ(write(fd, bytes.constData(), bytes.size()), bytes.size());
  close(fd);
}

inline QStringList Entries(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

inline bool IsSvg(const QByteArray& bytes) { return bytes.startsWith("<?xml") && bytes.contains("</svg>"); }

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
inline void BecomeNobody() {
  if (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
      setresuid(kNobody, kNobody, kNobody) != 0)
    _exit(126);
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

// Runs converge to --plot target and, once its run is over but before the
// chart is written (its table waits on a full pipe), calls change; returns
// how it ended and what it said.
inline Outcome ChangedDuringTheRun(const std::string& target, const std::function<void()>& change) {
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

// Whether fd of thread tid writes to a file in folder, named or not.
inline bool WritesInto(pid_t tid, unsigned long long fd, const std::string& folder) {
  char link[4096];
  const ssize_t n = readlink(("/proc/" + std::to_string(tid) + "/fd/" + std::to_string(fd)).c_str(), link, sizeof link);
  return n > 0 && std::string(link, static_cast<std::size_t>(n)).starts_with(folder + '/');
}

// Runs the program traced, syscall by syscall, and sends it the signals sent,
// one after the other, as its first write into a file in folder begins; it
// then goes on, and *ended says how it ended (as Wait does). -1: it could
// not be traced here; 0: it ended without such a write; 1: signalled.
inline int SignalledAtFirstWrite(const std::vector<std::string>& args, const std::string& folder,
                                 const std::vector<int>& sent, int* ended = nullptr) {
  // LeakSanitizer cannot check a traced program: its check at the exit
  // would fail the program in a sanitizer build.
  const pid_t pid = Spawn(args, -1, -1,
                          [] {
                            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(125);
                          },
                          {"ASAN_OPTIONS=detect_leaks=0"});
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return -1;
  ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACECLONE | PTRACE_O_EXITKILL);
  ptrace(PTRACE_SYSCALL, pid, nullptr, nullptr);
  int signalled = 0;
  for (pid_t tid; (tid = waitpid(-1, &status, __WALL)) > 0;) {
    if (!WIFSTOPPED(status)) {
      if (tid != pid) continue;
      if (ended) *ended = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
      while (waitpid(-1, &status, __WALL | WNOHANG) > 0) {
      }
      return signalled;
    }
    int deliver = WSTOPSIG(status);
    if (deliver == (SIGTRAP | 0x80)) {
      __ptrace_syscall_info info{};
      ptrace(PTRACE_GET_SYSCALL_INFO, tid, sizeof info, &info);
      const auto nr = info.entry.nr;
      if (!signalled && info.op == PTRACE_SYSCALL_INFO_ENTRY &&
          (nr == SYS_write || nr == SYS_pwrite64 || nr == SYS_writev) && WritesInto(tid, info.entry.args[0], folder)) {
        for (const int number : sent) kill(pid, number);
        signalled = 1;
      }
      deliver = 0;
    } else if (deliver == SIGTRAP || deliver == SIGSTOP) {
      deliver = 0;  // a new thread, or the start
    }
    ptrace(PTRACE_SYSCALL, tid, nullptr, reinterpret_cast<void*>(static_cast<long>(deliver)));
  }
  return 0;
}

}  // namespace plot_test
