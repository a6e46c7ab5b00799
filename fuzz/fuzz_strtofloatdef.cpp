// SPDX-License-Identifier: MIT
// strtofloatdef against the C library. The first byte picks the decimal
// separator and how the rest is read:
// - as the text itself (any bytes): when the routine accepts it, the value
//   equals strtold's for the same text in the C locale (separator mapped to
//   a point), and does not depend on the default; when it does not, the
//   default comes back unchanged;
// - as a recipe for a text of the grammar (blanks, sign, digits, separator,
//   exponent): the routine must accept it, unless the value overflows
//   extended precision, and give strtold's value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "strtofloatdef.h"

namespace {

constexpr std::size_t kValueBytes = 10;  // an x87 extended value, without padding

bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, kValueBytes) == 0; }

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Next() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }
  // Mostly short, sometimes thousands.
  int Count() {
    const int v = Next();
    return v < 200 ? v % 24 : (v - 200) * 64;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

std::string GrammarText(Bytes& b, char separator) {
  std::string t;
  for (int i = b.Next() % 4; i > 0; --i) t += " \t\n\x01"[b.Next() % 4];
  if (const int sign = b.Next() % 3; sign > 0) t += sign == 1 ? '+' : '-';
  const int intDigits = b.Count();
  for (int i = 0; i < intDigits; ++i) t += static_cast<char>('0' + b.Next() % 10);
  const bool fraction = b.Next() & 1;
  if (fraction || intDigits == 0) t += separator;
  if (fraction)
    for (int i = b.Count(); i > 0; --i) t += static_cast<char>('0' + b.Next() % 10);
  if (const int e = b.Next() % 4; e > 0) {
    t += e == 2 ? 'E' : 'e';
    if (const int sign = b.Next() % 3; sign > 0) t += sign == 1 ? '+' : '-';
    const int zeros = b.Next() % 4;
    if (zeros < 3) {  // otherwise no exponent digits at all
      t.append(static_cast<std::size_t>(zeros), '0');
      const int hi = b.Next(), lo = b.Next();
      t += std::to_string((hi << 8 | lo) % 5000);  // below 5000: every digit is read
    }
  }
  for (int i = b.Next() % 3; i > 0; --i) t += " \t\r"[b.Next() % 3];
  return t;
}

// strtold in the C locale on the same text: blanks and control characters
// around it dropped, the separator as a point, any other point not a
// separator.
long double Reference(std::string_view s, char separator) {
  std::size_t from = 0, to = s.size();
  while (from < to && static_cast<unsigned char>(s[from]) <= ' ') ++from;
  while (to > from && static_cast<unsigned char>(s[to - 1]) <= ' ') --to;
  std::string t(s.substr(from, to - from));
  for (char& c : t) {
    if (c == separator)
      c = '.';
    else if (c == '.')
      c = '#';
  }
  return std::strtold(t.c_str(), nullptr);  // no number: 0, as a lone separator reads
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static constexpr char kSeparators[] = {'.', ',', '\'', ';', '/', 'x', '\xb7', '_'};
  const char separator = kSeparators[data[0] & 7];
  const bool grammar = data[0] & 8;
  Bytes bytes(data + 1, size - 1);
  const std::string text = grammar ? GrammarText(bytes, separator)
                                   : std::string(reinterpret_cast<const char*>(data + 1), size - 1);

  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double def = 0.1L;  // not a double: a default passed through a double would show
  const long double v = strtofloatdef(text, nan, separator);
  const long double w = strtofloatdef(text, def, separator);
  const long double expected = Reference(text, separator);
  if (std::isnan(v)) {
    if (!SameBits(w, def)) std::abort();                      // the default, unchanged
    if (grammar && !std::isinf(expected)) std::abort();      // a number of the grammar refused
    return 0;
  }
  if (!SameBits(v, w)) std::abort();                          // the value depends on the default
  if (!std::isfinite(v)) std::abort();
  // Exactly the correctly rounded value, so also the same after narrowing
  // to the float the diagram draws.
  if (v != expected) std::abort();
  return 0;
}
