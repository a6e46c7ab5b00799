// SPDX-License-Identifier: MIT
// A long line pasted into each text box: kept whole, wrapped at blanks in
// the yellow boxes and filled to the edge in the list, and laid out in
// linear time (the test's timeout stops the quadratic layout; the time
// itself is measured in bench/window_bench.cpp).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextLayout>

#include "TForm1.h"
#include "window_helpers.h"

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
};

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
    c.memo->raise();
    c.memo->clear();
    c.memo->setFocus();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(c.memo, Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
    QApplication::processEvents();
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
