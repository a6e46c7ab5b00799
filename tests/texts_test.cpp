// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <memory>

#include "tests/url_recorder.h"
#include "tests/window_helpers.h"
#include "texts/texts.h"
#include "window/TForm1.h"
#include "window/TImage.h"
#include "window/TSpinEdit.h"

namespace {

// Checks the wording and behaviour of the window's text boxes, spoiler button and credit line
// through the form that FormTest supplies. Most tests split a box into lines and compare them by
// position, so an added or lost empty line fails as surely as a changed word. The others press
// controls, directly or with simulated clicks, and then read back stacking order, contents, focus,
// opened addresses or accessibility data.
QStringList Lines(const QPlainTextEdit* memo) { return memo->toPlainText().split(u'\n'); }

class TextsTest : public FormTest {
 protected:
  // Qt keeps sibling widgets in stacking order, later children drawn over earlier ones, so the
  // higher index is the box in front.
  bool Memo4InFront() const {
    const QObjectList& stack = form->Panel1->children();
    return stack.indexOf(form->Memo4) > stack.indexOf(form->Memo1);
  }
};

// The split keeps empty parts, so a line break after "semicircle?" yields the empty fourth entry.
TEST_F(TextsTest, ThePuzzleHasItsThreeLinesAndAnEmptyFourth) {
  EXPECT_EQ(Lines(form->Memo3),
            QStringList({"Three points are placed randomly on the circumference of a circle.",
                         "What is the probability that all three points lie within the same", "semicircle?", ""}));
}

TEST_F(TextsTest, TheStrategiesAreDescribedUnderTheirHeadingsInOrder) {
  const QStringList lines = Lines(form->Memo1);
  ASSERT_GE(lines.size(), 20);
  EXPECT_EQ(lines[0], "Experimental solutions:");
  EXPECT_EQ(lines[1], QString(34, u'-'));
  // Matched as whole lines, so the uneven spacing, colons and spelling have to equal the shown
  // text exactly.
  const char* headings[] = {"Simulation strategy  #1 (Erroneous):", "Simulation strategy #2: (Errorneous)",
                            "Simulation strategy #3: (Success!)", "Simulation strategy #4 (Success! - no sorting)"};
  qsizetype at = 2;
  for (const char* h : headings) {
    const qsizetype i = lines.indexOf(h, at);
    // Fails for a missing heading too, since indexOf then gives -1; starting each search at the
    // previous heading enforces the order.
    ASSERT_GT(i, at) << h;
    EXPECT_TRUE(lines[i - 1].isEmpty()) << "an empty line before " << h;
    EXPECT_FALSE(lines[i + 1].isEmpty()) << "a paragraph after " << h;
    at = i;
  }
  const qsizetype rule = lines.indexOf(QString(40, u'-'), at);
  ASSERT_GT(rule, at);
  EXPECT_TRUE(lines[rule + 1].isEmpty());
  EXPECT_TRUE(lines[rule + 2].contains("1,000,000 trials"));
  EXPECT_EQ(lines.size(), rule + 5);  // the closing paragraph, then two empty lines
  EXPECT_TRUE(lines.last().isEmpty());
  EXPECT_TRUE(lines[lines.size() - 2].isEmpty());
}

TEST_F(TextsTest, TheAnalyticalSolutionArguesForNOverTwoToTheNMinusOne) {
  const QStringList lines = Lines(form->Memo4);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], "Analytical solution:");
  EXPECT_EQ(lines[1], QString(20, u'-'));
  // The formula for N = 3, 4 and 5: 3/2^2, 4/2^3 and 5/2^4.
  for (const char* part : {"N/2^(N-1)", "3/4 = 0.75", "4/8 = 0.500", "5/16 = 0.3125"})
    EXPECT_TRUE(lines[2].contains(part)) << part;
}

TEST_F(TextsTest, TheSpoilerButtonTogglesTheAnalyticalSolutionKeepingEdits) {
  EXPECT_FALSE(Memo4InFront());
  // toInt also gives 0 for a property that was never set.
  EXPECT_EQ(form->Memo4->property("Tag").toInt(), 0);
  form->Memo1->moveCursor(QTextCursor::End);
  QTest::keyClicks(form->Memo1, "my note");
  const QString memo1 = form->Memo1->toPlainText();
  form->Memo4->appendPlainText("typed behind");
  const QString memo4 = form->Memo4->toPlainText();
  // Set after the typing, because typing at the end scrolls the box to its cursor.
  form->Memo1->verticalScrollBar()->setValue(3);
  // An odd number of clicks leaves Memo4 in front, so the real click afterwards must put it behind
  // again.
  for (int click = 1; click <= 5; ++click) {
    QWidget* focused = QApplication::focusWidget();
    form->ShowHideBtnClick();
    EXPECT_EQ(Memo4InFront(), click % 2 == 1) << click;
    EXPECT_EQ(form->Memo4->property("Tag").toInt(), click % 2);
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_EQ(form->Memo1->toPlainText(), memo1);
    EXPECT_EQ(form->Memo4->toPlainText(), memo4);
    EXPECT_EQ(form->Memo1->verticalScrollBar()->value(), 3);
  }
  // And by a real click.
  QTest::mouseClick(form->ShowHideBtn, Qt::LeftButton);
  EXPECT_FALSE(Memo4InFront());
}

TEST_F(TextsTest, TheCreditLineOpensTheHomePageSetting) {
  EXPECT_EQ(form->StaticText1->text(), hq::texts::CreditText());
  const QUrl url = TForm1::CreditUrl();
  EXPECT_TRUE(url.scheme() == "http" || url.scheme() == "https") << url.toString().toStdString();
  EXPECT_EQ(url, QUrl(hq::texts::HomePage()));
  UrlRecorder recorder;
  // Sends addresses of this scheme to the recorder's Open, called by name, instead of a browser.
  // The handler is removed before the recorder goes out of scope.
  QDesktopServices::setUrlHandler(url.scheme(), &recorder, "Open");
  QTest::mouseClick(form->StaticText1, Qt::LeftButton, {}, QPoint(5, form->StaticText1->height() / 2));
  QDesktopServices::unsetUrlHandler(url.scheme());
  EXPECT_EQ(recorder.opened, QList<QUrl>({url}));
}

TEST_F(TextsTest, AScreenReaderFindsANameForEveryControl) {
  // For the spin edit the inner line edit is queried, not the surrounding widget.
  QList<QWidget*> controls = {
      form->StaticText1,       form->Memo3,     form->Memo4,   form->Memo1,      form->ShowHideBtn, form->Image1,
      form->SpinEdit1->Edit(), form->ErrorBtn1, form->ErrBtn2, form->SearchBtn3, form->SearchBtn4,  form->Memo2};
  for (QWidget* w : controls) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->metaObject()->className();
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(form->SpinEdit1->Edit())->text(QAccessible::Name),
            "Points per circle");
  EXPECT_EQ(form->Image1->accessibleName(), "Sample diagram");
  EXPECT_EQ(form->Memo4->accessibleName(), "Analytical solution");
  // The buttons, the credit line included, can be pressed through it.
  for (QPushButton* b : std::initializer_list<QPushButton*>{form->StaticText1, form->ShowHideBtn, form->SearchBtn3})
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(b)->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
  // The icon comes as the window has drawn for the first time.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form->windowIcon().isNull(); }));
}

}  // namespace
