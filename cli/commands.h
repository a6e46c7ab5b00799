// SPDX-License-Identifier: MIT
#pragma once

// The commands run, table and converge, each in its own file; this hub
// runs the one an invocation names.

#include <cstdint>

#include "cli/converge_command.h"
#include "cli/invocation.h"
#include "cli/run_command.h"
#include "cli/streams.h"
#include "cli/table_command.h"

namespace hq::cli {

// Runs inv.command (Run, Table or Converge) and returns its exit status.
int ExecuteCommand(const Invocation& inv, std::uint64_t seed, Streams& io);

}  // namespace hq::cli
