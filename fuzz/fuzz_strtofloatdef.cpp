// SPDX-License-Identifier: MIT
// strtofloatdef against a reference: the grammar checked here, the value
// from strtold in the C locale. The first byte picks the decimal separator
// and how the rest is read, either as the text itself (any bytes) or as a
// recipe for a text of the grammar (blanks, sign, digits, separator,
// exponent), its exponent digits often around the cap of 500 (see
// ExponentDigitsRead) and padded with long runs of zeros. Either way the
// routine accepts exactly the texts the reference accepts, with exactly
// strtold's value, whatever the default; a refused text gives the default
// unchanged.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/reference_number.h"
#include "util/strtofloatdef.h"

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
    const int padding = b.Next() % 4;
    t.append(static_cast<std::size_t>(padding < 3 ? padding : b.Count()), '0');
    switch (b.Next() % 5) {
      case 0:  // no more digits; with no padding, none at all
        break;
      case 1: t += std::to_string((b.Next() << 8 | b.Next()) % 5000); break;
      case 2:  // the cap itself, reached by the third digit
        t += std::to_string(490 + b.Next() % 21);
        break;
      case 3:  // reached by the fourth digit, or one digit too many
        t += std::to_string(4990 + b.Next() % 21);
        break;
      default:
        for (int i = b.Count(); i > 0; --i) t += static_cast<char>('0' + b.Next() % 10);
    }
  }
  for (int i = b.Next() % 3; i > 0; --i) t += " \t\r"[b.Next() % 3];
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static constexpr char kSeparators[] = {'.', ',', '\'', ';', '/', 'x', '\xb7', '_'};
  const char separator = kSeparators[data[0] & 7];
  const bool grammar = data[0] & 8;
  Bytes bytes(data + 1, size - 1);
  const std::string text =
      grammar ? GrammarText(bytes, separator) : std::string(reinterpret_cast<const char*>(data + 1), size - 1);

  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double def = 0.1L;  // not a double: a default passed through a double would show
  const long double v = strtofloatdef(text, nan, separator);
  const long double w = strtofloatdef(text, def, separator);
  const std::optional<long double> expected = fuzzcheck::ReferenceNumber(text, separator);
  if (std::isnan(v)) {
    if (!SameBits(w, def)) std::abort();  // the default, unchanged
    if (expected) std::abort();           // a number refused
    return 0;
  }
  if (!expected) std::abort();        // not a number, or too large, accepted
  if (!SameBits(v, w)) std::abort();  // the value depends on the default
  if (!std::isfinite(v)) std::abort();
  // Exactly the correctly rounded value, so also the same after narrowing
  // to the float the diagram draws.
  if (v != *expected) std::abort();
  return 0;
}
