// SPDX-License-Identifier: MIT
// What the lanes ask of Highway's run-time library, for a build with one
// static target and no such library (WebAssembly): that target is the only
// one there is, and choosing among targets has nothing to choose.
#include <hwy/targets.h>

namespace hwy {

int64_t SupportedTargets() { return HWY_STATIC_TARGET; }

}  // namespace hwy
