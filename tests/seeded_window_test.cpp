// SPDX-License-Identifier: MIT
// A window started with --seed S runs on the engine: its runs repeat; its
// first run of each method lists and reports what `hemiquest run --seed S
// --samples` prints, its k-th run block k of S.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QStringList>

#include "cli/application.h"
#include "simulation/experiment.h"
#include "tests/program_runner.h"
#include "tests/window_helpers.h"
#include "texts/messages.h"
#include "window/TForm1.h"
#include "window/TSpinEdit.h"

namespace {

// The window under test has no translation installed: the program speaks
// English too, with the same locale's numbers.
QStringList RunCommand(int method, int n, std::uint64_t seed) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LANGUAGE", "en");
  const Outcome o =
      Hemiquest({QStringLiteral("run"), QStringLiteral("--method"), QString::number(method), QStringLiteral("--points"),
                 QString::number(n), QStringLiteral("--seed"), QString::number(seed), QStringLiteral("--samples")},
                env);
  if (o.status != 0) return {};
  return QString::fromLocal8Bit(o.out).split(u'\n', Qt::SkipEmptyParts);
}

QAbstractButton* Button(TForm1& form, int method) {
  QAbstractButton* buttons[] = {form.ErrorBtn1, form.ErrBtn2, form.SearchBtn3, form.SearchBtn4};
  return buttons[method - 1];
}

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
  const auto first = hq::cli::MakeWindow(2026);
  const auto second = hq::cli::MakeWindow(2026);
  const auto other = hq::cli::MakeWindow(2027);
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

TEST(SeededWindow, FirstRunIsTheRunCommandWithTheSameSeed) {
  const std::uint64_t seed = 1234567890123;
  for (int method = 1; method <= 4; ++method) {
    const int n = method == 1 ? 3 : 9;
    const std::unique_ptr<TForm1> form = hq::cli::MakeWindow(seed);
    form->SpinEdit1->Edit()->setText(QString::number(n));
    const ClosedBox box = CloseMessage([&] { Button(*form, method)->click(); });
    ASSERT_TRUE(box.shown);
    const QStringList shown = MemoLines(form->Memo2) << box.text;
    EXPECT_EQ(shown, RunCommand(method, n, seed)) << "Method " << method;
  }
}

TEST(SeededWindow, TheKthRunIsBlockKOfTheSeed) {
  const std::unique_ptr<TForm1> form = hq::cli::MakeWindow(77);
  form->SpinEdit1->Edit()->setText(QStringLiteral("5"));
  for (std::uint64_t k = 0; k < 3; ++k) {
    const ClosedBox box = CloseMessage([&] { form->SearchBtn4->click(); });
    hq::ExperimentPlan plan;
    plan.method = 4;
    plan.points = 5;
    plan.trials = 1000000;
    plan.seed = 77;
    plan.firstBlock = k;
    plan.samples = true;
    const hq::ExperimentResult r = hq::RunExperiment(plan);
    // The window writes its numbers with the user's separator.
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    QStringList expected;
    for (const std::string& line : r.sampleLines) expected << QString::fromStdString(line);
    expected << hq::texts::SummaryLine(r.sampleSuccesses, separator);
    EXPECT_EQ(MemoLines(form->Memo2), expected) << "run " << k;
    EXPECT_EQ(box.text, hq::texts::ResultMessage(r.successes, r.trials, separator)) << "run " << k;
  }
}

TEST(UnseededWindow, EveryRunDrawsAFreshSeed) {
  const std::unique_ptr<TForm1> form = hq::cli::MakeWindow(std::nullopt);
  ASSERT_TRUE(CloseMessage([&] { form->SearchBtn3->click(); }).shown);
  const QStringList first = MemoLines(form->Memo2);
  ASSERT_TRUE(CloseMessage([&] { form->SearchBtn3->click(); }).shown);
  EXPECT_EQ(first.size(), 100);
  EXPECT_NE(MemoLines(form->Memo2), first);
}

}  // namespace
