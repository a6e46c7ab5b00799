// SPDX-License-Identifier: MIT
// What the engine costs a trial, against the floor of drawing the same
// streams in the widest vectors and deciding Method 3 by integer minima and
// maxima (floor_avx512.cpp; floor_avx2.cpp for the AVX2 kernels), one or
// two vectors a thread, its threads taking the work in pieces as the
// engine's do; the core's clock, from a chain of dependent one-cycle
// additions, to turn times into cycles; the engine with each narrower
// target forced and one stream at a time; a window-sized run on every core
// and on one; a convergence run against one run of the same trials; and a
// trial with another arc than the semicircle against the semicircle's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/floor.h"
#include "simulation/convergence.h"
#include "simulation/experiment.h"
#include "simulation/lanes.h"
#include "simulation/random_source.h"
#include "simulation/run.h"

namespace {

// Every core, as a run with --threads 0 takes them.
int Cores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

// Trials per timed run: about a fifth of a second at ten points.
std::int64_t TrialsFor(std::int64_t threads) { return (std::int64_t{1} << 24) * threads; }

// The plan of a benchmark's arguments method, points, threads.
hq::ExperimentPlan PlanFor(const benchmark::State& state, std::int64_t trials) {
  hq::ExperimentPlan plan;
  plan.method = static_cast<int>(state.range(0));
  plan.points = static_cast<int>(state.range(1));
  plan.threads = static_cast<unsigned>(state.range(2));
  plan.trials = static_cast<std::uint64_t>(trials);
  plan.samples = trials <= 1000000;  // a window's run lists its first trials
  return plan;
}

// method, points, threads; `target` 0 runs the processor's best one.
void Engine(benchmark::State& state, std::int64_t target, bool lanes, std::int64_t trials, hq::Arc arc = {}) {
  hq::ExperimentPlan plan = PlanFor(state, trials);
  plan.lanes = lanes;
  plan.arc = arc;
  hq::lanes::Force(target);
  for (auto _ : state) {
    benchmark::DoNotOptimize(hq::RunExperiment(plan).successes);
    ++plan.seed;
  }
  hq::lanes::Force(0);
  state.SetItemsProcessed(trials * state.iterations());  // trials
}

void BM_Engine(benchmark::State& state) { Engine(state, 0, true, TrialsFor(state.range(2))); }
void BM_EngineOneStream(benchmark::State& state) { Engine(state, 0, false, TrialsFor(state.range(2))); }
// method, points, threads: a window's run, 10^6 trials with the first
// listed; on one thread, it is the work that every core shares.
void BM_Window(benchmark::State& state) { Engine(state, 0, true, 1000000); }

// The same run as a press makes it, a while after the last: the pool's
// threads asleep, each to be woken. Method, points, threads.
void BM_WindowAfterPause(benchmark::State& state) {
  hq::ExperimentPlan plan = PlanFor(state, 1000000);
  for (auto _ : state) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(hq::RunExperiment(plan).successes);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    ++plan.seed;
  }
  state.SetItemsProcessed(1000000 * state.iterations());
}

// method, points, threads, the arc's numerator and denominator: the
// dispatched engine (lanes for the semicircle where they pay) and one
// stream at a time; 1/2 is the semicircle's own path, for the ratio.
hq::Arc ArcOf(const benchmark::State& state) {
  return {static_cast<std::uint64_t>(state.range(3)), static_cast<std::uint64_t>(state.range(4))};
}
void BM_EngineArc(benchmark::State& state) { Engine(state, 0, true, TrialsFor(state.range(2)), ArcOf(state)); }
void BM_EngineArcOneStream(benchmark::State& state) {
  Engine(state, 0, false, TrialsFor(state.range(2)), ArcOf(state));
}

void ArcArgs(benchmark::internal::Benchmark* b, bool everyCore) {
  for (int m : {3, 4})
    for (int n : {3, 10})
      for (const auto& [p, q] : {std::pair{1, 2}, std::pair{1, 3}, std::pair{2, 3}})
        for (int threads : everyCore ? std::vector<int>{1, Cores()} : std::vector<int>{1})
          b->Args({m, n, threads, p, q});
}

// The floor's streams on `threads` threads, as many to a piece of 2^16
// trials a stream as `count` draws at once; each thread takes the next
// piece as it finishes one, so that a thread slowed by other work does not
// hold up the end.
template <class Count>
void Floor(benchmark::State& state, int n, unsigned threads, std::int64_t streams, Count count) {
  const std::int64_t trials = TrialsFor(threads);
  constexpr std::int64_t kPiece = std::int64_t{1} << 16;  // trials a stream
  const std::int64_t pieces = trials / streams / kPiece;
  std::uint64_t seed = 0;
  for (auto _ : state) {
    std::atomic<std::int64_t> next{0};
    std::vector<std::uint64_t> counts(threads);
    const auto work = [&](unsigned t) {
      for (std::int64_t p; (p = next.fetch_add(1, std::memory_order_relaxed)) < pieces;)
        counts[t] += count(n, seed + static_cast<std::uint64_t>(p), kPiece);
    };
    std::vector<std::thread> workers;
    for (unsigned t = 1; t < threads; ++t) workers.emplace_back(work, t);
    work(0);
    for (std::thread& w : workers) w.join();
    benchmark::DoNotOptimize(counts.data());
    seed += static_cast<std::uint64_t>(pieces);
  }
  state.SetItemsProcessed(trials * state.iterations());
}

// points, threads, vectors a thread (1 or 2): the floor in the widest
// vectors, eight streams to a vector of AVX-512 (four to one of AVX2 where
// AVX-512 is missing).
void BM_Floor(benchmark::State& state) {
  const bool wide = hq::bench::FloorAvailable();
  if (!wide && !hq::bench::FloorAvx2Available()) {
    state.SkipWithError("neither AVX-512 nor AVX2 here");
    return;
  }
  const int n = static_cast<int>(state.range(0));
  const auto threads = static_cast<unsigned>(state.range(1));
  const int groups = static_cast<int>(state.range(2));
  Floor(state, n, threads, (wide ? 8 : 4) * groups,
        [wide, groups](int points, std::uint64_t seed, std::int64_t trials) {
          return wide ? hq::bench::FloorCount(points, seed, trials, groups)
                      : hq::bench::FloorCountAvx2(points, seed, trials, groups);
        });
  state.SetLabel(wide ? "AVX-512" : "AVX2");
}

// points, threads, vectors a thread (1 or 2): the floor in AVX2, for the
// engine's AVX2 kernels, dispatched where AVX2 is the best target and
// forced (BM_Engine_AVX2) where AVX-512 is there too.
void BM_FloorAvx2(benchmark::State& state) {
  if (!hq::bench::FloorAvx2Available()) {
    state.SkipWithError("no AVX2 here");
    return;
  }
  const int groups = static_cast<int>(state.range(2));
  Floor(state, static_cast<int>(state.range(0)), static_cast<unsigned>(state.range(1)), 4 * groups,
        [groups](int points, std::uint64_t seed, std::int64_t trials) {
          return hq::bench::FloorCountAvx2(points, seed, trials, groups);
        });
}

// The core's clock: eight dependent additions of one cycle each a round,
// which nothing can overlap. Items per second are cycles per second.
void BM_Clock(benchmark::State& state) {
  constexpr std::int64_t kRounds = 1 << 20;
  std::uint64_t x = 0;
  for (auto _ : state) {
    for (std::int64_t i = 0; i < kRounds; ++i)
      asm volatile(
          "add $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\t"
          "add $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\tadd $1, %0"
          : "+r"(x));
    benchmark::DoNotOptimize(x);
  }
  state.SetItemsProcessed(8 * kRounds * state.iterations());
}

// method, points: a convergence run of 10^9 trials on every core, against
// BM_Engine's run of the same trials (BM_EngineTrials).
constexpr std::int64_t kConvergeTrials = 1'000'000'000;

void BM_Converge(benchmark::State& state) {
  hq::ConvergencePlan plan;
  plan.methods = {static_cast<int>(state.range(0))};
  plan.points = static_cast<int>(state.range(1));
  plan.trials = kConvergeTrials;
  for (auto _ : state) {
    benchmark::DoNotOptimize(hq::RunConvergence(plan).series.data());
    ++plan.seed;
  }
  state.SetItemsProcessed(kConvergeTrials * state.iterations());
}

void BM_EngineTrials(benchmark::State& state) { Engine(state, 0, true, kConvergeTrials); }

void EngineArgs(benchmark::internal::Benchmark* b) {
  for (int m : {3, 4})
    for (int n : {3, 10})
      for (int threads : {1, Cores()}) b->Args({m, n, threads});
}

// Methods 3 and 4 at 3 and 10 points on one core: method, points, threads.
void GoodMethodsOnOneCore(benchmark::internal::Benchmark* b) {
  for (int method : {3, 4})
    for (int points : {3, 10}) b->Args({method, points, 1});
}

BENCHMARK(BM_Engine)->Apply(EngineArgs)->UseRealTime()->Unit(benchmark::kMillisecond);
// points, threads, vectors a thread.
void FloorArgs(benchmark::internal::Benchmark* b) {
  for (int n : {3, 10})
    for (int threads : {1, Cores()})
      for (int groups : {1, 2}) b->Args({n, threads, groups});
}

BENCHMARK(BM_Floor)->Apply(FloorArgs)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorAvx2)->Apply(FloorArgs)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineOneStream)->Apply(GoodMethodsOnOneCore)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Window)
    ->Args({4, 10, Cores()})
    ->Args({3, 10, Cores()})
    ->Args({4, 10, 1})
    ->Args({3, 10, 1})
    ->Args({4, 10, 4})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowAfterPause)
    ->Args({4, 10, Cores()})
    ->Args({3, 10, Cores()})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Converge)->Args({3, 3})->Args({4, 10})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineTrials)->Args({3, 3, 0})->Args({4, 10, 0})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineArc)
    ->Apply([](benchmark::internal::Benchmark* b) { ArcArgs(b, true); })
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineArcOneStream)
    ->Apply([](benchmark::internal::Benchmark* b) { ArcArgs(b, false); })
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The engine on each target narrower than the best, one core:
// BM_Engine_<target>/<method>/<points>/1.
void RegisterForcedTargets() {
  const std::vector<std::int64_t> targets = hq::lanes::Targets();
  for (std::size_t i = 1; i < targets.size(); ++i) {
    const std::int64_t target = targets[i];
    benchmark::RegisterBenchmark(("BM_Engine_" + hq::lanes::TargetName(target)).c_str(),
                                 [target](benchmark::State& state) { Engine(state, target, true, TrialsFor(1)); })
        ->Apply(GoodMethodsOnOneCore)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  RegisterForcedTargets();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
