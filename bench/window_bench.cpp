// SPDX-License-Identifier: MIT
// What the window's text boxes and buttons cost. A long pasted line in each
// text box: from the paste to the box painted with the line laid out; lines
// without blanks, words joined by no-break spaces (no place to break a row
// at all), and one letter carrying a run of combining marks. A press of a
// method button: from the click to its result message exposed on the
// screen. Without a display unless QT_QPA_PLATFORM names one (xcb under
// Xvfb, say).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>
#include <memory>

#include "simulation/experiment.h"

#include "window/TForm1.h"
#include "window/TMemo.h"
#include "window/TSpinEdit.h"
#include "window/platform.h"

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

// Watches for the result message: the time its window is first exposed and
// first painted, then closes it as OK would.
class MessageWatch : public QObject {
 public:
  QElapsedTimer clock;
  qint64 exposed = -1, painted = -1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return false;
    if (event->type() == QEvent::Expose && exposed < 0 && watched == box->windowHandle() &&
        box->windowHandle()->isExposed())
      exposed = clock.nsecsElapsed();
    if (event->type() == QEvent::Paint && painted < 0 && watched == box) {
      painted = clock.nsecsElapsed();
      QMetaObject::invokeMethod(
          box, [box] { box->done(QMessageBox::Ok); }, Qt::QueuedConnection);
    }
    return false;
  }
};

// A left click on the button, as the desktop delivers it.
void Click(QWidget* button) {
  const QPointF at = QRectF(button->rect()).center();
  const QPointF global = button->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(button, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(button, &release);
}

// Method 1 to 4 at N points: from the click to the result message exposed
// (the time reported) and painted (the counter "painted_ms"); "run_ms" is
// the engine's share.
void BM_Press(benchmark::State& state) {
  QPushButton* buttons[] = {form->ErrorBtn1, form->ErrBtn2, form->SearchBtn3, form->SearchBtn4};
  QPushButton* button = buttons[state.range(0) - 1];
  form->SpinEdit1->SetValue(static_cast<int>(state.range(1)));
  MessageWatch watch;
  // The engine's run, as the window makes it, timed apart.
  double run = 0;
  form->SetRunner([&run](const hq::ExperimentPlan& plan, const std::function<void(const std::string&)>& listed) {
    QElapsedTimer clock;
    clock.start();
    hq::ExperimentResult r = hq::RunExperiment(plan);
    run += static_cast<double>(clock.nsecsElapsed()) * 1e-6;
    for (const std::string& line : r.sampleLines) listed(line);
    return r;
  });
  qApp->installEventFilter(&watch);
  double painted = 0;
  for (auto _ : state) {
    QApplication::processEvents();
    watch.exposed = watch.painted = -1;
    watch.clock.start();
    Click(button);  // returns when the message has been closed
    if (watch.exposed < 0 || watch.painted < 0) {
      state.SkipWithError("the result message was not shown");
      break;
    }
    state.SetIterationTime(static_cast<double>(watch.exposed) * 1e-9);
    painted += static_cast<double>(watch.painted) * 1e-6;
  }
  qApp->removeEventFilter(&watch);
  form->SetRunner(nullptr);
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["painted_ms"] = benchmark::Counter(painted / iterations);
  state.counters["run_ms"] = benchmark::Counter(run / iterations);
  state.SetLabel(button->text().toStdString());
}

// Methods 1 to 4; 3 and 10 points.
BENCHMARK(BM_Press)->ArgsProduct({{1, 2, 3, 4}, {3, 10}})->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  hq::KeepFillsOnOneThread();  // as the program does
  form = std::make_unique<TForm1>();
  form->show();
  // On a real display the window is exposed once the server has mapped it.
  QElapsedTimer waited;
  waited.start();
  while (!(form->windowHandle() && form->windowHandle()->isExposed()) && waited.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  QApplication::processEvents();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  form.reset();
  return 0;
}
