// SPDX-License-Identifier: MIT
#pragma once

// The puzzle beyond the circle: N random points on the sphere in D
// dimensions, and the chance that all of them lie in one closed hemisphere
// (Wendel's theorem). D = 2 is the circle, which keeps its own methods; for
// D = 3..6 each point is a unit direction drawn from the engine's streams
// with +, -, *, / and sqrt alone, and each trial is decided by
// HalfSpaceTest, so that a seed gives the same count on every processor and
// in the page, on one thread or many.

#include <cstdint>

#include "simulation/random_source.h"

namespace hq {

constexpr int kMinDimension = 2;
constexpr int kMaxDimension = 6;

// Wendel's answer 2^(1-N) * sum over k = 0 .. D-1 of C(N-1, k): 1 for
// N <= D, N/2^(N-1) for D = 2 (exactly Answer(points)), 7/8 for four
// points on the ordinary sphere. Every value is a whole number times a
// power of two, so the double is exact. Throws std::invalid_argument for a
// dimension outside 2..6 or a point count outside 1..10.
double HemisphereAnswer(int dimension, int points);

// Throws std::invalid_argument unless the engine can run `method` in
// `dimension` dimensions: any method on the circle (D = 2); in 3 to 6
// dimensions Method 3's generalisation (HalfSpaceTest) only, for the
// semicircle's question (no other arc) and without sample lines, which
// are the circle's.
void CheckDimension(int method, int dimension, bool otherArc, bool samples);

// Whether the n unit vectors P[0..n-1] (row i at P + i * d) lie in one
// closed half-space through the centre. Always for n <= d. Otherwise a
// bounding hyperplane can be turned about the centre, keeping every point
// on its side, until it meets d - 1 of the points: so the candidates are
// the hyperplanes through each d - 1 of them, each with both sides.
// Decided exactly for points in general position (see hemisphere.cpp for
// the ties).
bool HalfSpaceTest(const double* P, int n, int d);
// HalfSpaceTest's verdict with the hemisphere it found, for a view that
// shows it: on a success `normal` (d values) is a unit vector with
// normal . p >= 0 for every point p, up to the test's tie. For n <= d
// points in general position every product is positive and equal; for
// more, the first of HalfSpaceTest's candidates that holds every point,
// so the hemisphere's boundary passes through d - 1 of them. On a failure
// `normal` holds nothing of use.
bool HalfSpaceNormal(const double* P, int n, int d, double* normal);

// A direction uniform on the sphere in d dimensions: d values from `rng`
// mapped onto the cube [-1, 1)^d, until they fall inside the unit ball and
// outside a small ball about the centre, then divided by their length.
void DrawDirection(PcgRandom& rng, int d, double* u);

// The stream values that one trial owns: trial t of a block starts t *
// kTrialValues values into its block's stream, however many it drew, so a
// piece of the block starts in one skip. A trial of ten points in six
// dimensions draws about 750 on average; going past the reserve would take
// fewer than ten points in 10,922 draws that each land in the ball with a
// chance of 8%, which never happens (and would only reuse the next trial's
// values, on every platform alike).
constexpr std::uint64_t kTrialValues = std::uint64_t{1} << 16;

// The n points of one trial, from `rng` at the trial's start; leaves `rng`
// at the start of the next trial.
void DrawTrial(PcgRandom& rng, int d, int n, double* P);
// Draws and decides `trials` trials in a row from `rng` at the first one's
// start; returns the successes.
std::int32_t CountHalfSpaceTrials(PcgRandom& rng, int d, int n, std::int32_t trials);
// The points of trial `trial` (0 for the first) of an experiment in d
// dimensions with `seed` and `firstBlock`, for a view that shows one.
void TrialPoints(std::uint64_t seed, std::uint64_t firstBlock, std::uint64_t trial, int d, int n, double* P);

// The successes among `trials` trials of `points` points in `dimension`
// dimensions from `seed`, on `threads` threads (0: every core); the same
// count whatever the threads. An experiment with the plan's dimension set
// (simulation/experiment.h) gives the same, with progress, cuts and cancel;
// in two dimensions it is the circle's Method 3.
std::uint64_t RunHemisphere(int dimension, int points, std::uint64_t trials, std::uint64_t seed, unsigned threads);

}  // namespace hq
