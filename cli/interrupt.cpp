// SPDX-License-Identifier: MIT
#include "cli/interrupt.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace hq::cli {
namespace {

std::atomic<bool> interrupted{false};
std::atomic<int> caught{0};  // the first signal's number
std::atomic<int> deferred{0};
// The file to remove before the program ends at once: its folder (-1:
// none) and its name, written before the folder is set.
std::atomic<int> removedFolder{-1};
char removedName[NAME_MAX + 1];
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "set from a signal handler");

void OnSignal(int number) {
  if (interrupted.load() && deferred.load() == 0) {
    // The second: the signal's own action, as if it had not been caught.
    const int folder = removedFolder.exchange(-1);
    if (folder >= 0) unlinkat(folder, removedName, 0);
    signal(number, SIG_DFL);
    raise(number);
    return;
  }
  int none = 0;
  caught.compare_exchange_strong(none, number);
  interrupted.store(true);
}

}  // namespace

const std::atomic<bool>& CatchInterrupt() {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction before {};
    if (sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a write that waits (on a FIFO without a reader that
    // reads) returns, so that it can stop.
    sigaction(number, &action, nullptr);
  }
  return interrupted;
}

int InterruptedStatus() {
  const int number = caught.load();
  return 128 + (number ? number : SIGINT);
}

StopDeferred::StopDeferred() { deferred.fetch_add(1); }
StopDeferred::~StopDeferred() { deferred.fetch_sub(1); }

RemovedAtStop::RemovedAtStop(int folder, const char* name) {
  std::strncpy(removedName, name, NAME_MAX);
  removedName[NAME_MAX] = '\0';
  removedFolder.store(folder);
}
RemovedAtStop::~RemovedAtStop() { removedFolder.store(-1); }

}  // namespace hq::cli
