// SPDX-License-Identifier: MIT
#pragma once

// The trials of the ordinary sphere one at a time, for a view that shows
// each: those of RunHemisphere in three dimensions with the same seed, in
// its order and from its streams (trial i is trial i mod kBlockTrials of
// block i / kBlockTrials, kTrialValues into its block's stream), so that
// after t trials the count is that of `hemiquest run --dimension 3` with
// t trials.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "simulation/random_source.h"

namespace hq {

struct SpherePlan {
  int points = 4;  // 1..10
  std::uint64_t seed = 0;
  std::uint64_t firstBlock = 0;
};

struct SphereTrial {
  std::uint64_t number = 0;                   // 1 for the first trial
  std::vector<std::array<double, 3>> points;  // unit vectors, as drawn
  bool success = false;
  std::array<double, 3> normal{};              // a success's hemisphere: normal . p >= 0 for every p
  std::vector<std::pair<int, int>> hullEdges;  // a failure's: the edges of the points' hull, which holds the centre
};

// The edges of the convex hull of n points in three dimensions (n >= 4 in
// general position): the pairs (i < j) that bound a face, a triangle whose
// plane has every other point on one side. Brute force, for at most ten.
std::vector<std::pair<int, int>> HullEdges(const double* P, int n);

class SphereStream {
 public:
  // Throws std::invalid_argument for a point count outside 1..10.
  explicit SphereStream(const SpherePlan& plan);

  const SpherePlan& Plan() const { return plan_; }
  std::uint64_t Trials() const { return trials_; }        // done so far
  std::uint64_t Successes() const { return successes_; }  // among them

  // The next trial, with its points, verdict and reason.
  SphereTrial Next();
  // The next `count` trials only counted; returns their successes.
  std::uint64_t Count(std::uint64_t count);
  // The last trial again, drawn anew from its stream (none before the first).
  SphereTrial Last() const;
  // Moved on by `count` trials counted elsewhere, `successes` of them.
  void Advance(std::uint64_t count, std::uint64_t successes);

 private:
  void EnterBlock();
  SphereTrial Make(const double* P, std::uint64_t number) const;

  SpherePlan plan_;
  PcgRandom rng_{0};
  std::uint64_t trials_ = 0, successes_ = 0;
};

}  // namespace hq
