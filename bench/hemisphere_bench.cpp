// SPDX-License-Identifier: MIT
// A trial on the sphere in D dimensions against one on the circle, one
// stream on one core: the directions drawn and the half-space test
// (BM_HalfSpace/<D>/<N>), the test alone on trials drawn beforehand
// (BM_HalfSpaceTest/<D>/<N>), and the circle's Method 3 as the engine runs
// it one stream at a time (BM_CircleMethod3/<N>); and a run of the engine
// in D dimensions on every core (BM_EngineDimension/<D>/<N>).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "simulation/hemisphere.h"
#include "simulation/random_source.h"
#include "simulation/run.h"

namespace {

constexpr std::int32_t kTrials = 4096;  // per timed iteration

void BM_HalfSpace(benchmark::State& state) {
  const int d = static_cast<int>(state.range(0)), n = static_cast<int>(state.range(1));
  hq::PcgRandom rng(0);
  rng.Seed(1, 0);
  for (auto _ : state) benchmark::DoNotOptimize(hq::CountHalfSpaceTrials(rng, d, n, kTrials));
  state.SetItemsProcessed(kTrials * state.iterations());
}

void BM_HalfSpaceTest(benchmark::State& state) {
  const int d = static_cast<int>(state.range(0)), n = static_cast<int>(state.range(1));
  hq::PcgRandom rng(0);
  rng.Seed(1, 0);
  std::vector<double> P(static_cast<std::size_t>(kTrials * n * d));
  for (std::int32_t t = 0; t < kTrials; ++t) hq::DrawTrial(rng, d, n, P.data() + t * n * d);
  for (auto _ : state) {
    std::int32_t successes = 0;
    for (std::int32_t t = 0; t < kTrials; ++t) successes += hq::HalfSpaceTest(P.data() + t * n * d, n, d);
    benchmark::DoNotOptimize(successes);
  }
  state.SetItemsProcessed(kTrials * state.iterations());
}

void BM_CircleMethod3(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  hq::PcgRandom rng(0);
  rng.Seed(1, 0);
  double X[hq::kMaxPoints + 1];
  const hq::CountLoop count = hq::Method(3).count[static_cast<std::size_t>(n)];
  for (auto _ : state) benchmark::DoNotOptimize(count(rng, X, kTrials));
  state.SetItemsProcessed(kTrials * state.iterations());
}

void BM_EngineDimension(benchmark::State& state) {
  const int d = static_cast<int>(state.range(0)), n = static_cast<int>(state.range(1));
  constexpr std::uint64_t kRunTrials = 1'000'000;
  std::uint64_t seed = 0;
  for (auto _ : state) benchmark::DoNotOptimize(hq::RunHemisphere(d, n, kRunTrials, ++seed, 0));
  state.SetItemsProcessed(static_cast<std::int64_t>(kRunTrials) * state.iterations());
}

void DimensionArgs(benchmark::internal::Benchmark* b) {
  for (int d = 2; d <= 6; ++d)
    for (int n : {3, 10}) b->Args({d, n});
}

BENCHMARK(BM_HalfSpace)->Apply(DimensionArgs);
BENCHMARK(BM_HalfSpaceTest)->Apply(DimensionArgs);
BENCHMARK(BM_CircleMethod3)->Arg(3)->Arg(10);
BENCHMARK(BM_EngineDimension)
    ->Args({3, 3})
    ->Args({3, 10})
    ->Args({6, 3})
    ->Args({6, 10})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
