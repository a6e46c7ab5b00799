// SPDX-License-Identifier: MIT
#include "simulation/run.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "simulation/fixed_chars.h"
#include "simulation/kernels.h"
#include "simulation/strategies.h"

namespace hq {
namespace {

// Fixes the point count at compile time, so the kernel's test is instantiated for exactly N
// points. X needs room for N values and is refilled on each trial. Nothing here reseeds rng, so a
// later call goes on with its sequence.
template <class Kernel, int N, class Source>
std::int32_t Count(Source& rng, double* X, std::int32_t trials) {
  std::int32_t successes = 0;
  for (std::int32_t i = 0; i < trials; ++i) {
    rng.Fill(X, N);
    successes += Kernel::template Test<N>(X);
  }
  return successes;
}

// The source's type is looked up once per batch, not once per trial.
template <class Kernel, int N>
std::int32_t CountWith(RandomSource& rng, double* X, std::int32_t trials) {
  // The window's own source is final: drawing from it inlines.
  if (auto* pcg = dynamic_cast<PcgRandom*>(&rng)) return Count<Kernel, N>(*pcg, X, trials);
  // Any other source, such as a test's fixed points, goes through the virtual Fill.
  return Count<Kernel, N>(rng, X, trials);
}

// The index is the point count: the pack runs from 0 to kMaxPoints - 1, so N + 1 puts the
// one-point loop at index 1, behind a null entry for 0.
template <class Kernel, int... N>
constexpr std::array<CountLoop, kMaxPoints + 1> CountTable(std::integer_sequence<int, N...>) {
  return {nullptr, &CountWith<Kernel, N + 1>...};
}

template <class Kernel>
constexpr std::array<CountLoop, kMaxPoints + 1> CountTable() {
  return CountTable<Kernel>(std::make_integer_sequence<int, kMaxPoints>{});
}

// Method 1 takes only three points.
constexpr std::array<CountLoop, kMaxPoints + 1> PairwiseCountTable() {
  // Value-initialised, so each entry except index 3 stays null and must not be called.
  std::array<CountLoop, kMaxPoints + 1> t{};
  t[3] = &CountWith<kernels::PairwiseSpread, 3>;
  return t;
}

// Ignores the count and reads X[0] to X[2], so X must hold three values.
bool PairwiseTrial(double* X, int) {
  const double A = X[0], B = X[1], C = X[2];
  return PairwiseSpreadTest(A, B, C);
}

bool SemicircleTrial(double* X, int n) { return SemicircleSweepTest(X, n); }

// Kept in order of number, because Method looks an entry up by position. In each entry, test
// judges one listed trial and count runs a whole batch.
const std::array<MethodParams, 4> kMethods = {{
    {.number = 1,
     .caption = "Method 1 (Bad)",
     .total = 100'000,
     .fixedPoints = 3,
     .sampleLines = false,
     .successWord = "",
     .failWord = "",
     .summaryLine = false,
     .test = &PairwiseTrial,
     .count = PairwiseCountTable()},
    {.number = 2,
     .caption = "Mehtod 2 (Bad)",
     .total = 1'000'000,
     .fixedPoints = 0,
     .sampleLines = false,
     .successWord = "",
     .failWord = "",
     .summaryLine = false,
     .test = &SortedSpreadTest,
     .count = CountTable<kernels::SortedSpread>()},
    {.number = 3,
     .caption = "Method 3 (Good)",
     .total = 1'000'000,
     .fixedPoints = 0,
     .sampleLines = true,
     .successWord = "Success,",
     .failWord = "Fail,",
     .summaryLine = false,
     .test = &SortedGapTest,
     .count = CountTable<kernels::SortedGap>()},
    {.number = 4,
     .caption = "Method 4 (Good)",
     .total = 1'000'000,
     .fixedPoints = 0,
     .sampleLines = true,
     .successWord = "OK",
     .failWord = "Fail,",
     .summaryLine = true,
     .test = &SemicircleTrial,
     .count = CountTable<kernels::SemicircleSweep>()},
}};

}  // namespace

const std::array<MethodParams, 4>& Methods() { return kMethods; }

// A number outside 1 to 4 throws std::out_of_range; 0 does too, since -1 turns into a huge index.
const MethodParams& Method(int number) { return kMethods.at(static_cast<std::size_t>(number - 1)); }

// points / 2^(points - 1): 3 points give 3 / 4 = 0.75.
double Answer(int points) { return points / std::ldexp(1.0, points - 1); }

// What each method's estimate tends to. For 4 points method 2 gives 5 / 16 = 0.3125, where Answer
// gives 0.5.
double Limit(int method, int points) {
  switch (method) {
    case 1: return 0.5;
    case 2: return (points + 1) / std::ldexp(1.0, points);
    default: return Answer(points);
  }
}

// Draws one Fill per trial, as Count does. The line is built after the test, so it shows X as the
// test left it.
std::int32_t ListTrials(const MethodParams& m, RandomSource& rng, double* X, int n, std::int32_t listed,
                        const std::function<void(const std::string&)>& line) {
  std::int32_t successes = 0;
  for (std::int32_t i = 0; i < listed; ++i) {
    rng.Fill(X, n);
    const bool success = m.test(X, n);
    successes += success;
    if (m.sampleLines) line(SampleLine(m, X, n, success));
  }
  return successes;
}

bool LineAfterSamples(const MethodParams& m, std::size_t listed) {
  return m.summaryLine && listed == static_cast<std::size_t>(kSampleTrials);
}

// Throws if the text does not fit the buffer. The separator replaces the first dot, and text
// without one stays unchanged.
std::string FormatFixed(double v, int decimals, std::string_view separator) {
  char buf[64];
  const auto [end, ec] = FixedChars(buf, buf + sizeof buf, v, decimals);
  if (ec != std::errc()) throw std::runtime_error("Number too long to format");
  std::string s(buf, end);
  if (const auto dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, separator);
  return s;
}

// trials must not be 0, as it is the divisor.
std::string EstimateText(std::uint64_t successes, std::uint64_t trials, std::string_view separator) {
  return FormatFixed(static_cast<double>(successes) / static_cast<double>(trials), 3, separator);
}

// Dividing by 100 gives a percentage of 10,000 trials: 7,512 successes become 75.12.
std::string SampleShareText(std::int32_t successCount, std::string_view separator) {
  return FormatFixed(successCount / 100.0, 2, separator);
}

// Each value ends in a comma, so the word follows directly: 0.125,0.500,0.750,Success, for method
// 3.
std::string SampleLine(const MethodParams& m, const double* X, int n, bool success) {
  std::string s;
  for (int j = 0; j < n; ++j) {
    s += FormatFixed(X[j], 3, ".");
    s += ',';
  }
  s += success ? m.successWord : m.failWord;
  return s;
}

}  // namespace hq
