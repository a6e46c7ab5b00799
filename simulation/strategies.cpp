// SPDX-License-Identifier: MIT
#include "simulation/strategies.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace hq {

void swap(double& a, double& b) {
  const double t = a;
  a = b;
  b = t;
}

void ExchangeSort(double* X, int n) {
  for (int j = 0; j <= n - 2; ++j)
    for (int k = j + 1; k <= n - 1; ++k)
      if (X[j] > X[k]) swap(X[j], X[k]);
}

bool PairwiseSpreadTest(double A, double B, double C) {
  const double T1 = std::fabs(A - B);
  const double T2 = std::fabs(A - C);
  const double T3 = std::fabs(B - C);
  return std::max({T1, T2, T3}) < 0.5;
}

bool SortedSpreadTest(double* X, int n) {
  ExchangeSort(X, n);
  bool success = true;
  for (int j = 1; j <= n - 1; ++j) {
    if (X[j] - X[0] >= 0.5) {
      success = false;
      break;
    }
  }
  return success;
}

bool SortedGapTest(double* X, int n) {
  ExchangeSort(X, n);
  X[n] = X[0] + 1.0;  // the smallest point again, one turn later
  bool success = false;
  for (int j = 0; j <= n - 1; ++j) {
    if (X[j + 1] - X[j] >= 0.5) {
      success = true;
      break;
    }
  }
  return success;
}

bool SemicircleSweepTest(const double* X, int n) {
  // A single point always lies within a semicircle. The sweep below has no
  // other point to put on either side and would call it a failure.
  if (n == 1) return true;
  bool success = false;
  for (int j = 0; j <= n - 1; ++j) {
    double xstart, xend;  // [xstart, xend) never crosses the top
    if (X[j] < 0.5) {
      xstart = X[j];
      xend = X[j] + 0.5;
    } else {
      xstart = X[j] - 0.5;
      xend = X[j];
    }
    bool L = false;
    bool R = false;
    for (int k = 0; k <= n - 1; ++k) {
      if (k == j) continue;
      if (X[k] < xstart)
        L = true;
      else if (X[k] >= xend)
        L = true;
      else
        R = true;
    }
    success = (L != R);
    if (success) break;
  }
  return success;
}

}  // namespace hq
