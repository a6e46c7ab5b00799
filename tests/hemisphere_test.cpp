// SPDX-License-Identifier: MIT
// The sphere in D dimensions: Wendel's answers, the half-space test on
// points whose verdict is known, the engine's estimates against the
// answers, and counts that stay the same whatever the threads, the
// processor or the build.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "simulation/convergence.h"
#include "simulation/experiment.h"
#include "simulation/hemisphere.h"
#include "simulation/run.h"
#include "simulation/strategies.h"

namespace {

using hq::HalfSpaceTest;
using hq::HemisphereAnswer;

TEST(Hemisphere, AnswersAreWendelsFractions) {
  // sum over k < D of C(N-1, k), worked out by hand; the answer is this
  // over 2^(N-1).
  const int numerators[5][10] = {
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},          // D = 2: N
      {1, 2, 4, 7, 11, 16, 22, 29, 37, 46},     // D = 3
      {1, 2, 4, 8, 15, 26, 42, 64, 93, 130},    // D = 4
      {1, 2, 4, 8, 16, 31, 57, 99, 163, 256},   // D = 5
      {1, 2, 4, 8, 16, 32, 63, 120, 219, 382},  // D = 6
  };
  for (int d = 2; d <= 6; ++d)
    for (int n = 1; n <= 10; ++n) {
      const double p = HemisphereAnswer(d, n);
      EXPECT_EQ(p, numerators[d - 2][n - 1] / std::ldexp(1.0, n - 1)) << "D = " << d << ", N = " << n;
      if (n <= d) {
        EXPECT_EQ(p, 1.0) << "D = " << d << ", N = " << n;
      }
    }
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(HemisphereAnswer(2, n), hq::Answer(n)) << "N = " << n;
  EXPECT_EQ(HemisphereAnswer(3, 4), 7.0 / 8.0);
  for (const auto& [d, n] : std::vector<std::pair<int, int>>{{1, 3}, {7, 3}, {3, 0}, {3, 11}})
    EXPECT_THROW(HemisphereAnswer(d, n), std::invalid_argument) << "D = " << d << ", N = " << n;
}

// Point sets in d dimensions, their rows scaled to unit length.
struct PointSet {
  const char* name;
  int d;
  std::vector<double> P;
  bool inHalfSpace;
};

std::vector<double> Unit(int d, std::vector<double> P) {
  for (std::size_t i = 0; i < P.size(); i += static_cast<std::size_t>(d)) {
    double length2 = 0;
    for (int k = 0; k < d; ++k) length2 += P[i + k] * P[i + k];
    for (int k = 0; k < d; ++k) P[i + k] /= std::sqrt(length2);
  }
  return P;
}

// The corners e_1, ..., e_d and a last point sign * (1, ..., 1): with -1
// the centre lies inside their simplex, with +1 all are in one orthant.
std::vector<double> Simplex(int d, double sign) {
  std::vector<double> P(static_cast<std::size_t>(d * (d + 1)), 0.0);
  for (int i = 0; i < d; ++i) P[static_cast<std::size_t>(i * d + i)] = 1;
  for (int k = 0; k < d; ++k) P[static_cast<std::size_t>(d * d + k)] = sign;
  return Unit(d, P);
}

// +-e_1, ..., +-e_count in d dimensions.
std::vector<double> Axes(int d, int count) {
  std::vector<double> P;
  for (int i = 0; i < count; ++i)
    for (const double s : {1.0, -1.0})
      for (int k = 0; k < d; ++k) P.push_back(k == i ? s : 0.0);
  return P;
}

TEST(Hemisphere, HalfSpaceTestKnowsHandMadeSets) {
  std::vector<PointSet> sets = {
      {"four points around the north pole", 3, Unit(3, {0, 0, 1, 0.6, 0, 0.8, 0, 0.6, 0.8, -0.6, -0.6, 0.5}), true},
      {"a regular tetrahedron", 3, Unit(3, {1, 1, 1, 1, -1, -1, -1, 1, -1, -1, -1, 1}), false},
      {"the tetrahedron with one corner turned over", 3, Unit(3, {1, 1, 1, 1, -1, -1, -1, 1, -1, 1, 1, -1}), true},
      {"four points on the equator, two pairs of opposites", 3, Axes(3, 2), true},
      {"the octahedron's corners", 3, Axes(3, 3), false},
      {"five points, one of them on the boundary", 3, Unit(3, {1, 0, 0, 0, 1, 0, 0, 0, 1, -1, 0, 0, 0, -1, 0}), true},
      {"three points, opposite and across", 3, Unit(3, {1, 0, 0, -1, 0, 0, 0, 0.6, 0.8}), true},
      {"two opposite points on the circle", 2, Axes(2, 1), true},
      {"a quarter apart round the circle", 2, Axes(2, 2), false},
      {"four points of a 4-dimensional cross", 4, Axes(4, 2), true},
      {"the 4-dimensional cross", 4, Axes(4, 4), false},
      {"the 6-dimensional cross but one axis", 6, Axes(6, 5), true},
  };
  for (int d = 2; d <= 6; ++d) {
    sets.push_back({"the corners and minus their sum", d, Simplex(d, -1), false});
    sets.push_back({"the corners and their sum", d, Simplex(d, 1), true});
  }
  for (const PointSet& s : sets) {
    const int n = static_cast<int>(s.P.size()) / s.d;
    EXPECT_EQ(HalfSpaceTest(s.P.data(), n, s.d), s.inHalfSpace) << s.name << " (D = " << s.d << ")";
    // All turned about the centre (x -> -x): the opposite half-space.
    std::vector<double> opposite = s.P;
    for (double& x : opposite) x = -x;
    EXPECT_EQ(HalfSpaceTest(opposite.data(), n, s.d), s.inHalfSpace) << s.name << ", turned over";
  }
}

TEST(Hemisphere, AtMostDPointsAlwaysFit) {
  // Even the worst: d points that contain opposites.
  for (int d = 2; d <= 6; ++d) {
    const std::vector<double> cross = Axes(d, d);
    for (int n = 1; n <= d; ++n) EXPECT_TRUE(HalfSpaceTest(cross.data(), n, d)) << "D = " << d << ", N = " << n;
  }
}

TEST(Hemisphere, OnTheCircleTheHalfPlanesAreTheSemicircles) {
  hq::PcgRandom rng(7);
  double X[hq::kMaxPoints + 1], P[2 * hq::kMaxPoints];
  int successes = 0;
  for (int n = 1; n <= hq::kMaxPoints; ++n)
    for (int trial = 0; trial < 20000; ++trial) {
      rng.Fill(X, n);
      for (int i = 0; i < n; ++i) {
        P[2 * i] = std::cos(2 * std::numbers::pi * X[i]);
        P[2 * i + 1] = std::sin(2 * std::numbers::pi * X[i]);
      }
      const bool inHalfPlane = HalfSpaceTest(P, n, 2);
      ASSERT_EQ(inHalfPlane, hq::SortedGapTest(X, n)) << "N = " << n << ", trial " << trial;
      successes += inHalfPlane;
    }
  EXPECT_GT(successes, 20000 * 3);  // not all one verdict
}

TEST(Hemisphere, DirectionsAreUnitVectors) {
  hq::PcgRandom rng(0);
  rng.Seed(11, 0);
  for (int d = 2; d <= 6; ++d) {
    double sum[hq::kMaxDimension] = {};
    for (int i = 0; i < 20000; ++i) {
      double u[hq::kMaxDimension], length2 = 0;
      hq::DrawDirection(rng, d, u);
      for (int k = 0; k < d; ++k) {
        length2 += u[k] * u[k];
        sum[k] += u[k];
      }
      ASSERT_NEAR(length2, 1.0, 1e-15) << "D = " << d;
    }
    // No direction preferred: each coordinate's mean within 4.5 standard
    // errors (its variance is 1/d) of zero.
    for (int k = 0; k < d; ++k) EXPECT_NEAR(sum[k] / 20000, 0.0, 4.5 * std::sqrt(1.0 / d / 20000)) << "D = " << d;
  }
}

TEST(Hemisphere, EstimatesFindWendelsAnswers) {
  constexpr std::uint64_t kTrials = 400000;
  const std::vector<std::pair<int, int>> cases = {{3, 4}, {3, 7}, {4, 5}, {4, 9}, {5, 7}, {5, 10}, {6, 8}, {6, 10}};
  for (const auto& [d, n] : cases) {
    const std::uint64_t successes = hq::RunHemisphere(d, n, kTrials, 2024, 0);
    const double p = HemisphereAnswer(d, n);
    EXPECT_NEAR(static_cast<double>(successes) / kTrials, p, 4.5 * hq::StandardError(p, static_cast<double>(kTrials)))
        << "D = " << d << ", N = " << n;
  }
  // N <= D: every trial.
  EXPECT_EQ(hq::RunHemisphere(5, 5, 1000, 1, 2), 1000u);
}

hq::ExperimentPlan Plan(int d, int n, std::uint64_t trials, std::uint64_t seed, unsigned threads) {
  hq::ExperimentPlan plan;
  plan.points = n;
  plan.dimension = d;
  plan.trials = trials;
  plan.seed = seed;
  plan.threads = threads;
  return plan;
}

TEST(Hemisphere, CountsDoNotDependOnThreadsOrCuts) {
  // Past the first block, into the second.
  const std::uint64_t trials = hq::kBlockTrials + 3001;
  hq::ExperimentPlan plan = Plan(3, 5, trials, 99, 1);
  const hq::ExperimentResult one = hq::RunExperiment(plan);
  EXPECT_EQ(one.trials, trials);
  plan.threads = 8;
  plan.cuts = {1000, 123457, hq::kBlockTrials, hq::kBlockTrials + 1};
  const hq::ExperimentResult eight = hq::RunExperiment(plan);
  EXPECT_EQ(eight.successes, one.successes);
  plan.callingThread = true;
  EXPECT_EQ(hq::RunExperiment(plan).successesAt, eight.successesAt);
  // A count at a cut is the count of a run that ends there.
  for (std::size_t k = 0; k < plan.cuts.size(); ++k)
    EXPECT_EQ(eight.successesAt[k], hq::RunHemisphere(3, 5, plan.cuts[k], 99, 3)) << "cut " << plan.cuts[k];
}

TEST(Hemisphere, EachTrialsPointsCanBeDrawnAlone) {
  // Trials of block 0 and of block 1, each on its own, as a view draws
  // the one it shows: their verdicts add up to the run's count.
  for (const std::uint64_t from : {std::uint64_t{0}, hq::kBlockTrials - 150}) {
    std::uint64_t successes = 0;
    for (std::uint64_t t = from; t < from + 300; ++t) {
      double P[hq::kMaxPoints * hq::kMaxDimension];
      hq::TrialPoints(5, 0, t, 4, 6, P);
      successes += HalfSpaceTest(P, 6, 4);
    }
    const std::uint64_t before = from > 0 ? hq::RunHemisphere(4, 6, from, 5, 4) : 0;
    EXPECT_EQ(successes, hq::RunHemisphere(4, 6, from + 300, 5, 4) - before) << "from trial " << from;
  }
}

TEST(Hemisphere, GoldenCounts) {
  // Fixed once: every build, processor and thread count must give these
  // (the arm64 pass and the page among them).
  struct Golden {
    int d, n;
    std::uint64_t seed, trials, successes;
  };
  const Golden golden[] = {
      {3, 4, 1, 100000, 87421},
      {3, 10, 2, 100000, 8954},
      {4, 6, 3, 50000, 40568},
      {5, 8, 4, 20000, 15444},
      {6, 7, 5, 20000, 19668},
      {6, 10, 6, 20000, 14815},
      {3, 4, 7, hq::kBlockTrials + 10000, 925809},
  };
  for (const Golden& g : golden)
    for (const unsigned threads : {1u, 8u})
      EXPECT_EQ(hq::RunHemisphere(g.d, g.n, g.trials, g.seed, threads), g.successes)
          << "D = " << g.d << ", N = " << g.n << ", seed " << g.seed << ", " << g.trials << " trials, " << threads
          << " threads";
}

TEST(Hemisphere, RefusesWhatHasNoMeaningBeyondTheCircle) {
  const auto refused = [](hq::ExperimentPlan plan) {
    EXPECT_THROW(hq::RunExperiment(plan), std::invalid_argument)
        << "method " << plan.method << ", D = " << plan.dimension;
  };
  for (const int d : {1, 7, 0}) refused(Plan(d, 4, 100, 1, 1));
  for (const int method : {1, 2, 4}) {
    hq::ExperimentPlan plan = Plan(3, 4, 100, 1, 1);
    plan.method = method;
    plan.points = method == 1 ? 3 : 4;
    refused(plan);
  }
  hq::ExperimentPlan arc = Plan(3, 4, 100, 1, 1);
  arc.arc = {1, 3};
  refused(arc);
  hq::ExperimentPlan samples = Plan(4, 4, 100, 1, 1);
  samples.samples = true;
  refused(samples);
  // The circle is as ever, whatever the method.
  hq::ExperimentPlan circle = Plan(2, 3, 1000, 1, 1);
  circle.method = 1;
  EXPECT_NO_THROW(hq::RunExperiment(circle));
}

TEST(Hemisphere, ConvergenceRunsInDimensions) {
  hq::ConvergencePlan plan;
  plan.methods = {3};
  plan.points = 5;
  plan.dimension = 4;
  plan.trials = 5000;
  plan.seed = 8;
  const hq::ConvergenceResult r = hq::RunConvergence(plan);
  ASSERT_EQ(r.series.size(), 1u);
  EXPECT_EQ(r.series[0].limit, HemisphereAnswer(4, 5));
  EXPECT_EQ(r.series[0].checkpoints.back().successes, hq::RunHemisphere(4, 5, 5000, hq::MethodSeed(8, 3, 5), 2));
  plan.methods = {3, 4};
  EXPECT_THROW(hq::RunConvergence(plan), std::invalid_argument);
}

}  // namespace
