// SPDX-License-Identifier: MIT
#pragma once

// The rows that `run` and `table` report, and their three formats.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simulation/arc.h"

namespace hq::report {

struct TableRow {
  int method = 0;
  std::string caption;  // the method's button caption
  int points = 0;
  std::uint64_t trials = 0;
  std::uint64_t successes = 0;
  double estimate = 0;           // successes / trials
  double stdError = 0;           // sqrt(estimate (1 - estimate) / trials)
  double limit = 0;              // what this method's estimate tends to
  double answer = 0;             // the exact answer: N/2^(N-1), or the arc's or the sphere's
  std::uint64_t seed = 0;        // MethodSeed of the table's seed: `run` with it repeats the row
  std::optional<Arc> arc;        // --arc as given: csv and json add it as a last column
  std::optional<int> dimension;  // --dimension as given: csv and json add it as a last column, after the arc
};

// With an arc the answer and the limit are the arc's answer; in 3 to 6
// dimensions both are Wendel's answer (simulation/hemisphere.h).
TableRow MakeRow(int method, int points, std::uint64_t trials, std::uint64_t successes, std::uint64_t seed,
                 const std::optional<Arc>& arc = std::nullopt, std::optional<int> dimension = std::nullopt);

// An aligned table with a header line; numbers with `separator`.
std::string FormatText(const std::vector<TableRow>& rows, std::string_view separator);
// A header row, then the rows; a point as the decimal separator.
std::string FormatCsv(const std::vector<TableRow>& rows);
// An array of objects; samples, when given, go into the first row's object.
std::string FormatJson(const std::vector<TableRow>& rows, const std::vector<std::string>& samples = {});

}  // namespace hq::report
