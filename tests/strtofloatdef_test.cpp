// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "util/strtofloatdef.h"

namespace {

struct Case {
  const char* text;
  long double def;
  long double expected;
};

TEST(Strtofloatdef, ReadsTheNumberOrGivesTheDefault) {
  const Case cases[] = {
      {"  0.250  ", 0, 0.25L},  // blanks around are ignored
      {"\t0.5\n", 9, 0.5L},     // and control characters
      {"", 7, 7},
      {"abc", 7, 7},
      {"0.5x", 0, 0},  // anything after the number fails it all
      {"1e3", 0, 1000},
      {"1E+2", 0, 100},
      {"25e-1", 0, 2.5L},
      {"1e", 0, 1},  // exponent digits may be missing
      {"1e-", 0, 1},
      {"-3", 0, -3},
      {"+4.5", 0, 4.5L},
      {"+", 7, 7},  // a lone sign
      {"-", 7, 7},
      {".", 7, 0},  // a lone separator reads as 0
      {"5.", 0, 5},
      {".5", 0, 0.5L},
      {"-.5", 0, -0.5L},
      {"e5", 7, 7},     // no mantissa
      {"1 000", 7, 7},  // no thousands separators
      {"1,5", 7, 7},    // not this separator
      {"0x10", 7, 7},   // no hexadecimal
      {"inf", 7, 7},
      {"nan", 7, 7},
      {"1e499", 0, 1e499L},
      {"1e5000", 7, 7},  // exponent digits stop at 500: one left over
      {"1e-5000", 7, 7},
      {"1e4933", 7, 7},   // overflows extended precision
      {"1e-4960", 7, 0},  // underflows to 0
      {"0.1234567890123456789012345", 0, 0.1234567890123456789L},
      {"12345678901234567890123", 0, 1.2345678901234567890e22L},
      {"0.000", 5, 0},
  };
  for (const Case& c : cases) {
    const long double v = strtofloatdef(c.text, c.def, '.');
    if (c.expected == 0 || std::fabs(c.expected) < 1)
      EXPECT_NEAR(static_cast<double>(v), static_cast<double>(c.expected), 1e-18) << c.text;
    else
      EXPECT_NEAR(static_cast<double>(v / c.expected), 1.0, 1e-17) << c.text;
  }
}

TEST(Strtofloatdef, ShortDecimalsAreExactlyRounded) {
  EXPECT_EQ(strtofloatdef("0.1", 0, '.'), 0.1L);
  EXPECT_EQ(strtofloatdef("0.123", 0, '.'), 0.123L);
  EXPECT_EQ(strtofloatdef("0.999", 0, '.'), 0.999L);
}

TEST(Strtofloatdef, TakesTheSeparatorItIsGiven) {
  EXPECT_EQ(strtofloatdef("0,25", 0, ','), 0.25L);
  EXPECT_EQ(strtofloatdef("0.25", 9, ','), 9);
  // Without one, the C locale's: a point.
  EXPECT_EQ(strtofloatdef("0.25", 9), 0.25L);
}

// Each row spells one number several ways: all give the same value, the
// nearest extended-precision one, even where the mantissa's power of ten
// alone would overflow or underflow.
TEST(Strtofloatdef, EverySpellingOfANumberGivesTheSameValue) {
  struct Spellings {
    long double expected;
    std::vector<const char*> texts;
  };
  const Spellings rows[] = {
      {5e-4932L, {"5e-4932", "50e-4933", "0.5e-4931", "0.0005e-4928", "500e-4934", "5000000000000000000000000e-4956"}},
      {1e4932L, {"1e4932", "0.00001e4937", "10000e4928", "0.1e4933", "1000000000000000000000000e4908"}},
      {1.18973149535723176502e4932L,
       {"1.18973149535723176502e4932", "11.8973149535723176502e4931", "0.0118973149535723176502e4934"}},
      {1e-4940L, {"1e-4940", "10e-4941", "0.001e-4937"}},  // below the normal range: fewer digits
      {0.1L, {"0.1", "1e-1", "100e-3", "0.0000001e6", "10000000000000000000000000e-26"}},
      {12345.6L, {"12345.6", "123.456e2", "1234560e-2", "0.0123456e6"}},
      {0.1234567890123456789012345L, {"0.1234567890123456789012345", "1234567890123456789012345e-25"}},
      {0, {"1e-4960", "0.0001e-4956", "100e-4962"}},  // too small for extended precision
  };
  for (const Spellings& row : rows)
    for (const char* text : row.texts) {
      EXPECT_EQ(strtofloatdef(text, 7, '.'), row.expected) << text;
      EXPECT_EQ(strtofloatdef(std::string("-") + text, 7, '.'), -row.expected) << text;
    }
}

TEST(Strtofloatdef, AValueBeyondExtendedPrecisionGivesTheDefault) {
  for (const char* text : {"1.2e4932", "0.0012e4935", "12e4931", "-1e4933", "100000e4928"})
    EXPECT_EQ(strtofloatdef(text, 7, '.'), 7) << text;
}

// The C library's own locale (the window sets the user's) changes nothing
// when the separator is given.
TEST(Strtofloatdef, TheLibraryLocaleDoesNotChangeTheValue) {
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
  const long double point = strtofloatdef("0.25e-4931", 7, '.');
  const long double comma = strtofloatdef("2,5e-4932", 7, ',');
  const long double user = strtofloatdef("25e-4933", 7);
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(point, 2.5e-4932L);
  EXPECT_EQ(comma, 2.5e-4932L);
  EXPECT_EQ(user, 2.5e-4932L);
}

}  // namespace
