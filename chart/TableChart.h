// SPDX-License-Identifier: MIT
#pragma once

#include <QRectF>
#include <QString>
#include <array>
#include <vector>

class QPainter;

namespace hq {

// One estimate of the table: a marked point with its error bars.
struct ChartPoint {
  int method = 0;  // 1..4
  int points = 0;  // 1..10
  double estimate = 0;
  double stdError = 0;
};

// The table as a chart for a worksheet: the point count across, the
// probability up, the puzzle's answer as a curve and each method's
// estimates as marked points with bars of two standard errors either way.
class TableChart {
 public:
  // captions: the four methods' button captions, for the legend.
  TableChart(std::vector<ChartPoint> estimates, std::array<QString, 4> captions, QString subtitle);

  static constexpr int kWidth = 900;
  static constexpr int kHeight = 600;

  void Paint(QPainter& painter) const;
  // Writes the chart as SVG; on failure returns false and says why.
  bool WriteSvg(const QString& path, QString* error) const;

 private:
  std::vector<ChartPoint> estimates_;
  std::array<QString, 4> captions_;
  QString subtitle_;
};

}  // namespace hq
