// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The number written in s, rounded to the nearest extended-precision value
// (so every spelling of a number gives the same result; a value too small
// for extended precision gives 0), or `def` when s is not a number or
// overflows. Never throws. Blanks and control characters around the number are
// ignored; the grammar is: an optional sign, digits, optionally the decimal
// separator and more digits (at least one digit or the separator), an
// optional exponent ("e" or "E", an optional sign, digits), trailing spaces.
// No thousands separators, infinities, NaNs or hexadecimal.
long double strtofloatdef(std::string_view s, long double def, char separator);
// The same with the user's decimal separator.
long double strtofloatdef(std::string_view s, long double def);
