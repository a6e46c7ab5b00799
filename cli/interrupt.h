#pragma once

#include <atomic>

namespace hq::cli {

// From now on Ctrl+C (SIGINT) sets the flag instead of ending the program,
// so that a run stops cleanly; a second Ctrl+C ends it at once.
const std::atomic<bool>& CatchInterrupt();

}  // namespace hq::cli
