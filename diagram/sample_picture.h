// SPDX-License-Identifier: MIT
#pragma once

// A sample line read back and drawn on a raster: standard library only, so
// that every front end draws the same pixels.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/pixel_canvas.h"

namespace hq {

// As much of a sample line as the diagram reads: a longer one is drawn from
// its first characters, in every front end.
inline constexpr std::size_t kMaxSampleLineLength = 4096;

// The values of a sample line as the diagram reads them: each starts with
// a digit and ends with a comma, with a point as the decimal separator;
// the first item that does not stops the reading. A value too large for a
// 32-bit float stops it too, and is marked as an overflow.
struct SampleValues {
  std::vector<float> values;
  bool overflow = false;
};
SampleValues ReadSample(std::string_view s);

// Dots and diameters go with the values in order: the diameter through a
// dot is drawn while fewer dots than the point count have been drawn.
std::size_t Diameters(std::size_t dots, int pointCount);

// What the words describing a drawing say, without the words: the values
// as they are drawn (three decimals and a point; from a million on, six
// significant digits), joined by ", ", and which phrase tells of the
// diameters.
enum class DiameterPhrase { kEmpty, kNone, kThroughIt, kThroughAll, kThroughFirst, kThroughFirstN };
struct SampleSummary {
  std::size_t dots = 0;
  std::string values;
  std::size_t diameters = 0;
  DiameterPhrase phrase = DiameterPhrase::kEmpty;
};
SampleSummary SummarizeSample(std::string_view s, int pointCount);

struct PixelPoint {
  int x, y;
};
// Where a value v is drawn: clockwise from the top, on a circle of radius
// r around (cx, cy).
PixelPoint PointAt(float val, long double turnOffset, int cx, int cy, int r);

// Draws one sample line on the canvas: a red circle filling it with a
// centre mark, a black dot for each value, and a black diameter through
// each dot while fewer dots than `pointCount` have been drawn. Returns
// false where a value too large for a 32-bit float stopped the drawing
// (what was drawn before it stays).
bool DrawSampleOn(PixelCanvas& canvas, std::string_view s, int pointCount);

}  // namespace hq
