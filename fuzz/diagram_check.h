#pragma once

// What a drawn sample must look like, checked on the image's pixels: a red
// circle on white, a black disc centred at each expected dot, a black
// diameter along each expected one, and no black anywhere else but the
// frame. Centres may lie up to `tolerance` pixels from the expected ones
// either way (a sample line shows its points rounded).

#include <QImage>
#include <QPoint>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace fuzzcheck {

struct Expected {
  int tolerance = 0;
  std::vector<QPoint> dots;
  std::vector<std::pair<QPoint, QPoint>> diameters;  // from the dot to its opposite
};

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
  const auto black = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && image.pixel(x, y) == 0xFF000000u;
  };
  // Only the three colours.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb c = image.pixel(x, y);
      if (c != 0xFFFFFFFFu && c != 0xFF000000u && c != 0xFFFF0000u) std::abort();
    }

  // Each dot: the middle of a disc, four pixels square, is black.
  for (const QPoint& p : e.dots) {
    bool found = false;
    for (int oy = -t; oy <= t && !found; ++oy)
      for (int ox = -t; ox <= t && !found; ++ox) {
        bool all = true;
        for (int y = p.y() + oy - 2; y <= p.y() + oy + 1 && all; ++y)
          for (int x = p.x() + ox - 2; x <= p.x() + ox + 1 && all; ++x)
            if (x >= 0 && y >= 0 && x < w && y < h) all = black(x, y);
        found = all;
      }
    if (!found) std::abort();
  }

  // Each diameter: a black pixel near the line at every step along it,
  // leaving out the ends.
  for (const auto& [p, q] : e.diameters) {
    const int dx = q.x() - p.x(), dy = q.y() - p.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const bool alongX = std::abs(dx) >= std::abs(dy);
    for (int i = 4; i < steps - 2; ++i) {
      const double x = p.x() + static_cast<double>(dx) * i / steps;
      const double y = p.y() + static_cast<double>(dy) * i / steps;
      const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
      bool found = false;
      for (int d = -1 - t; d <= 1 + t && !found; ++d)
        found = alongX ? black(cx, cy + d) : black(cx + d, cy);
      if (!found) std::abort();
    }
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
  for (const auto& [p, q] : e.diameters) {
    const double dx = q.x() - p.x(), dy = q.y() - p.y(), len2 = dx * dx + dy * dy;
    const double reach = 0.75 + t;
    for (int y = std::min(p.y(), q.y()) - 3 - t; y <= std::max(p.y(), q.y()) + 3 + t; ++y)
      for (int x = std::min(p.x(), q.x()) - 3 - t; x <= std::max(p.x(), q.x()) + 3 + t; ++x) {
        const double u = len2 > 0 ? std::clamp(((x - p.x()) * dx + (y - p.y()) * dy) / len2, 0.0, 1.0) : 0.0;
        if (std::hypot(x - (p.x() + u * dx), y - (p.y() + u * dy)) <= reach) allow(x, y);
      }
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (black(x, y) && !allowed[static_cast<std::size_t>(y * w + x)]) std::abort();
}

}  // namespace fuzzcheck
