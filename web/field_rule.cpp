// SPDX-License-Identifier: MIT
// The point-count field's rule (util/spin_value.h) on its own, for the page
// to read its fields' texts as the window reads its field's, at once on
// the page's thread: a module of a few hundred bytes, which a browser
// compiles there without waiting, with no import and no library. The page
// writes a text's UTF-16 units into hq_field_text() and asks
// hq_field_read(length).
#include <cstddef>
#include <string_view>

#include "util/spin_value.h"

namespace {

// As much as the window's field holds: a Qt line edit's 32767 characters.
constexpr std::size_t kMaxLength = 32767;
char16_t text[kMaxLength];
int value = 0;

}  // namespace

extern "C" {

char16_t* hq_field_text() { return text; }

int hq_field_max_length() { return static_cast<int>(kMaxLength); }

// Whether the first `length` units of the text are a number by the field's
// rule; hq_field_value() then gives it.
int hq_field_read(int length) {
  const auto v = hq::SpinTextToInt(std::u16string_view(text, static_cast<std::size_t>(length)));
  value = v.value_or(0);
  return v.has_value() ? 1 : 0;
}

int hq_field_value() { return value; }
}
