// SPDX-License-Identifier: MIT
#include "texts/messages.h"

#include <QCoreApplication>

#include "simulation/run.h"
#include "translations/language.h"

namespace hq::texts {
namespace {

//: The message after a run. %1 successes, %2 trials, %3 the estimated
//: probability. The blank before ")" is a slip of the English text.
constexpr const char* kResultMessage = QT_TRANSLATE_NOOP("hq::texts", "%1 successes in %2 trials (Probability: %3 )");
//: The line after the 100 sample lines of Method 4. %1 the successes among
//: them, %2 their share. Clicking it draws nothing, as long as it does not
//: start with a digit: keep a word first.
constexpr const char* kSummaryLine = QT_TRANSLATE_NOOP("hq::texts", "There are %1 successes in 100 trials, P=%2");

QString Text(const char* english, Language language) {
  return language == Language::User ? QCoreApplication::translate("hq::texts", english) : QString::fromUtf8(english);
}

}  // namespace

QString ResultMessage(std::uint64_t successes, std::uint64_t trials, std::string_view separator, Language language) {
  // Among the words of Arabic or Hebrew, each number stays one piece read
  // left to right; the English bytes are those of every version.
  const auto number = [language](const QString& n) {
    return language == Language::User ? translations::LeftToRight(n) : n;
  };
  return ResultMessagePattern(language).arg(number(QString::number(successes)), number(QString::number(trials)),
                                            number(QString::fromStdString(EstimateText(successes, trials, separator))));
}

QString SummaryLine(std::int32_t successCount, std::string_view separator, Language language) {
  return SummaryLinePattern(language).arg(QString::number(successCount),
                                          QString::fromStdString(SampleShareText(successCount, separator)));
}

QString ResultMessagePattern(Language language) { return Text(kResultMessage, language); }

QString SummaryLinePattern(Language language) { return Text(kSummaryLine, language); }

}  // namespace hq::texts
