// SPDX-License-Identifier: MIT
#pragma once

// The trial tests in their literal form: each decides whether the points of
// one trial lie within one semicircle, the way its method's button claims.
// Points are fractions of a full turn in [0, 1), clockwise from the top.

namespace hq {

void swap(double& a, double& b);

// Ascending exchange sort of X[0..n-1]; equal values are never exchanged.
void ExchangeSort(double* X, int n);

// Method 1 (wrong): the three points lie less than half a turn apart
// along [0, 1), ignoring the wrap-around at the top.
bool PairwiseSpreadTest(double A, double B, double C);

// Method 2 (wrong): sorts X[0..n-1]; success when the spread from the
// smallest to the largest point is below half a turn.
bool SortedSpreadTest(double* X, int n);

// Method 3: sorts X[0..n-1], writes X[n] := X[0] + 1.0 (X needs n + 1
// elements) and looks for a gap of at least half a turn between neighbours.
bool SortedGapTest(double* X, int n);

// Method 4: looks for a point whose diameter leaves all the other points on
// one side. X is left in drawing order.
bool SemicircleSweepTest(const double* X, int n);

}  // namespace hq
