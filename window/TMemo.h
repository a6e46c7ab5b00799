// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QTextCursor>

class QTextBlock;
namespace hq {
class WordWrapLayout;
}

// A text box of the window: its own background colour with black text on
// it whatever the desktop's palette, a frame at every scale, and a paste
// that takes only text.
// Actions added to it with addAction() follow the standard entries of its
// context menu. Clicked() tells of a click in its text.
class TMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TMemo(const QColor& colour, QWidget* parent = nullptr);

  // Marks the line with a background across all its displayed rows, until
  // the next mark, or until the line's text changes or the line is removed
  // (every run empties the list): it marks the text that was drawn. Lines
  // typed before or after it stay unmarked. The mark is no selection: the
  // text, the caret, copying and typing stay as they are.
  void MarkLine(const QTextBlock& line);
  void ClearMark();
  // The mark's background: black text on it reads at more than 4.5:1.
  static QColor MarkColour() { return QColor(204, 228, 255); }

 signals:
  // The left button, pressed in the text area, was released there, once per
  // double click; the box has placed the caret (a press inside a selection
  // moves it only on the release).
  void Clicked();

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void FollowDirection();
  void ShowMark();
  void FollowMark(int from, int removed, int added);

  hq::WordWrapLayout* layout_;  // the document's
  bool pressed_ = false;        // the left button went down in the text
  QTextCursor mark_;            // at the marked line's start; null without a mark
  QString markText_;            // the marked line's text when it was drawn
  int markStart_ = 0;           // mark_'s position before the latest change
  bool markGone_ = false;       // its text changed; the mark goes next
  bool markPending_ = false;    // a change is to be followed
};
