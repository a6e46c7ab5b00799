#include "sample_diagram.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "TCanvas.h"
#include "strtofloatdef.h"

namespace {

constexpr long double kTwoPi = 6.283185307179586477L;

// Sine and cosine give 0 for an angle too large to reduce.
long double Cos(long double a) { return std::fabs(a) < 0x1p63L ? std::cos(a) : 0.0L; }
long double Sin(long double a) { return std::fabs(a) < 0x1p63L ? std::sin(a) : 0.0L; }

int Trunc(long double v) { return static_cast<int>(static_cast<std::int64_t>(v)); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

QPoint PointOnCircle(float val, long double turnOffset, int cx, int cy, int r) {
  const long double theta = (static_cast<long double>(val) - turnOffset) * kTwoPi;
  return QPoint(cx + Trunc(Cos(theta) * r), cy + Trunc(Sin(theta) * r));
}

void DrawSample(QImage& image, std::string_view s, int pointCount) {
  const int cx = image.width() / 2;
  const int cy = image.height() / 2;
  const int r = cx;
  TCanvas canvas(image);

  canvas.SetBrushColor(Qt::white);
  canvas.SetPenColor(Qt::black);
  canvas.Rectangle(0, 0, image.width(), image.height());
  canvas.SetPenColor(Qt::red);
  canvas.Ellipse(0, 0, image.width(), image.height());
  canvas.Ellipse(cx + 2, cy + 2, cx - 2, cy - 2);
  canvas.SetBrushColor(Qt::black);
  canvas.SetPenColor(Qt::black);

  std::size_t m = 0;
  int count = 0;
  for (;;) {
    const std::size_t n = s.find(',', m);
    if (n == std::string_view::npos || !IsDigit(s[m])) break;
    ++count;
    const long double value = strtofloatdef(s.substr(m, n - m), 0, '.');
    const float val = static_cast<float>(value);
    if (std::isinf(val)) throw std::overflow_error("Floating point overflow.");
    const QPoint p = PointOnCircle(val, 0.25L, cx, cy, r);
    canvas.Ellipse(p.x() - 3, p.y() - 3, p.x() + 3, p.y() + 3);
    if (count < pointCount) {
      const QPoint q = PointOnCircle(val, 0.75L, cx, cy, r);
      canvas.MoveTo(p.x(), p.y());
      canvas.LineTo(q.x(), q.y());
    }
    m = n + 1;
    if (m >= s.size()) break;
  }
}
