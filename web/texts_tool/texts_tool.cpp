// SPDX-License-Identifier: MIT
// Writes the web page's texts, in English and in every language with a
// catalogue, as a classic script (a page opened from a folder can fetch
// nothing, but it runs its scripts):
//   self.hqTexts = {"en": {...}, "de": {...}, ...};
// Each language holds the method buttons' captions, the result message's
// and Method 4's summary line's patterns (%1, %2, %3 where the numbers go)
// and the decimal separator the window writes numbers with.
//   hq_texts_tool OUT.js
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

#include "language.h"
#include "messages.h"
#include "texts.h"

namespace {

// The buttons by their element ids, in the order of their methods.
constexpr const char* kButtonIds[] = {"ErrorBtn1", "ErrBtn2", "SearchBtn3", "SearchBtn4"};

// The texts of the language Install put in place.
QJsonObject SpokenTexts(const QString& language) {
  QJsonObject captions;
  for (int m = 1; m <= 4; ++m) captions.insert(QLatin1String(kButtonIds[m - 1]), hq::texts::MethodCaption(m));
  return {
      {QStringLiteral("captions"), captions},
      {QStringLiteral("resultMessage"), hq::texts::ResultMessagePattern()},
      {QStringLiteral("summaryLine"), hq::texts::SummaryLinePattern()},
      // As the window takes it from the user's locale, here the language's.
      {QStringLiteral("decimalSeparator"), QLocale(language).decimalPoint()},
  };
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: hq_texts_tool OUT.js\n", stderr);
    return 2;
  }
  QJsonObject all;
  for (const QString& language : QStringList{QStringLiteral("en")} + hq::translations::Languages()) {
    hq::translations::Install(language);
    if (hq::translations::Spoken() != language) {
      std::fprintf(stderr, "hq_texts_tool: no catalogue for %s\n", qPrintable(language));
      return 1;
    }
    all.insert(language, SpokenTexts(language));
  }
  hq::translations::Install(QStringLiteral("en"));

  QSaveFile out(QString::fromLocal8Bit(argv[1]));
  const QByteArray text = "// Written by hq_texts_tool from the program's texts and catalogues.\n"
                          "self.hqTexts = " +
                          QJsonDocument(all).toJson(QJsonDocument::Compact) + ";\n";
  if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
    std::fprintf(stderr, "hq_texts_tool: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
