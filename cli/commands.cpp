// SPDX-License-Identifier: MIT
#include "commands.h"

#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <exception>

#include "TableChart.h"
#include "texts.h"
#include "experiment.h"
#include "progress.h"
#include "run.h"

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

int PlotFailed(Streams& io, const QString& path, const QString& why) {
  io.err << "hemiquest table: --plot cannot write \"" << Printable(path.toStdString()) << "\": " << why.toStdString()
         << '\n';
  return kBadUsage;
}

}  // namespace

int Emit(Streams& io, const std::string& text) {
  io.out << text << std::flush;
  if (!io.out) {
    io.err << "hemiquest: the output could not be written\n";
    return kFailed;
  }
  return 0;
}

// Checked before the run, so that a long run does not end in this error.
bool PlotWritable(const QString& path, QString* why) {
  const QFileInfo info(path);
  if (info.exists()) {
    if (info.isDir()) return *why = QStringLiteral("it is a folder"), false;
    if (!info.isWritable()) return *why = QStringLiteral("it is not writable"), false;
    return true;
  }
  const QFileInfo folder(info.absolutePath());
  if (!folder.isDir()) return *why = QStringLiteral("its folder does not exist"), false;
  if (!folder.isWritable()) return *why = QStringLiteral("its folder is not writable"), false;
  return true;
}

std::uint64_t ClockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return DeriveSeed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()), 0);
}

int RunCommand(const Invocation& inv, std::uint64_t seed, Streams& io) {
  ExperimentPlan plan;
  plan.method = inv.methods.at(0);
  plan.points = inv.points.at(0);
  plan.trials = TrialsOf(inv, plan.method);
  plan.seed = seed;
  plan.threads = inv.threads;
  plan.samples = inv.samples;
  ProgressMeter meter(plan.trials, io.progress);
  const ExperimentResult result = Experiment(plan, io, meter, 0);
  io.err << meter.Finish() << std::flush;
  if (result.cancelled) return kInterrupted;

  // The lines the window would list: the samples, and Method 4's summary
  // after the hundredth.
  std::vector<std::string> lines = result.sampleLines;
  const MethodParams& m = Method(plan.method);
  if (m.summaryLine && lines.size() == static_cast<std::size_t>(kSampleTrials))
    lines.push_back(SummaryLine(result.sampleSuccesses, io.separator));

  const TableRow row = MakeRow(plan.method, plan.points, result.trials, result.successes, seed);
  std::string text;
  switch (inv.format) {
    case Format::Text:
      for (const std::string& line : lines) text += line + '\n';
      text += ResultMessage(result.successes, result.trials, io.separator) + '\n';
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
      plan.seed = RowSeed(seed, method, n);
      plan.threads = inv.threads;
      plans.push_back(plan);
      total += plan.trials;
    }
  }
  ProgressMeter meter(total, io.progress);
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
  QString why;
  if (!inv.plot.isEmpty() && !PlotWritable(inv.plot, &why)) return PlotFailed(io, inv.plot, why);
  const std::vector<TableRow> rows = RunTable(inv, seed, io);
  if (rows.empty()) return kInterrupted;

  if (!inv.plot.isEmpty()) {
    std::vector<ChartPoint> points;
    for (const TableRow& r : rows) points.push_back({r.method, r.points, r.estimate, r.stdError});
    // Method 1 may run fewer trials than the others.
    std::uint64_t most = 0, first = 0;
    for (const TableRow& r : rows) (r.method == 1 ? first : most) = r.trials;
    QString subtitle = QStringLiteral("%1 trials per estimate").arg(most ? most : first);
    if (most && first && first != most) subtitle += QStringLiteral(" (Method 1: %1)").arg(first);
    subtitle += QStringLiteral(", table seed %1").arg(seed);
    const std::array<QString, 4> captions = {hq::texts::MethodCaption(1), hq::texts::MethodCaption(2),
                                              hq::texts::MethodCaption(3), hq::texts::MethodCaption(4)};
    if (!TableChart(points, captions, subtitle).WriteSvg(inv.plot, &why)) return PlotFailed(io, inv.plot, why);
  }
  return Emit(io, FormatRows(rows, inv.format, io.separator));
}

}  // namespace hq::cli
