// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>

namespace hq::cli {

// From now on Ctrl+C (SIGINT) sets the flag instead of ending the program,
// so that a run stops cleanly; a second Ctrl+C ends it at once. A SIGINT
// that was ignored when the program started (nohup, trap '' INT) stays
// ignored: whoever started it asked for that.
const std::atomic<bool>& CatchInterrupt();

}  // namespace hq::cli
