// SPDX-License-Identifier: MIT
#pragma once

// What the command line asks for. The program defines every option it
// takes (options.h); the window also takes Qt's own options, the commands
// refuse them.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "arguments.h"

namespace hq::cli {

enum class Command { Window, Run, Table, Converge, Help, Version };

constexpr int kDefaultDpi = 192;
constexpr int kMinDpi = 24;
constexpr int kMaxDpi = 1200;
// A PNG chart's width and height, each, at most: 10000 x 10000 pixels
// take 400 MB.
constexpr int kMaxPlotPixels = 10000;
// The size of both charts where --size is not given, in their own pixels
// at 96 per inch: a 16:9 slide of 13.33 x 7.5 inches.
constexpr int kChartWidth = 1280, kChartHeight = 720;
constexpr std::uint64_t kConvergeTrials = 10'000'000;
constexpr std::uint64_t kMinConvergeTrials = 100;  // the first checkpoint

// The chart of table or converge.
struct PlotOptions {
  QString file;                  // empty: no chart; "-": standard output
  std::string path;              // file as the bytes given, for the system
  qsizetype word = 0;            // the argument that holds it
  std::optional<PlotSize> size;  // none: the chart's own
  int dpi = kDefaultDpi;         // a PNG's pixels per inch
  bool logScale = false;         // table: the probability axis on a log scale
};

struct Invocation {
  Command command = Command::Window;
  Command helpFor = Command::Window;    // Help: the command whose help to show
  std::optional<std::uint64_t> seed;    // none: every run reseeds from the clock
  std::vector<int> methods;             // run: exactly one
  std::vector<int> points;              // run and converge: exactly one
  std::optional<std::uint64_t> trials;  // none: each method's own count
  unsigned threads = 0;                 // 0: every hardware thread
  bool samples = false;
  Format format = Format::Text;
  PlotOptions plot;
  QStringList qtArguments;  // Window: Qt's own options, in order, for QApplication
};

// What is wrong with a command line; the message is made from it, never
// the other way round.
enum class UsageProblem {
  UnknownCommand,      // value: the word
  CommandNotFirst,     // value: the command
  UnexpectedArgument,  // value: the word
  UnknownOption,       // option: as written
  NotForCommand,       // option: another command's
  QtOptionNotForCommand,
  MissingValue,
  FlagWithValue,
  BadValue,  // value: as given
  Repeated,
  Required,
  SamplesWithCsv,
  NeedsPlot,    // option: one that shapes the chart
  FixedPoints,  // value: the point count; method: the method
  TooManyPixels,
  ReversedRange,  // value: the range as given, such as 5-2
};

// A command line the program does not take. Message() is the one line to
// show, naming the option and what it allows, in the user's language.
class UsageError : public std::runtime_error {
 public:
  UsageError(UsageProblem problem, Command command, QString option, QString value = {}, int method = 0);

  UsageProblem Problem() const { return problem_; }
  Command CommandGiven() const { return command_; }
  const QString& Option() const { return option_; }  // "--trials", "-style"; empty for a word
  const QString& Value() const { return value_; }
  QString Message() const;

 private:
  UsageProblem problem_;
  Command command_;
  QString option_;
  QString value_;
  int method_;
};

// args as main receives them, the program's name first.
Invocation ParseCommandLine(const QStringList& args);

}  // namespace hq::cli
