// SPDX-License-Identifier: MIT
#pragma once

// The frame of the commands that may draw a chart (table, converge): the
// chart's target opened before the run, so that a long run does not end
// in a target it cannot write; the run, with its progress line, stopped by
// Ctrl+C; the rows on stdout, unless the chart goes there; then the chart.

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

#include "chart/chart_style.h"
#include "chart/render.h"
#include "cli/chart_output.h"
#include "cli/invocation.h"
#include "cli/streams.h"
#include "cli/table.h"
#include "cli/tr.h"

namespace hq::cli {

// The methods' captions for a chart's legend.
inline std::array<QString, 4> LegendCaptions() {
  return {chart::LegendCaption(1), chart::LegendCaption(2), chart::LegendCaption(3), chart::LegendCaption(4)};
}

// run() gives the result, or nothing when interrupted; rowsOf(result) the
// rows to print and chartOf(result) the chart, whose file is titled
// `title` (marked for lupdate where it is written).
template <class RunFn, class RowsFn, class ChartFn>
int ChartCommand(const Invocation& inv, const char* command, std::uint64_t seed, Streams& io, RunFn run, RowsFn rowsOf,
                 ChartFn chartOf, const char* title) {
  ChartTarget target;
  if (!inv.plot.file.isEmpty())
    if (const int status = OpenChart(inv, command, io, &target)) return status;
  if (io.showSeed) io.err << SeedLine(seed) << std::flush;
  const auto result = run();
  if (!result) return kInterrupted;

  // The arc or the dimensions, in text, before the table that follows them.
  const std::string arc =
      inv.format != Format::Text ? std::string() : (inv.arc ? ArcLine(*inv.arc) : "") + DimensionLine(inv.dimension);
  int status = target.toStdout ? 0 : Emit(io, arc + FormatRows(rowsOf(*result), inv.format, io.separator));
  if (!inv.plot.file.isEmpty()) {
    const auto chart = chartOf(*result);
    status = std::max(status, WriteChart(inv, command, chart::DrawingOf(chart, Tr(title)), target, io));
  }
  return status;
}

}  // namespace hq::cli
