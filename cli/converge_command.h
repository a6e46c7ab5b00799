// SPDX-License-Identifier: MIT
#pragma once

// converge: each method's running estimate at checkpoints up to T trials,
// and their chart.

#include <cstdint>

#include "cli/invocation.h"
#include "cli/streams.h"

namespace hq::cli {

int ConvergeCommand(const Invocation& inv, std::uint64_t seed, Streams& io);

}  // namespace hq::cli
