#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "TSpinEdit.h"

namespace {

TEST(SpinTextToInt, ConvertsLikeTheIntegerConversion) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  const Case cases[] = {
      {"7", 7},       {"  25", 25},   {"+3", 3},          {"-4", -4},        {"$A", 10},
      {"0x1f", 31},   {"-0X10", -16}, {"007", 7},         {"", std::nullopt}, {"abc", std::nullopt},
      {"3 ", std::nullopt}, {"1.5", std::nullopt}, {"-", std::nullopt}, {"$", std::nullopt},
      {"0x", std::nullopt}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SpinTextToInt(c.text), c.value) << c.text;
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
    spin->Edit()->setFocus();
  }
  QString Text() const { return spin->Edit()->text(); }

  QWidget host;
  TSpinEdit* spin;
  QPushButton* other;
};

TEST_F(SpinEditTest, RefusesTypedKeysOtherThanDigitsSignsAndTheSeparator) {
  spin->Edit()->clear();
  QTest::keyClicks(spin->Edit(), "1a2 x+-");
  EXPECT_EQ(Text(), "12+-");
  QTest::keyClick(spin->Edit(), Qt::Key_Backspace);
  EXPECT_EQ(Text(), "12+");
  QTest::keyClick(spin->Edit(), Qt::Key_Return);
  EXPECT_EQ(Text(), "12+");
  EXPECT_EQ(spin->Value(), 1);  // "12+" does not convert
}

TEST_F(SpinEditTest, StepsByOneWithinTheBounds) {
  spin->SetValue(9);
  QTest::keyClick(spin->Edit(), Qt::Key_Up);
  QTest::keyClick(spin->Edit(), Qt::Key_Up);
  EXPECT_EQ(Text(), "10");
  spin->SetValue(2);
  QTest::keyClick(spin->Edit(), Qt::Key_Down);
  QTest::keyClick(spin->Edit(), Qt::Key_Down);
  EXPECT_EQ(Text(), "1");
  QTest::mouseClick(spin->DownButton(), Qt::LeftButton);
  EXPECT_EQ(Text(), "1");
  spin->SetValue(10);
  QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
  EXPECT_EQ(Text(), "10");
  spin->SetValue(4);
  QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
  EXPECT_EQ(Text(), "5");
}

TEST_F(SpinEditTest, AButtonPressFocusesTheNumberAndRepeatsWhileHeld) {
  other->setFocus();
  QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), spin->Edit());
  for (QToolButton* b : {spin->UpButton(), spin->DownButton()}) {
    EXPECT_TRUE(b->autoRepeat());
    EXPECT_EQ(b->autoRepeatDelay(), 400);
    EXPECT_EQ(b->autoRepeatInterval(), 100);
  }
}

TEST_F(SpinEditTest, LosingFocusClampsNumbersAndLeavesOtherText) {
  const std::pair<const char*, const char*> cases[] = {
      {"25", "10"}, {"0", "1"}, {"-7", "1"}, {"0x20", "10"}, {"7", "7"}, {"abc", "abc"}, {"", ""}};
  for (const auto& [typed, shown] : cases) {
    spin->Edit()->setFocus();
    spin->Edit()->setText(typed);
    EXPECT_EQ(spin->Value(), SpinTextToInt(typed).value_or(1));  // read unchanged before
    other->setFocus();
    EXPECT_EQ(Text(), shown) << typed;
  }
}

}  // namespace
