// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>
#include <memory>
#include <optional>

#include "simulation/run.h"
#include "tests/fixed_source.h"
#include "tests/window_helpers.h"
#include "texts/texts.h"
#include "window/TForm1.h"
#include "window/TImage.h"
#include "window/TSpinEdit.h"
#include "window/platform.h"

namespace {

// Drives the real window with simulated keys and clicks and checks what it lists, reports and
// leaves unchanged. Most tests set the point count, press a method button, take the result message
// from CloseMessage and then read the lines in Memo2. A modal box keeps the triggering call from
// returning, so whatever must happen while a box is open runs from a timer started before the
// trigger. The fixture builds a new window for each test, so neither list nor count carries over.
// The test of the title from a path needs no window.
class WindowTest : public FormTest {
 protected:
  // Types into the point-count field, replacing its text.
  void TypeCount(const QString& keys) {
    QLineEdit* edit = form->SpinEdit1->Edit();
    edit->setFocus();
    edit->selectAll();
    // Delete clears the selection, so even the first typed key meets an empty field. Unlike
    // setText, these keys pass through the field's own key handling.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, keys);
  }

  // The click returns only after the box is closed. If no box opens, the result has shown false,
  // which is why callers assert it before going on.
  ClosedBox Press(QPushButton* button) {
    return CloseMessage([&] { QTest::mouseClick(button, Qt::LeftButton); });
  }
};

TEST_F(WindowTest, OpensWithTheFieldAtThreeAndNothingListed) {
  EXPECT_EQ(form->windowTitle(), "Hemiquest");
  EXPECT_EQ(form->SpinEdit1->Edit()->text(), "3");
  EXPECT_TRUE(form->Memo2->toPlainText().isEmpty());
  EXPECT_TRUE(form->Image1->Picture().isNull());
  EXPECT_EQ(QApplication::focusWidget(), form->Memo1);
  EXPECT_EQ(form->ErrorBtn1->text(), "Method 1 (Bad)");
  EXPECT_EQ(form->ErrBtn2->text(), "Mehtod 2 (Bad)");
  EXPECT_EQ(form->SearchBtn3->text(), "Method 3 (Good)");
  EXPECT_EQ(form->SearchBtn4->text(), "Method 4 (Good)");
  EXPECT_EQ(form->Label1->text(), "# of points per circle ");
  EXPECT_EQ(form->Label2->text(), "First 100 samples (Click a line to see diagram)");
}

TEST_F(WindowTest, Method3WithFourPointsReportsAboutOneHalfAndLists100SortedLines) {
  TypeCount("4");
  const ClosedBox box = Press(form->SearchBtn3);
  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.title, hq::ApplicationTitle());
  EXPECT_EQ(box.icon, QMessageBox::NoIcon);
  EXPECT_EQ(box.buttons, 1);
  // Escaped because a plain point in a pattern would match any character.
  const QString separator = QRegularExpression::escape(QLocale::system().decimalPoint());
  const QRegularExpression format(R"(^(\d+) successes in 1000000 trials \(Probability: (\d))" + separator +
                                  R"((\d{3}) \)$)");
  const auto match = format.match(box.text);
  ASSERT_TRUE(match.hasMatch()) << box.text.toStdString();
  // Taken from the full count, since the message rounds the probability to three places.
  const double p = match.captured(1).toDouble() / 1e6;
  // The standard deviation is sqrt(0.5 * 0.5 / 1000000) = 0.0005, so six of them accept 497000 to
  // 503000 successes. The seed is not fixed here, and a narrower band would fail now and then by
  // chance.
  EXPECT_NEAR(p, 0.5, 6 * 0.0005);

  const QStringList lines = MemoLines(form->Memo2);
  ASSERT_EQ(lines.size(), 100);
  const QRegularExpression sample(R"(^(\d\.\d{3},){4}(Success|Fail),$)");
  for (const QString& line : lines) {
    EXPECT_TRUE(sample.match(line).hasMatch()) << line.toStdString();
    const QStringList v = Values(line);
    // Equal neighbours are allowed, since two different points can round to the same three digits.
    // Values has already dropped the verdict and the empty part after the last comma.
    for (int j = 1; j < v.size(); ++j) EXPECT_LE(v[j - 1].toDouble(), v[j].toDouble());
  }
}

TEST_F(WindowTest, EveryButtonRunsItsMethodAndOnlyTheGoodOnesList) {
  struct Case {
    QPushButton* button;
    int trials;
    int lines;
  };
  TypeCount("5");
  // The order matters: each method that lists nothing runs right after one that fills the list, so
  // 0 lines also shows that the earlier list was cleared.
  const Case cases[] = {{form->SearchBtn3, 1000000, 100},
                        {form->ErrorBtn1, 100000, 0},
                        {form->SearchBtn4, 1000000, 101},
                        {form->ErrBtn2, 1000000, 0}};
  for (const Case& c : cases) {
    const ClosedBox box = Press(c.button);
    EXPECT_TRUE(box.text.contains(QString(" successes in %1 trials (Probability: ").arg(c.trials)))
        << box.text.toStdString();
    EXPECT_EQ(MemoLines(form->Memo2).size(), c.lines) << c.button->text().toStdString();
  }
}

TEST_F(WindowTest, Method4EndsItsListWithASummaryOfItsOKLines) {
  TypeCount("3");
  ASSERT_TRUE(Press(form->SearchBtn4).shown);
  const QStringList lines = MemoLines(form->Memo2);
  ASSERT_EQ(lines.size(), 101);
  const int ok = static_cast<int>(lines.filter(QRegularExpression(R"(^(\d\.\d{3},){3}OK$)")).size());
  const int fail = static_cast<int>(lines.filter(QRegularExpression(R"(^(\d\.\d{3},){3}Fail,$)")).size());
  // Together the two patterns must account for the hundred sample lines; the summary matches
  // neither.
  EXPECT_EQ(ok + fail, 100);
  // The user's separator between ASCII digits, whatever digits the locale has.
  const QString p = QString::number(ok / 100.0, 'f', 2).replace(u'.', QLocale::system().decimalPoint());
  // Built from the OK lines just counted, so the summary is held against the list itself: 74 of
  // them would need "There are 74 successes in 100 trials, P=0.74".
  EXPECT_EQ(lines.last(), QString("There are %1 successes in 100 trials, P=%2").arg(ok).arg(p));
}

TEST_F(WindowTest, APointCountOutsideTheBoundsRunsWithTheNearerBound) {
  struct Case {
    QString typed;
    int values;
    QString shown;
  };
  const Case cases[] = {{"25", 10, "10"}, {"0", 1, "1"}, {"-4", 1, "1"}};
  for (const Case& c : cases) {
    TypeCount(c.typed);
    ASSERT_TRUE(Press(form->SearchBtn3).shown);
    // The bound is also written back into the field, not just used for the run.
    EXPECT_EQ(form->SpinEdit1->Edit()->text(), c.shown);
    EXPECT_EQ(Values(MemoLines(form->Memo2).first()).size(), c.values) << c.typed.toStdString();
  }
}

TEST_F(WindowTest, PastedTextThatIsNoNumberRunsWithOnePointAndStays) {
  form->SpinEdit1->Edit()->setFocus();
  form->SpinEdit1->Edit()->setText("abc");  // as pasted
  // One point always lies in some semicircle, so every trial succeeds and the whole message can be
  // compared exactly.
  const ClosedBox box = Press(form->SearchBtn3);
  // The probability is written with the user's decimal separator.
  EXPECT_EQ(box.text,
            "1000000 successes in 1000000 trials (Probability: 1" + QLocale::system().decimalPoint() + "000 )");
  EXPECT_EQ(form->SpinEdit1->Edit()->text(), "abc");
}

TEST_F(WindowTest, AButtonPressedWithoutTakingFocusStillClampsTheCount) {
  // Space on a focused button, or an accessibility action, moves no focus.
  form->SearchBtn3->setFocus();
  // Set while the button keeps the focus, so the field never loses it during the press; the run
  // itself has to bring 25 down to 10.
  form->SpinEdit1->Edit()->setText("25");
  const ClosedBox box = CloseMessage([&] { QTest::keyClick(form->SearchBtn3, Qt::Key_Space); });
  ASSERT_TRUE(box.shown);
  EXPECT_EQ(form->SpinEdit1->Edit()->text(), "10");
  EXPECT_EQ(Values(MemoLines(form->Memo2).first()).size(), 10);
  // Hexadecimal in Pascal's notation: $A is 10. Text that is no number would run with one point,
  // so ten values show that it was read.
  form->SpinEdit1->Edit()->setText("$A");
  ASSERT_TRUE(CloseMessage([&] { form->SearchBtn3->click(); }).shown);
  EXPECT_EQ(Values(MemoLines(form->Memo2).first()).size(), 10);
}

// A runner that lists the trials of the given source one by one, as the
// run frame does, and counts the rest of them the same way.
TForm1::Runner FixedRunner(std::shared_ptr<hq::RandomSource> source) {
  // The runner holds its own share of the source, which therefore lives as long as the runner
  // does.
  return [source](const hq::ExperimentPlan& plan, const std::function<void(const std::string&)>& listed) {
    const hq::MethodParams& m = hq::Method(plan.method);
    std::vector<double> X(static_cast<std::size_t>(hq::kMaxPoints + 1));  // room for any method's test
    hq::ExperimentResult r;
    r.trials = plan.trials;
    r.sampleSuccesses =
        hq::ListTrials(m, *source, X.data(), plan.points, hq::kSampleTrials, [&](const std::string& line) {
          // Each line goes to the window as it comes. If the source throws midway, r is lost but
          // the lines already passed on stay listed.
          r.sampleLines.push_back(line);
          listed(line);
        });
    // The sample trials come off the total, 1000000 - 100 = 999900 here, so the plan must ask for
    // at least kSampleTrials. Listing has to come first, as both draw from the same source in
    // turn.
    const auto rest = static_cast<std::int32_t>(plan.trials) - hq::kSampleTrials;
    r.successes = static_cast<std::uint64_t>(r.sampleSuccesses +
                                             m.count[static_cast<std::size_t>(plan.points)](*source, X.data(), rest));
    return r;
  };
}

TEST_F(WindowTest, AnErrorDuringARunIsShownAndTheProgramGoesOn) {
  // Enough for 3 * 7 = 21 draws. With the field at 3 points that makes seven whole trials, and the
  // eighth finds the source empty.
  form->SetRunner(FixedRunner(std::make_shared<FixedSource>(std::vector<double>{0.1, 0.2, 0.3}, 3 * 7)));
  const ClosedBox box = Press(form->SearchBtn3);
  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.text, "The source ran dry");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(MemoLines(form->Memo2).size(), 7);
  // With no runner set, the window runs its ordinary million trials again.
  form->SetRunner(nullptr);
  EXPECT_TRUE(Press(form->SearchBtn3).text.contains("successes in 1000000 trials"));
}

TEST_F(WindowTest, TabReachesTheHiddenMemoWithoutRaisingIt) {
  // The full round, ending at Memo1, where it starts.
  const QWidget* expected[] = {form->SpinEdit1, form->Memo2,      form->ErrorBtn1,  form->ErrBtn2,     form->Memo3,
                               form->Memo4,     form->SearchBtn3, form->SearchBtn4, form->ShowHideBtn, form->Memo1};
  form->Memo1->setFocus();
  for (const QWidget* w : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w);
  }
  // Qt keeps sibling widgets in stacking order, the topmost last, and raising one moves it to the
  // end. Memo1 after Memo4 means Memo4 took the focus and still stayed beneath.
  const QObjectList& stack = form->Panel1->children();
  EXPECT_GT(stack.indexOf(form->Memo1), stack.indexOf(form->Memo4));
}

TEST_F(WindowTest, F1OpensTheAboutBoxAndEscapeClosesItChangingNothingElse) {
  form->Memo2->setPlainText("0.100,0.200,Fail,\n");
  form->SpinEdit1->Edit()->setFocus();
  QWidget* focused = QApplication::focusWidget();
  const QString list = form->Memo2->toPlainText();
  const QObjectList stack = form->Panel1->children();
  // Filled in while the box is open and checked after it has closed.
  struct Seen {
    bool open = false;
    QString title, name, text;
    QAccessible::Role role = QAccessible::NoRole;
    std::optional<QFontInfo> font;
  } seen;
  QTimer::singleShot(50, [&] {
    QWidget* box = QApplication::activeModalWidget();
    // A failed assertion leaves only this lambda, so the test itself stops at the check of
    // seen.open.
    ASSERT_NE(box, nullptr);
    seen.open = true;
    seen.title = box->windowTitle();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
    seen.name = a->text(QAccessible::Name);
    seen.role = a->role();
    seen.text = static_cast<QMessageBox*>(box)->text();
    if (const auto* label = box->findChild<QLabel*>("qt_msgbox_label")) seen.font = QFontInfo(label->font());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  ASSERT_TRUE(seen.open);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(seen.title, "About Hemiquest");
  EXPECT_EQ(seen.name, "About Hemiquest");
  EXPECT_EQ(seen.role, QAccessible::AlertMessage);  // read out as it opens
  for (const QString& part : {QString("Hemiquest " HEMIQUEST_VERSION), QString("MIT"), hq::texts::CreditText(),
                              hq::texts::HomePage(), QString("hemiquest --help"), QString("man hemiquest")})
    EXPECT_TRUE(seen.text.contains(part)) << part.toStdString();
  // In the window's font, not the desktop's smaller one.
  ASSERT_TRUE(seen.font.has_value());
  // QFontInfo tells the font really in use, which can differ from the one asked for.
  EXPECT_EQ(seen.font->family().toStdString(), QFontInfo(form->font()).family().toStdString());
  EXPECT_EQ(seen.font->pixelSize(), QFontInfo(form->font()).pixelSize());
  // Nothing else changed: not the list, the diagram, the stacking, the
  // field or where the focus was.
  EXPECT_EQ(form->Memo2->toPlainText(), list);
  EXPECT_TRUE(form->Image1->Picture().isNull());
  EXPECT_EQ(form->Panel1->children(), stack);
  EXPECT_EQ(form->SpinEdit1->Edit()->text(), "3");
  EXPECT_EQ(form->focusWidget(), focused);  // the window's, for when it is active again
}

// Ctrl+Q closes the window as its close button does, by its shortcut and
// as a key that no shortcut saw; over an open message it does nothing.
TEST_F(WindowTest, CtrlQClosesTheWindowButNotOverAnOpenMessage) {
  QAction* quit = nullptr;
  for (QAction* a : form->actions())
    if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_Q)) quit = a;
  ASSERT_NE(quit, nullptr);
  bool openUnderTheBox = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    // Stopped first, so that the events sent below cannot start this handler a second time.
    poll.stop();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier);
    // Sent straight to the window, past the blocking that a modal box puts on ordinary input; the
    // action is then triggered directly for the same reason.
    QApplication::sendEvent(form.get(), &key);
    quit->trigger();
    // Read before OK is clicked, while both should still be visible.
    openUnderTheBox = form->isVisible() && box->isVisible();
    box->button(QMessageBox::Ok)->click();
  });
  poll.start();
  QTest::mouseClick(form->ErrorBtn1, Qt::LeftButton);
  EXPECT_TRUE(openUnderTheBox);
  ASSERT_TRUE(form->isVisible());

  const QString list = "0.100,0.200,Fail,\n";
  for (const bool shortcut : {true, false}) {
    SCOPED_TRACE(shortcut ? "shortcut" : "key");
    // The round before closed the window, so it is shown and made active again.
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Memo2->setPlainText(list);
    form->Memo2->setFocus();
    if (shortcut) {
      QTest::keyClick(form->Memo2, Qt::Key_Q, Qt::ControlModifier);
    } else {
      // Delivered directly, the key skips shortcut matching. It carries the control character of
      // Ctrl+Q as its text (0x11 is 17, and Q is the 17th letter), which must not end up in the
      // list.
      QKeyEvent key(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier, QStringLiteral("\x11"));
      QApplication::sendEvent(form->Memo2, &key);
    }
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->Memo2->toPlainText(), list);
  }
}

TEST(ApplicationTitle, IsTheExecutableNameWithoutFolderOrExtension) {
  EXPECT_EQ(hq::TitleFromExecutable("/usr/bin/hemiquest"), "hemiquest");
  // The name ends at its first point, not its last, and capitals after the first letter become
  // small. The folder has to go first, or the point in "./hq" would leave nothing.
  EXPECT_EQ(hq::TitleFromExecutable("C:/Apps/HemiQuest.v2.exe"), "Hemiquest");
  EXPECT_EQ(hq::TitleFromExecutable("./hq"), "hq");
}

}  // namespace
