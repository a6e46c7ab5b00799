// SPDX-License-Identifier: MIT
#include "TableChart.h"

#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <cmath>

#include "experiment.h"
#include "run.h"

namespace hq {
namespace {

// The plot area inside the chart, and the ranges it shows.
const QRectF kPlot(90, 90, 770, 430);
constexpr double kMinX = 0.5, kMaxX = 10.5;
constexpr double kMinY = 0.0, kMaxY = 1.05;

struct Style {
  QColor colour;
  int shape;  // 0 triangle, 1 square, 2 circle, 3 diamond: apart also in grey
};
const std::array<Style, 4> kStyles = {{
    {QColor(200, 40, 40), 0},
    {QColor(230, 120, 0), 1},
    {QColor(30, 90, 180), 2},
    {QColor(20, 140, 60), 3},
}};

QPointF ToChart(double x, double y) {
  return {kPlot.left() + (x - kMinX) / (kMaxX - kMinX) * kPlot.width(),
          kPlot.bottom() - (y - kMinY) / (kMaxY - kMinY) * kPlot.height()};
}

QFont ChartFont(int pixels, bool bold = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

void DrawMarker(QPainter& p, QPointF c, const Style& style) {
  constexpr double r = 6;
  p.setPen(QPen(style.colour.darker(130), 1.2));
  p.setBrush(style.colour);
  switch (style.shape) {
    case 0:
      p.drawPolygon(QPolygonF({c + QPointF(0, -r * 1.15), c + QPointF(r, r * 0.75), c + QPointF(-r, r * 0.75)}));
      break;
    case 1: p.drawRect(QRectF(c.x() - r * 0.85, c.y() - r * 0.85, r * 1.7, r * 1.7)); break;
    case 2: p.drawEllipse(c, r, r); break;
    default:
      p.drawPolygon(
          QPolygonF({c + QPointF(0, -r * 1.2), c + QPointF(r, 0), c + QPointF(0, r * 1.2), c + QPointF(-r, 0)}));
  }
}

}  // namespace

TableChart::TableChart(std::vector<ChartPoint> estimates, std::array<QString, 4> captions, QString subtitle)
    : estimates_(std::move(estimates)), captions_(std::move(captions)), subtitle_(std::move(subtitle)) {}

void TableChart::Paint(QPainter& p) const {
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::white);

  // Title and what the table ran.
  p.setPen(Qt::black);
  p.setFont(ChartFont(24, true));
  p.drawText(QRectF(0, 14, kWidth, 32), Qt::AlignHCenter | Qt::AlignVCenter,
             QStringLiteral("All N points within one semicircle: estimates and the answer"));
  p.setFont(ChartFont(15));
  p.drawText(QRectF(0, 48, kWidth, 22), Qt::AlignHCenter | Qt::AlignVCenter, subtitle_);

  // Grid, axes and their numbers.
  p.setFont(ChartFont(15));
  for (int k = 0; k <= 10; ++k) {
    const double y = k / 10.0;
    const QPointF a = ToChart(kMinX, y), b = ToChart(kMaxX, y);
    p.setPen(QPen(QColor(220, 220, 220), 1));
    p.drawLine(a, b);
    p.setPen(Qt::black);
    p.drawText(QRectF(a.x() - 60, a.y() - 10, 52, 20), Qt::AlignRight | Qt::AlignVCenter, QString::number(y, 'f', 1));
  }
  for (int n = hq::kMinPoints; n <= hq::kMaxPoints; ++n) {
    const QPointF a = ToChart(n, kMinY);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(a, a + QPointF(0, 6));
    p.drawText(QRectF(a.x() - 20, a.y() + 8, 40, 20), Qt::AlignHCenter | Qt::AlignTop, QString::number(n));
  }
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(kPlot);

  p.setFont(ChartFont(17));
  p.drawText(QRectF(kPlot.left(), kPlot.bottom() + 34, kPlot.width(), 24), Qt::AlignHCenter | Qt::AlignVCenter,
             QStringLiteral("Points per circle N"));
  p.save();
  p.translate(24, kPlot.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-kPlot.height() / 2, -12, kPlot.height(), 24), Qt::AlignHCenter | Qt::AlignVCenter,
             QStringLiteral("Probability"));
  p.restore();

  // The answer N/2^(N-1) is defined at whole N only; the curve joins those
  // values by monotone cubic pieces, so that it never rises above 1
  // between N = 1 and N = 2 or wiggles between the points.
  std::array<double, hq::kMaxPoints + 1> answer{}, slope{};
  for (int n = 1; n <= hq::kMaxPoints; ++n) answer[n] = hq::Answer(n);
  for (int n = 1; n <= hq::kMaxPoints; ++n) {
    const double before = n > 1 ? answer[n] - answer[n - 1] : answer[n + 1] - answer[n];
    const double after = n < hq::kMaxPoints ? answer[n + 1] - answer[n] : before;
    slope[n] = before * after <= 0 ? 0 : 2 * before * after / (before + after);
  }
  QPainterPath curve(ToChart(1, answer[1]));
  for (int n = 1; n < hq::kMaxPoints; ++n) {
    for (int i = 1; i <= 20; ++i) {
      const double t = i / 20.0, t2 = t * t, t3 = t2 * t;
      const double v = (2 * t3 - 3 * t2 + 1) * answer[n] + (t3 - 2 * t2 + t) * slope[n] +
                       (-2 * t3 + 3 * t2) * answer[n + 1] + (t3 - t2) * slope[n + 1];
      curve.lineTo(ToChart(n + t, v));
    }
  }
  p.setPen(QPen(Qt::black, 2));
  p.drawPath(curve);

  // The estimates, each method a little to the side so that they stay apart.
  bool shown[4] = {};
  for (const ChartPoint& e : estimates_) {
    if (e.method < 1 || e.method > 4) continue;
    shown[e.method - 1] = true;
    const Style& style = kStyles[static_cast<std::size_t>(e.method - 1)];
    const double x = e.points + (e.method - 2.5) * 0.1;
    const QPointF lo = ToChart(x, std::max(kMinY, e.estimate - 2 * e.stdError));
    const QPointF hi = ToChart(x, std::min(kMaxY, e.estimate + 2 * e.stdError));
    p.setPen(QPen(style.colour.darker(130), 1.5));
    p.drawLine(lo, hi);
    p.drawLine(lo + QPointF(-5, 0), lo + QPointF(5, 0));
    p.drawLine(hi + QPointF(-5, 0), hi + QPointF(5, 0));
    DrawMarker(p, ToChart(x, e.estimate), style);
  }

  // The legend, in the empty upper right corner.
  const int entries = 1 + static_cast<int>(std::count(std::begin(shown), std::end(shown), true));
  const QRectF box(kPlot.right() - 330, kPlot.top() + 14, 316, 30.0 * entries + 40);
  p.setPen(QPen(QColor(120, 120, 120), 1));
  p.setBrush(Qt::white);
  p.drawRect(box);
  p.setFont(ChartFont(16));
  double y = box.top() + 22;
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(QPointF(box.left() + 14, y), QPointF(box.left() + 44, y));
  p.drawText(QRectF(box.left() + 56, y - 12, box.width() - 60, 24), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("The answer N/2^(N\u22121)"));
  for (int m = 1; m <= 4; ++m) {
    if (!shown[m - 1]) continue;
    y += 30;
    DrawMarker(p, QPointF(box.left() + 29, y), kStyles[static_cast<std::size_t>(m - 1)]);
    p.setPen(Qt::black);
    p.drawText(QRectF(box.left() + 56, y - 12, box.width() - 60, 24), Qt::AlignLeft | Qt::AlignVCenter,
               captions_[static_cast<std::size_t>(m - 1)]);
  }
  p.setFont(ChartFont(13));
  p.setPen(QColor(80, 80, 80));
  p.drawText(QRectF(box.left() + 14, box.bottom() - 30, box.width() - 20, 24), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Bars: \u00b12 standard errors"));
}

bool TableChart::WriteSvg(const QString& path, QString* error) const {
  // Written whole or not at all: a failed run leaves an older chart alone.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(QSize(kWidth, kHeight));
  svg.setViewBox(QRect(0, 0, kWidth, kHeight));
  svg.setResolution(96);
  svg.setTitle(QStringLiteral("Hemiquest: estimates and the answer"));
  QPainter painter;
  if (!painter.begin(&svg)) {
    if (error) *error = QStringLiteral("cannot draw the chart");
    return false;
  }
  Paint(painter);
  painter.end();
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace hq
