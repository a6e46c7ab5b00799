// SPDX-License-Identifier: MIT
// The desktop's side of the page's benchmarks: window-sized runs (10^6
// trials at ten points, with the first 100 listed, as a press lists them)
// on one thread, in the engine's dispatched lanes or one stream at a time;
// and runs of any size on every core, as `hemiquest run` makes them.
// Reads "METHOD LANES" lines (LANES 1 or 0), or "METHOD LANES TRIALS
// THREADS" (THREADS 0: every core), and answers each with the run's
// milliseconds, so that the benchmarks can take the desktop's runs in turn
// with the page's.
//   hq_desktop_run < commands
#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "simulation/experiment.h"

int main() {
  hq::ExperimentPlan plan;
  plan.points = 10;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    int method = 0, lanes = 0;
    unsigned long long trials = 1000000;
    unsigned threads = 1;
    if (!(words >> method >> lanes)) continue;
    words >> trials >> threads;
    plan.method = method;
    plan.lanes = lanes != 0;
    plan.trials = trials;
    plan.threads = threads;
    plan.samples = threads == 1;
    ++plan.seed;
    const auto start = std::chrono::steady_clock::now();
    const hq::ExperimentResult r = hq::RunExperiment(plan);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("%.3f %llu\n", took.count(), static_cast<unsigned long long>(r.successes));
    std::fflush(stdout);
  }
  return 0;
}
