// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace hq::cli {

// " 42%  812.3 million trials/s  7 s left", its numbers and words in the
// program's language.
std::string ProgressText(std::uint64_t done, std::uint64_t total, double seconds);

// Whether a terminal of this TERM takes escape sequences: not when TERM
// is unset, empty or "dumb".
bool TerminalTakesEscapes(const char* term);

// The progress line of a long run on a terminal: nothing during the first
// second, then at most ten updates a second, each rewriting the line, and
// the line erased at the end. Returns what to write; the caller writes it.
// A plain line, for terminals without escape sequences, is rewritten with
// a carriage return alone and blanked with spaces.
class ProgressMeter {
 public:
  using Clock = std::chrono::steady_clock;

  ProgressMeter(std::uint64_t total, bool enabled, Clock::time_point start = Clock::now());
  ProgressMeter(std::uint64_t total, bool enabled, bool plain, Clock::time_point start = Clock::now());
  std::string Update(std::uint64_t done, Clock::time_point now = Clock::now());
  std::string Finish();

 private:
  std::uint64_t total_;
  bool enabled_;
  Clock::time_point start_;
  Clock::time_point last_{};
  bool shown_ = false;
  bool plain_ = false;
  std::size_t length_ = 0;  // of the plain line shown
};

}  // namespace hq::cli
