// SPDX-License-Identifier: MIT
#include "simulation/sphere_stream.h"

#include <algorithm>
#include <cmath>

#include "simulation/experiment.h"
#include "simulation/hemisphere.h"
#include "simulation/run.h"

namespace hq {
namespace {

// Draws random point sets on the sphere and decides for each whether one hemisphere holds them
// all, either one trial at a time with its reason or many at once as a bare count. The position
// rests on trials_ alone: EnterBlock derives block and offset from it, so Next, Count and Advance
// can be mixed freely as long as rng_ is re-seated whenever a block ends or trials are skipped.
constexpr int kD = 3;

// Runs in the initialiser of plan_, so a bad point count throws before EnterBlock seeds anything.
SpherePlan Checked(const SpherePlan& plan) {
  (void)HemisphereAnswer(kD, plan.points);  // throws for a point count out of range
  return plan;
}

}  // namespace

std::vector<std::pair<int, int>> HullEdges(const double* P, int n) {
  std::vector<std::pair<int, int>> edges;
  const auto add = [&](int i, int j) {
    // Smaller index first, so an edge shared by two faces compares equal and is kept once.
    const std::pair<int, int> e(std::min(i, j), std::max(i, j));
    if (std::find(edges.begin(), edges.end(), e) == edges.end()) edges.push_back(e);
  };
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      for (int c = b + 1; c < n; ++c) {
        const double* p = P + a * kD;
        double u[kD], v[kD];
        for (int k = 0; k < kD; ++k) {
          u[k] = P[b * kD + k] - p[k];
          v[k] = P[c * kD + k] - p[k];
        }
        // The cross product u x v is normal to the triangle's plane; the sign of a dot product
        // with it tells a point's side.
        const double w[kD] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        bool above = false, below = false;
        for (int i = 0; i < n; ++i) {
          if (i == a || i == b || i == c) continue;
          double dot = 0;
          for (int k = 0; k < kD; ++k) dot += (P[i * kD + k] - p[k]) * w[k];
          above = above || dot > 0;
          below = below || dot < 0;
        }
        // With n = 4 each triple leaves one point, so all four faces pass and their 12 edges
        // reduce to 6.
        if (above && below) continue;
        add(a, b);
        add(b, c);
        add(a, c);
      }
  std::sort(edges.begin(), edges.end());
  return edges;
}

SphereStream::SphereStream(const SpherePlan& plan) : plan_(Checked(plan)) { EnterBlock(); }

// Where trial trials_ + 1 draws from: its block's stream, moved on.
void SphereStream::EnterBlock() {
  rng_.Seed(plan_.seed, plan_.firstBlock + trials_ / kBlockTrials);
  rng_.Skip(trials_ % kBlockTrials * kTrialValues);
}

SphereTrial SphereStream::Make(const double* P, std::uint64_t number) const {
  const int n = plan_.points;
  SphereTrial t;
  t.number = number;
  for (int i = 0; i < n; ++i) t.points.push_back({P[i * kD], P[i * kD + 1], P[i * kD + 2]});
  double normal[kMaxDimension] = {};
  t.success = HalfSpaceNormal(P, n, kD, normal);
  if (t.success)
    t.normal = {normal[0], normal[1], normal[2]};
  else
    t.hullEdges = HullEdges(P, n);
  return t;
}

SphereTrial SphereStream::Next() {
  double P[kMaxPoints * kD];
  DrawTrial(rng_, kD, plan_.points, P);
  const SphereTrial t = Make(P, ++trials_);
  successes_ += t.success;
  // The finished block's stream must not run on: the next trial belongs to a new one.
  if (trials_ % kBlockTrials == 0) EnterBlock();
  return t;
}

SphereTrial SphereStream::Last() const {
  if (trials_ == 0) return {};
  double P[kMaxPoints * kD];
  // Trial numbers start at 1, stream indices at 0; rng_ stays where it is.
  TrialPoints(plan_.seed, plan_.firstBlock, trials_ - 1, kD, plan_.points, P);
  return Make(P, trials_);
}

std::uint64_t SphereStream::Count(std::uint64_t count) {
  std::uint64_t successes = 0;
  while (count > 0) {
    // Up to the end of the current block, in pieces an int32 holds.
    const std::uint64_t room = kBlockTrials - trials_ % kBlockTrials;
    const auto piece = static_cast<std::int32_t>(std::min(count, room));
    successes += static_cast<std::uint64_t>(CountHalfSpaceTrials(rng_, kD, plan_.points, piece));
    trials_ += static_cast<std::uint64_t>(piece);
    count -= static_cast<std::uint64_t>(piece);
    if (trials_ % kBlockTrials == 0) EnterBlock();
  }
  successes_ += successes;
  return successes;
}

void SphereStream::Advance(std::uint64_t count, std::uint64_t successes) {
  trials_ += count;
  successes_ += successes;
  EnterBlock();
}

}  // namespace hq
