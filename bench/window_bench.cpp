// SPDX-License-Identifier: MIT
// What a long pasted line costs in each text box of the window: from the
// paste to the box painted with the line laid out. Runs without a display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

#include "TForm1.h"
#include "TMemo.h"

namespace {

std::unique_ptr<TForm1> form;

// A line without blanks, as a sample line pasted many times over.
QString LongLine(qsizetype size) {
  QString line;
  line.reserve(size + 6);
  while (line.size() < size) line += QStringLiteral("0.%1,").arg(line.size() % 1000, 3, 10, QChar(u'0'));
  return line;
}

void BM_PasteLine(benchmark::State& state) {
  TMemo* memos[] = {form->Memo1, form->Memo2, form->Memo3, form->Memo4};
  TMemo* memo = memos[state.range(0)];
  QGuiApplication::clipboard()->setText(LongLine(state.range(1)));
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
  state.SetLabel(memo->accessibleName().toStdString());
  state.SetBytesProcessed(state.iterations() * state.range(1));
}

// Memo1, Memo2, Memo3, Memo4; 100 KB to 3 MB.
BENCHMARK(BM_PasteLine)
    ->ArgsProduct({{0, 1, 2, 3}, {100'000, 300'000, 1'000'000, 3'000'000}})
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
