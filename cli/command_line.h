// SPDX-License-Identifier: MIT
#pragma once

// The command line read into an Invocation. The program defines every
// option it takes (options.h); the window also takes Qt's own options, the
// commands refuse them.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/invocation.h"

namespace hq::cli {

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
  ReversedRange,   // value: the range as given, such as 5-2
  SemicircleOnly,  // value: the arc as given; method: one of the semicircle's
  // option: --dimension; value: the dimension as given, 3 to 6
  CircleOnlyMethod,   // method: one that is defined on the circle only
  CircleOnlyArc,      // with --arc
  CircleOnlySamples,  // with --samples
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
