// SPDX-License-Identifier: MIT
#include "simulation/start_tally.h"

#include <algorithm>
#include <array>

#include "simulation/arc.h"
#include "simulation/experiment.h"
#include "simulation/run.h"

namespace hq {

int StartOf(const double* drawn, int n) {
  if (n <= 1) return 0;
  // The places in ascending order of their points, equal points in
  // drawing order (an insertion sort: ten at most, and no buffer).
  std::array<int, kMaxPoints> order{};
  for (int i = 0; i < n; ++i) {
    int j = i;
    for (; j > 0 && drawn[order[j - 1]] > drawn[i]; --j) order[j] = order[j - 1];
    order[j] = i;
  }
  // The gap after sorted point j is from it to the next, the last one's
  // across the top to the smallest; the start is the point after the
  // widest.
  int widest = 0;
  double widestLength = -1;
  for (int j = 0; j < n; ++j) {
    const double next = j + 1 < n ? drawn[order[j + 1]] : drawn[order[0]] + 1.0;
    const double length = next - drawn[order[j]];
    if (length > widestLength) {
      widestLength = length;
      widest = j;
    }
  }
  return order[(widest + 1) % n];
}

StartTally::StartTally(const StreamPlan& plan) : plan_(plan) {
  const TrialStream checked(plan);  // refuses what the stream refuses
  starts_.assign(static_cast<std::size_t>(plan.points), 0);
}

void StartTally::Decide(const double* drawn) {
  const int n = plan_.points;
  double X[kMaxPoints + 1] = {};  // the test may sort its copy
  std::copy(drawn, drawn + n, X);
  const bool success =
      plan_.arc.IsSemicircle() ? Method(plan_.method).test(X, n) : ArcTest(plan_.method, X, n, plan_.arc);
  if (!success) return;
  ++starts_[static_cast<std::size_t>(StartOf(drawn, n))];
  ++successes_;
}

void StartTally::Add(const Trial& trial) {
  if (trial.success) {
    ++starts_[static_cast<std::size_t>(StartOf(trial.drawn.data(), plan_.points))];
    ++successes_;
  }
}

void StartTally::Count(std::uint64_t first, std::uint64_t count) {
  const int n = plan_.points;
  double X[kMaxPoints + 1] = {};
  for (std::uint64_t i = first; i < first + count; ++i) {
    // Trial i + 1 is trial i mod kBlockTrials of its block, as the stream draws it.
    if (i == first || i % kBlockTrials == 0) {
      rng_.Seed(plan_.seed, plan_.firstBlock + i / kBlockTrials);
      rng_.Skip(i % kBlockTrials * static_cast<std::uint64_t>(n));
    }
    rng_.Fill(X, n);
    Decide(X);
  }
}

}  // namespace hq
