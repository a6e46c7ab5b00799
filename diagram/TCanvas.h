// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <functional>

#include "diagram/pixel_canvas.h"

// The diagram's drawing (PixelCanvas) on a Qt image, in Qt's colours.
class TCanvas : public hq::PixelCanvas {
 public:
  explicit TCanvas(QImage& image);

  // In Qt's colours only: a Qt::GlobalColor would convert to an Rgb as its
  // number.
  void SetBrushColor(const QColor& c) { PixelCanvas::SetBrushColor(c.rgba()); }
  void SetPenColor(const QColor& c) { PixelCanvas::SetPenColor(c.rgba()); }
  void Pixel(long long x, long long y, const QColor& c) { PixelCanvas::Pixel(x, y, c.rgba()); }

  // Told of every row of pixels the canvas fills, x1..x2 inclusive on row
  // y, before the painter clips it: the painter hides a fill that passes
  // the image's edge, so the fuzz targets check the canvas's own bounds
  // here. Nothing is told when no observer is set.
  using WriteObserver = std::function<void(long long x1, long long x2, long long y, const QColor& c)>;
  void SetWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

 protected:
  void FillRow(int x1, int x2, int y, hq::Rgb c) override;

 private:
  QPainter painter_;
  WriteObserver observer_;
};
