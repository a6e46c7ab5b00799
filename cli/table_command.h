// SPDX-License-Identifier: MIT
#pragma once

// table: the methods' estimates for each point count, and their chart.

#include <cstdint>
#include <vector>

#include "cli/invocation.h"
#include "cli/streams.h"
#include "cli/table.h"

namespace hq::cli {

int TableCommand(const Invocation& inv, std::uint64_t seed, Streams& io);

// The rows of a table, run one after the other; empty when cancelled.
std::vector<TableRow> RunTable(const Invocation& inv, std::uint64_t seed, Streams& io);

}  // namespace hq::cli
