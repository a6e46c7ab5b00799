// SPDX-License-Identifier: MIT
// What the lanes ask of Highway's run-time library, loaded when they first
// ask rather than when the program starts: the library calibrates a timer
// as it is loaded (some milliseconds, most of them waiting on the
// processor), which the window would pay before its first drawing, and the
// lanes need nothing of it but the processor's targets.
#include "simulation/highway_library.h"

#include <dlfcn.h>
#include <hwy/targets.h>

const char* hq::HighwayLibrary() { return HQ_HIGHWAY_LIBRARY; }

namespace hwy {
namespace {

using SupportedTargetsFunction = int64_t (*)();

SupportedTargetsFunction LoadSupportedTargets() {
  // Kept for the program's life: the library is never closed.
  void* library = dlopen(hq::HighwayLibrary(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  return reinterpret_cast<SupportedTargetsFunction>(dlsym(library, "_ZN3hwy16SupportedTargetsEv"));
}

}  // namespace

// Where the library cannot be loaded, the lanes run the target the program
// was built for, which every processor it starts on runs: slower, the same
// counts.
int64_t SupportedTargets() {
  static const SupportedTargetsFunction supported = LoadSupportedTargets();
  return supported ? supported() : HWY_STATIC_TARGET;
}

// The dispatch tables name it for their first entry, which chooses a
// target the first time it is called; the lanes pick their entry
// themselves and never call that one, but it stays correct if something
// does.
ChosenTarget& GetChosenTarget() {
  static ChosenTarget chosen;
  return chosen;
}

}  // namespace hwy
