// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Numbers as a person reads them in the program's language. What a script
// reads (csv, json, the sample lines) and the result message keep their
// own formats.
namespace hq::texts {

// v rounded to `decimals` decimals, its whole part grouped in thousands, as
// `language` ("en", "de", "ar", ...) writes it: 1,234.5 in English,
// 1.234,5 in German, 1 234,5 in French (a narrow no-break space) and 1234,5
// in Spanish, which groups a whole part of five digits or more only:
// 12.345, 1.000.000. Its digits are the language's as CLDR gives them:
// Arabic's ٠ to ٩ (U+0660 to U+0669) with its decimal separator ٫ (U+066B)
// and its group separator ٬ (U+066C), 0 to 9 in every other language.
QString FormatNumber(double v, int decimals, const QString& language);

// The same in the language the program speaks.
QString FormatNumber(double v, int decimals = 0);

}  // namespace hq::texts
