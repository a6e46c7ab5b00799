// SPDX-License-Identifier: MIT
#pragma once

// The commands run, table and converge, each in its own file; this hub
// runs the one an invocation names.

#include <cstdint>

#include "converge_command.h"
#include "invocation.h"
#include "run_command.h"
#include "streams.h"
#include "table_command.h"

namespace hq::cli {

// Runs inv.command (Run, Table or Converge) and returns its exit status.
int ExecuteCommand(const Invocation& inv, std::uint64_t seed, Streams& io);

}  // namespace hq::cli
