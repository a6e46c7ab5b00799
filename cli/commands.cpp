// SPDX-License-Identifier: MIT
#include "commands.h"

#include <QCoreApplication>
#include <QSizeF>
#include <chrono>
#include <exception>
#include <memory>

#include "TableChart.h"
#include "escape.h"
#include "experiment.h"
#include "output_file.h"
#include "progress.h"
#include "render.h"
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

void Say(Streams& io, const QString& line) { io.err << line.toStdString() << '\n' << std::flush; }

// Where the chart goes, settled before the run so that a long run does
// not end in a target it cannot write.
struct ChartTarget {
  bool toStdout = false;  // --plot -: SVG, and nothing else on stdout
  chart::ImageFormat format = chart::ImageFormat::Svg;
  std::unique_ptr<OutputFile> file;
};

int OpenChart(const Invocation& inv, Streams& io, ChartTarget* target) {
  const std::string path = inv.plot.file.toStdString();
  if (path == "-") return target->toStdout = true, 0;
  const auto format = chart::FormatOfName(inv.plot.file);
  if (!format) {
    Say(io, Tr(QT_TRANSLATE_NOOP("hq::cli",
                                 "hemiquest table: --plot takes a file ending in .svg, .png or .pdf, not \"%1\""))
                .arg(QString::fromStdString(Escaped(path))));
    return kBadUsage;
  }
  target->format = *format;
  QString why;
  target->file = OutputFile::Open(path, &why);
  if (!target->file) {
    Say(io, Tr(QT_TRANSLATE_NOOP("hq::cli", "hemiquest table: --plot cannot write \"%1\": %2"))
                .arg(QString::fromStdString(Escaped(path)), why));
    return kBadUsage;
  }
  return 0;
}

QByteArray ChartBytes(const Invocation& inv, const std::vector<TableRow>& rows, std::uint64_t seed,
                      chart::ImageFormat format, QString* why) {
  std::vector<ChartPoint> points;
  for (const TableRow& r : rows) points.push_back({r.method, r.points, r.estimate, r.stdError});
  // Method 1 may run fewer trials than the others.
  std::uint64_t most = 0, first = 0;
  for (const TableRow& r : rows) (r.method == 1 ? first : most) = r.trials;
  QString subtitle = Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 trials per estimate")).arg(most ? most : first);
  if (most && first && first != most) subtitle += Tr(QT_TRANSLATE_NOOP("hq::cli", " (Method 1: %1)")).arg(first);
  subtitle += Tr(QT_TRANSLATE_NOOP("hq::cli", ", table seed %1")).arg(seed);
  const std::array<QString, 4> captions = {hq::texts::MethodCaption(1), hq::texts::MethodCaption(2),
                                            hq::texts::MethodCaption(3), hq::texts::MethodCaption(4)};
  const TableChart chart(points, captions, subtitle);
  chart::RenderOptions options;
  if (inv.plot.size) options.inches = QSizeF(inv.plot.size->width, inv.plot.size->height);
  options.dpi = inv.plot.dpi;
  return chart::Render(chart::DrawingOf(chart, Tr(QT_TRANSLATE_NOOP("hq::cli", "Hemiquest: estimates and the answer"))),
                       format, options, why);
}

// Writes the chart after the run; the table is out already, so that a
// chart that cannot be written costs the chart only.
int WriteChart(const Invocation& inv, const std::vector<TableRow>& rows, std::uint64_t seed, ChartTarget& target,
               Streams& io) {
  QString why;
  const QByteArray bytes = ChartBytes(inv, rows, seed, target.format, &why);
  if (target.toStdout) {
    if (bytes.isEmpty()) return Say(io, Tr(QT_TRANSLATE_NOOP("hq::cli", "hemiquest table: %1")).arg(why)), kFailed;
    io.out.write(bytes.constData(), bytes.size());
    return Emit(io, {});
  }
  if (!bytes.isEmpty() && target.file->Write(bytes, &why)) return 0;
  Say(io, Tr(QT_TRANSLATE_NOOP("hq::cli", "hemiquest table: the chart could not be written to \"%1\": %2"))
              .arg(QString::fromStdString(Escaped(inv.plot.file.toStdString())), why));
  return kFailed;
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
  if (io.showSeed) io.err << SeedLine(seed) << std::flush;
  ProgressMeter meter(plan.trials, io.progress, io.plainProgress);
  const ExperimentResult result = Experiment(plan, io, meter, 0);
  io.err << meter.Finish() << std::flush;
  if (result.cancelled) return kInterrupted;

  // The lines the window would list: the samples, and Method 4's summary
  // after the hundredth. Text has the summary and the result in the user's
  // language; json, for scripts, the same bytes in every language.
  const std::vector<std::string> lines = ListedLines(plan.method, result, io.separator);
  const bool summary = lines.size() > result.sampleLines.size();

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
      plan.seed = RowSeed(seed, method, n);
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
  ChartTarget chart;
  if (!inv.plot.file.isEmpty())
    if (const int status = OpenChart(inv, io, &chart)) return status;
  if (io.showSeed) io.err << SeedLine(seed) << std::flush;
  const std::vector<TableRow> rows = RunTable(inv, seed, io);
  if (rows.empty()) return kInterrupted;

  int status = chart.toStdout ? 0 : Emit(io, FormatRows(rows, inv.format, io.separator));
  if (!inv.plot.file.isEmpty()) status = std::max(status, WriteChart(inv, rows, seed, chart, io));
  return status;
}

}  // namespace hq::cli
