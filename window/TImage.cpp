#include "TImage.h"

#include <QPainter>
#include <cmath>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

QSize TImage::PictureSize() const {
  const qreal dpr = devicePixelRatioF();
  return QSize(static_cast<int>(std::lround(width() * dpr)),
               static_cast<int>(std::lround(height() * dpr)));
}

void TImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  // One picture pixel to one device pixel.
  const qreal dpr = devicePixelRatioF();
  QPainter(this).drawImage(QRectF(0, 0, picture_.width() / dpr, picture_.height() / dpr), picture_);
}
