// SPDX-License-Identifier: MIT
// The canvas's own writes on a small image in a guard band, for any
// sequence of pixels, rectangles, ellipses and lines, near the image's
// edges and far outside it alike. Two views of each primitive:
//
// - what the canvas fills, told by its write observer before the painter
//   clips it (the painter would hide a fill one pixel past the edge): every
//   fill lies inside the image, and inside the primitive's own shape,
//   computed here from its definition: a pixel exactly where it was asked
//   for; a rectangle's pixels from the first corner up to, not including,
//   the second, the pen on its border and the brush inside; an ellipse's
//   pixels whose centres lie inside the inscribed ellipse, each of them
//   within the image filled, the pen on those with a neighbour outside;
//   a line's pixels one for each step along its longer axis, at most half
//   a pixel across from the ideal line, the end point left out;
// - what the image shows: nothing changes outside the image (the guard
//   band) or outside the primitive's box.
#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "diagram/TCanvas.h"

namespace {

constexpr int kWidth = 37, kHeight = 23, kGuard = 8;
constexpr int kStride = kWidth + 2 * kGuard, kRows = kHeight + 2 * kGuard;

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

[[noreturn]] void Fail(const char* what, long long x = 0, long long y = 0) {
  std::fprintf(stderr, "canvas check failed: %s at (%lld, %lld)\n", what, x, y);
  std::abort();
}

// Near an edge of the image or far outside it, up to int's limits and
// beyond: a narrowing to int would bring those back into the image.
long long AnyCoordinate(Bytes& b, int side) {
  constexpr long long kMax = std::numeric_limits<long long>::max(), kMin = std::numeric_limits<long long>::min();
  const long long bases[] = {0,         side,      side / 2,     -1,        INT32_MIN, INT32_MAX,
                             1LL << 31, 1LL << 32, -(1LL << 32), 5LL << 32, kMin,      kMax};
  const long long base = bases[b.Next() % std::size(bases)];
  const int offset = static_cast<std::int8_t>(b.Next());
  if (offset > 0 && base > kMax - offset) return kMax;
  if (offset < 0 && base < kMin - offset) return kMin;
  return base + offset;
}

// For the shapes, whose work grows with their size: within a few hundred
// pixels of the image, mostly a few pixels from an edge.
int NearCoordinate(Bytes& b, int side) {
  const int bases[] = {0, side, side / 2, -200, side + 200, 0, side, -1};
  const int base = bases[b.Next() % std::size(bases)];
  const int offset = static_cast<std::int8_t>(b.Next());
  return base + (base == side / 2 || base == -200 || base == side + 200 ? offset : offset % 8);
}

QColor AnyColour(Bytes& b) { return QColor(b.Next(), b.Next(), b.Next()); }

bool InImage(long long x, long long y) { return x >= 0 && y >= 0 && x < kWidth && y < kHeight; }

// The fills the canvas told of since the last primitive, as the colour
// each pixel of the image was left with (0 where none).
class Writes {
 public:
  void Record(long long x1, long long x2, long long y, const QColor& c) {
    if (x1 > x2) Fail("an empty fill", x1, y);
    if (!InImage(x1, y) || !InImage(x2, y)) Fail("a fill outside the image", x1 < 0 ? x1 : x2, y);
    for (long long x = x1; x <= x2; ++x) last_[Index(x, y)] = c.rgb() | 0xFF000000u;
    ++count_;
  }
  void Clear() {
    std::fill(std::begin(last_), std::end(last_), 0u);
    count_ = 0;
  }
  int Count() const { return count_; }
  bool Written(long long x, long long y) const { return InImage(x, y) && last_[Index(x, y)] != 0; }
  QRgb Colour(long long x, long long y) const { return last_[Index(x, y)]; }

 private:
  static std::size_t Index(long long x, long long y) { return static_cast<std::size_t>(y * kWidth + x); }
  QRgb last_[kWidth * kHeight] = {};
  int count_ = 0;
};

void CheckPixel(const Writes& w, long long x, long long y, const QColor& c) {
  if (!InImage(x, y)) {
    if (w.Count() != 0) Fail("a pixel outside the image filled", x, y);
    return;
  }
  if (w.Count() != 1 || !w.Written(x, y) || w.Colour(x, y) != (c.rgb() | 0xFF000000u))
    Fail("not exactly the pixel asked for", x, y);
}

void CheckRectangle(const Writes& w, int x1, int y1, int x2, int y2, QRgb pen, QRgb brush) {
  const long long l = std::min(x1, x2), r = std::max(x1, x2) - 1LL;
  const long long t = std::min(y1, y2), b = std::max(y1, y2) - 1LL;
  for (long long y = 0; y < kHeight; ++y)
    for (long long x = 0; x < kWidth; ++x) {
      const bool inside = x >= l && x <= r && y >= t && y <= b;
      if (!inside) {
        if (w.Written(x, y)) Fail("a rectangle's fill outside its corners", x, y);
        continue;
      }
      const bool border = x == l || x == r || y == t || y == b;
      if (!w.Written(x, y) || w.Colour(x, y) != (border ? pen : brush))
        Fail(border ? "a rectangle's border not in the pen" : "a rectangle's inside not in the brush", x, y);
    }
}

void CheckEllipse(const Writes& w, int x1, int y1, int x2, int y2, QRgb pen, QRgb brush) {
  const long long l = std::min(x1, x2), r = std::max(x1, x2);
  const long long t = std::min(y1, y2), b = std::max(y1, y2);
  if (l >= r || t >= b) {
    if (w.Count() != 0) Fail("an empty ellipse filled", l, t);
    return;
  }
  const double cx = (l + r) / 2.0, cy = (t + b) / 2.0, a = (r - l) / 2.0, bb = (b - t) / 2.0;
  // Where the pixel's centre lies: below 1 inside the ellipse, above 1
  // outside; near 1 rounding may go either way.
  const auto reach = [&](long long x, long long y) {
    const double dx = (x + 0.5 - cx) / a, dy = (y + 0.5 - cy) / bb;
    return dx * dx + dy * dy;
  };
  constexpr double kNear = 1e-9;
  for (long long y = 0; y < kHeight; ++y)
    for (long long x = 0; x < kWidth; ++x) {
      const double q = reach(x, y);
      if (w.Written(x, y) && q > 1 + kNear) Fail("an ellipse's fill outside the ellipse", x, y);
      if (!w.Written(x, y) && q < 1 - kNear) Fail("a pixel inside the ellipse not filled", x, y);
      if (!w.Written(x, y)) continue;
      // The outline: a pixel beside one outside the ellipse.
      bool outline = false, unsure = false;
      for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
        const double nq = reach(nx, ny);
        outline = outline || nq > 1 + kNear;
        unsure = unsure || std::fabs(nq - 1) <= kNear;
      }
      if (!unsure && w.Colour(x, y) != (outline ? pen : brush))
        Fail(outline ? "an ellipse's outline not in the pen" : "an ellipse's inside not in the brush", x, y);
    }
}

void CheckLine(const Writes& w, long long px, long long py, long long qx, long long qy, QRgb pen) {
  const long long dx = qx - px, dy = qy - py;
  const bool alongX = std::llabs(dx) >= std::llabs(dy);
  const long long steps = std::max(std::llabs(dx), std::llabs(dy));
  // The pixel at each step lies at most half a pixel across from the line.
  const auto across = [&](long long i) {
    return static_cast<double>(alongX ? py : px) + static_cast<double>(alongX ? dy : dx) * i / steps;
  };
  const auto at = [&](long long i, long long m) {
    const long long along = (alongX ? px : py) + (alongX ? (dx > 0 ? i : -i) : (dy > 0 ? i : -i));
    return alongX ? std::pair{along, m} : std::pair{m, along};
  };
  int expected = 0;
  for (long long i = 0; i < steps; ++i) {
    const double ideal = across(i);
    int found = 0, candidates = 0, inImage = 0;
    for (long long m = static_cast<long long>(std::ceil(ideal - 0.5 - 1e-9));
         m <= static_cast<long long>(std::floor(ideal + 0.5 + 1e-9)); ++m) {
      const auto [x, y] = at(i, m);
      ++candidates;
      inImage += InImage(x, y);
      if (w.Written(x, y)) {
        ++found;
        if (w.Colour(x, y) != pen) Fail("a line not in the pen", x, y);
      }
    }
    if (found > 1) Fail("two pixels for one step of a line", at(i, 0).first, at(i, 0).second);
    if (found == 0 && inImage == candidates) Fail("a step of a line left out", at(i, 0).first, at(i, 0).second);
    expected += found;
  }
  // Nothing else: not the end point, nothing beside the line.
  if (w.Count() != expected) Fail("a line's pixel off the line", qx, qy);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes b(data, size);
  constexpr std::uint32_t kSentinel = 0xFF123456;
  std::vector<std::uint32_t> buffer(kStride * kRows, kSentinel);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) buffer[static_cast<std::size_t>((y + kGuard) * kStride + x + kGuard)] = 0xFFFFFFFF;
  std::vector<std::uint32_t> expected = buffer;
  QImage image(reinterpret_cast<uchar*>(buffer.data() + kGuard * kStride + kGuard), kWidth, kHeight, kStride * 4,
               QImage::Format_RGB32);
  TCanvas canvas(image);
  Writes writes;
  canvas.SetWriteObserver(
      [&](long long x1, long long x2, long long y, const QColor& c) { writes.Record(x1, x2, y, c); });
  long long penX = 0, penY = 0;
  // Every pixel of the buffer outside the box [x1, x2] x [y1, y2] (image
  // coordinates, inclusive) is as expected; the rest is taken as it is.
  const auto checkOutside = [&](long long x1, long long x2, long long y1, long long y2) {
    for (int gy = 0; gy < kRows; ++gy)
      for (int gx = 0; gx < kStride; ++gx) {
        const long long x = gx - kGuard, y = gy - kGuard;
        const bool inBox = x >= x1 && x <= x2 && y >= y1 && y <= y2;
        const std::size_t i = static_cast<std::size_t>(gy * kStride + gx);
        if (InImage(x, y) && inBox)
          expected[i] = buffer[i];
        else if (buffer[i] != expected[i])
          Fail(InImage(x, y) ? "a pixel outside the shape's box written" : "a pixel outside the image written", x, y);
      }
  };
  for (int ops = 0; ops < 64 && !b.Empty(); ++ops) {
    writes.Clear();
    switch (b.Next() % 6) {
      case 0:
      case 1: {
        const long long x = AnyCoordinate(b, kWidth), y = AnyCoordinate(b, kHeight);
        const QColor c = AnyColour(b);
        canvas.Pixel(x, y, c);
        CheckPixel(writes, x, y, c);
        if (InImage(x, y))
          expected[static_cast<std::size_t>((y + kGuard) * kStride + x + kGuard)] = c.rgb() | 0xFF000000u;
        if (buffer != expected) Fail("a pixel other than the one asked for written", x, y);
        break;
      }
      case 2:
      case 3: {
        const int x1 = NearCoordinate(b, kWidth), y1 = NearCoordinate(b, kHeight);
        const int x2 = NearCoordinate(b, kWidth), y2 = NearCoordinate(b, kHeight);
        const QColor pen = AnyColour(b), brush = AnyColour(b);
        canvas.SetPenColor(pen);
        canvas.SetBrushColor(brush);
        if (b.Next() & 1) {
          canvas.Rectangle(x1, y1, x2, y2);
          CheckRectangle(writes, x1, y1, x2, y2, pen.rgb(), brush.rgb());
        } else {
          canvas.Ellipse(x1, y1, x2, y2);
          CheckEllipse(writes, x1, y1, x2, y2, pen.rgb(), brush.rgb());
        }
        // From the first corner up to, not including, the second.
        checkOutside(std::min(x1, x2), std::max(x1, x2) - 1LL, std::min(y1, y2), std::max(y1, y2) - 1LL);
        break;
      }
      case 4:
        penX = NearCoordinate(b, kWidth);
        penY = NearCoordinate(b, kHeight);
        canvas.MoveTo(static_cast<int>(penX), static_cast<int>(penY));
        if (writes.Count() != 0) Fail("a move filled a pixel", penX, penY);
        break;
      default: {
        const int x = NearCoordinate(b, kWidth), y = NearCoordinate(b, kHeight);
        const QColor pen = AnyColour(b);
        canvas.SetPenColor(pen);
        canvas.LineTo(x, y);
        CheckLine(writes, penX, penY, x, y, pen.rgb());
        checkOutside(std::min<long long>(penX, x), std::max<long long>(penX, x), std::min<long long>(penY, y),
                     std::max<long long>(penY, y));
        penX = x;
        penY = y;
      }
    }
  }
  return 0;
}
