// SPDX-License-Identifier: MIT
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include "diagram/sample_diagram.h"
#include "simulation/highway_library.h"
#include "simulation/thread_pool.h"
#include "tests/url_recorder.h"
#include "tests/window_helpers.h"
#include "window/TForm1.h"
#include "window/TImage.h"
#include "window/TSpinEdit.h"
#include "window/platform.h"

namespace {

// Paste, long lines, modality and the keyboard: what a person does to the
// window's controls.
class ControlsTest : public FormTest {
 protected:
  // Every box that takes pasted text, for the tests that repeat one check on each of the four.
  QList<TMemo*> Memos() const { return {form->Memo1, form->Memo2, form->Memo3, form->Memo4}; }

  // Builds the picture a line should give by calling hq::DrawSample directly, without the window's
  // own drawing path. Size and format must match those of the window's picture, because QImage's
  // == compares both along with the pixels. The point count is read at the time of the call, so it
  // must still be the one the window drew with.
  QImage Drawn(int block) const {
    QImage expected(form->Image1->PictureSize(), QImage::Format_RGB32);
    hq::DrawSample(expected, form->Memo2->document()->findBlockByNumber(block).text().toStdString(),
                   form->SpinEdit1->Value());
    return expected;
  }

  // Whether the first `rows` displayed rows of the block hold all that fits:
  // the character after each would pass the right edge.
  ::testing::AssertionResult RowsFilled(const QTextBlock& block, int rows) const {
    const QTextLayout* layout = block.layout();
    const QFontMetricsF metrics(form->Memo2->font());
    const QString text = block.text();
    // A last row may end early because the text does, so it proves nothing. The block therefore
    // needs at least one row more than those checked, which also means that a character follows
    // each checked row.
    if (layout->lineCount() <= rows) return ::testing::AssertionFailure() << layout->lineCount() << " rows only";
    for (int i = 0; i < rows; ++i) {
      const QTextLine row = layout->lineAt(i);
      const int next = row.textStart() + row.textLength();
      // One character more than the row holds. For a row that starts at 40 with 38 characters this
      // measures mid(40, 39), the row plus the first character of the next one.
      const qreal widthWithNext = metrics.horizontalAdvance(text.mid(row.textStart(), row.textLength() + 1));
      // If that wider text still fits, the break came too early, as it does when wrapping at
      // blanks or word boundaries.
      if (widthWithNext <= row.width())
        return ::testing::AssertionFailure()
               << "row " << i << " ends before \"" << text.mid(next, 8).toStdString()
               << "\" with room left: " << row.naturalTextWidth() << " of " << row.width();
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(ControlsTest, PastingAnEmptyClipboardChangesNothingAndTextStillPastes) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (TMemo* memo : Memos()) {
    const QString before = memo->toPlainText();
    memo->setFocus();
    // The caret goes to the end so that each paste appends and the expected text is simply the old
    // text plus the pasted one.
    memo->moveCursor(QTextCursor::End);
    // Data without any format: what an emptied clipboard offers.
    clipboard->setMimeData(new QMimeData);
    // Both paste shortcuts are tried on the data without formats, then Ctrl+V once more after
    // clear(), the other way to empty a clipboard. One comparison afterwards covers all three.
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
    clipboard->clear();
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), before) << memo->accessibleName().toStdString();

    clipboard->setText(QStringLiteral("0.125,pasted"));
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), before + "0.125,pasted") << memo->accessibleName().toStdString();
    // This data offers HTML and plain text with different words, so the result shows which was
    // taken: "plain" must arrive and "bold" must not. The clipboard owns the object once it is
    // set, so nothing here deletes it.
    auto* html = new QMimeData;
    html->setHtml(QStringLiteral("<b>bold</b>"));
    html->setText(QStringLiteral("plain"));
    clipboard->setMimeData(html);
    QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(memo->toPlainText(), before + "0.125,pastedplain") << memo->accessibleName().toStdString();
  }
  clipboard->clear();
}

TEST_F(ControlsTest, AtTenPointsTheFirstRowOfASampleLineHoldsAllThatFits) {
  // Ten values make a list line too long for one row at this font, which RowsFilled needs: it
  // fails on a line that does not wrap.
  form->SpinEdit1->SetValue(10);
  ASSERT_TRUE(CloseMessage([&] { form->SearchBtn3->click(); }).shown);
  EXPECT_TRUE(RowsFilled(form->Memo2->document()->firstBlock(), 1));
  // The yellow boxes still wrap at blanks.
  const QTextBlock puzzle = form->Memo1->document()->findBlockByNumber(2);
  // Without a second row there would be no break to look at, and the check of the last character
  // would say nothing.
  ASSERT_GT(puzzle.layout()->lineCount(), 1);
  const QTextLine first = puzzle.layout()->lineAt(0);
  // A break at a word boundary leaves the blank at the end of the row it closes, so the first
  // row's last character is a blank, not part of a word.
  EXPECT_EQ(puzzle.text().at(first.textStart() + first.textLength() - 1), u' ');
}

TEST_F(ControlsTest, AMegabyteLinePastedInTheListWrapsAtTheEdgeAndDraws) {
  // A sample-like line without blanks, as pasted: 0.125,0.250,...
  QString line;
  while (line.size() < (1 << 20)) line += QStringLiteral("0.%1,").arg(line.size() % 1000, 3, 10, QChar(u'0'));
  // The line grows by six characters a step and each value is the length so far modulo 1000:
  // 0.000,0.006,0.012, and so on. The loop ends at the first multiple of six that reaches 1048576,
  // which is 1048578 characters.
  QGuiApplication::clipboard()->setText(line);
  form->Memo2->setFocus();
  QTest::keyClick(form->Memo2, Qt::Key_V, Qt::ControlModifier);
  QGuiApplication::clipboard()->clear();
  const QTextBlock block = form->Memo2->document()->firstBlock();
  ASSERT_EQ(block.text(), line);
  // Laid out (in well under a second; wrapping at word boundaries takes
  // minutes), every row full.
  QTest::keyClick(form->Memo2, Qt::Key_Home, Qt::ControlModifier);
  // Clicking needs the block's row positions, so the layout has to exist by the time this returns.
  // The checks below read that same layout.
  QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton, {}, PointOnLine(0));
  EXPECT_TRUE(RowsFilled(block, 20));
  // The last row must end where the text ends; otherwise the layout stopped part of the way
  // through the line.
  const QTextLine last = block.layout()->lineAt(block.layout()->lineCount() - 1);
  EXPECT_EQ(last.textStart() + last.textLength(), line.size());
  // The click read the line's first 4096 characters.
  QImage expected(form->Image1->PictureSize(), QImage::Format_RGB32);
  // The cut at 4096 leaves 682 whole values (4092 characters) and the four characters "0.09" of
  // the next. The expected picture is drawn from exactly that text, so the window has to cut at
  // the same place.
  hq::DrawSample(expected, line.left(4096).toStdString(), form->SpinEdit1->Value());
  EXPECT_EQ(form->Image1->Picture(), expected);
}

TEST_F(ControlsTest, AnAccessibilityPressDuringAMessageStartsNothing) {
  form->SpinEdit1->SetValue(3);
  UrlRecorder recorder;
  // StaticText1 is among the buttons pressed below. With the recorder handling both schemes, a
  // link that did open would be noted there instead of starting a browser.
  for (const char* scheme : {"http", "https"}) QDesktopServices::setUrlHandler(scheme, &recorder, "Open");
  std::set<QWidget*> boxes;
  // Set once, by poll, to the box that Method 3's run shows. Until then closer does nothing, and
  // afterwards it closes any box but this one.
  QMessageBox* first = nullptr;
  QString listUnderTheBox;
  int tagUnderTheBox = -1;
  // A timer does not fire while its own slot runs, so boxes that should
  // not be there are closed by another one.
  QTimer closer;
  closer.setInterval(5);
  // This timer keeps the test from hanging when a press wrongly opens a second box: it records
  // that box for the count below and dismisses it.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !first || box == first) return;
    boxes.insert(box);
    box->button(QMessageBox::Ok)->click();
  });
  closer.start();
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The presses happen once, under the first box. Later ticks return here.
    if (!box || first) return;
    first = box;
    boxes.insert(box);
    const QString press = QAccessibleActionInterface::pressAction();
    QPushButton* buttons[] = {form->SearchBtn4, form->ErrorBtn1,   form->ErrBtn2,
                              form->SearchBtn3, form->ShowHideBtn, form->StaticText1};
    for (QPushButton* b : buttons) {
      // The press goes through the accessibility interface, as a screen reader sends it. Modality
      // holds back mouse and keyboard input but not such a call, so the window itself has to
      // refuse it.
      QAccessibleActionInterface* action = QAccessible::queryAccessibleInterface(b)->actionInterface();
      ASSERT_TRUE(action->actionNames().contains(press));
      action->doAction(press);
    }
    form->DrawSampleAction->trigger();
    QTest::qWait(300);  // pressing animates for a moment
    // The list and the tag are read while the box is still open, so that a change made under it
    // shows even if the end of the run would cover it up.
    listUnderTheBox = form->Memo2->toPlainText();
    tagUnderTheBox = form->Memo4->property("Tag").toInt();
    box->button(QMessageBox::Ok)->click();
  });
  poll.start();
  // The click comes back after the box is closed. Both timers fire in the message's event loop
  // inside this call, which is why they are started before it and stopped after it.
  QTest::mouseClick(form->SearchBtn3, Qt::LeftButton);
  poll.stop();
  closer.stop();
  for (const char* scheme : {"http", "https"}) QDesktopServices::unsetUrlHandler(scheme);

  // One box in the set means that none of the presses brought up a message of its own.
  EXPECT_EQ(boxes.size(), 1u);
  const QStringList lines = MemoLines(form->Memo2);
  EXPECT_EQ(lines.size(), 100);  // Method 3's list, not Method 4's
  EXPECT_TRUE(lines.first().endsWith("Success,") || lines.first().endsWith("Fail,"));
  EXPECT_EQ(listUnderTheBox, form->Memo2->toPlainText());
  // ShowHideBtn flips this tag between 0 and 1. Zero both under the box and afterwards shows that
  // its press was dropped, not carried out late.
  EXPECT_EQ(tagUnderTheBox, 0);
  EXPECT_EQ(form->Memo4->property("Tag").toInt(), 0);
  // DrawSampleAction was triggered too, and a drawing would have left a picture here.
  EXPECT_TRUE(form->Image1->Picture().isNull());
  EXPECT_TRUE(recorder.opened.isEmpty());
  // And afterwards the buttons work again.
  EXPECT_TRUE(CloseMessage([&] { form->SearchBtn4->click(); }).shown);
}

TEST_F(ControlsTest, ReturnAndEnterPressAFocusedButton) {
  struct Case {
    QPushButton* button;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Part of the message that tells which run took place. The leading blank keeps a longer number
    // with the same ending, such as 21000000, from matching.
    const char* trials;
  };
  // Return and the keypad's Enter are different keys in Qt, and the keypad's comes with its own
  // modifier, so both appear here.
  const Case cases[] = {{form->SearchBtn3, Qt::Key_Return, Qt::NoModifier, " 1000000 trials"},
                        {form->ErrorBtn1, Qt::Key_Enter, Qt::KeypadModifier, " 100000 trials"},
                        {form->SearchBtn4, Qt::Key_Enter, Qt::KeypadModifier, " 1000000 trials"}};
  for (const Case& c : cases) {
    c.button->setFocus();
    const ClosedBox box = CloseMessage([&] { QTest::keyClick(c.button, c.key, c.modifiers); });
    EXPECT_TRUE(box.text.contains(c.trials)) << c.button->text().toStdString() << ": " << box.text.toStdString();
  }
  form->ShowHideBtn->setFocus();
  QTest::keyClick(form->ShowHideBtn, Qt::Key_Return);
  // The two presses are checked separately because together they cancel out: Return takes the tag
  // from 0 to 1 and Enter takes it back. A single check at the end would also pass if neither key
  // worked.
  EXPECT_EQ(form->Memo4->property("Tag").toInt(), 1);
  QTest::keyClick(form->ShowHideBtn, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(form->Memo4->property("Tag").toInt(), 0);
  // In the point-count field Enter starts nothing.
  form->Memo2->setPlainText("kept");
  QLineEdit* field = form->SpinEdit1->Edit();
  field->setFocus();
  // CloseMessage is used here to show that no message comes. A run would also have replaced the
  // "kept" in the list.
  const ClosedBox none = CloseMessage([&] { QTest::keyClick(field, Qt::Key_Return); });
  EXPECT_FALSE(none.shown);
  EXPECT_EQ(form->Memo2->toPlainText(), "kept");
  EXPECT_EQ(field->text(), "3");
}

TEST_F(ControlsTest, CtrlReturnDrawsTheCaretsLineAndChangesNoText) {
  const QString text = "0.100,0.200,0.300,Fail,\n0.000,0.250,0.500,Success,\nThere are 1 successes\n";
  form->Memo2->setPlainText(text);
  form->Memo2->setFocus();
  QTextCursor c(form->Memo2->document()->findBlockByNumber(1));
  c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 7);
  form->Memo2->setTextCursor(c);
  QTest::keyClick(form->Memo2, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(form->Image1->Picture(), Drawn(1));
  EXPECT_EQ(form->Memo2->toPlainText(), text);
  EXPECT_EQ(form->Memo2->textCursor().position(), c.position());
  QTest::keyClick(form->Memo2, Qt::Key_Up);  // a caret move draws nothing
  EXPECT_EQ(form->Image1->Picture(), Drawn(1));
  QTest::keyClick(form->Memo2, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(form->Image1->Picture(), Drawn(0));
  EXPECT_EQ(form->Memo2->toPlainText(), text);
}

TEST_F(ControlsTest, CtrlReturnDrawsAlsoWhenNoShortcutSeesIt) {
  // Without a window manager the window may never become active, and Qt
  // then matches no shortcut: the key comes to the list as a key press.
  const QString text = "0.100,0.200,0.300,Fail,\n0.000,0.250,0.500,Success,\n";
  form->Memo2->setPlainText(text);
  form->Memo2->setTextCursor(QTextCursor(form->Memo2->document()->findBlockByNumber(1)));
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::ControlModifier},
                                                            {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier}};
  for (const auto& [key, modifiers] : keys) {
    // The picture is emptied before each key. Both keys draw the same line, so otherwise the
    // second could pass on the picture the first one left.
    form->Image1->SetPicture(QImage());
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    // sendEvent hands the press straight to the list, whereas QTest::keyClick would offer it to
    // the shortcuts first.
    QApplication::sendEvent(form->Memo2, &press);
    EXPECT_EQ(form->Image1->Picture(), Drawn(1)) << key;
    EXPECT_EQ(form->Memo2->toPlainText(), text);
  }
}

TEST_F(ControlsTest, TheListsContextMenuDrawsTheLineItWasOpenedOn) {
  form->Memo2->setPlainText("0.100,0.200,0.300,Fail,\n0.000,0.250,0.500,Success,\n0.700,OK\n");
  struct Case {
    QContextMenuEvent::Reason reason;
    int caretLine;
    int menuLine;
  };
  // With the mouse, the line under the pointer; from the keyboard, the caret's.
  const Case cases[] = {{QContextMenuEvent::Mouse, 0, 2}, {QContextMenuEvent::Keyboard, 1, 1}};
  for (const Case& c : cases) {
    form->Memo2->setTextCursor(QTextCursor(form->Memo2->document()->findBlockByNumber(c.caretLine)));
    QStringList entries;
    // The menu runs its own event loop inside the sendEvent below, so the code that reads and
    // answers it has to be queued beforehand.
    QTimer::singleShot(50, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      for (QAction* a : menu->actions()) {
        entries << a->text();
        if (a->text() == "Draw this sample") menu->setActiveAction(a);
      }
      // If the entry was not found, the menu is closed instead. Either way it goes away, sendEvent
      // returns and the expectations below report the result.
      if (menu->activeAction())
        QTest::keyClick(menu, Qt::Key_Return);
      else
        menu->close();
    });
    const QPoint at = PointOnLine(c.menuLine);
    QContextMenuEvent event(c.reason, at, form->Memo2->viewport()->mapToGlobal(at));
    // A mouse menu event arrives at the viewport, which lies under the pointer, and a keyboard one
    // at the widget that has the focus, the list itself.
    QApplication::sendEvent(
        c.reason == QContextMenuEvent::Mouse ? form->Memo2->viewport() : static_cast<QWidget*>(form->Memo2), &event);
    EXPECT_TRUE(entries.contains("Draw this sample")) << entries.join(" | ").toStdString();
    EXPECT_EQ(form->Image1->Picture(), Drawn(c.menuLine)) << c.menuLine;
  }
}

// The one line the diagram draws carries the mark, across the whole width
// of its rows: its text and its line break, nothing of another line.
::testing::AssertionResult MarksOnly(const TMemo* memo, const QTextBlock& line) {
  const QList<QTextEdit::ExtraSelection> marks = memo->extraSelections();
  if (marks.isEmpty()) return ::testing::AssertionFailure() << "no mark";
  // A block's length counts its line break. A line of 23 characters at position 0 has length 24,
  // so end is 24 and the text alone ends at end - 1, or 23.
  const int start = line.position(), end = line.position() + line.length();
  int first = INT_MAX, last = -1;
  for (const QTextEdit::ExtraSelection& m : marks) {
    if (!m.format.boolProperty(QTextFormat::FullWidthSelection))
      return ::testing::AssertionFailure() << "not across the rows";
    if (m.cursor.selectionStart() < start || m.cursor.selectionEnd() > end)
      return ::testing::AssertionFailure() << "marks " << m.cursor.selectionStart() << ".." << m.cursor.selectionEnd()
                                           << " beyond " << start << ".." << end;
    first = std::min(first, m.cursor.selectionStart());
    last = std::max(last, m.cursor.selectionEnd());
  }
  // Several selections may make up the mark, so their outer bounds are compared. The mark must
  // begin with the line and reach at least the end of its text; including the break is allowed but
  // not required.
  if (first != start || last < end - 1) return ::testing::AssertionFailure() << "marks " << first << ".." << last;
  return ::testing::AssertionSuccess();
}

TEST_F(ControlsTest, TheDrawnLineIsMarkedAcrossItsRowsUntilTheNextDrawingOrRun) {
  form->SpinEdit1->SetValue(10);
  ASSERT_TRUE(CloseMessage([&] { form->SearchBtn3->click(); }).shown);
  QTextDocument* doc = form->Memo2->document();
  // The mark is to be seen on a line of more than one row, so the test stops here if the line fits
  // in one.
  ASSERT_GT(doc->findBlockByNumber(3).layout()->lineCount(), 1) << "ten values should wrap";
  EXPECT_TRUE(form->Memo2->extraSelections().isEmpty());
  QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton, {}, PointOnLine(3));
  EXPECT_TRUE(MarksOnly(form->Memo2, doc->findBlockByNumber(3)));
  QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton, {}, PointOnLine(5));
  EXPECT_TRUE(MarksOnly(form->Memo2, doc->findBlockByNumber(5)));
  // The mark is no selection: the caret, copying and typing are as before.
  const QString before = form->Memo2->toPlainText();
  EXPECT_FALSE(form->Memo2->textCursor().hasSelection());
  QTest::keyClick(form->Memo2, Qt::Key_Home);
  // Two steps with Shift from the start of the row select "0.", and the clipboard must then hold
  // just that, not the marked line.
  QTest::keyClick(form->Memo2, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(form->Memo2, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(form->Memo2, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "0.");
  QTest::keyClick(form->Memo2, Qt::Key_End);
  QString typed = before;
  // End drops the selection, so the x is inserted and replaces nothing. Its place is read from the
  // caret before typing, while the position still fits the old text.
  typed.insert(form->Memo2->textCursor().position(), u'x');
  QTest::keyClicks(form->Memo2, "x");
  EXPECT_EQ(form->Memo2->toPlainText(), typed);
  QGuiApplication::clipboard()->clear();
  // The drawn text changed, so the mark went; drawing marks it again.
  QApplication::processEvents();
  EXPECT_TRUE(form->Memo2->extraSelections().isEmpty());
  QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton, {}, PointOnLine(5));
  EXPECT_TRUE(MarksOnly(form->Memo2, doc->findBlockByNumber(5)));
  // A new run takes the mark, with the lines it was on.
  ASSERT_TRUE(CloseMessage([&] { form->SearchBtn4->click(); }).shown);
  EXPECT_TRUE(form->Memo2->extraSelections().isEmpty());
}

// The mark stays on the text that was drawn: lines typed before or after
// it stay unmarked, and an edit of the drawn text itself takes the mark.
TEST_F(ControlsTest, TheMarkCoversTheDrawnTextAndGoesWhenItChanges) {
  const QString text = "0.100,0.200,0.300,Fail,\n0.000,0.250,0.500,Success,\n0.700,OK";
  struct Case {
    const char* name;
    int drawn;  // the line clicked
    int caret;  // the line of the caret, then where in it (-1: its end)
    int at;
    const char* keys;  // \n is Return, \b Backspace
    int marked;        // the line marked afterwards; -1: none
  };
  const Case cases[] = {
      {"a line typed after it", 1, 1, -1, "\n0.9,", 1},
      {"a line typed before it", 1, 0, -1, "\n0.9,", 2},
      {"an empty line before it", 1, 1, 0, "\n", 2},
      {"a line typed after the last", 2, 2, -1, "\n0.9,", 2},
      {"typing in another line", 1, 0, 3, "5", 1},
      {"removing the line before it", 1, 0, -1, "\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b", 1},
      {"typing inside it", 1, 1, 3, "5", -1},
      {"typing at its end", 1, 1, -1, "5", -1},
      {"typing at its start", 1, 1, 0, "5", -1},
      {"a line break inside it", 1, 1, 6, "\n", -1},
      {"deleting its last character", 1, 1, -1, "\b", -1},
      {"joining it to the line before", 1, 1, 0, "\b", -1},
      {"joining the next line to it", 0, 0, -1, "\x7f", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->Memo2->setPlainText(text);
    // Work still queued from replacing the text is done now, so that it cannot touch the mark the
    // click is about to set.
    QApplication::processEvents();
    QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton, {}, PointOnLine(c.drawn));
    // The text is kept because the edit may shift line numbers. Afterwards it tells whether the
    // marked line is still the one that was drawn.
    const QString drawn = form->Memo2->document()->findBlockByNumber(c.drawn).text();
    ASSERT_TRUE(MarksOnly(form->Memo2, form->Memo2->document()->findBlockByNumber(c.drawn)));
    const QTextBlock caretLine = form->Memo2->document()->findBlockByNumber(c.caret);
    QTextCursor caret(caretLine);
    caret.setPosition(caretLine.position() + (c.at < 0 ? caretLine.length() - 1 : c.at));
    form->Memo2->setTextCursor(caret);
    for (const char* k = c.keys; *k; ++k) {
      if (*k == '\n')
        QTest::keyClick(form->Memo2, Qt::Key_Return);
      else if (*k == '\b')
        QTest::keyClick(form->Memo2, Qt::Key_Backspace);
      else if (*k == '\x7f')
        QTest::keyClick(form->Memo2, Qt::Key_Delete);
      else
        QTest::keyClick(form->Memo2, *k);
    }
    // The mark may be updated from the event loop rather than during the key press, so events run
    // before it is checked.
    QApplication::processEvents();
    if (c.marked < 0) {
      EXPECT_TRUE(form->Memo2->extraSelections().isEmpty());
    } else {
      const QTextBlock marked = form->Memo2->document()->findBlockByNumber(c.marked);
      EXPECT_EQ(marked.text(), drawn);
      EXPECT_TRUE(MarksOnly(form->Memo2, marked));
    }
  }
}

TEST_F(ControlsTest, TheDiagramsDescriptionSaysWhatItShowsAfterEveryDrawing) {
  form->Memo2->setPlainText("0.000,0.250,0.500,Success,\nThere are 57 successes in 100 trials, P=0.57\n");
  // Asks anew on each call, so that every expectation sees the description as it is after the
  // latest drawing.
  const auto description = [&] {
    return QAccessible::queryAccessibleInterface(form->Image1)->text(QAccessible::Description);
  };
  QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton, {}, PointOnLine(0));
  EXPECT_EQ(description(), "3 points at 0.000, 0.250, 0.500; diameters through the first 2");
  // The summary line contains numbers, P=0.57 among them, yet none of them may be taken for a
  // point.
  QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton, {}, PointOnLine(1));
  EXPECT_EQ(description(), "Empty circle");
  // The same line is now drawn with a point count of 10. At 3 the diameters went through two of
  // the three points; at 10 they go through all three that the line has.
  form->SpinEdit1->SetValue(10);
  QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton, {}, PointOnLine(0));
  EXPECT_EQ(description(), "3 points at 0.000, 0.250, 0.500; diameters through all");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Image1)->text(QAccessible::Name), "Sample diagram");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(form->Image1)->role(), QAccessible::Graphic);
}

TEST_F(ControlsTest, NoTooltipRepeatsANameAndTheSpoilerCaptionIsAnnouncedOnce) {
  for (TMemo* memo : Memos()) EXPECT_TRUE(memo->toolTip().isEmpty()) << memo->accessibleName().toStdString();
  for (QWidget* w : form->findChildren<QWidget*>()) {
    // A widget without a tooltip has nothing to repeat, and an empty tooltip would match an empty
    // name.
    if (w->toolTip().isEmpty()) continue;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    EXPECT_NE(w->toolTip(), a->text(QAccessible::Name)) << w->metaObject()->className();
  }
  const QString caption = "Spoilers - click \"Good\" buttons below, or click here to view/hide analytical solution";
  QAccessibleInterface* spoiler = QAccessible::queryAccessibleInterface(form->ShowHideBtn);
  EXPECT_EQ(spoiler->text(QAccessible::Name), caption);
  // A caption held in a child label would be an accessible object of its own and be read out a
  // second time.
  EXPECT_EQ(spoiler->childCount(), 0);
  EXPECT_EQ(form->StaticText1->toolTip(), TForm1::CreditUrl().toString());
}

// The window's start loads neither Highway's library nor the pool's
// threads; a method's button that goes down does, before its click.
TEST_F(ControlsTest, TheEngineGetsReadyAsAMethodsButtonGoesDown) {
  // With RTLD_NOLOAD, dlopen returns a handle for a library that is already in the process and
  // null otherwise, so asking does not load it.
  const auto highwayLoaded = [] { return dlopen(hq::HighwayLibrary(), RTLD_LAZY | RTLD_NOLOAD) != nullptr; };
  // This check and the next need a process in which no method's button has gone down yet, since
  // the library and the shared pool belong to the whole process.
  EXPECT_FALSE(highwayLoaded());
  EXPECT_EQ(hq::ThreadPool::Shared().Size(), 0u);
  // A press without a release: whatever is ready after this line was started by the button going
  // down, not by a click.
  QTest::mousePress(form->SearchBtn4, Qt::LeftButton);
  EXPECT_TRUE(highwayLoaded());
  // hardware_concurrency() may return 0 when the number is unknown. Raised to 1 it gives 0 here,
  // where 0 - 1 in unsigned arithmetic would be a huge number. With 8 cores the pool must have at
  // least 7 threads.
  EXPECT_GE(hq::ThreadPool::Shared().Size(), std::max(1u, std::thread::hardware_concurrency()) - 1);
  // Released off the button: no click, no run.
  const ClosedBox none =
      CloseMessage([&] { QTest::mouseRelease(form->SearchBtn4, Qt::LeftButton, {}, QPoint(-5, -5)); });
  EXPECT_FALSE(none.shown);
}

// Counts the paint events its widgets receive.
class PaintCounter : public QObject {
 public:
  std::map<QObject*, int> painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The map creates a count of 0 for an object it has not seen, so no widget has to be entered
    // beforehand.
    if (event->type() == QEvent::Paint) ++painted[watched];
    // False passes the event on, so the widget still paints as usual.
    return false;
  }
};

// Memo1 and Memo4 share one place; drawing the one behind as well would
// cost the window's first drawing its text's layout and glyphs for nothing.
TEST_F(ControlsTest, OfTheTwoBoxesInOnePlaceOnlyTheOneInFrontIsDrawn) {
  PaintCounter counter;
  // A text box paints its text in its viewport, so the filter goes there and not on the box. Qt
  // removes the filter by itself when the counter is destroyed at the end of the test.
  for (TMemo* memo : {form->Memo1, form->Memo4}) memo->viewport()->installEventFilter(&counter);
  const auto drawn = [&](TMemo* memo) { return counter.painted[memo->viewport()]; };
  // grab() renders the window and its visible children before it returns, so the counts can be
  // read without waiting for the event loop.
  form->grab();
  EXPECT_GT(drawn(form->Memo1), 0);
  EXPECT_EQ(drawn(form->Memo4), 0);
  form->ShowHideBtn->click();  // the analytical solution in front
  // Memo1 was painted by the first grab. Without a fresh start its count could not show that it is
  // now left out.
  counter.painted.clear();
  form->grab();
  EXPECT_EQ(drawn(form->Memo1), 0);
  EXPECT_GT(drawn(form->Memo4), 0);
  form->ShowHideBtn->click();
}

// A dark desktop's palette, as GTK's Adwaita dark gives it.
QPalette DarkPalette() {
  // The two colours are those of buttons and of the window. Qt derives the other roles from them,
  // and the lines below replace the ones whose exact value matters.
  QPalette p(QColor(0x35, 0x35, 0x35), QColor(0x24, 0x24, 0x24));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(role, QColor(0xee, 0xee, 0xee));
  p.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
  p.setColor(QPalette::Link, QColor(0x99, 0xc1, 0xf1));
  return p;
}

// The highest contrast of any pixel of the picture against the colour.
double BestContrast(const QImage& picture, const QColor& against) {
  // 1 is the ratio of a colour with itself, the lowest there is. It is also the result for an
  // empty picture, which then fails any check for 4.5.
  double best = 1;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      best = std::max(best, hq::ContrastRatio(picture.pixelColor(x, y), against));
  return best;
}

TEST(Palette, TheTextBoxesAndTheCreditLineReadWellOnALightAndADarkDesktop) {
  // The palette belongs to the whole application, so it is put back at the end for the tests that
  // follow.
  const QPalette saved = QApplication::palette();
  struct Case {
    const char* name;
    QPalette palette;
  };
  const Case cases[] = {{"light", QApplication::style()->standardPalette()}, {"dark", DarkPalette()}};
  for (const Case& c : cases) {
    // The palette is set before the form is built, so that colours chosen in its constructor are
    // chosen for this desktop.
    QApplication::setPalette(c.palette);
    TForm1 form;
    form.Memo2->setPlainText("0.100,0.200,0.300,Fail,");
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The expected colours are the same in both cases: the boxes keep their light background and
    // black text on a dark desktop too.
    const std::pair<TMemo*, QColor> boxes[] = {{form.Memo1, QColor(255, 255, 210)},
                                               {form.Memo3, QColor(255, 255, 210)},
                                               {form.Memo4, QColor(255, 255, 210)},
                                               {form.Memo2, QColor(Qt::white)}};
    for (const auto& [memo, colour] : boxes) {
      EXPECT_EQ(memo->palette().color(QPalette::Base), colour) << c.name;
      EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(Qt::black)) << c.name;
      // Its text as drawn: the darkest strokes reach 4.5:1 on the box.
      const QImage text = memo->viewport()->grab().toImage();
      EXPECT_GE(BestContrast(text, colour), 4.5) << c.name << " " << memo->accessibleName().toStdString();
    }
    // The drawn line's mark under its text.
    EXPECT_GE(hq::ContrastRatio(form.Memo2->palette().color(QPalette::Text), TMemo::MarkColour()), 4.5) << c.name;
    // A point near the top left corner lies on the only line, so this click draws it and sets the
    // mark that is checked next.
    QTest::mouseClick(form.Memo2->viewport(), Qt::LeftButton, {}, QPoint(8, 8));
    ASSERT_FALSE(form.Memo2->extraSelections().isEmpty());
    // The mark must name its text colour itself and agree with the box, so that the ratio computed
    // above holds for the text on it.
    for (const QTextEdit::ExtraSelection& mark : form.Memo2->extraSelections())
      EXPECT_EQ(mark.format.foreground().color(), form.Memo2->palette().color(QPalette::Text)) << c.name;
    EXPECT_GE(BestContrast(form.Memo2->viewport()->grab().toImage(), TMemo::MarkColour()), 4.5) << c.name;
    // The credit line on the window's background.
    const QColor background = form.palette().color(form.backgroundRole());
    // Grabbed from the form, not from the label, so that the window's background behind the text
    // is in the picture.
    const QImage credit = form.grab(form.StaticText1->geometry()).toImage();
    EXPECT_GE(BestContrast(credit, background), 4.5) << c.name;
    EXPECT_GE(hq::ContrastRatio(form.StaticText1->TextColour(), background), 4.5) << c.name;
    // Pressed it stays a line of text: only the background and the text's
    // own colour (with its smoothed edges) show.
    QTest::mousePress(form.StaticText1, Qt::LeftButton, {}, QPoint(5, form.StaticText1->height() / 2));
    const QImage pressed = form.grab(form.StaticText1->geometry()).toImage();
    // Pixels near the left corners lie outside the text, where a pressed button's frame or shading
    // would show.
    EXPECT_EQ(pressed.pixelColor(2, 2), background) << c.name;
    EXPECT_EQ(pressed.pixelColor(2, pressed.height() - 3), background) << c.name;
    EXPECT_EQ(pressed, credit) << c.name;
    // The button is let go without a release event, so there is no click and the credit link is
    // not opened.
    form.StaticText1->setDown(false);
  }
  QApplication::setPalette(saved);
}

}  // namespace
