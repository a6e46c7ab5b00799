// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace hq::cli {

// text as it may be echoed in an error line: the C0 controls, DEL, the C1
// controls (U+0080 to U+009F, which a terminal may take as escape
// sequences, U+009B as CSI) and bytes that are no UTF-8 are written as
// \xNN, one per byte, so that the value stays on its line and cannot steer
// the terminal.
std::string Escaped(std::string_view text);

}  // namespace hq::cli
