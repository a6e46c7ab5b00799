// SPDX-License-Identifier: MIT
// Linked into a program that hemiquest-start-bench starts: when its first
// window has drawn for the first time, prints the CLOCK_MONOTONIC time in
// nanoseconds less HQ_START_NS (the time the bench started the program)
// and ends the program.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

class FirstDrawing : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The widgets of a window paint in one pass, flushed to the screen
    // when it ends: the next turn of the event loop comes after.
    if (event->type() == QEvent::Paint && watched->isWidgetType() && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] {
        const char* start = std::getenv("HQ_START_NS");
        std::printf("%lld\n", Now() - (start ? std::atoll(start) : 0));
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

void Watch() { QCoreApplication::instance()->installEventFilter(new FirstDrawing); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Watch)
