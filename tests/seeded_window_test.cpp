// SPDX-License-Identifier: MIT
// The window with a seed: its runs repeat.
#include <gtest/gtest.h>

#include <QPushButton>

#include "TForm1.h"
#include "application.h"
#include "window_helpers.h"

namespace {

using hq::cli::MakeWindow;

struct Runs {
  QStringList messages;
  QStringList lines;  // the sample list after each run
};

Runs PressTwice(TForm1& form) {
  Runs runs;
  for (int k = 0; k < 2; ++k) {
    runs.messages << CloseMessage([&] { form.SearchBtn4->click(); }).text;
    runs.lines << MemoLines(form.Memo2).join(u'\n');
  }
  return runs;
}

TEST(SeededWindow, TheSamePressesShowTheSameRuns) {
  const auto first = MakeWindow(2026);
  const auto second = MakeWindow(2026);
  const auto other = MakeWindow(2027);
  first->show();
  second->show();
  other->show();
  const Runs a = PressTwice(*first), b = PressTwice(*second), c = PressTwice(*other);
  ASSERT_EQ(a.messages.size(), 2);
  EXPECT_TRUE(a.messages[0].contains("successes in 1000000 trials")) << a.messages[0].toStdString();
  EXPECT_EQ(a.messages, b.messages);
  EXPECT_EQ(a.lines, b.lines);
  EXPECT_NE(a.lines[0], a.lines[1]);  // run k draws from its own seed
  EXPECT_NE(a.lines, c.lines);
}

}  // namespace
