#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "strtofloatdef.h"

namespace {

struct Case {
  const char* text;
  long double def;
  long double expected;
};

TEST(Strtofloatdef, ReadsTheNumberOrGivesTheDefault) {
  const Case cases[] = {
      {"  0.250  ", 0, 0.25L},   // blanks around are ignored
      {"\t0.5\n", 9, 0.5L},     // and control characters
      {"", 7, 7},
      {"abc", 7, 7},
      {"0.5x", 0, 0},           // anything after the number fails it all
      {"1e3", 0, 1000},
      {"1E+2", 0, 100},
      {"25e-1", 0, 2.5L},
      {"1e", 0, 1},             // exponent digits may be missing
      {"1e-", 0, 1},
      {"-3", 0, -3},
      {"+4.5", 0, 4.5L},
      {"+", 7, 7},              // a lone sign
      {"-", 7, 7},
      {".", 7, 0},              // a lone separator reads as 0
      {"5.", 0, 5},
      {".5", 0, 0.5L},
      {"-.5", 0, -0.5L},
      {"e5", 7, 7},             // no mantissa
      {"1 000", 7, 7},          // no thousands separators
      {"1,5", 7, 7},            // not this separator
      {"0x10", 7, 7},           // no hexadecimal
      {"inf", 7, 7},
      {"nan", 7, 7},
      {"1e499", 0, 1e499L},
      {"1e5000", 7, 7},         // exponent digits stop at 500: one left over
      {"1e-5000", 7, 7},
      {"1e4933", 7, 7},         // overflows extended precision
      {"1e-4960", 7, 0},        // underflows to 0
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

}  // namespace
