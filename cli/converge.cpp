// SPDX-License-Identifier: MIT
// converge: each method's running estimate at checkpoints up to T trials.
#include <QCoreApplication>
#include <algorithm>

#include "ConvergeChart.h"
#include "chart_output.h"
#include "commands.h"
#include "convergence.h"
#include "progress.h"
#include "run.h"

namespace hq::cli {
namespace {

// Follows each chosen method's estimate through its checkpoints and prints them as rows, with a
// chart if --plot names a target. RunConverge opens that target, turns the invocation into a plan
// and runs it under a progress meter, then emits the rows and last the chart. Seed and progress go
// to stderr, which leaves stdout to the rows or the chart alone.
QString Tr(const char* text) { return QCoreApplication::translate("hq::cli", text); }

// Only the first point count is used, and at(0) throws on an empty list, so the parser's default
// has to be in place.
ConvergencePlan PlanOf(const Invocation& inv, std::uint64_t seed) {
  ConvergencePlan plan;
  plan.methods = inv.methods;
  plan.points = inv.points.at(0);
  plan.trials = inv.trials.value_or(kConvergeTrials);
  plan.seed = seed;
  plan.threads = inv.threads;
  return plan;
}

// A row per checkpoint in the table's columns, so that a method's last row
// is the row that run gives with the method's seed.
std::vector<TableRow> RowsOf(const ConvergenceResult& result) {
  std::vector<TableRow> rows;
  for (const ConvergenceSeries& s : result.series)
    for (const ConvergencePoint& c : s.checkpoints)
      rows.push_back(MakeRow(s.method, s.points, c.trials, c.successes, s.seed));
  return rows;
}

static_assert(chart::ConvergeChart::kWidth == kChartWidth && chart::ConvergeChart::kHeight == kChartHeight,
              "the command line checks a PNG's size against this one");

int WriteConvergeChart(const Invocation& inv, const ConvergencePlan& plan, const ConvergenceResult& result,
                       ChartTarget& target, Streams& io) {
  const std::array<QString, 4> captions = {chart::LegendCaption(1), chart::LegendCaption(2),
                                           chart::LegendCaption(3), chart::LegendCaption(4)};
  const chart::ConvergeChart chart(result.series, plan.points, captions,
                                   chart::ConvergeChart::Subtitle(plan.points, plan.trials, plan.seed));
  return WriteChart(inv, "converge",
                    chart::DrawingOf(chart, Tr(QT_TRANSLATE_NOOP("hq::cli", "Hemiquest: how the estimates settle"))),
                    target, io);
}

}  // namespace

int RunConverge(const Invocation& inv, std::uint64_t seed, Streams& io) {
  ChartTarget target;
  if (!inv.plot.file.isEmpty())
    if (const int status = OpenChart(inv, "converge", io, &target)) return status;
  if (io.showSeed) io.err << SeedLine(seed) << std::flush;
  const ConvergencePlan plan = PlanOf(inv, seed);
  ProgressMeter meter(ConvergenceWork(plan), io.progress, io.plainProgress);
  // Update returns an empty line when there is nothing to show for this step.
  const ConvergenceResult result = RunConvergence(plan, io.cancel, [&](std::uint64_t done) {
    if (const std::string line = meter.Update(done); !line.empty()) io.err << line << std::flush;
  });
  io.err << meter.Finish() << std::flush;
  // A cancelled run gives neither rows nor a chart, so partial counts are not shown as results.
  if (result.cancelled) return kInterrupted;

  // With --plot - the rows are left out, since they would corrupt the SVG on stdout.
  int status = target.toStdout ? 0 : Emit(io, FormatRows(RowsOf(result), inv.format, io.separator));
  // The chart is tried even if the rows failed, and the larger status is kept: a 0 from the chart
  // does not hide a positive one from Emit.
  if (!inv.plot.file.isEmpty()) status = std::max(status, WriteConvergeChart(inv, plan, result, target, io));
  return status;
}

}  // namespace hq::cli
