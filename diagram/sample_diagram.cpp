// SPDX-License-Identifier: MIT
#include "diagram/sample_diagram.h"

#include <QCoreApplication>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "diagram/TCanvas.h"

namespace hq {

QPoint PointOnCircle(float val, long double turnOffset, int cx, int cy, int r) {
  const PixelPoint p = PointAt(val, turnOffset, cx, cy, r);
  return QPoint(p.x, p.y);
}

void DrawSample(QImage& image, std::string_view s, int pointCount) {
  TCanvas canvas(image);
  // English, as every error's text; the window shows its translation.
  if (!DrawSampleOn(canvas, s, pointCount))
    throw std::overflow_error(QT_TRANSLATE_NOOP("hq::errors", "Floating point overflow."));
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
  const QString points =
      dots == 1 ? QCoreApplication::translate("hq::diagram", "1 point at %1").arg(values)
                //: %1 the number of points, %2 their positions.
                : QCoreApplication::translate("hq::diagram", "%1 points at %2").arg(QString::number(dots), values);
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
