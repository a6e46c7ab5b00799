// SPDX-License-Identifier: MIT
#pragma once

// Fixed-point text of a double as std::to_chars writes it, also with a
// standard library that has no floating-point to_chars (the libc++ of the
// WebAssembly build). There the stream's conversion in the classic locale
// writes it: printf's "%.*f" in the C locale, by which the standard
// defines to_chars, so the bytes are the same and no user's locale enters.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string>
#include <system_error>

namespace hq {

inline std::to_chars_result FixedChars(char* first, char* last, double v, int decimals) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, v, std::chars_format::fixed, decimals);
#else
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::fixed << std::setprecision(decimals) << v;
  const std::string s = out.str();
  if (s.size() > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
  return {std::copy(s.begin(), s.end(), first), std::errc()};
#endif
}

}  // namespace hq
