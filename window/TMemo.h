// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPlainTextEdit>

// A text box of the window: its own background colour with black text on
// it whatever the desktop's palette, a frame at every scale, and a paste
// that takes only text.
// Actions added to it with addAction() follow the standard entries of its
// context menu.
class TMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TMemo(const QColor& colour, QWidget* parent = nullptr);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool event(QEvent* event) override;
};
