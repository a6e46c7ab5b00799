// SPDX-License-Identifier: MIT
// A long line pasted into each text box: kept whole, wrapped where a line
// may break in the yellow boxes and filled to the edge in the list, and
// laid out in linear time (the test's timeout stops the quadratic layout;
// the time itself is measured in bench/window_bench.cpp).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include "tests/window_helpers.h"
#include "window/TForm1.h"

namespace {

class LongLineTest : public FormTest {
 protected:
  // Whether rows [first, first + count) of the block hold all that fits:
  // the character after each would pass the right edge.
  static ::testing::AssertionResult RowsFilled(const TMemo* memo, const QTextBlock& block, int first, int count) {
    const QTextLayout* layout = block.layout();
    const QFontMetricsF metrics(memo->font());
    const QString text = block.text();
    for (int i = first; i < first + count; ++i) {
      const QTextLine row = layout->lineAt(i);
      if (metrics.horizontalAdvance(text.mid(row.textStart(), row.textLength() + 1)) <= row.width())
        return ::testing::AssertionFailure() << "row " << i << " has room left";
    }
    return ::testing::AssertionSuccess();
  }

  // The text of the block's displayed row.
  static QString Row(const QTextBlock& block, int row) {
    const QTextLine line = block.layout()->lineAt(row);
    return block.text().mid(line.textStart(), line.textLength());
  }

  // Pastes the text into the box, as the user does.
  static void Paste(TMemo* memo, const QString& text) {
    memo->raise();
    memo->clear();
    memo->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
    QApplication::processEvents();
  }

  // Whether every row but the last ends where a line may break, or lies
  // within a run without such a place that is longer than the row (the row
  // is full).
  static ::testing::AssertionResult RowsEndWhereALineMayBreak(const TMemo* memo, const QTextBlock& block) {
    const QTextLayout* layout = block.layout();
    const QFontMetricsF metrics(memo->font());
    const QString text = block.text();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype nextBreak = -1;  // the first place to break after the row's start
    for (int i = 0; i + 1 < layout->lineCount(); ++i) {
      const QTextLine row = layout->lineAt(i);
      const qsizetype end = row.textStart() + row.textLength();
      breaks.setPosition(end);
      if (breaks.isAtBoundary()) continue;
      if (nextBreak <= row.textStart()) {
        breaks.setPosition(row.textStart());
        nextBreak = breaks.toNextBoundary();
      }
      if (nextBreak < end)
        return ::testing::AssertionFailure() << "row " << i << " passes a place to break and ends in a run";
      if (metrics.horizontalAdvance(text.mid(row.textStart(), row.textLength() + 1)) <= row.width())
        return ::testing::AssertionFailure() << "row " << i << " ends in a run that fits on a row";
    }
    return ::testing::AssertionSuccess();
  }
};

// Words of one to seven letters, joined by `joiner` in groups of one to
// four, the groups separated by blanks.
QString JoinedGroups(qsizetype size, QChar joiner) {
  QString text;
  for (int word = 0; text.size() < size; ++word) {
    if (word > 0) text += word % 4 == word % 3 ? u' ' : joiner;
    text += QStringLiteral("abcdefg").left(1 + word % 7);
  }
  return text;
}

TEST_F(LongLineTest, ThreeMegabytesOfWordsJoinedByNoBreakSpacesBreakOnlyWhereALineMayBreak) {
  // Groups that fit on a row around one run of three megabytes without a
  // place to break: the groups stay whole, the run is broken anywhere.
  struct Joiner {
    char16_t joiner;
    qsizetype run;
  };
  const Joiner joiners[] = {{0x00A0, 3 << 20}, {0x202F, 3 << 20}, {0x2007, 64 << 10}};
  for (const Joiner& j : joiners) {
    const QChar joiner(j.joiner);
    const QString groups = JoinedGroups(20000, joiner);
    const QString run = JoinedGroups(j.run, joiner).replace(u' ', joiner);
    const QString pasted = groups + u' ' + run + u' ' + groups;
    for (TMemo* memo : {form->Memo1, form->Memo2, form->Memo3, form->Memo4}) {
      SCOPED_TRACE(QStringLiteral("%1, U+%2")
                       .arg(memo->accessibleName())
                       .arg(static_cast<int>(j.joiner), 4, 16, QChar(u'0'))
                       .toStdString());
      Paste(memo, pasted);
      // The raw text: the plain one shows a no-break space as a blank.
      ASSERT_TRUE(memo->document()->toRawText() == pasted);
      const QTextBlock block = memo->document()->firstBlock();
      const QTextLayout* layout = block.layout();
      ASSERT_GT(layout->lineCount(), 1000);
      const QTextLine last = layout->lineAt(layout->lineCount() - 1);
      EXPECT_EQ(last.textStart() + last.textLength(), pasted.size());
      // The list breaks its rows anywhere, as Qt does; the yellow boxes
      // only where a line may break. The run starts a row of its own.
      if (memo != form->Memo2) {
        const int runRow = layout->lineForTextPosition(static_cast<int>(groups.size()) + 1).lineNumber();
        EXPECT_EQ(layout->lineAt(runRow).textStart(), groups.size() + 1);
        EXPECT_TRUE(RowsFilled(memo, block, runRow + 1, 50));
        EXPECT_TRUE(RowsEndWhereALineMayBreak(memo, block));
      }
      memo->clear();
    }
  }
}

TEST_F(LongLineTest, AThreeMegabyteLinePastedIntoEachBoxIsKeptAndWrapped) {
  // Letters only: no place to break but the blanks around the run.
  QString run(3 << 20, u'x');
  for (qsizetype i = 0; i < run.size(); ++i) run[i] = QChar(char16_t(u'a' + i % 26));
  const QString pasted = QStringLiteral("alpha beta ") + run + QStringLiteral(" gamma delta");
  struct Case {
    TMemo* memo;
    bool wrapsAtBlanks;
  };
  const Case cases[] = {{form->Memo1, true}, {form->Memo2, false}, {form->Memo3, true}, {form->Memo4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memo->accessibleName().toStdString());
    Paste(c.memo, pasted);
    ASSERT_EQ(c.memo->toPlainText(), pasted);
    const QTextBlock block = c.memo->document()->firstBlock();
    const int rows = block.layout()->lineCount();
    ASSERT_GT(rows, 1000);
    if (c.wrapsAtBlanks) {
      // The words before the run keep their row; the run starts the next.
      EXPECT_EQ(Row(block, 0), "alpha beta ");
      EXPECT_TRUE(Row(block, rows - 1).endsWith(" gamma delta")) << Row(block, rows - 1).toStdString();
    } else {
      EXPECT_TRUE(RowsFilled(c.memo, block, 0, 1));
    }
    // Within the run every row is full, and the rows hold the whole line.
    EXPECT_TRUE(RowsFilled(c.memo, block, 1, 50));
    EXPECT_TRUE(RowsFilled(c.memo, block, rows / 2, 50));
    const QTextLine last = block.layout()->lineAt(rows - 1);
    EXPECT_EQ(last.textStart() + last.textLength(), pasted.size());
    c.memo->clear();
  }
}

}  // namespace
