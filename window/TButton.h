// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

// A push button that Return and Enter press as Space does, and that can
// wrap its caption onto several lines.
class TButton : public QPushButton {
  Q_OBJECT
 public:
  explicit TButton(const QString& caption, QWidget* parent = nullptr);

  void SetWordWrap(bool on);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool wordWrap_ = false;
};
