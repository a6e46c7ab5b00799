// SPDX-License-Identifier: MIT
#pragma once

// An experiment's trials one at a time, for a view that shows each: the
// trials of RunExperiment with the same seed, in its order and from its
// streams (trial i of the experiment is trial i mod kBlockTrials of block
// i / kBlockTrials, which draws stream firstBlock + block of the seed), so
// that after t trials the count is that of an experiment of t trials.

#include <cstdint>
#include <string>
#include <vector>

#include "simulation/arc.h"
#include "simulation/random_source.h"
#include "simulation/run.h"

namespace hq {

struct StreamPlan {
  int method = 3;  // 1..4; with an arc other than the semicircle 3 or 4
  int points = 3;  // 1..10; Method 1 takes 3 only
  std::uint64_t seed = 0;
  std::uint64_t firstBlock = 0;
  Arc arc;
};

struct Trial {
  std::uint64_t number = 0;   // 1 for the first trial
  std::vector<double> drawn;  // the points as drawn
  std::vector<double> shown;  // as the sample line shows them (Method 3 and 2 sorted)
  bool success = false;
  std::string line;  // the sample line (Methods 3 and 4; the value words empty for 1 and 2)
};

class TrialStream {
 public:
  // Throws std::invalid_argument for a plan out of range (an arc other
  // than the semicircle for Methods 1 and 2 among them).
  explicit TrialStream(const StreamPlan& plan);

  const StreamPlan& Plan() const { return plan_; }
  std::uint64_t Trials() const { return trials_; }        // done so far
  std::uint64_t Successes() const { return successes_; }  // among them

  // The next trial, with its points and verdict.
  Trial Next();
  // The next `count` trials at the engine's speed; returns their successes.
  std::uint64_t Count(std::uint64_t count);
  // Moves on `count` trials counted elsewhere (another worker of the page
  // ran them from the same streams), `successes` among them.
  void Advance(std::uint64_t count, std::uint64_t successes);
  // The last trial again, drawn anew from its stream (none before the
  // first), for a view that shows where a fast run stands.
  Trial Last() const;

 private:
  // Where trial trials_ + 1 draws from: its block's stream, moved on.
  void EnterBlock();
  bool Test(double* X) const;
  Trial Make(double* X, std::uint64_t number) const;

  StreamPlan plan_;
  const MethodParams& m_;
  PcgRandom rng_{0};
  std::uint64_t trials_ = 0, successes_ = 0;
  double X_[kMaxPoints + 1] = {};
};

}  // namespace hq
