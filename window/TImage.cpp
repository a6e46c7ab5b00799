// SPDX-License-Identifier: MIT
#include "window/TImage.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <cmath>

namespace hq {
namespace {

// To assistive technology the widget is a picture; its description says
// what it shows.
QAccessibleInterface* AccessibleImage(const QString& className, QObject* object) {
  if (className != QLatin1String("TImage") || !object || !object->isWidgetType()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

}  // namespace
}  // namespace hq

TImage::TImage(QWidget* parent) : QWidget(parent) {
  static const bool installed = (QAccessible::installFactory(hq::AccessibleImage), true);
  (void)installed;
}

QSize TImage::PictureSize() const {
  const qreal dpr = devicePixelRatioF();
  return QSize(static_cast<int>(std::lround(width() * dpr)), static_cast<int>(std::lround(height() * dpr)));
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
