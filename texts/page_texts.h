// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What the web page alone says: the notices it shows when a value in its
// address (?points=, ?seed=, ?lang=) cannot be used, or its engine cannot
// run. The page fills in the numbers and the value itself, as text, never
// as markup.
namespace hq::texts {

// %1 the value as the address gives it, %2 and %3 the field's bounds, %4
// the value the field starts at instead.
QString BadPointsNotice();
// %1 the value as the address gives it, %2 the largest seed.
QString BadSeedNotice();
// %1 the value as the address gives it, %2 the page's languages.
QString BadLanguageNotice();
// No number in it.
QString EngineFailedNotice();

// The control that puts the address of what is shown into a field beside
// it (and the clipboard), to share: its caption, and the field's name.
QString ShareLinkCaption();
QString ShareTextName();

}  // namespace hq::texts
