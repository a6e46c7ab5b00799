// SPDX-License-Identifier: MIT
// The proof beside the watch view's circle says what the analytical
// solution says in the analytical solution's own words, in every language.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "texts/proof_texts.h"
#include "texts/texts.h"
#include "translations/language.h"
#include "translations/language_list.h"

namespace {

TEST(ProofTexts, TheStepsSentencesAreTheAnalyticalSolutionsInEveryLanguage) {
  QStringList languages{"en"};
  for (const char* language : hq::translations::kLanguageList) languages << language;
  for (const QString& language : languages) {
    hq::translations::Install(language);
    const QString solution = hq::texts::AnalyticalSolution().join(u'\n');
    for (const char* key : hq::texts::ProofSentencesOfTheSolution()) {
      QString sentence;
      for (const auto& [k, text] : hq::texts::ProofTexts())
        if (QString::fromLatin1(k) == QString::fromLatin1(key)) sentence = text;
      EXPECT_FALSE(sentence.isEmpty()) << key;
      EXPECT_TRUE(solution.contains(sentence))
          << language.toStdString() << " " << key << ": " << sentence.toStdString();
    }
  }
  hq::translations::Install("en");
}

}  // namespace
