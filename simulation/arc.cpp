// SPDX-License-Identifier: MIT
#include "simulation/arc.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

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

bool SweepTest(const double* X, int n, const Arc& arc) {
  for (int j = 0; j < n; ++j) {
    bool after = n > 1, before = n > 1;
    const std::uint64_t here = Steps(X[j]);
    for (int k = 0; k < n; ++k) {
      if (k == j) continue;
      const std::uint64_t there = Steps(X[k]);
      after = after && Within((there - here) & (kSteps - 1), arc);
      before = before && Within((here - there) & (kSteps - 1), arc);
    }
    if (after || before) return true;
  }
  return false;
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
  return sum;
}

bool ArcTest(int method, double* X, int n, const Arc& arc) {
  switch (method) {
    case 3: return LargestGapTest(X, n, arc);
    case 4: return SweepTest(X, n, arc);
    default: throw std::invalid_argument("only Methods 3 and 4 take an arc");
  }
}

}  // namespace hq
