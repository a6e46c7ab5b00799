// SPDX-License-Identifier: MIT
#include "cli/converge_command.h"

#include <optional>
#include <string>
#include <vector>

#include "chart/ConvergeChart.h"
#include "cli/chart_command.h"
#include "cli/progress.h"
#include "simulation/convergence.h"
#include "simulation/run.h"

namespace hq::cli {
namespace {

// Runs each planned method up to its trial count and gives ChartCommand the result through three
// callbacks: the run itself, its table rows and its chart. The plan is built once from the command
// line and the seed, and the run and the chart both read it, so the chart's subtitle states the
// trials and seed that were run. Progress goes to io.err while the run lasts, and a cancelled run
// yields no result.
ConvergencePlan PlanOf(const Invocation& inv, std::uint64_t seed) {
  ConvergencePlan plan;
  plan.methods = inv.methods;
  // at(0) throws on an empty list; converge relies on the points list holding exactly one count.
  plan.points = inv.points.at(0);
  plan.trials = inv.trials.value_or(kConvergeTrials);
  plan.seed = seed;
  plan.threads = inv.threads;
  plan.arc = inv.arc.value_or(Arc{});
  // Without --dimension the plan keeps the default it was constructed with.
  plan.dimension = inv.dimension.value_or(plan.dimension);
  return plan;
}

// A row per checkpoint in the table's columns, so that a method's last row
// is the row that run gives with the method's seed.
std::vector<TableRow> RowsOf(const ConvergenceResult& result, const Invocation& inv) {
  std::vector<TableRow> rows;
  for (const ConvergenceSeries& s : result.series)
    for (const ConvergencePoint& c : s.checkpoints)
      rows.push_back(MakeRow(s.method, s.points, c.trials, c.successes, s.seed, inv.arc, inv.dimension));
  return rows;
}

}  // namespace

int ConvergeCommand(const Invocation& inv, std::uint64_t seed, Streams& io) {
  const ConvergencePlan plan = PlanOf(inv, seed);
  const auto run = [&]() -> std::optional<ConvergenceResult> {
    ProgressMeter meter(ConvergenceWork(plan), io.progress, io.plainProgress);
    ConvergenceResult result = RunConvergence(plan, io.cancel, [&](std::uint64_t done) {
      // An empty line from the meter means there is nothing to show, so neither a write nor a
      // flush is spent on it.
      if (const std::string line = meter.Update(done); !line.empty()) io.err << line << std::flush;
    });
    // Comes before the test for cancellation, so that the progress output is finished on a stopped
    // run too.
    io.err << meter.Finish() << std::flush;
    if (result.cancelled) return std::nullopt;
    return result;
  };
  const auto chartOf = [&](const ConvergenceResult& result) {
    return chart::ConvergeChart(result.series, plan.points, LegendCaptions(),
                                chart::ConvergeChart::Subtitle(plan.points, plan.trials, plan.seed), plan.arc,
                                plan.dimension);
  };
  const auto rowsOf = [&](const ConvergenceResult& result) { return RowsOf(result, inv); };
  return ChartCommand(inv, "converge", seed, io, run, rowsOf, chartOf,
                      QT_TRANSLATE_NOOP("hq::cli", "Hemiquest: how the estimates settle"));
}

}  // namespace hq::cli
