// SPDX-License-Identifier: MIT
// The point-count field's rules on any text, any bounds and any step: the
// conversion agrees with the standard library's, a step always lands within
// the bounds, and a number read from the text is the text's own value.
//
// Input: one mode byte, then (mode bit 0) the bounds and the step as three
// 32-bit integers, else the field's own bounds 1..10 and a step of one up
// (bit 1) or down; then the text, one byte per character, or UTF-16 in
// pairs of bytes (bit 2).
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "util/spin_value.h"

namespace {

// The field's grammar, with the standard library converting the digits and
// noticing the overflow.
std::optional<int> Reference(const std::u16string& text) {
  std::size_t i = text.find_first_not_of(u' ');
  if (i == std::u16string::npos) return std::nullopt;
  bool negative = false;
  if (text[i] == u'+' || text[i] == u'-') negative = text[i++] == u'-';
  int base = 10;
  if (text.compare(i, 1, u"$") == 0) {
    base = 16;
    i += 1;
  } else if (text.compare(i, 2, u"0x") == 0 || text.compare(i, 2, u"0X") == 0) {
    base = 16;
    i += 2;
  }
  std::string digits;
  for (std::size_t j = i; j < text.size(); ++j) {
    if (text[j] > 0x7f) return std::nullopt;
    digits += static_cast<char>(text[j]);
  }
  if (digits.empty() || digits[0] == '-') return std::nullopt;  // from_chars would take a sign
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (magnitude > (std::uint64_t{1} << 31)) return std::nullopt;
  const std::int64_t v = static_cast<std::int64_t>(magnitude) * (negative ? -1 : 1);
  if (v > INT32_MAX) return std::nullopt;
  return static_cast<int>(v);
}

std::int32_t Read32(const std::uint8_t* p) {
  std::uint32_t u;
  std::memcpy(&u, p, sizeof u);
  return static_cast<std::int32_t>(u);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t mode = data[0];
  ++data, --size;
  int minValue = 1, maxValue = 10, steps = mode & 2 ? 1 : -1;
  if (mode & 1) {
    if (size < 12) return 0;
    minValue = Read32(data);
    maxValue = Read32(data + 4);
    steps = Read32(data + 8);
    if (minValue > maxValue) std::swap(minValue, maxValue);
    data += 12, size -= 12;
  }
  std::u16string text;
  if (mode & 4) {
    for (std::size_t i = 0; i + 1 < size; i += 2) text += static_cast<char16_t>(data[i] | data[i + 1] << 8);
  } else {
    for (std::size_t i = 0; i < size; ++i) text += static_cast<char16_t>(data[i]);
  }

  const std::optional<int> read = hq::SpinTextToInt(text);
  if (read != Reference(text)) std::abort();
  if (read) {
    const std::string shown = std::to_string(*read);
    if (hq::SpinTextToInt(std::u16string(shown.begin(), shown.end())) != read) std::abort();
  }

  // What the field reads: the text's own value, or the minimum.
  const int value = read.value_or(minValue);
  const int stepped = hq::SpinStep(value, steps, minValue, maxValue);
  if (stepped < minValue || stepped > maxValue) std::abort();
  const std::int64_t expected = value > maxValue ? maxValue
                                : value < minValue
                                    ? minValue
                                    : std::clamp<std::int64_t>(std::int64_t{value} + steps, minValue, maxValue);
  if (stepped != expected) std::abort();
  return 0;
}
