// SPDX-License-Identifier: MIT
// The successes split by the point that starts the arc holding the
// others: the counts add up to the stream's successes exactly, each near
// its share, counted in one go, in pieces or trial by trial alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "simulation/arc.h"
#include "simulation/experiment.h"
#include "simulation/start_tally.h"
#include "simulation/trial_stream.h"

namespace {

TEST(StartOf, IsThePointAfterTheWidestGap) {
  struct Case {
    std::vector<double> drawn;
    int start;
  };
  const Case cases[] = {
      {{0.5}, 0},
      {{0.3, 0.1, 0.2}, 1},         // no wrap: the smallest
      {{0.9, 0.1, 0.2}, 0},         // across the top: from 0.9
      {{0.75, 0.125, 0.25}, 0},     // 0.75 holds 0.125 and 0.25 up to its end
      {{0.2, 0.6, 0.4, 0.45}, 0},   // the widest gap is the one across the top
      {{0.0, 0.5, 0.7}, 1},         // from 0.5 over the top to 0.0
      {{0.1, 0.35, 0.6, 0.85}, 0},  // four equal gaps: the first from the smallest on
  };
  for (const Case& c : cases)
    EXPECT_EQ(hq::StartOf(c.drawn.data(), static_cast<int>(c.drawn.size())), c.start) << c.drawn[0];
}

struct Case {
  int method, points;
  std::uint64_t seed;
  hq::Arc arc;
};

// Each start's share of the trials: a^(N-1) where the starts exclude each
// other; a bad method sees a start only when its half turn does not cross
// the top, (N+1)/(N 2^N) for each point; past a half the starts overlap and
// each point has an N-th of the answer.
double ShareOf(const Case& c) {
  const int n = c.points;
  if (c.method <= 2) return (n + 1) / (n * std::ldexp(1.0, n));
  const double a = c.arc.Value();
  if (a <= 0.5) return std::pow(a, n - 1);
  return hq::ArcAnswer(n, c.arc) / n;
}

const Case kCases[] = {
    {3, 2, 1, {}},      {3, 3, 5, {}},      {3, 10, 18446744073709551615u, {}},
    {4, 4, 7, {}},      {4, 10, 9, {}},     {3, 1, 2, {}},
    {1, 3, 11, {}},     {2, 5, 13, {}},     {3, 4, 17, {1, 3}},
    {4, 3, 19, {2, 5}}, {3, 5, 23, {2, 3}}, {4, 6, 29, {3, 4}},
};

TEST(StartTally, StartsAddUpToTheSuccessesEachNearItsShare) {
  constexpr std::uint64_t kTrials = 400000;
  for (const Case& c : kCases) {
    const hq::StreamPlan plan{.method = c.method, .points = c.points, .seed = c.seed, .arc = c.arc};
    hq::TrialStream stream(plan);
    stream.Count(kTrials);
    hq::StartTally tally(plan);
    tally.Count(0, kTrials);
    const std::vector<std::uint64_t>& starts = tally.Starts();
    ASSERT_EQ(starts.size(), static_cast<std::size_t>(c.points));
    EXPECT_EQ(std::accumulate(starts.begin(), starts.end(), std::uint64_t{0}), stream.Successes())
        << "method " << c.method << ", " << c.points << " points";
    EXPECT_EQ(tally.Successes(), stream.Successes());
    const double p = ShareOf(c), sigma = std::sqrt(kTrials * p * (1 - p));
    for (const std::uint64_t s : starts)
      EXPECT_NEAR(static_cast<double>(s), kTrials * p, 4.5 * sigma + 1) << "method " << c.method << ", " << c.points;
  }
}

// Across a block's end, in pieces or one trial at a time from the stream:
// the same counts as in one go.
TEST(StartTally, PiecesAndSingleTrialsGiveTheSameCounts) {
  const hq::StreamPlan plan{.method = 4, .points = 5, .seed = 31, .firstBlock = 2, .arc = {}};
  const std::uint64_t first = hq::kBlockTrials - 700;
  hq::TrialStream stream(plan);
  stream.Count(first);
  const std::uint64_t before = stream.Successes();
  hq::StartTally whole(plan), pieces(plan), single(plan);
  whole.Count(first, 1500);
  for (std::uint64_t from = first; from < first + 1500; from += 300) pieces.Count(from, 300);
  for (int i = 0; i < 1500; ++i) single.Add(stream.Next());
  EXPECT_EQ(pieces.Starts(), whole.Starts());
  EXPECT_EQ(single.Starts(), whole.Starts());
  EXPECT_EQ(whole.Successes(), stream.Successes() - before);
}

}  // namespace
