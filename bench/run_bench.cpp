// What one run costs without the window, against the cost of drawing its
// points alone.
#include <benchmark/benchmark.h>

#include <vector>

#include "random_source.h"
#include "run.h"

namespace {

// Keeps the lines, as the list would, but shows nothing.
class QuietHost : public hq::RunHost {
 public:
  explicit QuietHost(int n) : n_(n) {}
  int ReadPointCount() override { return n_; }
  void ClearSamples() override { lines.clear(); }
  void AddSample(const std::string& line) override { lines.push_back(line); }
  std::string DecimalSeparator() const override { return "."; }
  std::vector<std::string> lines;

 private:
  int n_;
};

void BM_Run(benchmark::State& state) {
  const hq::MethodParams& m = hq::Method(static_cast<int>(state.range(0)));
  QuietHost host(static_cast<int>(state.range(1)));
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

void RunArgs(benchmark::internal::Benchmark* b) {
  b->Args({1, 3});
  for (int m = 2; m <= 4; ++m)
    for (int n : {1, 2, 3, 5, 10}) b->Args({m, n});
}

BENCHMARK(BM_Run)->Apply(RunArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawOnly)->Arg(1)->Arg(2)->Arg(3)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
