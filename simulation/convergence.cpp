// SPDX-License-Identifier: MIT
#include "convergence.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "run.h"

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
  for (const int method : plan.methods)
    if (method < 1 || method > 4)
      throw std::invalid_argument("The method must be 1, 2, 3 or 4, not " + std::to_string(method));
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
  c.stdError = std::sqrt(c.estimate * (1 - c.estimate) / static_cast<double>(trials));
  return c;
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

std::uint64_t MethodSeed(std::uint64_t S, int method, int points) {
  return DeriveSeed(S, static_cast<std::uint64_t>(method * 16 + points));
}

std::uint64_t ConvergenceWork(const ConvergencePlan& plan) {
  std::uint64_t perMethod = 0;
  for (const std::uint64_t c : Checkpoints(plan.trials)) perMethod += c;
  return perMethod * plan.methods.size();
}

ConvergenceResult RunConvergence(const ConvergencePlan& plan, const std::atomic<bool>* cancel,
                                 const ExperimentProgress& progress) {
  Check(plan);
  const std::vector<std::uint64_t> checkpoints = Checkpoints(plan.trials);
  ConvergenceResult result;
  std::uint64_t done = 0;  // of ConvergenceWork(plan)
  for (const int method : plan.methods) {
    ConvergenceSeries series;
    series.method = method;
    series.points = PointsOf(method, plan.points);
    series.seed = MethodSeed(plan.seed, method, series.points);
    series.limit = Limit(method, series.points);
    ExperimentPlan run;
    run.method = method;
    run.points = series.points;
    run.seed = series.seed;
    run.threads = plan.threads;
    run.lanes = plan.lanes;
    // The engine's count of c trials is the count of the first c trials of
    // one long run (its blocks do not depend on the trial count), so each
    // checkpoint is an experiment of its own, from the first trial on.
    for (const std::uint64_t c : checkpoints) {
      run.trials = c;
      const ExperimentResult r = RunExperiment(run, cancel, [&](std::uint64_t d) {
        if (progress) progress(done + d);
      });
      if (r.cancelled) {
        result.series.push_back(std::move(series));
        result.cancelled = true;
        return result;
      }
      series.checkpoints.push_back(PointOf(c, r.successes));
      done += c;
    }
    result.series.push_back(std::move(series));
  }
  return result;
}

}  // namespace hq
