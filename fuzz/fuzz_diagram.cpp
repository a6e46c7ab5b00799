// SPDX-License-Identifier: MIT
// Any line of any length and any field value from 1 to 10, drawn into a
// 129 x 129 image: one dot for each value that starts with a digit and ends
// with a comma, up to the first item that does not, each where its angle
// puts it; a diameter through each of the first field value - 1 dots;
// nothing else, nothing outside the image (a guard band around it stays as
// it was), and the overflow of a value too large for a float exactly where
// that value comes.
//
// The same bytes then drive the canvas's own writes on a small image in a
// guard band of its own (CanvasWrites): a pixel at any coordinates, near
// the image's edges and beyond int's range alike, sets exactly that pixel
// when it lies in the image and nothing otherwise; a rectangle, an
// ellipse or a line, also partly or wholly outside, changes nothing outside
// the image or its own box.
#include <QColor>
#include <QImage>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "diagram_check.h"
#include "TCanvas.h"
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

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return size_ == 0; }
  std::uint8_t Next() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

[[noreturn]] void CanvasFail(const char* what) {
  std::fprintf(stderr, "canvas check failed: %s\n", what);
  std::abort();
}

// Near an edge of the image or far outside it, up to int's limits and
// beyond: a narrowing to int would bring those back into the image.
long long AnyCoordinate(Bytes& b, int side) {
  constexpr long long kMax = std::numeric_limits<long long>::max(), kMin = std::numeric_limits<long long>::min();
  const long long bases[] = {0, side, side / 2, -1, INT32_MIN, INT32_MAX, 1LL << 31, 1LL << 32,
                             -(1LL << 32), 5LL << 32, kMin, kMax};
  const long long base = bases[b.Next() % std::size(bases)];
  const int offset = static_cast<std::int8_t>(b.Next());
  if (offset > 0 && base > kMax - offset) return kMax;
  if (offset < 0 && base < kMin - offset) return kMin;
  return base + offset;
}

// For the shapes, whose work grows with their size: within a few hundred
// pixels of the image.
int NearCoordinate(Bytes& b, int side) {
  const int bases[] = {0, side, side / 2, -200, side + 200};
  return bases[b.Next() % std::size(bases)] + static_cast<std::int8_t>(b.Next());
}

QColor AnyColour(Bytes& b) { return QColor(b.Next(), b.Next(), b.Next()); }

void CanvasWrites(Bytes& b) {
  constexpr int kWidth = 37, kHeight = 23, kGuard = 8;
  constexpr int kStride = kWidth + 2 * kGuard, kRows = kHeight + 2 * kGuard;
  constexpr std::uint32_t kSentinel = 0xFF123456;
  std::vector<std::uint32_t> buffer(kStride * kRows, kSentinel);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) buffer[static_cast<std::size_t>((y + kGuard) * kStride + x + kGuard)] = 0xFFFFFFFF;
  std::vector<std::uint32_t> expected = buffer;
  QImage image(reinterpret_cast<uchar*>(buffer.data() + kGuard * kStride + kGuard), kWidth, kHeight, kStride * 4,
               QImage::Format_RGB32);
  TCanvas canvas(image);
  long long penX = 0, penY = 0;
  // Every pixel of the buffer outside the box [x1, x2] x [y1, y2] (image
  // coordinates, inclusive) is as expected; the rest is taken as it is.
  const auto checkOutside = [&](long long x1, long long x2, long long y1, long long y2) {
    for (int gy = 0; gy < kRows; ++gy)
      for (int gx = 0; gx < kStride; ++gx) {
        const long long x = gx - kGuard, y = gy - kGuard;
        const bool inImage = x >= 0 && y >= 0 && x < kWidth && y < kHeight;
        const bool inBox = x >= x1 && x <= x2 && y >= y1 && y <= y2;
        const std::size_t i = static_cast<std::size_t>(gy * kStride + gx);
        if (inImage && inBox)
          expected[i] = buffer[i];
        else if (buffer[i] != expected[i])
          CanvasFail(inImage ? "a pixel outside the shape's box written" : "a pixel outside the image written");
      }
  };
  for (int ops = 0; ops < 64 && !b.Empty(); ++ops) {
    switch (b.Next() % 6) {
      case 0:
      case 1: {
        const long long x = AnyCoordinate(b, kWidth), y = AnyCoordinate(b, kHeight);
        const QColor c = AnyColour(b);
        canvas.Pixel(x, y, c);
        if (x >= 0 && y >= 0 && x < kWidth && y < kHeight)
          expected[static_cast<std::size_t>((y + kGuard) * kStride + x + kGuard)] = c.rgb() | 0xFF000000u;
        if (buffer != expected) CanvasFail("a pixel other than the one asked for written");
        break;
      }
      case 2:
      case 3: {
        const int x1 = NearCoordinate(b, kWidth), y1 = NearCoordinate(b, kHeight);
        const int x2 = NearCoordinate(b, kWidth), y2 = NearCoordinate(b, kHeight);
        canvas.SetPenColor(AnyColour(b));
        canvas.SetBrushColor(AnyColour(b));
        if (b.Next() & 1)
          canvas.Rectangle(x1, y1, x2, y2);
        else
          canvas.Ellipse(x1, y1, x2, y2);
        // From the first corner up to, not including, the second.
        checkOutside(std::min(x1, x2), std::max(x1, x2) - 1LL, std::min(y1, y2), std::max(y1, y2) - 1LL);
        break;
      }
      case 4:
        penX = NearCoordinate(b, kWidth);
        penY = NearCoordinate(b, kHeight);
        canvas.MoveTo(static_cast<int>(penX), static_cast<int>(penY));
        break;
      default: {
        const int x = NearCoordinate(b, kWidth), y = NearCoordinate(b, kHeight);
        canvas.SetPenColor(AnyColour(b));
        canvas.LineTo(x, y);
        checkOutside(std::min<long long>(penX, x), std::max<long long>(penX, x), std::min<long long>(penY, y),
                     std::max<long long>(penY, y));
        penX = x;
        penY = y;
      }
    }
  }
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

  Bytes canvasBytes(data + 1, size - 1);
  CanvasWrites(canvasBytes);
  return 0;
}
