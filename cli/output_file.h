// SPDX-License-Identifier: MIT
#pragma once

// A file that a command writes once its result is known, such as the
// table's chart: checked and opened before the run, so that a run does
// not end in a target it cannot write, and written after it.
//
// What is written where:
// - a new file: written to a temporary file in its folder, then given its
//   name, never replacing a file that appeared meanwhile;
// - an existing regular file of ours with one name: replaced whole through
//   a temporary file in its folder, keeping its mode and group, so that a
//   failed write leaves the old file as it was;
// - a regular file with other names (hard links) or of another owner:
//   written in place, on the same inode, so that its links, owner and mode
//   stay what they are (a replacement would split the links and make the
//   file ours); but one with other names in a shared sticky folder (such
//   as /tmp) is refused, as anyone may have made that name for a file
//   elsewhere;
// - a character device or a FIFO (/dev/null, a terminal, a pipe named by
//   /dev/fd/N): opened now and written in place, never replaced. A FIFO
//   that no program reads is refused now: it would block the write for
//   ever;
// - a symbolic link: followed, and the rules apply to its target (a link
//   to a missing file makes that file); a loop of links is refused, and
//   so is a link in a shared sticky folder (such as /tmp) that belongs
//   neither to us nor to the folder's owner, whatever the system's own
//   protection says: it may have been planted to send our write elsewhere;
// - folders, sockets and disks (block devices) are refused, and so is the
//   file that standard output or standard error already is: the chart
//   would overwrite the table or be mixed into it (/dev/null excepted).

#include <QByteArray>
#include <QString>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace hq::cli {

class OutputFile {
 public:
  // Checks path and opens what must be open during the run. On failure
  // returns nothing and says why (one clause, such as "it is a folder").
  static std::unique_ptr<OutputFile> Open(const std::string& path, QString* why);

  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Writes bytes as the whole file; once only.
  bool Write(const QByteArray& bytes, QString* why);

 private:
  enum class Mode { Create, Replace, InPlace };
  OutputFile() = default;
  bool SettleRegular(const std::string& path, QString* why);
  bool WriteInPlace(const QByteArray& bytes, QString* why);
  bool WriteThroughTemporary(const QByteArray& bytes, QString* why);
  bool Publish(const std::string& temporary, int* error);

  Mode mode_ = Mode::Create;
  int fd_ = -1;      // the existing target, held open from the check on
  int folder_ = -1;  // the folder of a new or replaced file
  std::string name_;  // its name in that folder
  struct stat stat_ {};  // the existing target's
};

}  // namespace hq::cli
