// SPDX-License-Identifier: MIT
#include "simulation/convergence.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "simulation/arc_count.h"
#include "simulation/hemisphere.h"
#include "simulation/run.h"

namespace hq {
namespace {

// 100 * 10^(k/10) for k = 0..9, to three significant digits. Written out
// rather than computed, so that no library's pow can move a checkpoint.
constexpr std::array<std::uint64_t, 10> kDecade = {100, 126, 158, 200, 251, 316, 398, 501, 631, 794};

// A method's nonzero fixedPoints takes precedence over the plan's count.
int PointsOf(int method, int points) {
  const int fixed = Method(method).fixedPoints;
  return fixed ? fixed : points;
}

// Runs before any trial, so a bad plan throws without partial work. The method's range is tested
// first, which gives an unknown number its own message before the arc and dimension checks see it.
void Check(const ConvergencePlan& plan) {
  if (plan.methods.empty()) throw std::invalid_argument("No method to run");
  for (const int method : plan.methods) {
    if (method < 1 || method > 4)
      throw std::invalid_argument("The method must be 1, 2, 3 or 4, not " + std::to_string(method));
    CheckArc(method, plan.arc);
    CheckDimension(method, plan.dimension, !plan.arc.IsSemicircle(), false);
  }
  if (plan.points < kMinPoints || plan.points > kMaxPoints)
    throw std::invalid_argument("The point count must lie between 1 and 10, not " + std::to_string(plan.points));
  if (plan.trials < 1 || plan.trials > kMaxTrials)
    throw std::invalid_argument("The trial count must lie between 1 and 10^12, not " + std::to_string(plan.trials));
}

ConvergencePoint PointOf(std::uint64_t trials, std::uint64_t successes) {
  ConvergencePoint c;
  c.trials = trials;
  c.successes = successes;
  c.estimate = static_cast<double>(successes) / static_cast<double>(trials);
  c.stdError = StandardError(successes, trials);
  return c;
}

}  // namespace

// Ascending and without repeats: the strict comparisons keep out trials itself, which is appended
// last. For 250 this gives 100, 126, 158, 200, 250; up to 100 trials give one checkpoint.
std::vector<std::uint64_t> Checkpoints(std::uint64_t trials) {
  std::vector<std::uint64_t> c;
  if (trials == 0) return c;
  // kMaxTrials is far below the point where scale * 794 would overflow.
  for (std::uint64_t scale = 1; scale * kDecade[0] < trials; scale *= 10)
    for (const std::uint64_t m : kDecade)
      if (scale * m < trials) c.push_back(scale * m);
  c.push_back(trials);
  return c;
}

// Clamped to [0, 1], as the band surrounds a probability.
EstimateBand BandAround(double p, double trials) {
  const double half = kBandStdErrors * StandardError(p, trials);
  return {std::max(0.0, p - half), std::min(1.0, p + half)};
}

std::uint64_t ConvergenceWork(const ConvergencePlan& plan) { return plan.trials * plan.methods.size(); }

ConvergenceResult RunConvergence(const ConvergencePlan& plan, const std::atomic<bool>* cancel,
                                 const ExperimentProgress& progress) {
  Check(plan);
  const std::vector<std::uint64_t> checkpoints = Checkpoints(plan.trials);
  ConvergenceResult result;
  std::uint64_t done = 0;  // of ConvergenceWork(plan)
  for (const int method : plan.methods) {
    ConvergenceSeries& series = result.series.emplace_back();
    series.method = method;
    series.points = PointsOf(method, plan.points);
    // Derived from the resolved point count, not the plan's.
    series.seed = MethodSeed(plan.seed, method, series.points);
    series.limit =
        plan.dimension > 2 ? HemisphereAnswer(plan.dimension, series.points) : Limit(method, series.points, plan.arc);
    // One run to the last checkpoint, cut at the others.
    ExperimentPlan run;
    run.method = method;
    run.points = series.points;
    run.seed = series.seed;
    run.trials = plan.trials;
    run.threads = plan.threads;
    run.lanes = plan.lanes;
    run.arc = plan.arc;
    run.dimension = plan.dimension;
    // Check guarantees at least one trial, so the list is not empty and end() - 1 is valid. The
    // last checkpoint is no cut because the run's total covers it.
    run.cuts.assign(checkpoints.begin(), checkpoints.end() - 1);
    // The run reports its own count, so finished methods are added: 300 trials into the second
    // method of 1000 each reports 1300.
    const ExperimentResult r = RunExperiment(run, cancel, [&](std::uint64_t d) {
      if (progress) progress(done + d);
    });
    // The series just added stays in the result without checkpoints; earlier methods keep theirs
    // complete.
    if (r.cancelled) {
      result.cancelled = true;
      return result;
    }
    done += plan.trials;
    // successesAt is read by cut index, which equals the checkpoint index because the cuts are the
    // checkpoints minus the last.
    for (std::size_t k = 0; k < run.cuts.size(); ++k)
      series.checkpoints.push_back(PointOf(checkpoints[k], r.successesAt[k]));
    series.checkpoints.push_back(PointOf(plan.trials, r.successes));
  }
  return result;
}

}  // namespace hq
