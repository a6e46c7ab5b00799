// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "simulation/arc.h"

namespace hq::cli {

// Exit statuses besides 0.
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr int kInterrupted = 130;

// Where a command writes: its result only once the whole of it is known,
// so that an interrupted or failed command leaves stdout empty.
struct Streams {
  std::ostream& out;
  std::ostream& err;
  bool progress = false;       // err is a terminal: show a progress line
  bool plainProgress = false;  // the terminal takes no escape sequences
  bool showSeed = false;       // say the clock's seed on err, so that the run can be repeated
  const std::atomic<bool>* cancel = nullptr;
  std::string separator = ".";  // the locale's decimal separator
};

// Writes text to io.out; a failed write is an error, not a success.
int Emit(Streams& io, const std::string& text);

// "seed S, repeat with --seed S", for err.
std::string SeedLine(std::uint64_t seed);

// "Arc: 1/3 of the circle", the first line of a text output with --arc.
std::string ArcLine(const Arc& arc);

// The first line of a text output in 3 to 6 dimensions, which names them;
// none for the circle, whose text stays as without --dimension.
std::string DimensionLine(const std::optional<int>& dimension);

}  // namespace hq::cli
