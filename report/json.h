// SPDX-License-Identifier: MIT
#pragma once

// The one JSON writer of the command line's json and of the page's engine:
// its strings and its numbers, standard library only.

#include <string>
#include <string_view>

namespace hq::report {

// s as a JSON string, quoted: '"' and '\\' escaped, the control
// characters as \n, \r, \t or \u00XX; every other byte as it is (UTF-8).
std::string JsonString(std::string_view s);

// v as the shortest decimal text that reads back as v.
std::string JsonNumber(double v);

}  // namespace hq::report
