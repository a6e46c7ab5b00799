// SPDX-License-Identifier: MIT
#include "TMemo.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "word_wrap_layout.h"

TMemo::TMemo(const QColor& colour, QWidget* parent) : QPlainTextEdit(parent) {
  auto* doc = new QTextDocument(this);
  doc->setDocumentLayout(new hq::WordWrapLayout(doc));
  setDocument(doc);
  // A document of one's own takes the box's font only at the box's next
  // font change; the box has its font already.
  doc->setDefaultFont(font());
  connect(doc, &QTextDocument::contentsChanged, this, &TMemo::DropRemovedMark);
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
    if (!current.hasSelection() || at.position() < current.selectionStart() ||
        at.position() > current.selectionEnd())
      setTextCursor(at);
  }
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  if (!actions().isEmpty()) {
    menu->addSeparator();
    menu->addActions(actions());
  }
  menu->exec(event->globalPos());
}

bool TMemo::event(QEvent* event) {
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
  const bool click = event->button() == Qt::LeftButton && pressed_ &&
                     viewport()->rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) pressed_ = false;
  QPlainTextEdit::mouseReleaseEvent(event);
  if (click) emit Clicked();
}

void TMemo::MarkLine(const QTextBlock& line) {
  if (!line.isValid()) {
    ClearMark();
    return;
  }
  // The line's text and its line break: a row is marked across its whole
  // width only up to a break. Typing at the start of the next line stays
  // out of the mark.
  mark_ = QTextCursor(line);
  mark_.setKeepPositionOnInsert(true);
  const bool last = !line.next().isValid();
  mark_.setPosition(last ? line.position() + line.length() - 1 : line.next().position(), QTextCursor::KeepAnchor);
  markHadText_ = mark_.hasSelection();
  markRemoved_ = false;
  QTextEdit::ExtraSelection marked;
  marked.cursor = mark_;
  marked.format.setBackground(MarkColour());
  marked.format.setForeground(palette().color(QPalette::Text));
  marked.format.setProperty(QTextFormat::FullWidthSelection, true);
  QList<QTextEdit::ExtraSelection> marks = {marked};
  // The last line has no break: its last row (an empty line's one row) is
  // marked by the position at its end.
  if (last) {
    marked.cursor.setPosition(mark_.position());
    marks.append(marked);
  }
  setExtraSelections(marks);
}

void TMemo::ClearMark() {
  mark_ = QTextCursor();
  markRemoved_ = false;
  setExtraSelections({});
}

void TMemo::DropRemovedMark() {
  // Emptying the document, or removing the line's text, takes the mark.
  if (mark_.isNull() || markRemoved_) return;
  if (!document()->isEmpty() && !(markHadText_ && !mark_.hasSelection())) return;
  // Not while the document is changing: when it clears itself, a cursor
  // that ends then corrupts its list of cursors.
  markRemoved_ = true;
  QMetaObject::invokeMethod(
      this, [this] { if (markRemoved_) ClearMark(); }, Qt::QueuedConnection);
}
