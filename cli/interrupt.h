// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>

namespace hq::cli {

// From now on Ctrl+C (SIGINT), SIGTERM and SIGHUP set the flag instead of
// ending the program, so that a run, its chart's drawing and the chart's
// writing stop cleanly; a second one ends it at once. A signal that was
// ignored when the program started (nohup, trap '' INT) stays ignored:
// whoever started it asked for that.
const std::atomic<bool>& CatchInterrupt();

// The exit status of a program that a caught signal stopped, as a shell
// gives it for that signal: 130 for Ctrl+C, 143 for SIGTERM, 129 for
// SIGHUP (130 where none was caught).
int InterruptedStatus();

// While one lives, a second signal too only sets the flag: for the few
// calls that give a written file its name, which a stop cut in two would
// leave under a temporary name.
class StopDeferred {
 public:
  StopDeferred();
  ~StopDeferred();
  StopDeferred(const StopDeferred&) = delete;
  StopDeferred& operator=(const StopDeferred&) = delete;
};

// While one lives, the file that name gives in folder (a chart still under
// its temporary name) is removed also when a second signal ends the
// program at once. One at a time; name is at most NAME_MAX bytes.
class RemovedAtStop {
 public:
  RemovedAtStop(int folder, const char* name);
  ~RemovedAtStop();
  RemovedAtStop(const RemovedAtStop&) = delete;
  RemovedAtStop& operator=(const RemovedAtStop&) = delete;
};

}  // namespace hq::cli
