// SPDX-License-Identifier: MIT
#include "window/TMemo.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "window/word_wrap_layout.h"

TMemo::TMemo(const QColor& colour, QWidget* parent) : QPlainTextEdit(parent) {
  auto* doc = new QTextDocument(this);
  layout_ = new hq::WordWrapLayout(doc);
  doc->setDocumentLayout(layout_);
  setDocument(doc);
  // A document of one's own takes the box's font only at the box's next
  // font change; the box has its font already.
  doc->setDefaultFont(font());
  connect(doc, &QTextDocument::contentsChange, this, &TMemo::FollowMark);
  FollowDirection();
  // Black on the box's own colour stays readable on a dark desktop too.
  QPalette p = palette();
  p.setColor(QPalette::Base, colour);
  p.setColor(QPalette::Text, Qt::black);
  setPalette(p);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setTabChangesFocus(true);
}

// Qt 6.4's text control crashes on clipboard data without any format (an
// empty clipboard, or one whose owner has quit), so only text gets in.
bool TMemo::canInsertFromMimeData(const QMimeData* source) const { return source && source->hasText(); }

void TMemo::insertFromMimeData(const QMimeData* source) {
  if (!canInsertFromMimeData(source)) return;
  QTextCursor c = textCursor();
  c.insertText(source->text());
  setTextCursor(c);
  ensureCursorVisible();
}

void TMemo::contextMenuEvent(QContextMenuEvent* event) {
  // A right click outside the selection puts the caret where it was, so
  // the menu's entries act on the line under the pointer.
  if (event->reason() == QContextMenuEvent::Mouse) {
    const QTextCursor at = cursorForPosition(event->pos());
    const QTextCursor current = textCursor();
    if (!current.hasSelection() || at.position() < current.selectionStart() || at.position() > current.selectionEnd())
      setTextCursor(at);
  }
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  if (!actions().isEmpty()) {
    menu->addSeparator();
    menu->addActions(actions());
  }
  menu->exec(event->globalPos());
}

// A paragraph without letters starts at the edge the box's language is
// read from (its layout starts each other one at its own first letter's).
void TMemo::FollowDirection() { layout_->SetDirection(layoutDirection()); }

bool TMemo::event(QEvent* event) {
  if (event->type() == QEvent::LayoutDirectionChange) FollowDirection();
  const bool done = QPlainTextEdit::event(event);
  if (event->type() == QEvent::Paint && frameWidth() > 0) {
    // The style strokes its frame along the widget's edge; at a scale
    // such as 1.25 a box that starts between two device pixels loses that
    // stroke to clipping. Filled edges inside the widget always show.
    QPainter p(this);
    const QColor outline = palette().color(QPalette::Window).darker(130);
    const QRect r = rect();
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), outline);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), outline);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), outline);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), outline);
  }
  return done;
}

void TMemo::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QPlainTextEdit::mousePressEvent(event);
}

void TMemo::mouseDoubleClickEvent(QMouseEvent* event) {
  pressed_ = false;
  QPlainTextEdit::mouseDoubleClickEvent(event);
}

void TMemo::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      event->button() == Qt::LeftButton && pressed_ && viewport()->rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) pressed_ = false;
  QPlainTextEdit::mouseReleaseEvent(event);
  if (click) emit Clicked();
}

void TMemo::MarkLine(const QTextBlock& line) {
  if (!line.isValid()) {
    ClearMark();
    return;
  }
  // Text typed before the line moves this cursor along with the line.
  mark_ = QTextCursor(line);
  markText_ = line.text();
  markStart_ = mark_.position();
  markGone_ = false;
  ShowMark();
}

void TMemo::ShowMark() {
  // The line's text and its line break: a row is marked across its whole
  // width only up to a break.
  const QTextBlock line = mark_.block();
  QTextCursor text(line);
  const bool last = !line.next().isValid();
  text.setPosition(last ? line.position() + line.length() - 1 : line.next().position(), QTextCursor::KeepAnchor);
  QTextEdit::ExtraSelection marked;
  marked.cursor = text;
  marked.format.setBackground(MarkColour());
  marked.format.setForeground(palette().color(QPalette::Text));
  marked.format.setProperty(QTextFormat::FullWidthSelection, true);
  QList<QTextEdit::ExtraSelection> marks = {marked};
  // The last line has no break: its last row (an empty line's one row) is
  // marked by the position at its end.
  if (last) {
    marked.cursor.setPosition(text.position());
    marks.append(marked);
  }
  setExtraSelections(marks);
}

void TMemo::ClearMark() {
  mark_ = QTextCursor();
  markGone_ = false;
  setExtraSelections({});
}

void TMemo::FollowMark(int from, int removed, int /*added*/) {
  if (mark_.isNull() || markGone_) return;
  // The mark goes when the change took the line's whole text (emptying or
  // replacing the document does), or when the line no longer starts where
  // the cursor is, with the text that was drawn.
  const int start = markStart_, end = markStart_ + static_cast<int>(markText_.size());
  const bool taken = removed > 0 && from <= start && from + removed >= end;
  markGone_ = taken || mark_.positionInBlock() != 0 || mark_.block().text() != markText_;
  markStart_ = mark_.position();
  if (markPending_) return;
  // Not while the document is changing: when it clears itself, a cursor
  // that ends then corrupts its list of cursors. A mark that stays is
  // shown again, as the marked range grew with text typed at its ends.
  markPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        markPending_ = false;
        if (mark_.isNull()) return;
        if (markGone_)
          ClearMark();
        else
          ShowMark();
      },
      Qt::QueuedConnection);
}
