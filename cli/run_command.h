// SPDX-License-Identifier: MIT
#pragma once

// run: one method's experiment, as the window runs it, with its samples.

#include <cstdint>

#include "cli/invocation.h"
#include "cli/progress.h"
#include "cli/streams.h"
#include "simulation/experiment.h"

namespace hq::cli {

int RunCommand(const Invocation& inv, std::uint64_t seed, Streams& io);

// The trials of a method: --trials, else the method's own count.
std::uint64_t TrialsOf(const Invocation& inv, int method);

// Runs one experiment with the progress line; `offset` and `total` place
// it within a longer sequence of runs.
ExperimentResult Experiment(const ExperimentPlan& plan, Streams& io, ProgressMeter& meter, std::uint64_t offset);

}  // namespace hq::cli
