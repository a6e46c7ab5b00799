// SPDX-License-Identifier: MIT
#pragma once

// A file that a command writes once its result is known, such as the
// table's chart: checked and opened before the run, so that a run does
// not end in a target it cannot write, and written after it.
//
// How the name is found: the path is taken as the bytes given, and walked
// a part at a time from a folder held open, never by the name again, so
// that no one can swap a part of it between the check and the write. The
// file is then written through the folder it was found in, and only where
// that name still holds the file that was checked before the run, and
// only where the path still leads to that folder: a folder moved away
// during the run is not written to. A path of PATH_MAX bytes or more is
// too long, as the kernel would have it.
//
// What is written where:
// - a new file: written unnamed in its folder (or, where the file system
//   cannot hold an unnamed file, to a temporary file beside it), then
//   given its name, never replacing a file that appeared meanwhile;
//   nothing is left behind when the program is stopped at any point (a
//   temporary name is removed on every way out that runs code, a second
//   signal's included);
// - an existing regular file of ours with one name: replaced whole by such
//   a file, keeping exactly its mode, group, ACL, extended attributes and
//   chattr's flags d, A, S, c and m, and taking nothing from its folder (a
//   default ACL), so that a failed write leaves the old file as it was;
// - a regular file with other names (hard links), of another owner, bound
//   over another (a mount point, as a container's volume is), or whose
//   group, extended attributes or flags cannot be given to a new file:
//   written in place, on the same inode, so that its links, owner and mode
//   stay what they are (a replacement would split the links and make the
//   file ours); the room for the chart is reserved first, so that a full
//   disk fails before a byte of the old content goes (where the file
//   system cannot reserve, the part past the old end is written first);
//   once the old content goes the chart is written whole, even when a stop
//   is asked for; but one with other names in a shared sticky folder (such
//   as /tmp) is refused, as anyone may have made that name for a file
//   elsewhere;
// - a regular file or a FIFO in a shared sticky folder that belongs
//   neither to us nor to the folder's owner: refused, whatever the
//   system's own protection says (its maker could read the chart or keep
//   its name from us);
// - an existing regular file removed or replaced by another file during
//   the run: nothing is written, neither there nor to the file that lost
//   its name, and the write fails saying which;
// - a character device or a FIFO (/dev/null, a terminal, a pipe named by
//   /dev/fd/N): opened now and written in place, never replaced. A FIFO
//   that no program reads is refused now: it would block the write for
//   ever;
// - a symbolic link, as the last part of the path or as a folder in it:
//   followed, and the rules apply to its target (a link to a missing file
//   makes that file); a loop of links is refused, and so is a link in a
//   shared sticky folder (such as /tmp) that belongs neither to us nor to
//   the folder's owner, whatever the system's own protection says: it may
//   have been planted to send our write elsewhere;
// - folders, sockets and disks (block devices) are refused, and so is the
//   file that standard output or standard error already is, /dev/tty for
//   the terminal that either is among them: the chart would overwrite the
//   table or be mixed into it (/dev/null excepted). A missing path that
//   ends in '/' names a folder that does not exist.
// - a stop asked for (Ctrl+C, SIGTERM, SIGHUP) before the file has its
//   name leaves the target as it was; a write to a FIFO or a device stops
//   then too, even where it waits for its reader.

#include <sys/stat.h>
#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>
#include <string>

namespace hq::cli {

class TemporaryFile;

class OutputFile {
 public:
  // Checks path (the bytes as given) and opens what must be open during
  // the run. On failure returns nothing and says why (one clause, such as
  // "it is a folder").
  static std::unique_ptr<OutputFile> Open(const std::string& path, QString* why);

  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Writes bytes as the whole file; once only. Where stop is set, nothing
  // more is written and the target stays as it was (or, in place on a
  // FIFO or a device, as far as it was written).
  bool Write(const QByteArray& bytes, QString* why, const std::atomic<bool>* stop = nullptr);

  // A character device or a FIFO, whose name says nothing of the format.
  bool IsDeviceOrFifo() const { return mode_ == Mode::InPlace && !S_ISREG(stat_.st_mode); }

 private:
  enum class Mode { Create, Replace, InPlace };
  OutputFile() = default;
  bool Settle(QString* why);
  bool SettleRegular(QString* why);
  bool TakeUnnamed(QString* why);
  bool NameHolds(QString* why) const;
  bool FolderHolds(QString* why) const;
  bool WriteInPlace(const QByteArray& bytes, QString* why);
  bool WriteThroughTemporary(const QByteArray& bytes, QString* why);
  bool Publish(int fd, TemporaryFile& temporary, QString* why);

  Mode mode_ = Mode::Create;
  int fd_ = -1;          // the existing target, held open from the check on
  int folder_ = -1;      // the folder the name is in; -1 where none is known
  int unnamed_ = -1;     // the new file, still without a name
  std::string path_;     // as given
  std::string name_;     // the name in that folder
  struct stat stat_ {};  // the existing target's
  const std::atomic<bool>* stop_ = nullptr;
};

}  // namespace hq::cli
