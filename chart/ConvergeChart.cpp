// SPDX-License-Identifier: MIT
#include "ConvergeChart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "run.h"

namespace hq::chart {
namespace {

const QRectF kPlot(120, 110, 820, 420);
constexpr double kLabelGap = 10;
constexpr int kLabelPixels = 18;
const QColor kFunnel(0, 0, 0, 30);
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
                             QString subtitle)
    : series_(std::move(series)),
      points_(std::clamp(points, kMinPoints, kMaxPoints)),
      answer_(hq::Answer(points_)),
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
        {Tr(QT_TRANSLATE_NOOP("hq::chart", "%1/2^%2 %3")).arg(points_).arg(points_ - 1).arg(Equals(answer_)),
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
                       {captions_[static_cast<std::size_t>(s.method - 1)], MethodColour(s.method).darker(115)});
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
  p.setPen(Qt::black);
  p.setFont(ChartFont(32, true));
  p.drawText(QRectF(0, 16, kWidth, 42), Qt::AlignHCenter | Qt::AlignVCenter,
             Tr(QT_TRANSLATE_NOOP("hq::chart", "How the estimates settle as the trials grow")));
  p.setFont(ChartFont(20));
  p.setPen(QColor(60, 60, 60));
  p.drawText(QRectF(0, 60, kWidth, 28), Qt::AlignHCenter | Qt::AlignVCenter, subtitle_);
}

void ConvergeChart::PaintAxes(QPainter& p) const {
  p.setFont(ChartFont(18));
  for (const double v : yTicks_) {
    const double y = y_.Pixel(v);
    p.setPen(QPen(QColor(222, 222, 222), 1));
    p.drawLine(QPointF(kPlot.left(), y), QPointF(kPlot.right(), y));
    p.setPen(Qt::black);
    p.drawText(QRectF(kPlot.left() - 76, y - 12, 66, 24), Qt::AlignRight | Qt::AlignVCenter, Decimal(v, 4));
  }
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

// Where an estimate of the answer lies 19 times in 20 after n trials:
// within two standard errors, 2 sigma / sqrt(n); and the answer itself.
// The band is cut to the plot by its values, as not every SVG reader
// honours a clip.
void ConvergeChart::PaintFunnel(QPainter& p) const {
  const double sigma = std::sqrt(answer_ * (1 - answer_));
  constexpr int kSteps = 160;
  QPolygonF band;
  for (int i = 0; i <= kSteps; ++i) {
    const double n = x_.Lo() * std::pow(x_.Hi() / x_.Lo(), static_cast<double>(i) / kSteps);
    band << At(n, std::min(answer_ + 2 * sigma / std::sqrt(n), y_.Hi()));
  }
  for (int i = kSteps; i >= 0; --i) {
    const double n = x_.Lo() * std::pow(x_.Hi() / x_.Lo(), static_cast<double>(i) / kSteps);
    band << At(n, std::max(answer_ - 2 * sigma / std::sqrt(n), y_.Lo()));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kFunnel);
  p.drawPolygon(band);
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
    p.setPen(QPen(MethodColour(s.method), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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

void ConvergeChart::PaintLegend(QPainter& p) const {
  p.setFont(ChartFont(18));
  const QFontMetricsF metrics(p.font());
  QPointF at(kPlot.left(), kHeight - 82.0);
  // One key and its text; a new row where the text would run off.
  auto entry = [&](const QString& text, const auto& key) {
    const double width = 44 + metrics.horizontalAdvance(text) + 30;
    if (at.x() + width > kWidth - 20 && at.x() > kPlot.left()) at = QPointF(kPlot.left(), at.y() + 32);
    key(at + QPointF(0, 12));
    p.setPen(Qt::black);
    p.drawText(QRectF(at.x() + 44, at.y(), width, 24), Qt::AlignLeft | Qt::AlignVCenter, text);
    at.rx() += width;
  };
  for (const ConvergenceSeries& s : series_) {
    const QString caption = captions_[static_cast<std::size_t>(s.method - 1)];
    if (!Drawn(s)) {
      entry(Tr(QT_TRANSLATE_NOOP("hq::chart", "%1: N = %2 only, not in this chart")).arg(caption).arg(s.points),
            [&](QPointF c) { DrawMarker(p, c + QPointF(17, 0), s.method, 6); });
      continue;
    }
    entry(caption, [&](QPointF c) {
      p.setPen(QPen(MethodColour(s.method), 2.4));
      p.drawLine(c, c + QPointF(34, 0));
      DrawMarker(p, c + QPointF(17, 0), s.method, 6);
    });
  }
  entry(Tr(QT_TRANSLATE_NOOP("hq::chart",
                             "the answer ± 2σ/√n: where a good estimate lies 19 times in 20")),
        [&](QPointF c) {
          p.fillRect(QRectF(c.x(), c.y() - 9, 34, 18), kFunnel);
          p.setPen(QPen(Qt::black, 2.5));
          p.drawLine(c, c + QPointF(34, 0));
        });
  if (labels_.size() > 1)
    entry(Tr(QT_TRANSLATE_NOOP("hq::chart", "where a bad method settles instead")), [&](QPointF c) {
      QPen pen(kNote, 2.5, Qt::CustomDashLine, Qt::FlatCap);
      pen.setDashPattern({4, 2.4});
      p.setPen(pen);
      p.drawLine(c, c + QPointF(34, 0));
    });
}

}  // namespace hq::chart
