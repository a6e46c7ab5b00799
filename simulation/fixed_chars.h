// SPDX-License-Identifier: MIT
#pragma once

// Fixed-point and shortest text of a double as std::to_chars writes them, also with a
// standard library that has no floating-point to_chars (the libc++ of the
// WebAssembly build). There the stream's conversion in the classic locale
// writes it: printf's "%.*f" in the C locale, by which the standard
// defines to_chars, so the bytes are the same and no user's locale enters.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace hq {

#if !defined(__cpp_lib_to_chars)
// v as a stream in the classic locale writes it with `precision` and the
// float field `field` (fixed, or none for general notation), into
// [first, last) as to_chars would.
inline std::to_chars_result StreamChars(char* first, char* last, double v, int precision,
                                        std::ios_base::fmtflags field) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out.setf(field, std::ios_base::floatfield);
  out << std::setprecision(precision) << v;
  const std::string s = out.str();
  if (s.size() > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
  return {std::copy(s.begin(), s.end(), first), std::errc()};
}
#endif

inline std::to_chars_result FixedChars(char* first, char* last, double v, int decimals) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, v, std::chars_format::fixed, decimals);
#else
  return StreamChars(first, last, v, decimals, std::ios_base::fixed);
#endif
}

// General notation with `precision` significant digits, as
// printf's "%.*g" writes it in the C locale.
inline std::to_chars_result GeneralChars(char* first, char* last, double v, int precision) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, v, std::chars_format::general, precision);
#else
  return StreamChars(first, last, v, precision, std::ios_base::fmtflags{});
#endif
}

// The shortest decimal text that reads back as v, as std::to_chars writes
// it. Without a floating-point to_chars, from printf in the C locale: the fewest significant
// digits that read back, then fixed or scientific notation, whichever is
// shorter, fixed on a tie; the exponent with at least two digits.
inline std::string ShortestChars(double v) {
#if defined(__cpp_lib_to_chars)
  char text[64];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
  if (ec != std::errc()) throw std::runtime_error("Number too long to format");
  return std::string(text, end);
#else
  char buf[40];
  int precision = 1;
  for (; precision < 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, v);
  const std::string sci(buf);
  const std::size_t e = sci.find('e');
  const bool negative = sci[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (sci[i] != '.') digits += sci[i];
  const int exponent = std::atoi(sci.c_str() + e + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string fixed;
  if (exponent < 0) {
    fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
    fixed = digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
  } else {
    fixed = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
            digits.substr(static_cast<std::size_t>(exponent) + 1);
  }
  std::string scientific =
      digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") + "e" + (exponent < 0 ? "-" : "+");
  const int magnitude = exponent < 0 ? -exponent : exponent;
  scientific += (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
  const std::string sign = negative ? "-" : "";
  return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
#endif
}

}  // namespace hq
