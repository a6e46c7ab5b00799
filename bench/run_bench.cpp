// SPDX-License-Identifier: MIT
// What one run costs without the window, against the cost of drawing its
// points alone; and what an experiment gains from more threads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

#include "experiment.h"
#include "fake_host.h"
#include "random_source.h"
#include "run.h"

namespace {

void BM_Run(benchmark::State& state) {
  const hq::MethodParams& m = hq::Method(static_cast<int>(state.range(0)));
  FakeHost host(static_cast<int>(state.range(1)));
  hq::PcgRandom rng;
  for (auto _ : state) benchmark::DoNotOptimize(hq::Run(m, host, rng));
}

void BM_DrawOnly(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<double> X(static_cast<std::size_t>(n));
  hq::PcgRandom rng;
  for (auto _ : state) {
    for (int i = 0; i < 1000000; ++i) {
      rng.Fill(X.data(), n);
      benchmark::DoNotOptimize(X.data());
    }
    benchmark::ClobberMemory();
  }
}

// 10^8 trials, about 1500 pieces: enough to keep every core busy.
void Experiment(benchmark::State& state, bool lanes) {
  hq::ExperimentPlan plan;
  plan.lanes = lanes;
  plan.method = static_cast<int>(state.range(0));
  plan.points = static_cast<int>(state.range(1));
  plan.threads = static_cast<unsigned>(state.range(2));
  plan.trials = 100'000'000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(hq::RunExperiment(plan).successes);
    ++plan.seed;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(plan.trials) * state.iterations());  // trials
}

void BM_Parallel(benchmark::State& state) { Experiment(state, true); }
// One stream at a time, as on a processor without AVX-512.
void BM_ParallelNoLanes(benchmark::State& state) { Experiment(state, false); }

// Every core, as a run with --threads 0 takes them.
int Cores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

void ParallelArgs(benchmark::internal::Benchmark* b) {
  for (int m : {3, 4}) {
    for (int threads : {1, 2, 4, 8})
      if (threads < Cores()) b->Args({m, 10, threads});
    b->Args({m, 10, Cores()});
  }
  b->Args({1, 3, 1})->Args({1, 3, Cores()})->Args({2, 10, 1})->Args({2, 10, Cores()});
}

void NoLanesArgs(benchmark::internal::Benchmark* b) {
  for (int m : {3, 4}) b->Args({m, 10, 1})->Args({m, 10, Cores()});
}

void RunArgs(benchmark::internal::Benchmark* b) {
  b->Args({1, 3});
  for (int m = 2; m <= 4; ++m)
    for (int n : {1, 2, 3, 5, 10}) b->Args({m, n});
}

BENCHMARK(BM_Run)->Apply(RunArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parallel)->Apply(ParallelArgs)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParallelNoLanes)->Apply(NoLanesArgs)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawOnly)->Arg(1)->Arg(2)->Arg(3)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
