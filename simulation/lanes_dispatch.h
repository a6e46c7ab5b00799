// SPDX-License-Identifier: MIT
#pragma once

// The kernels of lanes_hwy.cpp, built for every target, as lanes.cpp calls
// them, and the choice of the target they run on. Not for other files:
// lanes.h is the lanes' interface.

#include <cstdint>
#include <vector>

#include "simulation/lanes.h"

namespace hq::lanes::detail {

// The targets compiled in that this processor runs, best first.
std::vector<std::int64_t> Compiled();
// Makes every later call below run `target`'s kernels (one of Compiled()).
// Until then they run the best one.
void Choose(std::int64_t target);

// The chosen target's kernels.
int Width();
std::int64_t Current();
std::uint64_t Count(int method, int n, LaneStates& states, std::int32_t trials, const std::int32_t* limits,
                    std::uint64_t* perLane);
void CountGiven(int method, int n, const std::uint64_t* outputs, std::int32_t trials, std::uint64_t* perLane);

}  // namespace hq::lanes::detail
