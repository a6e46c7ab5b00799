// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <climits>
#include <cmath>
#include <vector>

#include "util/spin_value.h"
#include "window/TSpinEdit.h"

namespace {

TEST(SpinTextToInt, ConvertsLikeTheIntegerConversion) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  const Case cases[] = {
      {"7", 7},
      {"  25", 25},
      {"+3", 3},
      {"-4", -4},
      {"$A", 10},
      {"0x1f", 31},
      {"-0X10", -16},
      {"007", 7},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"3 ", std::nullopt},
      {"1.5", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"$7FFFFFFF", INT_MAX},
      {"-$80000000", INT_MIN},
      {"0x80000000", std::nullopt},
      {"\xd9\xa3", std::nullopt},  // an Arabic-Indic three is no digit here
  };
  for (const Case& c : cases) EXPECT_EQ(hq::SpinTextToInt(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(SpinStep, MovesWithinTheBoundsAndFromBeyondThemLandsOnTheNearerBound) {
  struct Case {
    int value, steps, result;
  };
  const Case cases[] = {
      {3, 1, 4},         {3, -1, 2},       {10, 1, 10},     {1, -1, 1},       {25, -1, 10},
      {25, 1, 10},       {0, 1, 1},        {-7, -1, 1},     {11, -1, 10},     {INT_MAX, 1, 10},
      {INT_MAX, -1, 10}, {INT_MIN, -1, 1}, {INT_MIN, 1, 1}, {5, INT_MAX, 10}, {5, INT_MIN, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(hq::SpinStep(c.value, c.steps, 1, 10), c.result) << c.value << " " << c.steps;
  EXPECT_EQ(hq::SpinStep(INT_MAX, 1, INT_MIN, INT_MAX), INT_MAX);
  EXPECT_EQ(hq::SpinStep(INT_MIN, -1, INT_MIN, INT_MAX), INT_MIN);
}

class SpinEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.resize(200, 100);
    spin = new TSpinEdit(1, 10, 3, &host);
    spin->setGeometry(10, 10, 60, 30);
    other = new QPushButton("other", &host);
    other->setGeometry(100, 10, 60, 30);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    spin->setFocus();
  }
  QString Text() const { return spin->Edit()->text(); }
  // Keys go where the keyboard sends them: to the widget with the focus.
  void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  void Keys(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }

  static QPoint ButtonCentre(TSpinEdit* s, bool up) { return (up ? s->UpButton() : s->DownButton()).center(); }
  static void PressButton(TSpinEdit* s, bool up) { QTest::mousePress(s, Qt::LeftButton, {}, ButtonCentre(s, up)); }
  static void ReleaseButton(TSpinEdit* s, bool up) { QTest::mouseRelease(s, Qt::LeftButton, {}, ButtonCentre(s, up)); }
  void ClickButton(bool up) {
    PressButton(spin, up);
    ReleaseButton(spin, up);
  }

  QWidget host;
  TSpinEdit* spin;
  QPushButton* other;
};

TEST_F(SpinEditTest, RefusesTypedKeysOtherThanDigitsSignsAndTheSeparator) {
  spin->Edit()->clear();
  Keys("1a2 x+-");
  EXPECT_EQ(Text(), "12+-");
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Text(), "12+");
  Key(Qt::Key_Return);
  EXPECT_EQ(Text(), "12+");
  QTest::keyClicks(spin->Edit(), "x1");  // sent to the number field itself
  EXPECT_EQ(Text(), "12+1");
  // Delete is an editing key, though X11 gives it a text: the DEL character.
  Key(Qt::Key_Home);
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
  QApplication::sendEvent(QApplication::focusWidget(), &del);
  EXPECT_EQ(Text(), "2+1");
  EXPECT_EQ(spin->Value(), 1);  // "12+" does not convert
}

TEST_F(SpinEditTest, StepsByOneWithinTheBounds) {
  spin->SetValue(9);
  Key(Qt::Key_Up);
  Key(Qt::Key_Up);
  EXPECT_EQ(Text(), "10");
  spin->SetValue(2);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  EXPECT_EQ(Text(), "1");
  ClickButton(false);
  EXPECT_EQ(Text(), "1");
  spin->SetValue(10);
  ClickButton(true);
  EXPECT_EQ(Text(), "10");
  spin->SetValue(4);
  ClickButton(true);
  EXPECT_EQ(Text(), "5");
}

TEST_F(SpinEditTest, AStepFromBeyondTheBoundsLandsOnTheNearerBound) {
  struct Case {
    const char* typed;
    bool up;
    bool button;
    const char* shown;
  };
  const Case cases[] = {
      {"2147483647", true, false, "10"},  {"2147483647", true, true, "10"},  {"2147483647", false, false, "10"},
      {"-2147483648", false, false, "1"}, {"-2147483648", false, true, "1"}, {"-2147483648", true, false, "1"},
      {"$7FFFFFFF", true, false, "10"},   {"25", false, false, "10"},        {"0", true, true, "1"},
      {"abc", true, false, "2"},  // "abc" reads as 1
  };
  for (const Case& c : cases) {
    spin->setFocus();
    spin->Edit()->setText(c.typed);
    if (c.button)
      ClickButton(c.up);
    else
      Key(c.up ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_EQ(Text(), c.shown) << c.typed << (c.up ? " up" : " down") << (c.button ? " button" : " key");
  }
}

TEST_F(SpinEditTest, AButtonPressFocusesTheField) {
  other->setFocus();
  ClickButton(true);
  EXPECT_TRUE(spin->hasFocus());
  EXPECT_EQ(Text(), "4");
}

// A press steps at once; holding repeats after 400 ms, then every 100 ms;
// the release adds nothing. The bounds on the times are wide so that a busy
// machine cannot fail the test; a wrong rule still does.
TEST_F(SpinEditTest, AButtonStepsAtThePressThenRepeatsWhileHeld) {
  TSpinEdit wide(1, 1000, 1, &host);
  wide.setGeometry(10, 50, 60, 30);
  wide.show();
  QElapsedTimer clock;
  std::vector<qint64> steps;
  QObject::connect(wide.Edit(), &QLineEdit::textChanged, [&] { steps.push_back(clock.elapsed()); });
  clock.start();
  PressButton(&wide, true);
  EXPECT_EQ(wide.Value(), 2);
  QTest::qWait(250);
  EXPECT_EQ(wide.Value(), 2) << "repeated before 400 ms";
  const bool repeated = QTest::qWaitFor([&] { return steps.size() >= 6; }, 3000);
  ReleaseButton(&wide, true);
  const int released = wide.Value();
  ASSERT_TRUE(repeated) << steps.size() << " steps in 3 s";
  EXPECT_GE(steps[1], 350) << "first repeat";
  for (std::size_t i = 2; i < 6; ++i) EXPECT_GE(steps[i] - steps[i - 1], 70) << "repeat " << i;
  EXPECT_LT(steps[5] - steps[1], 1500) << "four repeats should take about 400 ms";
  QTest::qWait(250);
  EXPECT_EQ(wide.Value(), released) << "the release or a later repeat added a step";

  // A short click steps once, at the press.
  wide.SetValue(5);
  PressButton(&wide, false);
  EXPECT_EQ(wide.Value(), 4);
  ReleaseButton(&wide, false);
  QTest::qWait(450);
  EXPECT_EQ(wide.Value(), 4);

  // The times themselves, which the wide bounds above cannot tell apart
  // from the style's own (500 and 150 ms here).
  EXPECT_EQ(wide.style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, &wide), 400);
  EXPECT_EQ(wide.style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, &wide), 100);
}

TEST_F(SpinEditTest, LosingFocusClampsNumbersAndLeavesOtherText) {
  const std::pair<const char*, const char*> cases[] = {{"25", "10"}, {"0", "1"},     {"-7", "1"}, {"0x20", "10"},
                                                       {"7", "7"},   {"abc", "abc"}, {"", ""}};
  for (const auto& [typed, shown] : cases) {
    spin->setFocus();
    spin->Edit()->setText(typed);
    EXPECT_EQ(spin->Value(), hq::SpinTextToInt(typed).value_or(1));  // read unchanged before
    other->setFocus();
    EXPECT_EQ(Text(), shown) << typed;
  }
}

TEST_F(SpinEditTest, ItsContextMenuLeavesTheTypedNumberUntilTheFocusLeaves) {
  spin->Edit()->selectAll();
  Keys("25");
  QString shownWithMenu;
  QTimer::singleShot(50, [&] {
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    shownWithMenu = Text();
    QTest::keyClick(menu, Qt::Key_Escape);
  });
  // Opened from the keyboard, as the menu key does.
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(4, 4), spin->mapToGlobal(QPoint(4, 4)));
  QApplication::sendEvent(spin, &event);
  EXPECT_EQ(shownWithMenu, "25");
  EXPECT_EQ(Text(), "25");
  other->setFocus();
  EXPECT_EQ(Text(), "10");
}

TEST_F(SpinEditTest, IsASpinBoxWithItsValueAndBoundsToAssistiveTechnology) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(spin);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::SpinBox);
  EXPECT_EQ(a->text(QAccessible::Value), "3");
  QAccessibleValueInterface* v = a->valueInterface();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->currentValue().toInt(), 3);
  EXPECT_EQ(v->minimumValue().toInt(), 1);
  EXPECT_EQ(v->maximumValue().toInt(), 10);
  EXPECT_EQ(v->minimumStepSize().toInt(), 1);
  // Set as a screen reader sets it: a double, and one beyond the bounds.
  v->setCurrentValue(7.0);
  EXPECT_EQ(Text(), "7");
  EXPECT_EQ(spin->Value(), 7);
  v->setCurrentValue(25);
  EXPECT_EQ(Text(), "10");
  // A screen reader's Increase and Decrease add the step to the value as a
  // double; from a number beyond the bounds that must land on the nearer one.
  const auto step = [&](const char* text, double sign) {
    spin->Edit()->setText(text);
    v->setCurrentValue(v->currentValue().toDouble() + sign * v->minimumStepSize().toDouble());
    return Text();
  };
  EXPECT_EQ(step("2147483647", 1), "10");
  EXPECT_EQ(step("-2147483648", -1), "1");
  EXPECT_EQ(step("4", 1), "5");
  EXPECT_EQ(step("4", -1), "3");
  spin->SetValue(6);
  v->setCurrentValue(std::nan(""));
  EXPECT_EQ(Text(), "6");
  // Text that does not convert reads as the minimum, as it does for a run.
  spin->Edit()->setText("abc");
  EXPECT_EQ(v->currentValue().toInt(), 1);
  EXPECT_EQ(a->text(QAccessible::Value), "abc");
  // The field is one object: no unnamed parts of its own.
  for (int i = 0; i < a->childCount(); ++i) EXPECT_FALSE(a->child(i)->text(QAccessible::Name).isEmpty()) << i;
}

}  // namespace
