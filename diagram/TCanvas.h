// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <functional>

// Drawing on an image with the conventions of the diagram's code: whole
// pixels, no antialiasing, a one-pixel solid pen; a rectangle or ellipse
// given by two corners covers the pixels from the first up to, not
// including, the second; a line leaves out its end point.
class TCanvas {
 public:
  explicit TCanvas(QImage& image);

  void SetBrushColor(const QColor& c) { brush_ = c; }
  void SetPenColor(const QColor& c) { pen_ = c; }

  // Filled with the brush, outlined with the pen.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  // One pixel in the given colour; nothing for one outside the image,
  // whatever the coordinates (also beyond int's range).
  void Pixel(long long x, long long y, const QColor& c);

  // Told of every row of pixels the canvas fills, x1..x2 inclusive on row
  // y, before the painter clips it: the painter hides a fill that passes
  // the image's edge, so the fuzz targets check the canvas's own bounds
  // here. Nothing is told when no observer is set.
  using WriteObserver = std::function<void(long long x1, long long x2, long long y, const QColor& c)>;
  void SetWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

 private:
  void Span(long long x1, long long x2, long long y, const QColor& c);  // x1..x2 inclusive
  void Fill(long long x1, long long x2, long long y, const QColor& c);

  QImage& image_;
  QPainter painter_;
  QColor brush_ = Qt::white;
  QColor pen_ = Qt::black;
  long long penX_ = 0, penY_ = 0;
  WriteObserver observer_;
};
