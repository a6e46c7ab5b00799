// SPDX-License-Identifier: MIT
#pragma once

// The classic argument, counted on the trials: for points in general
// position at most one point has every other point within the arc of a
// turns clockwise from it (for a <= 1/2), so the successes split into N
// counts, one per point, each near trials * a^(N-1). A tally counts, for
// the trials of a TrialStream's plan, in how many of them each point (in
// drawing order) started the arc that held the others.

#include <cstdint>
#include <vector>

#include "simulation/random_source.h"
#include "simulation/trial_stream.h"

namespace hq {

// The point, by its place in drawing order, that starts the shortest arc
// holding every point: the one after the widest gap between neighbours
// around the circle, the wrap included (the first such gap from the
// smallest point on where two are equally wide). For a success of any
// method that is the point whose arc holds the others: the widest gap is
// the one the method found, or for Methods 1 and 2 the one across the top,
// so the start is the smallest point. 0 for a single point.
int StartOf(const double* drawn, int n);

class StartTally {
 public:
  // Throws std::invalid_argument for a plan TrialStream refuses.
  explicit StartTally(const StreamPlan& plan);

  // Trials first + 1 .. first + count of the plan's stream, drawn again
  // from their streams and decided by the method's own test (the verdicts
  // of the stream's count, trial by trial): each success to its start.
  void Count(std::uint64_t first, std::uint64_t count);
  // One trial the stream has already drawn.
  void Add(const Trial& trial);

  // Per point in drawing order; they add up to Successes().
  const std::vector<std::uint64_t>& Starts() const { return starts_; }
  std::uint64_t Successes() const { return successes_; }

 private:
  void Decide(const double* drawn);

  StreamPlan plan_;
  std::vector<std::uint64_t> starts_;
  std::uint64_t successes_ = 0;
  PcgRandom rng_{0};
};

}  // namespace hq
