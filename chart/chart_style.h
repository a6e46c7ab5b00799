// SPDX-License-Identifier: MIT
#pragma once

// What the charts share: their fonts, the methods' colours and marker
// shapes, the axes' scales and their tick values.

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace hq::chart {

// The charts' own size in their coordinates, at kChartDpi per inch: a 16:9
// slide of 13.33 x 7.5 inches. A file of another size scales them.
constexpr int kChartWidth = 1280, kChartHeight = 720;
constexpr double kChartDpi = 96;

// A text of the charts in the user's language; the texts are marked for
// lupdate where they are written.
QString Tr(const char* text);
// A whole number grouped as the program's language groups it: 1,000,000.
QString Grouped(unsigned long long n);
// v with the language's decimal separator and the fewest decimals (up to
// `decimals`) that show it: 0.5, 0.75, 0.3125.
QString Decimal(double v, int decimals = 4);
// "0.75" where Decimal shows v exactly, "\u2248 0.0195" where it rounds;
// and the same after "= " where it is exact.
QString Approximately(double v, int decimals = 4);
QString Equals(double v, int decimals = 4);

QFont ChartFont(int pixels, bool bold = false);

// Method m's colour (1..4), and its marker, whose shape tells the methods
// apart also in grey: a triangle, a square, a circle, a diamond.
QColor MethodColour(int m);
// The same, dark enough for text on the white of the charts.
QColor MethodTextColour(int m);
// Method m's line: its colour, and a dash pattern of its own (Method 3's
// solid), so that lines that run together stay apart without colour.
QPen MethodLine(int m, double width);
// The funnel's shade around the answer: black, faint, so that the lines
// and the grid show through it.
QColor FunnelColour();
// Method m's caption in full, for a legend (the window's buttons have
// shorter ones where a language needs them).
QString LegendCaption(int m);
void DrawMarker(QPainter& p, QPointF centre, int m, double radius);

// Values to pixels along one axis, evenly or on a log scale (then lo > 0).
class Scale {
 public:
  Scale() = default;
  Scale(double lo, double hi, double pixelLo, double pixelHi, bool log);
  double Pixel(double v) const;
  double Lo() const { return lo_; }
  double Hi() const { return hi_; }
  bool Log() const { return log_; }

 private:
  double lo_ = 0, hi_ = 1, pixelLo_ = 0, pixelHi_ = 1;
  bool log_ = false;
};

// The values of an even axis from at most lo to at least hi, 1, 2 or 5
// times a power of ten apart, 5 to 12 steps.
std::vector<double> LinearTicks(double lo, double hi);
// The values 1, 2 and 5 times a power of ten within [lo, hi], for a log axis.
std::vector<double> LogTicks(double lo, double hi);
// The largest 1, 2 or 5 times a power of ten not above v (v > 0).
double FloorOneTwoFive(double v);

// The title and the subtitle, centred across a chart `width` wide.
void PaintTitles(QPainter& p, int width, const QString& title, const QString& subtitle);
// The probability axis along the left of `plot`: a faint line across the
// plot at each tick, and the tick's value beside it.
void PaintProbabilityGrid(QPainter& p, const QRectF& plot, const Scale& y, const std::vector<double>& ticks);

// Draws "10" with the exponent raised, centred under `topCentre`.
void DrawPowerOfTen(QPainter& p, QPointF topCentre, int exponent, int pixels);

}  // namespace hq::chart
