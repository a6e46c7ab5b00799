// SPDX-License-Identifier: MIT
// The desktop's side of the page's benchmark: window-sized runs (10^6
// trials at ten points, with the first 100 listed, as a press lists them)
// on one thread, in the engine's dispatched lanes or one stream at a time.
// Reads "METHOD LANES" lines (LANES 1 or 0) and answers each with the
// run's milliseconds, so that page_bench.py can take the desktop's runs in
// turn with the page's.
//   hq_desktop_run < commands
#include <chrono>
#include <cstdio>
#include <iostream>

#include "simulation/experiment.h"

int main() {
  hq::ExperimentPlan plan;
  plan.points = 10;
  plan.trials = 1000000;
  plan.threads = 1;
  plan.samples = true;
  int method = 0, lanes = 0;
  while (std::cin >> method >> lanes) {
    plan.method = method;
    plan.lanes = lanes != 0;
    ++plan.seed;
    const auto start = std::chrono::steady_clock::now();
    const hq::ExperimentResult r = hq::RunExperiment(plan);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("%.3f %llu\n", took.count(), static_cast<unsigned long long>(r.successes));
    std::fflush(stdout);
  }
  return 0;
}
