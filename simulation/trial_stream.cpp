// SPDX-License-Identifier: MIT
#include "simulation/trial_stream.h"

#include <algorithm>
#include <stdexcept>

#include "simulation/experiment.h"

namespace hq {
namespace {

// Deals out an experiment's trials from block-based random streams, singly or many at a time, once
// the plan has been checked. The trial count alone fixes the stream position: its quotient by the
// block size picks the stream, its remainder the draws to skip. Next, Count and Advance therefore
// move the count first and then reposition the generator at a block's end or after a jump; without
// that, later trials would draw from the wrong stream. Last redraws from a generator of its own,
// so the running state stays as it was.
const MethodParams& Checked(const StreamPlan& plan) {
  CheckMethodAndPoints(plan.method, plan.points);
  const MethodParams& m = Method(plan.method);
  if (!plan.arc.IsSemicircle() && plan.method < 3)
    throw std::invalid_argument("Methods 1 and 2 take the semicircle only");
  if (plan.arc.numerator == 0 || plan.arc.numerator > plan.arc.denominator)
    throw std::invalid_argument("The arc must lie in (0, 1]");
  return m;
}

}  // namespace

TrialStream::TrialStream(const StreamPlan& plan) : plan_(plan), m_(Checked(plan)) { EnterBlock(); }

void TrialStream::EnterBlock() {
  rng_.Seed(plan_.seed, plan_.firstBlock + trials_ / kBlockTrials);
  // One draw per point: with 3 points and 5 trials of the block done, 15 draws are skipped.
  rng_.Skip(trials_ % kBlockTrials * static_cast<std::uint64_t>(plan_.points));
}

bool TrialStream::Test(double* X) const {
  return plan_.arc.IsSemicircle() ? m_.test(X, plan_.points) : ArcTest(plan_.method, X, plan_.points, plan_.arc);
}

// Trial `number` from its points X, as drawn.
Trial TrialStream::Make(double* X, std::uint64_t number) const {
  const int n = plan_.points;
  Trial t;
  t.number = number;
  // Copied before Test, which may reorder X in place; shown is copied after it for that reason.
  t.drawn.assign(X, X + n);
  t.success = Test(X);
  t.shown.assign(X, X + n);
  t.line = SampleLine(m_, X, n, t.success);
  return t;
}

Trial TrialStream::Next() {
  rng_.Fill(X_, plan_.points);
  const Trial t = Make(X_, ++trials_);
  successes_ += t.success;
  if (trials_ % kBlockTrials == 0) EnterBlock();
  return t;
}

Trial TrialStream::Last() const {
  if (trials_ == 0) return {};
  const std::uint64_t i = trials_ - 1;
  PcgRandom rng(0);
  rng.Seed(plan_.seed, plan_.firstBlock + i / kBlockTrials);
  rng.Skip(i % kBlockTrials * static_cast<std::uint64_t>(plan_.points));
  double X[kMaxPoints + 1] = {};
  rng.Fill(X, plan_.points);
  // Passes trials_, not i, since trial numbers start at 1.
  return Make(X, trials_);
}

std::uint64_t TrialStream::Count(std::uint64_t count) {
  const int n = plan_.points;
  const CountLoop loop = m_.count[static_cast<std::size_t>(n)];
  std::uint64_t successes = 0;
  while (count > 0) {
    // Up to the end of the current block, in pieces an int32 holds.
    const std::uint64_t room = kBlockTrials - trials_ % kBlockTrials;
    const auto piece = static_cast<std::int32_t>(std::min(count, room));
    if (plan_.arc.IsSemicircle()) {
      successes += static_cast<std::uint64_t>(loop(rng_, X_, piece));
    } else {
      for (std::int32_t i = 0; i < piece; ++i) {
        rng_.Fill(X_, n);
        successes += ArcTest(plan_.method, X_, n, plan_.arc);
      }
    }
    trials_ += static_cast<std::uint64_t>(piece);
    count -= static_cast<std::uint64_t>(piece);
    if (trials_ % kBlockTrials == 0) EnterBlock();
  }
  successes_ += successes;
  return successes;
}

void TrialStream::Advance(std::uint64_t count, std::uint64_t successes) {
  trials_ += count;
  successes_ += successes;
  EnterBlock();
}

}  // namespace hq
