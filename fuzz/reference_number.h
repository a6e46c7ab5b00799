// SPDX-License-Identifier: MIT
#pragma once

// The number a text holds by the lenient conversion's grammar, worked out
// apart from the program's own reader, for the targets to check it and
// what is drawn from it.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace fuzzcheck {

// Whether every exponent digit is read: digits are read only while the
// exponent read so far is below 500, so one is left over exactly when the
// digits before the last already make 500 or more.
inline bool ExponentDigitsRead(std::string_view digits) {
  if (digits.size() < 2) return true;
  std::string_view before = digits.substr(0, digits.size() - 1);
  before.remove_prefix(std::min(before.find_first_not_of('0'), before.size()));
  return before.size() < 3 || (before.size() == 3 && before < "500");
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number the text holds, or none: blanks and control characters around
// it dropped; a sign, digits, the separator and digits (a digit or the
// separator at least), an exponent with a sign and digits; nothing else. The
// value is strtold's in the C locale, the separator read as a point; an
// overflow is none.
inline std::optional<long double> ReferenceNumber(std::string_view s, char separator) {
  std::size_t from = 0, to = s.size();
  while (from < to && static_cast<unsigned char>(s[from]) <= ' ') ++from;
  while (to > from && static_cast<unsigned char>(s[to - 1]) <= ' ') --to;
  std::string t(s.substr(from, to - from));
  std::size_t i = 0;
  const auto skipDigits = [&] {
    const std::size_t first = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    return std::string_view(t).substr(first, i - first);
  };
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  const bool intDigits = !skipDigits().empty();
  const bool hasSeparator = i < t.size() && t[i] == separator;
  if (hasSeparator) {
    t[i++] = '.';
    skipDigits();
  }
  if (!intDigits && !hasSeparator) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (!ExponentDigitsRead(skipDigits())) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  const long double v = std::strtold(t.c_str(), nullptr);  // a lone point: no number, 0
  if (std::isinf(v)) return std::nullopt;
  return v;
}

}  // namespace fuzzcheck
