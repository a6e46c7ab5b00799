// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What the manual page says in the reader's language: its NAME line's
// summary and the first paragraph of its DESCRIPTION, and, in a translated
// page, the note that the rest of it is in English. The build writes a page
// for each language from them (packaging/manual_tool.cpp).
namespace hq::texts {

// The NAME line's summary, after "hemiquest \-".
QString ManualSummary();
// %1 the program's name, %2 the number of points (N), %3 the answer
// N/2^(N-1), each already set in the page's fonts.
QString ManualPuzzle();
// The note after the first paragraph of a translated page.
QString ManualInEnglish();

}  // namespace hq::texts
