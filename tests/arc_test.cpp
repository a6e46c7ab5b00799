// SPDX-License-Identifier: MIT
// Arcs of any size: the exact answer, the arc as typed, the good methods'
// verdicts at the arc's very edge, and the engine deciding the same trials
// by them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "simulation/arc.h"
#include "simulation/arc_count.h"
#include "simulation/convergence.h"
#include "simulation/experiment.h"
#include "simulation/run.h"
#include "simulation/strategies.h"

namespace {

using hq::Arc;

// The chance as a fraction num / q^(N-1), by inclusion and exclusion over
// the gaps of at least 1 - a, in whole numbers.
struct Fraction {
  // The fraction is not reduced: den stays q^(n-1). Compare two of these by cross-multiplying or
  // by dividing, not field by field.
  std::int64_t num, den;
};
// Adds, for k = 1, 2, ..., the term C(n, k) * (q - k(q - p))^(n-1) with alternating sign. For five
// points and 2/3, den is 3^4 = 81, k = 1 gives 5 * 2^4 = 80 and k = 2 gives -10 * 1^4 = -10; k = 3
// ends the loop, as 3 * 1 < 3 is false. The result is 70/81. The caller must keep n and q small
// enough for 64 bits.
Fraction ExactChance(int n, std::int64_t p, std::int64_t q) {
  std::int64_t den = 1;
  for (int i = 1; i < n; ++i) den *= q;
  // The whole circle holds every set of points. Here q - p is zero, so the loop's second condition
  // would never end it.
  if (p == q) return {den, den};
  std::int64_t num = 0, choose = 1;
  for (int k = 1; k <= n && k * (q - p) < q; ++k) {
    // Steps from C(n, k-1) to C(n, k). Multiplying comes before dividing, which keeps the division
    // exact: for n = 5 the values run 5, 10, 10.
    choose = choose * (n - k + 1) / k;
    std::int64_t power = 1;
    for (int i = 1; i < n; ++i) power *= q - k * (q - p);
    num += (k % 2 ? 1 : -1) * choose * power;
  }
  return {num, den};
}

TEST(ArcAnswer, IsTheExactFractionRoundedForEveryArcAndPointCount) {
  // The fractions in whole numbers, checked first against values worked by
  // hand and against N a^(N-1), which holds for a <= 1/2.
  EXPECT_EQ(ExactChance(5, 2, 3).num * 81, 70 * ExactChance(5, 2, 3).den);
  // Worked by hand: 8 * 3^7 - 28 * 1^7 = 17496 - 28 = 17468, over 5^7 = 78125. Cross-multiplying
  // avoids any rounding.
  EXPECT_EQ(ExactChance(8, 3, 5).num * 78125, 17468 * ExactChance(8, 3, 5).den);
  // The first two arcs need one term of the sum, the next two need more, and the last is the whole
  // circle.
  const std::vector<std::pair<std::int64_t, std::int64_t>> arcs = {{1, 3}, {1, 2}, {3, 5}, {2, 3}, {1, 1}};
  for (const auto& [p, q] : arcs) {
    for (int n = 1; n <= 10; ++n) {
      SCOPED_TRACE(std::to_string(p) + "/" + std::to_string(q) + " at " + std::to_string(n));
      const Fraction f = ExactChance(n, p, q);
      // Both below 2^53: one division rounds the fraction as it should.
      const double exact = static_cast<double>(f.num) / static_cast<double>(f.den);
      // EXPECT_EQ on doubles allows no difference, so ArcAnswer must return the double nearest to
      // the true fraction. A sum that is merely close fails here.
      EXPECT_EQ(hq::ArcAnswer(n, Arc{static_cast<std::uint64_t>(p), static_cast<std::uint64_t>(q)}), exact);
      // Up to half the circle only the term k = 1 is left, which is N a^(N-1). pow() rounds by
      // itself, so this check allows the few units in the last place that EXPECT_DOUBLE_EQ does.
      if (2 * p <= q) {
        EXPECT_DOUBLE_EQ(exact, n * std::pow(static_cast<double>(p) / q, n - 1));
      }
    }
  }
  // A default Arc must match the semicircle's own Answer to the last bit.
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(hq::ArcAnswer(n, Arc{}), hq::Answer(n));
}

TEST(ArcAnswer, StaysAProbabilityWhereTheTermsCancel) {
  // Denominators too large for whole numbers: the sum in doubles.
  for (const Arc a : {Arc{999'999'999'999, 1'000'000'000'000}, Arc{899'999'999'999, 1'000'000'000'000},
                      Arc{1, 1'000'000'000'000}, Arc{123'456'789'011, 1'000'000'000'000}})
    for (int n = 1; n <= 10; ++n) {
      const double v = hq::ArcAnswer(n, a);
      // Large terms of opposite sign can leave a small error on either side of the true value, so
      // both bounds are checked. Even the smallest chance here, about 1e-107, is well within a
      // double's range and must not become zero.
      EXPECT_GT(v, 0) << hq::ArcText(a) << " at " << n;
      EXPECT_LE(v, 1) << hq::ArcText(a) << " at " << n;
    }
  // Every set of N points fits an arc of 1 - 1/N: exactly 1, not about it.
  EXPECT_EQ(hq::ArcAnswer(10, Arc{999'999'999'999, 1'000'000'000'000}), 1.0);
  // The ten gaps between neighbours add up to the circle, so the largest is at least 1/10 and the
  // rest of the circle, at most 9/10, holds all points. An arc of 8/9 is shorter than that, and
  // ten evenly spread points don't fit it.
  EXPECT_EQ(hq::ArcAnswer(10, Arc{9, 10}), 1.0);
  EXPECT_LT(hq::ArcAnswer(10, Arc{8, 9}), 1.0);
  EXPECT_DOUBLE_EQ(hq::ArcAnswer(10, Arc{1, 1'000'000'000'000}), 10e-108);
}

TEST(ParseArc, TakesAFractionOrADecimalWithAPointInZeroToOne) {
  // The expected arcs are in lowest terms, however they were typed: 0.6 is 6/10 and must come back
  // as 3/5. Leading zeros are accepted, and twelve decimals are still within the largest
  // denominator, 10^12.
  const std::vector<std::pair<const char*, Arc>> good = {{"1/3", {1, 3}},
                                                         {"2/4", {1, 2}},
                                                         {"0.5", {1, 2}},
                                                         {".25", {1, 4}},
                                                         {"1", {1, 1}},
                                                         {"1.0", {1, 1}},
                                                         {"3/3", {1, 1}},
                                                         {"0.6", {3, 5}},
                                                         {"0.999999999999", {999'999'999'999, 1'000'000'000'000}},
                                                         {"007/21", {1, 3}},
                                                         {"1/1000000000000", {1, 1'000'000'000'000}}};
  for (const auto& [text, arc] : good) {
    const std::optional<Arc> a = hq::ParseArc(text);
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(a) << text;
    EXPECT_EQ(*a, arc) << text;
  }
  // Among the refusals, "2/2000000000002" reduces to 1/1000000000001, still above the largest
  // denominator, and "0.1234567890123" has a thirteenth decimal. The numerator of twenty nines is
  // larger than 64 bits hold, so it must be refused and not wrap around.
  for (const char* text : {"",
                           "0",
                           "0.0",
                           "0/3",
                           "4/3",
                           "1.5",
                           "2",
                           "1.0000000000001",
                           "-1/3",
                           "1/-3",
                           "1/0",
                           "0.",
                           ".",
                           "/",
                           "1/",
                           "/3",
                           "1//3",
                           "1/3/4",
                           " 1/3",
                           "1/3 ",
                           "0,5",
                           "1e-1",
                           "+0.5",
                           "0x1p-1",
                           "0.1234567890123",
                           "1/1000000000001",
                           "2/2000000000002",
                           "½",
                           "one third",
                           "99999999999999999999/3"})
    EXPECT_FALSE(hq::ParseArc(text)) << '"' << text << '"';
  EXPECT_EQ(hq::ArcText({1, 3}), "1/3");
  // The whole circle is written "1", not "1/1".
  EXPECT_EQ(hq::ArcText({1, 1}), "1");
  EXPECT_EQ(hq::ArcText(*hq::ParseArc("0.25")), "1/4");
}

constexpr double kStep = 0x1.0p-53;  // the points' resolution

TEST(ArcTest, DecidesAtTheArcsVeryEdgeAsBothGoodMethodsAgree) {
  struct Case {
    Arc arc;
    std::vector<double> X;
    bool fits;
  };
  // floor(2^53 / 3) steps is the most a third of the circle holds.
  const double third = std::floor(0x1.0p53 / 3) * kStep;
  // The cases come mostly in pairs: a set that fills the arc exactly, then the same set one step
  // wider, which must fail. The three-point sets for 3/8 are out of order, so Method 3 has to sort
  // them. For the last set under 2/3, the gap from 0.625 round to 0 is 0.375, more than the 1/3
  // that must stay empty, so it fits.
  const std::vector<Case> cases = {
      {{1, 4}, {0.0, 0.25}, true},  // a spread of exactly the arc
      {{1, 4}, {0.0, 0.25 + kStep}, false},
      {{1, 4}, {0.875, 0.125}, true},  // across the top
      {{1, 4}, {0.875, 0.125 + kStep}, false},
      {{3, 8}, {0.125, 0.5, 0.25}, true},
      {{3, 8}, {0.125, 0.5 + kStep, 0.25}, false},
      {{1, 3}, {0.0, third}, true},
      {{1, 3}, {0.0, third + kStep}, false},
      {{1, 3}, {1 - third, 0.0}, true},
      {{2, 3}, {0.0, 0.25, 0.5, 0.75}, false},  // four gaps of a quarter, none of a third
      {{2, 3}, {0.0, 0.25, 0.5, 0.625}, true},
      {{1, 1}, {0.125, 0.375, 0.625, 0.875}, true},
      {{3, 5}, {0.125, 0.125, 0.125}, true},  // one place, three times
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.X.size());
    // Each method gets its own copy, since Method 3 sorts the array it is given. With a shared
    // one, Method 4 would see sorted points and the check that it leaves them alone would mean
    // nothing.
    std::vector<double> sorted = c.X, asDrawn = c.X;
    SCOPED_TRACE(hq::ArcText(c.arc) + ", " + std::to_string(n) + " points from " + std::to_string(c.X[0]));
    EXPECT_EQ(hq::ArcTest(3, sorted.data(), n, c.arc), c.fits);
    EXPECT_EQ(hq::ArcTest(4, asDrawn.data(), n, c.arc), c.fits);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));  // as Method 3 leaves them
    EXPECT_EQ(asDrawn, c.X);                                    // as Method 4 leaves them
  }
  // One point always fits, as in the semicircle's tests.
  double one[] = {0.3};
  EXPECT_TRUE(hq::ArcTest(3, one, 1, Arc{1, 3}));
  EXPECT_TRUE(hq::ArcTest(4, one, 1, Arc{1, 3}));
  EXPECT_TRUE(hq::SemicircleSweepTest(one, 1));
  EXPECT_THROW(hq::ArcTest(1, one, 1, Arc{1, 3}), std::invalid_argument);
}

TEST(ArcTest, DecidesTheSemicircleAsTheMethodsOwnTests) {
  // The wrap-around gap is exactly half a turn, but Method 3 rounds
  // X[0] + 1.0 to an even step and finds it short: the window says Fail.
  double X[] = {kStep, 0.25, 0.5 + kStep};
  // Y holds the same three points and one more element for SortedGapTest to work with; X has just
  // the three that ArcTest is told of.
  double Y[] = {kStep, 0.25, 0.5 + kStep, 0};
  EXPECT_EQ(hq::ArcTest(3, X, 3, Arc{}), hq::SortedGapTest(Y, 3));
  // Worked in doubles, 2^-53 + 1.0 lies halfway between two doubles and rounds to 1.0. The gap is
  // then 0.5 - 2^-53, just short of half a turn. An exact calculation in ArcTest would say these
  // points fit and break this test, so for the half it has to keep the same rounding.
  EXPECT_FALSE(hq::ArcTest(3, X, 3, Arc{}));
  for (const std::vector<double>& points :
       {std::vector<double>{0.75, 0.125, 0.25}, {0.812, 0.145, 0.477}, {0.5, 0.0}}) {
    // ArcTest takes a pointer it may write through, and points is const, so it works on a copy.
    std::vector<double> copy = points;
    EXPECT_EQ(hq::ArcTest(4, copy.data(), static_cast<int>(copy.size()), Arc{}),
              hq::SemicircleSweepTest(points.data(), static_cast<int>(points.size())));
  }
}

// The seed is the same for every plan, so two plans that differ only in method draw the same
// points. Tests that need another seed or thread count set it afterwards.
hq::ExperimentPlan ArcPlan(int method, int points, std::uint64_t trials, Arc arc, bool samples) {
  hq::ExperimentPlan plan;
  plan.method = method;
  plan.points = points;
  plan.trials = trials;
  plan.seed = 2026;
  plan.samples = samples;
  plan.arc = arc;
  return plan;
}

// The verdict word's meaning and the values of a sample line.
std::pair<std::vector<std::string>, bool> Parsed(const std::string& line) {
  std::vector<std::string> values;
  std::size_t at = 0;
  // Takes fields off the front while they begin with a digit; the first that doesn't is the
  // verdict, left with whatever follows it. "0.25,0.5,Success," gives the values "0.25" and "0.5"
  // and the rest "Success,", comma included, which is why the comparison below has it.
  for (std::size_t comma; (comma = line.find(',', at)) != std::string::npos && line[at] >= '0' && line[at] <= '9';
       at = comma + 1)
    values.push_back(line.substr(at, comma - at));
  const std::string verdict = line.substr(at);
  // Any other word counts as a set that doesn't fit.
  return {values, verdict == "Success," || verdict == "OK"};
}

TEST(ArcExperiment, MethodsThreeAndFourAgreeTrialByTrialAndSettleOnTheAnswer) {
  const std::uint64_t trials = 300'000;
  for (const Arc arc : {Arc{1, 3}, Arc{3, 10}, Arc{3, 5}, Arc{2, 3}, Arc{1, 1}, Arc{7, 8}}) {
    for (int n = 1; n <= hq::kMaxPoints; ++n) {
      SCOPED_TRACE(hq::ArcText(arc) + " at " + std::to_string(n));
      const hq::ExperimentResult three = hq::RunExperiment(ArcPlan(3, n, trials, arc, true));
      const hq::ExperimentResult four = hq::RunExperiment(ArcPlan(4, n, trials, arc, true));
      EXPECT_EQ(three.successes, four.successes);
      // Of the 300000 trials the first hundred have a sample line. The sizes are checked fatally
      // because the loop indexes both lists.
      ASSERT_EQ(three.sampleLines.size(), 100u);
      ASSERT_EQ(four.sampleLines.size(), 100u);
      for (std::size_t i = 0; i < 100; ++i) {
        auto [sorted, fits3] = Parsed(three.sampleLines[i]);
        auto [drawn, fits4] = Parsed(four.sampleLines[i]);
        // Method 4's line has the points as drawn, Method 3's has them sorted, so these are sorted
        // before comparing. The values are strings; for numbers below 1 written as "0.25", text
        // order is the same as numeric order.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(sorted, drawn) << three.sampleLines[i] << " | " << four.sampleLines[i];
        EXPECT_EQ(fits3, fits4) << three.sampleLines[i] << " | " << four.sampleLines[i];
      }
      const double answer = hq::ArcAnswer(n, arc);
      const double estimate = static_cast<double>(three.successes) / trials;
      // Checking Method 3's estimate is enough, as both counts were found equal above. For one
      // point or the whole circle the answer is 1 and the standard error 0, so the constant allows
      // for rounding.
      EXPECT_LE(std::abs(estimate - answer), 6 * hq::StandardError(answer, static_cast<double>(trials)) + 1e-12);
    }
  }
}

TEST(ArcExperiment, CountsWhatArcTestDecidesOnTheSameStream) {
  // Within block 0, so one stream: trial by trial through ArcTest.
  const std::int32_t trials = 50'000;
  for (const Arc arc : {Arc{1, 3}, Arc{2, 3}, Arc{1, 1}})
    for (int method : {3, 4})
      for (int n = 1; n <= hq::kMaxPoints; ++n) {
        // A new generator for each combination starts the stream again with the seed ArcPlan uses.
        // Each trial must draw exactly n values in order; one more or fewer would shift all trials
        // after it away from the engine's.
        hq::PcgRandom rng;
        rng.Seed(2026, 0);
        double X[hq::kMaxPoints];
        std::uint64_t expected = 0;
        for (std::int32_t t = 0; t < trials; ++t) {
          rng.Fill(X, n);
          // The verdict adds 0 or 1. Method 3 may reorder X, which does no harm since Fill()
          // overwrites it before the next trial.
          expected += hq::ArcTest(method, X, n, arc);
        }
        // The count must be the same whether or not sample lines are collected.
        for (const bool samples : {false, true})
          EXPECT_EQ(hq::RunExperiment(ArcPlan(method, n, trials, arc, samples)).successes, expected)
              << "Method " << method << ", " << hq::ArcText(arc) << " at " << n;
      }
}

TEST(ArcExperiment, GivesTheSameResultWhateverTheThreads) {
  // Two full blocks and a short third one, so the last block's smaller size is covered as well.
  const std::uint64_t trials = 2 * hq::kBlockTrials + 4321;
  hq::ExperimentPlan plan = ArcPlan(4, 6, trials, Arc{2, 5}, true);
  plan.threads = 1;
  const hq::ExperimentResult one = hq::RunExperiment(plan);
  // More threads than there are blocks, so some have nothing to do. The totals and the order of
  // the sample lines must not show it.
  plan.threads = 7;
  const hq::ExperimentResult seven = hq::RunExperiment(plan);
  EXPECT_EQ(one.successes, seven.successes);
  EXPECT_EQ(one.sampleLines, seven.sampleLines);
  EXPECT_EQ(one.trials, trials);
}

TEST(ArcExperiment, RefusesMethodsOneAndTwoAndArcsOutOfRange) {
  for (int method : {1, 2})
    for (const Arc arc : {Arc{1, 3}, Arc{1, 1}, Arc{2, 3}})
      EXPECT_THROW(hq::RunExperiment(ArcPlan(method, 3, 100, arc, false)), std::invalid_argument);
  // With the default arc all four methods run. Three points are used because Method 1 takes no
  // other number.
  for (int method = 1; method <= 4; ++method) EXPECT_NO_THROW(hq::RunExperiment(ArcPlan(method, 3, 100, Arc{}, false)));
  // In order: nothing at all, a fraction not in lowest terms, more than the circle, a zero
  // denominator, and one past the largest denominator. ParseArc reduces what is typed, but a plan
  // built in code must hold a reduced arc already.
  for (const Arc arc : {Arc{0, 1}, Arc{2, 4}, Arc{3, 2}, Arc{1, 0}, Arc{1, hq::kMaxArcDenominator + 1}})
    EXPECT_THROW(hq::RunExperiment(ArcPlan(3, 3, 100, arc, false)), std::invalid_argument)
        << arc.numerator << '/' << arc.denominator;
  hq::ConvergencePlan converge;
  // One unsuitable method is enough to refuse the whole plan, even after a good one.
  converge.methods = {3, 2};
  converge.arc = Arc{1, 3};
  converge.trials = 1000;
  EXPECT_THROW(hq::RunConvergence(converge), std::invalid_argument);
}

TEST(ArcConvergence, SettlesOnTheArcsAnswerAndEndsWhereTheRunEnds) {
  hq::ConvergencePlan plan;
  plan.methods = {3, 4};
  plan.points = 5;
  // The end falls inside the second block, so the last checkpoint can't be taken from a block's
  // edge.
  plan.trials = hq::kBlockTrials + 999;
  plan.seed = 8;
  plan.arc = Arc{2, 3};
  const hq::ConvergenceResult result = hq::RunConvergence(plan);
  ASSERT_EQ(result.series.size(), 2u);
  for (const hq::ConvergenceSeries& s : result.series) {
    EXPECT_EQ(s.limit, hq::ArcAnswer(5, plan.arc));
    hq::ExperimentPlan run = ArcPlan(s.method, 5, plan.trials, plan.arc, false);
    // Each series carries its own seed. A plain run with that seed, method and number of trials
    // must reach the same count as the series' last checkpoint.
    run.seed = s.seed;
    EXPECT_EQ(s.checkpoints.back().successes, hq::RunExperiment(run).successes);
  }
}

}  // namespace
