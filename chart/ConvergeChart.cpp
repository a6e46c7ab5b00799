// SPDX-License-Identifier: MIT
#include "chart/ConvergeChart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "simulation/hemisphere.h"
#include "simulation/run.h"

namespace hq::chart {
namespace {

const QRectF kPlot(120, 110, 820, 420);
constexpr double kLabelGap = 10;
constexpr int kLabelPixels = 18;
// Under the axis' title.
const double kLegendTop = kPlot.bottom() + 70;
const QColor kNote(80, 80, 80);

// Two limits closer than this are one line.
bool Same(double a, double b) { return std::abs(a - b) < 1e-12; }

// The checkpoints at which method m's line carries a marker: one a decade,
// each method at its own place in the decade, so that no two coincide; a
// line of one checkpoint (100 trials or fewer) is its marker.
bool MarkedAt(std::size_t k, int m, std::size_t count) {
  return count == 1 || k % 10 == static_cast<std::size_t>(2 * m - 1);
}

Scale TrialAxis(const std::vector<ConvergenceSeries>& series) {
  std::uint64_t first = 0, last = 1;
  for (const ConvergenceSeries& s : series)
    if (!s.checkpoints.empty()) {
      first = first ? std::min(first, s.checkpoints.front().trials) : s.checkpoints.front().trials;
      last = std::max(last, s.checkpoints.back().trials);
    }
  const double lo = std::min(static_cast<double>(first ? first : 1), last / 10.0);
  return Scale(lo, static_cast<double>(last), kPlot.left(), kPlot.right(), true);
}

}  // namespace

ConvergeChart::ConvergeChart(std::vector<ConvergenceSeries> series, int points, std::array<QString, 4> captions,
                             QString subtitle, Arc arc, int dimension)
    : series_(std::move(series)),
      points_(std::clamp(points, kMinPoints, kMaxPoints)),
      arc_(arc),
      dimension_(std::clamp(dimension, kMinDimension, kMaxDimension)),
      answer_(dimension_ > kMinDimension ? HemisphereAnswer(dimension_, points_) : ArcAnswer(points_, arc_)),
      captions_(std::move(captions)),
      subtitle_(std::move(subtitle)) {
  x_ = TrialAxis(series_);
  double lo = answer_, hi = answer_;
  const auto take = [&](double v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  };
  for (const ConvergenceSeries& s : series_) {
    if (!Drawn(s)) continue;
    take(s.limit);
    for (const ConvergencePoint& c : s.checkpoints) take(c.estimate);
  }
  // The funnel whole, where it is widest: at the fewest trials.
  const EstimateBand widest = BandAround(answer_, x_.Lo());
  take(widest.low);
  take(widest.high);
  // At least a fifth of the largest value, so that runs that all sit on
  // one value (N = 1) still show a scale, and a margin, so that no line
  // runs along the frame.
  const double span = std::max(0.2 * hi, 0.01);
  if (const double grow = (span - (hi - lo)) / 2; grow > 0) {
    lo = std::max(0.0, lo - grow - std::max(0.0, hi + grow - 1));
    hi = std::min(1.0, lo + span);
  }
  const double pad = 0.05 * (hi - lo);
  y_ = Scale(lo - pad, hi + pad, kPlot.bottom(), kPlot.top(), false);
  for (const double v : LinearTicks(std::max(0.0, lo - pad), std::min(1.0, hi + pad)))
    if (v >= y_.Lo() - 1e-9 && v <= y_.Hi() + 1e-9) yTicks_.push_back(v);
  PlaceLabels();
}

QString ConvergeChart::Subtitle(int points, std::uint64_t trials, std::uint64_t seed) {
  // The seed stays ungrouped: it is to be typed back after --seed.
  return Tr(QT_TRANSLATE_NOOP("hq::chart", "N = %1, %2 trials per method, seed %3"))
      .arg(points)
      .arg(Grouped(trials))
      .arg(seed);
}

// A method that runs at other points than the chart's (Method 1 at its
// three) answers another question: it is named, not drawn.
bool ConvergeChart::Drawn(const ConvergenceSeries& s) const { return s.points == points_; }

QPointF ConvergeChart::At(double trials, double probability) const { return {x_.Pixel(trials), y_.Pixel(probability)}; }

// The answer and every limit that differs from it, named beside the plot
// at their heights, pushed apart where they would overlap.
void ConvergeChart::PlaceLabels() {
  labels_.push_back(
      {answer_,
       {{Tr(QT_TRANSLATE_NOOP("hq::chart", "The answer")), Qt::black},
        {arc_.IsSemicircle() && dimension_ == kMinDimension
             ? Tr(QT_TRANSLATE_NOOP("hq::chart", "%1/2^%2 %3")).arg(points_).arg(points_ - 1).arg(Equals(answer_))
             : Equals(answer_),
         Qt::black}},
       {},
       {}});
  for (const ConvergenceSeries& s : series_) {
    if (!Drawn(s) || Same(s.limit, answer_)) continue;
    auto same =
        std::find_if(labels_.begin() + 1, labels_.end(), [&](const Label& l) { return Same(l.value, s.limit); });
    if (same == labels_.end()) same = labels_.insert(labels_.end(), Label{s.limit, {}, {}, {}});
    same->methods.push_back(s.method);
    same->lines.insert(same->lines.end() - (same->lines.empty() ? 0 : 1),
                       {captions_[static_cast<std::size_t>(s.method - 1)], MethodTextColour(s.method)});
    if (same->methods.size() == 1)
      same->lines.push_back({Tr(QT_TRANSLATE_NOOP("hq::chart", "settles at %1")).arg(Approximately(s.limit)), kNote});
  }
  const double lineHeight = QFontMetricsF(ChartFont(kLabelPixels)).height();
  std::vector<Label*> order;
  for (Label& l : labels_) {
    const double h = lineHeight * static_cast<double>(l.lines.size());
    l.box = QRectF(kPlot.right() + 24, y_.Pixel(l.value) - lineHeight / 2, kWidth - kPlot.right() - 30, h);
    order.push_back(&l);
  }
  std::sort(order.begin(), order.end(), [](const Label* a, const Label* b) { return a->box.top() < b->box.top(); });
  for (std::size_t i = 1; i < order.size(); ++i)
    order[i]->box.moveTop(std::max(order[i]->box.top(), order[i - 1]->box.bottom() + kLabelGap));
  // Back up from the bottom where the last ones ran off the chart.
  double floor = kHeight - 130.0;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    (*it)->box.moveBottom(std::min((*it)->box.bottom(), floor));
    floor = (*it)->box.top() - kLabelGap;
  }
}

void ConvergeChart::Paint(QPainter& p) const {
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::white);
  PaintTitles(p);
  PaintAxes(p);
  p.save();
  p.setClipRect(kPlot);
  PaintFunnel(p);
  PaintLimits(p);
  PaintEstimates(p);
  p.restore();
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(kPlot);
  PaintMarkers(p);  // whole also at the plot's edge
  PaintLabels(p);
  PaintLegend(p);
}

void ConvergeChart::PaintTitles(QPainter& p) const {
  const QString title =
      dimension_ > kMinDimension
          //: %1 is the dimension, 3 to 6: 3 is the ordinary sphere.
          ? Tr(QT_TRANSLATE_NOOP("hq::chart", "How the estimates settle on the sphere in %1 dimensions"))
                .arg(dimension_)
          : arc_.IsSemicircle()
                ? Tr(QT_TRANSLATE_NOOP("hq::chart", "How the estimates settle as the trials grow"))
                : Tr(QT_TRANSLATE_NOOP("hq::chart", "How the estimates settle for an arc of %1 of the circle"))
                      .arg(QString::fromStdString(ArcText(arc_)));
  chart::PaintTitles(p, kWidth, title, subtitle_);
}

void ConvergeChart::PaintAxes(QPainter& p) const {
  PaintProbabilityGrid(p, kPlot, y_, yTicks_);
  // Decades labelled and gridded, the values between them ticked.
  for (int e = static_cast<int>(std::floor(std::log10(x_.Lo()))); e <= std::ceil(std::log10(x_.Hi())); ++e)
    for (int m = 1; m <= 9; ++m) {
      const double v = m * std::pow(10.0, e);
      if (v < x_.Lo() * (1 - 1e-9) || v > x_.Hi() * (1 + 1e-9)) continue;
      const double x = x_.Pixel(v);
      if (m == 1) {
        p.setPen(QPen(QColor(222, 222, 222), 1));
        p.drawLine(QPointF(x, kPlot.top()), QPointF(x, kPlot.bottom()));
        p.setPen(Qt::black);
        DrawPowerOfTen(p, QPointF(x, kPlot.bottom() + 8), e, 18);
      }
      p.setPen(QPen(Qt::black, 1));
      p.drawLine(QPointF(x, kPlot.bottom()), QPointF(x, kPlot.bottom() + (m == 1 ? 7 : 4)));
    }
  p.setPen(Qt::black);
  p.setFont(ChartFont(22));
  p.drawText(QRectF(kPlot.left(), kPlot.bottom() + 40, kPlot.width(), 30), Qt::AlignHCenter | Qt::AlignVCenter,
             Tr(QT_TRANSLATE_NOOP("hq::chart", "Trials so far (log scale)")));
  p.save();
  p.translate(30, kPlot.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-kPlot.height() / 2, -15, kPlot.height(), 30), Qt::AlignHCenter | Qt::AlignVCenter,
             Tr(QT_TRANSLATE_NOOP("hq::chart", "Estimated probability")));
  p.restore();
}

// Where a good estimate lies about 95 times in 100 after n trials (see
// BandAround), and the answer itself. The axis holds the band whole; it is
// cut to the plot by its values all the same, as not every SVG reader
// honours a clip.
void ConvergeChart::PaintFunnel(QPainter& p) const {
  constexpr int kSteps = 160;
  QPolygonF low, band;
  for (int i = 0; i <= kSteps; ++i) {
    const double n = x_.Lo() * std::pow(x_.Hi() / x_.Lo(), static_cast<double>(i) / kSteps);
    const EstimateBand b = BandAround(answer_, n);
    band << At(n, std::min(b.high, y_.Hi()));
    low.prepend(At(n, std::max(b.low, y_.Lo())));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(FunnelColour());
  p.drawPolygon(band + low);
  p.setPen(QPen(Qt::black, 2.5));
  p.drawLine(At(x_.Lo(), answer_), At(x_.Hi(), answer_));
}

// A limit of several methods in dashes of each colour in turn.
void ConvergeChart::PaintLimits(QPainter& p) const {
  for (const Label& l : labels_) {
    const auto k = static_cast<double>(l.methods.size());
    for (std::size_t i = 0; i < l.methods.size(); ++i) {
      QPen pen(MethodColour(l.methods[i]), 2.5, Qt::CustomDashLine, Qt::FlatCap);
      pen.setDashPattern({4, 2.4 + 6.4 * (k - 1)});
      pen.setDashOffset(6.4 * static_cast<double>(i));
      p.setPen(pen);
      p.drawLine(At(x_.Lo(), l.value), At(x_.Hi(), l.value));
    }
  }
}

void ConvergeChart::PaintEstimates(QPainter& p) const {
  for (const ConvergenceSeries& s : series_) {
    if (!Drawn(s)) continue;
    QPolygonF line;
    for (const ConvergencePoint& c : s.checkpoints) line << At(static_cast<double>(c.trials), c.estimate);
    p.setPen(MethodLine(s.method, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
  }
}

void ConvergeChart::PaintMarkers(QPainter& p) const {
  for (const ConvergenceSeries& s : series_) {
    const std::size_t count = s.checkpoints.size();
    // Lines of one checkpoint all end there, at the right edge: their
    // markers side by side, inside the plot.
    const QPointF aside(count == 1 ? (s.method - 5) * 14 : 0, 0);
    for (std::size_t k = 0; k < count; ++k)
      if (Drawn(s) && MarkedAt(k, s.method, count))
        DrawMarker(p, At(static_cast<double>(s.checkpoints[k].trials), s.checkpoints[k].estimate) + aside, s.method, 6);
  }
}

void ConvergeChart::PaintLabels(QPainter& p) const {
  p.setFont(ChartFont(kLabelPixels));
  const double lineHeight = QFontMetricsF(p.font()).height();
  for (const Label& l : labels_) {
    // A leader from the line's end to its label.
    const QPointF end(kPlot.right(), y_.Pixel(l.value));
    p.setPen(QPen(l.methods.empty() ? Qt::black : MethodColour(l.methods.front()), 1.2));
    p.drawLine(end, QPointF(l.box.left() - 4, l.box.top() + lineHeight / 2));
    double y = l.box.top();
    for (const auto& [text, colour] : l.lines) {
      p.setPen(colour);
      p.drawText(QRectF(l.box.left(), y, l.box.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter, text);
      y += lineHeight;
    }
  }
}

QString ConvergeChart::BandNote() {
  //: The shaded band around the answer: sigma is sqrt(p(1 - p)) of the
  //: answer p, n the trials so far. Wilson's score interval is the name
  //: statisticians know.
  return Tr(QT_TRANSLATE_NOOP("hq::chart",
                              "the answer ± 2σ/√n: about 95% of good estimates fall in this band (Wilson score)"));
}

// The legend's entries under the plot, a new row where one would run off
// the chart; two rows where the axis' title leaves room for them, more
// starting higher.
std::vector<ConvergeChart::LegendEntry> ConvergeChart::Legend() const {
  std::vector<LegendEntry> entries;
  for (const ConvergenceSeries& s : series_) {
    const QString caption = captions_[static_cast<std::size_t>(s.method - 1)];
    const int m = s.method;
    if (!Drawn(s)) {
      entries.push_back(
          {Tr(QT_TRANSLATE_NOOP("hq::chart", "%1: N = %2 only, not in this chart")).arg(caption).arg(s.points),
           [m](QPainter& p, QPointF c) { DrawMarker(p, c + QPointF(17, 0), m, 6); },
           {}});
      continue;
    }
    entries.push_back({caption,
                       [m](QPainter& p, QPointF c) {
                         p.setPen(MethodLine(m, 2.4));
                         p.drawLine(c, c + QPointF(34, 0));
                         DrawMarker(p, c + QPointF(17, 0), m, 6);
                       },
                       {}});
  }
  entries.push_back({BandNote(),
                     [](QPainter& p, QPointF c) {
                       p.fillRect(QRectF(c.x(), c.y() - 9, 34, 18), FunnelColour());
                       p.setPen(QPen(Qt::black, 2.5));
                       p.drawLine(c, c + QPointF(34, 0));
                     },
                     {}});
  if (labels_.size() > 1)
    entries.push_back({Tr(QT_TRANSLATE_NOOP("hq::chart", "where a bad method settles instead")),
                       [](QPainter& p, QPointF c) {
                         QPen pen(kNote, 2.5, Qt::CustomDashLine, Qt::FlatCap);
                         pen.setDashPattern({4, 2.4});
                         p.setPen(pen);
                         p.drawLine(c, c + QPointF(34, 0));
                       },
                       {}});
  Place(entries);
  return entries;
}

// A smaller font where the rows at 18 pixels would not fit under the axis'
// title: the legend ends 14 pixels above the chart's foot.
void ConvergeChart::Place(std::vector<LegendEntry>& entries) {
  for (const int pixels : {18, 17, 16}) {
    const QFontMetricsF metrics(ChartFont(pixels));
    const double row = pixels * 16 / 9.0;
    QPointF at(kPlot.left(), 0);
    for (LegendEntry& e : entries) {
      const double width = 44 + metrics.horizontalAdvance(e.text) + 30;
      if (at.x() + width > kWidth - 20 && at.x() > kPlot.left()) at = QPointF(kPlot.left(), at.y() + row);
      e.box = QRectF(at, QSizeF(width - 30, 24));
      e.pixels = pixels;
      at.rx() += width;
    }
    const double top = std::min(kHeight - 82.0, kHeight - 14 - 24 - at.y());
    if (top >= kLegendTop || pixels == 16) {
      for (LegendEntry& e : entries) e.box.translate(0, top);
      break;
    }
  }
}

QRectF ConvergeChart::LegendBounds() const {
  QRectF bounds;
  for (const LegendEntry& e : Legend()) bounds |= e.box;
  return bounds;
}

void ConvergeChart::PaintLegend(QPainter& p) const {
  for (const LegendEntry& e : Legend()) {
    e.key(p, e.box.topLeft() + QPointF(0, 12));
    p.setPen(Qt::black);
    p.setFont(ChartFont(e.pixels));
    p.drawText(e.box.adjusted(44, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, e.text);
  }
}

}  // namespace hq::chart
