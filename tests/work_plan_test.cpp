// SPDX-License-Identifier: MIT
// How an experiment's trials are shared out: every trial exactly once, in
// its block's order, and enough units for every lane of every thread.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "simulation/work_plan.h"

namespace {

using hq::Piece;
using hq::WorkPlan;

// Checks how WorkPlan divides trials into units of pieces. ExpectEveryTrialOnce builds a plan,
// walks its units, files each piece under its block and then checks that the pieces tile the
// blocks. The first test feeds it a table of cases; the test with cuts first checks the segments,
// then hands it the same case. The remaining tests check the number of units, the largest piece
// size and the arguments that the constructor refuses.
struct Case {
  // listed is the length of the head, a unit of one piece that starts the plan; 0 means no head.
  std::uint64_t trials, blockTrials, listed;
  // The most pieces in one unit. Keep it at 16 or below, the size of the arrays that Pieces fills.
  int width;
  unsigned threads;
};

// Each block's trials, from all units, as runs [first, first + length).
void ExpectEveryTrialOnce(const Case& c, const std::vector<std::uint64_t>& cuts = {}) {
  const WorkPlan plan(c.trials, c.blockTrials, c.listed, c.width, c.threads, cuts);
  std::map<std::uint64_t, std::map<std::uint64_t, std::int32_t>> runs;  // block -> first -> length
  Piece pieces[16];
  std::uint64_t total = 0;
  for (std::uint64_t u = 0; u < plan.Units(); ++u) {
    const int count = plan.Pieces(u, pieces);
    ASSERT_GE(count, 1);
    // A failed ASSERT here leaves only this helper, not the test that called it, so the remaining
    // cases still run.
    ASSERT_LE(count, plan.IsHead(u) ? 1 : c.width);
    if (u + 1 < plan.Units() && !plan.IsHead(u)) {
      EXPECT_EQ(count, c.width) << "only the last unit is partial";
    }
    for (int i = 0; i < count; ++i) {
      const Piece& p = pieces[i];
      EXPECT_GT(p.length, 0);
      EXPECT_LE(static_cast<std::uint64_t>(p.length), std::max(plan.PieceTrials(), c.listed));
      EXPECT_LE(p.first + static_cast<std::uint64_t>(p.length), c.blockTrials) << "a piece stays in its block";
      // emplace refuses a second piece with the same start; overlaps with different starts show up
      // in the tiling check below.
      EXPECT_TRUE(runs[p.block].emplace(p.first, p.length).second);
      total += static_cast<std::uint64_t>(p.length);
    }
  }
  // A block that no unit covers has no entry in runs, so the loop over runs cannot miss it; this
  // sum does.
  EXPECT_EQ(total, c.trials);
  EXPECT_EQ(plan.IsHead(0), c.listed > 0);
  if (c.listed > 0) {
    plan.Pieces(0, pieces);
    EXPECT_EQ(pieces[0].block, 0u);
    EXPECT_EQ(pieces[0].first, 0u);
    EXPECT_EQ(static_cast<std::uint64_t>(pieces[0].length), c.listed);
  }
  // The runs of each block tile it from its first trial, without gaps.
  for (const auto& [block, pieceRuns] : runs) {
    std::uint64_t next = 0;
    for (const auto& [first, length] : pieceRuns) {
      // The map is sorted by first, so a gap gives first > next and an overlap first < next.
      EXPECT_EQ(first, next) << "block " << block;
      next = first + static_cast<std::uint64_t>(length);
    }
    // The last block may be short: 70000 trials in blocks of 300 leave 70000 - 233 * 300 = 100 for
    // block 233.
    const std::uint64_t inBlock = std::min(c.blockTrials, c.trials - block * c.blockTrials);
    EXPECT_EQ(next, inBlock) << "block " << block;
  }
}

TEST(WorkPlan, TakesEveryTrialOnceInItsBlocksOrder) {
  const Case cases[] = {
      {1, 1 << 20, 0, 8, 15},
      {1, 1 << 20, 1, 8, 15},  // nothing but the head
      {37, 1 << 20, 37, 4, 2},
      {1000, 1 << 20, 100, 8, 1},
      {1000000, 1 << 20, 100, 8, 15},  // the window's run
      {1000000, 1 << 20, 0, 1, 3},     // one stream at a time
      {(1 << 20) + 1, 1 << 20, 100, 8, 15},
      {3000001, 1 << 20, 0, 2, 7},
      {123456789, 1 << 20, 100, 8, 15},
      {10000, 1000, 100, 8, 4},  // blocks not a multiple of the piece size
      {70000, 300, 0, 3, 5},     // blocks smaller than the smallest piece
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.trials << " trials, blocks of " << c.blockTrials << ", " << c.listed
                                      << " listed, width " << c.width << ", " << c.threads << " threads");
    ExpectEveryTrialOnce(c);
  }
}

TEST(WorkPlan, GivesEveryThreadSeveralUnitsOfAWindowsRun) {
  for (unsigned threads : {1u, 4u, 15u, 64u}) {
    const WorkPlan plan(1000000, 1 << 20, 100, 8, threads);
    // With many threads the second bound takes over: the full units there would be if every piece
    // had the smallest size.
    EXPECT_GE(plan.Units(),
              std::min<std::uint64_t>(WorkPlan::kUnitsPerThread * threads, 1000000 / WorkPlan::kMinPieceTrials / 8))
        << threads << " threads";
  }
  // Long runs take pieces of the largest size.
  EXPECT_EQ(WorkPlan(std::uint64_t{1} << 40, 1 << 20, 0, 8, 15).PieceTrials(), WorkPlan::kMaxPieceTrials);
}

TEST(WorkPlan, NoPieceCrossesACutAndEachKnowsItsSegment) {
  const struct {
    Case c;
    std::vector<std::uint64_t> cuts;
  } cases[] = {
      {{1000, 1 << 20, 0, 8, 1}, {100, 126, 158, 999}},
      {{1000, 1 << 20, 100, 8, 1}, {100, 101, 256, 257}},  // at the head's end and on the grid
      {{3 * (1 << 20) + 5, 1 << 20, 100, 16, 15}, {1 << 20, (1 << 20) + 1, 2500000, 3 * (1 << 20) + 4}},
      {{70000, 300, 0, 3, 5}, {1, 299, 300, 301, 69999}},
  };
  for (const auto& [c, cuts] : cases) {
    SCOPED_TRACE(::testing::Message() << c.trials << " trials, " << cuts.size() << " cuts");
    const WorkPlan plan(c.trials, c.blockTrials, c.listed, c.width, c.threads, cuts);
    ASSERT_EQ(plan.Segments(), cuts.size() + 1);
    std::vector<std::uint64_t> inSegment(plan.Segments());
    Piece pieces[16];
    for (std::uint64_t u = 0; u < plan.Units(); ++u) {
      const int count = plan.Pieces(u, pieces);
      // A cut may shorten a piece but not a unit, which still has to fill its width.
      if (u + 1 < plan.Units() && !plan.IsHead(u)) {
        EXPECT_EQ(count, c.width);
      }
      for (int i = 0; i < count; ++i) {
        const Piece& p = pieces[i];
        // Cuts count from the experiment's start, pieces from their block's: with blocks of 300,
        // first 1 in block 1 is trial 301.
        const std::uint64_t first = p.block * c.blockTrials + p.first,
                            end = first + static_cast<std::uint64_t>(p.length);
        ASSERT_LT(p.segment, plan.Segments());
        // Segment k runs from cuts[k - 1] up to but not including cuts[k], with 0 and the trial
        // count as the outer ends.
        EXPECT_GE(first, p.segment == 0 ? 0 : cuts[p.segment - 1]);
        EXPECT_LE(end, p.segment == cuts.size() ? c.trials : cuts[p.segment]);
        inSegment[p.segment] += static_cast<std::uint64_t>(p.length);
      }
    }
    // Cuts 100, 126, 158, 999 in 1000 trials give segments of 100, 26, 32, 841 and 1.
    for (std::size_t k = 0; k < plan.Segments(); ++k)
      EXPECT_EQ(inSegment[k], (k == cuts.size() ? c.trials : cuts[k]) - (k == 0 ? 0 : cuts[k - 1])) << "segment " << k;
    ExpectEveryTrialOnce(c, cuts);
  }
  // Cuts must lie strictly between 0 and the trial count and strictly increase.
  EXPECT_THROW(WorkPlan(1000, 1 << 20, 0, 8, 1, {0}), std::invalid_argument);
  EXPECT_THROW(WorkPlan(1000, 1 << 20, 0, 8, 1, {1000}), std::invalid_argument);
  EXPECT_THROW(WorkPlan(1000, 1 << 20, 0, 8, 1, {5, 5}), std::invalid_argument);
  EXPECT_THROW(WorkPlan(1000, 1 << 20, 0, 8, 1, {7, 5}), std::invalid_argument);
}

TEST(WorkPlan, RefusesAHeadLongerThanAPiece) {
  // The head must fit in the first block, even when the experiment has trials enough.
  EXPECT_THROW(WorkPlan(100, 50, 60, 8, 1), std::invalid_argument);
  EXPECT_THROW(WorkPlan(10, 1 << 20, 11, 8, 1), std::invalid_argument);
  EXPECT_THROW(WorkPlan(10, 1 << 20, 0, 0, 1), std::invalid_argument);
}

}  // namespace
