// SPDX-License-Identifier: MIT
// The engine as the page calls it: C functions that take numbers and
// return JSON text, so that the page needs no binding library.
#include <charconv>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/pixel_canvas.h"
#include "diagram/sample_picture.h"
#include "simulation/experiment.h"
#include "simulation/lanes.h"
#include "simulation/run.h"

namespace {

std::string Json(std::string_view s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[(c >> 4) & 0xF];
      out += kHex[c & 0xF];
    } else {
      out += c;
    }
  }
  return out + '"';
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
std::string RunJson(int method, int points, const char* trials, const char* seed, const char* block,
                    const char* separatorText) {
  hq::ExperimentPlan plan;
  plan.method = method;
  plan.points = points;
  std::string_view separator;
  if (!ReadUnsigned(trials, plan.trials) || !ReadUnsigned(seed, plan.seed) || !ReadUnsigned(block, plan.firstBlock))
    return "{\"error\":" + Json("not a number") + "}";
  if (!ReadSeparator(separatorText, separator)) return "{\"error\":" + Json("no decimal separator") + "}";
  plan.samples = true;
  plan.callingThread = true;  // a worker of the page, without threads of its own
  const hq::ExperimentResult result = hq::RunExperiment(plan);

  // Counts of 64 bits as decimal text: a JavaScript number holds 53.
  std::string out = "{\"successes\":" + Json(std::to_string(result.successes)) +
                    ",\"trials\":" + Json(std::to_string(result.trials)) +
                    ",\"probability\":" + Json(hq::EstimateText(result.successes, result.trials, separator)) +
                    ",\"samples\":[";
  for (std::size_t i = 0; i < result.sampleLines.size(); ++i) out += (i ? "," : "") + Json(result.sampleLines[i]);
  out += "],\"summary\":";
  if (hq::LineAfterSamples(hq::Method(method), result.sampleLines.size()))
    out += "{\"successes\":" + Json(std::to_string(result.sampleSuccesses)) +
           ",\"p\":" + Json(hq::SampleShareText(result.sampleSuccesses, separator)) + "}";
  else
    out += "null";
  return out + "}";
}

// The last drawing's pixels.
std::vector<std::uint8_t>& Rgba() {
  static std::vector<std::uint8_t> pixels;
  return pixels;
}

}  // namespace

extern "C" {

// Whether the runs draw several streams side by side in Highway's lanes
// (1) or one stream at a time (0); the results are the same either way.
// Lanes by default: without a 64-bit multiply to 128 bits, one stream at a
// time costs WebAssembly more than the lanes' 32-bit partial products.
void hq_lanes(int on) { hq::lanes::Force(on ? hq::lanes::Targets().front() : 0); }

// One run as `hemiquest run --method M --points N --trials T --seed S
// --samples` makes it; block k of the seed is press k of a seeded window.
// Numbers of 64 bits come as decimal text; `separator` is the language's
// decimal separator. The text returned stays valid until the next call.
const char* hq_run(int method, int points, const char* trials, const char* seed, const char* block,
                   const char* separator) {
  static std::string out;
  try {
    out = RunJson(method, points, trials, seed, block, separator);
  } catch (const std::exception& e) {
    out = "{\"error\":" + Json(e.what()) + "}";
  }
  return out.c_str();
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

// The trials of a window's run of method M.
int hq_window_trials(int method) {
  try {
    return hq::Method(method).total;
  } catch (const std::exception&) {
    return 0;
  }
}
}

namespace {
// The default, set as the module starts.
[[maybe_unused]] const bool kLanesByDefault = (hq_lanes(1), true);
}  // namespace
