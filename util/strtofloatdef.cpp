#include "strtofloatdef.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Delphi-style Trim: everything up to and including the blank is dropped.
std::string_view Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

std::optional<long double> StrToFloat(std::string_view s, char separator) {
  std::size_t i = 0;
  const std::size_t len = s.size();
  while (i < len && s[i] == ' ') ++i;
  bool negative = false;
  if (i < len && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  // Up to 19 significant digits fit the 64-bit mantissa exactly.
  std::uint64_t mantissa = 0;
  int significant = 0;
  std::int64_t exponent = 0;  // of ten, applied to the mantissa
  bool read = false;
  for (; i < len && IsDigit(s[i]); ++i, read = true) {
    if (significant < 19) {
      mantissa = mantissa * 10 + static_cast<unsigned>(s[i] - '0');
      if (mantissa != 0) ++significant;
    } else {
      ++exponent;
    }
  }
  if (i < len && s[i] == separator) {
    read = true;
    for (++i; i < len && IsDigit(s[i]); ++i) {
      if (significant < 19) {
        mantissa = mantissa * 10 + static_cast<unsigned>(s[i] - '0');
        if (mantissa != 0) ++significant;
        --exponent;
      }
    }
  }
  if (!read) return std::nullopt;

  if (i < len && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < len && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
    int e = 0;
    // Digits are read only while the exponent is below 500; one left
    // over fails the conversion below.
    while (i < len && IsDigit(s[i]) && e < 500) e = e * 10 + (s[i++] - '0');
    exponent += negativeExponent ? -e : e;
  }
  while (i < len && s[i] == ' ') ++i;
  if (i != len) return std::nullopt;

  long double value = static_cast<long double>(mantissa);
  if (mantissa != 0 && exponent != 0) {
    // Powers of ten up to 10^27 are exact in extended precision, so a short
    // fraction divides exactly rounded.
    const long double scale = std::pow(10.0L, static_cast<long double>(exponent < 0 ? -exponent : exponent));
    value = exponent < 0 ? value / scale : value * scale;
  }
  if (std::isinf(value)) return std::nullopt;  // overflow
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
