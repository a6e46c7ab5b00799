// SPDX-License-Identifier: MIT
// Any line of any length and any field value from 1 to 10, drawn into a
// 129 x 129 image: one dot for each value that starts with a digit and ends
// with a comma, up to the first item that does not, each where its angle
// puts it; a diameter through each of the first field value - 1 dots;
// nothing else, nothing outside the image (a guard band around it stays as
// it was), and the overflow of a value too large for a float exactly where
// that value comes.
//
// The values are also read here apart from the program's reader (by the
// number grammar, with the standard library's conversion): each value v
// must be drawn at the angle 2 pi v clockwise from the top, within the
// pixel that truncating the coordinates may cost, with its diameter to the
// opposite point. (The canvas's own writes are fuzz_canvas's.)
#include <QImage>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "diagram/sample_diagram.h"
#include "fuzz/diagram_check.h"
#include "fuzz/reference_number.h"
#include "util/strtofloatdef.h"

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

// The values as read here: each item up to its comma, by the number
// grammar or 0 where it is none, while it starts with a digit; true when
// one is too large for a float (the drawing stops there). A value too
// large for its angle to be worked out precisely in two ways is placed as
// the program places it.
bool IndependentDrawing(std::string_view line, int pointCount, fuzzcheck::Expected& e) {
  constexpr long double kTurn = 2 * std::numbers::pi_v<long double>;
  e.tolerance = 1;
  int count = 0;
  for (std::size_t from = 0, comma; (comma = line.find(',', from)) != std::string_view::npos; from = comma + 1) {
    const std::string_view item = line.substr(from, comma - from);
    if (item.empty() || !fuzzcheck::IsDigit(item[0])) break;
    const float val = static_cast<float>(fuzzcheck::ReferenceNumber(item, '.').value_or(0));
    if (std::isinf(val)) return true;
    ++count;
    const bool far = std::fabs(val) > 1e12f;
    // Clockwise from the top, y growing downwards.
    const auto at = [&](long double turns) {
      return QPoint(static_cast<int>(std::lround(64 + 64 * std::sin(kTurn * turns))),
                    static_cast<int>(std::lround(64 - 64 * std::cos(kTurn * turns))));
    };
    const QPoint p = far ? fuzzcheck::WhereAngle(val, 0.25L) : at(val);
    e.dots.push_back(p);
    if (count < pointCount)
      e.diameters.push_back({p, far ? fuzzcheck::WhereAngle(val, 0.75L) : at(static_cast<long double>(val) + 0.5L)});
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

  fuzzcheck::Expected independent;
  if (IndependentDrawing(line, pointCount, independent) != overflowed)
    fuzzcheck::Fail("an overflow where none was read");
  fuzzcheck::Check(image, independent);
  return 0;
}
