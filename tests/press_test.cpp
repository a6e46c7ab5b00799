// SPDX-License-Identifier: MIT
// A press, pressed again: the result message and the sample list of the
// second press are those of a first one.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "simulation/experiment.h"
#include "tests/window_helpers.h"
#include "window/TForm1.h"
#include "window/TMemo.h"
#include "window/platform.h"

namespace {

// Lists the given lines and reports `successes`.
TForm1::Runner Listing(std::vector<std::string> lines, std::uint64_t successes) {
  // The runner holds its own copies of the lines and the count, so it can be called again on a
  // later press. Trials come from the plan, so the message's total is whatever the form asked for.
  return [lines, successes](const hq::ExperimentPlan& plan, const std::function<void(const std::string&)>& listed) {
    hq::ExperimentResult r;
    r.trials = plan.trials;
    r.successes = successes;
    r.sampleLines = lines;
    // Half the lines count as successes, whatever their verdicts say: 100 lines give 50, the
    // figure in the summary line expected below.
    r.sampleSuccesses = static_cast<std::int32_t>(lines.size() / 2);
    for (const std::string& line : lines) listed(line);
    return r;
  };
}

std::vector<std::string> Lines(const char* verdict, int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i)
    lines.push_back("0." + std::to_string(100 + i) + ",0." + std::to_string(200 + i) + ",0.9" +
                    std::to_string(10 + i % 90) + "," + verdict);
  return lines;
}

// What the message showed as it opened, and how it was closed.
struct Seen {
  QMessageBox* box = nullptr;
  QString title, text, name;
  QAccessible::Role role = QAccessible::NoRole;
  bool modal = false, okFocused = false, closedByKey = false;
  int buttons = 0;
};

using PressTest = FormTest;

// Presses `button`, closes its message with `key` on the focused widget.
Seen PressAndClose(QPushButton* button, Qt::Key key) {
  // The timer must run before the click, because the click is expected to return only after the
  // message has closed. Until then the poll works inside the message's own event loop.
  Seen seen;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Once it has the keyboard, as a user sees it.
    if (!box || seen.box || QApplication::activeWindow() != box) return;
    // Setting the pointer also stops later ticks from handling the box twice. Callers may compare
    // it with null but must not follow it, since the box may be gone by then.
    seen.box = box;
    seen.title = box->windowTitle();
    seen.text = box->text();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
    seen.name = a->text(QAccessible::Name);
    seen.role = a->role();
    seen.modal = box->isModal() && box->windowModality() == Qt::ApplicationModal;
    seen.okFocused = QApplication::focusWidget() == box->button(QMessageBox::Ok);
    seen.buttons = static_cast<int>(box->buttons().size());
    QTest::keyClick(QApplication::focusWidget(), key);
    // The key is delivered before keyClick returns, so visibility tells at once whether it closed
    // the box. If not, OK is clicked, so that the test fails on closedByKey instead of hanging.
    seen.closedByKey = !box->isVisible();
    if (!seen.closedByKey) box->button(QMessageBox::Ok)->click();
  });
  poll.start();
  QTest::mouseClick(button, Qt::LeftButton);
  return seen;
}

// text with the user's decimal separator, as the window writes numbers.
QString InUsersNumbers(QString text) { return text.replace(u'.', QLocale::system().decimalPoint()); }

TEST_F(PressTest, EachPressShowsItsOwnResultInTheSameKindOfBox) {
  struct Case {
    std::uint64_t successes;
    Qt::Key closer;
    const char* text;
  } cases[] = {
      {750123, Qt::Key_Return, "750123 successes in 1000000 trials (Probability: 0.750 )"},
      {250000, Qt::Key_Escape, "250000 successes in 1000000 trials (Probability: 0.250 )"},
      {1000000, Qt::Key_Enter, "1000000 successes in 1000000 trials (Probability: 1.000 )"},
  };
  std::vector<Seen> seen;
  for (const Case& c : cases) {
    form->SetRunner(Listing(Lines("Success,", 100), c.successes));
    seen.push_back(PressAndClose(form->SearchBtn3, c.closer));
    SCOPED_TRACE(c.text);
    ASSERT_NE(seen.back().box, nullptr);
    EXPECT_EQ(seen.back().text, InUsersNumbers(c.text));
    EXPECT_TRUE(seen.back().closedByKey);
  }
  for (const Seen& s : seen) {
    EXPECT_EQ(s.title, seen[0].title);
    EXPECT_EQ(s.name, seen[0].name);
    EXPECT_EQ(s.role, seen[0].role);
    EXPECT_TRUE(s.modal);
    EXPECT_TRUE(s.okFocused);
    EXPECT_EQ(s.buttons, 1);
  }
  EXPECT_EQ(seen[0].title, hq::ApplicationTitle());
}

TEST_F(PressTest, TheListHoldsTheSameTextAfterEveryPress) {
  const std::vector<std::string> lines = Lines("OK", 100);
  form->SetRunner(Listing(lines, 500000));
  QString expected;
  for (const std::string& line : lines) expected += QString::fromStdString(line) + u'\n';
  expected += InUsersNumbers("There are 50 successes in 100 trials, P=0.50\n");
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE(press);
    CloseMessage([&] { QTest::mouseClick(form->SearchBtn4, Qt::LeftButton); });
    EXPECT_EQ(form->Memo2->toPlainText(), expected);
    EXPECT_EQ(form->Memo2->document()->blockCount(), 102);
    // The caret after the last line, as each line added moved it there.
    EXPECT_EQ(form->Memo2->textCursor().position(), expected.size());
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(form->Memo2)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), expected);
  }
  // A method that lists nothing leaves the list empty.
  form->SetRunner(Listing({}, 50000));
  CloseMessage([&] { QTest::mouseClick(form->ErrorBtn1, Qt::LeftButton); });
  EXPECT_TRUE(form->Memo2->toPlainText().isEmpty());
}

}  // namespace
