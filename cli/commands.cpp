// SPDX-License-Identifier: MIT
#include "cli/commands.h"

namespace hq::cli {

// Hands an invocation to its command; default means Converge, so Help and Window must be dealt
// with earlier.
int ExecuteCommand(const Invocation& inv, std::uint64_t seed, Streams& io) {
  switch (inv.command) {
    case Command::Run: return RunCommand(inv, seed, io);
    case Command::Table: return TableCommand(inv, seed, io);
    default: return ConvergeCommand(inv, seed, io);
  }
}

}  // namespace hq::cli
