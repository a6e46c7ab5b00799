// SPDX-License-Identifier: MIT
// The engine as the page calls it: C functions that take numbers and
// return JSON text, so that the page needs no binding library.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "diagram/pixel_canvas.h"
#include "diagram/sample_picture.h"
#include "report/json.h"
#include "report/table.h"
#include "simulation/arc.h"
#include "simulation/convergence.h"
#include "simulation/experiment.h"
#include "simulation/hemisphere.h"
#include "simulation/lanes.h"
#include "simulation/run.h"
#include "simulation/sphere_stream.h"
#include "simulation/start_tally.h"
#include "simulation/trial_reason.h"
#include "simulation/trial_stream.h"

namespace {

using hq::report::JsonNumber;
using hq::report::JsonString;

// What a call refuses, as its reply.
std::string Error(std::string_view why) { return "{\"error\":" + JsonString(why) + "}"; }

// A reply handed to the page: valid until the next call.
const char* Returned(std::string text) {
  static std::string last;
  last = std::move(text);
  return last.c_str();
}

// A decimal number of 64 bits, all of the text.
bool ReadUnsigned(const char* text, std::uint64_t& value) {
  const std::string_view s(text ? text : "");
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

// A decimal separator of a few bytes, as a language writes it.
bool ReadSeparator(const char* text, std::string_view& separator) {
  separator = text ? text : "";
  return !separator.empty() && separator.size() <= 4;
}

// The numbers of a run and its listed lines; the page puts the numbers into
// the texts' own patterns (texts.js), so that no text is written here. The
// probability and Method 4's P come formatted as the desktop formats them,
// with the language's separator.
// With shares > 0, share `share` of the run alone (simulation/experiment.h),
// for one of the page's workers: the shares' successes and trials add up
// to the run's, and share 0 lists the samples.
std::string RunJson(int method, int points, const char* trials, const char* seed, const char* block,
                    const char* separatorText, unsigned shares = 0, unsigned share = 0) {
  hq::ExperimentPlan plan;
  plan.method = method;
  plan.points = points;
  plan.shares = shares;
  plan.share = share;
  std::string_view separator;
  if (!ReadUnsigned(trials, plan.trials) || !ReadUnsigned(seed, plan.seed) || !ReadUnsigned(block, plan.firstBlock))
    return Error("not a number");
  if (!ReadSeparator(separatorText, separator)) return Error("no decimal separator");
  plan.samples = true;
  plan.callingThread = true;  // a worker of the page, without threads of its own
  const hq::ExperimentResult result = hq::RunExperiment(plan);

  // Counts of 64 bits as decimal text: a JavaScript number holds 53.
  std::string out = "{\"successes\":" + JsonString(std::to_string(result.successes)) +
                    ",\"trials\":" + JsonString(std::to_string(result.trials)) + ",\"probability\":" +
                    JsonString(result.trials ? hq::EstimateText(result.successes, result.trials, separator) : "") +
                    ",\"samples\":[";
  for (std::size_t i = 0; i < result.sampleLines.size(); ++i) out += (i ? "," : "") + JsonString(result.sampleLines[i]);
  out += "],\"summary\":";
  if (hq::LineAfterSamples(hq::Method(method), result.sampleLines.size()))
    out += "{\"successes\":" + JsonString(std::to_string(result.sampleSuccesses)) +
           ",\"p\":" + JsonString(hq::SampleShareText(result.sampleSuccesses, separator)) + "}";
  else
    out += "null";
  return out + "}";
}

// The last drawing's pixels.
std::vector<std::uint8_t>& Rgba() {
  static std::vector<std::uint8_t> pixels;
  return pixels;
}

// The watch view's run: its trials one at a time or counted, and its count
// at each of converge's checkpoints, so that the run so far gives
// converge's rows.
struct WatchRun {
  explicit WatchRun(const hq::StreamPlan& plan) : stream(plan) {}
  hq::TrialStream stream;
  std::vector<std::uint64_t> reached;  // successes at the checkpoints passed
  // While the proof is shown: the successes by their start, for the trials
  // after `startsFrom` as they come and for those before, counted again
  // (up to `caught`) a piece at a time.
  std::optional<hq::StartTally> starts;
  std::uint64_t startsFrom = 0, caught = 0;
};

std::unique_ptr<WatchRun>& Watched() {
  static std::unique_ptr<WatchRun> run;
  return run;
}

// The checkpoints below any trial count: those of the largest run.
const std::vector<std::uint64_t>& AllCheckpoints() {
  static const std::vector<std::uint64_t> all = hq::Checkpoints(hq::kMaxTrials);
  return all;
}

void Record(WatchRun& w) {
  const std::vector<std::uint64_t>& all = AllCheckpoints();
  if (w.reached.size() < all.size() && all[w.reached.size()] == w.stream.Trials())
    w.reached.push_back(w.stream.Successes());
}

// The starts counted so far, and for how many of the trials (all of them
// once the trials before the proof was shown are counted again).
std::string StartsJson(const WatchRun& w) {
  if (!w.starts) return "null";
  std::string out = "{\"counts\":[";
  const std::vector<std::uint64_t>& counts = w.starts->Starts();
  for (std::size_t i = 0; i < counts.size(); ++i) out += (i ? "," : "") + std::to_string(counts[i]);
  return out + "],\"trials\":" + std::to_string(w.caught + w.stream.Trials() - w.startsFrom) +
         ",\"behind\":" + std::to_string(w.startsFrom - w.caught) + "}";
}

// What the view's count shows, the estimate in the language's separator.
std::string CountJson(const WatchRun& w, std::string_view separator) {
  const std::uint64_t t = w.stream.Trials(), s = w.stream.Successes();
  return "{\"successes\":" + std::to_string(s) + ",\"trials\":" + std::to_string(t) +
         ",\"estimate\":" + JsonString(t ? hq::EstimateText(s, t, separator) : "") + ",\"starts\":" + StartsJson(w) +
         "}";
}

// A trial drawn one by one, to its start while the proof is shown.
hq::Trial NextTrial(WatchRun& w) {
  hq::Trial t = w.stream.Next();
  if (w.starts) w.starts->Add(t);
  return t;
}

// The point that starts the arc holding the others, in drawing order; -1
// for a failure.
std::string StartJson(const std::vector<double>& drawn, bool success) {
  return std::to_string(success ? hq::StartOf(drawn.data(), static_cast<int>(drawn.size())) : -1);
}

// What the verdict rests on, as the method decides it (ReasonOf), for the
// view to draw: {"arcs": [[from, length], ...], "measure", "widest"}.
std::string ReasonJson(int method, const hq::Trial& t, const hq::Arc& arc) {
  const hq::TrialReason r = hq::ReasonOf(method, t.drawn, arc);
  std::string out = "{\"arcs\":[";
  for (std::size_t i = 0; i < r.arcs.size(); ++i)
    out += (i ? ",[" : "[") + JsonNumber(r.arcs[i][0]) + "," + JsonNumber(r.arcs[i][1]) + "]";
  return out + "],\"measure\":" + JsonNumber(r.measure) + ",\"widest\":" + std::to_string(r.widest) + "}";
}

// What Method 3 decides for a bad method's points: the right verdict
// beside the wrong one.
bool RightVerdict(const hq::Trial& t) {
  std::vector<double> x = t.drawn;
  return hq::ArcTest(3, x.data(), static_cast<int>(x.size()), hq::Arc{});
}

std::string TrialJson(const hq::StreamPlan& plan, const hq::Trial& t) {
  std::string out = "{\"number\":" + std::to_string(t.number) + ",\"drawn\":[";
  for (std::size_t i = 0; i < t.drawn.size(); ++i) out += (i ? "," : "") + JsonNumber(t.drawn[i]);
  out += "],\"shown\":[";
  for (std::size_t i = 0; i < t.shown.size(); ++i) out += (i ? "," : "") + JsonNumber(t.shown[i]);
  out += "],\"success\":" + std::string(t.success ? "true" : "false") + ",\"line\":" + JsonString(t.line) +
         ",\"reason\":" + ReasonJson(plan.method, t, plan.arc) + ",\"start\":" + StartJson(t.drawn, t.success);
  if (plan.method <= 2) {
    const bool right = RightVerdict(t);
    out += std::string(",\"compare\":{\"success\":") + (right ? "true" : "false") +
           ",\"reason\":" + ReasonJson(3, t, plan.arc) + ",\"start\":" + StartJson(t.drawn, right) + "}";
  }
  return out + "}";
}

// Where a good estimate lies after n trials (BandAround), for the chart's
// funnel: [n, low, high] at 40 trial counts a decade, from 1 to 10^8.
std::string BandJson(double answer) {
  std::string out = "[";
  for (int k = 0; k <= 8 * 40; ++k) {
    const double n = std::pow(10.0, k / 40.0);
    const hq::EstimateBand band = hq::BandAround(answer, n);
    out += (k ? ",[" : "[") + JsonNumber(n) + "," + JsonNumber(band.low) + "," + JsonNumber(band.high) + "]";
  }
  return out + "]";
}

std::string WatchStartJson(int method, int points, const char* seedText, const char* arcText,
                           std::string_view separator) {
  hq::StreamPlan plan;
  plan.method = method;
  plan.points = points;
  const std::optional<hq::Arc> arc = hq::ParseArc(arcText ? arcText : "");
  if (!ReadUnsigned(seedText, plan.seed)) return Error("not a number");
  if (!arc) return Error("not an arc");
  plan.arc = *arc;
  Watched() = std::make_unique<WatchRun>(plan);
  // For the semicircle the arc's answer is Answer(points), to the last bit.
  const double answer = hq::ArcAnswer(plan.points, plan.arc), limit = hq::Limit(plan.method, plan.points, plan.arc);
  return "{\"arc\":" + JsonString(hq::ArcText(plan.arc)) + ",\"arcValue\":" + JsonNumber(plan.arc.Value()) +
         ",\"semicircle\":" + (plan.arc.IsSemicircle() ? "true" : "false") + ",\"answer\":" + JsonNumber(answer) +
         ",\"answerText\":" + JsonString(hq::FormatFixed(answer, 4, separator)) + ",\"limit\":" + JsonNumber(limit) +
         ",\"limitText\":" + JsonString(hq::FormatFixed(limit, 4, separator)) + ",\"band\":" + BandJson(answer) +
         ",\"count\":" + CountJson(*Watched(), separator) + "}";
}

// The next `count` trials one by one (a step, or a slow speed's share).
std::string WatchStepJson(int count, std::string_view separator) {
  WatchRun& w = *Watched();
  std::string out = "{\"trials\":[";
  for (int i = 0; i < count; ++i) {
    out += (i ? "," : "") + TrialJson(w.stream.Plan(), NextTrial(w));
    Record(w);
  }
  return out + "],\"count\":" + CountJson(w, separator) + "}";
}

// A bad method's next trials up to the first where Method 3 decides
// otherwise, at most `limit` of them: that trial in full, and the verdict
// of every trial stepped ("verdicts": "0110…", 1 a success) for the chart.
std::string WatchSeekJson(int limit, std::string_view separator) {
  WatchRun& w = *Watched();
  if (w.stream.Plan().method > 2) return Error("only a bad method has another verdict");
  std::string verdicts;
  bool found = false;
  hq::Trial t;
  for (int i = 0; i < limit && !found; ++i) {
    t = NextTrial(w);
    Record(w);
    verdicts += t.success ? '1' : '0';
    found = t.success != RightVerdict(t);
  }
  return "{\"trials\":[" + (verdicts.empty() ? std::string() : TrialJson(w.stream.Plan(), t)) +
         "],\"verdicts\":" + JsonString(verdicts) + ",\"found\":" + (found ? "true" : "false") +
         ",\"count\":" + CountJson(w, separator) + "}";
}

// A checkpoint and the successes up to it, as a pair of a JSON list.
void AppendPassed(std::string& list, std::uint64_t checkpoint, std::uint64_t successes) {
  list += (list.empty() ? "[" : ",[") + std::to_string(checkpoint) + "," + std::to_string(successes) + "]";
}

// A run's count (JSON) with the checkpoints reached since `before` of them
// ("passed": [[trials, successes], ...]) for a chart and the last trial
// (JSON), to show where the run stands.
std::string WithPassed(std::string count, const std::vector<std::uint64_t>& reached, std::size_t before,
                       const std::string& last) {
  const std::vector<std::uint64_t>& all = AllCheckpoints();
  std::string passed;
  for (std::size_t i = before; i < reached.size(); ++i) AppendPassed(passed, all[i], reached[i]);
  count.pop_back();
  return count + ",\"passed\":[" + passed + "],\"last\":" + last + "}";
}

std::string CountedJson(const WatchRun& w, std::size_t before, std::string_view separator) {
  return WithPassed(CountJson(w, separator), w.reached, before,
                    w.stream.Trials() ? TrialJson(w.stream.Plan(), w.stream.Last()) : "null");
}

// The next `count` trials at the engine's speed, stopping at each
// checkpoint to note its count; with the count so far the checkpoints
// passed ("passed": [[trials, successes], ...]) for a chart and the last
// trial, to show where the run stands.
std::string WatchCountJson(std::uint64_t count, std::string_view separator) {
  WatchRun& w = *Watched();
  const std::vector<std::uint64_t>& all = AllCheckpoints();
  const std::size_t before = w.reached.size();
  while (count > 0) {
    std::uint64_t piece = count;
    if (w.reached.size() < all.size()) piece = std::min(piece, all[w.reached.size()] - w.stream.Trials());
    const std::uint64_t done = w.stream.Trials();
    w.stream.Count(piece);
    if (w.starts) w.starts->Count(done, piece);
    count -= piece;
    Record(w);
  }
  return CountedJson(w, before, separator);
}

// The trials [from, to) of the watched run, counted without moving it, for
// one of the page's workers to count its share of a fast run: where the
// range starts inside a block, its trials to the block's end one stream at
// a time, the rest as an experiment from that block in the engine's lanes,
// cut at the checkpoints inside. The successes come as decimal text, with
// those from `from` to each checkpoint passed: {"successes": "S",
// "passed": [[checkpoint, successes], ...]}.
std::string WatchRangeJson(std::uint64_t from, std::uint64_t to) {
  const hq::StreamPlan& p = Watched()->stream.Plan();
  const std::vector<std::uint64_t>& all = AllCheckpoints();
  auto next = std::upper_bound(all.begin(), all.end(), from);  // the first checkpoint after `from`
  std::uint64_t at = from, successes = 0;
  std::string passed;
  const auto pass = [&](std::uint64_t checkpoint, std::uint64_t before) { AppendPassed(passed, checkpoint, before); };
  if (from % hq::kBlockTrials != 0) {
    const std::uint64_t end = std::min(to, (from / hq::kBlockTrials + 1) * hq::kBlockTrials);
    hq::TrialStream head(p);
    head.Advance(from, 0);
    while (at < end) {
      const std::uint64_t piece = std::min(end, next == all.end() ? end : *next) - at;
      successes += head.Count(piece);
      at += piece;
      if (next != all.end() && *next == at) pass(*next++, successes);
    }
  }
  if (at < to) {
    hq::ExperimentPlan plan;
    plan.method = p.method;
    plan.points = p.points;
    plan.seed = p.seed;
    plan.firstBlock = p.firstBlock + at / hq::kBlockTrials;
    plan.trials = to - at;
    plan.arc = p.arc;
    plan.callingThread = true;
    for (auto c = next; c != all.end() && *c < to; ++c) plan.cuts.push_back(*c - at);
    const hq::ExperimentResult r = hq::RunExperiment(plan);
    for (std::size_t k = 0; k < plan.cuts.size(); ++k) pass(*next++, successes + r.successesAt[k]);
    successes += r.successes;
    if (next != all.end() && *next == to) pass(to, successes);
  }
  return "{\"successes\":" + JsonString(std::to_string(successes)) + ",\"passed\":[" + passed + "]}";
}

// The checkpoints another worker's range passed ("checkpoint:successes,..."
// from the range's start) onto `reached`, for a run of `trials` trials and
// `base` successes moved on by `count`: false unless they are the run's
// next ones.
bool AddPassed(std::vector<std::uint64_t>& reached, std::uint64_t trials, std::uint64_t base, std::uint64_t count,
               std::string_view passedText) {
  const std::vector<std::uint64_t>& all = AllCheckpoints();
  while (!passedText.empty()) {
    const std::size_t comma = std::min(passedText.find(','), passedText.size());
    const std::string_view pair = passedText.substr(0, comma);
    const std::size_t colon = pair.find(':');
    std::uint64_t checkpoint = 0, at = 0;
    if (colon == std::string_view::npos || !ReadUnsigned(std::string(pair.substr(0, colon)).c_str(), checkpoint) ||
        !ReadUnsigned(std::string(pair.substr(colon + 1)).c_str(), at) || reached.size() >= all.size() ||
        all[reached.size()] != checkpoint || checkpoint <= trials || checkpoint > trials + count)
      return false;
    reached.push_back(base + at);
    passedText.remove_prefix(std::min(comma + 1, passedText.size()));
  }
  return true;
}

// Whether a checkpoint at or below `trials` is not yet reached.
bool CheckpointMissing(const std::vector<std::uint64_t>& reached, std::uint64_t trials) {
  const std::vector<std::uint64_t>& all = AllCheckpoints();
  return reached.size() < all.size() && all[reached.size()] <= trials;
}

// The run moved on by `count` trials another worker counted (a range's
// reply, its checkpoints as "checkpoint:successes,..." from the range's
// start): the reply of a fast run's chunk.
std::string WatchAddJson(std::uint64_t count, std::uint64_t successes, std::string_view passedText,
                         std::string_view separator) {
  WatchRun& w = *Watched();
  const std::size_t before = w.reached.size();
  const std::uint64_t trials = w.stream.Trials();
  if (!AddPassed(w.reached, trials, w.stream.Successes(), count, passedText)) return Error("not the run's checkpoints");
  // The other worker decided the verdicts only: the proof's starts of
  // these trials are counted here, where the run keeps them.
  if (w.starts) w.starts->Count(trials, count);
  w.stream.Advance(count, successes);
  if (CheckpointMissing(w.reached, w.stream.Trials())) return Error("a checkpoint missing");
  return CountedJson(w, before, separator);
}

// The proof shown (the starts counted from now on, and those of the
// trials before counted again, at most `limit` more of them a call) or
// hidden (none counted): the starts so far.
std::string WatchStartsJson(bool on, std::uint64_t limit) {
  WatchRun& w = *Watched();
  if (!on) {
    w.starts.reset();
    return StartsJson(w);
  }
  if (!w.starts) {
    w.starts.emplace(w.stream.Plan());
    w.startsFrom = w.stream.Trials();
    w.caught = 0;
  }
  const std::uint64_t piece = std::min(limit, w.startsFrom - w.caught);
  w.starts->Count(w.caught, piece);
  w.caught += piece;
  return StartsJson(w);
}

// The run so far in converge's columns: a row per checkpoint below the
// trials done, and one for the trials done, as `hemiquest converge
// --trials T` gives for this method's seed (with an arc, its column last).
std::string WatchCsv() {
  const WatchRun& w = *Watched();
  const hq::StreamPlan& p = w.stream.Plan();
  const std::optional<hq::Arc> arc = p.arc.IsSemicircle() ? std::nullopt : std::optional(p.arc);
  std::vector<hq::report::TableRow> rows;
  const std::uint64_t t = w.stream.Trials();
  const std::vector<std::uint64_t>& all = AllCheckpoints();
  for (std::size_t i = 0; i < w.reached.size() && all[i] < t; ++i)
    rows.push_back(hq::report::MakeRow(p.method, p.points, all[i], w.reached[i], p.seed, arc));
  if (t > 0) rows.push_back(hq::report::MakeRow(p.method, p.points, t, w.stream.Successes(), p.seed, arc));
  return hq::report::FormatCsv(rows);
}

// The watch view on the sphere: its trials one at a time or counted, as
// `hemiquest run --dimension 3` draws them, and the count at converge's
// checkpoints.
struct SphereRun {
  explicit SphereRun(const hq::SpherePlan& plan) : stream(plan) {}
  hq::SphereStream stream;
  std::vector<std::uint64_t> reached;
};

std::unique_ptr<SphereRun>& Sphered() {
  static std::unique_ptr<SphereRun> run;
  return run;
}

void Record(SphereRun& w) {
  const std::vector<std::uint64_t>& all = AllCheckpoints();
  if (w.reached.size() < all.size() && all[w.reached.size()] == w.stream.Trials())
    w.reached.push_back(w.stream.Successes());
}

std::string CountJson(const SphereRun& w, std::string_view separator) {
  const std::uint64_t t = w.stream.Trials(), s = w.stream.Successes();
  return "{\"successes\":" + std::to_string(s) + ",\"trials\":" + std::to_string(t) +
         ",\"estimate\":" + JsonString(t ? hq::EstimateText(s, t, separator) : "") + "}";
}

// A trial on the sphere: its points, its verdict, and why: a success's
// hemisphere by its unit normal, a failure's hull by its edges.
std::string SphereTrialJson(const hq::SphereTrial& t) {
  const auto vector = [](const std::array<double, 3>& v) {
    return "[" + JsonNumber(v[0]) + "," + JsonNumber(v[1]) + "," + JsonNumber(v[2]) + "]";
  };
  std::string out = "{\"number\":" + std::to_string(t.number) + ",\"points\":[";
  for (std::size_t i = 0; i < t.points.size(); ++i) out += (i ? "," : "") + vector(t.points[i]);
  out += "],\"success\":" + std::string(t.success ? "true" : "false");
  if (t.success) out += ",\"normal\":" + vector(t.normal);
  out += ",\"edges\":[";
  for (std::size_t i = 0; i < t.hullEdges.size(); ++i)
    out += (i ? ",[" : "[") + std::to_string(t.hullEdges[i].first) + "," + std::to_string(t.hullEdges[i].second) + "]";
  return out + "]}";
}

std::string SphereStartJson(int points, const char* seedText, std::string_view separator) {
  hq::SpherePlan plan;
  plan.points = points;
  if (!ReadUnsigned(seedText, plan.seed)) return Error("not a number");
  Sphered() = std::make_unique<SphereRun>(plan);
  const double answer = hq::HemisphereAnswer(3, points);
  return "{\"dimension\":3,\"arc\":\"1/2\",\"arcValue\":0.5,\"semicircle\":true,\"answer\":" + JsonNumber(answer) +
         ",\"answerText\":" + JsonString(hq::FormatFixed(answer, 4, separator)) + ",\"limit\":" + JsonNumber(answer) +
         ",\"limitText\":" + JsonString(hq::FormatFixed(answer, 4, separator)) + ",\"band\":" + BandJson(answer) +
         ",\"count\":" + CountJson(*Sphered(), separator) + "}";
}

// CountedJson on the sphere: a fast reply.
std::string SphereCountedJson(const SphereRun& w, std::size_t before, std::string_view separator) {
  return WithPassed(CountJson(w, separator), w.reached, before,
                    w.stream.Trials() ? SphereTrialJson(w.stream.Last()) : "null");
}

// As WatchStepJson and WatchCountJson, on the sphere.
std::string SphereNextJson(std::uint64_t count, bool fast, std::string_view separator) {
  SphereRun& w = *Sphered();
  if (!fast) {
    std::string out = "{\"trials\":[";
    for (std::uint64_t i = 0; i < count; ++i) {
      out += (i ? "," : "") + SphereTrialJson(w.stream.Next());
      Record(w);
    }
    return out + "],\"count\":" + CountJson(w, separator) + "}";
  }
  const std::vector<std::uint64_t>& all = AllCheckpoints();
  const std::size_t before = w.reached.size();
  while (count > 0) {
    std::uint64_t piece = count;
    if (w.reached.size() < all.size()) piece = std::min(piece, all[w.reached.size()] - w.stream.Trials());
    w.stream.Count(piece);
    count -= piece;
    Record(w);
  }
  return SphereCountedJson(w, before, separator);
}

// The successes among trials [from, to) of the run on the sphere, counted
// without moving it, as WatchRangeJson gives them for the circle.
std::string SphereRangeJson(std::uint64_t from, std::uint64_t to) {
  const std::vector<std::uint64_t>& all = AllCheckpoints();
  auto next = std::upper_bound(all.begin(), all.end(), from);  // the first checkpoint after `from`
  hq::SphereStream range(Sphered()->stream.Plan());
  range.Advance(from, 0);
  std::uint64_t at = from, successes = 0;
  std::string passed;
  while (at < to) {
    const std::uint64_t piece = std::min(to, next == all.end() ? to : *next) - at;
    successes += range.Count(piece);
    at += piece;
    if (next != all.end() && *next == at) AppendPassed(passed, *next++, successes);
  }
  return "{\"successes\":" + JsonString(std::to_string(successes)) + ",\"passed\":[" + passed + "]}";
}

// As WatchAddJson, on the sphere.
std::string SphereAddJson(std::uint64_t count, std::uint64_t successes, std::string_view passedText,
                          std::string_view separator) {
  SphereRun& w = *Sphered();
  const std::size_t before = w.reached.size();
  if (!AddPassed(w.reached, w.stream.Trials(), w.stream.Successes(), count, passedText))
    return Error("not the run's checkpoints");
  w.stream.Advance(count, successes);
  if (CheckpointMissing(w.reached, w.stream.Trials())) return Error("a checkpoint missing");
  return SphereCountedJson(w, before, separator);
}

// converge's rows with --dimension 3, its column last.
std::string SphereCsv() {
  const SphereRun& w = *Sphered();
  const hq::SpherePlan& p = w.stream.Plan();
  std::vector<hq::report::TableRow> rows;
  const std::uint64_t t = w.stream.Trials();
  const std::vector<std::uint64_t>& all = AllCheckpoints();
  for (std::size_t i = 0; i < w.reached.size() && all[i] < t; ++i)
    rows.push_back(hq::report::MakeRow(3, p.points, all[i], w.reached[i], p.seed, std::nullopt, 3));
  if (t > 0) rows.push_back(hq::report::MakeRow(3, p.points, t, w.stream.Successes(), p.seed, std::nullopt, 3));
  return hq::report::FormatCsv(rows);
}

// A number in (0, 1] as a fraction ("3/4") or a decimal with a point, by
// the arcs' rule: its value, or null.
std::string FractionJson(const char* text) {
  const std::optional<hq::Arc> a = hq::ParseArc(text ? text : "");
  if (!a) return "null";
  return "{\"value\":" + JsonNumber(a->Value()) + ",\"text\":" + JsonString(hq::ArcText(*a)) + "}";
}

}  // namespace

extern "C" {

// Whether the runs draw several streams side by side in Highway's lanes
// (1) or one stream at a time (0, as the lanes' own rule has it for a
// 128-bit target); the results are the same either way. The page's worker
// asks for the lanes as it starts.
void hq_lanes(int on) { hq::lanes::Force(on ? hq::lanes::Targets().front() : 0); }

// One run as `hemiquest run --method M --points N --trials T --seed S
// --samples` makes it; block k of the seed is press k of a seeded window.
// Numbers of 64 bits come as decimal text; `separator` is the language's
// decimal separator. The text returned stays valid until the next call.
const char* hq_run(int method, int points, const char* trials, const char* seed, const char* block,
                   const char* separator) {
  try {
    return Returned(RunJson(method, points, trials, seed, block, separator));
  } catch (const std::exception& e) {
    return Returned(Error(e.what()));
  }
}

// Share `share` of `shares` of the same run (0 <= share < shares <= 256),
// for one of the page's workers: as hq_run, its counts those of the share.
const char* hq_run_share(int method, int points, const char* trials, const char* seed, const char* block,
                         const char* separator, int shares, int share) {
  if (shares < 1 || shares > 256 || share < 0 || share >= shares) return Returned(Error("not a share"));
  try {
    return Returned(RunJson(method, points, trials, seed, block, separator, static_cast<unsigned>(shares),
                            static_cast<unsigned>(share)));
  } catch (const std::exception& e) {
    return Returned(Error(e.what()));
  }
}

// Draws a sample line as the window's diagram draws it, on a picture of
// width x height pixels; hq_pixels() then holds its pixels as RGBA bytes,
// row after row, for a canvas. Returns 0 where a value too large for a
// 32-bit float stopped the drawing, else 1.
int hq_draw(const char* line, int pointCount, int width, int height) {
  hq::PixelImage image(width, height, hq::kWhitePixel);
  const bool whole = hq::DrawSampleOn(image, line ? line : "", pointCount);
  Rgba().clear();
  for (const hq::Rgb p : image.Pixels())
    Rgba().insert(Rgba().end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                 static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
  return whole ? 1 : 0;
}

const std::uint8_t* hq_pixels() { return Rgba().data(); }

// What the drawing of the line shows, for its description: the values as
// the window's description writes them, how many, the diameters and which
// of the description's phrases tells of them (their order in texts.js).
const char* hq_describe(const char* line, int pointCount) {
  const hq::SampleSummary s = hq::SummarizeSample(line ? line : "", pointCount);
  return Returned("{\"dots\":" + std::to_string(s.dots) + ",\"values\":" + JsonString(s.values) + ",\"diameters\":" +
                  std::to_string(s.diameters) + ",\"phrase\":" + std::to_string(static_cast<int>(s.phrase)) + "}");
}

// Trials per block of an experiment: a run's blocks are what the page's
// workers share out, each block counted whole by one of them.
double hq_block_trials() { return static_cast<double>(hq::kBlockTrials); }

// The trials of a window's run of method M.
int hq_window_trials(int method) {
  try {
    return hq::Method(method).total;
  } catch (const std::exception&) {
    return 0;
  }
}

// The watch view. Starts a run of method M with N points from seed S for an
// arc ("1/3", "0.25"; "1/2" the semicircle): its trials are those of
// `hemiquest run --method M --points N --seed S` in order. Returns the
// arc, the answer and the method's limit (texts with `separator`). In
// `dimension` 3, on the sphere, Method 3 and the semicircle's question
// alone, the trials of `hemiquest run --dimension 3`, each with its
// hemisphere or its hull.
const char* hq_watch_start(int method, int points, const char* seed, const char* arc, const char* separatorText,
                           int dimension) {
  std::string_view separator;
  try {
    Watched().reset();
    Sphered().reset();
    if (!ReadSeparator(separatorText, separator)) return Returned(Error("no decimal separator"));
    if (dimension == 3) {
      const std::optional<hq::Arc> a = hq::ParseArc(arc ? arc : "");
      hq::CheckDimension(method, dimension, !a || !a->IsSemicircle(), false);
      return Returned(SphereStartJson(points, seed, separator));
    }
    if (dimension != 2) return Returned(Error("the watch view shows the circle or the sphere"));
    return Returned(WatchStartJson(method, points, seed, arc, separator));
  } catch (const std::exception& e) {
    Watched().reset();
    Sphered().reset();
    return Returned(Error(e.what()));
  }
}

// The next `count` trials (at most 10000), each with its points and
// verdict; or, with `fast`, the next `count` trials only counted. Both
// return the count so far.
const char* hq_watch_next(const char* countText, int fast, const char* separatorText) {
  std::uint64_t count = 0;
  std::string_view separator;
  try {
    if ((!Watched() && !Sphered()) || !ReadUnsigned(countText, count) || !ReadSeparator(separatorText, separator) ||
        (!fast && count > 10000))
      return Returned(Error("no run, or not a count"));
    if (Sphered()) return Returned(SphereNextJson(count, fast, separator));
    return Returned(fast ? WatchCountJson(count, separator) : WatchStepJson(static_cast<int>(count), separator));
  } catch (const std::exception& e) {
    return Returned(Error(e.what()));
  }
}

// A bad method's trials up to the next where Method 3 disagrees, at most
// `limit` (up to 100000) of them.
const char* hq_watch_seek(int limit, const char* separatorText) {
  std::string_view separator;
  try {
    if (!Watched() || limit < 1 || limit > 100000 || !ReadSeparator(separatorText, separator))
      return Returned(Error("no run, or not a count"));
    return Returned(WatchSeekJson(limit, separator));
  } catch (const std::exception& e) {
    return Returned(Error(e.what()));
  }
}

// The proof shown (`on` 1) or hidden: while it is shown, the count of each
// trial's start, the trials before it was shown counted again, at most
// `limit` of them a call. Returns {"counts": [...], "trials", "behind"}:
// the trials they cover so far and those still to count again; or null.
const char* hq_watch_starts(int on, const char* limitText) {
  std::uint64_t limit = 0;
  try {
    if (!Watched() || !ReadUnsigned(limitText, limit)) return Returned(Error("no run, or not a count"));
    return Returned(WatchStartsJson(on != 0, limit));
  } catch (const std::exception& e) {
    return Returned(Error(e.what()));
  }
}

// The successes among trials [from, to) of the run, counted without moving
// it, for one of the page's workers to count its share of a fast run.
const char* hq_watch_range(const char* fromText, const char* toText) {
  std::uint64_t from = 0, to = 0;
  try {
    if ((!Watched() && !Sphered()) || !ReadUnsigned(fromText, from) || !ReadUnsigned(toText, to) || from >= to ||
        to > hq::kMaxTrials)
      return Returned(Error("no run, or not a range"));
    return Returned(Sphered() ? SphereRangeJson(from, to) : WatchRangeJson(from, to));
  } catch (const std::exception& e) {
    return Returned(Error(e.what()));
  }
}

// The run moved on by `count` trials counted by hq_watch_range elsewhere,
// with `successes` among them and its checkpoints ("c:s,..."): the count
// so far, as hq_watch_next's fast reply gives it.
const char* hq_watch_add(const char* countText, const char* successesText, const char* passed,
                         const char* separatorText) {
  std::uint64_t count = 0, successes = 0;
  std::string_view separator;
  try {
    if ((!Watched() && !Sphered()) || !ReadUnsigned(countText, count) || !ReadUnsigned(successesText, successes) ||
        successes > count || !ReadSeparator(separatorText, separator))
      return Returned(Error("no run, or not a count"));
    const std::string_view checkpoints = passed ? passed : "";
    return Returned(Sphered() ? SphereAddJson(count, successes, checkpoints, separator)
                              : WatchAddJson(count, successes, checkpoints, separator));
  } catch (const std::exception& e) {
    return Returned(Error(e.what()));
  }
}

// The estimate of the result message for counts several workers added up:
// the text as hq_run's "probability" gives it, as JSON.
const char* hq_estimate(const char* successesText, const char* trialsText, const char* separatorText) {
  std::uint64_t successes = 0, trials = 0;
  std::string_view separator;
  if (!ReadUnsigned(successesText, successes) || !ReadUnsigned(trialsText, trials) || trials == 0 ||
      successes > trials || !ReadSeparator(separatorText, separator))
    return Returned(Error("not a count"));
  return Returned(JsonString(hq::EstimateText(successes, trials, separator)));
}

// The run so far as CSV in converge's columns.
const char* hq_watch_csv() { return Returned(Sphered() ? SphereCsv() : Watched() ? WatchCsv() : ""); }

// A fraction or decimal in (0, 1], read by the arcs' rule: {"value", "text"}
// or null.
const char* hq_fraction(const char* text) { return Returned(FractionJson(text)); }
}
