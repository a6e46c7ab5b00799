// SPDX-License-Identifier: MIT
#pragma once

// How an estimate settles as the trials grow: each method runs once to the
// full trial count, and its running count is read at checkpoints spaced
// evenly on a log scale. Every count comes from the experiment engine, so
// the series depend on the seed and the trial count only, never on the
// number of threads.

#include <atomic>
#include <cstdint>
#include <vector>

#include "simulation/experiment.h"

namespace hq {

constexpr std::uint64_t kConvergeTrials = 10'000'000;  // default of a convergence run
constexpr std::uint64_t kFirstCheckpoint = 100;

// The trial counts at which a running estimate is read: from 100 on, ten a
// decade, 10^(k/10) rounded to three significant digits (100, 126, 158, 200,
// 251, 316, 398, 501, 631, 794, 1000, 1260, ...), every such count below
// `trials`, then `trials` itself. Fewer than 100 trials give one checkpoint;
// none gives none.
std::vector<std::uint64_t> Checkpoints(std::uint64_t trials);

struct ConvergencePlan {
  std::vector<int> methods = {1, 2, 3, 4};
  int points = 3;  // 1..10; Method 1 runs at its three points whatever this is
  std::uint64_t trials = kConvergeTrials;
  std::uint64_t seed = 0;
  unsigned threads = 0;  // 0: every hardware thread
  bool lanes = true;
  Arc arc;            // another arc than the semicircle takes Methods 3 and 4 only
  int dimension = 2;  // 3..6 take Method 3 only (simulation/hemisphere.h)
};

struct ConvergencePoint {
  std::uint64_t trials = 0;
  std::uint64_t successes = 0;  // among the first `trials` trials
  double estimate = 0;          // successes / trials
  double stdError = 0;          // sqrt(estimate (1 - estimate) / trials)
};

struct ConvergenceSeries {
  int method = 0;
  int points = 0;          // the points this method ran with
  std::uint64_t seed = 0;  // MethodSeed(plan.seed, method, points)
  double limit = 0;        // what the estimate tends to (with an arc or a dimension, its answer)
  std::vector<ConvergencePoint> checkpoints;
};

struct ConvergenceResult {
  std::vector<ConvergenceSeries> series;  // in the order of plan.methods
  bool cancelled = false;                 // stopped through `cancel`; the series are partial
};

// Where the estimate of a method that tends to p lies after `trials`
// trials, about 95 times in 100: the estimates whose Wilson score interval
// of two standard errors (95.4%) holds p, which are those within
// p +- 2 sqrt(p (1 - p) / trials), cut to [0, 1]. Unlike the same width
// around the estimate, this holds also at a few expected successes: at 3
// and at 10 points, from 100 trials on, between 94.5 and 97 in 100.
struct EstimateBand {
  double low = 0, high = 0;
};
constexpr double kBandStdErrors = 2;
EstimateBand BandAround(double p, double trials);

// The trials that RunConvergence runs in all, for a progress meter: each
// method's once, the checkpoints read on the way.
std::uint64_t ConvergenceWork(const ConvergencePlan& plan);

// Runs the plan's methods one after the other on plan.threads threads;
// `progress` gets the trials done of ConvergenceWork(plan). Throws
// std::invalid_argument for a plan out of range before running anything.
ConvergenceResult RunConvergence(const ConvergencePlan& plan, const std::atomic<bool>* cancel = nullptr,
                                 const ExperimentProgress& progress = {});

}  // namespace hq
