// SPDX-License-Identifier: MIT
#include "util/spin_value.h"

#include <algorithm>
#include <cstdint>

namespace hq {

namespace {

// Converts the field's text and steps its value, keeping no state between calls. SpinTextToInt
// consumes the prefix in order, then gathers digits through DigitValue, whose -1 makes the whole
// text fail.
int DigitValue(char16_t c, int base) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (base == 16 && c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (base == 16 && c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

}  // namespace

std::optional<int> SpinTextToInt(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  int base = 10;
  if (i < text.size() && text[i] == u'$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  // Empty text, a bare sign, "$" or "0x" has no digits left here.
  if (i >= text.size()) return std::nullopt;
  // Stop as soon as the magnitude passes 2^31, so it always fits 64 bits.
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  std::int64_t v = 0;
  for (; i < text.size(); ++i) {
    const int d = DigitValue(text[i], base);
    if (d < 0) return std::nullopt;
    // "$1F" gives 1, then 1 * 16 + 15 = 31.
    v = v * base + d;
    if (v > kLimit) return std::nullopt;
  }
  if (negative) v = -v;
  // The loop lets 2^31 through for "-2147483648"; without the minus it fails here.
  if (v > INT32_MAX || v < INT32_MIN) return std::nullopt;
  return static_cast<int>(v);
}

int SpinStep(int value, int steps, int minValue, int maxValue) {
  // Checked before adding: 12 with a maximum of 10 and -5 steps gives 10, not 7.
  if (value > maxValue) return maxValue;
  if (value < minValue) return minValue;
  // Both operands are 32-bit, so their sum cannot leave 64 bits.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + steps, minValue, maxValue));
}

}  // namespace hq
