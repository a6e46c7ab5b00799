// SPDX-License-Identifier: MIT
#include "simulation/arc_count.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "simulation/run.h"

namespace hq {
namespace {

// The arc in the points' own terms. A point is k / 2^53, so a stretch of
// d steps fits the arc p/q exactly when d q <= p 2^53, that is when
// d <= floor(p 2^53 / q); that bound, times 2^-53, is a double, and so are
// every difference of two points and one turn less such a bound. The
// comparisons below are therefore exact, the same as ArcTest's.
struct Bounds {
  double span;  // the most the points may spread
  double gap;   // a gap at least this long leaves them within the arc
};

Bounds BoundsOf(const Arc& arc) {
  const unsigned __int128 steps = (static_cast<unsigned __int128>(arc.numerator) << 53) / arc.denominator;
  const double span = static_cast<double>(static_cast<std::uint64_t>(steps)) * 0x1.0p-53;
  return {span, 1.0 - span};
}

// Sorts X[0..N-1] by a network of minima and maxima (no branch to
// mispredict), then looks at the spread and the gaps between neighbours:
// the points fit the arc when the spread does, or when one gap is long
// enough for the rest to fit from the point after it to the one before.
template <int N>
bool Fits(double* X, Bounds b) {
#pragma GCC unroll 10
  for (int round = 0; round < N; ++round)
#pragma GCC unroll 10
    for (int j = round & 1; j + 1 < N; j += 2) {
      const double lo = std::min(X[j], X[j + 1]), hi = std::max(X[j], X[j + 1]);
      X[j] = lo;
      X[j + 1] = hi;
    }
  bool fits = X[N - 1] - X[0] <= b.span;
#pragma GCC unroll 10
  for (int j = 1; j < N; ++j) fits |= X[j] - X[j - 1] >= b.gap;
  return fits;
}

template <int N>
std::int32_t Count(PcgRandom& rng, Bounds b, std::int32_t trials) {
  double X[N];
  std::int32_t successes = 0;
  for (std::int32_t i = 0; i < trials; ++i) {
    rng.Fill(X, N);
    successes += Fits<N>(X, b);
  }
  return successes;
}

using Counter = std::int32_t (*)(PcgRandom&, Bounds, std::int32_t);

template <int... N>
constexpr std::array<Counter, kMaxPoints + 1> Counters(std::integer_sequence<int, N...>) {
  return {nullptr, &Count<N + 1>...};
}

}  // namespace

bool TakesArc(int method, const Arc& arc) { return arc.IsSemicircle() || method == 3 || method == 4; }

void CheckArc(int method, const Arc& arc) {
  const std::uint64_t p = arc.numerator, q = arc.denominator;
  if (p == 0 || p > q || q > kMaxArcDenominator || std::gcd(p, q) != 1)
    throw std::invalid_argument("The arc must be a fraction in lowest terms in (0, 1], not " + std::to_string(p) + "/" +
                                std::to_string(q));
  if (!TakesArc(method, arc))
    throw std::invalid_argument("Method " + std::to_string(method) + " is defined for the semicircle only, not for " +
                                ArcText(arc));
}

std::int32_t ListArcTrials(int method, const Arc& arc, RandomSource& rng, double* X, int n, std::int32_t listed,
                           const std::function<void(const std::string&)>& line) {
  const MethodParams& m = Method(method);
  std::int32_t successes = 0;
  for (std::int32_t i = 0; i < listed; ++i) {
    rng.Fill(X, n);
    const bool success = ArcTest(method, X, n, arc);
    successes += success;
    line(SampleLine(m, X, n, success));
  }
  return successes;
}

std::int32_t CountArcTrials(const Arc& arc, PcgRandom& rng, int n, std::int32_t trials) {
  static constexpr std::array<Counter, kMaxPoints + 1> kCounters =
      Counters(std::make_integer_sequence<int, kMaxPoints>{});
  return kCounters.at(static_cast<std::size_t>(n))(rng, BoundsOf(arc), trials);
}

}  // namespace hq
