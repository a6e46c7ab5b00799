// SPDX-License-Identifier: MIT
#pragma once

// The one table of the commands and their options: the parser reads the
// command line by it, --help and the synopsis are written from it, and the
// tests hold the manual page, the README and the shell completions to it.

#include <span>
#include <string_view>

#include "cli/invocation.h"
#include "cli/tr.h"

namespace hq::cli {

// Which commands take an option: a bit per command.
enum CommandBit : unsigned { kWindowBit = 1, kRunBit = 2, kTableBit = 4, kConvergeBit = 8, kEveryBit = 15 };
unsigned BitOf(Command command);

struct OptionSpec {
  const char* name;       // without the dashes
  const char* valueName;  // "" for a flag
  unsigned commands;      // CommandBit
  const char* choices;    // the values, separated by '|', where they are few; else ""
  const char* allowed;    // what the value may be (translatable: QT_TRANSLATE_NOOP)
  const char* help;       // the help line (translatable)
  // Reads the value into inv; false if the value is not one it allows.
  // Null for --help and --version, which the parser handles itself.
  bool (*read)(std::string_view value, Invocation& inv);
};

struct CommandSpec {
  Command command;
  const char* name;         // "" for the window
  const char* summary;      // one line in hemiquest --help (translatable)
  const char* description;  // the paragraph of its own --help (translatable)
};

// In the order --help lists them; an option may have a row per command
// where its value or help differs (--points).
std::span<const OptionSpec> Options();
// The window first, then the commands.
std::span<const CommandSpec> Commands();

const CommandSpec& CommandOf(Command command);
// The row of --name for command, or null.
const OptionSpec* FindOption(std::string_view name, Command command);
// "--format text|csv|json", "--method M", "--samples".
std::string Spelling(const OptionSpec& option);

// Qt's own options, as every Qt program takes them for its window.
struct QtOptionSpec {
  const char* name;  // without the dash
  bool value;        // takes the next word as its value
};
std::span<const QtOptionSpec> QtOptions();
// "-style", "-style=fusion" or "-reverse": the Qt option named, or null.
const QtOptionSpec* FindQtOption(std::string_view word);

}  // namespace hq::cli
