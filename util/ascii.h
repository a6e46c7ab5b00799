// SPDX-License-Identifier: MIT
#pragma once

namespace hq {

// The digits 0 to 9 and nothing else, whatever the C library's locale
// (std::isdigit may accept more, and is undefined for negative chars).
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace hq
