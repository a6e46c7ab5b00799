// SPDX-License-Identifier: MIT
// Built with simulation/highway_library.cpp naming a library that does not
// exist, linked ahead of the engine's own: where Highway's library cannot
// be loaded, the engine runs the target the program was built for, one
// stream at a time, and counts as it does everywhere else.
#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <cstdint>
#include <vector>

#include "simulation/experiment.h"
#include "simulation/lanes.h"

namespace {

TEST(MissingHighway, TheEngineRunsTheTargetItWasBuiltForWithTheSameCounts) {
  EXPECT_EQ(hq::lanes::Targets(), std::vector<std::int64_t>{HWY_STATIC_TARGET});
  EXPECT_EQ(hq::lanes::Current(), HWY_STATIC_TARGET);
  for (int method : {3, 4}) {
    hq::ExperimentPlan plan;
    plan.method = method;
    plan.points = 10;
    plan.trials = 3'000'000;
    plan.threads = 3;
    plan.seed = 2026;
    // What every build with the library counts, on every target.
    EXPECT_EQ(hq::RunExperiment(plan).successes, 58301u) << "Method " << method;
  }
}

}  // namespace
