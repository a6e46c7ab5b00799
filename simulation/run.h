// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "simulation/random_source.h"

namespace hq {

constexpr int kMinPoints = 1;
constexpr int kMaxPoints = 10;
constexpr std::int32_t kSampleTrials = 100;  // trials listed as sample lines

// The literal trial test: may reorder X; the sample line shows X as it
// leaves it.
using TrialTest = bool (*)(double* X, int n);
// Draws and tests `trials` trials of a fixed point count; returns the
// number of successes.
using CountLoop = std::int32_t (*)(RandomSource& rng, double* X, std::int32_t trials);

struct MethodParams {
  int number;               // 1..4
  const char* caption;      // the button's, untranslated
  std::int32_t total;       // trials per run
  int fixedPoints;          // 0: read the point-count field
  bool sampleLines;         // list trials 1..100
  const char* successWord;  // verdict words of a sample line
  const char* failWord;
  bool summaryLine;  // after the 100th sample line
  TrialTest test;
  std::array<CountLoop, kMaxPoints + 1> count;  // indexed by point count
};

// The four methods, in button order.
const std::array<MethodParams, 4>& Methods();
const MethodParams& Method(int number);

// The puzzle's answer: the chance N/2^(N-1) that N random points on a
// circle lie within one semicircle.
double Answer(int points);
// What method `method`'s estimate tends to at `points` points: 1/2 for
// Method 1, (N+1)/2^N for Method 2, the answer for Methods 3 and 4.
double Limit(int method, int points);

// The listed trials, the same for a window run and an experiment's first
// ones: draws `listed` trials of n points, decides each through the literal
// test and hands its sample line (Methods 3 and 4) to `line` as soon as it
// is made. Returns the successes among them.
std::int32_t ListTrials(const MethodParams& m, RandomSource& rng, double* X, int n, std::int32_t listed,
                        const std::function<void(const std::string&)>& line);
// Whether a line follows `listed` sample lines: Method 4's summary after
// the hundredth; none otherwise.
bool LineAfterSamples(const MethodParams& m, std::size_t listed);

// Fixed-point text of v with `decimals` digits after `separator`.
std::string FormatFixed(double v, int decimals, std::string_view separator);
// The estimate of the result message, successes / trials with three
// decimals, and the share of Method 4's summary line, the successes among
// the sample trials with two: every front end shows the same digits.
std::string EstimateText(std::uint64_t successes, std::uint64_t trials, std::string_view separator);
std::string SampleShareText(std::int32_t successCount, std::string_view separator);
// Values with three decimals and a point, each followed by a comma, then
// the verdict word. Always a point: the diagram reads the lines back.
std::string SampleLine(const MethodParams& m, const double* X, int n, bool success);

}  // namespace hq
