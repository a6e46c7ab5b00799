// SPDX-License-Identifier: MIT
#include "cli/escape.h"

#include <cstdio>

namespace hq::cli {
namespace {

// Copies what prints and spells the remaining bytes as hex. Escaped walks the input once:
// printable ASCII is kept, SequenceLength judges a byte from 0x80 up, and Hex writes what is left.
// A refused sequence costs one byte only, so a valid character right after it is still recognised.
void Hex(std::string& out, unsigned char byte) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\x%02x", byte);
  out += buf;
}

// The length of the well-formed UTF-8 sequence at text[i], 0 if none.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t n = 0;
  unsigned min = 0;
  if (lead >= 0xc2 && lead <= 0xdf)
    n = 2, min = 0x80;
  else if (lead >= 0xe0 && lead <= 0xef)
    n = 3, min = 0x800;
  else if (lead >= 0xf0 && lead <= 0xf4)
    n = 4, min = 0x10000;
  else
    return 0;
  if (i + n > text.size()) return 0;
  // Keeps the lead byte's payload bits: for n = 3 the mask is 0x0f, so 0xe2 gives 2.
  unsigned code = lead & (0x7f >> n);
  for (std::size_t k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(text[i + k]);
    if ((c & 0xc0) != 0x80) return 0;
    code = code << 6 | (c & 0x3f);
  }
  // min refuses overlong forms: e0 80 80 decodes to 0, below 0x800.
  if (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
  if (code <= 0x9f) return 0;  // a C1 control: escaped byte by byte
  return n;
}

}  // namespace

std::string Escaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
      ++i;
    } else if (const std::size_t n = c >= 0x80 ? SequenceLength(text, i) : 0; n > 0) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      Hex(out, c);
      ++i;
    }
  }
  return out;
}

}  // namespace hq::cli
