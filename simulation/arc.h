// SPDX-License-Identifier: MIT
#pragma once

// Arcs other than the semicircle: the same question for an arc that is a
// fraction a of the circle. The semicircle keeps the methods' own tests;
// every other arc is decided exactly, on the 53-bit steps the points are
// made of, so that the two good methods agree trial by trial.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hq {

// A fraction numerator / denominator of the circle in (0, 1], in lowest
// terms. The default is the semicircle.
struct Arc {
  std::uint64_t numerator = 1;
  std::uint64_t denominator = 2;

  bool IsSemicircle() const { return numerator == 1 && denominator == 2; }
  double Value() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
  friend bool operator==(const Arc&, const Arc&) = default;
};

// The largest denominator an arc may have (a decimal takes up to twelve
// digits after the point).
constexpr std::uint64_t kMaxArcDenominator = 1'000'000'000'000;

// Reads "p/q" (whole numbers) or a decimal ("0.25", ".5", "1") with a
// point, as an arc in (0, 1]. Anything else, zero, more than the whole
// circle or a denominator above kMaxArcDenominator: nothing.
std::optional<Arc> ParseArc(std::string_view text);
// "p/q", or "1" for the whole circle.
std::string ArcText(const Arc& arc);

// The chance that `points` random points lie within one arc of a turn:
// sum over k = 1 .. floor(1 / (1 - a)) of (-1)^(k+1) C(N, k) (1 - k(1 - a))^(N-1),
// and 1 for the whole circle. N a^(N-1) for a <= 1/2; for the semicircle
// exactly Answer(points).
double ArcAnswer(int points, const Arc& arc);

// What method `method`'s estimate tends to for the arc: the semicircle's
// Limit(method, points), where the bad methods have their own; for any
// other arc, which only Methods 3 and 4 take, the exact answer.
double Limit(int method, int points, const Arc& arc);

// The verdict of Method 3 or 4 for an arc; for the semicircle the method's
// own test (X needs no more than n elements either way). Method 3 sorts
// X[0..n-1] (as its semicircle test does) and succeeds when the largest
// gap, the wrap-around included, is at least 1 - a; Method 4 leaves X in
// drawing order and succeeds at the first point with all the others within
// a turns after it or before it. One point always fits, as in the
// semicircle's tests. For any arc but the semicircle the two always agree.
// Throws std::invalid_argument for another method and std::out_of_range
// for n outside 1..10.
bool ArcTest(int method, double* X, int n, const Arc& arc);

// Where Method 4's sweep stops: the first point in drawing order with all
// the others within the arc after it (clockwise, `after`) or before it;
// point -1 where none has. For the semicircle as Method 4 decides it (the
// half through the point that does not cross the top), for any other arc as
// ArcTest does.
struct SweepStop {
  int point = -1;
  bool after = false;
};
SweepStop SweepStopOf(const double* X, int n, const Arc& arc);

}  // namespace hq
