// SPDX-License-Identifier: MIT
#include "diagram/sample_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "simulation/fixed_chars.h"
#include "util/ascii.h"
#include "util/strtofloatdef.h"

namespace hq {
namespace {

// Reads a line of comma-terminated values and either sums it up for a description or draws it as
// dots and diameters on a circle. SummarizeSample and DrawSampleOn both go through ReadSample and
// Diameters, so the words and the picture agree on the dots and on how many have a diameter.
// Values are fractions of a full turn, which PointAt converts to pixels.
constexpr long double kTwoPi = 6.283185307179586477L;

// Sine and cosine give 0 for an angle too large to reduce.
long double Cos(long double a) { return std::fabs(a) < 0x1p63L ? std::cos(a) : 0.0L; }
long double Sin(long double a) { return std::fabs(a) < 0x1p63L ? std::sin(a) : 0.0L; }

// Cuts toward zero, so -2.7 gives -2 and offsets on both sides shrink toward the centre.
int Trunc(long double v) { return static_cast<int>(static_cast<std::int64_t>(v)); }

}  // namespace

// Rows count downwards, so growing angles run clockwise. With an offset of 0.25, value 0 lands at
// the top and 0.25 at the right.
PixelPoint PointAt(float val, long double turnOffset, int cx, int cy, int r) {
  const long double theta = (static_cast<long double>(val) - turnOffset) * kTwoPi;
  return {cx + Trunc(Cos(theta) * r), cy + Trunc(Sin(theta) * r)};
}

SampleValues ReadSample(std::string_view s) {
  SampleValues read;
  std::size_t m = 0;
  for (;;) {
    const std::size_t n = s.find(',', m);
    // The comma test comes first, so s[m] exists when it is read, also for an empty line. In
    // "0.25,0.5" the last item has no comma and is left out.
    if (n == std::string_view::npos || !IsDigit(s[m])) break;
    const long double value = strtofloatdef(s.substr(m, n - m), 0, '.');
    // A value such as 1e39 becomes infinite only in this narrowing, so the overflow test looks at
    // the float.
    const float val = static_cast<float>(value);
    if (std::isinf(val)) {
      read.overflow = true;
      break;
    }
    read.values.push_back(val);
    m = n + 1;
    if (m >= s.size()) break;
  }
  return read;
}

// Tests pointCount first, as a negative difference would become a huge size_t. Three dots with a
// point count of 3 get two diameters.
std::size_t Diameters(std::size_t dots, int pointCount) {
  return pointCount <= 1 ? 0 : std::min(dots, static_cast<std::size_t>(pointCount - 1));
}

SampleSummary SummarizeSample(std::string_view s, int pointCount) {
  const SampleValues read = ReadSample(s);
  SampleSummary summary;
  summary.dots = read.values.size();
  for (std::size_t i = 0; i < summary.dots; ++i) {
    char value[64];
    const double v = read.values[i];
    const auto end = std::fabs(v) < 1e6 ? FixedChars(value, value + sizeof value, v, 3)
                                        : GeneralChars(value, value + sizeof value, v, 6);
    if (i > 0) summary.values += ", ";
    summary.values.append(value, end.ptr);
  }
  summary.diameters = Diameters(summary.dots, pointCount);
  using enum DiameterPhrase;
  // The order matters: a single dot with its diameter would also match the two tests after its
  // own.
  if (summary.dots == 0)
    summary.phrase = kEmpty;
  else if (summary.diameters == 0)
    summary.phrase = kNone;
  else if (summary.dots == 1)
    summary.phrase = kThroughIt;
  else if (summary.diameters == summary.dots)
    summary.phrase = kThroughAll;
  else if (summary.diameters == 1)
    summary.phrase = kThroughFirst;
  else
    summary.phrase = kThroughFirstN;
  return summary;
}

bool DrawSampleOn(PixelCanvas& canvas, std::string_view s, int pointCount) {
  const int cx = canvas.Width() / 2;
  const int cy = canvas.Height() / 2;
  const int r = cx;

  canvas.SetBrushColor(kWhitePixel);
  canvas.SetPenColor(kBlackPixel);
  canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
  canvas.SetPenColor(kRedPixel);
  canvas.Ellipse(0, 0, canvas.Width(), canvas.Height());
  canvas.Ellipse(cx + 2, cy + 2, cx - 2, cy - 2);
  canvas.SetBrushColor(kBlackPixel);
  canvas.SetPenColor(kBlackPixel);

  const SampleValues read = ReadSample(s);
  const std::size_t diameters = Diameters(read.values.size(), pointCount);
  for (std::size_t i = 0; i < read.values.size(); ++i) {
    const float val = read.values[i];
    const PixelPoint p = PointAt(val, 0.25L, cx, cy, r);
    canvas.Ellipse(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
    if (i < diameters) {
      // Half a turn from the dot's offset of 0.25, so q lies opposite p.
      const PixelPoint q = PointAt(val, 0.75L, cx, cy, r);
      canvas.MoveTo(p.x, p.y);
      canvas.LineTo(q.x, q.y);
    }
  }
  return !read.overflow;
}

}  // namespace hq
