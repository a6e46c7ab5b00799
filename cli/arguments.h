// SPDX-License-Identifier: MIT
#pragma once

// The values the command line takes, read strictly: a value is either
// exactly what an option allows or an error that says what it allows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hq::cli {

enum class Format { Text, Csv, Json };

// A chart's size in inches.
struct PlotSize {
  double width = 0;
  double height = 0;
};
constexpr double kMinPlotInches = 1;
constexpr double kMaxPlotInches = 50;

// 1000000, 1e6, 2.5e6 or 1_000_000: a whole number from 1 to 10^12.
std::optional<std::uint64_t> ParseTrials(std::string_view text);
// Decimal digits only, 0 to 2^64 - 1.
std::optional<std::uint64_t> ParseSeed(std::string_view text);
// Decimal digits only, within [min, max].
std::optional<int> ParseWhole(std::string_view text, int min, int max);
// "1,2,3,4": distinct methods from 1 to 4, in the order given.
std::optional<std::vector<int>> ParseMethodList(std::string_view text);
// "3", "1-10" or "1-3,5,8-10": point counts from 1 to 10, ascending, each once.
std::optional<std::vector<int>> ParsePointList(std::string_view text);
std::optional<Format> ParseFormat(std::string_view text);
// "13.33x7.5" (inches, each side from 1 to 50, at most three decimals after
// a point, whatever the locale) or a preset: "16:9" (13.333x7.5), "4:3"
// (10x7.5), "a4" (11.69x8.27, landscape), "a4-portrait" (8.27x11.69),
// "letter" (11x8.5) or "letter-portrait" (8.5x11).
std::optional<PlotSize> ParsePlotSize(std::string_view text);

}  // namespace hq::cli
