// SPDX-License-Identifier: MIT
#pragma once

// Experiments beyond the window: any number of trials, reproducible from a
// seed, spread over every core. The trials are cut into blocks of a fixed
// size; block b draws from its own PCG stream derived from (seed, b), so the
// result depends on the seed and the trial count only, never on how many
// threads ran the blocks or in which order they finished.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "simulation/arc.h"
#include "simulation/random_source.h"

namespace hq {

constexpr std::uint64_t kMaxTrials = 1'000'000'000'000;  // 10^12
// Trials per block. At least a window run's 1,000,000, so that block 0 of
// an experiment seeded with S is the first run of a window started with
// --seed S: the same samples and, at the default trial count, the same
// message.
constexpr std::uint64_t kBlockTrials = std::uint64_t{1} << 20;

struct ExperimentPlan {
  int method = 3;            // 1..4
  int points = 3;            // 1..10; Method 1 takes 3 only
  std::uint64_t trials = 0;  // 1..kMaxTrials
  std::uint64_t seed = 0;
  std::uint64_t firstBlock = 0;  // block 0 draws stream firstBlock of the seed, block 1 the next
  unsigned threads = 0;          // 0: every hardware thread
  bool samples = false;          // list the first 100 trials of block 0
  bool lanes = true;             // several streams at once where that is faster; the
                                 // results are the same either way
  bool callingThread = false;    // all the work on the calling thread, without progress
                                 // calls, for a build that cannot start threads; the
                                 // results are the same
  Arc arc;                       // the semicircle, or (Methods 3 and 4 only) another arc:
                                 // the same points, each trial decided by ArcTest
  int dimension = 2;             // 2, the circle; 3..6 (Method 3 only, the semicircle's
                                 // question, no samples): directions on the sphere in as
                                 // many dimensions, each trial decided by HalfSpaceTest
                                 // (simulation/hemisphere.h)
  // Ascending trial counts between 0 and trials (both excluded) at which
  // the result also gives the successes so far, from the same run.
  std::vector<std::uint64_t> cuts;
  // One share of a run that a caller spreads over processes of its own
  // (the page's workers, each without threads): with shares = k > 0, the
  // run is cut as for k threads and this one does share `share` (0 .. k-1)
  // of its units in order, the listed trials with share 0; the k shares'
  // successes add up to the whole run's. Not with cuts.
  unsigned shares = 0;
  unsigned share = 0;
};

struct ExperimentResult {
  std::uint64_t successes = 0;
  std::uint64_t trials = 0;  // done: plan.trials, unless cancelled
  // With samples: the sample lines of the first min(100, trials) trials of
  // block 0 in order, exactly as the window writes them (a point as the
  // separator; none for Methods 1 and 2, which list nothing), and the
  // successes among those trials (for every method).
  std::vector<std::string> sampleLines;
  std::int32_t sampleSuccesses = 0;
  bool cancelled = false;  // stopped through `cancel`; the counts are partial
  // successesAt[k]: the successes among the first plan.cuts[k] trials.
  std::vector<std::uint64_t> successesAt;
};

// Called on the calling thread, now and then, with the trials finished so far.
using ExperimentProgress = std::function<void(std::uint64_t done)>;

// Runs the experiment on plan.threads threads: the calling thread and
// threads of the program's pool (simulation/thread_pool.h), the calling
// thread calling `progress` at most every 100 ms; or with
// plan.callingThread on the calling thread alone. Setting *cancel makes it stop
// within a few milliseconds. Throws std::invalid_argument for a plan out of
// range; an exception from a worker (a thread that cannot start, memory) or
// from `progress` stops every worker and passes on.
ExperimentResult RunExperiment(const ExperimentPlan& plan, const std::atomic<bool>* cancel = nullptr,
                               const ExperimentProgress& progress = {});

// Throws std::invalid_argument for a method other than 1..4, a point
// count outside 1..10 or one its method does not take.
void CheckMethodAndPoints(int method, int points);

// Does now what the first run on `threads` threads (0: every core) would
// do first: loads Highway's library, picks the lanes' target and starts the
// pool's threads. A program that shows something before it runs calls it
// once that is shown (the window, as a button goes down). Throws nothing:
// what fails here fails again in the run, which passes it on.
void PrepareExperiments(unsigned threads = 0) noexcept;

// DeriveSeed(S, k), the seed of block k, is declared in random_source.h.

// The standard error of an estimate p from trials: sqrt(p (1 - p) / trials).
double StandardError(double p, double trials);
// The same with p the estimate successes / trials.
double StandardError(std::uint64_t successes, std::uint64_t trials);

}  // namespace hq
