// SPDX-License-Identifier: MIT
#pragma once

// The rows that `run`, `table` and `converge` report (report/table.h), in
// the format the command line asks for.

#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "report/table.h"

namespace hq::cli {

using report::FormatCsv;
using report::FormatJson;
using report::FormatText;
using report::MakeRow;
using report::TableRow;

std::string FormatRows(const std::vector<TableRow>& rows, Format format, std::string_view separator);

}  // namespace hq::cli
