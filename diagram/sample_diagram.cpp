// SPDX-License-Identifier: MIT
#include "sample_diagram.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstdint>
#include <stdexcept>

#include "TCanvas.h"
#include "ascii.h"
#include "strtofloatdef.h"

namespace hq {
namespace {

constexpr long double kTwoPi = 6.283185307179586477L;

// Sine and cosine give 0 for an angle too large to reduce.
long double Cos(long double a) { return std::fabs(a) < 0x1p63L ? std::cos(a) : 0.0L; }
long double Sin(long double a) { return std::fabs(a) < 0x1p63L ? std::sin(a) : 0.0L; }

int Trunc(long double v) { return static_cast<int>(static_cast<std::int64_t>(v)); }

}  // namespace

QPoint PointOnCircle(float val, long double turnOffset, int cx, int cy, int r) {
  const long double theta = (static_cast<long double>(val) - turnOffset) * kTwoPi;
  return QPoint(cx + Trunc(Cos(theta) * r), cy + Trunc(Sin(theta) * r));
}

SampleValues ReadSample(std::string_view s) {
  SampleValues read;
  std::size_t m = 0;
  for (;;) {
    const std::size_t n = s.find(',', m);
    if (n == std::string_view::npos || !IsDigit(s[m])) break;
    const long double value = strtofloatdef(s.substr(m, n - m), 0, '.');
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

namespace {

// Dots and diameters go with the values in order: the diameter through a
// dot is drawn while fewer dots than the point count have been drawn.
std::size_t Diameters(std::size_t dots, int pointCount) {
  return pointCount <= 1 ? 0 : std::min(dots, static_cast<std::size_t>(pointCount - 1));
}

}  // namespace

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

  const SampleValues read = ReadSample(s);
  const std::size_t diameters = Diameters(read.values.size(), pointCount);
  for (std::size_t i = 0; i < read.values.size(); ++i) {
    const float val = read.values[i];
    const QPoint p = PointOnCircle(val, 0.25L, cx, cy, r);
    canvas.Ellipse(p.x() - 3, p.y() - 3, p.x() + 3, p.y() + 3);
    if (i < diameters) {
      const QPoint q = PointOnCircle(val, 0.75L, cx, cy, r);
      canvas.MoveTo(p.x(), p.y());
      canvas.LineTo(q.x(), q.y());
    }
  }
  // English, as every error's text; the window shows its translation.
  if (read.overflow) throw std::overflow_error(QT_TRANSLATE_NOOP("hq::errors", "Floating point overflow."));
}

std::string DescribeSample(std::string_view s, int pointCount) {
  const SampleValues read = ReadSample(s);
  const std::size_t dots = read.values.size();
  if (dots == 0) return QCoreApplication::translate("hq::diagram", "Empty circle").toStdString();
  QString values;
  for (std::size_t i = 0; i < dots; ++i) {
    // With a point whatever the locale, as the values are read.
    char value[64];
    const double v = read.values[i];
    const auto end = std::fabs(v) < 1e6 ? std::to_chars(value, value + sizeof value, v, std::chars_format::fixed, 3)
                                        : std::to_chars(value, value + sizeof value, v, std::chars_format::general, 6);
    if (i > 0) values += QStringLiteral(", ");
    values += QLatin1StringView(value, end.ptr);
  }
  //: The diagram's description for screen readers; %1 the positions of
  //: the points, written with a point as the diagram reads them.
  const QString points = dots == 1 ? QCoreApplication::translate("hq::diagram", "1 point at %1").arg(values)
                                   //: %1 the number of points, %2 their positions.
                                   : QCoreApplication::translate("hq::diagram", "%1 points at %2")
                                         .arg(QString::number(dots), values);
  // %1 is what the diagram shows of the points.
  const std::size_t diameters = Diameters(dots, pointCount);
  QString text;
  if (diameters == 0)
    text = QCoreApplication::translate("hq::diagram", "%1; no diameters").arg(points);
  else if (dots == 1)
    text = QCoreApplication::translate("hq::diagram", "%1; a diameter through it").arg(points);
  else if (diameters == dots)
    text = QCoreApplication::translate("hq::diagram", "%1; diameters through all").arg(points);
  else if (diameters == 1)
    text = QCoreApplication::translate("hq::diagram", "%1; a diameter through the first").arg(points);
  else
    text = QCoreApplication::translate("hq::diagram", "%1; diameters through the first %2")
               .arg(points, QString::number(diameters));
  return text.toStdString();
}

}  // namespace hq
