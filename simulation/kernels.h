#pragma once

// Branch-free forms of the trial tests for a point count fixed at compile
// time. Each gives the same verdict as its literal form in strategies.h for
// every set of points in [0, 1); the differential tests hold them to that.
// They neither sort nor write X, so they cannot produce sample lines.

#include "strategies.h"

namespace hq::kernels {

template <int N>
inline void MinMax(const double* X, double& lo, double& hi) {
  lo = X[0];
  hi = X[0];
  for (int j = 1; j < N; ++j) {
    lo = X[j] < lo ? X[j] : lo;
    hi = X[j] > hi ? X[j] : hi;
  }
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
    double lo, hi;
    MinMax<N>(X, lo, hi);
    return !(hi - lo >= 0.5);
  }
};

// A gap of half a turn between sorted neighbours a < b needs a < 0.5 <= b:
// below 0.5, b - a <= b < 0.5; at or above it, b - a is exact and below 0.5.
// So a is the largest point below 0.5 and b the smallest point at or above
// it, and the only other gap to test is the wrap-around from max to min.
struct SortedGap {
  template <int N>
  static bool Test(const double* X) {
    double lo, hi;
    MinMax<N>(X, lo, hi);
    double maxLower = -1.0;  // none yet
    double minUpper = 2.0;   // none yet
    for (int j = 0; j < N; ++j) {
      const double a = X[j] < 0.5 ? X[j] : -1.0;
      const double b = X[j] >= 0.5 ? X[j] : 2.0;
      maxLower = a > maxLower ? a : maxLower;
      minUpper = b < minUpper ? b : minUpper;
    }
    // With no point below 0.5 there is no such gap. With none above, the
    // wrap-around gap exceeds 0.5 anyway.
    const double across = maxLower >= 0.0 ? minUpper - maxLower : 0.0;
    const bool wrap = (lo + 1.0) - hi >= 0.5;
    return wrap | (across >= 0.5);
  }
};

// The sweep, counting for each point how many points fall inside its
// interval instead of branching on each one.
struct SemicircleSweep {
  template <int N>
  static bool Test(const double* X) {
    if constexpr (N == 1) {
      return true;
    } else {
      bool any = false;
      for (int j = 0; j < N; ++j) {
        const bool first = X[j] < 0.5;
        const double xstart = first ? X[j] : X[j] - 0.5;
        const double xend = first ? X[j] + 0.5 : X[j];
        int inside = 0;
        for (int k = 0; k < N; ++k) inside += (X[k] >= xstart) & (X[k] < xend);
        // Point j itself is inside when it starts its interval, outside
        // when it ends it.
        inside -= first;
        any |= (inside == 0) | (inside == N - 1);
      }
      return any;
    }
  }
};

}  // namespace hq::kernels
