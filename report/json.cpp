// SPDX-License-Identifier: MIT
#include "report/json.h"

#include <cstdio>

#include "simulation/fixed_chars.h"

namespace hq::report {

// Builds JSON text for strings and numbers, escaping byte by byte and leaving number formatting to
// ShortestChars.
std::string JsonString(std::string_view s) {
  std::string q = "\"";
  for (const char c : s) {
    switch (c) {
      case '"': q += "\\\""; break;
      case '\\': q += "\\\\"; break;
      case '\n': q += "\\n"; break;
      case '\r': q += "\\r"; break;
      case '\t': q += "\\t"; break;
      default:
        // Where plain char is signed, UTF-8 bytes from 0x80 up are negative and would pass this
        // test without the cast.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
          q += buf;
        } else {
          q += c;
        }
    }
  }
  return q + '"';
}

std::string JsonNumber(double v) { return ShortestChars(v); }

}  // namespace hq::report
