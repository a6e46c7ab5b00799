// SPDX-License-Identifier: MIT
#pragma once

namespace hq {

// The file name of Highway's run-time library, which the lanes load when
// they first ask for the processor's targets (not when the program starts).
const char* HighwayLibrary();

}  // namespace hq
