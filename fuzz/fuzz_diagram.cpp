// SPDX-License-Identifier: MIT
// Any line of any length and any field value from 1 to 10, drawn into a
// 129 x 129 image: one dot for each value that starts with a digit and ends
// with a comma, up to the first item that does not, each where its angle
// puts it; a diameter through each of the first field value - 1 dots;
// nothing else, nothing outside the image (a guard band around it stays as
// it was), and the overflow of a value too large for a float exactly where
// that value comes.
#include <QImage>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "diagram_check.h"
#include "sample_diagram.h"
#include "strtofloatdef.h"

namespace {

// The drawing the line asks for; true when a value overflows a float.
bool ExpectedDrawing(std::string_view line, int pointCount, fuzzcheck::Expected& e) {
  // Every comma ends a value; what follows the last comma is no value.
  std::vector<std::string_view> values;
  for (std::size_t from = 0, comma; (comma = line.find(',', from)) != std::string_view::npos; from = comma + 1)
    values.push_back(line.substr(from, comma - from));
  for (const std::string_view v : values) {
    if (v.empty() || v[0] < '0' || v[0] > '9') break;
    const float val = static_cast<float>(strtofloatdef(v, 0, '.'));
    if (std::isinf(val)) return true;
    const QPoint p = fuzzcheck::WhereAngle(val, 0.25L);
    e.dots.push_back(p);
    if (static_cast<int>(e.dots.size()) < pointCount) e.diameters.push_back({p, fuzzcheck::WhereAngle(val, 0.75L)});
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int pointCount = data[0] % 10 + 1;
  const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);

  constexpr int kSide = 129, kGuard = 8, kStride = kSide + 2 * kGuard;
  constexpr std::uint32_t kSentinel = 0xFF123456;
  std::vector<std::uint32_t> buffer(kStride * kStride, kSentinel);
  bool overflowed = false;
  QImage image(reinterpret_cast<uchar*>(buffer.data() + kGuard * kStride + kGuard), kSide, kSide, kStride * 4,
               QImage::Format_RGB32);
  try {
    hq::DrawSample(image, line, pointCount);
  } catch (const std::overflow_error&) {
    overflowed = true;  // a value too large for a float: the drawing stops there
  }
  for (int y = 0; y < kStride; ++y)
    for (int x = 0; x < kStride; ++x) {
      const bool inside = x >= kGuard && x < kGuard + kSide && y >= kGuard && y < kGuard + kSide;
      if (!inside && buffer[static_cast<std::size_t>(y * kStride + x)] != kSentinel) std::abort();
    }

  fuzzcheck::Expected expected;
  if (ExpectedDrawing(line, pointCount, expected) != overflowed) std::abort();
  fuzzcheck::Check(image, expected);
  return 0;
}
