// SPDX-License-Identifier: MIT
#include "util/strtofloatdef.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "util/ascii.h"

namespace {

// Delphi-style Trim: everything up to and including the blank is dropped.
std::string_view Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

// The C library's own decimal point, which strtold expects.
const char* LibraryDecimalPoint() {
  const std::lconv* conv = std::localeconv();
  return conv && conv->decimal_point && conv->decimal_point[0] ? conv->decimal_point : ".";
}

std::optional<long double> StrToFloat(std::string_view s, char separator) {
  std::size_t i = 0;
  const std::size_t len = s.size();
  while (i < len && s[i] == ' ') ++i;
  bool negative = false;
  if (i < len && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  const std::size_t intFrom = i;
  while (i < len && hq::IsDigit(s[i])) ++i;
  const std::string_view intDigits = s.substr(intFrom, i - intFrom);
  std::string_view fracDigits;
  bool separatorRead = false;
  if (i < len && s[i] == separator) {
    separatorRead = true;
    const std::size_t fracFrom = ++i;
    while (i < len && hq::IsDigit(s[i])) ++i;
    fracDigits = s.substr(fracFrom, i - fracFrom);
  }
  if (intDigits.empty() && !separatorRead) return std::nullopt;

  int exponent = 0;
  bool negativeExponent = false;
  if (i < len && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < len && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
    // Digits are read only while the exponent is below 500; one left
    // over fails the conversion below.
    while (i < len && hq::IsDigit(s[i]) && exponent < 500) exponent = exponent * 10 + (s[i++] - '0');
  }
  while (i < len && s[i] == ' ') ++i;
  if (i != len) return std::nullopt;

  // The C library rounds the whole decimal correctly, whatever the size of
  // the exponent; scaling by a power of ten here would overflow it for tiny
  // values and round twice. Its text is ours: digits, the library's point
  // and a short exponent, so its grammar cannot widen ours.
  std::string text = intDigits.empty() ? std::string("0") : std::string(intDigits);
  text += LibraryDecimalPoint();
  text += fracDigits;
  text += negativeExponent ? "e-" : "e";
  text += std::to_string(exponent);
  char* end = nullptr;
  const long double value = std::strtold(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return std::nullopt;
  if (std::isinf(value)) return std::nullopt;  // overflow; a tiny value becomes 0 or subnormal
  return negative ? -value : value;
}

}  // namespace

long double strtofloatdef(std::string_view s, long double def, char separator) {
  return StrToFloat(Trim(s), separator).value_or(def);
}

long double strtofloatdef(std::string_view s, long double def) {
  const std::lconv* conv = std::localeconv();
  const char separator = conv && conv->decimal_point && conv->decimal_point[0] ? conv->decimal_point[0] : '.';
  return strtofloatdef(s, def, separator);
}
