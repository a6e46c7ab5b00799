// SPDX-License-Identifier: MIT
#pragma once

// What a drawn sample must look like, checked on the image's pixels: a red
// circle on white, a black disc centred at each expected dot, a black
// diameter along each expected one, and no black anywhere else but the
// frame. With a `tolerance`, centres may lie that many pixels from the
// expected ones either way.

#include <QImage>
#include <QPoint>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace fuzzcheck {

struct Expected {
  int tolerance = 0;
  std::vector<QPoint> dots;
  std::vector<std::pair<QPoint, QPoint>> diameters;  // from the dot to its opposite
};

// Says which property broke, for the finding's report.
[[noreturn]] inline void Fail(const char* what, int x = -1, int y = -1) {
  std::fprintf(stderr, "diagram check failed: %s at (%d, %d)\n", what, x, y);
  std::abort();
}

constexpr long double kTwoPi = 6.283185307179586477L;

// Where a value's angle puts it on the 129 x 129 diagram, computed in
// extended precision and truncated toward zero; an angle too large for the
// sine and cosine puts it at the centre's coordinate.
inline QPoint WhereAngle(long double v, long double turnOffset) {
  const long double theta = (v - turnOffset) * kTwoPi;
  const bool computable = std::fabs(theta) < 0x1p63L;
  const long double c = computable ? std::cos(theta) : 0.0L, s = computable ? std::sin(theta) : 0.0L;
  return QPoint(64 + static_cast<int>(std::trunc(c * 64)), 64 + static_cast<int>(std::trunc(s * 64)));
}

inline void Check(const QImage& image, const Expected& e) {
  const int w = image.width(), h = image.height(), t = e.tolerance;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  std::vector<QRgb> pixels(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < w; ++x) pixels[static_cast<std::size_t>(y * w + x)] = row[x] | 0xFF000000u;
  }
  const auto black = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && pixels[static_cast<std::size_t>(y * w + x)] == 0xFF000000u;
  };
  // Only the three colours.
  for (const QRgb c : pixels)
    if (c != 0xFFFFFFFFu && c != 0xFF000000u && c != 0xFFFF0000u) Fail("a colour other than white, black or red");

  // Each dot: the whole black disc that the ellipse from p - 3 to p + 3
  // covers, rows p.y - 3 and p.y + 2 from p.x - 2 to p.x + 1 and the rows
  // between from p.x - 3 to p.x + 2, so a dot one pixel off is no dot.
  for (const QPoint& p : e.dots) {
    bool found = false;
    for (int oy = -t; oy <= t && !found; ++oy)
      for (int ox = -t; ox <= t && !found; ++ox) {
        bool all = true;
        for (int dy = -3; dy <= 2 && all; ++dy) {
          const int reach = dy == -3 || dy == 2 ? 2 : 3;
          for (int dx = -reach; dx < reach && all; ++dx) {
            const int x = p.x() + ox + dx, y = p.y() + oy + dy;
            if (x >= 0 && y >= 0 && x < w && y < h) all = black(x, y);
          }
        }
        found = all;
      }
    if (!found) Fail("no dot", p.x(), p.y());
  }

  // A diameter's pixels: one at each step of its longer axis, across it at
  // most half a pixel from the line (the nearest pixel), and twice the
  // tolerance more (both ends may be off, and the slope with them).
  const double reach = 0.5 + 2 * t + 1e-9;
  const auto alongDiameter = [&](const QPoint& p, const QPoint& q, int i, auto&& visit) {
    const int dx = q.x() - p.x(), dy = q.y() - p.y();
    const int steps = std::max({std::abs(dx), std::abs(dy), 1});
    const double x = p.x() + static_cast<double>(dx) * i / steps;
    const double y = p.y() + static_cast<double>(dy) * i / steps;
    if (std::abs(dx) >= std::abs(dy)) {
      for (int m = static_cast<int>(std::ceil(y - reach)); m <= static_cast<int>(std::floor(y + reach)); ++m)
        visit(static_cast<int>(std::lround(x)), m);
    } else {
      for (int m = static_cast<int>(std::ceil(x - reach)); m <= static_cast<int>(std::floor(x + reach)); ++m)
        visit(m, static_cast<int>(std::lround(y)));
    }
  };
  const auto stepsOf = [](const QPoint& p, const QPoint& q) {
    return std::max({std::abs(q.x() - p.x()), std::abs(q.y() - p.y()), 1});
  };

  // Each diameter is drawn at every step, leaving out the ends.
  for (const auto& [p, q] : e.diameters)
    for (int i = 4; i < stepsOf(p, q) - 2; ++i) {
      bool found = false;
      int gx = 0, gy = 0;
      alongDiameter(p, q, i, [&](int x, int y) {
        if (black(x, y)) found = true;
        gx = x;
        gy = y;
      });
      if (!found) Fail("a gap in the diameter", gx, gy);
    }

  // Every black pixel belongs to the frame, a dot or a diameter.
  std::vector<std::uint8_t> allowed(static_cast<std::size_t>(w * h), 0);
  const auto allow = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < w && y < h) allowed[static_cast<std::size_t>(y * w + x)] = 1;
  };
  for (int x = 0; x < w; ++x) allow(x, 0), allow(x, h - 1);
  for (int y = 0; y < h; ++y) allow(0, y), allow(w - 1, y);
  for (const QPoint& p : e.dots)
    for (int y = p.y() - 3 - t; y <= p.y() + 2 + t; ++y)
      for (int x = p.x() - 3 - t; x <= p.x() + 2 + t; ++x) allow(x, y);
  for (const auto& [p, q] : e.diameters)
    for (int i = -t; i <= stepsOf(p, q) + t; ++i) alongDiameter(p, q, i, allow);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (black(x, y) && !allowed[static_cast<std::size_t>(y * w + x)]) Fail("black off the dots and diameters", x, y);
}

}  // namespace fuzzcheck
