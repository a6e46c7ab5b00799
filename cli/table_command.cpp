// SPDX-License-Identifier: MIT
#include "cli/table_command.h"

#include <algorithm>
#include <optional>

#include "chart/TableChart.h"
#include "cli/chart_command.h"
#include "cli/progress.h"
#include "cli/run_command.h"
#include "simulation/experiment.h"
#include "simulation/run.h"

namespace hq::cli {
namespace {

// The table as a chart, its point axis from the lowest to the highest
// point count asked for.
chart::TableChart TableChartOf(const Invocation& inv, const std::vector<TableRow>& rows, std::uint64_t seed) {
  std::vector<chart::ChartPoint> points;
  for (const TableRow& r : rows) points.push_back({r.method, r.points, r.estimate, r.stdError});
  // Method 1 may run fewer trials than the others.
  std::uint64_t most = 0, first = 0;
  // The conditional selects which variable is assigned, so each ends with the trials of its last
  // matching row, or 0 if no row matches.
  for (const TableRow& r : rows) (r.method == 1 ? first : most) = r.trials;
  chart::TableChartOptions shown;
  // The axis follows the requested counts, not the rows, so a method with a fixed point count
  // doesn't stretch it. inv.points must not be empty, as the iterators are dereferenced.
  shown.firstPoints = *std::min_element(inv.points.begin(), inv.points.end());
  shown.lastPoints = *std::max_element(inv.points.begin(), inv.points.end());
  shown.log = inv.plot.logScale;
  shown.arc = inv.arc.value_or(Arc{});
  shown.dimension = inv.dimension.value_or(shown.dimension);
  return chart::TableChart(points, LegendCaptions(), chart::TableChart::Subtitle(most, first, seed), shown);
}

}  // namespace

// Builds every plan before running any, because the meter needs the total of all trials at the
// start.
std::vector<TableRow> RunTable(const Invocation& inv, std::uint64_t seed, Streams& io) {
  std::vector<ExperimentPlan> plans;
  std::uint64_t total = 0;
  for (const int method : inv.methods) {
    const int fixed = Method(method).fixedPoints;
    // A nonzero fixed count replaces the requested ones: for points 3, 4 and 5, a method fixed at
    // 4 gets one plan, any other gets three.
    for (const int n : fixed ? std::vector<int>{fixed} : inv.points) {
      ExperimentPlan plan;
      plan.method = method;
      plan.points = n;
      plan.trials = TrialsOf(inv, method);
      // Derived from the method and point count as well as the command's seed; the row reports
      // this derived seed.
      plan.seed = MethodSeed(seed, method, n);
      plan.threads = inv.threads;
      plan.arc = inv.arc.value_or(Arc{});
      plan.dimension = inv.dimension.value_or(plan.dimension);
      plans.push_back(plan);
      total += plan.trials;
    }
  }
  ProgressMeter meter(total, io.progress, io.plainProgress);
  std::vector<TableRow> rows;
  std::uint64_t done = 0;
  for (const ExperimentPlan& plan : plans) {
    const ExperimentResult result = Experiment(plan, io, meter, done);
    if (result.cancelled) {
      // Drops the rows already completed too, since an empty result is how callers recognise a
      // cancelled table.
      rows.clear();
      break;
    }
    rows.push_back(
        MakeRow(plan.method, plan.points, result.trials, result.successes, plan.seed, inv.arc, inv.dimension));
    // Advances by the planned trials, as the total does: after plans of 100 and 50, a third starts
    // at offset 150.
    done += plan.trials;
  }
  io.err << meter.Finish() << std::flush;
  return rows;
}

int TableCommand(const Invocation& inv, std::uint64_t seed, Streams& io) {
  const auto run = [&]() -> std::optional<std::vector<TableRow>> {
    std::vector<TableRow> rows = RunTable(inv, seed, io);
    // Turns RunTable's empty vector into an absent result, so a cancelled table doesn't pass as
    // one without rows.
    if (rows.empty()) return std::nullopt;
    return rows;
  };
  // The explicit return type keeps this a reference to the caller's rows; a deduced one would copy
  // the vector.
  const auto rowsOf = [](const std::vector<TableRow>& rows) -> const std::vector<TableRow>& { return rows; };
  const auto chartOf = [&](const std::vector<TableRow>& rows) { return TableChartOf(inv, rows, seed); };
  return ChartCommand(inv, "table", seed, io, run, rowsOf, chartOf,
                      QT_TRANSLATE_NOOP("hq::cli", "Hemiquest: estimates and the answer"));
}

}  // namespace hq::cli
