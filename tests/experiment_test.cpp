// SPDX-License-Identifier: MIT
// The experiment engine: reproducible from its seed whatever the thread
// count, the same verdicts as the window's runs, and its limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "simulation/experiment.h"
#include "simulation/run.h"
#include "tests/every_target.h"
#include "tests/expected_limits.h"
#include "tests/fake_host.h"

namespace {

using hq::ExperimentPlan;
using hq::ExperimentResult;
using hq::RunExperiment;

// Checks hq::RunExperiment by getting the same trials in different ways and comparing counts and
// sample lines: with other thread counts, in shares, with and without lanes, from PcgRandom
// streams drawn by hand, and through hq::Run with a FakeHost. A seed and a block number fix a
// stream, so these comparisons are exact; the comparison with the theoretical limits allows a
// statistical margin. Plan fills in the common fields, and tests set the special ones, such as
// lanes, cuts or shares, on the plan it returns.
ExperimentPlan Plan(int method, int points, std::uint64_t trials, std::uint64_t seed, unsigned threads,
                    bool samples = true) {
  ExperimentPlan s;
  s.method = method;
  s.points = points;
  s.trials = trials;
  s.seed = seed;
  s.threads = threads;
  s.samples = samples;
  return s;
}

// Tests on this fixture run once per instruction set, forced in SetUp and released in TearDown.
// The class adds nothing but a suite name of its own, which the instantiation below refers to.
class ExperimentOnEveryTarget : public EveryTarget {};

TEST_P(ExperimentOnEveryTarget, GivesTheSameResultWithOneAndWithEightThreads) {
  // 2.5 blocks, so the last one is partial.
  const std::uint64_t trials = 2 * hq::kBlockTrials + hq::kBlockTrials / 2 + 7;
  for (int method = 1; method <= 4; ++method) {
    // Method 1 takes exactly three points; a plan with another number is refused.
    const int points = method == 1 ? 3 : 7;
    const ExperimentResult one = RunExperiment(Plan(method, points, trials, 42, 1));
    const ExperimentResult eight = RunExperiment(Plan(method, points, trials, 42, 8));
    EXPECT_EQ(one.trials, trials);
    EXPECT_EQ(one.successes, eight.successes) << "Method " << method;
    EXPECT_EQ(one.sampleLines, eight.sampleLines) << "Method " << method;
    EXPECT_EQ(one.sampleSuccesses, eight.sampleSuccesses) << "Method " << method;
    EXPECT_FALSE(one.cancelled || eight.cancelled);
    // Asking for samples does not change the count.
    EXPECT_EQ(RunExperiment(Plan(method, points, trials, 42, 3, false)).successes, one.successes);
  }
}

// Rebuilds the count with one generator and no engine, which pins how trials map to streams: trial
// t belongs to block t / kBlockTrials and takes its numbers in order from that block's stream.
TEST(Experiment, EachBlockIsOneStreamDrawnInOrder) {
  // Block 1 spans more than one of the pieces the threads share out.
  const std::uint64_t trials = hq::kBlockTrials + 70000;
  for (int method : {1, 4}) {
    const hq::MethodParams& m = hq::Method(method);
    const int n = method == 1 ? 3 : 9;
    hq::PcgRandom rng;
    double X[hq::kMaxPoints + 1];
    std::uint64_t expected = 0;
    for (std::uint64_t b = 0; b < 2; ++b) {
      // Selects stream b of seed 11 from its start. Without this, block 1 would go on in the
      // stream of block 0.
      rng.Seed(11, b);
      // A full block first, then what is left: 70000 trials for b = 1.
      const auto length = static_cast<std::int32_t>(std::min(hq::kBlockTrials, trials - b * hq::kBlockTrials));
      // count holds one function for each number of points. It draws and tests length trials in a
      // row from rng, with X as its working space.
      expected += static_cast<std::uint64_t>(m.count[static_cast<std::size_t>(n)](rng, X, length));
    }
    EXPECT_EQ(RunExperiment(Plan(method, n, trials, 11, 6, false)).successes, expected) << "Method " << method;
  }
}

TEST_P(ExperimentOnEveryTarget, LanesGiveTheSameCountsAsOneStreamAtATime) {
  // Two blocks and a part of one, in pieces and partial lane groups.
  const std::uint64_t trials = 2 * hq::kBlockTrials + 12345;
  for (int method = 1; method <= 4; ++method) {
    for (int n = 1; n <= hq::kMaxPoints; ++n) {
      if (method == 1 && n != 3) continue;
      ExperimentPlan plain = Plan(method, n, trials, 8 + n, 0, false);
      // With lanes off the plan gives the reference; the second plan is a copy that differs in
      // this field alone, so a difference in the counts comes from the lanes.
      plain.lanes = false;
      ExperimentPlan lanes = plain;
      lanes.lanes = true;
      EXPECT_EQ(RunExperiment(plain).successes, RunExperiment(lanes).successes) << "Method " << method << ", n=" << n;
    }
  }
}

TEST_P(ExperimentOnEveryTarget, SmallRunsGiveTheSameCountsAsOneStreamAtATime) {
  // Runs of fewer trials than there are lanes, and around the piece sizes.
  for (std::uint64_t trials : {1, 7, 100, 101, 257, 4095, 65537, 300001}) {
    for (int method = 1; method <= 4; ++method) {
      // Varies the points with the trials and stays within 1 to 10: 7 trials take 8 points, 100
      // take 1 and 4095 take 6.
      const int n = method == 1 ? 3 : static_cast<int>(trials % 10) + 1;
      // 15 threads are more than the smallest runs have trials, so some threads may find no work.
      for (unsigned threads : {1u, 15u}) {
        ExperimentPlan plain = Plan(method, n, trials, trials + 3, threads, true);
        plain.lanes = false;
        ExperimentPlan lanes = plain;
        lanes.lanes = true;
        const ExperimentResult a = RunExperiment(plain), b = RunExperiment(lanes);
        EXPECT_EQ(a.successes, b.successes) << "Method " << method << ", " << trials << " trials";
        EXPECT_EQ(a.sampleLines, b.sampleLines);
      }
    }
  }
}

// The TEST_P bodies run only through this instantiation. It also covers the one on shares further
// down, as GoogleTest combines tests and parameters when the program starts.
HQ_ON_EVERY_TARGET(ExperimentOnEveryTarget);

TEST(Experiment, DifferentSeedsGiveDifferentRuns) {
  const ExperimentResult a = RunExperiment(Plan(3, 5, 300000, 1, 4));
  const ExperimentResult b = RunExperiment(Plan(3, 5, 300000, 2, 4));
  EXPECT_NE(a.sampleLines, b.sampleLines);
  // Two seeds could reach the same count by chance, but with fixed seeds the result is the same on
  // each run of the test. A change to the generator or the stream layout may call for other seeds
  // here.
  EXPECT_NE(a.successes, b.successes);
}

TEST(Experiment, SampleLinesAreTheLiteralTestsOfBlockZerosFirstPoints) {
  for (int method = 1; method <= 4; ++method) {
    const hq::MethodParams& m = hq::Method(method);
    for (int n : {1, 3, 10}) {
      // fixedPoints is 0 for a method that takes any number of points; otherwise other values of n
      // would be refused by the engine.
      if (m.fixedPoints && n != m.fixedPoints) continue;
      for (std::uint64_t trials : {std::uint64_t{37}, std::uint64_t{5000}}) {
        const ExperimentResult r = RunExperiment(Plan(method, n, trials, 99, 2));
        hq::PcgRandom rng;
        rng.Seed(99, 0);
        std::vector<std::string> lines;
        std::int32_t ok = 0;
        double X[hq::kMaxPoints + 1];
        // At most the first 100 trials are listed: all 37 of the short run, 100 of the 5000.
        const auto listed = std::min<std::uint64_t>(trials, 100);
        for (std::uint64_t i = 0; i < listed; ++i) {
          // A trial takes exactly n numbers, so the i-th listed trial starts after i * n of them.
          // One extra draw in this loop would shift all the later samples.
          rng.Fill(X, n);
          const bool success = m.test(X, n);
          ok += success;
          lines.push_back(hq::SampleLine(m, X, n, success));
        }
        EXPECT_EQ(r.sampleSuccesses, ok);
        // A method without sample lines must return none, yet its successes among the first 100
        // trials are still counted, as the check above shows.
        EXPECT_EQ(r.sampleLines, m.sampleLines ? lines : std::vector<std::string>{})
            << "Method " << method << ", n=" << n;
        if (trials == 37) {
          // With 37 trials the listed ones are the whole run, so both counts must agree.
          EXPECT_EQ(r.successes, static_cast<std::uint64_t>(ok));
        }
      }
    }
  }
}

TEST(Experiment, TheKthRunOfASeededWindowIsBlockKOfItsSeed) {
  // As the window drew its runs before it ran on the engine: press k
  // reseeded stream k of the seed, listed the first 100 trials and counted
  // the rest.
  for (int method = 1; method <= 4; ++method) {
    const hq::MethodParams& m = hq::Method(method);
    const int n = m.fixedPoints ? m.fixedPoints : 6;
    // Made once per method, outside the loop over presses: each hq::Run moves it on to the next
    // stream, and that is what ties press k to block k.
    hq::PcgRandom source(2026);
    for (std::uint64_t press = 0; press < 3; ++press) {
      FakeHost host(n);
      const hq::RunResult run = hq::Run(m, host, source);
      ExperimentPlan plan = Plan(method, n, static_cast<std::uint64_t>(m.total), 2026, 0);
      // Starts the plan at the block with the number of the press. The two agree as long as a
      // run's total fits in one block, since a press draws from a single stream.
      plan.firstBlock = press;
      const ExperimentResult r = RunExperiment(plan);
      EXPECT_EQ(r.successes, static_cast<std::uint64_t>(run.SuccessCount)) << "Method " << method;
      EXPECT_EQ(host.lines, ListedLines(method, r)) << "Method " << method << ", press " << press;
    }
  }
}

TEST(Experiment, ListsMethod4sSummaryAfterTheHundredthSampleOnly) {
  for (std::uint64_t trials : {99, 100, 5000}) {
    const ExperimentResult r = RunExperiment(Plan(4, 3, trials, 8, 2));
    const std::vector<std::string> lines = ListedLines(4, r);
    // 100 samples and the summary make 101 lines; with 99 trials the summary is left out and 99
    // lines remain.
    ASSERT_EQ(lines.size(), trials >= 100 ? 101u : trials);
    if (trials >= 100) {
      EXPECT_EQ(lines.back(), SummaryMark(r.sampleSuccesses));
    }
    EXPECT_EQ(ListedLines(3, RunExperiment(Plan(3, 3, trials, 8, 2))).size(), std::min<std::uint64_t>(trials, 100));
  }
}

TEST(Experiment, EstimatesLieWithinSixStandardErrorsOfTheirLimits) {
  const std::uint64_t trials = 3'000'000;
  for (int method = 1; method <= 4; ++method) {
    for (int n = 1; n <= hq::kMaxPoints; ++n) {
      if (method == 1 && n != 3) continue;
      const ExperimentResult r = RunExperiment(Plan(method, n, trials, 7 + n, 0, false));
      const double p = ExpectedLimit(method, n);
      // The standard error of a proportion. For p = 0.5 it is about 0.00029 with 3,000,000 trials,
      // so the estimate may be off by about 0.0017.
      const double se = std::sqrt(p * (1 - p) / static_cast<double>(trials));
      // Where the limit is 1, as for Method 3 with one or two points, the standard error is 0; the
      // small constant then leaves room for rounding.
      EXPECT_NEAR(static_cast<double>(r.successes) / static_cast<double>(trials), p, 6 * se + 1e-12)
          << "Method " << method << ", n=" << n;
    }
  }
}

TEST(Experiment, CancelStopsEarlyWithPartialCounts) {
  std::atomic<bool> cancel{false};
  int calls = 0;
  // kMaxTrials makes the run far too long to finish first, so it can end only by the flag set in
  // the second progress call.
  const ExperimentResult r = RunExperiment(Plan(4, 10, hq::kMaxTrials, 5, 2), &cancel, [&](std::uint64_t) {
    if (++calls == 2) cancel = true;
  });
  EXPECT_TRUE(r.cancelled);
  EXPECT_GT(r.trials, 0u);
  EXPECT_LT(r.trials, hq::kMaxTrials / 1000);
  // Trials and successes of a cancelled run must still belong together, so that a partial estimate
  // stays at or below 1.
  EXPECT_LE(r.successes, r.trials);
  // Cancelled before it starts: nothing done.
  const ExperimentResult none = RunExperiment(Plan(3, 3, 1000, 5, 1), &cancel);
  // The flag is still set from the run above.
  EXPECT_TRUE(none.cancelled);
  EXPECT_EQ(none.trials, 0u);
}

TEST(Experiment, ProgressCountsUpOnTheCallingThread) {
  std::vector<std::uint64_t> seen;
  const auto caller = std::this_thread::get_id();
  bool elsewhere = false;
  std::atomic<bool> cancel{false};
  const ExperimentResult r = RunExperiment(Plan(4, 10, hq::kMaxTrials, 5, 2, false), &cancel, [&](std::uint64_t done) {
    elsewhere |= std::this_thread::get_id() != caller;
    // The vector needs no lock because progress calls come on the thread that called
    // RunExperiment, which is what elsewhere checks.
    seen.push_back(done);
    if (seen.size() == 3) cancel = true;
  });
  EXPECT_FALSE(elsewhere);
  ASSERT_GE(seen.size(), 3u);  // a fourth only if stopping took 100 ms
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_GT(seen.front(), 0u);
  // Work that finishes between the last progress call and the stop still counts, so the total may
  // be larger than the last number reported.
  EXPECT_GE(r.trials, seen.back());
}

TEST(Experiment, OnTheCallingThreadAloneGivesTheSameResultsWithoutProgressCalls) {
  // A build without threads runs this way; 1.5 blocks, the lanes where
  // they pay and the listed trials included.
  const std::uint64_t trials = hq::kBlockTrials + hq::kBlockTrials / 2 + 3;
  for (int method = 1; method <= 4; ++method) {
    const int points = method == 1 ? 3 : 10;
    ExperimentPlan alone = Plan(method, points, trials, 7, 4);
    alone.callingThread = true;
    int calls = 0;
    const ExperimentResult a = RunExperiment(alone, nullptr, [&](std::uint64_t) { ++calls; });
    const ExperimentResult threaded = RunExperiment(Plan(method, points, trials, 7, 4));
    // With callingThread set the callback is not called at all, so a caller cannot count on it to
    // show progress or to set the cancel flag.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(a.trials, trials);
    EXPECT_EQ(a.successes, threaded.successes) << "Method " << method;
    EXPECT_EQ(a.sampleLines, threaded.sampleLines) << "Method " << method;
    EXPECT_EQ(a.sampleSuccesses, threaded.sampleSuccesses) << "Method " << method;
  }
  // The cancel flag still stops it.
  std::atomic<bool> cancel{true};
  ExperimentPlan stopped = Plan(3, 3, 1000, 5, 1);
  stopped.callingThread = true;
  EXPECT_TRUE(RunExperiment(stopped, &cancel).cancelled);
}

TEST(Experiment, AProgressCallThatThrowsEndsTheRunWithItsException) {
  // The exception has to stop the workers as well: if it did not, a run of kMaxTrials would keep
  // the test from ending.
  EXPECT_THROW(RunExperiment(Plan(4, 10, hq::kMaxTrials, 5, 4), nullptr,
                             [](std::uint64_t) { throw std::runtime_error("stop"); }),
               std::runtime_error);
}

TEST(Experiment, ItsCutsGiveTheCountsOfRunsOfThatManyTrials) {
  const std::uint64_t trials = 2 * hq::kBlockTrials + 777;
  for (const bool lanes : {true, false}) {
    ExperimentPlan plan = Plan(4, 7, trials, 31, 5);
    plan.lanes = lanes;
    // The cuts lie around the 100 listed trials and around the edge of a block, where the work is
    // divided. They must ascend strictly and lie from 1 to trials - 1.
    plan.cuts = {1, 99, 100, 101, 5000, hq::kBlockTrials, hq::kBlockTrials + 1, trials - 1};
    const ExperimentResult r = RunExperiment(plan);
    ASSERT_EQ(r.successesAt.size(), plan.cuts.size());
    // successesAt[k] counts the successes among the first cuts[k] trials, so it must equal a
    // separate run of that length with the same seed.
    for (std::size_t k = 0; k < plan.cuts.size(); ++k)
      EXPECT_EQ(r.successesAt[k], RunExperiment(Plan(4, 7, plan.cuts[k], 31, 3, false)).successes)
          << "at " << plan.cuts[k] << (lanes ? " in lanes" : "");
    EXPECT_EQ(r.successes, RunExperiment(Plan(4, 7, trials, 31, 1, false)).successes);
  }
  // For a run of 10 trials: a cut at 0, a cut at the full length, a repeated cut and a descending
  // pair.
  for (const std::vector<std::uint64_t>& bad : {std::vector<std::uint64_t>{0}, {10}, {5, 5}, {6, 5}}) {
    ExperimentPlan plan = Plan(3, 3, 10, 0, 1);
    plan.cuts = bad;
    EXPECT_THROW(RunExperiment(plan), std::invalid_argument);
  }
}

TEST_P(ExperimentOnEveryTarget, ItsSharesAddUpToTheWholeRun) {
  // The page's workers each run one share on their own thread: a window's
  // run (below a block, the listed trials in share 0), one just past a
  // block, and runs too small for every share to get a unit.
  const std::uint64_t counts[] = {1'000'000, hq::kBlockTrials + 5, 300, 1};
  for (int method = 1; method <= 4; ++method) {
    const int points = method == 1 ? 3 : 10;
    for (const std::uint64_t trials : counts) {
      const ExperimentResult whole = RunExperiment(Plan(method, points, trials, 11, 1));
      for (const unsigned shares : {1u, 2u, 3u, 8u}) {
        std::uint64_t successes = 0, done = 0;
        for (unsigned share = 0; share < shares; ++share) {
          // Each share is given the trials of the whole run, not a fraction; the engine picks its
          // part from share and shares.
          ExperimentPlan part = Plan(method, points, trials, 11, 1);
          part.callingThread = true;
          part.shares = shares;
          part.share = share;
          const ExperimentResult r = RunExperiment(part);
          successes += r.successes;
          done += r.trials;
          // A share that gets no work, as happens when 1 trial is split into 8, returns 0 trials
          // and does not count as cancelled.
          EXPECT_FALSE(r.cancelled);
          // Share 0 alone returns the listed trials, so a caller takes the samples from there and
          // adds up just the counts.
          if (share == 0) {
            EXPECT_EQ(r.sampleLines, whole.sampleLines);
            EXPECT_EQ(r.sampleSuccesses, whole.sampleSuccesses);
          } else {
            EXPECT_TRUE(r.sampleLines.empty());
          }
        }
        EXPECT_EQ(done, trials) << "Method " << method << ", " << trials << " trials, " << shares << " shares";
        EXPECT_EQ(successes, whole.successes) << "Method " << method << ", " << trials << " trials, " << shares;
      }
    }
  }
  ExperimentPlan outside = Plan(3, 3, 10, 0, 1);
  outside.shares = 2;
  // Shares are numbered from 0, so with 2 shares the last valid number is 1.
  outside.share = 2;
  EXPECT_THROW(RunExperiment(outside), std::invalid_argument);
}

TEST(Experiment, RefusesSpecsOutOfRange) {
  // In order: methods below and above the range, too few and too many points, Method 1 with other
  // than three points, no trials, and one trial over the maximum.
  const ExperimentPlan bad[] = {
      Plan(0, 3, 10, 0, 1), Plan(5, 3, 10, 0, 1), Plan(3, 0, 10, 0, 1), Plan(3, 11, 10, 0, 1),
      Plan(1, 4, 10, 0, 1), Plan(1, 1, 10, 0, 1), Plan(3, 3, 0, 0, 1),  Plan(3, 3, hq::kMaxTrials + 1, 0, 1),
  };
  for (const ExperimentPlan& s : bad)
    EXPECT_THROW(RunExperiment(s), std::invalid_argument)
        << "method " << s.method << ", points " << s.points << ", trials " << s.trials;
  EXPECT_NO_THROW(RunExperiment(Plan(3, 3, 1, 0, 1)));
}

TEST(SeededPcgRandom, ASeededSourceRepeatsItsRuns) {
  // The sources live across all presses because the stream number moves on inside them; a new
  // source for each press would repeat the first run.
  auto a = std::make_unique<hq::PcgRandom>(123);
  auto b = std::make_unique<hq::PcgRandom>(123);
  auto c = std::make_unique<hq::PcgRandom>(124);
  std::vector<std::string> firstLines;
  for (int press = 0; press < 3; ++press) {
    FakeHost ha(5), hb(5), hc(5);
    const hq::RunResult ra = hq::Run(hq::Method(4), ha, *a);
    const hq::RunResult rb = hq::Run(hq::Method(4), hb, *b);
    hq::Run(hq::Method(4), hc, *c);
    EXPECT_EQ(ra.SuccessCount, rb.SuccessCount);
    EXPECT_EQ(ha.lines, hb.lines);
    EXPECT_NE(ha.lines, hc.lines);
    // Press k draws stream k of the seed.
    hq::PcgRandom stream;
    stream.Seed(123, static_cast<std::uint64_t>(press));
    double X[5];
    stream.Fill(X, 5);
    EXPECT_EQ(ha.lines[0], hq::SampleLine(hq::Method(4), X, 5, hq::Method(4).test(X, 5)));
    // Each press is a new run.
    if (press == 0) {
      firstLines = ha.lines;
    } else {
      EXPECT_NE(ha.lines, firstLines);
    }
  }
}

// Compares the sample lines and not the counts, since two different runs can well have the same
// number of successes.
TEST(SeededPcgRandom, WithoutASeedEveryRunDiffers) {
  auto source = std::make_unique<hq::PcgRandom>();
  FakeHost first(5), second(5);
  hq::Run(hq::Method(3), first, *source);
  hq::Run(hq::Method(3), second, *source);
  EXPECT_NE(first.lines, second.lines);
}

TEST(DeriveSeed, MixesBothArguments) {
  EXPECT_NE(hq::DeriveSeed(0, 0), hq::DeriveSeed(0, 1));
  EXPECT_NE(hq::DeriveSeed(0, 0), hq::DeriveSeed(1, 0));
  // Swapping the arguments must matter: a plain sum or exclusive or would give the same seed for
  // (1, 0) and (0, 1).
  EXPECT_NE(hq::DeriveSeed(1, 0), hq::DeriveSeed(0, 1));
  EXPECT_EQ(hq::DeriveSeed(77, 3), hq::DeriveSeed(77, 3));
}

}  // namespace
