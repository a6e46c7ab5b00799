// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

// A picture shown at one image pixel per device pixel. Shows nothing (the
// parent behind it) until it is first given a picture.
class TImage : public QWidget {
  Q_OBJECT
 public:
  explicit TImage(QWidget* parent = nullptr);

  // The widget's size in device pixels: the size a picture should have.
  QSize PictureSize() const;
  const QImage& Picture() const { return picture_; }
  void SetPicture(const QImage& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};
