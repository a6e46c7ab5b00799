// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "chart/chart_style.h"
#include "simulation/convergence.h"

class QPainter;

namespace hq::chart {

// The picture that explains Monte Carlo: each method's running estimate
// as the trials grow (on a log scale), the answer as a level line in the
// funnel where a good estimate lies about 95 times in 100, which narrows as
// 1/sqrt(trials), and each method that settles elsewhere with its own
// limit, dashed.
class ConvergeChart {
 public:
  // points: the N asked for (the answer's); captions: the four methods'
  // button captions; arc: the answer's, named in the title unless it is
  // the semicircle; dimension: the sphere's, named unless it is the
  // circle (2).
  ConvergeChart(std::vector<ConvergenceSeries> series, int points, std::array<QString, 4> captions, QString subtitle,
                Arc arc = {}, int dimension = 2);

  static constexpr int kWidth = kChartWidth;
  static constexpr int kHeight = kChartHeight;

  // "N = 3, 10,000,000 trials per method, seed 2026", in the user's
  // language and grouping.
  static QString Subtitle(int points, std::uint64_t trials, std::uint64_t seed);

  void Paint(QPainter& painter) const;

  // What the legend says of the funnel.
  static QString BandNote();
  // Where the legend's texts and keys are drawn, all of them.
  QRectF LegendBounds() const;

  // A value named at the right of the plot: the answer, or a limit of one
  // or more methods, with the lines of its text in their colours.
  struct Label {
    double value = 0;
    std::vector<std::pair<QString, QColor>> lines;
    std::vector<int> methods;  // whose limit it is; none for the answer
    QRectF box;                // where it is drawn, clear of the others
  };
  const std::vector<Label>& Labels() const { return labels_; }
  const Scale& TrialScale() const { return x_; }
  const Scale& ProbabilityScale() const { return y_; }
  double Answer() const { return answer_; }

 private:
  bool Drawn(const ConvergenceSeries& s) const;
  void PlaceLabels();
  QPointF At(double trials, double probability) const;
  void PaintTitles(QPainter& p) const;
  void PaintAxes(QPainter& p) const;
  void PaintFunnel(QPainter& p) const;
  void PaintLimits(QPainter& p) const;
  void PaintEstimates(QPainter& p) const;
  void PaintMarkers(QPainter& p) const;
  void PaintLabels(QPainter& p) const;
  void PaintLegend(QPainter& p) const;
  struct LegendEntry {
    QString text;
    std::function<void(QPainter&, QPointF)> key;
    QRectF box;       // the key's and the text's
    int pixels = 18;  // the text's size
  };
  std::vector<LegendEntry> Legend() const;
  static void Place(std::vector<LegendEntry>& entries);

  std::vector<ConvergenceSeries> series_;
  int points_;
  Arc arc_;
  int dimension_;
  double answer_;
  std::array<QString, 4> captions_;
  QString subtitle_;
  Scale x_, y_;
  std::vector<double> yTicks_;
  std::vector<Label> labels_;
};

}  // namespace hq::chart
