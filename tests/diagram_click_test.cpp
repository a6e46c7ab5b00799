// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <memory>

#include "diagram/sample_diagram.h"
#include "tests/colors.h"
#include "tests/window_helpers.h"
#include "util/LineNumberClicked.h"
#include "window/TForm1.h"
#include "window/TImage.h"
#include "window/TSpinEdit.h"

namespace {

class DiagramClickTest : public FormTest {
 protected:
  void SetList(const QString& text) { form->Memo2->setPlainText(text); }

  // The click goes to the viewport, the child widget that receives the mouse in a scrolling text
  // editor; p is in its coordinates.
  void ClickAt(QPoint p) { QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton, {}, p); }

  // Black pixels in the picture: dots and diameters.
  int BlackCount() const {
    const QImage& img = form->Image1->Picture();
    int n = 0;
    // The outermost pixels are skipped because the frame there is black too. A picture not yet
    // drawn has no size and counts 0.
    for (int y = 1; y < img.height() - 1; ++y)
      for (int x = 1; x < img.width() - 1; ++x) n += img.pixel(x, y) == kBlack;
    return n;
  }
};

TEST(LineNumberClicked, GivesTheLineOfTheCaretOrOfTheSelectionStart) {
  QPlainTextEdit memo;
  EXPECT_EQ(LineNumberClicked(&memo), 0);
  memo.setPlainText("one\ntwo\nthree\nfour");
  QTextCursor c(memo.document()->findBlockByNumber(2));
  // One character into the line, so the answer cannot depend on the caret being at a line's start.
  c.movePosition(QTextCursor::Right);
  memo.setTextCursor(c);
  EXPECT_EQ(LineNumberClicked(&memo), 2);
  c.setPosition(memo.document()->findBlockByNumber(3).position() + 2);
  c.setPosition(memo.document()->findBlockByNumber(1).position(), QTextCursor::KeepAnchor);
  memo.setTextCursor(c);
  EXPECT_EQ(LineNumberClicked(&memo), 1);
}

TEST_F(DiagramClickTest, NothingShowsUntilTheFirstClickWhichGivesThePictureTheImagesSize) {
  EXPECT_TRUE(form->Image1->Picture().isNull());
  SetList("0.000,0.250,0.500,Success,\n");
  ClickAt(PointOnLine(0));
  const QImage& img = form->Image1->Picture();
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.size(), form->Image1->PictureSize());
  EXPECT_GT(BlackCount(), 0);
}

TEST_F(DiagramClickTest, AClickAnywhereOnAWrappedLineDrawsTheWholeSample) {
  form->SpinEdit1->SetValue(10);
  // The search ends with a message box, so the click runs inside CloseMessage, which closes it and
  // lets the test go on.
  ASSERT_TRUE(CloseMessage([&] { form->SearchBtn3->click(); }).shown);
  const QTextBlock first = form->Memo2->document()->firstBlock();
  // Without a second row on the screen, the click on row 1 below would prove nothing.
  ASSERT_GT(first.layout()->lineCount(), 1) << "ten values should wrap in the list";
  ClickAt(PointOnLine(0, 0));
  const QImage fromFirstRow = form->Image1->Picture();
  ClickAt(PointOnLine(0, 1));
  EXPECT_EQ(form->Image1->Picture(), fromFirstRow);
  // The same as drawing the whole line.
  QImage whole(fromFirstRow.size(), QImage::Format_RGB32);
  // The image needs no fill first, as DrawSample clears it. The count must be the 10 set in
  // SpinEdit1, since it decides how many diameters appear.
  hq::DrawSample(whole, first.text().toStdString(), 10);
  EXPECT_EQ(fromFirstRow, whole);
}

TEST_F(DiagramClickTest, RedrawsOnReleaseInTheTextOnlyOncePerDoubleClick) {
  SetList("0.100,0.200,0.300,Fail,\n0.700,Fail,\n");
  QWidget* vp = form->Memo2->viewport();
  const QPoint p = PointOnLine(0);
  QTest::mousePress(vp, Qt::LeftButton, {}, p);
  EXPECT_TRUE(form->Image1->Picture().isNull());  // not on the press
  QTest::mouseRelease(vp, Qt::LeftButton, {}, p);
  // A copy, not a reference, so that it keeps this drawing for the comparisons below.
  const QImage drawn = form->Image1->Picture();
  ASSERT_FALSE(drawn.isNull());
  // The rest of a double click does not redraw, even with another count.
  form->SpinEdit1->SetValue(1);
  QTest::mouseDClick(vp, Qt::LeftButton, {}, p);
  EXPECT_EQ(form->Image1->Picture(), drawn);
  // The caret moved by the keyboard does not redraw.
  QTest::keyClick(form->Memo2, Qt::Key_Down);
  EXPECT_EQ(form->Image1->Picture(), drawn);
  // Nor a press dragged out of the list.
  QTest::mousePress(vp, Qt::LeftButton, {}, PointOnLine(1));
  QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(-20, -20));
  EXPECT_EQ(form->Image1->Picture(), drawn);
  ClickAt(PointOnLine(1));
  // This click does change the picture, which shows that the equal pictures above mean no redraw
  // and not two lines that look alike.
  EXPECT_NE(form->Image1->Picture(), drawn);
}

TEST_F(DiagramClickTest, AClickInsideASelectionDrawsTheClickedLine) {
  SetList("0.100,Fail,\n0.200,Fail,\n0.300,Fail,\n0.400,Fail,\n0.500,Fail,\n0.600,Fail,\n");
  form->Memo2->setFocus();
  QTest::keyClick(form->Memo2, Qt::Key_A, Qt::ControlModifier);
  ASSERT_TRUE(form->Memo2->textCursor().hasSelection());
  // The list moves the caret out of a selection only on the release.
  ClickAt(PointOnLine(4));
  QImage expected(form->Image1->PictureSize(), QImage::Format_RGB32);
  hq::DrawSample(expected, "0.500,Fail,", form->SpinEdit1->Value());
  EXPECT_EQ(form->Image1->Picture(), expected);
  EXPECT_EQ(LineNumberClicked(form->Memo2), 4);
}

TEST_F(DiagramClickTest, ClickingBelowTheLastLineOrInAnEmptyListDrawsTheEmptyCircle) {
  // The list is still empty here, and the click draws the circle without dots.
  ClickAt(QPoint(20, 20));
  const QImage empty = form->Image1->Picture();
  EXPECT_EQ(BlackCount(), 0);
  SetList("0.100,0.200,Fail,\n");
  // Ten pixels above the lower edge, well below the only line of text.
  ClickAt(QPoint(20, form->Memo2->viewport()->height() - 10));
  EXPECT_EQ(form->Image1->Picture(), empty);
}

TEST_F(DiagramClickTest, AValueTooLargeShowsAnOverflowAndKeepsWhatWasDrawn) {
  // 1e39 is beyond the largest float, about 3.4e38, so the drawing stops after the dot for 0.250.
  SetList("0.250,1e39,0.5,\n");
  const ClosedBox box = CloseMessage([&] { ClickAt(PointOnLine(0)); });
  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.text, "Floating point overflow.");
  const QImage& img = form->Image1->Picture();
  ASSERT_FALSE(img.isNull());
  // 0.25 lies at the right edge, halfway down. The last column but one is read because the frame
  // blackens the last one anyway.
  EXPECT_EQ(img.pixel(img.width() - 2, img.height() / 2), kBlack);  // the dot at 0.25
}

// Also run with a comma as the user's separator (see tests/CMakeLists.txt).
TEST_F(DiagramClickTest, LocaleEverySampleLineDrawsADotPerValue) {
  // Makes sure that the German locale took effect; otherwise the run meant for the comma would
  // pass with a point.
  if (qgetenv("LC_ALL").startsWith("de_DE")) {
    ASSERT_EQ(QLocale::system().decimalPoint(), ",");
  }
  for (QPushButton* button : {form->SearchBtn3, form->SearchBtn4}) {
    for (int n : {3, 8}) {
      form->SpinEdit1->SetValue(n);
      const ClosedBox box = CloseMessage([&] { button->click(); });
      // The message uses the user's decimal separator.
      EXPECT_TRUE(box.text.contains(QString("Probability: 0") + QLocale::system().decimalPoint()))
          << box.text.toStdString();
      ClickAt(PointOnLine(5));
      const QString line = form->Memo2->document()->findBlockByNumber(5).text();
      QImage expected(form->Image1->PictureSize(), QImage::Format_RGB32);
      hq::DrawSample(expected, line.toStdString(), n);
      EXPECT_EQ(form->Image1->Picture(), expected);
      // In the list a comma ends a value, so its numbers must keep the point in any locale: 0,250
      // would read as two values.
      EXPECT_EQ(Values(line).size(), n) << line.toStdString();
    }
  }
}

}  // namespace
