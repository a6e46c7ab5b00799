// SPDX-License-Identifier: MIT
#pragma once

// What the command line asks for. The program defines every option it
// takes; anything else, Qt's own options among them, is an error.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "arguments.h"

namespace hq::cli {

enum class Command { Window, Run, Table, Help, Version };

struct Invocation {
  Command command = Command::Window;
  std::optional<std::uint64_t> seed;    // none: every run reseeds from the clock
  std::vector<int> methods;             // run: exactly one
  std::vector<int> points;              // run: exactly one
  std::optional<std::uint64_t> trials;  // none: each method's own count
  unsigned threads = 0;                 // 0: every hardware thread
  bool samples = false;
  Format format = Format::Text;
  QString plot;  // empty: no chart
  double sizeWidth = 0, sizeHeight = 0; int dpi = 0;  // --size WxH in inches, --dpi; 0: the chart's own, 192
};

// A command line the program does not take; what() is the one line to
// show, naming the option and what it allows.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// args as main receives them, the program's name first.
Invocation ParseCommandLine(const QStringList& args);

std::string HelpText();
std::string VersionText();

}  // namespace hq::cli
