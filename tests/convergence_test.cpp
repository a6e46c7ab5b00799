// SPDX-License-Identifier: MIT
// The convergence runs: log-spaced checkpoints, prefix counts of one run
// each, the engine's result at the last one, and where the estimates settle.
#include "convergence.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "expected_limits.h"
#include "experiment.h"
#include "run.h"

namespace {

using hq::Checkpoints;
using hq::ConvergencePlan;
using hq::ConvergenceResult;
using hq::RunConvergence;
using Counts = std::vector<std::uint64_t>;

ConvergencePlan Plan(std::vector<int> methods, int points, std::uint64_t trials, std::uint64_t seed,
                     unsigned threads = 0) {
  ConvergencePlan p;
  p.methods = std::move(methods);
  p.points = points;
  p.trials = trials;
  p.seed = seed;
  p.threads = threads;
  return p;
}

TEST(Checkpoints, TenADecadeFromAHundredEndingAtTheTrialCount) {
  const Counts decade = {100, 126, 158, 200, 251, 316, 398, 501, 631, 794};
  auto with = [&](Counts head, Counts tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  const struct {
    std::uint64_t trials;
    Counts expected;
  } cases[] = {
      {0, {}},
      {1, {1}},
      {99, {99}},
      {100, {100}},
      {101, {100, 101}},
      {795, with(decade, {795})},
      {1000, with(decade, {1000})},
      {1260, with(decade, {1000, 1260})},
      {1261, with(decade, {1000, 1260, 1261})},
  };
  for (const auto& c : cases) EXPECT_EQ(Checkpoints(c.trials), c.expected) << c.trials << " trials";
}

TEST(Checkpoints, AreEvenlySpacedOnALogScale) {
  const Counts c = Checkpoints(hq::kMaxTrials);
  ASSERT_EQ(c.size(), 101u);  // ten decades of ten, and 10^12
  for (std::size_t k = 0; k < c.size(); ++k) {
    // Three significant digits of 10^(2 + k/10).
    const double exact = std::pow(10.0, 2 + static_cast<double>(k) / 10);
    EXPECT_NEAR(static_cast<double>(c[k]) / exact, 1.0, 0.005) << k;
  }
}

TEST(Convergence, EveryCheckpointIsTheEnginesCountOfThatManyTrials) {
  // Method 1 runs at its three points although five are asked for.
  const std::uint64_t trials = 3 * hq::kBlockTrials + 12345;
  const ConvergenceResult r = RunConvergence(Plan({1, 2, 3, 4}, 5, trials, 2026));
  ASSERT_FALSE(r.cancelled);
  ASSERT_EQ(r.series.size(), 4u);
  const Counts checkpoints = Checkpoints(trials);
  for (const hq::ConvergenceSeries& s : r.series) {
    EXPECT_EQ(s.points, s.method == 1 ? 3 : 5);
    EXPECT_EQ(s.seed, hq::DeriveSeed(2026, static_cast<std::uint64_t>(16 * s.method + s.points)));
    EXPECT_DOUBLE_EQ(s.limit, ExpectedLimit(s.method, s.points));
    ASSERT_EQ(s.checkpoints.size(), checkpoints.size());
    // Each one as `run` with the series' seed gives it, within a block
    // and across blocks, the last one included.
    for (std::size_t k = 0; k < checkpoints.size(); ++k) {
      hq::ExperimentPlan run;
      run.method = s.method;
      run.points = s.points;
      run.trials = checkpoints[k];
      run.seed = s.seed;
      EXPECT_EQ(s.checkpoints[k].successes, hq::RunExperiment(run).successes) << s.method << " at " << k;
    }
    // Counts of one run's first trials: each step adds at most its trials.
    for (std::size_t k = 0; k < checkpoints.size(); ++k) {
      const hq::ConvergencePoint& c = s.checkpoints[k];
      EXPECT_EQ(c.trials, checkpoints[k]);
      EXPECT_DOUBLE_EQ(c.estimate, static_cast<double>(c.successes) / static_cast<double>(c.trials));
      EXPECT_DOUBLE_EQ(c.stdError, std::sqrt(c.estimate * (1 - c.estimate) / static_cast<double>(c.trials)));
      if (k == 0) continue;
      const hq::ConvergencePoint& b = s.checkpoints[k - 1];
      EXPECT_GE(c.successes, b.successes);
      EXPECT_LE(c.successes - b.successes, c.trials - b.trials);
    }
  }
}

TEST(Convergence, GivesTheSameSeriesWithOneAndWithEightThreads) {
  const std::uint64_t trials = 2 * hq::kBlockTrials + 999;
  const ConvergenceResult one = RunConvergence(Plan({2, 4}, 7, trials, 5, 1));
  const ConvergenceResult eight = RunConvergence(Plan({2, 4}, 7, trials, 5, 8));
  ASSERT_EQ(one.series.size(), eight.series.size());
  for (std::size_t m = 0; m < one.series.size(); ++m) {
    ASSERT_EQ(one.series[m].checkpoints.size(), eight.series[m].checkpoints.size());
    for (std::size_t k = 0; k < one.series[m].checkpoints.size(); ++k)
      EXPECT_EQ(one.series[m].checkpoints[k].successes, eight.series[m].checkpoints[k].successes);
  }
}

TEST(Convergence, BadMethodsSettleOnTheirOwnLimitsAndGoodOnesOnTheAnswer) {
  const std::uint64_t trials = 1'000'000;
  for (const int n : {3, 5}) {
    const ConvergenceResult r = RunConvergence(Plan({1, 2, 3, 4}, n, trials, 11 + n));
    for (const hq::ConvergenceSeries& s : r.series) {
      const hq::ConvergencePoint& last = s.checkpoints.back();
      const double limit = ExpectedLimit(s.method, s.points), answer = ExpectedLimit(3, s.points);
      const double se = std::sqrt(limit * (1 - limit) / static_cast<double>(trials));
      EXPECT_NEAR(last.estimate, limit, 6 * se) << "Method " << s.method << ", n=" << n;
      if (s.method <= 2) {
        EXPECT_GT(std::abs(last.estimate - answer), 6 * se) << "Method " << s.method;
      }
    }
  }
}

TEST(Convergence, ACancelledRunSaysSoAndReportsNoUnfinishedCheckpoint) {
  std::atomic<bool> cancel{true};
  const ConvergenceResult r = RunConvergence(Plan({3, 4}, 4, 5'000'000, 1), &cancel);
  EXPECT_TRUE(r.cancelled);
  ASSERT_EQ(r.series.size(), 1u);
  EXPECT_TRUE(r.series[0].checkpoints.empty());
}

TEST(Convergence, AWrongPlanIsRefused) {
  const ConvergencePlan wrong[] = {
      Plan({}, 3, 1000, 1),
      Plan({3, 5}, 3, 1000, 1),
      Plan({0}, 3, 1000, 1),
      Plan({3}, 0, 1000, 1),
      Plan({3}, 11, 1000, 1),
      Plan({3}, 3, 0, 1),
      Plan({3}, 3, hq::kMaxTrials + 1, 1),
  };
  for (const ConvergencePlan& p : wrong) EXPECT_THROW(RunConvergence(p), std::invalid_argument);
}

TEST(Convergence, RunsAboutTheTrialsOfOneRunPerMethod) {
  // Whole blocks once, and per checkpoint at most a block's part.
  for (const std::uint64_t trials : {std::uint64_t{1'000'000'000}, hq::kMaxTrials}) {
    const std::uint64_t work = hq::ConvergenceWork(Plan({3}, 3, trials, 0));
    EXPECT_GE(work, trials);
    EXPECT_LE(work, trials + Checkpoints(trials).size() * hq::kBlockTrials);
  }
}

TEST(Convergence, BelowABlockItsWorkIsTheTrialsOfEveryCheckpoint) {
  // 100 + 126 + ... + 794 + 1000 trials, twice: each from the first trial.
  EXPECT_EQ(hq::ConvergenceWork(Plan({1, 3}, 3, 1000, 0)), 2u * (3475 + 1000));
}

}  // namespace
