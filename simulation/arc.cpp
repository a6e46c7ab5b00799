// SPDX-License-Identifier: MIT
#include "simulation/arc.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "simulation/run.h"

namespace hq {
namespace {

constexpr std::uint64_t kSteps = std::uint64_t{1} << 53;  // a turn in the points' steps
using Wide = unsigned __int128;

bool ReadWhole(std::string_view s, std::uint64_t& value) {
  if (s.empty() || s.size() > 19) return false;
  value = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return true;
}

std::optional<Arc> Reduced(std::uint64_t numerator, std::uint64_t denominator) {
  if (numerator == 0 || denominator == 0 || numerator > denominator) return std::nullopt;
  const std::uint64_t d = std::gcd(numerator, denominator);
  const Arc arc{numerator / d, denominator / d};
  if (arc.denominator > kMaxArcDenominator) return std::nullopt;
  return arc;
}

// The point's step count: every point is a whole number of 2^-53 turns.
std::uint64_t Steps(double x) { return static_cast<std::uint64_t>(std::ldexp(x, 53)); }

// Whether `distance` steps is at most the arc: distance * q <= p * 2^53.
bool Within(std::uint64_t distance, const Arc& arc) {
  return Wide{distance} * arc.denominator <= Wide{arc.numerator} * kSteps;
}

bool LargestGapTest(double* X, int n, const Arc& arc) {
  std::sort(X, X + n);
  // The points lie in the arc from X[j] exactly when the gap before X[j]
  // leaves at most the arc for them.
  for (int j = 0; j < n; ++j) {
    const std::uint64_t span = j == 0 ? Steps(X[n - 1]) - Steps(X[0]) : kSteps - (Steps(X[j]) - Steps(X[j - 1]));
    if (Within(span, arc)) return true;
  }
  return false;
}

SweepStop ArcSweepStop(const double* X, int n, const Arc& arc) {
  for (int j = 0; j < n; ++j) {
    bool after = true, before = true;  // one point alone always fits
    const std::uint64_t here = Steps(X[j]);
    for (int k = 0; k < n; ++k) {
      if (k == j) continue;
      const std::uint64_t there = Steps(X[k]);
      after = after && Within((there - here) & (kSteps - 1), arc);
      before = before && Within((here - there) & (kSteps - 1), arc);
    }
    if (after || before) return {j, after};
  }
  return {};
}

// The semicircle's sweep as Method 4 runs it: the half [xstart, xend) that
// never crosses the top, a point at xstart inside and one at xend outside.
SweepStop SemicircleSweepStop(const double* X, int n) {
  if (n == 1) return {0, true};
  for (int j = 0; j < n; ++j) {
    const bool low = X[j] < 0.5;
    const double xstart = low ? X[j] : X[j] - 0.5, xend = low ? X[j] + 0.5 : X[j];
    bool L = false, R = false;
    for (int k = 0; k < n; ++k) {
      if (k == j) continue;
      (X[k] < xstart || X[k] >= xend ? L : R) = true;
    }
    // All inside: the half after a low point, before a high one; all
    // outside: the other half.
    if (L != R) return {j, R == low};
  }
  return {};
}

bool SweepTest(const double* X, int n, const Arc& arc) { return ArcSweepStop(X, n, arc).point >= 0; }

// num / den rounded to the nearest double (ties to even), for
// 0 < num < den: the quotient's bits by long division, the first 53 of
// them after its leading one, a guard bit and whether anything is left.
double Quotient(Wide num, Wide den) {
  int exponent = 0;
  std::uint64_t bits = 0;
  int taken = 0;
  while (taken < 54) {
    num <<= 1;  // below 2 den, which fits: den < 2^127
    const bool bit = num >= den;
    if (bit) num -= den;
    --exponent;
    if (taken > 0 || bit) {
      bits = bits << 1 | static_cast<std::uint64_t>(bit);
      ++taken;
    }
  }
  const bool guard = bits & 1, sticky = num != 0;
  bits >>= 1;
  if (guard && (sticky || (bits & 1))) ++bits;  // 2^53 after a carry is still exact
  return std::ldexp(static_cast<double>(bits), exponent + 1);
}

// The answer as the fraction sum / q^(N-1) in whole numbers, correctly
// rounded; nothing where q^(N-1) is too large for 128 bits to hold the
// terms (denominators above about 9,000 at ten points).
std::optional<double> ExactAnswer(int points, const Arc& arc) {
  const Wide p = arc.numerator, q = arc.denominator;
  Wide den = 1;
  for (int i = 1; i < points; ++i)
    if (__builtin_mul_overflow(den, q, &den)) return std::nullopt;
  // Every term is at most C(N, k) q^(N-1) < 2^10 q^(N-1), and so is their sum.
  if (den >> 116) return std::nullopt;
  using Signed = __int128;
  Signed num = 0, binomial = 1;
  for (int k = 1; k <= points && q > k * (q - p); ++k) {
    binomial = binomial * (points - k + 1) / k;
    Signed power = 1;
    for (int i = 1; i < points; ++i) power *= static_cast<Signed>(q - k * (q - p));
    num += k % 2 ? binomial * power : -binomial * power;
  }
  if (num <= 0 || static_cast<Wide>(num) >= den) return std::nullopt;  // not in (0, 1): cannot be
  return Quotient(static_cast<Wide>(num), den);
}

}  // namespace

std::optional<Arc> ParseArc(std::string_view text) {
  std::uint64_t numerator = 0, denominator = 1;
  if (const auto slash = text.find('/'); slash != std::string_view::npos) {
    if (!ReadWhole(text.substr(0, slash), numerator) || !ReadWhole(text.substr(slash + 1), denominator))
      return std::nullopt;
    return Reduced(numerator, denominator);
  }
  const auto point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view digits = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if ((whole.empty() && digits.empty()) || digits.size() > 12) return std::nullopt;
  if (point != std::string_view::npos && digits.empty()) return std::nullopt;
  std::uint64_t w = 0, f = 0;
  if (!whole.empty() && !ReadWhole(whole, w)) return std::nullopt;
  if (!digits.empty() && !ReadWhole(digits, f)) return std::nullopt;
  if (w > 1) return std::nullopt;
  for (std::size_t i = 0; i < digits.size(); ++i) denominator *= 10;
  return Reduced(w * denominator + f, denominator);
}

std::string ArcText(const Arc& arc) {
  if (arc.numerator == arc.denominator) return "1";
  return std::to_string(arc.numerator) + "/" + std::to_string(arc.denominator);
}

double ArcAnswer(int points, const Arc& arc) {
  if (arc.numerator == arc.denominator) return 1.0;
  // The semicircle's answer as it has always been printed, to the last bit.
  if (arc.IsSemicircle()) return Answer(points);
  // An arc of at least 1 - 1/N holds every set of N points, as the largest
  // of their N gaps is at least 1/N; the sum would only round to about 1.
  if (static_cast<std::uint64_t>(points) * (arc.denominator - arc.numerator) <= arc.denominator) return 1.0;
  if (const std::optional<double> exact = ExactAnswer(points, arc)) return *exact;
  const std::uint64_t p = arc.numerator, q = arc.denominator;
  const std::uint64_t terms = std::min<std::uint64_t>(q / (q - p), static_cast<std::uint64_t>(points));
  double sum = 0, binomial = 1;
  for (std::uint64_t k = 1; k <= terms; ++k) {
    binomial = binomial * static_cast<double>(points - static_cast<int>(k) + 1) / static_cast<double>(k);
    // 1 - k (1 - a) = (q - k (q - p)) / q, exact in whole numbers.
    const double base = static_cast<double>(q - k * (q - p)) / static_cast<double>(q);
    const double term = binomial * std::pow(base, points - 1);
    sum += k % 2 ? term : -term;
  }
  // Near the whole circle the terms cancel to about 1 and their rounding
  // could carry the sum past it.
  return std::clamp(sum, 0.0, 1.0);
}

double Limit(int method, int points, const Arc& arc) {
  return arc.IsSemicircle() ? Limit(method, points) : ArcAnswer(points, arc);
}

SweepStop SweepStopOf(const double* X, int n, const Arc& arc) {
  return arc.IsSemicircle() ? SemicircleSweepStop(X, n) : ArcSweepStop(X, n, arc);
}

bool ArcTest(int method, double* X, int n, const Arc& arc) {
  if (n < kMinPoints || n > kMaxPoints) throw std::out_of_range("Point count out of range: " + std::to_string(n));
  if (arc.IsSemicircle() && (method == 3 || method == 4)) {
    // The method's own test, as every run decides the semicircle; Method 3's
    // writes X[n], which the caller need not have.
    double Y[kMaxPoints + 1];
    std::copy(X, X + n, Y);
    const bool success = Method(method).test(Y, n);
    std::copy(Y, Y + n, X);
    return success;
  }
  switch (method) {
    case 3: return LargestGapTest(X, n, arc);
    case 4: return SweepTest(X, n, arc);
    default: throw std::invalid_argument("only Methods 3 and 4 take an arc");
  }
}

}  // namespace hq
