// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextDocumentLayout>

namespace hq {

// The layout of a text box's document. With the document's wrap mode at
// QTextOption::WrapAtWordBoundaryOrAnywhere it ends a row only where a line
// may break by Unicode's line-break rules (at a blank or after a hyphen,
// never at a no-break space), and breaks a run without such a place only
// where the run is longer than the row, as Qt does, but in time linear in
// the length of the line: Qt measures a run to its end before it breaks
// it, once for every row, so a pasted megabyte without a place to break
// takes a minute. Here a row that starts in a run of more characters than
// the row has pixels is filled to the edge, as WrapAnywhere fills it: such
// a run cannot fit on a row anyway. Every other row is Qt's. Other wrap
// modes lay out as Qt does. A long line keeps its glyphs, so that the
// caret does not shape it anew.
class WordWrapLayout : public QPlainTextDocumentLayout {
  Q_OBJECT
 public:
  explicit WordWrapLayout(QTextDocument* document);

  QRectF blockBoundingRect(const QTextBlock& block) const override;

  // The direction of the text box: a paragraph without letters (a blank
  // line, a rule of dashes) starts at the edge it is read from, as each
  // other paragraph starts at that of its own first letter.
  void SetDirection(Qt::LayoutDirection direction);

 protected:
  void documentChanged(int from, int charsRemoved, int charsAdded) override;

 private:
  // The width of a row of block: the frame's, less the margins and the
  // mark for a line's end where one is shown.
  qreal RowWidth(const QTextBlock& block) const;
  void LayoutBlock(const QTextBlock& block) const;

  // The document's block count when the base layout last saw a change;
  // the base lays out a block in place only while it has not changed.
  int blockCount_ = 1;
  Qt::LayoutDirection direction_ = Qt::LeftToRight;
};

}  // namespace hq
