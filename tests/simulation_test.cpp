// SPDX-License-Identifier: MIT
// The run frame, its sample lines and messages, and the random source.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "simulation/run.h"
#include "tests/expected_limits.h"
#include "tests/fake_host.h"
#include "tests/fixed_source.h"
#include "tests/run_frame.h"

namespace {

using hq::Method;

// Logs the reseed among the host's steps.
class LoggingSource : public FixedSource {
 public:
  // The log belongs to the caller and must outlive this source. Giving the host the same vector is
  // what puts the steps of both into one sequence.
  LoggingSource(std::vector<std::string>* log) : FixedSource({0.1}), log_(log) {}
  void Randomize() override { log_->push_back("randomize"); }

 private:
  std::vector<std::string>* log_;
};

// Returns the fields that start with a digit and puts any other field in *verdict, which stays
// untouched if there is none. Both "OK" and "Fail," endings work, because getline yields no empty
// field after a final comma.
std::vector<double> Split(const std::string& line, std::string* verdict) {
  std::vector<double> values;
  std::stringstream in(line);
  std::string item;
  while (std::getline(in, item, ',')) {
    if (!item.empty() && std::isdigit(static_cast<unsigned char>(item[0])))
      values.push_back(std::stod(item));
    else
      *verdict = item;
  }
  return values;
}

// --- The run frame ------------------------------------------------------

TEST(Run, TakesItsStepsInOrderForEachMethod) {
  const std::vector<std::string> expected[] = {
      {"clear", "randomize"},  // Method 1 never reads the field
      {"clear", "read", "randomize"},
      {"read", "randomize", "clear"},
      {"read", "randomize", "clear"},
  };
  // The whole log is compared, so a step taken twice fails the test as surely as one out of order.
  for (int m = 1; m <= 4; ++m) {
    std::vector<std::string> log;
    FakeHost host(3, &log);
    LoggingSource source(&log);
    hq::Run(Method(m), host, source);
    EXPECT_EQ(log, expected[m - 1]) << "Method " << m;
  }
}

// Eight values make two trials of four points. Sorted, the first has gaps of 0.33, 0.33, 0.29 and,
// around the top, 0.05, none of them half a turn; the second has 0.7 between 0.2 and 0.9. Half of
// the million trials therefore succeed, 50 of them among the listed ones and the rest in the fast
// count.
TEST(Run, Method3ListsTheFirst100TrialsSorted) {
  // Trials alternate between a spread-out set and a clustered one.
  FixedSource source({0.66, 0.0, 0.33, 0.95, 0.05, 0.9, 0.1, 0.2});
  FakeHost host(4);
  const hq::RunResult r = hq::Run(Method(3), host, source);
  EXPECT_EQ(r.Total, 1000000);
  ASSERT_EQ(host.lines.size(), 100u);
  EXPECT_EQ(host.lines[0], "0.000,0.330,0.660,0.950,Fail,");
  EXPECT_EQ(host.lines[1], "0.050,0.100,0.200,0.900,Success,");
  EXPECT_EQ(r.SuccessCount, 500000);
}

TEST(Run, Method3WithOnePointAlwaysSucceeds) {
  hq::PcgRandom rng;
  FakeHost host(1);
  const hq::RunResult r = hq::Run(Method(3), host, rng);
  EXPECT_EQ(r.SuccessCount, 1000000);
  EXPECT_EQ(r.Total, 1000000);
  for (const std::string& line : host.lines) {
    std::string verdict;
    EXPECT_EQ(Split(line, &verdict).size(), 1u);
    EXPECT_EQ(verdict, "Success");
  }
}

TEST(Run, RefusesAPointCountOutsideOneToTen) {
  // -3 also needs the range check to come before the count is used as an index.
  for (int n : {0, 11, -3}) {
    FixedSource source({0.5});
    FakeHost host(n);
    EXPECT_THROW(hq::Run(Method(3), host, source), std::out_of_range);
  }
}

TEST(Run, ASourceThatFailsAbandonsTheRunKeepingItsLines) {
  // Thirty values are enough for ten trials of three points, so the eleventh trial meets the
  // failure. Run hands each line to the host as it is made and catches nothing, so those ten
  // remain.
  FixedSource source({0.1, 0.2, 0.3}, 3 * 10);
  FakeHost host(3);
  EXPECT_THROW(hq::Run(Method(3), host, source), std::runtime_error);
  EXPECT_EQ(host.lines.size(), 10u);
}

TEST(Run, EveryEstimateTendsToItsMethodsExactValue) {
  hq::PcgRandom rng;
  for (const hq::MethodParams& m : hq::Methods()) {
    for (int n = 1; n <= hq::kMaxPoints; ++n) {
      FakeHost host(n);
      const hq::RunResult r = hq::Run(m, host, rng);
      const int points = m.fixedPoints ? m.fixedPoints : n;
      const double exact = ExpectedLimit(m.number, points);
      // Standard error of a proportion: for exact = 0.5 and a million trials it is 0.0005, which
      // allows 0.003 either way. Where exact is 1 it is zero, and the added 1e-12 leaves room for
      // rounding.
      const double se = std::sqrt(exact * (1 - exact) / r.Total);
      EXPECT_NEAR(static_cast<double>(r.SuccessCount) / r.Total, exact, 6 * se + 1e-12)
          << "Method " << m.number << ", n=" << n;
      EXPECT_EQ(r.Total, m.number == 1 ? 100000 : 1000000);
      // With fixed points the field has no effect, so further values of n would repeat the same
      // run.
      if (m.fixedPoints) break;
    }
  }
}

TEST(Run, Method4ListsInDrawingOrderThenASummaryOfItsOKLines) {
  hq::PcgRandom rng;
  for (int n : {1, 3, 7}) {
    FakeHost host(n);
    const hq::RunResult r = hq::Run(Method(4), host, rng);
    ASSERT_EQ(host.lines.size(), 101u);
    int ok = 0;
    for (std::size_t i = 0; i < 100; ++i) {
      std::string verdict;
      EXPECT_EQ(Split(host.lines[i], &verdict).size(), static_cast<std::size_t>(n));
      ok += verdict == "OK";
      EXPECT_TRUE(verdict == "OK" || verdict == "Fail") << host.lines[i];
    }
    // The summary counts the listed trials alone, since Run adds it before the fast count starts.
    EXPECT_EQ(host.lines[100], SummaryMark(ok));
    if (n == 1) {
      EXPECT_EQ(host.lines[100], SummaryMark(100));
      EXPECT_EQ(r.SuccessCount, 1000000);
    }
  }
  // Drawing order: a fixed set comes back as drawn.
  FixedSource source({0.812, 0.145, 0.477, 0.75, 0.125, 0.25});
  FakeHost host(3);
  hq::Run(Method(4), host, source);
  EXPECT_EQ(host.lines[0], "0.812,0.145,0.477,Fail,");
  // From 0.75 over the top to 0.25 is exactly half a turn, and that still counts as a success.
  // These values are exact in binary, so rounding cannot tip the verdict.
  EXPECT_EQ(host.lines[1], "0.750,0.125,0.250,OK");
  EXPECT_EQ(host.lines[100], SummaryMark(50));
}

TEST(Run, Methods1And2ListNothingAndMethod1IgnoresTheField) {
  for (int m : {1, 2}) {
    FixedSource source({0.9, 0.1, 0.2});
    FakeHost host(7);
    // A line already in the list shows that the run clears it even though it adds none.
    host.lines = {"left over"};
    const hq::RunResult r = hq::Run(Method(m), host, source);
    EXPECT_TRUE(host.lines.empty());
    EXPECT_EQ(r.SuccessCount, 0);  // fits across the top, judged a failure
  }
  FixedSource source({0.1, 0.2, 0.3});
  FakeHost host(10);
  const hq::RunResult r = hq::Run(Method(1), host, source);
  EXPECT_EQ(r.SuccessCount, 100000);
  EXPECT_EQ(r.Total, 100000);
}

// --- Texts --------------------------------------------------------------

TEST(Formats, SampleLinesAlwaysUseAPointAndNoSpaces) {
  const double X[] = {0.052, 0.3114999, 0.99951};
  // Rounding to three places can show a value below one as 1.000.
  EXPECT_EQ(hq::SampleLine(Method(3), X, 3, true), "0.052,0.311,1.000,Success,");
  // The verdict is printed as passed in, not worked out from X: a single point could not really
  // fail.
  EXPECT_EQ(hq::SampleLine(Method(3), X, 1, false), "0.052,Fail,");
}

// --- The random source --------------------------------------------------

TEST(PcgRandom, GivesValuesInTheHalfOpenUnitIntervalAndDiffersAfterReseeding) {
  hq::PcgRandom rng;
  double first[64], second[64];
  rng.Fill(first, 64);
  rng.Randomize();
  rng.Fill(second, 64);
  EXPECT_FALSE(std::equal(first, first + 64, second));
  double sum = 0;
  for (int i = 0; i < 100000; ++i) {
    const double v = rng.Random();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    // Scaling by a power of two is exact, so this holds only if v is a whole multiple of 2^-53.
    ASSERT_EQ(v, std::ldexp(std::floor(std::ldexp(v, 53)), -53));  // k / 2^53
    sum += v;
  }
  // The mean of 100000 uniform values has a standard error of about 0.0009, so the tolerance is
  // over five of them.
  EXPECT_NEAR(sum / 100000, 0.5, 0.005);
}

// A leap is built from the distance alone and then applied to a state. Distances run from zero,
// which must change nothing, to the largest 64-bit value.
TEST(PcgRandom, ALeapLandsWhereSkippingTheSameValuesDoes) {
  for (const std::uint64_t stream : {0u, 1u, 77u})
    for (const std::uint64_t values :
         {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2560}, (std::uint64_t{1} << 40) + 3, ~std::uint64_t{0}}) {
      hq::PcgRandom rng(0);
      rng.Seed(2026, stream);
      rng.Skip(12345);  // from anywhere in the stream
      const hq::PcgRandom::State from = rng.CurrentState();
      rng.Skip(values);
      const hq::PcgRandom::State skipped = rng.CurrentState(), leapt = hq::PcgRandom::Leap(values).From(from);
      EXPECT_EQ(leapt.hi, skipped.hi) << stream << " " << values;
      EXPECT_EQ(leapt.lo, skipped.lo) << stream << " " << values;
      // The increment selects the stream, so a leap must leave it as it was.
      EXPECT_EQ(leapt.incHi, skipped.incHi);
      EXPECT_EQ(leapt.incLo, skipped.incLo);
    }
}

}  // namespace

// The answer is n / 2^(n-1), as in 5/16 for five points. Method 2's limit fits (n+1) / 2^n,
// 11/1024 for ten, which is lower because it misses sets lying across the top.
TEST(Methods, LimitsAndTheAnswer) {
  EXPECT_DOUBLE_EQ(hq::Answer(1), 1.0);
  EXPECT_DOUBLE_EQ(hq::Answer(3), 0.75);
  EXPECT_DOUBLE_EQ(hq::Answer(5), 0.3125);
  EXPECT_DOUBLE_EQ(hq::Limit(1, 3), 0.5);
  EXPECT_DOUBLE_EQ(hq::Limit(2, 1), 1.0);
  EXPECT_DOUBLE_EQ(hq::Limit(2, 3), 0.5);
  EXPECT_DOUBLE_EQ(hq::Limit(2, 10), 11.0 / 1024);
  for (int n = 1; n <= 10; ++n) {
    EXPECT_DOUBLE_EQ(hq::Limit(3, n), hq::Answer(n));
    EXPECT_DOUBLE_EQ(hq::Limit(4, n), hq::Answer(n));
  }
}
