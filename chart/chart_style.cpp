// SPDX-License-Identifier: MIT
#include "chart/chart_style.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

#include "texts/numbers.h"

namespace hq::chart {
namespace {

// Okabe and Ito's colours for the colour-blind: vermillion, orange, blue
// and bluish green stay apart under each of the three dichromacies, and
// from the black of the answer and the grey of the funnel. The markers'
// shapes and the lines' dashes tell them apart also in grey.
const std::array<QColor, 4> kColours = {QColor(213, 94, 0), QColor(230, 159, 0), QColor(0, 114, 178),
                                        QColor(0, 158, 115)};

// In pen widths, as Qt counts dashes: long dashes, dash and dot, solid,
// short dashes. The two that settle on one value differ most.
const std::array<QVector<qreal>, 4> kDashes = {QVector<qreal>{5, 2}, QVector<qreal>{1, 2, 4, 2}, QVector<qreal>{},
                                               QVector<qreal>{2.5, 1.5}};

}  // namespace

QString Tr(const char* text) { return QCoreApplication::translate("hq::chart", text); }

QString Grouped(unsigned long long n) { return texts::FormatNumber(static_cast<double>(n)); }

QString Decimal(double v, int decimals) {
  for (int d = 0; d < decimals; ++d)
    if (std::abs(v * std::pow(10.0, d) - std::round(v * std::pow(10.0, d))) < 1e-9) return texts::FormatNumber(v, d);
  return texts::FormatNumber(v, decimals);
}

QString Approximately(double v, int decimals) {
  const double scaled = v * std::pow(10.0, decimals);
  const bool exact = std::abs(scaled - std::round(scaled)) < 1e-9 * std::max(1.0, std::abs(scaled));
  return (exact ? QString() : QStringLiteral("\u2248 ")) + Decimal(v, decimals);
}

QString Equals(double v, int decimals) {
  const QString shown = Approximately(v, decimals);
  return shown.startsWith(u'\u2248') ? shown : QStringLiteral("= ") + shown;
}

QFont ChartFont(int pixels, bool bold) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

QColor MethodColour(int m) { return kColours[static_cast<std::size_t>(std::clamp(m, 1, 4) - 1)]; }

QColor MethodTextColour(int m) { return MethodColour(m).darker(150); }

QPen MethodLine(int m, double width) {
  QPen pen(MethodColour(m), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
  const QVector<qreal>& dashes = kDashes[static_cast<std::size_t>(std::clamp(m, 1, 4) - 1)];
  if (!dashes.isEmpty()) pen.setDashPattern(dashes);
  return pen;
}

QColor FunnelColour() { return QColor(0, 0, 0, 30); }

QString LegendCaption(int m) {
  static constexpr const char* kFull[] = {
      //: A method's name in a chart's legend, where there is room: write
      //: it out in full. The English "Mehtod 2" is a deliberate slip:
      //: write the word correctly.
      QT_TRANSLATE_NOOP("hq::chart", "Method 1 (Bad)"),
      QT_TRANSLATE_NOOP("hq::chart", "Mehtod 2 (Bad)"),
      QT_TRANSLATE_NOOP("hq::chart", "Method 3 (Good)"),
      QT_TRANSLATE_NOOP("hq::chart", "Method 4 (Good)"),
  };
  return Tr(kFull[std::clamp(m, 1, 4) - 1]);
}

void DrawMarker(QPainter& p, QPointF c, int m, double r) {
  const QColor colour = MethodColour(m);
  p.setPen(QPen(colour.darker(140), 1.2));
  p.setBrush(colour);
  switch (m) {
    case 1:
      p.drawPolygon(QPolygonF({c + QPointF(0, -r * 1.15), c + QPointF(r, r * 0.75), c + QPointF(-r, r * 0.75)}));
      break;
    case 2: p.drawRect(QRectF(c.x() - r * 0.85, c.y() - r * 0.85, r * 1.7, r * 1.7)); break;
    case 3: p.drawEllipse(c, r, r); break;
    default:
      p.drawPolygon(
          QPolygonF({c + QPointF(0, -r * 1.2), c + QPointF(r, 0), c + QPointF(0, r * 1.2), c + QPointF(-r, 0)}));
  }
}

Scale::Scale(double lo, double hi, double pixelLo, double pixelHi, bool log)
    : lo_(lo), hi_(hi), pixelLo_(pixelLo), pixelHi_(pixelHi), log_(log) {}

double Scale::Pixel(double v) const {
  const double t = log_ ? std::log(v / lo_) / std::log(hi_ / lo_) : (v - lo_) / (hi_ - lo_);
  return pixelLo_ + t * (pixelHi_ - pixelLo_);
}

std::vector<double> LinearTicks(double lo, double hi) {
  // The largest step that still gives five; the next one up is at most
  // 2.5 times as large, so there are fewer than 13.
  const double step = FloorOneTwoFive(std::max(hi - lo, 1e-9) / 5);
  std::vector<double> ticks;
  const auto first = static_cast<long long>(std::floor(lo / step + 1e-9));
  const auto last = static_cast<long long>(std::ceil(hi / step - 1e-9));
  for (long long k = first; k <= last; ++k) ticks.push_back(static_cast<double>(k) * step);
  return ticks;
}

double FloorOneTwoFive(double v) {
  const double decade = std::pow(10.0, std::floor(std::log10(v)));
  for (const double m : {5.0, 2.0, 1.0})
    if (m * decade <= v * (1 + 1e-12)) return m * decade;
  return decade;
}

std::vector<double> LogTicks(double lo, double hi) {
  std::vector<double> ticks;
  for (int e = static_cast<int>(std::floor(std::log10(lo))); e <= static_cast<int>(std::ceil(std::log10(hi))); ++e)
    for (const double m : {1.0, 2.0, 5.0}) {
      const double v = m * std::pow(10.0, e);
      if (v >= lo * (1 - 1e-9) && v <= hi * (1 + 1e-9)) ticks.push_back(v);
    }
  return ticks;
}

void DrawPowerOfTen(QPainter& p, QPointF top, int exponent, int pixels) {
  const QFont base = ChartFont(pixels), small = ChartFont(pixels * 7 / 10);
  const QString ten = QStringLiteral("10"), power = texts::FormatNumber(exponent);
  const double wTen = QFontMetricsF(base).horizontalAdvance(ten),
               wPower = QFontMetricsF(small).horizontalAdvance(power);
  const double left = top.x() - (wTen + wPower) / 2, ascent = QFontMetricsF(base).ascent();
  p.setFont(base);
  p.drawText(QPointF(left, top.y() + ascent + pixels * 0.3), ten);
  p.setFont(small);
  p.drawText(QPointF(left + wTen, top.y() + ascent * 0.75), power);
}

void PaintTitles(QPainter& p, int width, const QString& title, const QString& subtitle) {
  p.setPen(Qt::black);
  // A title too long for the chart's width in some language is drawn
  // smaller, whole, rather than cut at both ends.
  int pixels = 32;
  while (pixels > 20 && QFontMetricsF(ChartFont(pixels, true)).horizontalAdvance(title) > width - 40) --pixels;
  p.setFont(ChartFont(pixels, true));
  p.drawText(QRectF(0, 16, width, 42), Qt::AlignHCenter | Qt::AlignVCenter, title);
  p.setFont(ChartFont(20));
  p.setPen(QColor(60, 60, 60));
  p.drawText(QRectF(0, 60, width, 28), Qt::AlignHCenter | Qt::AlignVCenter, subtitle);
}

void PaintProbabilityGrid(QPainter& p, const QRectF& plot, const Scale& y, const std::vector<double>& ticks) {
  p.setFont(ChartFont(18));
  for (const double v : ticks) {
    const double at = y.Pixel(v);
    p.setPen(QPen(QColor(222, 222, 222), 1));
    p.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
    p.setPen(Qt::black);
    p.drawText(QRectF(plot.left() - 76, at - 12, 66, 24), Qt::AlignRight | Qt::AlignVCenter, Decimal(v, 4));
  }
}

}  // namespace hq::chart
