// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The texts of the browser edition's second view, "Watch the trials": its
// controls, the question for N points and an arc a, the live verdicts, the
// reasons drawn on the circle and the chart's words. The only home of
// these texts; the page gets them by key through the build (texts.js).
namespace hq::texts {

// Every text of the view by its key, in the user's language; patterns
// keep their markers %1, %2 for the page to fill.
std::vector<std::pair<const char*, QString>> WatchTexts();

// A text with a count (%n) in each of its forms in the user's language, and
// which form each count from 0 to 199 takes: pick[n] is the form's index as
// a digit; a larger count takes the form of 100 + n % 100.
struct CountedText {
  const char* key;
  QStringList forms;
  QString pick;
};
std::vector<CountedText> WatchCountedTexts();
// The forms of one such text of translation context `context`; English has
// `englishOne` for a count of 1 and `english` for any other.
CountedText CountedForms(const char* context, const char* key, const char* english, const char* englishOne);

}  // namespace hq::texts
