// SPDX-License-Identifier: MIT
#include "cli/run_command.h"

#include <string>
#include <vector>

#include "cli/table.h"
#include "simulation/run.h"
#include "texts/messages.h"
#include "texts/texts.h"

namespace hq::cli {

// Runs one method's experiment at one point count and writes its result. RunCommand turns the
// invocation into a plan, and Experiment runs it while sending progress to err. Only an
// uncancelled run has its output built, as one string handed to Emit. The table command shares
// TrialsOf and Experiment, passing a running offset where a single run passes 0.
std::uint64_t TrialsOf(const Invocation& inv, int method) {
  return inv.trials ? *inv.trials : static_cast<std::uint64_t>(Method(method).total);
}

// The offset shifts every count the run reports: 50 done at offset 100 updates the meter with 150.
// An empty string from the meter writes nothing.
ExperimentResult Experiment(const ExperimentPlan& plan, Streams& io, ProgressMeter& meter, std::uint64_t offset) {
  return RunExperiment(plan, io.cancel, [&](std::uint64_t done) {
    if (const std::string line = meter.Update(offset + done); !line.empty()) io.err << line << std::flush;
  });
}

int RunCommand(const Invocation& inv, std::uint64_t seed, Streams& io) {
  ExperimentPlan plan;
  plan.method = inv.methods.at(0);
  plan.points = inv.points.at(0);
  plan.trials = TrialsOf(inv, plan.method);
  plan.seed = seed;
  plan.threads = inv.threads;
  plan.samples = inv.samples;
  plan.arc = inv.arc.value_or(Arc{});
  plan.dimension = inv.dimension.value_or(plan.dimension);
  if (io.showSeed) io.err << SeedLine(seed) << std::flush;
  ProgressMeter meter(plan.trials, io.progress, io.plainProgress);
  const ExperimentResult result = Experiment(plan, io, meter, 0);
  // Comes before the cancellation check so that both paths finish the progress output; a cancelled
  // run then returns with out untouched.
  io.err << meter.Finish() << std::flush;
  if (result.cancelled) return kInterrupted;

  // The lines the window would list: the samples, and Method 4's summary
  // after the hundredth. Text has the summary and the result in the user's
  // language; json, for scripts, the same bytes in every language.
  const bool summary = LineAfterSamples(Method(plan.method), result.sampleLines.size());
  // A copy, so that the English summary added for json stays out of result.sampleLines, which Text
  // lists before its own summary.
  std::vector<std::string> lines = result.sampleLines;
  if (summary)
    lines.push_back(texts::SummaryLine(result.sampleSuccesses, io.separator, texts::Language::English).toStdString());

  const TableRow row = MakeRow(plan.method, plan.points, result.trials, result.successes, seed, inv.arc, inv.dimension);
  std::string text;
  switch (inv.format) {
    case Format::Text:
      if (inv.arc) text += ArcLine(*inv.arc);
      text += DimensionLine(inv.dimension);
      for (const std::string& line : result.sampleLines) text += line + '\n';
      if (summary) text += texts::SummaryLine(result.sampleSuccesses, io.separator).toStdString() + '\n';
      text += texts::ResultMessage(result.successes, result.trials, io.separator).toStdString() + '\n';
      break;
    case Format::Csv: text = FormatCsv({row}); break;
    case Format::Json: text = FormatJson({row}, lines); break;
  }
  return Emit(io, text);
}

}  // namespace hq::cli
