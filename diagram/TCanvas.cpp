// SPDX-License-Identifier: MIT
#include "diagram/TCanvas.h"

// Paints PixelCanvas rows into a QImage, which must outlive the canvas; without antialiasing or a
// pen, fills cover whole pixels.
TCanvas::TCanvas(QImage& image) : PixelCanvas(image.width(), image.height()), painter_(&image) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setPen(Qt::NoPen);
}

void TCanvas::FillRow(int x1, int x2, int y, hq::Rgb c) {
  const QColor colour = QColor::fromRgba(c);
  if (observer_) observer_(x1, x2, y, colour);
  painter_.fillRect(QRect(x1, y, x2 - x1 + 1, 1), colour);
}
