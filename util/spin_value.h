// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

// The point-count field's rules on plain text, so that they can be checked
// without a window: how its text reads as a number, and where a step or the
// clamp on leaving the field takes it.
namespace hq {

// Integer conversion of the field's text: leading blanks, an optional sign,
// then decimal digits or hexadecimal digits after "$" or "0x". Nothing may
// follow. No value when the text does not convert or leaves 32 bits.
std::optional<int> SpinTextToInt(std::u16string_view text);

// The value after a step of `steps` from `value`: within the bounds it moves
// and stops at a bound; from a number beyond the bounds it lands on the
// nearer bound. Needs minValue <= maxValue; never overflows.
int SpinStep(int value, int steps, int minValue, int maxValue);

}  // namespace hq
