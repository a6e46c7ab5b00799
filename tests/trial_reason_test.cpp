// SPDX-License-Identifier: MIT
// What a trial's picture is drawn from: each method's arcs and measure for
// points put by hand, and over many seeded trials the measure that gives
// each method's own verdict.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "simulation/arc.h"
#include "simulation/trial_reason.h"
#include "simulation/trial_stream.h"

namespace {

using Arcs = std::vector<std::array<double, 2>>;

TEST(TrialReason, EachMethodMeasuresWhatItDecidesOn) {
  struct Case {
    int method;
    std::vector<double> drawn;
    Arcs arcs;
    double measure;
    std::size_t widest;
    hq::Arc arc = {};
  } cases[] = {
      // Method 1's pairs in the order it takes them, each from the lower point.
      {1, {0.75, 0.25, 0.5}, {{0.25, 0.5}, {0.5, 0.25}, {0.25, 0.25}}, 0.5, 0},
      // Method 2's spread from the smallest to the largest, whatever the order drawn.
      {2, {0.875, 0.125, 0.25}, {{0.125, 0.75}}, 0.75, 0},
      // A set that straddles the top: its widest gap lies inside [0, 1).
      {3, {0.875, 0.125, 0.25}, {{0.125, 0.125}, {0.25, 0.625}, {0.875, 0.25}}, 0.625, 1},
      // The wrap-around gap, from the largest point past the top.
      {3, {0.5, 0.25, 0.375}, {{0.25, 0.125}, {0.375, 0.125}, {0.5, 0.75}}, 0.75, 2},
      // One point: its gap is the whole circle.
      {3, {0.5}, {{0.5, 1.0}}, 1.0, 0},
      // Method 4 tries each point's half and fails at all three.
      {4, {0.8125, 0.125, 0.4375}, {{0.8125, 0.5}, {0.125, 0.5}, {0.4375, 0.5}}, 3, 2},
      // It stops at the third, whose half before it (across the top) holds
      // the other two: 0.75 at its end counts as outside [0.25, 0.75).
      {4, {0.75, 0.125, 0.25}, {{0.75, 0.5}, {0.125, 0.5}, {0.75, 0.5}}, 3, 2},
      // At the first, a high point whose half before it holds the others.
      {4, {0.5, 0.25, 0.375}, {{0.0, 0.5}}, 1, 0},
      // An arc of 3/8 after the first point, its far end included.
      {4, {0.125, 0.5, 0.3125}, {{0.125, 0.375}}, 1, 0, {3, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    const hq::TrialReason r = hq::ReasonOf(c.method, c.drawn, c.arc);
    EXPECT_EQ(r.arcs, c.arcs);
    EXPECT_EQ(r.measure, c.measure);
    EXPECT_EQ(r.widest, c.widest);
  }
}

// Whether every point lies within the arc [from, from + length], around
// the circle, a hair either side allowed.
bool Holds(const std::array<double, 2>& arc, const std::vector<double>& points) {
  for (const double x : points) {
    const double along = std::fmod(x - arc[0] + 2.0, 1.0);
    if (along > arc[1] + 1e-12 && along < 1.0 - 1e-12) return false;
  }
  return true;
}

TEST(TrialReason, ItsMeasureGivesTheMethodsVerdict) {
  // Methods 1 and 2 succeed below a half turn; Method 3 where the widest
  // gap reaches 1 - a (the semicircle's and an arc's test alike); Method 4
  // where the arc it stops at holds every point.
  struct Case {
    int method, points;
    hq::Arc arc;
  } cases[] = {{1, 3, {}}, {2, 5, {}},  {3, 2, {}},     {3, 10, {}},   {4, 4, {}},
               {4, 1, {}}, {4, 10, {}}, {3, 6, {1, 3}}, {4, 7, {2, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method * 100 + c.points);
    hq::TrialStream stream({c.method, c.points, 2027, 0, c.arc});
    const double need = 1 - c.arc.Value();
    for (int i = 0; i < 20000; ++i) {
      const hq::Trial t = stream.Next();
      const hq::TrialReason r = hq::ReasonOf(c.method, t.drawn, c.arc);
      if (c.method == 4) {
        // The sweep shows the arc that holds every point where it stops,
        // and tries every point when it fails.
        ASSERT_EQ(r.widest + 1, r.arcs.size());
        ASSERT_EQ(Holds(r.arcs.back(), t.drawn), t.success) << "trial " << t.number;
        if (!t.success) {
          ASSERT_EQ(r.arcs.size(), static_cast<std::size_t>(c.points));
        }
        continue;
      }
      const bool shown = c.method <= 2 ? r.measure < 0.5 : r.measure >= need;
      ASSERT_EQ(shown, t.success) << "trial " << t.number << ", measure " << r.measure;
      ASSERT_EQ(r.arcs.size(), c.method == 1 ? 3u : c.method == 2 ? 1u : static_cast<std::size_t>(c.points));
    }
  }
}

}  // namespace
