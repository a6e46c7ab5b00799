// SPDX-License-Identifier: MIT
#include "diagram/pixel_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace hq {

// Breaks rectangles, ellipses and lines into horizontal runs of pixels. The shapes compute in long
// long, so corners near int's limits do not overflow, and send their runs through Span or Pixel,
// which clip them to the raster. A subclass's FillRow therefore gets only coordinates inside it.
// MoveTo and LineTo share the pen position, which stays between calls.
void PixelCanvas::Pixel(long long x, long long y, Rgb c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  FillRow(static_cast<int>(x), static_cast<int>(x), static_cast<int>(y), c);
}

// An end before the start draws nothing, and the shapes rely on this for empty runs. Clipping
// comes before the casts, so the narrowed values fit an int.
void PixelCanvas::Span(long long x1, long long x2, long long y, Rgb c) {
  if (y < 0 || y >= height_) return;
  x1 = std::max<long long>(x1, 0);
  x2 = std::min<long long>(x2, width_ - 1);
  if (x1 > x2) return;
  FillRow(static_cast<int>(x1), static_cast<int>(x2), static_cast<int>(y), c);
}

// Takes the corners in either order. From (0, 0) to (4, 3) it covers columns 0 to 3 and rows 0 to
// 2, with the brush only at columns 1 and 2 of row 1.
void PixelCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const long long l = std::min(x1, x2), r = std::max(x1, x2) - 1LL;
  const long long t = std::min(y1, y2), b = std::max(y1, y2) - 1LL;
  if (l > r || t > b) return;
  for (long long y = t; y <= b; ++y) {
    if (y == t || y == b) {
      Span(l, r, y, pen_);
    } else {
      Span(l, l, y, pen_);
      Span(l + 1, r - 1, y, brush_);
      Span(r, r, y, pen_);
    }
  }
}

void PixelCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  const long long l = std::min(x1, x2), r = std::max(x1, x2);
  const long long t = std::min(y1, y2), b = std::max(y1, y2);
  if (l >= r || t >= b) return;
  // The pixels whose centres lie inside the ellipse inscribed in [l, r) x
  // [t, b): one span per row.
  const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
  const double a = (r - l) / 2.0, bb = (b - t) / 2.0;
  // With corners (0, 0) and (4, 4), row 0 has dy = -0.75 and half = 1.32, which gives pixels 1 to
  // 2.
  const auto span = [&](long long y, long long& from, long long& to) {
    if (y < t || y >= b) return false;
    const double dy = (y + 0.5 - cy) / bb;
    if (std::fabs(dy) > 1) return false;
    const double half = a * std::sqrt(1 - dy * dy);
    from = static_cast<long long>(std::ceil(cx - half - 0.5));
    to = static_cast<long long>(std::floor(cx + half - 0.5));
    return from <= to;
  };
  // Only rows that can reach the image matter.
  const long long firstRow = std::max<long long>(t, -1), lastRow = std::min<long long>(b - 1, height_);
  for (long long y = firstRow; y <= lastRow; ++y) {
    long long from, to;
    if (!span(y, from, to)) continue;
    Span(from, to, y, brush_);
    // The outline: pixels of this row with an outside neighbour above or
    // below, and the row's two ends.
    long long af = 0, at = -1, bf = 0, bt = -1;
    // A missing neighbour row becomes an empty range, which makes the covered range empty and the
    // whole row outline.
    if (!span(y - 1, af, at)) at = af - 1;
    if (!span(y + 1, bf, bt)) bt = bf - 1;
    const long long coveredFrom = std::max(af, bf), coveredTo = std::min(at, bt);
    if (coveredFrom > coveredTo) {
      Span(from, to, y, pen_);
    } else {
      Span(from, std::min(to, coveredFrom - 1), y, pen_);
      Span(std::max(from, coveredTo + 1), to, y, pen_);
      // Where both neighbours cover the full row the two spans are empty, so the ends are drawn
      // here to keep the outline closed.
      Pixel(from, y, pen_);
      Pixel(to, y, pen_);
    }
  }
}

void PixelCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void PixelCanvas::LineTo(int x, int y) {
  // Bresenham from the pen position, the end point left out.
  long long x0 = penX_, y0 = penY_;
  const long long dx = std::llabs(x - x0), dy = -std::llabs(y - y0);
  const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
  long long err = dx + dy;
  while (x0 != x || y0 != y) {
    Pixel(x0, y0, pen_);
    // Both tests use this one value, so a step can move diagonally: a line from (0, 0) to (2, 1)
    // draws (0, 0) and (1, 1).
    const long long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
  penX_ = x;
  penY_ = y;
}

PixelImage::PixelImage(int width, int height, Rgb fill)
    : PixelCanvas(width, height), pixels_(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0), fill) {}

// Does no clipping of its own. x2 is inclusive, hence the + 1 for the end of the fill.
void PixelImage::FillRow(int x1, int x2, int y, Rgb c) {
  const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * Width();
  std::fill(row + x1, row + x2 + 1, c);
}

}  // namespace hq
