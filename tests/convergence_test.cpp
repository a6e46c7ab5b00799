// SPDX-License-Identifier: MIT
// The convergence runs: log-spaced checkpoints, prefix counts of one run
// each, the engine's result at the last one, where the estimates settle, and
// the band in which a good estimate lies.
#include "simulation/convergence.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "simulation/experiment.h"
#include "simulation/run.h"
#include "tests/expected_limits.h"

namespace {

using hq::Checkpoints;
using hq::ConvergencePlan;
using hq::ConvergenceResult;
using hq::RunConvergence;
using Counts = std::vector<std::uint64_t>;

// The methods are taken by value and moved on, so the tests can pass a braced list.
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
  // 10^(2 + k/10) rounded to three digits: k = 1 gives 125.9, so 126, and k = 3 gives 199.5, so
  // 200.
  const Counts decade = {100, 126, 158, 200, 251, 316, 398, 501, 631, 794};
  // The head is a copy that grows by the tail, which leaves the decade unchanged for the next
  // case.
  auto with = [&](Counts head, Counts tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  // The edges: no trials give no checkpoints, and a count below 100 gives only itself. A count
  // that is itself a checkpoint, such as 1260, is listed once, while 1261 comes as an extra one
  // after it.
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
    // Rounding to three digits is off by at most half a unit of the third digit, which weighs most
    // near 100: 0.5 / 100 = 0.005. For k = 2, 158 / 158.49 is 0.997.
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
    // Points stay below 16, so no two pairs of method and points share a number: Method 3 at 5
    // points gives 53, Method 1 at 3 points gives 19. The seed depends on the pair alone, not on
    // which other methods run.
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
      // Each checkpoint is run again from its first trial, so a count that skipped or repeated
      // trials at a block's edge would differ here.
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
      // The difference is the number of successes among the trials between the two checkpoints, so
      // it cannot exceed the number of those trials.
      EXPECT_LE(c.successes - b.successes, c.trials - b.trials);
    }
  }
}

TEST(Convergence, GivesTheSameSeriesWithOneAndWithEightThreads) {
  const std::uint64_t trials = 2 * hq::kBlockTrials + 999;
  // The two plans differ only in the last argument, the thread count.
  const ConvergenceResult one = RunConvergence(Plan({2, 4}, 7, trials, 5, 1));
  const ConvergenceResult eight = RunConvergence(Plan({2, 4}, 7, trials, 5, 8));
  ASSERT_EQ(one.series.size(), eight.series.size());
  for (std::size_t m = 0; m < one.series.size(); ++m) {
    ASSERT_EQ(one.series[m].checkpoints.size(), eight.series[m].checkpoints.size());
    // Comparing the successes is enough, as the estimate and its error follow from them and the
    // trial count.
    for (std::size_t k = 0; k < one.series[m].checkpoints.size(); ++k)
      EXPECT_EQ(one.series[m].checkpoints[k].successes, eight.series[m].checkpoints[k].successes);
  }
}

TEST(Convergence, BadMethodsSettleOnTheirOwnLimitsAndGoodOnesOnTheAnswer) {
  const std::uint64_t trials = 1'000'000;
  for (const int n : {3, 5}) {
    // The seed is fixed for each n, so the run gives the same estimates each time and the bounds
    // below do not fail now and then by chance.
    const ConvergenceResult r = RunConvergence(Plan({1, 2, 3, 4}, n, trials, 11 + n));
    for (const hq::ConvergenceSeries& s : r.series) {
      const hq::ConvergencePoint& last = s.checkpoints.back();
      // Method 3's limit serves as the answer. It is taken at s.points and not at n, because
      // Method 1 has 3 points even when n is 5.
      const double limit = ExpectedLimit(s.method, s.points), answer = ExpectedLimit(3, s.points);
      // The standard error at the limit. For a limit of 0.75 it is sqrt(0.75 * 0.25 / 10^6) =
      // 0.00043, so six of them allow about 0.0026.
      const double se = std::sqrt(limit * (1 - limit) / static_cast<double>(trials));
      EXPECT_NEAR(last.estimate, limit, 6 * se) << "Method " << s.method << ", n=" << n;
      // Methods 1 and 2 must also miss the answer by more than chance explains, or the trials
      // would be too few to tell them from the good ones.
      if (s.method <= 2) {
        EXPECT_GT(std::abs(last.estimate - answer), 6 * se) << "Method " << s.method;
      }
    }
  }
}

TEST(Convergence, ACancelledRunSaysSoAndReportsNoUnfinishedCheckpoint) {
  // The flag is set before the start, so the outcome does not depend on how fast the machine is.
  std::atomic<bool> cancel{true};
  const ConvergenceResult r = RunConvergence(Plan({3, 4}, 4, 5'000'000, 1), &cancel);
  EXPECT_TRUE(r.cancelled);
  // Two methods were asked for: the one under way when the run stops is reported, without
  // checkpoints, and the next gets no series.
  ASSERT_EQ(r.series.size(), 1u);
  EXPECT_TRUE(r.series[0].checkpoints.empty());
}

TEST(Convergence, AWrongPlanIsRefused) {
  // No method, a wrong method after a right one, method 0, points just outside the range at 0 and
  // 11, and trials just outside it at 0 and kMaxTrials + 1. One wrong method refuses the whole
  // plan.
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
    // The bound allows each checkpoint one block on top of the trials, so the work must not grow
    // with the checkpoints times the trials.
    EXPECT_LE(work, trials + Checkpoints(trials).size() * hq::kBlockTrials);
  }
}

TEST(Convergence, ItsWorkIsOneRunPerMethodWithTheCheckpointsReadOnTheWay) {
  // 1000 trials have eleven checkpoints, yet each method counts its 1000 trials once.
  EXPECT_EQ(hq::ConvergenceWork(Plan({1, 3}, 3, 1000, 0)), 2u * 1000);
  EXPECT_EQ(hq::ConvergenceWork(Plan({1, 2, 3, 4}, 3, hq::kMaxTrials, 0)), 4 * hq::kMaxTrials);
}

// Wilson's score interval for x successes in n trials, z standard errors.
std::pair<double, double> Wilson(double x, double n, double z) {
  // The centre is drawn from p towards 1/2, and the width does not vanish at p = 0. For 0 of 20 at
  // z = 1.96, d is 1.192, and centre and half are both 0.0806, so the interval runs from 0 to
  // 0.1611.
  const double p = x / n, d = 1 + z * z / n;
  const double centre = (p + z * z / (2 * n)) / d, half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / d;
  return {centre - half, centre + half};
}

TEST(EstimateBand, HoldsTheEstimatesWhoseWilsonIntervalHoldsTheAnswer) {
  // The interval as Newcombe (1998) gives it, for 95%.
  const struct {
    double x, n, low, high;
  } published[] = {{81, 263, 0.2553, 0.3662}, {15, 148, 0.0624, 0.1605}, {0, 20, 0, 0.1611}, {1, 29, 0.0061, 0.1718}};
  for (const auto& c : published) {
    const auto [low, high] = Wilson(c.x, c.n, 1.959964);
    // The published bounds have four decimals, so half a unit of the last one is allowed.
    EXPECT_NEAR(low, c.low, 5e-5) << c.x << "/" << c.n;
    EXPECT_NEAR(high, c.high, 5e-5) << c.x << "/" << c.n;
  }
  // Every count of every checkpoint to 10^4, at 3 and at 10 points.
  for (const int n : {3, 10}) {
    const double answer = ExpectedLimit(3, n);
    for (const std::uint64_t trials : Checkpoints(10'000)) {
      const auto t = static_cast<double>(trials);
      // The band turns the interval round: it is fixed around the answer and asks which estimates
      // fit, where Wilson's interval is built around each estimate and asks whether it holds the
      // answer. Both come from |estimate - answer| <= z * sqrt(answer * (1 - answer) / n), so they
      // must agree for each count.
      const hq::EstimateBand band = hq::BandAround(answer, t);
      for (std::uint64_t x = 0; x <= trials; ++x) {
        const auto [low, high] = Wilson(static_cast<double>(x), t, hq::kBandStdErrors);
        const double e = static_cast<double>(x) / t;
        // The slack absorbs rounding when a count lies on the band's edge. Neighbouring estimates
        // are at least 1/10000 apart, so it cannot let in another count.
        const bool inBand = e >= band.low - 1e-12 && e <= band.high + 1e-12;
        // ASSERT stops at the first count that disagrees, where EXPECT could print thousands.
        ASSERT_EQ(inBand, low <= answer && answer <= high) << x << "/" << trials << " at N = " << n;
      }
    }
  }
  // Where the funnel starts: at 3 points up to 0.837, at 10 from 0, as no
  // estimate lies below it.
  const struct {
    // At 3 points the answer is 0.75 and its error at 100 trials 0.0433, so two errors each way
    // give 0.6634 to 0.8366. At 10 points the lower end would be negative and is held at 0.
    int points;
    double trials, low, high;
  } starts[] = {{3, 100, 0.663397, 0.836603}, {10, 100, 0, 0.047208}, {10, 126, 0, 0.044187}};
  for (const auto& c : starts) {
    const hq::EstimateBand band = hq::BandAround(ExpectedLimit(3, c.points), c.trials);
    EXPECT_NEAR(band.low, c.low, 1e-6) << c.points << " points, " << c.trials;
    EXPECT_NEAR(band.high, c.high, 1e-6) << c.points << " points, " << c.trials;
  }
}

// The chance that a binomial count of `trials` with chance p lies in the band.
double Coverage(double p, std::uint64_t trials) {
  const hq::EstimateBand band = hq::BandAround(p, static_cast<double>(trials));
  const auto n = static_cast<double>(trials);
  double sum = 0;
  for (std::uint64_t x = 0; x <= trials; ++x) {
    const auto k = static_cast<double>(x);
    // Counts outside the band are left out, with the same slack at its edges as in the test above.
    if (k / n < band.low - 1e-12 || k / n > band.high + 1e-12) continue;
    // The binomial term is built from logarithms, since the factorials of 10^4 overflow a double.
    // p must lie strictly between 0 and 1, as the logarithms are infinite at the ends.
    sum += std::exp(std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1) + k * std::log(p) +
                    (n - k) * std::log1p(-p));
  }
  return sum;
}

TEST(EstimateBand, HoldsAbout95In100GoodEstimatesAlsoAtAFewExpectedSuccesses) {
  // At 10 points and 100 trials a good method expects 2 successes.
  for (const int n : {3, 10})
    for (const std::uint64_t trials : Checkpoints(10'000)) {
      const double covered = Coverage(ExpectedLimit(3, n), trials);
      // Counts are whole numbers, so the coverage jumps as the band's edge passes one. It cannot
      // be 0.95 throughout, hence a range.
      EXPECT_GE(covered, 0.945) << trials << " trials at N = " << n;
      EXPECT_LE(covered, 0.97) << trials << " trials at N = " << n;
    }
}

}  // namespace
