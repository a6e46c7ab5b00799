// SPDX-License-Identifier: MIT
#include "chart/TableChart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "simulation/hemisphere.h"
#include "simulation/run.h"

namespace hq::chart {
namespace {

// The plot's right edge is at 120 + 800 = 920, so the legend column at 960 starts 40 pixels clear
// of it.
const QRectF kPlot(120, 110, 800, 500);
constexpr double kLegendLeft = 960, kLegendWidth = 300;
const QPen kGuide(QColor(120, 120, 120), 1.3, Qt::DotLine);
// The distance between the centres of neighbouring markers: two radii and 4 pixels of gap.
// PlaceMarkers and AnswerHalfWidth both build on it, so the answer's mark widens with the row of
// markers.
constexpr double kSlot = 2 * TableChart::kMarkerRadius + 4;  // markers side by side at one N

// The exact answer at N: the arc's on the circle, Wendel's on the sphere.
double AnswerOf(int points, const TableChartOptions& o) {
  // Above the lowest dimension the arc plays no part, whatever o.arc holds.
  return o.dimension > kMinDimension ? HemisphereAnswer(o.dimension, points) : ArcAnswer(points, o.arc);
}

// The axis and the markers share this test, so the probability axis is fitted to just the
// estimates that get a marker. The method range also keeps captions_[method - 1] within its four
// entries.
bool Shown(const ChartPoint& e, const TableChartOptions& o) {
  return e.method >= 1 && e.method <= 4 && e.points >= o.firstPoints && e.points <= o.lastPoints;
}

// The probability axis: from 0 (or, on a log scale, from below the smallest
// value) to above the largest bar, so that nothing is cut; and its ticks.
Scale ProbabilityAxis(const std::vector<ChartPoint>& estimates, const TableChartOptions& o,
                      std::vector<double>* ticks) {
  // Each starts at the far end of the probabilities, so the first answer replaces it. The answers
  // are taken in as well as the estimates, so a table without estimates still gets an axis.
  double most = 0, least = 1;
  for (int n = o.firstPoints; n <= o.lastPoints; ++n) {
    most = std::max(most, AnswerOf(n, o));
    least = std::min(least, AnswerOf(n, o));
  }
  for (const ChartPoint& e : estimates) {
    if (!Shown(e, o)) continue;
    // The bar's top is capped at 1 just as in PlaceMarkers: an estimate of 0.75 with a standard
    // error of 0.01 asks for 0.77, one of 0.99 for 1 and not 1.01.
    most = std::max(most, std::min(1.0, e.estimate + 2 * e.stdError));
    // A zero would pull the log axis down to 0, which has no logarithm. It is left out here, and
    // At puts it on the axis' floor instead.
    if (e.estimate > 0) least = std::min(least, e.estimate);
  }
  if (o.log) {
    // A quarter beyond the extremes either way, as far on a log scale.
    const double lo = least / 1.25, hi = 1.25 * most;
    *ticks = LogTicks(lo, hi);
    // With values from 0.01 to 0.8 the axis runs from 0.008 to 1.0. Its top may pass 1: a largest
    // value of 1 gives 1.25.
    return Scale(lo, hi, kPlot.bottom(), kPlot.top(), true);
  }
  *ticks = LinearTicks(0, most);
  // The scale ends 4% above the last tick, not above the largest value: a last tick of 0.8 gives
  // 0.832. It needs at least one tick.
  return Scale(0, ticks->back() * 1.04, kPlot.bottom(), kPlot.top(), false);
}

}  // namespace

TableChart::TableChart(std::vector<ChartPoint> estimates, std::array<QString, 4> captions, QString subtitle,
                       TableChartOptions options)
    : estimates_(std::move(estimates)),
      captions_(std::move(captions)),
      subtitle_(std::move(subtitle)),
      options_(options) {
  // The range is clamped before anything reads it: the axes, the markers and the arrays indexed by
  // N rely on it. The last N is clamped against the first one already clamped, so a reversed range
  // such as 8 to 5 becomes the single column 8.
  options_.firstPoints = std::clamp(options_.firstPoints, kMinPoints, kMaxPoints);
  options_.lastPoints = std::clamp(options_.lastPoints, options_.firstPoints, kMaxPoints);
  // Half a step of room on either side keeps the outer columns off the frame: for N from 1 to 10 a
  // column is 800 / 10 = 80 pixels wide and N = 1 stands at 120 + 40 = 160.
  x_ = Scale(options_.firstPoints - 0.5, options_.lastPoints + 0.5, kPlot.left(), kPlot.right(), false);
  y_ = ProbabilityAxis(estimates_, options_, &yTicks_);
  // Last, as it turns values into pixels through both scales.
  PlaceMarkers();
}

// A count of 0 means there is none to name. Both are named only if they are nonzero and differ;
// otherwise the one that is not 0 stands alone.
QString TableChart::Subtitle(std::uint64_t trials, std::uint64_t method1Trials, std::uint64_t seed) {
  // The seed stays ungrouped: it is to be typed back after --seed.
  if (trials && method1Trials && method1Trials != trials)
    return Tr(QT_TRANSLATE_NOOP("hq::chart", "%1 trials per estimate (Method 1: %2), table seed %3"))
        .arg(Grouped(trials), Grouped(method1Trials))
        .arg(seed);
  return Tr(QT_TRANSLATE_NOOP("hq::chart", "%1 trials per estimate, table seed %2"))
      .arg(Grouped(trials ? trials : method1Trials))
      .arg(seed);
}

// On a log scale what lies below the axis, zero included, is lifted to its lower end, so no
// logarithm of 0 is taken.
QPointF TableChart::At(double points, double probability) const {
  if (y_.Log()) probability = std::max(probability, y_.Lo());
  return {x_.Pixel(points), y_.Pixel(probability)};
}

// The estimates at one N side by side in method order, so that none hides
// another; a bar is drawn only where it reaches beyond its marker.
void TableChart::PlaceMarkers() {
  std::vector<ChartPoint> shown;
  for (const ChartPoint& e : estimates_)
    if (Shown(e, options_)) shown.push_back(e);
  // Stable, so that two estimates of one method at one N keep the order they came in.
  std::stable_sort(shown.begin(), shown.end(), [](const ChartPoint& a, const ChartPoint& b) {
    return a.points != b.points ? a.points < b.points : a.method < b.method;
  });
  // The whole count per N is needed before the first marker is placed, to centre the row. It adds
  // to perPoint_, and the loop below to markers_, so this method is to run once.
  for (const ChartPoint& e : shown) ++perPoint_[static_cast<std::size_t>(e.points)];
  // Indexed by N itself, so it holds N up to 10; a larger kMaxPoints needs a larger array.
  std::array<int, 11> placed{};
  for (const ChartPoint& e : shown) {
    const auto n = static_cast<std::size_t>(e.points);
    Marker m;
    m.estimate = e;
    // Centres the row on N: three markers stand at -1, 0 and +1 slots, two at -0.5 and +0.5.
    m.centre = At(e.points, e.estimate) + QPointF((placed[n]++ - (perPoint_[n] - 1) / 2.0) * kSlot, 0);
    // Pixels grow downwards, so barLow, the lower probability, has the larger y.
    m.barLow = At(e.points, std::max(0.0, e.estimate - 2 * e.stdError)).y();
    m.barHigh = At(e.points, std::min(1.0, e.estimate + 2 * e.stdError)).y();
    // The longer side decides, as the two can differ on a log scale or where 0 or 1 cuts one
    // short.
    m.bar = std::max(m.barLow - m.centre.y(), m.centre.y() - m.barHigh) > kMarkerRadius + 2;
    markers_.push_back(m);
  }
}

double TableChart::AnswerAt(int points) const { return AnswerOf(points, options_); }

double TableChart::AnswerHalfWidth(int points) const {
  // An N without estimates counts as one marker, so its answer still gets a mark of full width.
  // With three markers the half width is one slot, a radius and 8 pixels.
  const int k = std::max(1, perPoint_[static_cast<std::size_t>(points)]);
  return (k - 1) / 2.0 * kSlot + kMarkerRadius + 8;
}

QString TableChart::BarNote() const {
  const auto drawn = std::count_if(markers_.begin(), markers_.end(), [](const Marker& m) { return m.bar; });
  // Tested before the comparison with the size, which an empty list would also pass.
  if (drawn == 0) return Tr(QT_TRANSLATE_NOOP("hq::chart", "±2 standard errors: within the markers"));
  if (drawn == static_cast<long>(markers_.size()))
    return Tr(QT_TRANSLATE_NOOP("hq::chart", "Bars: ±2 standard errors"));
  return Tr(QT_TRANSLATE_NOOP("hq::chart", "Bars: ±2 standard errors; where none is drawn, within the marker"));
}

void TableChart::Paint(QPainter& p) const {
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::white);
  PaintTitles(p);
  PaintAxes(p);
  // Under the estimates, so that markers and bars lie on top of the answer's marks.
  PaintAnswer(p);
  PaintEstimates(p);
  PaintLegend(p);
}

void TableChart::PaintTitles(QPainter& p) const {
  const QString title =
      options_.dimension > kMinDimension
          //: %1 is the dimension, 3 to 6: 3 is the ordinary sphere.
          ? Tr(QT_TRANSLATE_NOOP("hq::chart",
                                 "All N points within one hemisphere of the sphere in %1 dimensions: estimates and "
                                 "the answer"))
                .arg(options_.dimension)
          : options_.arc.IsSemicircle()
                ? Tr(QT_TRANSLATE_NOOP("hq::chart", "All N points within one semicircle: estimates and the answer"))
                : Tr(QT_TRANSLATE_NOOP("hq::chart",
                                       "All N points within one arc of %1 of the circle: estimates and the answer"))
                      .arg(QString::fromStdString(ArcText(options_.arc)));
  // Qualified, as the member of the same name hides the free function here.
  chart::PaintTitles(p, kWidth, title, subtitle_);
}

void TableChart::PaintAxes(QPainter& p) const {
  PaintProbabilityGrid(p, kPlot, y_, yTicks_);
  for (int n = options_.firstPoints; n <= options_.lastPoints; ++n) {
    const double x = x_.Pixel(n);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(x, kPlot.bottom()), QPointF(x, kPlot.bottom() + 7));
    p.drawText(QRectF(x - 30, kPlot.bottom() + 10, 60, 24), Qt::AlignHCenter | Qt::AlignTop, QString::number(n));
  }
  p.setPen(QPen(Qt::black, 1.5));
  // Without this drawRect could fill the plot over the grid.
  p.setBrush(Qt::NoBrush);
  p.drawRect(kPlot);
  p.setFont(ChartFont(22));
  p.drawText(QRectF(kPlot.left(), kPlot.bottom() + 44, kPlot.width(), 30), Qt::AlignHCenter | Qt::AlignVCenter,
             options_.dimension > kMinDimension ? Tr(QT_TRANSLATE_NOOP("hq::chart", "Points per sphere N"))
                                                : Tr(QT_TRANSLATE_NOOP("hq::chart", "Points per circle N")));
  p.save();
  // The origin moves to the middle of the title before the turn, so the box is centred on 0 and
  // its width is the plot's height. The restore ends the turn for what is painted next.
  p.translate(30, kPlot.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-kPlot.height() / 2, -15, kPlot.height(), 30), Qt::AlignHCenter | Qt::AlignVCenter,
             y_.Log() ? Tr(QT_TRANSLATE_NOOP("hq::chart", "Probability (log scale)"))
                      : Tr(QT_TRANSLATE_NOOP("hq::chart", "Probability")));
  p.restore();
}

// The answer exists at whole N only: a level mark at each, under that N's
// markers, and a faint dotted guide from one to the next for the eye.
void TableChart::PaintAnswer(QPainter& p) const {
  p.setPen(kGuide);
  for (int n = options_.firstPoints; n < options_.lastPoints; ++n)
    p.drawLine(At(n, AnswerAt(n)), At(n + 1, AnswerAt(n + 1)));
  p.setPen(QPen(Qt::black, 3.5, Qt::SolidLine, Qt::FlatCap));
  for (int n = options_.firstPoints; n <= options_.lastPoints; ++n) {
    const QPointF c = At(n, AnswerAt(n)), half(AnswerHalfWidth(n), 0);
    p.drawLine(c - half, c + half);
  }
}

// All bars first, then all markers, so that no bar crosses a marker.
void TableChart::PaintEstimates(QPainter& p) const {
  for (const Marker& m : markers_) {
    if (!m.bar) continue;
    const double x = m.centre.x();
    p.setPen(QPen(MethodColour(m.estimate.method).darker(140), 1.8));
    p.drawLine(QPointF(x, m.barLow), QPointF(x, m.barHigh));
    p.drawLine(QPointF(x - 5, m.barLow), QPointF(x + 5, m.barLow));
    p.drawLine(QPointF(x - 5, m.barHigh), QPointF(x + 5, m.barHigh));
  }
  p.setFont(ChartFont(15));
  for (const Marker& m : markers_) {
    DrawMarker(p, m.centre, m.estimate.method, kMarkerRadius);
    // A zero has no place on a log scale: drawn on the floor, and said.
    if (y_.Log() && m.estimate.estimate <= 0) {
      p.setPen(Qt::black);
      p.drawText(m.centre + QPointF(-4, -kMarkerRadius - 4), QStringLiteral("0"));
    }
  }
}

void TableChart::PaintLegend(QPainter& p) const {
  // The running top of the next entry: each call of entry moves it down by the wrapped text's
  // height and 14 pixels, so the calls' order is the legend's order.
  double y = kPlot.top() + 6;
  auto entry = [&](const QString& text, int pixels, const QColor& colour) {
    p.setFont(ChartFont(pixels));
    p.setPen(colour);
    const QRectF box(kLegendLeft + 48, y, kLegendWidth - 48, 200);
    const QRectF used = p.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    // The middle of the first line, not of the whole text, so the key stands level with the first
    // line where a caption wraps.
    const double middle = y + QFontMetricsF(p.font()).height() / 2;
    y += used.height() + 14;
    return middle;
  };
  // The formula holds for the semicircle on the circle only: N = 3 gives 3/4. Other arcs and
  // spheres get the general wording.
  const double answer = entry(options_.arc.IsSemicircle() && options_.dimension <= kMinDimension
                                  ? Tr(QT_TRANSLATE_NOOP("hq::chart", "The answer N/2^(N−1), at whole N only"))
                                  : Tr(QT_TRANSLATE_NOOP("hq::chart", "The exact answer, at whole N only")),
                              20, Qt::black);
  p.setPen(QPen(Qt::black, 3.5, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(kLegendLeft + 4, answer), QPointF(kLegendLeft + 36, answer));
  // A single N has no next answer, and PaintAnswer draws no guide for it either.
  if (options_.firstPoints < options_.lastPoints) {
    const double guide = entry(Tr(QT_TRANSLATE_NOOP("hq::chart", "A guide for the eye from one answer to the next")),
                               17, QColor(70, 70, 70));
    p.setPen(kGuide);
    p.drawLine(QPointF(kLegendLeft + 4, guide), QPointF(kLegendLeft + 36, guide));
  }
  for (int m = 1; m <= 4; ++m) {
    const auto ofMethod = [m](const ChartPoint& e) { return e.method == m; };
    // Searched in all estimates, not just those with markers: a method without any is left out,
    // while one whose estimates all fall outside the chart is still named, with its N.
    const auto any = std::find_if(estimates_.begin(), estimates_.end(), ofMethod);
    if (any == estimates_.end()) continue;
    const bool drawn =
        std::any_of(markers_.begin(), markers_.end(), [&](const Marker& k) { return ofMethod(k.estimate); });
    const QString caption = captions_[static_cast<std::size_t>(m - 1)];
    const double middle = drawn ? entry(caption, 20, Qt::black)
                                : entry(Tr(QT_TRANSLATE_NOOP("hq::chart", "%1: N = %2 only, not in this chart"))
                                            .arg(caption)
                                            .arg(any->points),
                                        17, QColor(90, 90, 90));
    DrawMarker(p, QPointF(kLegendLeft + 20, middle), m, kMarkerRadius);
  }
  if (!markers_.empty()) entry(BarNote(), 17, QColor(70, 70, 70));
}

}  // namespace hq::chart
