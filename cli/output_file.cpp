// SPDX-License-Identifier: MIT
#include "cli/output_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <signal.h>
#include <stdio.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <optional>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/interrupt.h"

#include "cli/tr.h"

namespace hq::cli {
namespace {

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
bool Fail(QString* why, const QString& text) {
  *why = text;
  return false;
}

QString IsAFolder() { return Tr(QT_TRANSLATE_NOOP("hq::cli", "it is a folder")); }
QString IsALoop() { return Tr(QT_TRANSLATE_NOOP("hq::cli", "it is a loop of symbolic links")); }
QString TakesNoFiles(int error) {
  return Tr(QT_TRANSLATE_NOOP("hq::cli", "its folder does not take new files: %1")).arg(SystemError(error));
}
QString FolderClosed(int error) {
  return Tr(QT_TRANSLATE_NOOP("hq::cli", "its folder cannot be opened: %1")).arg(SystemError(error));
}

// A descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Reset(); }
  Descriptor(Descriptor&& other) noexcept : fd_(other.Release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  int Get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }
  void Reset(int fd = -1) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

std::string ProcPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

bool IsDevNull(const struct stat& st) { return S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3); }
bool IsDevTty(const struct stat& st) { return S_ISCHR(st.st_mode) && st.st_rdev == makedev(5, 0); }
bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A folder that anyone may write to but only owners may delete from, such
// as /tmp.
bool SharedSticky(const struct stat& folder) { return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH); }

// Whether file, which lies in folder, may have been put there to catch our
// write: it is in a shared sticky folder and belongs neither to us nor to
// the folder's owner (the kernel's rule for protected links, files and
// FIFOs).
bool Planted(const struct stat& folder, const struct stat& file) {
  return SharedSticky(folder) && file.st_uid != geteuid() && file.st_uid != folder.st_uid;
}

// In /proc the links are the kernel's own: /proc/self/fd/N names an open
// file (a pipe, a terminal, a file since removed), which no path names.
bool OnProc(int folder) {
  struct statfs fs {};
  return fstatfs(folder, &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

std::deque<std::string> PartsOf(std::string_view path) {
  std::deque<std::string> parts;
  for (std::size_t at = 0; at < path.size();) {
    const std::size_t end = std::min(path.find('/', at), path.size());
    if (end > at) parts.emplace_back(path.substr(at, end - at));
    at = end + 1;
  }
  return parts;
}

// What a walk found: the folder the last part is in and the file that
// part names, none where the name is free.
struct Found {
  Descriptor folder;  // none where the kernel's own link led to an open file
  std::string name;
  Descriptor file;  // opened as a path only (O_PATH)
  struct stat st {};
};

// Goes along a path a part at a time, each part opened in the folder
// before it without following links; a link's text is walked the same way
// in its place.
class Walk {
 public:
  explicit Walk(int depth = 0) : depth_(depth) {}
  bool Run(std::string_view path, Found* found, QString* why);

 private:
  bool Step(const std::string& part, bool last, Found* found, QString* why, bool* done);
  bool Follow(int link, bool last, QString* why);
  bool ThroughKernelLink(const std::string& part, bool last, Found* found, QString* why, bool* done);

  int depth_;
  Descriptor folder_;
  std::deque<std::string> rest_;
  bool mustBeFolder_ = false;  // the path, or the last link's text, ends in '/'
  int links_ = 0;
};

bool Walk::Run(std::string_view path, Found* found, QString* why) {
  if (path.empty()) return Fail(why, SystemError(ENOENT));
  // Walked a part at a time, a path of any length would reach its file:
  // the kernel's own limit, as open(2) would give it.
  if (path.size() >= PATH_MAX) return Fail(why, SystemError(ENAMETOOLONG));
  folder_.Reset(open(path.front() == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (folder_.Get() < 0) return Fail(why, FolderClosed(errno));
  rest_ = PartsOf(path);
  mustBeFolder_ = path.back() == '/';
  while (!rest_.empty()) {
    const std::string part = std::move(rest_.front());
    rest_.pop_front();
    bool done = false;
    if (!Step(part, rest_.empty(), found, why, &done)) return false;
    if (done) return true;
  }
  // "/", or a link to it.
  return Fail(why, IsAFolder());
}

bool Walk::Step(const std::string& part, bool last, Found* found, QString* why, bool* done) {
  Descriptor file(openat(folder_.Get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (file.Get() < 0 && errno == ENOENT && last) {
    if (mustBeFolder_) return Fail(why, Tr(QT_TRANSLATE_NOOP("hq::cli", "it is a folder that does not exist")));
    found->folder = std::move(folder_);
    found->name = part;
    return *done = true;
  }
  if (file.Get() < 0)
    return Fail(why, errno == ENOENT   ? Tr(QT_TRANSLATE_NOOP("hq::cli", "its folder does not exist"))
                     : errno == EACCES ? FolderClosed(errno)
                                       : SystemError(errno));
  struct stat st {
  }, folder{};
  if (fstat(file.Get(), &st) != 0 || fstat(folder_.Get(), &folder) != 0) return Fail(why, SystemError(errno));
  if (S_ISLNK(st.st_mode)) {
    if (++links_ > 40) return Fail(why, IsALoop());  // as many as the kernel follows
    if (OnProc(folder_.Get())) return ThroughKernelLink(part, last, found, why, done);
    if (Planted(folder, st))
      return Fail(why, last ? Tr(QT_TRANSLATE_NOOP("hq::cli",
                                                   "it is a symbolic link in a shared folder that belongs to another "
                                                   "user; give the file it points to instead"))
                            : Tr(QT_TRANSLATE_NOOP("hq::cli",
                                                   "a folder on its path is a symbolic link in a shared folder that "
                                                   "belongs to another user; give the folder it points to instead")));
    return Follow(file.Get(), last, why);
  }
  if (!S_ISDIR(st.st_mode) && (!last || mustBeFolder_)) return Fail(why, SystemError(ENOTDIR));
  if (!last) {
    folder_ = std::move(file);
    return true;
  }
  found->folder = std::move(folder_);
  found->name = part;
  found->file = std::move(file);
  found->st = st;
  return *done = true;
}

// Puts the link's text before the rest of the path, from the top for an
// absolute one.
bool Walk::Follow(int link, bool last, QString* why) {
  char text[PATH_MAX];
  const ssize_t n = readlinkat(link, "", text, sizeof text);
  if (n <= 0 || n >= static_cast<ssize_t>(sizeof text)) return Fail(why, SystemError(n < 0 ? errno : ENAMETOOLONG));
  const std::string_view target(text, static_cast<std::size_t>(n));
  if (target.front() == '/') {
    folder_.Reset(open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder_.Get() < 0) return Fail(why, FolderClosed(errno));
  }
  if (last && target.back() == '/') mustBeFolder_ = true;
  const std::deque<std::string> parts = PartsOf(target);
  rest_.insert(rest_.begin(), parts.begin(), parts.end());
  return true;
}

// The kernel follows its own link. Where the open file it leads to is a
// regular file that its path (as the link shows it) still leads to, that
// path is taken, so that the rules for a file's name apply; else the open
// file is written as it is.
bool Walk::ThroughKernelLink(const std::string& part, bool last, Found* found, QString* why, bool* done) {
  Descriptor end(openat(folder_.Get(), part.c_str(), O_PATH | O_CLOEXEC));
  struct stat st {};
  if (end.Get() < 0 || fstat(end.Get(), &st) != 0) return Fail(why, SystemError(errno));
  if (!S_ISDIR(st.st_mode) && (!last || mustBeFolder_)) return Fail(why, SystemError(ENOTDIR));
  if (!last) {
    folder_ = std::move(end);
    return true;
  }
  char text[PATH_MAX];
  const ssize_t n = readlinkat(folder_.Get(), part.c_str(), text, sizeof text);
  if (S_ISREG(st.st_mode) && depth_ == 0 && n > 0 && n < static_cast<ssize_t>(sizeof text) && text[0] == '/') {
    Found byPath;
    QString ignored;
    if (Walk(depth_ + 1).Run(std::string_view(text, static_cast<std::size_t>(n)), &byPath, &ignored) &&
        byPath.file.Get() >= 0 && SameFile(byPath.st, st)) {
      *found = std::move(byPath);
      return *done = true;
    }
  }
  found->file = std::move(end);
  found->st = st;
  return *done = true;
}

// A file or a FIFO that another user made in a shared sticky folder is not
// ours to write: its maker could read the chart, feed it elsewhere, or keep
// its name from us (the kernel's rule for protected regular files and
// FIFOs, kept here also where the system does not).
bool OursToWrite(const Found& found, QString* why) {
  if (found.folder.Get() < 0 || !(S_ISREG(found.st.st_mode) || S_ISFIFO(found.st.st_mode))) return true;
  struct stat folder {};
  if (fstat(found.folder.Get(), &folder) != 0) return Fail(why, FolderClosed(errno));
  if (!Planted(folder, found.st)) return true;
  return Fail(
      why, S_ISFIFO(found.st.st_mode)
               ? Tr(QT_TRANSLATE_NOOP("hq::cli", "it is another user's FIFO in a shared folder; give another name"))
               : Tr(QT_TRANSLATE_NOOP("hq::cli", "it is another user's file in a shared folder; give another name")));
}

bool KindTakesChart(const struct stat& st, QString* why) {
  if (S_ISDIR(st.st_mode)) return Fail(why, IsAFolder());
  if (S_ISBLK(st.st_mode)) return Fail(why, Tr(QT_TRANSLATE_NOOP("hq::cli", "it is a disk (a block device)")));
  if (S_ISSOCK(st.st_mode)) return Fail(why, Tr(QT_TRANSLATE_NOOP("hq::cli", "it is a socket")));
  if (!S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode))
    return Fail(why, Tr(QT_TRANSLATE_NOOP("hq::cli", "it is neither a file nor a device nor a FIFO")));
  return true;
}

// Why the file found cannot be opened for writing, from open's errno.
QString OpenError(const struct stat& st, int error) {
  if (error == ENXIO && S_ISFIFO(st.st_mode))
    return Tr(QT_TRANSLATE_NOOP("hq::cli", "it is a FIFO that no program reads; start its reader first"));
  if (error == EISDIR) return IsAFolder();
  if (error == ELOOP) return IsALoop();
  if (error == EACCES || error == EPERM || error == EROFS)
    return Tr(QT_TRANSLATE_NOOP("hq::cli", "it is not writable: %1")).arg(SystemError(error));
  return SystemError(error);
}

// The file found, opened for writing: that very file, whatever its name
// holds by now. Not blocking: a FIFO without a reader fails now instead of
// hanging.
int OpenFound(const Found& found, QString* why) {
  constexpr int kFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = open(ProcPath(found.file.Get()).c_str(), kFlags);
  if (fd < 0 && errno == ENOENT && found.folder.Get() >= 0 && access("/proc/self/fd", F_OK) != 0) {
    // Without /proc: by its name, and only where that is still the file.
    fd = openat(found.folder.Get(), found.name.c_str(), kFlags | O_NOFOLLOW);
    struct stat st {};
    if (fd >= 0 && (fstat(fd, &st) != 0 || !SameFile(st, found.st))) {
      close(fd);
      return Fail(why, Tr(QT_TRANSLATE_NOOP("hq::cli", "it changed while it was being opened"))), -1;
    }
  }
  if (fd < 0) Fail(why, OpenError(found.st, errno));
  return fd;
}

// Whether st is the file that fd already writes to; /dev/tty is the
// terminal that fd is when that is the program's own (its controlling
// terminal).
bool IsOutput(int fd, const struct stat& st) {
  struct stat other {};
  if (fstat(fd, &other) == 0 && SameFile(other, st)) return true;
  pid_t session = 0;
  return IsDevTty(st) && isatty(fd) && ioctl(fd, TIOCGSID, &session) == 0;
}

// Whether fd is a mount of its own, a file bound over another (as a
// container's volume is): no rename can replace it.
bool MountedOver(int fd, int folder) {
  struct statx file {
  }, in{};
  if (statx(fd, "", AT_EMPTY_PATH, STATX_MNT_ID, &file) != 0) return false;
  if (file.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) return file.stx_attributes & STATX_ATTR_MOUNT_ROOT;
  // An older kernel: a file on another device than its folder.
  return statx(folder, "", AT_EMPTY_PATH, STATX_MNT_ID, &in) == 0 &&
         (file.stx_dev_major != in.stx_dev_major || file.stx_dev_minor != in.stx_dev_minor);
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

// Gives the unnamed file fd a name in folder; EEXIST where it is taken.
bool LinkAs(int fd, int folder, const std::string& name) {
  if (linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0) return true;
  if (errno != ENOENT && errno != EPERM) return false;
  // AT_EMPTY_PATH may need a capability that /proc's link does not.
  return linkat(AT_FDCWD, ProcPath(fd).c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool LinkAsTemporary(int fd, int folder, std::string* name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = TemporaryName();
    if (LinkAs(fd, folder, *name)) return true;
    if (errno != EEXIST) break;
  }
  name->clear();
  return false;
}

}  // namespace

// The new file's temporary name in its folder, while it has one: removed
// when this goes, on every way out, unless the file took the target's name
// meanwhile; and by a second signal that ends the program at once.
class TemporaryFile {
 public:
  explicit TemporaryFile(int folder) : folder_(folder) {}
  ~TemporaryFile() { Remove(); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // A new file under a new name; -1 with errno on failure.
  int Create() {
    std::string name;
    const int fd = CreateTemporary(folder_, &name);
    if (fd >= 0) Hold(std::move(name));
    return fd;
  }
  // The unnamed file fd under a new name.
  bool Link(int fd) {
    std::string name;
    if (!LinkAsTemporary(fd, folder_, &name)) return false;
    Hold(std::move(name));
    return true;
  }
  bool Named() const { return !name_.empty(); }
  const char* Name() const { return name_.c_str(); }
  // The name has gone to the target.
  void Given() {
    stop_.reset();
    name_.clear();
  }
  void Remove() {
    stop_.reset();
    if (Named()) unlinkat(folder_, name_.c_str(), 0);
    name_.clear();
  }

 private:
  void Hold(std::string name) {
    name_ = std::move(name);
    stop_.emplace(folder_, name_.c_str());
  }
  int folder_;
  std::string name_;
  std::optional<RemovedAtStop> stop_;
};

namespace {

// Whether folder takes a temporary file now (tried, and removed).
bool FolderTakesFiles(int folder, QString* why) {
  std::string name;
  const int fd = CreateTemporary(folder, &name);
  if (fd < 0) return Fail(why, TakesNoFiles(errno));
  close(fd);
  unlinkat(folder, name.c_str(), 0);
  return true;
}

// Writes bytes whole. Where stop is given, a stop asked for ends it (a
// write that waits returns then, with EINTR).
bool WriteAll(int fd, const QByteArray& bytes, const std::atomic<bool>* stop) {
  const char* data = bytes.constData();
  std::size_t left = static_cast<std::size_t>(bytes.size());
  while (left > 0) {
    if (stop && stop->load()) {
      errno = EINTR;
      return false;
    }
    const ssize_t n = write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Room on the disk for bytes in fd, whose length is oldSize, taken before
// a byte of its old content goes, so that a full disk fails while the file
// is still whole. Returns 0 or the error; where it fails, or where the
// caller gives up after it, ftruncate(fd, oldSize) undoes it.
int Reserve(int fd, off_t oldSize, const QByteArray& bytes) {
  const auto size = static_cast<off_t>(bytes.size());
  // A file-size limit (ulimit -f) is not a disk's room: fallocate that
  // keeps the length takes no heed of it.
  struct rlimit limit {};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      static_cast<rlim_t>(size) > limit.rlim_cur)
    return EFBIG;
  if (size == 0 || fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0) return 0;
  if (errno != EOPNOTSUPP && errno != ENOSYS) return errno;
  // Without fallocate (ramfs, FUSE): the part of the chart that lies past
  // the old end is written there first, and the rest only overwrites what
  // the old file holds. (posix_fallocate's own fallback reads the file,
  // which is open for writing only.)
  for (off_t at = oldSize; at < size;) {
    const ssize_t n = pwrite(fd, bytes.constData() + at, static_cast<std::size_t>(size - at), at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : EIO;
      return ftruncate(fd, oldSize) == 0 ? error : errno;
    }
    at += n;
  }
  return 0;
}

// The names of fd's extended attributes (its ACL among them); none where
// the file system keeps none.
std::optional<std::vector<std::string>> AttributeNames(int fd) {
  ssize_t size = flistxattr(fd, nullptr, 0);
  if (size < 0 && errno != ENOTSUP) return std::nullopt;
  std::vector<char> list(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
  size = list.empty() ? 0 : flistxattr(fd, list.data(), list.size());
  if (size < 0) return std::nullopt;
  std::vector<std::string> names;
  for (const char* name = list.data(); name < list.data() + size; name += std::strlen(name) + 1)
    names.emplace_back(name);
  return names;
}

// Takes from the new file what its folder gave it and the old file lacks:
// the ACL that a folder's default ACL hands every new file. A security
// module's label is the policy's to give, and stays.
bool DropInherited(int to, const std::vector<std::string>& kept) {
  const auto names = AttributeNames(to);
  if (!names) return false;
  for (const std::string& name : *names) {
    if (name.starts_with("security.") || std::find(kept.begin(), kept.end(), name) != kept.end()) continue;
    if (fremovexattr(to, name.c_str()) != 0) return false;
  }
  return true;
}

// The inode flags that chattr sets and a new file can be given (d, A, S,
// c, m): the others need a privilege, or an empty file, or say what the
// file system made of it.
constexpr unsigned kCopiedFlags = FS_NODUMP_FL | FS_NOATIME_FL | FS_SYNC_FL | FS_COMPR_FL | FS_NOCOMP_FL;

// Gives the new file to the old file from's inode flags among those; true
// where there are none to give.
bool TakeFlags(int from, int to) {
  unsigned old = 0, now = 0;
  if (ioctl(from, FS_IOC_GETFLAGS, &old) != 0) return errno == ENOTTY || errno == EOPNOTSUPP || errno == EINVAL;
  if ((old & kCopiedFlags) == 0) return true;
  if (ioctl(to, FS_IOC_GETFLAGS, &now) != 0) return false;
  now = (now & ~kCopiedFlags) | (old & kCopiedFlags);
  return ioctl(to, FS_IOC_SETFLAGS, &now) == 0;
}

// Gives the new file to what the old file from has besides its bytes:
// its group, ACL and other extended attributes, chattr's flags and its
// mode, and nothing that the folder gave it. False where one of them
// cannot be given.
bool TakeOver(int from, int to) {
  struct stat old {};
  if (fstat(from, &old) != 0 || fchown(to, static_cast<uid_t>(-1), old.st_gid) != 0) return false;
  const auto names = AttributeNames(from);
  if (!names || !DropInherited(to, *names) || !TakeFlags(from, to)) return false;
  for (const std::string& attribute : *names) {
    const char* name = attribute.c_str();
    std::vector<char> value(static_cast<std::size_t>(std::max<ssize_t>(fgetxattr(from, name, nullptr, 0), 0)));
    const ssize_t length = fgetxattr(from, name, value.data(), value.size());
    if (length < 0 || fsetxattr(to, name, value.data(), static_cast<std::size_t>(length), 0) != 0) return false;
  }
  // Last, as giving the group clears set-ID bits; the mode's group bits
  // are an ACL's mask, the same as the old file's.
  return fchmod(to, old.st_mode & 07777) == 0;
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

}  // namespace

OutputFile::~OutputFile() {
  for (const int fd : {fd_, folder_, unnamed_})
    if (fd >= 0) close(fd);
}

std::unique_ptr<OutputFile> OutputFile::Open(const std::string& path, QString* why) {
  Found found;
  if (!Walk().Run(path, &found, why)) return nullptr;
  if (found.file.Get() >= 0 && (!KindTakesChart(found.st, why) || !OursToWrite(found, why))) return nullptr;
  std::unique_ptr<OutputFile> file(new OutputFile);
  file->path_ = path;
  file->folder_ = found.folder.Release();
  file->name_ = found.name;
  if (found.file.Get() < 0) {
    file->mode_ = Mode::Create;
    return file->TakeUnnamed(why) ? std::move(file) : nullptr;
  }
  file->fd_ = OpenFound(found, why);
  if (file->fd_ < 0 || !file->Settle(why)) return nullptr;
  return file;
}

bool OutputFile::Settle(QString* why) {
  fstat(fd_, &stat_);
  if (!IsDevNull(stat_) && (IsOutput(STDOUT_FILENO, stat_) || IsOutput(STDERR_FILENO, stat_))) {
    return Fail(
        why, IsOutput(STDOUT_FILENO, stat_)
                 ? Tr(QT_TRANSLATE_NOOP("hq::cli", "it is the standard output; --plot - writes the chart there alone"))
                 : Tr(QT_TRANSLATE_NOOP("hq::cli", "it is the standard error output")));
  }
  fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  mode_ = Mode::InPlace;
  return !S_ISREG(stat_.st_mode) || SettleRegular(why);
}

// A regular file: replaced where it is ours with one name, else written
// in place.
bool OutputFile::SettleRegular(QString* why) {
  if (folder_ < 0) return true;  // an open file that no name leads to
  struct stat folder {};
  if (fstat(folder_, &folder) != 0) return Fail(why, FolderClosed(errno));
  // Anyone may have made a second name in a shared sticky folder, for a
  // file anywhere else on the disk: writing through it could hit that.
  if (stat_.st_nlink > 1 && SharedSticky(folder))
    return Fail(why, Tr(QT_TRANSLATE_NOOP("hq::cli", "it has other names (hard links) and lies in a shared folder")));
  if (stat_.st_nlink > 1 || stat_.st_uid != geteuid() || MountedOver(fd_, folder_)) return true;
  mode_ = Mode::Replace;
  return TakeUnnamed(why);
}

// Opens the new file in its folder, without a name until it is written;
// where the file system has no unnamed files, checks that the folder
// takes a temporary one.
bool OutputFile::TakeUnnamed(QString* why) {
  unnamed_ = openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (unnamed_ >= 0) return true;
  if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return FolderTakesFiles(folder_, why);
  return Fail(why, TakesNoFiles(errno));
}

// Whether the name still holds the file checked before the run; if not,
// says what became of it.
bool OutputFile::NameHolds(QString* why) const {
  struct stat now {};
  if (fstatat(folder_, name_.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0)
    return Fail(
        why, errno == ENOENT ? Tr(QT_TRANSLATE_NOOP("hq::cli", "it was removed during the run")) : SystemError(errno));
  if (SameFile(now, stat_)) return true;
  return Fail(
      why, Tr(QT_TRANSLATE_NOOP("hq::cli", "it was replaced by another file during the run; that file is left alone")));
}

// Whether the path still leads to the folder found before the run: one
// moved away (or removed, or another put in its place) is not written to.
bool OutputFile::FolderHolds(QString* why) const {
  Found now;
  QString ignored;
  struct stat then {};
  struct stat there {};
  if (Walk().Run(path_, &now, &ignored) && now.folder.Get() >= 0 && fstat(now.folder.Get(), &there) == 0 &&
      fstat(folder_, &then) == 0 && SameFile(then, there))
    return true;
  return Fail(why, Tr(QT_TRANSLATE_NOOP("hq::cli", "its folder was moved or removed during the run")));
}

bool OutputFile::Write(const QByteArray& bytes, QString* why, const std::atomic<bool>* stop) {
  stop_ = stop;
  if (stop_ && stop_->load()) return Fail(why, SystemError(EINTR));
  const PipeSignalIgnored ignored;
  return mode_ == Mode::InPlace ? WriteInPlace(bytes, why) : WriteThroughTemporary(bytes, why);
}

bool OutputFile::WriteInPlace(const QByteArray& bytes, QString* why) {
  Descriptor fd(std::exchange(fd_, -1));
  if (!S_ISREG(stat_.st_mode)) {
    // A device or a FIFO, which may wait for its reader.
    bool done = WriteAll(fd.Get(), bytes, stop_);
    int error = errno;
    if (close(fd.Release()) != 0 && done) done = false, error = errno;
    return done || Fail(why, SystemError(error));
  }
  if (folder_ >= 0 && !(FolderHolds(why) && NameHolds(why))) return false;
  const auto size = static_cast<off_t>(bytes.size());
  struct stat now {};
  if (fstat(fd.Get(), &now) != 0) return Fail(why, SystemError(errno));
  if (const int error = Reserve(fd.Get(), now.st_size, bytes)) return Fail(why, SystemError(error));
  if (stop_ && stop_->load()) {
    // What was reserved goes again.
    return Fail(why, SystemError(ftruncate(fd.Get(), now.st_size) == 0 ? EINTR : errno));
  }
  // From here on the old content goes: the new one is written whole,
  // whatever is asked meanwhile.
  bool done = WriteAll(fd.Get(), bytes, nullptr) && ftruncate(fd.Get(), size) == 0;
  if (done && fsync(fd.Get()) != 0 && errno != EINVAL) done = false;
  int error = errno;
  if (close(fd.Release()) != 0 && done) done = false, error = errno;
  return done || Fail(why, SystemError(error));
}

bool OutputFile::WriteThroughTemporary(const QByteArray& bytes, QString* why) {
  TemporaryFile temporary(folder_);  // the new file's name until it has its own, where it needs one
  Descriptor fd(std::exchange(unnamed_, -1));
  if (fd.Get() < 0) fd.Reset(temporary.Create());
  if (fd.Get() < 0) return Fail(why, TakesNoFiles(errno));
  bool done = WriteAll(fd.Get(), bytes, stop_);
  int error = errno;
  if (done && mode_ == Mode::Replace && !TakeOver(fd_, fd.Get())) {
    // What the old file has cannot be given to a new one: written in place,
    // it keeps it.
    fd.Reset();
    temporary.Remove();
    mode_ = Mode::InPlace;
    return WriteInPlace(bytes, why);
  }
  if (done && fsync(fd.Get()) != 0) done = false, error = errno;
  if (!done) return Fail(why, SystemError(error));
  return FolderHolds(why) && Publish(fd.Get(), temporary, why);
}

// Gives the written file fd (under temporary's name, if it has one) the
// target's name: over the file that was checked, or, for a new file, only
// where no file took the name. Not cut in two by a stop: asked for before,
// it leaves the target as it was; after, it finds the file named.
bool OutputFile::Publish(int fd, TemporaryFile& temporary, QString* why) {
  const StopDeferred deferred;
  if (stop_ && stop_->load()) return Fail(why, SystemError(EINTR));
  if (mode_ == Mode::Replace) {
    if (!NameHolds(why)) return false;
    if (!temporary.Named() && !temporary.Link(fd)) return Fail(why, TakesNoFiles(errno));
    if (renameat(folder_, temporary.Name(), folder_, name_.c_str()) != 0) return Fail(why, SystemError(errno));
    temporary.Given();
    return true;
  }
  bool done = false;
  if (!temporary.Named()) {
    done = LinkAs(fd, folder_, name_);
  } else if (renameat2(folder_, temporary.Name(), folder_, name_.c_str(), RENAME_NOREPLACE) == 0) {
    done = true;
    temporary.Given();
  } else if (errno == EINVAL) {
    // Where the file system cannot rename without replacing, a hard link
    // does the same (and the temporary name goes).
    done = linkat(folder_, temporary.Name(), folder_, name_.c_str(), 0) == 0;
  }
  if (done) return true;
  return Fail(
      why, errno == EEXIST
               ? Tr(QT_TRANSLATE_NOOP("hq::cli", "another file took its name during the run; that file is left alone"))
               : SystemError(errno));
}

}  // namespace hq::cli
