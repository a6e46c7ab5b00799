// SPDX-License-Identifier: MIT
#include "experiment.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "lanes.h"
#include "run.h"

namespace hq {
namespace {

// Trials between two looks at the cancel flag: well under a millisecond at
// ten points.
constexpr std::int32_t kChunkTrials = 4096;
// The workers take blocks in pieces of this many trials, each piece
// skipping ahead in its block's stream, so that the last pieces spread over
// every thread however few blocks there are.
constexpr std::uint64_t kPieceTrials = std::uint64_t{1} << 16;
constexpr std::uint64_t kPiecesPerBlock = kBlockTrials / kPieceTrials;
static_assert(kBlockTrials % kPieceTrials == 0);
constexpr auto kProgressInterval = std::chrono::milliseconds(100);

void Check(const ExperimentPlan& plan) {
  if (plan.method < 1 || plan.method > 4)
    throw std::invalid_argument("The method must be 1, 2, 3 or 4, not " +
                                std::to_string(plan.method));
  if (plan.points < kMinPoints || plan.points > kMaxPoints)
    throw std::invalid_argument("The point count must lie between 1 and 10, not " +
                                std::to_string(plan.points));
  const MethodParams& m = Method(plan.method);
  if (m.fixedPoints && plan.points != m.fixedPoints)
    throw std::invalid_argument("Method " + std::to_string(plan.method) + " takes " +
                                std::to_string(m.fixedPoints) + " points only, not " +
                                std::to_string(plan.points));
  if (plan.trials < 1 || plan.trials > kMaxTrials)
    throw std::invalid_argument("The trial count must lie between 1 and 10^12, not " +
                                std::to_string(plan.trials));
}

// What the workers share.
struct Shared {
  Shared(const ExperimentPlan& plan, const std::atomic<bool>* cancel)
      : plan(plan),
        m(Method(plan.method)),
        cancel(cancel),
        pieces((plan.trials + kPieceTrials - 1) / kPieceTrials) {
    // The work in the order it is handed out: block 0's first eight pieces
    // one by one when they list samples, then groups of eight whole pieces
    // for the lanes, then the pieces left one by one.
    if (useLanes) {
      headEnd = plan.samples ? std::min<std::uint64_t>(lanes::kLanes, pieces) : 0;
      const std::uint64_t groups = plan.trials / kPieceTrials / lanes::kLanes;  // whole ones
      laneGroups = groups > headEnd / lanes::kLanes ? groups - headEnd / lanes::kLanes : 0;
      tailStart = headEnd + laneGroups * lanes::kLanes;
    }
    units = headEnd + laneGroups + (pieces - tailStart);
  }

  const ExperimentPlan& plan;
  const MethodParams& m;
  const bool useLanes = plan.lanes && lanes::Available();
  const std::atomic<bool>* cancel;
  std::uint64_t pieces;
  std::uint64_t headEnd = 0, laneGroups = 0, tailStart = 0, units = 0;
  std::atomic<std::uint64_t> nextUnit{0};
  std::atomic<std::uint64_t> done{0};
  std::atomic<std::uint64_t> successes{0};
  std::atomic<bool> stop{false};  // cancelled, or a worker failed

  std::mutex mutex;
  std::condition_variable finished;
  unsigned running = 0;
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

void StartPiece(PcgRandom& rng, const ExperimentPlan& plan, std::uint64_t piece) {
  const std::uint64_t b = piece / kPiecesPerBlock;
  rng.Seed(plan.seed, b);
  // One value per point.
  rng.Skip((piece - b * kPiecesPerBlock) * kPieceTrials * static_cast<std::uint64_t>(plan.points));
}

// Piece p of block b: its trials in order, drawn from block b's stream
// after the values of the pieces before it. The first trials of block 0 go
// through the literal test when samples are asked for; its verdicts equal
// the fast test's, so the count does not depend on that.
void RunPiece(Shared& s, PcgRandom& rng, double* X, std::uint64_t piece) {
  const ExperimentPlan& plan = s.plan;
  const int n = plan.points;
  const std::uint64_t first = piece * kPieceTrials;
  const std::uint64_t length = std::min(kPieceTrials, plan.trials - first);
  StartPiece(rng, plan, piece);
  std::uint64_t successes = 0, done = 0;
  if (piece == 0 && plan.samples) {
    const auto listed = static_cast<std::int32_t>(std::min<std::uint64_t>(length, kSampleTrials));
    std::vector<std::string> lines;
    std::int32_t listedSuccesses = 0;
    for (std::int32_t i = 0; i < listed; ++i) {
      rng.Fill(X, n);
      const bool success = s.m.test(X, n);
      listedSuccesses += success;
      if (s.m.sampleLines) lines.push_back(SampleLine(s.m, X, n, success));
    }
    successes = static_cast<std::uint64_t>(listedSuccesses);
    done = static_cast<std::uint64_t>(listed);
    s.done.fetch_add(done, std::memory_order_relaxed);
    const std::lock_guard lock(s.mutex);
    s.sampleLines = std::move(lines);
    s.sampleSuccesses = listedSuccesses;
  }
  const CountLoop count = s.m.count[static_cast<std::size_t>(n)];
  while (done < length && !Stopping(s)) {
    const auto chunk =
        static_cast<std::int32_t>(std::min<std::uint64_t>(length - done, kChunkTrials));
    successes += static_cast<std::uint64_t>(count(rng, X, chunk));
    done += static_cast<std::uint64_t>(chunk);
    s.done.fetch_add(static_cast<std::uint64_t>(chunk), std::memory_order_relaxed);
  }
  s.successes.fetch_add(successes, std::memory_order_relaxed);
}

#ifdef HEMIQUEST_LANES
// Pieces first .. first + 7, whole and without sample lines, one per lane.
void RunLanes(Shared& s, PcgRandom& rng, std::uint64_t first) {
  lanes::Streams streams;
  for (int l = 0; l < lanes::kLanes; ++l) {
    StartPiece(rng, s.plan, first + static_cast<std::uint64_t>(l));
    const PcgRandom::State state = rng.CurrentState();
    streams.hi[l] = state.hi;
    streams.lo[l] = state.lo;
    streams.incHi[l] = state.incHi;
    streams.incLo[l] = state.incLo;
  }
  std::uint64_t successes = 0, done = 0;
  while (done < kPieceTrials && !Stopping(s)) {
    successes += lanes::Count(s.plan.method, s.plan.points, streams, kChunkTrials);
    done += kChunkTrials;
    s.done.fetch_add(kChunkTrials * lanes::kLanes, std::memory_order_relaxed);
  }
  s.successes.fetch_add(successes, std::memory_order_relaxed);
}
#endif

void Work(Shared& s) {
  try {
    PcgRandom rng(0);  // seeded afresh for every piece
    double X[kMaxPoints + 1] = {};
    while (!Stopping(s)) {
      const std::uint64_t u = s.nextUnit.fetch_add(1, std::memory_order_relaxed);
      if (u >= s.units) break;
      if (u < s.headEnd) {
        RunPiece(s, rng, X, u);
      } else if (u - s.headEnd < s.laneGroups) {
#ifdef HEMIQUEST_LANES
        RunLanes(s, rng, s.headEnd + (u - s.headEnd) * lanes::kLanes);
#endif
      } else {
        RunPiece(s, rng, X, s.tailStart + (u - s.headEnd - s.laneGroups));
      }
    }
  } catch (...) {
    s.stop.store(true);
    const std::lock_guard lock(s.mutex);
    if (!s.failure) s.failure = std::current_exception();
  }
  const std::lock_guard lock(s.mutex);
  if (--s.running == 0) s.finished.notify_all();
}

// However the run ends (a thread that cannot start, a progress call that
// throws), no worker outlives it.
class Workers {
 public:
  explicit Workers(Shared& s) : s_(s) {}
  ~Workers() {
    s_.stop.store(true);
    Join();
  }
  // With s.mutex held.
  void Start() {
    threads_.emplace_back(Work, std::ref(s_));
    ++s_.running;
  }
  void Join() {
    for (std::thread& t : threads_) t.join();
    threads_.clear();
  }

 private:
  Shared& s_;
  std::vector<std::thread> threads_;
};

}  // namespace

ExperimentResult RunExperiment(const ExperimentPlan& plan, const std::atomic<bool>* cancel,
                               const ExperimentProgress& progress) {
  Check(plan);
  Shared s(plan, cancel);
  unsigned threads = plan.threads ? plan.threads : std::thread::hardware_concurrency();
  threads = static_cast<unsigned>(std::clamp<std::uint64_t>(threads, 1, s.units));

  Workers workers(s);
  {
    std::unique_lock lock(s.mutex);
    for (unsigned t = 0; t < threads; ++t) workers.Start();
    while (!s.finished.wait_for(lock, kProgressInterval, [&] { return s.running == 0; })) {
      if (progress) {
        lock.unlock();
        progress(s.done.load(std::memory_order_relaxed));
        lock.lock();
      }
    }
  }
  workers.Join();
  if (s.failure) std::rethrow_exception(s.failure);

  ExperimentResult r;
  r.successes = s.successes.load();
  r.trials = s.done.load();
  r.cancelled = r.trials < plan.trials;
  r.sampleLines = std::move(s.sampleLines);
  r.sampleSuccesses = s.sampleSuccesses;
  return r;
}

std::unique_ptr<RandomSource> MakeWindowRandom(std::optional<std::uint64_t> seed) {
  return std::make_unique<PcgRandom>(seed);
}


}  // namespace hq
