// SPDX-License-Identifier: MIT
// The trial tests of the four methods, and their fast forms (the kernels
// held to the literal ones (the lanes: lanes_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "simulation/run.h"
#include "simulation/strategies.h"
#include "tests/fixed_source.h"

namespace {

struct Case {
  std::vector<double> points;
  bool success;
};

TEST(SortedGapTest, DecidesByTheLargestGapIncludingTheWrapAround) {
  const Case cases[] = {
      {{0.7}, true},                    // one point: the only gap is a full turn
      {{0.9, 0.1}, true},               // two points always fit
      {{0.25, 0.75}, true},             // a gap of exactly half a turn counts
      {{0.0, 0.33, 0.66}, false},       // gaps 0.33, 0.33, 0.34
      {{0.66, 0.0, 0.33}, false},       // the same, unsorted
      {{0.9, 0.1, 0.2}, true},          // fits across the top
      {{0.1, 0.4, 0.6}, true},          // wrap-around gap 0.5
      {{0.1, 0.4, 0.61, 0.35}, false},  // wrap gap 0.49
      {{0.5, 0.5, 0.5}, true},          // ties
  };
  for (const Case& c : cases) {
    std::vector<double> X = c.points;
    X.push_back(-1);
    const int n = static_cast<int>(c.points.size());
    EXPECT_EQ(hq::SortedGapTest(X.data(), n), c.success) << ::testing::PrintToString(c.points);
    EXPECT_TRUE(std::is_sorted(X.begin(), X.begin() + n));
    EXPECT_EQ(X[n], X[0] + 1.0);
  }
}

TEST(ExchangeSort, SwapsOnlyStrictlyGreaterValues) {
  // -0.0 == 0.0, so the exchange sort must leave them in their order.
  double X[] = {0.0, -0.0, 0.5, 0.25};
  hq::ExchangeSort(X, 4);
  EXPECT_FALSE(std::signbit(X[0]));
  EXPECT_TRUE(std::signbit(X[1]));
  EXPECT_EQ(X[2], 0.25);
  EXPECT_EQ(X[3], 0.5);
  double one[] = {0.3};
  hq::ExchangeSort(one, 1);
  EXPECT_EQ(one[0], 0.3);
}

TEST(SemicircleSweepTest, FindsAPointWhoseDiameterLeavesTheOthersOnOneSide) {
  const Case cases[] = {
      {{0.3}, true},  // one point always fits
      {{0.9, 0.1}, true},
      {{0.25, 0.75}, true},
      {{0.812, 0.145, 0.477}, false},
      {{0.75, 0.125, 0.25}, true},  // 0.75 equals xend: outside
      {{0.5, 0.0, 0.2}, true},      // [0, 0.5): 0.0 is inside
      {{0.9, 0.1, 0.2}, true},
      {{0.0, 0.33, 0.66}, false},
      {{0.1, 0.35, 0.6, 0.85}, false},
      {{0.1, 0.2, 0.3, 0.4, 0.45}, true},
  };
  for (const Case& c : cases) {
    const std::vector<double> before = c.points;
    EXPECT_EQ(hq::SemicircleSweepTest(c.points.data(), static_cast<int>(c.points.size())), c.success)
        << ::testing::PrintToString(c.points);
    EXPECT_EQ(c.points, before);  // drawing order kept
  }
}

TEST(ErroneousTests, MissTheWrapAroundAndFailAtASpreadOfOneHalf) {
  const Case cases[] = {
      {{0.1, 0.3, 0.45}, true}, {{0.9, 0.1, 0.2}, false},  // fits across the top, judged a failure
      {{0.0, 0.5, 0.2}, false},                            // spread of exactly 0.5
      {{0.6, 0.95, 0.8}, true}, {{0.2, 0.2, 0.2}, true},
  };
  for (const Case& c : cases) {
    const auto& p = c.points;
    EXPECT_EQ(hq::PairwiseSpreadTest(p[0], p[1], p[2]), c.success) << ::testing::PrintToString(p);
    std::vector<double> X = p;
    EXPECT_EQ(hq::SortedSpreadTest(X.data(), 3), c.success) << ::testing::PrintToString(p);
  }
  double one[] = {0.7};
  EXPECT_TRUE(hq::SortedSpreadTest(one, 1));
}

// --- Fast forms against literal forms -----------------------------------

class Differential : public ::testing::Test {
 protected:
  // Compares the verdicts of the literal and the fast test of every method
  // on this set of n points.
  void Compare(const double* points, int n) {
    for (const hq::MethodParams& m : hq::Methods()) {
      if (!m.count[static_cast<std::size_t>(n)]) continue;
      double X[hq::kMaxPoints + 1];
      std::copy(points, points + n, X);
      const bool literal = m.test(X, n);
      FixedSource source(std::vector<double>(points, points + n));
      const bool fast = m.count[static_cast<std::size_t>(n)](source, X, 1) == 1;
      if (literal != fast) {
        ADD_FAILURE() << "Method " << m.number << " differs on "
                      << ::testing::PrintToString(std::vector<double>(points, points + n));
        if (++failures > 20) FAIL();
      }
    }
  }
  int failures = 0;
};

TEST_F(Differential, AgreesOnRandomSets) {
  hq::PcgRandom rng;
  double X[hq::kMaxPoints];
  for (int n = 1; n <= hq::kMaxPoints; ++n) {
    for (int i = 0; i < 200000; ++i) {
      rng.Fill(X, n);
      Compare(X, n);
    }
  }
}

// Values where the boundary rules decide: exact halves, ties, coarse grids,
// neighbours of 0, 0.25, 0.5, 0.75 and 1.
std::vector<double> Awkward() {
  std::vector<double> v;
  for (int k = 0; k < 8; ++k) v.push_back(k / 8.0);
  for (double x : {0.25, 0.5, 0.75}) {
    v.push_back(std::nextafter(x, 0.0));
    v.push_back(std::nextafter(x, 1.0));
  }
  v.push_back(std::nextafter(1.0, 0.0));
  v.push_back(0x1p-53);
  v.push_back(0x1p-1074);
  v.push_back(0.5 - 0x1p-53);
  v.push_back(0.25 + 0x1p-54);  // 0.25 + this + 0.5 rounds
  v.push_back(0.75 + 0x1p-53);
  return v;
}

TEST_F(Differential, AgreesOnEveryCombinationOfAwkwardValuesUpToThreePoints) {
  const std::vector<double> pool = Awkward();
  double X[3];
  for (double a : pool) {
    X[0] = a;
    Compare(X, 1);
    for (double b : pool) {
      X[1] = b;
      Compare(X, 2);
      for (double c : pool) {
        X[2] = c;
        Compare(X, 3);
      }
    }
  }
}

TEST_F(Differential, AgreesOnAwkwardValuesAndCoarseGrids) {
  std::mt19937_64 gen(20261221);
  const std::vector<double> pool = Awkward();
  std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
  double X[hq::kMaxPoints];
  for (int n = 1; n <= hq::kMaxPoints; ++n) {
    for (int i = 0; i < 30000; ++i) {
      for (int j = 0; j < n; ++j) X[j] = pool[pick(gen)];
      Compare(X, n);
      for (int j = 0; j < n; ++j) X[j] = static_cast<double>(gen() % 1024) / 1024.0;
      Compare(X, n);
      for (int j = 0; j < n; ++j) X[j] = static_cast<double>(gen() % 8) / 8.0;
      Compare(X, n);
    }
  }
}

}  // namespace
