// SPDX-License-Identifier: MIT
// converge: each method's running estimate at checkpoints up to T trials.
#include "commands.h"

namespace hq::cli {

int RunConverge(const Invocation&, std::uint64_t, Streams& io) {
  io.err << "hemiquest converge: not built yet\n";
  return kFailed;
}

}  // namespace hq::cli
