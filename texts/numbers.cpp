// SPDX-License-Identifier: MIT
#include "texts/numbers.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "translations/language.h"

namespace hq::texts {
namespace {

// CLDR's least number of digits before the first separator: 1, or 2 where
// a language leaves four digits whole (Spanish). Qt knows it (it writes
// 1234 whole in Spanish) but applies it to every group, which gives
// "1000.000"; here it decides whether to group at all.
int MinimumGroupingDigits(const QLocale& locale) {
  return locale.toString(1234).contains(locale.groupSeparator()) ? 1 : 2;
}

// The language's own digits where CLDR gives it other than 0 to 9: Arabic
// writes ٠١٢٣٤٥٦٧٨٩ (U+0660 to U+0669), as its separators (٫ and ٬) expect.
QString LocalDigits(QString text, const QLocale& locale) {
  const QString zero = locale.zeroDigit();
  if (zero.size() != 1 || zero == u"0") return text;
  for (QChar& c : text)
    if (c >= u'0' && c <= u'9') c = QChar(zero.front().unicode() + (c.unicode() - u'0'));
  return text;
}

}  // namespace

QString FormatNumber(double v, int decimals, const QString& language) {
  const QLocale locale(language);
  if (!std::isfinite(v)) return locale.toString(v);
  // The digits, then the language's separators between them.
  const QString digits = QString::number(std::abs(v), 'f', decimals);
  const qsizetype point = digits.indexOf(u'.');
  QString whole = point < 0 ? digits : digits.left(point);
  if (whole.size() >= 3 + MinimumGroupingDigits(locale))
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3) whole.insert(at, locale.groupSeparator());
  const bool negative =
      v < 0 && std::any_of(digits.begin(), digits.end(), [](QChar c) { return c > u'0' && c <= u'9'; });
  return LocalDigits((negative ? locale.negativeSign() : QString()) + whole +
                         (point < 0 ? QString() : locale.decimalPoint() + digits.mid(point + 1)),
                     locale);
}

QString FormatNumber(double v, int decimals) { return FormatNumber(v, decimals, translations::Spoken()); }

}  // namespace hq::texts
