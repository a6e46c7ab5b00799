// SPDX-License-Identifier: MIT
#pragma once

// Branch-free forms of the trial tests for a point count fixed at compile
// time. Each gives the same verdict as its literal form in strategies.h for
// every set of points in [0, 1) (negative zero excluded); the differential
// tests hold them to that. They neither sort nor write X, so they cannot
// produce sample lines.
//
// All four work from one pass over the points: the smallest and largest
// point, and the points on either side of 0.5 nearest to it. The
// comparisons run on the points' bit patterns, which order non-negative
// doubles as their values and compile to conditional moves, not to
// branches that a random point would mispredict.

#include <bit>
#include <cstdint>
#include <cstring>

#include "simulation/strategies.h"

namespace hq::kernels {

using Bits = std::int64_t;
// std::bit_cast where the library has it; a copy of the same bytes where it
// does not (older libc++, as in the WebAssembly build), which compilers
// turn into the same move.
template <class To, class From>
inline To BitCast(From from) {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
#endif
}
inline Bits ToBits(double x) { return BitCast<Bits>(x); }
inline double FromBits(Bits b) { return BitCast<double>(b); }

struct Extremes {
  double lo, hi;    // smallest and largest point
  double maxLower;  // largest point below 0.5
  double minUpper;  // smallest point at or above 0.5
  bool haveLower, haveUpper;
  Bits hiBits, maxLowerBits;
};

template <int N>
inline Extremes Scan(const double* X) {
  constexpr Bits kHalf = 0x3FE0000000000000;  // 0.5
  constexpr Bits kNone = INT64_MAX;
  Bits lo = kNone, hi = -1, maxLower = -1, minUpper = kNone;
  for (int j = 0; j < N; ++j) {
    const Bits b = ToBits(X[j]);
    lo = b < lo ? b : lo;
    hi = b > hi ? b : hi;
    // Masks, not selects: the compiler would branch on b < kHalf.
    const Bits isUpper = (kHalf - 1 - b) >> 63;  // all ones when b >= kHalf
    const Bits lower = b | isUpper;              // b, or -1
    const Bits upper = b | (~isUpper & kNone);   // b, or kNone
    maxLower = lower > maxLower ? lower : maxLower;
    minUpper = upper < minUpper ? upper : minUpper;
  }
  // An absent side's value is a NaN; every use of it is masked by its flag.
  return {FromBits(lo), FromBits(hi), FromBits(maxLower), FromBits(minUpper), maxLower >= 0, minUpper != kNone,
          hi,           maxLower};
}

template <int N>
inline int CountEqual(const double* X, Bits b) {
  int count = 0;
  for (int j = 0; j < N; ++j) count += ToBits(X[j]) == b;
  return count;
}

struct PairwiseSpread {
  template <int N>
  static bool Test(const double* X) {
    static_assert(N == 3);
    return PairwiseSpreadTest(X[0], X[1], X[2]);
  }
};

// After sorting, the literal test compares X[j] - X[0] with 0.5 for every
// j; rounding is monotonic, so the largest of those is max - min.
struct SortedSpread {
  template <int N>
  static bool Test(const double* X) {
    const Extremes e = Scan<N>(X);
    return !(e.hi - e.lo >= 0.5);
  }
};

// A gap of half a turn between sorted neighbours a < b needs a < 0.5 <= b:
// below 0.5, b - a <= b < 0.5; at or above it, b - a is exact and below 0.5.
// So a is the largest point below 0.5 and b the smallest at or above it,
// and the only other gap to test is the wrap-around from max to min. With
// no point at or above 0.5 that wrap-around gap exceeds 0.5 anyway.
struct SortedGap {
  template <int N>
  static bool Test(const double* X) {
    const Extremes e = Scan<N>(X);
    const bool wrap = (e.lo + 1.0) - e.hi >= 0.5;
    const bool across = e.haveLower & e.haveUpper & (e.minUpper - e.maxLower >= 0.5);
    return wrap | across;
  }
};

// The literal sweep succeeds at a point j when the other points all fall
// inside or all outside j's interval. That can happen only at four points:
// - the smallest point, below 0.5, with every point inside [lo, lo + 0.5);
// - the largest point, at or above 0.5 and not tied, with every other
//   point inside [hi - 0.5, hi);
// - the largest point below 0.5, not tied, with no point inside
//   [maxLower, maxLower + 0.5);
// - the smallest point at or above 0.5, with no point inside
//   [minUpper - 0.5, minUpper).
// Each bound is computed as the literal test computes it.
struct SemicircleSweep {
  template <int N>
  static bool Test(const double* X) {
    if constexpr (N <= 2) {
      // As the literal test: one point always fits, and of two points the
      // second lies on one side of the first one's diameter.
      return true;
    } else {
      const Extremes e = Scan<N>(X);
      const bool allInsideFromLo = (e.lo < 0.5) & (e.hi < e.lo + 0.5);
      const bool allInsideToHi = (e.hi >= 0.5) & (CountEqual<N>(X, e.hiBits) == 1) & (e.lo >= e.hi - 0.5);
      const bool noneAfterMaxLower =
          e.haveLower & (CountEqual<N>(X, e.maxLowerBits) == 1) & (!e.haveUpper | (e.minUpper >= e.maxLower + 0.5));
      const bool noneBeforeMinUpper = e.haveUpper & (!e.haveLower | (e.maxLower < e.minUpper - 0.5));
      return allInsideFromLo | allInsideToHi | noneAfterMaxLower | noneBeforeMinUpper;
    }
  }
};

}  // namespace hq::kernels
