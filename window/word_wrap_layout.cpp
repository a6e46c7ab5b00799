// SPDX-License-Identifier: MIT
#include "window/word_wrap_layout.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <climits>
#include <cmath>

namespace hq {
namespace {

// The first place after `from` where a row may end (Unicode's line-break
// rules, which Qt's own wrapping follows): a blank ends a word there, a
// no-break space does not. The end of the text if there is none.
qsizetype NextBreak(QTextBoundaryFinder& breaks, qsizetype from) {
  breaks.setPosition(from);
  const qsizetype next = breaks.toNextBoundary();
  return next < 0 ? breaks.string().size() : next;
}

constexpr int kKeepGlyphsFrom = 10000;

bool WrapsWords(const QTextOption& option) { return option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere; }

// The direction a paragraph is read in, as Unicode's bidirectional
// algorithm finds it: that of its first letter outside an isolate
// (U+2066 to U+2069), or `otherwise` where it has none.
Qt::LayoutDirection ParagraphDirection(const QString& text, Qt::LayoutDirection otherwise) {
  int isolates = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t c = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    if (c >= 0x2066 && c <= 0x2068) {
      ++isolates;
    } else if (c == 0x2069) {
      isolates = std::max(0, isolates - 1);
    } else if (isolates == 0) {
      const QChar::Direction direction = QChar::direction(c);
      if (direction == QChar::DirL) return Qt::LeftToRight;
      if (direction == QChar::DirR || direction == QChar::DirAL) return Qt::RightToLeft;
    }
  }
  return otherwise;
}

}  // namespace

WordWrapLayout::WordWrapLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

void WordWrapLayout::SetDirection(Qt::LayoutDirection direction) {
  if (direction == direction_) return;
  direction_ = direction;
  document()->markContentsDirty(0, document()->characterCount());
}

QRectF WordWrapLayout::blockBoundingRect(const QTextBlock& block) const {
  // The base lays out a block that has no rows yet; lay it out first.
  if (block.isValid() && block.layout()->lineCount() == 0) LayoutBlock(block);
  return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void WordWrapLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
  QTextDocument* doc = document();
  const QTextBlock start = doc->findBlock(from);
  const QTextBlock end = doc->findBlock(std::max(0, from + charsRemoved + charsAdded - 1));
  // A change inside one block (typing, a paste without line breaks): the
  // base would lay it out at once in Qt's way, so do what it does here.
  if (start == end && start.isValid() && start.length() > 0 && doc->blockCount() == blockCount_) {
    const qreal oldHeight = blockBoundingRect(start).height();
    LayoutBlock(start);
    if (blockBoundingRect(start).height() == oldHeight)
      emit updateBlock(start);
    else
      emit update(QRectF(0., -doc->documentMargin(), 1000000000., 1000000000.));
    return;
  }
  // Other changes the base takes: it clears the blocks' layouts, and they
  // are laid out here when they are next asked for.
  QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
  blockCount_ = doc->blockCount();
}

qreal WordWrapLayout::RowWidth(const QTextBlock& block) const {
  const QTextDocument* doc = document();
  // The width the text box gave; no line is wider, so it is the frame's.
  const qreal width = frameBoundingRect(nullptr).width();
  qreal rowWidth = (width > 0 ? width : qreal(INT_MAX)) - 2 * doc->documentMargin();
  if (doc->defaultTextOption().flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
    rowWidth -= QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));
  return rowWidth;
}

void WordWrapLayout::LayoutBlock(const QTextBlock& block) const {
  QTextDocument* doc = document();
  QTextOption option = doc->defaultTextOption();
  // Each row starts at the edge its paragraph is read from, Arabic and
  // Hebrew at the right; Qt's layout of a plain text box would start
  // every row at the left.
  option.setAlignment(QStyle::visualAlignment(ParagraphDirection(block.text(), direction_), option.alignment()));
  const bool wrapsWords = WrapsWords(option);
  const qreal margin = doc->documentMargin();
  const qreal availableWidth = RowWidth(block);
  // A run of more characters than twice the row's pixels is wider than
  // the row even at half a pixel a character.
  const qsizetype longWord = static_cast<qsizetype>(std::min(availableWidth, qreal(INT_MAX / 2))) * 2;

  QTextLayout* layout = block.layout();
  QTextBoundaryFinder breaks;
  if (wrapsWords) breaks = QTextBoundaryFinder(QTextBoundaryFinder::Line, block.text());
  // Without its glyphs a layout shapes its whole text again for every
  // caret position asked of it (each blink of the caret): for a long line
  // keeping them costs less.
  layout->setCacheEnabled(block.length() > kKeepGlyphsFrom);
  const int lineCountBefore = doc->lineCount();
  qsizetype nextBreak = -1;
  qreal height = 0;
  const auto setWrapMode = [&](QTextOption::WrapMode mode) {
    if (mode == option.wrapMode()) return;
    option.setWrapMode(mode);
    layout->setTextOption(option);
  };
  layout->setTextOption(option);
  layout->beginLayout();
  for (;;) {
    QTextLine line = layout->createLine();
    if (!line.isValid()) break;
    line.setLeadingIncluded(true);
    if (wrapsWords) {
      const qsizetype rowStart = line.textStart();
      if (nextBreak <= rowStart) nextBreak = NextBreak(breaks, rowStart);
      setWrapMode(nextBreak - rowStart > longWord ? QTextOption::WrapAnywhere
                                                  : QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
    line.setLineWidth(availableWidth);
    // Characters without width (marks, joiners) can make a long run that
    // fits on the row after all: a row that runs past the run's end is
    // laid out again, to break where a line may break.
    if (option.wrapMode() == QTextOption::WrapAnywhere && wrapsWords &&
        line.textStart() + line.textLength() > nextBreak) {
      setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
      line.setLineWidth(availableWidth);
    }
    line.setPosition(QPointF(margin, height));
    height += line.height();
    if (line.leading() < 0) height += std::ceil(line.leading());
  }
  layout->endLayout();
  QTextOption after = doc->defaultTextOption();
  after.setAlignment(option.alignment());
  layout->setTextOption(after);
  // A block is a handle to the document's own; a copy sets the count.
  QTextBlock laidOut = block;
  laidOut.setLineCount(block.isVisible() ? layout->lineCount() : 0);
  // The document hands out its layout, this one, to be told of the change.
  if (doc->lineCount() != lineCountBefore) emit doc->documentLayout()->documentSizeChanged(documentSize());
}

}  // namespace hq
