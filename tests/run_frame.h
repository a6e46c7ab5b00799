// SPDX-License-Identifier: MIT
#pragma once

// The run frame of a method button as version 1.1.0 ran it, step by step
// in the window's own order, kept as the reference that the engine (and
// so every front end) is held to: the tests give it fixed points and a
// window of their own.

#include <cstdint>
#include <string>

#include "simulation/random_source.h"
#include "simulation/run.h"

namespace hq {

// What a run needs from the window around it.
class RunHost {
 public:
  virtual ~RunHost() = default;
  virtual int ReadPointCount() = 0;  // the point-count field
  virtual void ClearSamples() = 0;   // empty the sample list
  virtual void AddSample(const std::string& line) = 0;
  virtual std::string DecimalSeparator() const = 0;  // the user's
  // Method 4's line after its 100th sample line, in the host's language.
  virtual void AddSummary(std::int32_t SuccessCount) = 0;
};

struct RunResult {
  std::int32_t SuccessCount;
  std::int32_t Total;
};

// One whole run: clears the list (Methods 1 and 2 before anything else,
// Methods 3 and 4 after reseeding), reads the point count, allocates X
// (one element more for Method 3's wrap-around copy), reseeds, draws and
// tests Total trials, lists the first ones. Throws std::out_of_range for a
// point count outside 1..10.
RunResult Run(const MethodParams& m, RunHost& host, RandomSource& rng);

}  // namespace hq
