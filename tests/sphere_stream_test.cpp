// SPDX-License-Identifier: MIT
// The sphere's trials as a view shows them: the hemisphere each success
// found, the hull that holds the centre for each failure, and the same
// trials and count as the engine's runs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "simulation/experiment.h"
#include "simulation/hemisphere.h"
#include "simulation/run.h"
#include "simulation/sphere_stream.h"

namespace {

double Dot(const double* a, const double* b, int d) {
  double s = 0;
  for (int k = 0; k < d; ++k) s += a[k] * b[k];
  return s;
}

TEST(SphereStream, NormalsAgreeWithTheTestAndHoldEveryPoint) {
  hq::PcgRandom rng(0);
  for (int d = 2; d <= hq::kMaxDimension; ++d)
    for (int n = 1; n <= hq::kMaxPoints; ++n) {
      rng.Seed(41, static_cast<std::uint64_t>(10 * d + n));
      int successes = 0;
      for (int trial = 0; trial < 3000; ++trial) {
        double P[hq::kMaxPoints * hq::kMaxDimension], normal[hq::kMaxDimension];
        hq::DrawTrial(rng, d, n, P);
        const bool found = hq::HalfSpaceNormal(P, n, d, normal);
        ASSERT_EQ(found, hq::HalfSpaceTest(P, n, d)) << "D = " << d << ", N = " << n << ", trial " << trial;
        if (!found) continue;
        ++successes;
        ASSERT_NEAR(Dot(normal, normal, d), 1.0, 1e-12);
        double least = 1;
        for (int i = 0; i < n; ++i) least = std::min(least, Dot(normal, P + i * d, d));
        ASSERT_GE(least, -1e-12) << "D = " << d << ", N = " << n << ", trial " << trial;
        // A few points are strictly inside: each at the same positive
        // height; more lie on or above a boundary through d - 1 of them.
        if (n <= d) {
          EXPECT_GT(least, 1e-9) << "D = " << d << ", N = " << n;
        }
      }
      if (n > d) {
        EXPECT_LT(successes, 3000) << "D = " << d << ", N = " << n;  // not all one verdict
      }
    }
}

TEST(SphereStream, NormalsOfPointsOutOfGeneralPosition) {
  // Opposite points, a dependent few: still a hemisphere, its boundary
  // through them.
  const std::vector<double> opposite = {1, 0, 0, -1, 0, 0, 0, 1, 0};
  double normal[3];
  for (const int n : {2, 3}) {
    ASSERT_TRUE(hq::HalfSpaceNormal(opposite.data(), n, 3, normal)) << "N = " << n;
    for (int i = 0; i < n; ++i) EXPECT_GE(Dot(normal, opposite.data() + 3 * i, 3), -1e-12) << "N = " << n;
  }
  // The octahedron's six corners: none.
  const std::vector<double> octahedron = {1, 0, 0, -1, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 1, 0, 0, -1};
  EXPECT_FALSE(hq::HalfSpaceNormal(octahedron.data(), 6, 3, normal));
}

TEST(SphereStream, HullEdges) {
  // A tetrahedron's six edges; the octahedron's twelve (no pair of
  // opposite corners among them).
  const std::vector<double> tetrahedron = {1, 1, 1, 1, -1, -1, -1, 1, -1, -1, -1, 1};
  const std::vector<std::pair<int, int>> all = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
  EXPECT_EQ(hq::HullEdges(tetrahedron.data(), 4), all);
  const std::vector<double> octahedron = {1, 0, 0, -1, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 1, 0, 0, -1};
  const auto edges = hq::HullEdges(octahedron.data(), 6);
  EXPECT_EQ(edges.size(), 12u);
  for (const auto& e : {std::pair(0, 1), std::pair(2, 3), std::pair(4, 5)})
    EXPECT_EQ(std::set(edges.begin(), edges.end()).count(e), 0u);
}

TEST(SphereStream, GivesTheEnginesTrialsAndCount) {
  // Stepped, then counted across a block's end, then stepped again: the
  // count is the run's at each stop, and each trial's points are those
  // the trial draws alone.
  for (const auto& [n, seed] : {std::pair(4, std::uint64_t{1}), std::pair(7, std::uint64_t{18446744073709551615u})}) {
    hq::SphereStream stream({n, seed, 0});
    for (int i = 0; i < 200; ++i) {
      const hq::SphereTrial t = stream.Next();
      ASSERT_EQ(t.number, static_cast<std::uint64_t>(i + 1));
      double P[hq::kMaxPoints * 3];
      hq::TrialPoints(seed, 0, static_cast<std::uint64_t>(i), 3, n, P);
      for (int p = 0; p < n; ++p)
        for (int k = 0; k < 3; ++k) ASSERT_EQ(t.points[p][k], P[3 * p + k]);
      ASSERT_EQ(t.success, hq::HalfSpaceTest(P, n, 3));
      ASSERT_EQ(t.success, t.hullEdges.empty());
    }
    EXPECT_EQ(stream.Successes(), hq::RunHemisphere(3, n, 200, seed, 1));
    const std::uint64_t past = hq::kBlockTrials + 20;
    stream.Count(past - 200);
    EXPECT_EQ(stream.Successes(), hq::RunHemisphere(3, n, past, seed, 0));
    const hq::SphereTrial last = stream.Last();
    EXPECT_EQ(last.number, past);
    const hq::SphereTrial next = stream.Next();
    EXPECT_EQ(stream.Successes(), hq::RunHemisphere(3, n, past + 1, seed, 0));
    EXPECT_EQ(stream.Last().points, next.points);
  }
  EXPECT_THROW(hq::SphereStream({11, 1, 0}), std::invalid_argument);
}

}  // namespace
