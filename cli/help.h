// SPDX-License-Identifier: MIT
#pragma once

// --help and --version, written from the options table.

#include <string>
#include <vector>

#include "cli/invocation.h"

namespace hq::cli {

constexpr int kHelpWidth = 80;

// Each form of the command line on one line, unwrapped: the window, each
// command, then the help forms. The manual page and the README show these.
std::vector<std::string> Synopses();

// The help of command (Command::Window: the program's, listing the
// commands), wrapped to width columns, in the user's language.
std::string HelpText(Command command, int width = kHelpWidth);
std::string VersionText();

// kHelpWidth, or the terminal's width where stdout is a narrower one.
int HelpWidth();

}  // namespace hq::cli
