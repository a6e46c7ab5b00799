// SPDX-License-Identifier: MIT
// The trials one at a time: after t trials the count of an experiment of t
// trials with the same seed, its sample lines for the first hundred, and
// for an arc the verdicts of the arc's own test over the same points and
// the experiment's with that arc.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "simulation/arc.h"
#include "simulation/experiment.h"
#include "simulation/trial_stream.h"

namespace {

using hq::kBlockTrials;

// Trial counts: one, the listed ones, a few pieces, a block's end on either
// side.
const std::uint64_t kCounts[] = {1, 100, 1000, kBlockTrials - 1, kBlockTrials + 5};

struct Case {
  int method, points;
  std::uint64_t seed, firstBlock;
};
// Every method, the ends of the point counts and of the seeds, a later
// first block.
const Case kCases[] = {{1, 3, 5, 0}, {2, 6, 7, 0},  {3, 10, 18446744073709551615u, 0},
                       {3, 1, 3, 0}, {4, 1, 29, 0}, {4, 7, 11, 3}};

hq::StreamPlan StreamOf(const Case& c, hq::Arc arc = {}) {
  return {.method = c.method, .points = c.points, .seed = c.seed, .firstBlock = c.firstBlock, .arc = arc};
}

hq::ExperimentResult Experiment(const Case& c, std::uint64_t trials, hq::Arc arc = {}) {
  hq::ExperimentPlan plan;
  plan.arc = arc;
  plan.method = c.method;
  plan.points = c.points;
  plan.trials = trials;
  plan.seed = c.seed;
  plan.firstBlock = c.firstBlock;
  plan.samples = true;
  return hq::RunExperiment(plan);
}

// The listed trials one by one, the rest counted: at every count in the
// table the successes and lines of the experiment of that many trials.
TEST(TrialStream, RepeatsTheExperimentsCountsAndSampleLines) {
  for (const Case& c : kCases) {
    hq::TrialStream stream(StreamOf(c));
    std::vector<std::string> lines;
    for (const std::uint64_t t : kCounts) {
      while (stream.Trials() < std::min<std::uint64_t>(t, hq::kSampleTrials)) {
        const hq::Trial trial = stream.Next();
        EXPECT_EQ(trial.number, stream.Trials());
        lines.push_back(trial.line);
      }
      stream.Count(t - stream.Trials());
      const hq::ExperimentResult r = Experiment(c, t);
      EXPECT_EQ(stream.Successes(), r.successes) << "Method " << c.method << ", seed " << c.seed << ", " << t;
      if (!r.sampleLines.empty()) {
        EXPECT_EQ(lines, r.sampleLines) << "Method " << c.method << ", " << t;
      }
    }
  }
}

// One at a time across a block's end: the same count as counting at once.
TEST(TrialStream, NextAndCountDrawTheSameTrials) {
  for (const Case& c : kCases) {
    hq::TrialStream counted(StreamOf(c)), stepped(StreamOf(c));
    counted.Count(kBlockTrials - 3);
    stepped.Count(kBlockTrials - 3);
    counted.Count(8);
    for (int i = 0; i < 8; ++i) stepped.Next();
    EXPECT_EQ(stepped.Successes(), counted.Successes()) << "Method " << c.method;
    EXPECT_EQ(stepped.Next().drawn,
              [&] {
                hq::TrialStream s(StreamOf(c));
                s.Count(kBlockTrials + 5);
                return s.Next().drawn;
              }())
        << "Method " << c.method;
  }
}

// A counted run's last trial, drawn again, is the one a stepped run drew
// last, on either side of a block's end.
TEST(TrialStream, LastRepeatsTheLastTrial) {
  for (const Case& c : kCases)
    for (const std::uint64_t t : {std::uint64_t{1}, kBlockTrials, kBlockTrials + 1}) {
      hq::TrialStream counted(StreamOf(c)), stepped(StreamOf(c));
      EXPECT_EQ(counted.Last().number, 0u);
      counted.Count(t);
      stepped.Count(t - 1);
      const hq::Trial last = stepped.Next(), again = counted.Last();
      EXPECT_EQ(again.number, t);
      EXPECT_EQ(again.drawn, last.drawn) << "Method " << c.method << ", " << t;
      EXPECT_EQ(again.line, last.line);
      EXPECT_EQ(again.success, last.success);
      EXPECT_EQ(counted.Next().drawn, stepped.Next().drawn);  // the stream goes on unmoved
    }
}

// A stream moved on past trials counted elsewhere, within a block or to its
// end, goes on with the trials and the count of one that counted them.
TEST(TrialStream, AdvanceGoesOnAsCountingWould) {
  for (const Case& c : kCases)
    for (const std::uint64_t t : {std::uint64_t{7}, kBlockTrials - 1, kBlockTrials, kBlockTrials + 9}) {
      hq::TrialStream counted(StreamOf(c)), advanced(StreamOf(c));
      const std::uint64_t successes = counted.Count(t);
      advanced.Advance(t, successes);
      EXPECT_EQ(advanced.Trials(), t);
      EXPECT_EQ(advanced.Successes(), counted.Successes());
      EXPECT_EQ(advanced.Last().drawn, counted.Last().drawn) << "Method " << c.method << ", " << t;
      EXPECT_EQ(advanced.Next().drawn, counted.Next().drawn) << "Method " << c.method << ", " << t;
    }
}

// The same points through the arc's own test, block by block.
std::uint64_t ArcLoop(int method, int points, std::uint64_t seed, const hq::Arc& arc, std::uint64_t trials) {
  hq::PcgRandom rng(0);
  double X[hq::kMaxPoints + 1];
  std::uint64_t successes = 0;
  for (std::uint64_t i = 0; i < trials; ++i) {
    if (i % kBlockTrials == 0) rng.Seed(seed, i / kBlockTrials);
    rng.Fill(X, points);
    successes += hq::ArcTest(method, X, points, arc);
  }
  return successes;
}

// Arcs, point counts and how far each runs: across a block's end once.
struct ArcCase {
  hq::Arc arc;
  int points;
  std::uint64_t trials;
};
const ArcCase kArcCases[] = {{{1, 3}, 5, kBlockTrials + 5},
                             {{1, 3}, 2, 1000},
                             {{2, 3}, 10, 1000},
                             {{3, 5}, 8, 1000},
                             {{1, 1}, 4, 1000},
                             {{1, 2}, 6, 1000}};

TEST(TrialStream, AnArcTakesItsOwnTestAndBothGoodMethodsAgree) {
  for (const auto& [arc, points, trials] : kArcCases) {
    const Case three{3, points, 17, 0}, four{4, points, 17, 0};
    hq::TrialStream s3(StreamOf(three, arc)), s4(StreamOf(four, arc));
    std::vector<std::string> lines;
    for (const std::uint64_t t : kCounts) {
      if (t > trials) break;
      while (s3.Trials() < std::min<std::uint64_t>(t, hq::kSampleTrials)) {
        const hq::Trial a = s3.Next(), b = s4.Next();
        EXPECT_EQ(a.success, b.success) << hq::ArcText(arc) << ", trial " << a.number;
        EXPECT_EQ(a.drawn, b.drawn);
        lines.push_back(b.line);
      }
      s3.Count(t - s3.Trials());
      s4.Count(t - s4.Trials());
      EXPECT_EQ(s3.Successes(), ArcLoop(3, points, 17, arc, t)) << hq::ArcText(arc) << ", " << points << ", " << t;
      EXPECT_EQ(s4.Successes(), s3.Successes()) << hq::ArcText(arc) << ", " << points << ", " << t;
      // The engine's run of t trials with the arc: the same count and lines.
      const hq::ExperimentResult r = Experiment(four, t, arc);
      EXPECT_EQ(s4.Successes(), r.successes) << hq::ArcText(arc) << ", " << points << ", " << t;
      EXPECT_EQ(lines, r.sampleLines) << hq::ArcText(arc) << ", " << points << ", " << t;
    }
  }
}

TEST(TrialStream, RefusesWhatTheExperimentRefuses) {
  // Method, points, arc.
  const std::tuple<int, int, hq::Arc> bad[] = {{0, 3, {}},     {5, 3, {}},     {3, 0, {}},
                                               {4, 11, {}},    {1, 4, {}},     {1, 3, {1, 3}},
                                               {2, 3, {2, 3}}, {3, 3, {0, 3}}, {3, 3, {4, 3}}};
  for (const auto& [method, points, arc] : bad)
    EXPECT_THROW(hq::TrialStream({.method = method, .points = points, .seed = 0, .firstBlock = 0, .arc = arc}),
                 std::invalid_argument)
        << method << ", " << points << ", " << hq::ArcText(arc);
}

}  // namespace
