// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

// What each method's estimate tends to, written out for the tests: Method 1
// 1/2, Method 2 (N+1)/2^N, Methods 3 and 4 the answer N/2^(N-1).
inline double ExpectedLimit(int method, int n) {
  switch (method) {
    case 1: return 0.5;
    case 2: return (n + 1) / std::pow(2.0, n);
    default: return n / std::pow(2.0, n - 1);
  }
}
