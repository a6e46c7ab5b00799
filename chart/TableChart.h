// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "chart/chart_style.h"
#include "simulation/arc.h"

class QPainter;

namespace hq::chart {

// One estimate of the table: a marked point with its error bars.
struct ChartPoint {
  int method = 0;  // 1..4
  int points = 0;  // 1..10
  double estimate = 0;
  double stdError = 0;
};

struct TableChartOptions {
  int firstPoints = 1;  // the point counts across, as the table asked for them
  int lastPoints = 10;
  bool log = false;   // the probability on a log scale, where small ones stay apart
  Arc arc;            // the answer's arc; the title names any but the semicircle
  int dimension = 2;  // the sphere's (2: the circle); the title names any other
};

// The table as a chart for a worksheet or a slide: the point count across,
// the probability up, the puzzle's answer as a level mark at each whole N
// and each method's estimates as marked points, side by side, with bars of
// two standard errors either way where they reach beyond the marker.
class TableChart {
 public:
  // captions: the four methods' button captions, for the legend.
  TableChart(std::vector<ChartPoint> estimates, std::array<QString, 4> captions, QString subtitle,
             TableChartOptions options = {});

  static constexpr int kWidth = kChartWidth;
  static constexpr int kHeight = kChartHeight;
  static constexpr double kMarkerRadius = 7.5;

  // "1,000,000 trials per estimate (Method 1: 100,000), table seed 2026",
  // in the user's language and grouping; 0 trials: no such estimate.
  static QString Subtitle(std::uint64_t trials, std::uint64_t method1Trials, std::uint64_t seed);

  void Paint(QPainter& painter) const;

  // Where an estimate is drawn, in the chart's coordinates.
  struct Marker {
    ChartPoint estimate;
    QPointF centre;
    double barLow = 0, barHigh = 0;  // the bar's ends (y)
    bool bar = false;                // it reaches beyond the marker, so it is drawn
  };
  // The estimates within the point counts shown, as they are drawn.
  const std::vector<Marker>& Markers() const { return markers_; }
  const Scale& PointScale() const { return x_; }
  const Scale& ProbabilityScale() const { return y_; }
  // What the legend says of the error bars.
  QString BarNote() const;

 private:
  void PlaceMarkers();
  QPointF At(double points, double probability) const;
  double AnswerHalfWidth(int points) const;
  double AnswerAt(int points) const;
  void PaintTitles(QPainter& p) const;
  void PaintAxes(QPainter& p) const;
  void PaintAnswer(QPainter& p) const;
  void PaintEstimates(QPainter& p) const;
  void PaintLegend(QPainter& p) const;

  std::vector<ChartPoint> estimates_;
  std::array<QString, 4> captions_;
  QString subtitle_;
  TableChartOptions options_;
  Scale x_, y_;
  std::vector<double> yTicks_;
  std::vector<Marker> markers_;
  std::array<int, 11> perPoint_{};  // markers at each point count
};

}  // namespace hq::chart
