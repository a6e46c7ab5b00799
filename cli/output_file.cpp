// SPDX-License-Identifier: MIT
#include "output_file.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <climits>
#include <cstring>
#include <random>

#include "tr.h"

namespace hq::cli {
namespace {

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
bool Fail(QString* why, const QString& text) { return *why = text, false; }

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}
std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

bool IsDevNull(const struct stat& st) { return S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3); }

// Whether following the link at path could send the write where its
// planter wants: a link in a sticky folder that others may write to,
// belonging neither to us nor to the folder's owner (the kernel's rule for
// protected symbolic links, kept here also where the system does not).
bool Planted(const std::string& path, const struct stat& link) {
  struct stat folder {};
  if (stat(FolderOf(path).c_str(), &folder) != 0) return false;
  return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) && link.st_uid != geteuid() &&
         link.st_uid != folder.st_uid;
}

// Walks the chain of symbolic links at path as far as it names files;
// *end is where it ends: the target, or the missing file a link names.
bool CheckLinks(const std::string& path, std::string* end, QString* why) {
  std::string p = path;
  for (int hop = 0; hop < 40; ++hop) {
    *end = p;
    struct stat link {};
    if (lstat(p.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return true;
    if (Planted(p, link))
      return Fail(why, Tr(QT_TRANSLATE_NOOP("hq::cli",
                                            "it is a symbolic link in a shared folder that belongs to another user; "
                                            "give the file it points to instead")));
    char target[PATH_MAX];
    const ssize_t n = readlink(p.c_str(), target, sizeof target);
    if (n <= 0 || n == sizeof target) return true;  // the kernel's walk decides
    const std::string next(target, static_cast<std::size_t>(n));
    p = next.front() == '/' ? next : FolderOf(p) + '/' + next;
  }
  return Fail(why, Tr(QT_TRANSLATE_NOOP("hq::cli", "it is a loop of symbolic links")));
}

// A name for a temporary file that no one has guessed.
std::string TemporaryName() {
  static std::random_device device;
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name = ".hemiquest-";
  for (int i = 0; i < 10; ++i) name += kLetters[device() % (sizeof kLetters - 1)];
  return name;
}

// Creates a new temporary file in folder; -1 with errno on failure.
int CreateTemporary(int folder, std::string* name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = TemporaryName();
    const int fd = openat(folder, name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Whether folder takes a temporary file now (tried, and removed).
bool FolderTakesFiles(int folder, QString* why) {
  std::string name;
  const int fd = CreateTemporary(folder, &name);
  if (fd < 0)
    return Fail(why,
                Tr(QT_TRANSLATE_NOOP("hq::cli", "its folder does not take new files: %1")).arg(SystemError(errno)));
  close(fd);
  unlinkat(folder, name.c_str(), 0);
  return true;
}

bool WriteAll(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  std::size_t left = static_cast<std::size_t>(bytes.size());
  while (left > 0) {
    const ssize_t n = write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// A reader that goes away gives EPIPE instead of ending the program
// before it has printed its results.
class PipeSignalIgnored {
 public:
  PipeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &previous_);
  }
  ~PipeSignalIgnored() { sigaction(SIGPIPE, &previous_, nullptr); }

 private:
  struct sigaction previous_ {};
};

// Why path cannot be opened for writing, from open's errno.
QString OpenError(const std::string& path, int error) {
  struct stat st {};
  if (error == ENXIO && stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode))
    return Tr(QT_TRANSLATE_NOOP("hq::cli", "it is a FIFO that no program reads; start its reader first"));
  if (error == ENXIO) return Tr(QT_TRANSLATE_NOOP("hq::cli", "it is a socket"));
  if (error == EISDIR) return Tr(QT_TRANSLATE_NOOP("hq::cli", "it is a folder"));
  if (error == ELOOP) return Tr(QT_TRANSLATE_NOOP("hq::cli", "it is a loop of symbolic links"));
  if (error == EACCES || error == EPERM || error == EROFS)
    return Tr(QT_TRANSLATE_NOOP("hq::cli", "it is not writable: %1")).arg(SystemError(error));
  return SystemError(error);
}

// Whether st is the file that fd already writes to.
bool SameAs(int fd, const struct stat& st) {
  struct stat other {};
  return fstat(fd, &other) == 0 && other.st_dev == st.st_dev && other.st_ino == st.st_ino;
}

// The folder and name the kernel found fd at, symbolic links resolved.
bool RealLocation(int fd, const std::string& path, std::string* real) {
  char buf[PATH_MAX];
  const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), buf, sizeof buf);
  if (n > 0 && n < static_cast<ssize_t>(sizeof buf) && buf[0] == '/') {
    *real = std::string(buf, static_cast<std::size_t>(n));
    return true;
  }
  if (!realpath(path.c_str(), buf)) return false;
  *real = buf;
  return true;
}

}  // namespace

OutputFile::~OutputFile() {
  if (fd_ >= 0) close(fd_);
  if (folder_ >= 0) close(folder_);
}

std::unique_ptr<OutputFile> OutputFile::Open(const std::string& path, QString* why) {
  std::unique_ptr<OutputFile> file(new OutputFile);
  if (path.empty() || path.back() == '/') return Fail(why, Tr(QT_TRANSLATE_NOOP("hq::cli", "it is a folder"))), nullptr;
  std::string end;
  if (!CheckLinks(path, &end, why)) return nullptr;
  struct stat st {};
  if (stat(path.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISSOCK(st.st_mode))) {
    Fail(why, S_ISDIR(st.st_mode)   ? Tr(QT_TRANSLATE_NOOP("hq::cli", "it is a folder"))
              : S_ISBLK(st.st_mode) ? Tr(QT_TRANSLATE_NOOP("hq::cli", "it is a disk (a block device)"))
                                    : Tr(QT_TRANSLATE_NOOP("hq::cli", "it is a socket")));
    return nullptr;
  }
  // Not blocking: a FIFO without a reader fails now instead of hanging.
  file->fd_ = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file->fd_ < 0) {
    const int error = errno;
    struct stat link {};
    if (error != ENOENT) return Fail(why, OpenError(path, error)), nullptr;
    // A new file; where a link names it, the file the link names.
    if (lstat(end.c_str(), &link) == 0) return Fail(why, SystemError(error)), nullptr;
    file->mode_ = Mode::Create;
    file->folder_ = open(FolderOf(end).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (file->folder_ < 0) return Fail(why, Tr(QT_TRANSLATE_NOOP("hq::cli", "its folder does not exist"))), nullptr;
    file->name_ = NameOf(end);
    return FolderTakesFiles(file->folder_, why) ? std::move(file) : nullptr;
  }
  fstat(file->fd_, &file->stat_);
  const struct stat& target = file->stat_;
  if (!S_ISREG(target.st_mode) && !S_ISCHR(target.st_mode) && !S_ISFIFO(target.st_mode))
    return Fail(why, Tr(QT_TRANSLATE_NOOP("hq::cli", "it is neither a file nor a device nor a FIFO"))), nullptr;
  if (!IsDevNull(target) && (SameAs(STDOUT_FILENO, target) || SameAs(STDERR_FILENO, target))) {
    Fail(why, SameAs(STDOUT_FILENO, target)
                  ? Tr(QT_TRANSLATE_NOOP("hq::cli", "it is the standard output; --plot - writes the chart there alone"))
                  : Tr(QT_TRANSLATE_NOOP("hq::cli", "it is the standard error output")));
    return nullptr;
  }
  fcntl(file->fd_, F_SETFL, fcntl(file->fd_, F_GETFL) & ~O_NONBLOCK);
  file->mode_ = Mode::InPlace;
  if (!S_ISREG(target.st_mode)) return file;
  return file->SettleRegular(path, why) ? std::move(file) : nullptr;
}

// A regular file: replaced where it is ours with one name, else written
// in place.
bool OutputFile::SettleRegular(const std::string& path, QString* why) {
  std::string real;
  if (!RealLocation(fd_, path, &real)) return Fail(why, Tr(QT_TRANSLATE_NOOP("hq::cli", "its folder cannot be found")));
  folder_ = open(FolderOf(real).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  name_ = NameOf(real);
  struct stat folder {};
  if (folder_ < 0 || fstat(folder_, &folder) != 0)
    return Fail(why, Tr(QT_TRANSLATE_NOOP("hq::cli", "its folder cannot be opened: %1")).arg(SystemError(errno)));
  // Anyone may have made a second name in a shared sticky folder, for a
  // file anywhere else on the disk: writing through it could hit that.
  if (stat_.st_nlink > 1 && (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH))
    return Fail(why, Tr(QT_TRANSLATE_NOOP("hq::cli", "it has other names (hard links) and lies in a shared folder")));
  if (stat_.st_nlink > 1 || stat_.st_uid != geteuid()) return true;
  mode_ = Mode::Replace;
  return FolderTakesFiles(folder_, why);
}

bool OutputFile::Write(const QByteArray& bytes, QString* why) {
  const PipeSignalIgnored ignored;
  return mode_ == Mode::InPlace ? WriteInPlace(bytes, why) : WriteThroughTemporary(bytes, why);
}

bool OutputFile::WriteInPlace(const QByteArray& bytes, QString* why) {
  const bool regular = S_ISREG(stat_.st_mode);
  bool done = (!regular || ftruncate(fd_, 0) == 0) && WriteAll(fd_, bytes);
  if (done && regular && fsync(fd_) != 0 && errno != EINVAL) done = false;
  int error = errno;
  if (close(fd_) != 0 && done) done = false, error = errno;
  fd_ = -1;
  return done || Fail(why, SystemError(error));
}

// Gives the written temporary file the target's name: over the file that
// was checked, or, for a new file, only where no file took the name.
bool OutputFile::Publish(const std::string& temporary, int* error) {
  if (mode_ == Mode::Replace) {
    struct stat now {};
    if (fstatat(folder_, name_.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_dev != stat_.st_dev ||
        now.st_ino != stat_.st_ino)
      return *error = EEXIST, false;
    if (renameat(folder_, temporary.c_str(), folder_, name_.c_str()) == 0) return true;
    return *error = errno, false;
  }
  if (renameat2(folder_, temporary.c_str(), folder_, name_.c_str(), RENAME_NOREPLACE) == 0) return true;
  *error = errno;
  if (*error != EINVAL) return false;
  // Where the file system cannot rename without replacing, a hard link
  // does the same.
  if (linkat(folder_, temporary.c_str(), folder_, name_.c_str(), 0) != 0) return *error = errno, false;
  unlinkat(folder_, temporary.c_str(), 0);
  return true;
}

bool OutputFile::WriteThroughTemporary(const QByteArray& bytes, QString* why) {
  std::string temporary;
  const int fd = CreateTemporary(folder_, &temporary);
  if (fd < 0)
    return Fail(why,
                Tr(QT_TRANSLATE_NOOP("hq::cli", "its folder does not take new files: %1")).arg(SystemError(errno)));
  bool done = WriteAll(fd, bytes);
  if (done && mode_ == Mode::Replace) {
    // The old file's group and mode; a group we cannot give means the old
    // file is written in place, so that it keeps it.
    if (fchown(fd, static_cast<uid_t>(-1), stat_.st_gid) != 0) {
      close(fd);
      unlinkat(folder_, temporary.c_str(), 0);
      return WriteInPlace(bytes, why);
    }
    done = fchmod(fd, stat_.st_mode & 07777) == 0;
  }
  done = done && fsync(fd) == 0;
  int error = errno;
  if (close(fd) != 0 && done) done = false, error = errno;
  if (done && !Publish(temporary, &error)) done = false;
  if (!done) {
    unlinkat(folder_, temporary.c_str(), 0);
    return Fail(why, error == EEXIST
                         ? Tr(QT_TRANSLATE_NOOP("hq::cli",
                                                "another file took its name during the run; that file is left alone"))
                         : SystemError(error));
  }
  return true;
}

}  // namespace hq::cli
