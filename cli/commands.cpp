// SPDX-License-Identifier: MIT
#include "commands.h"

#include <QCoreApplication>
#include <algorithm>
#include <exception>

#include "TableChart.h"
#include "chart_output.h"
#include "experiment.h"
#include "progress.h"
#include "run.h"
#include "messages.h"
#include "texts.h"

namespace hq::cli {
namespace {

std::uint64_t TrialsOf(const Invocation& inv, int method) {
  return inv.trials ? *inv.trials : static_cast<std::uint64_t>(Method(method).total);
}

// Runs one experiment with the progress line; `offset` and `total` place
// it within a longer sequence of runs.
ExperimentResult Experiment(const ExperimentPlan& plan, Streams& io, ProgressMeter& meter, std::uint64_t offset) {
  return RunExperiment(plan, io.cancel, [&](std::uint64_t done) {
    if (const std::string line = meter.Update(offset + done); !line.empty()) io.err << line << std::flush;
  });
}

// The texts are marked for lupdate where they are written.
QString Tr(const char* text) { return QCoreApplication::translate("hq::cli", text); }

// The table as a chart, its point axis from the lowest to the highest
// point count asked for.
static_assert(chart::TableChart::kWidth == kChartWidth && chart::TableChart::kHeight == kChartHeight,
              "the command line checks a PNG's size against this one");

chart::TableChart TableChartOf(const Invocation& inv, const std::vector<TableRow>& rows, std::uint64_t seed) {
  std::vector<chart::ChartPoint> points;
  for (const TableRow& r : rows) points.push_back({r.method, r.points, r.estimate, r.stdError});
  // Method 1 may run fewer trials than the others.
  std::uint64_t most = 0, first = 0;
  for (const TableRow& r : rows) (r.method == 1 ? first : most) = r.trials;
  chart::TableChartOptions shown;
  shown.firstPoints = *std::min_element(inv.points.begin(), inv.points.end());
  shown.lastPoints = *std::max_element(inv.points.begin(), inv.points.end());
  shown.log = inv.plot.logScale;
  const std::array<QString, 4> captions = {chart::LegendCaption(1), chart::LegendCaption(2),
                                            chart::LegendCaption(3), chart::LegendCaption(4)};
  return chart::TableChart(points, captions, chart::TableChart::Subtitle(most, first, seed), shown);
}

}  // namespace

int Emit(Streams& io, const std::string& text) {
  io.out << text << std::flush;
  if (!io.out) {
    io.err << Tr(QT_TRANSLATE_NOOP("hq::cli", "hemiquest: the output could not be written")).toStdString() << '\n';
    return kFailed;
  }
  return 0;
}

std::string SeedLine(std::uint64_t seed) {
  return Tr(QT_TRANSLATE_NOOP("hq::cli", "seed %1, repeat with --seed %1")).arg(seed).toStdString() + '\n';
}

int RunCommand(const Invocation& inv, std::uint64_t seed, Streams& io) {
  ExperimentPlan plan;
  plan.method = inv.methods.at(0);
  plan.points = inv.points.at(0);
  plan.trials = TrialsOf(inv, plan.method);
  plan.seed = seed;
  plan.threads = inv.threads;
  plan.samples = inv.samples;
  if (io.showSeed) io.err << SeedLine(seed) << std::flush;
  ProgressMeter meter(plan.trials, io.progress, io.plainProgress);
  const ExperimentResult result = Experiment(plan, io, meter, 0);
  io.err << meter.Finish() << std::flush;
  if (result.cancelled) return kInterrupted;

  // The lines the window would list: the samples, and Method 4's summary
  // after the hundredth. Text has the summary and the result in the user's
  // language; json, for scripts, the same bytes in every language.
  const bool summary = LineAfterSamples(Method(plan.method), result.sampleLines.size());
  std::vector<std::string> lines = result.sampleLines;
  if (summary)
    lines.push_back(texts::SummaryLine(result.sampleSuccesses, io.separator, texts::Language::English).toStdString());

  const TableRow row = MakeRow(plan.method, plan.points, result.trials, result.successes, seed);
  std::string text;
  switch (inv.format) {
    case Format::Text:
      for (const std::string& line : result.sampleLines) text += line + '\n';
      if (summary) text += texts::SummaryLine(result.sampleSuccesses, io.separator).toStdString() + '\n';
      text += texts::ResultMessage(result.successes, result.trials, io.separator).toStdString() + '\n';
      break;
    case Format::Csv: text = FormatCsv({row}); break;
    case Format::Json: text = FormatJson({row}, lines); break;
  }
  return Emit(io, text);
}

std::vector<TableRow> RunTable(const Invocation& inv, std::uint64_t seed, Streams& io) {
  std::vector<ExperimentPlan> plans;
  std::uint64_t total = 0;
  for (const int method : inv.methods) {
    const int fixed = Method(method).fixedPoints;
    for (const int n : fixed ? std::vector<int>{fixed} : inv.points) {
      ExperimentPlan plan;
      plan.method = method;
      plan.points = n;
      plan.trials = TrialsOf(inv, method);
      plan.seed = MethodSeed(seed, method, n);
      plan.threads = inv.threads;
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
      rows.clear();
      break;
    }
    rows.push_back(MakeRow(plan.method, plan.points, result.trials, result.successes, plan.seed));
    done += plan.trials;
  }
  io.err << meter.Finish() << std::flush;
  return rows;
}

int TableCommand(const Invocation& inv, std::uint64_t seed, Streams& io) {
  ChartTarget target;
  if (!inv.plot.file.isEmpty())
    if (const int status = OpenChart(inv, "table", io, &target)) return status;
  if (io.showSeed) io.err << SeedLine(seed) << std::flush;
  const std::vector<TableRow> rows = RunTable(inv, seed, io);
  if (rows.empty()) return kInterrupted;

  int status = target.toStdout ? 0 : Emit(io, FormatRows(rows, inv.format, io.separator));
  if (!inv.plot.file.isEmpty()) {
    const chart::TableChart chart = TableChartOf(inv, rows, seed);
    status = std::max(status, WriteChart(inv, "table", chart::DrawingOf(chart, Tr(QT_TRANSLATE_NOOP("hq::cli", "Hemiquest: estimates and the answer"))),
                                         target, io));
  }
  return status;
}

}  // namespace hq::cli
