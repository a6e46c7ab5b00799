// SPDX-License-Identifier: MIT
#include "simulation/convergence.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "simulation/arc_count.h"
#include "simulation/run.h"

namespace hq {
namespace {

// 100 * 10^(k/10) for k = 0..9, to three significant digits. Written out
// rather than computed, so that no library's pow can move a checkpoint.
constexpr std::array<std::uint64_t, 10> kDecade = {100, 126, 158, 200, 251, 316, 398, 501, 631, 794};

int PointsOf(int method, int points) {
  const int fixed = Method(method).fixedPoints;
  return fixed ? fixed : points;
}

void Check(const ConvergencePlan& plan) {
  if (plan.methods.empty()) throw std::invalid_argument("No method to run");
  for (const int method : plan.methods) {
    if (method < 1 || method > 4)
      throw std::invalid_argument("The method must be 1, 2, 3 or 4, not " + std::to_string(method));
    CheckArc(method, plan.arc);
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

// The engine's runs that give the counts at the checkpoints. Its blocks do
// not depend on where a run starts, so the count of the first c trials is
// that of the whole blocks before c, run once from where the last ones
// ended, and that of the first c mod 2^20 trials of c's own block:
// `run`(first block, trials) gives the successes of each run, or nothing
// when cancelled; `reached`(c, successes) each checkpoint's count. False
// when cancelled.
template <class Run, class Reached>
bool Walk(const std::vector<std::uint64_t>& checkpoints, Run run, Reached reached) {
  std::uint64_t blocks = 0, wholeSuccesses = 0;  // of the whole blocks run so far
  for (const std::uint64_t c : checkpoints) {
    const std::uint64_t block = c / kBlockTrials, rest = c % kBlockTrials;
    if (block > blocks) {
      const std::optional<std::uint64_t> s = run(blocks, (block - blocks) * kBlockTrials);
      if (!s) return false;
      wholeSuccesses += *s;
      blocks = block;
    }
    std::uint64_t part = 0;
    if (rest > 0) {
      const std::optional<std::uint64_t> s = run(block, rest);
      if (!s) return false;
      part = *s;
    }
    reached(c, wholeSuccesses + part);
  }
  return true;
}

}  // namespace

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

EstimateBand BandAround(double p, double trials) {
  const double half = kBandStdErrors * StandardError(p, trials);
  return {std::max(0.0, p - half), std::min(1.0, p + half)};
}

std::uint64_t ConvergenceWork(const ConvergencePlan& plan) {
  std::uint64_t perMethod = 0;
  Walk(
      Checkpoints(plan.trials),
      [&](std::uint64_t, std::uint64_t trials) {
        perMethod += trials;
        return std::optional<std::uint64_t>(0);
      },
      [](std::uint64_t, std::uint64_t) {});
  return perMethod * plan.methods.size();
}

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
    series.seed = MethodSeed(plan.seed, method, series.points);
    series.limit = plan.arc.IsSemicircle() ? Limit(method, series.points) : ArcAnswer(series.points, plan.arc);
    ExperimentPlan run;
    run.method = method;
    run.points = series.points;
    run.seed = series.seed;
    run.threads = plan.threads;
    run.lanes = plan.lanes;
    run.arc = plan.arc;
    const bool finished = Walk(
        checkpoints,
        [&](std::uint64_t firstBlock, std::uint64_t trials) -> std::optional<std::uint64_t> {
          run.firstBlock = firstBlock;
          run.trials = trials;
          const ExperimentResult r = RunExperiment(run, cancel, [&](std::uint64_t d) {
            if (progress) progress(done + d);
          });
          if (r.cancelled) return std::nullopt;
          done += trials;
          return r.successes;
        },
        [&](std::uint64_t c, std::uint64_t successes) { series.checkpoints.push_back(PointOf(c, successes)); });
    if (!finished) {
      result.cancelled = true;
      return result;
    }
  }
  return result;
}

}  // namespace hq
