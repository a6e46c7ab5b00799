// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include "pixel_canvas.h"

// The diagram's drawing (PixelCanvas) on a Qt image, in Qt's colours.
class TCanvas : public hq::PixelCanvas {
 public:
  explicit TCanvas(QImage& image);

  // In Qt's colours only: a Qt::GlobalColor would convert to an Rgb as its
  // number.
  void SetBrushColor(const QColor& c) { PixelCanvas::SetBrushColor(c.rgba()); }
  void SetPenColor(const QColor& c) { PixelCanvas::SetPenColor(c.rgba()); }
  void Pixel(long long x, long long y, const QColor& c) { PixelCanvas::Pixel(x, y, c.rgba()); }

 protected:
  void FillRow(int x1, int x2, int y, hq::Rgb c) override;

 private:
  QPainter painter_;
};
