// SPDX-License-Identifier: MIT
#include "simulation/experiment.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "simulation/arc_count.h"
#include "simulation/hemisphere.h"
#include "simulation/lanes.h"
#include "simulation/run.h"
#include "simulation/thread_pool.h"
#include "simulation/work_plan.h"

namespace hq {
namespace {

// Trials between two looks at the cancel flag: well under a millisecond at
// ten points.
constexpr std::int32_t kChunkTrials = 4096;
constexpr auto kProgressInterval = std::chrono::milliseconds(100);

void Check(const ExperimentPlan& plan) {
  CheckMethodAndPoints(plan.method, plan.points);
  if (plan.trials < 1 || plan.trials > kMaxTrials)
    throw std::invalid_argument("The trial count must lie between 1 and 10^12, not " + std::to_string(plan.trials));
  CheckArc(plan.method, plan.arc);
  CheckDimension(plan.method, plan.dimension, !plan.arc.IsSemicircle(), plan.samples);
  for (std::size_t k = 0; k < plan.cuts.size(); ++k)
    if (plan.cuts[k] == 0 || plan.cuts[k] >= plan.trials || (k > 0 && plan.cuts[k] <= plan.cuts[k - 1]))
      throw std::invalid_argument("The cuts must rise between 0 and the trial count");
  if (plan.shares > 0 && (plan.share >= plan.shares || !plan.cuts.empty()))
    throw std::invalid_argument("A share must be one of the shares, without cuts");
}

// What the workers share.
struct Shared {
  Shared(const ExperimentPlan& plan, const std::atomic<bool>* cancel, unsigned threads)
      : plan(plan),
        m(Method(plan.method)),
        cancel(cancel),
        useLanes(plan.lanes && plan.arc.IsSemicircle() && plan.dimension == 2 && lanes::Pay()),
        work(plan.trials, kBlockTrials, plan.samples ? std::min<std::uint64_t>(plan.trials, kSampleTrials) : 0,
             useLanes ? lanes::Width() : 1, plan.shares ? plan.shares : threads, plan.cuts),
        leap(work.PieceTrials() * static_cast<std::uint64_t>(plan.points)),
        endUnit(plan.shares ? ShareStart(plan, work.Units(), plan.share + 1) : work.Units()),
        nextUnit(ShareStart(plan, work.Units(), plan.share)),
        segments(plan.cuts.empty() ? 0 : work.Segments()) {}

  // The first unit of share `share`, of `units` in all: rounded up, so
  // that share 0 holds unit 0 (the listed trials) however few units there
  // are.
  static std::uint64_t ShareStart(const ExperimentPlan& plan, std::uint64_t units, unsigned share) {
    return plan.shares ? (units * share + plan.shares - 1) / plan.shares : 0;
  }

  const ExperimentPlan& plan;
  const MethodParams& m;
  const std::atomic<bool>* cancel;
  const bool useLanes;
  const WorkPlan work;
  const PcgRandom::Leap leap;   // from one piece's start to the next one's
  const std::uint64_t endUnit;  // the units this run does end here
  // The counts every thread adds to, on a cache line of their own: apart
  // from what the threads only read, which would move between cores with
  // every addition otherwise.
  alignas(64) std::atomic<std::uint64_t> nextUnit;  // from the share's first unit up to endUnit
  std::atomic<std::uint64_t> done{0};
  std::atomic<std::uint64_t> successes{0};
  std::vector<std::atomic<std::uint64_t>> segments;  // the successes of each segment, with cuts
  alignas(64) std::atomic<bool> stop{false};         // cancelled, or a worker failed

  std::mutex mutex;
  std::exception_ptr failure;
  std::vector<std::string> sampleLines;
  std::int32_t sampleSuccesses = 0;
};

bool Stopping(Shared& s) {
  if (s.stop.load(std::memory_order_relaxed)) return true;
  if (s.cancel && s.cancel->load(std::memory_order_relaxed)) {
    s.stop.store(true, std::memory_order_relaxed);
    return true;
  }
  return false;
}

// The one place where successes are counted: a unit's pieces at once, so
// that the shared count is added to once a unit, not once a piece (fifteen
// threads adding to it for each of sixteen lanes kept its cache line moving
// between cores).
void Tally(Shared& s, const Piece* pieces, const std::uint64_t* successes, int count) {
  std::uint64_t all = 0;
  for (int l = 0; l < count; ++l) {
    all += successes[l];
    if (!s.segments.empty()) s.segments[pieces[l].segment].fetch_add(successes[l], std::memory_order_relaxed);
  }
  s.successes.fetch_add(all, std::memory_order_relaxed);
}

// The stream of a piece, at the piece's first trial: one value per point
// drawn before it.
void StartPiece(PcgRandom& rng, const Shared& s, const Piece& piece) {
  rng.Seed(s.plan.seed, s.plan.firstBlock + piece.block);
  rng.Skip(piece.first * static_cast<std::uint64_t>(s.plan.points));
}

// One piece in more than two dimensions: each trial owns kTrialValues of
// its block's stream.
void RunHalfSpacePiece(Shared& s, PcgRandom& rng, const Piece& piece) {
  rng.Seed(s.plan.seed, s.plan.firstBlock + piece.block);
  rng.Skip(piece.first * kTrialValues);
  std::uint64_t successes = 0;
  for (std::int32_t done = 0; done < piece.length && !Stopping(s);) {
    // A trial of ten points in five or six dimensions costs a thousand of the
    // circle's (docs/speed.md): 64 of them, under 2 ms, between looks at the
    // cancel flag.
    const std::int32_t chunk = std::min(piece.length - done, kChunkTrials / 64);
    successes += static_cast<std::uint64_t>(CountHalfSpaceTrials(rng, s.plan.dimension, s.plan.points, chunk));
    done += chunk;
    s.done.fetch_add(static_cast<std::uint64_t>(chunk), std::memory_order_relaxed);
  }
  Tally(s, &piece, &successes, 1);
}

// The listed trials of block 0, through the literal test; its verdicts
// equal the fast test's, so the count does not depend on listing.
void RunHead(Shared& s, PcgRandom& rng, double* X, const Piece& head) {
  StartPiece(rng, s, head);
  std::vector<std::string> lines;
  const auto line = [&](const std::string& l) { lines.push_back(l); };
  const std::int32_t successes =
      s.plan.arc.IsSemicircle() ? ListTrials(s.m, rng, X, s.plan.points, head.length, line)
                                : ListArcTrials(s.plan.method, s.plan.arc, rng, X, s.plan.points, head.length, line);
  const auto counted = static_cast<std::uint64_t>(successes);
  Tally(s, &head, &counted, 1);
  s.done.fetch_add(static_cast<std::uint64_t>(head.length), std::memory_order_relaxed);
  const std::lock_guard lock(s.mutex);
  s.sampleLines = std::move(lines);
  s.sampleSuccesses = successes;
}

// One piece, one stream at a time.
void RunPiece(Shared& s, PcgRandom& rng, double* X, const Piece& piece) {
  StartPiece(rng, s, piece);
  const CountLoop count = s.m.count[static_cast<std::size_t>(s.plan.points)];
  std::uint64_t successes = 0;
  for (std::int32_t done = 0; done < piece.length && !Stopping(s);) {
    const std::int32_t chunk = std::min(piece.length - done, kChunkTrials);
    successes += static_cast<std::uint64_t>(
        s.plan.arc.IsSemicircle() ? count(rng, X, chunk) : CountArcTrials(s.plan.arc, rng, s.plan.points, chunk));
    done += chunk;
    s.done.fetch_add(static_cast<std::uint64_t>(chunk), std::memory_order_relaxed);
  }
  Tally(s, &piece, &successes, 1);
}

// Pieces side by side, one per lane; lanes without a piece (in the last
// group) draw lane 0's stream and count nothing.
void RunGroup(Shared& s, PcgRandom& rng, const Piece* pieces, int count) {
  lanes::LaneStates states;
  std::int32_t longest = 0;
  PcgRandom::State state{}, first{};
  for (int l = 0; l < lanes::Width(); ++l) {
    if (l >= count) {
      state = first;
    } else if (l > 0 && pieces[l].block == pieces[l - 1].block &&
               pieces[l].first == pieces[l - 1].first + s.work.PieceTrials()) {
      // Mostly a piece starts one piece on from the one before it, in the
      // same stream: a leap from that one's start is one step, where a seed
      // and a skip take dozens for every lane of every unit.
      state = s.leap.From(state);
    } else {
      StartPiece(rng, s, pieces[l]);
      state = rng.CurrentState();
    }
    if (l == 0) first = state;
    states.hi[l] = state.hi;
    states.lo[l] = state.lo;
    states.incHi[l] = state.incHi;
    states.incLo[l] = state.incLo;
    if (l < count) longest = std::max(longest, pieces[l].length);
  }
  std::uint64_t successes[lanes::kMaxWidth] = {}, perLane[lanes::kMaxWidth];
  std::int32_t limits[lanes::kMaxWidth];
  for (std::int32_t done = 0; done < longest && !Stopping(s);) {
    const std::int32_t chunk = std::min(longest - done, kChunkTrials);
    std::uint64_t counted = 0;
    for (int l = 0; l < lanes::Width(); ++l) {
      limits[l] = l < count ? std::clamp(pieces[l].length - done, 0, chunk) : 0;
      counted += static_cast<std::uint64_t>(limits[l]);
    }
    lanes::Count(s.plan.method, s.plan.points, states, chunk, limits, perLane);
    for (int l = 0; l < count; ++l) successes[l] += perLane[l];
    done += chunk;
    s.done.fetch_add(counted, std::memory_order_relaxed);
  }
  Tally(s, pieces, successes, count);
}

// One unit of the work plan, whichever way it runs.
void RunUnit(Shared& s, PcgRandom& rng, double* X, std::uint64_t unit) {
  Piece pieces[lanes::kMaxWidth];
  const int count = s.work.Pieces(unit, pieces);
  if (s.plan.dimension > 2)
    RunHalfSpacePiece(s, rng, pieces[0]);
  else if (s.work.IsHead(unit))
    RunHead(s, rng, X, pieces[0]);
  else if (s.useLanes)
    RunGroup(s, rng, pieces, count);
  else
    RunPiece(s, rng, X, pieces[0]);
}

using Clock = std::chrono::steady_clock;

// Takes units until none is left, or until `until` has passed: true then.
// A failure stops every worker and is kept for the calling thread.
bool Work(Shared& s, Clock::time_point until = Clock::time_point::max()) {
  try {
    PcgRandom rng(0);  // seeded afresh for every piece
    double X[kMaxPoints + 1] = {};
    while (!Stopping(s)) {
      const std::uint64_t u = s.nextUnit.fetch_add(1, std::memory_order_relaxed);
      if (u >= s.endUnit) break;
      RunUnit(s, rng, X, u);
      if (until != Clock::time_point::max() && Clock::now() >= until) return true;
    }
  } catch (...) {
    s.stop.store(true);
    const std::lock_guard lock(s.mutex);
    if (!s.failure) s.failure = std::current_exception();
  }
  return false;
}

// However the calling thread leaves the run (a progress call that throws),
// the helpers stop; the team then waits for them.
struct StopOnLeaving {
  Shared& s;
  ~StopOnLeaving() { s.stop.store(true); }
};

// The calling thread works with `helpers` of the pool's threads, calling
// `progress` every kProgressInterval, and returns when they all have.
void WorkTogether(Shared& s, unsigned helpers, const ExperimentProgress& progress) {
  ThreadPool::Team team(ThreadPool::Shared(), helpers, [&s] { Work(s); });
  const StopOnLeaving stop{s};
  Clock::time_point next = Clock::now() + kProgressInterval;
  const auto report = [&] {
    if (progress) progress(s.done.load(std::memory_order_relaxed));
    next = Clock::now() + kProgressInterval;
  };
  while (Work(s, next)) report();
  team.Dismiss();
  while (!team.WaitFor(std::chrono::ceil<std::chrono::milliseconds>(std::max(next - Clock::now(), Clock::duration{}))))
    report();
}

}  // namespace

void CheckMethodAndPoints(int method, int points) {
  if (method < 1 || method > 4)
    throw std::invalid_argument("The method must be 1, 2, 3 or 4, not " + std::to_string(method));
  if (points < kMinPoints || points > kMaxPoints)
    throw std::invalid_argument("The point count must lie between 1 and 10, not " + std::to_string(points));
  const MethodParams& m = Method(method);
  if (m.fixedPoints && points != m.fixedPoints)
    throw std::invalid_argument("Method " + std::to_string(method) + " takes " + std::to_string(m.fixedPoints) +
                                " points only, not " + std::to_string(points));
}

void PrepareExperiments(unsigned threads) noexcept {
  try {
    static_cast<void>(lanes::Current());  // picks the target, loading Highway's library
    if (threads == 0) threads = std::thread::hardware_concurrency();
    if (threads > 1) ThreadPool::Shared().Reserve(threads - 1);
  } catch (...) {
    // A thread that cannot start now fails again in the run, which says so.
  }
}

ExperimentResult RunExperiment(const ExperimentPlan& plan, const std::atomic<bool>* cancel,
                               const ExperimentProgress& progress) {
  Check(plan);
  unsigned threads = plan.threads ? plan.threads : std::thread::hardware_concurrency();
  threads = plan.callingThread ? 1 : std::max(threads, 1u);
  Shared s(plan, cancel, threads);
  threads = static_cast<unsigned>(std::min<std::uint64_t>(threads, s.work.Units()));
  if (plan.callingThread)
    Work(s);
  else
    WorkTogether(s, threads - 1, progress);
  if (s.failure) std::rethrow_exception(s.failure);

  ExperimentResult r;
  r.successes = s.successes.load();
  r.trials = s.done.load();
  r.cancelled = plan.shares ? cancel && cancel->load() : r.trials < plan.trials;
  r.sampleLines = std::move(s.sampleLines);
  r.sampleSuccesses = s.sampleSuccesses;
  std::uint64_t before = 0;
  for (std::size_t k = 0; k < plan.cuts.size(); ++k) r.successesAt.push_back(before += s.segments[k].load());
  return r;
}

double StandardError(double p, double trials) { return std::sqrt(p * (1 - p) / trials); }

double StandardError(std::uint64_t successes, std::uint64_t trials) {
  return StandardError(static_cast<double>(successes) / static_cast<double>(trials), static_cast<double>(trials));
}

}  // namespace hq
