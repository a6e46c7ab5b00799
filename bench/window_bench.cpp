// SPDX-License-Identifier: MIT
// What a long pasted line costs in each text box of the window: from the
// paste to the box painted with the line laid out. Runs without a display.
// Lines without blanks, words joined by no-break spaces (no place to break
// a row at all), and one letter carrying a run of combining marks.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

#include "window/TForm1.h"
#include "window/TMemo.h"

namespace {

std::unique_ptr<TForm1> form;

// A line without blanks, as a sample line pasted many times over.
QString LongLine(qsizetype size) {
  QString line;
  line.reserve(size + 6);
  while (line.size() < size) line += QStringLiteral("0.%1,").arg(line.size() % 1000, 3, 10, QChar(u'0'));
  return line;
}

// Words of one to nine letters joined by `joiner`.
QString JoinedWords(qsizetype size, QChar joiner) {
  QString line;
  line.reserve(size + 10);
  for (int word = 0; line.size() < size; ++word) {
    if (word > 0) line += joiner;
    line += QStringLiteral("abcdefghi").left(1 + word % 9);
  }
  return line;
}

QString CombiningMarks(qsizetype size) { return QStringLiteral("a") + QString(size - 1, QChar(0x0301)); }

void PasteInto(benchmark::State& state, TMemo* memo, const QString& line) {
  QGuiApplication::clipboard()->setText(line);
  memo->raise();
  for (auto _ : state) {
    state.PauseTiming();
    memo->clear();
    QApplication::processEvents();
    state.ResumeTiming();
    memo->paste();
    memo->viewport()->repaint();
    QApplication::processEvents();
    benchmark::DoNotOptimize(memo->document()->firstBlock().layout()->lineCount());
  }
  state.SetBytesProcessed(state.iterations() * line.size());
}

TMemo* Memo(std::int64_t i) {
  TMemo* memos[] = {form->Memo1, form->Memo2, form->Memo3, form->Memo4};
  return memos[i];
}

void BM_PasteLine(benchmark::State& state) {
  TMemo* memo = Memo(state.range(0));
  PasteInto(state, memo, LongLine(state.range(1)));
  state.SetLabel(memo->accessibleName().toStdString());
}

// Joined by U+00A0 (no-break space) or U+202F (narrow no-break space).
void BM_PasteNoBreakWords(benchmark::State& state) {
  TMemo* memo = Memo(state.range(0));
  const QChar joiner(static_cast<char16_t>(state.range(2)));
  PasteInto(state, memo, JoinedWords(state.range(1), joiner));
  state.SetLabel(memo->accessibleName().toStdString() + (joiner == QChar(0x00A0) ? " U+00A0" : " U+202F"));
}

void BM_PasteCombiningMarks(benchmark::State& state) {
  TMemo* memo = Memo(state.range(0));
  PasteInto(state, memo, CombiningMarks(state.range(1)));
  state.SetLabel(memo->accessibleName().toStdString());
}

// Memo1, Memo2, Memo3, Memo4; 100 KB to 3 MB.
BENCHMARK(BM_PasteLine)
    ->ArgsProduct({{0, 1, 2, 3}, {100'000, 300'000, 1'000'000, 3'000'000}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Memo1, Memo2, Memo3, Memo4; 64K to 3M characters; either joiner.
BENCHMARK(BM_PasteNoBreakWords)
    ->ArgsProduct({{0, 1, 2, 3}, {64 << 10, 512 << 10, 3 << 20}, {0x00A0, 0x202F}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Qt shapes one cluster as a whole, whatever the box: 64K and 512K marks.
BENCHMARK(BM_PasteCombiningMarks)
    ->ArgsProduct({{0, 1, 2, 3}, {64 << 10, 512 << 10}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  form = std::make_unique<TForm1>();
  form->show();
  QApplication::processEvents();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  form.reset();
  return 0;
}
