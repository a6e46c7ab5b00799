// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>
#include <clocale>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "cli/progress.h"
#include "diagram/sample_diagram.h"
#include "simulation/run.h"
#include "texts/messages.h"
#include "texts/numbers.h"
#include "texts/page_texts.h"
#include "texts/texts.h"
#include "texts/watch_texts.h"
#include "translations/language.h"
#include "translations/language_list.h"

namespace {

using hq::translations::Choose;
using hq::translations::Install;

// English and every language of the build's list.
QStringList EveryLanguage() {
  QStringList all{"en"};
  for (const char* language : hq::translations::kLanguageList) all << language;
  return all;
}

TEST(Language, TheProgramSpeaksTheBuildsLanguages) {
  QStringList listed = EveryLanguage().mid(1);
  listed.sort();
  EXPECT_EQ(hq::translations::Languages(), listed);
}

TEST(Language, TheFirstWantedLanguageThatIsEnglishOrTranslatedIsChosen) {
  const struct {
    QStringList ui;
    const char* chosen;
  } cases[] = {
      {{"de-DE", "de-Latn-DE", "de"}, "de"},  // LANG=de_DE.UTF-8
      {{"fr", "fr-Latn-FR", "fr-FR"}, "fr"},  // LANGUAGE=fr
      {{"es-419"}, "es"},                     // a country without a catalogue of its own
      {{"de_AT"}, "de"},
      {{"it", "it-IT", "es", "es-ES"}, "it"},  // LANGUAGE=it:es
      {{"en-GB", "en-Latn-GB", "de"}, "en"},   // English wanted before German
      {{"ko", "ko-KR"}, "en"},                 // no translation: the source
      {{"C"}, "en"},                           // LANG=C, LANG=POSIX
      {{}, "en"},
      // The one Portuguese catalogue, of Brazil's form.
      {{"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
      {{"pt_BR"}, "pt_BR"},
      {{"pt"}, "pt_BR"},
      {{"pt-PT", "pt-Latn-PT"}, "pt_BR"},
      // Simplified Chinese, not Traditional: that falls through.
      {{"zh-CN", "zh-Hans-CN", "zh"}, "zh_CN"},  // LANGUAGE=zh_CN
      {{"zh-Hans"}, "zh_CN"},
      {{"zh-Hans-CN"}, "zh_CN"},
      {{"zh"}, "zh_CN"},
      {{"zh-SG"}, "zh_CN"},
      {{"zh-Hans-HK"}, "zh_CN"},
      {{"zh-TW", "zh-Hant-TW"}, "en"},  // LANGUAGE=zh_TW
      {{"zh-TW", "zh-Hant-TW", "ja"}, "ja"},
      {{"zh-Hant"}, "en"},
      {{"zh-HK", "zh-Hant-HK", "de"}, "de"},
      {{"zh_MO"}, "en"},
      // Hebrew by its code, and by its old one.
      {{"he-IL", "he-Hebr-IL", "he"}, "he"},
      {{"iw", "he-Hebr-IL", "he-IL", "he"}, "he"},  // LANGUAGE=iw
      {{"ar-EG", "ar-Arab-EG", "ar"}, "ar"},
      {{"ja-JP"}, "ja"},
      {{"uk-UA"}, "uk"},
      {{"NL-be"}, "nl"},
  };
  for (const auto& c : cases) EXPECT_EQ(Choose(c.ui), c.chosen) << c.ui.join(u'|').toStdString();
}

// Qt's own texts (dialog buttons, the text boxes' menus) follow the language.
TEST(Language, QtsOwnTextsFollowTheLanguage) {
  const struct {
    const char* language;
    const char* ok;
    const char* cancel;
    const char* copy;
  } cases[] = {
      {"de", "OK", "Abbrechen", "Kopieren"},
      {"fr", "OK", "Annuler", "Copier"},
      {"es", "Aceptar", "Cancelar", "Copiar"},
      {"en", "OK", "Cancel", "Copy"},
  };
  for (const auto& c : cases) {
    Install(c.language);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK").toStdString(), c.ok) << c.language;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), c.cancel) << c.language;
    // The menu entry without its shortcut mark, which moves with the word.
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy").remove(u'&').toStdString(), c.copy)
        << c.language;
  }
  Install("en");
}

// Qt's own catalogue comes with every language (qtbase_xx.qm, of the
// catalogue's name: qtbase_pt_BR, qtbase_zh_CN, qtbase_he).
TEST(Language, EveryLanguageHasQtsOwnTexts) {
  for (const QString& language : EveryLanguage().mid(1)) {
    Install(language);
    EXPECT_EQ(hq::translations::Spoken(), language);
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel") << language.toStdString();
  }
  Install("en");
}

// Arabic and Hebrew lay the window out right to left; the others, and
// English after them, left to right.
TEST(Language, RightToLeftLanguagesSetTheLayoutDirection) {
  for (const QString& language : EveryLanguage() + QStringList{"en"}) {
    Install(language);
    const bool rtl = language == u"ar" || language == u"he";
    EXPECT_EQ(hq::translations::RightToLeft(language), rtl) << language.toStdString();
    EXPECT_EQ(QGuiApplication::layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight) << language.toStdString();
  }
  Install("en");
}

// A number or a value list among right-to-left words is isolated from
// them; elsewhere it is the same text.
TEST(Language, NumbersAmongRightToLeftWordsAreIsolated) {
  for (const QString& language : EveryLanguage()) {
    Install(language);
    const bool rtl = hq::translations::RightToLeft(language);
    const QString isolated = hq::translations::LeftToRight("0.000, 0.250");
    EXPECT_EQ(isolated, rtl ? QString::fromUtf8("\u20660.000, 0.250\u2069") : QString::fromUtf8("0.000, 0.250"))
        << language.toStdString();
    // The result message's numbers, each on its own.
    const QString result = hq::texts::ResultMessage(750000, 1000000, ".");
    EXPECT_EQ(result.count(QChar(0x2066)), rtl ? 3 : 0) << language.toStdString();
    EXPECT_EQ(result.count(QChar(0x2069)), rtl ? 3 : 0) << language.toStdString();
    EXPECT_EQ(QString::fromStdString(hq::DescribeSample("0.000,0.250,0.500,Success,", 3)).count(QChar(0x2066)),
              rtl ? 1 : 0)
        << language.toStdString();
  }
  Install("en");
}

// The program's texts in each language; English is the source, unchanged.
TEST(Language, TheProgramsTextsFollowTheLanguage) {
  const struct {
    const char* language;
    const char* caption2;
    const char* description;
    const char* result;
    const char* summary;
  } cases[] = {
      {"en", "Mehtod 2 (Bad)", "3 points at 0.000, 0.250, 0.500; diameters through the first 2",
       "750000 successes in 1000000 trials (Probability: 0,750 )", "There are 57 successes in 100 trials, P=0,57"},
      {"de", "Meth. 2 (falsch)", "3 Punkte bei 0.000, 0.250, 0.500; Durchmesser durch die ersten 2",
       "Erfolgreich: 750000 von 1000000 Versuchen (Wahrscheinlichkeit: 0,750)",
       "Erfolgreich: 57 von 100 Versuchen, P=0,57"},
      {"fr", "Méth. 2 (fausse)", "3 points à 0.000, 0.250, 0.500\u00a0; un diamètre passant par chacun des 2 premiers",
       "Réussites\u00a0: 750000 sur 1000000 essais (probabilité\u00a0: 0,750)",
       "Réussites\u00a0: 57 sur 100 essais, P=0,57"},
      {"es", "Método 2 (malo)", "3 puntos en 0.000, 0.250, 0.500; un diámetro que pasa por cada uno de los 2 primeros",
       "Éxitos: 750000 de 1000000 ensayos (probabilidad: 0,750)", "Éxitos: 57 de 100 ensayos, P=0,57"},
  };
  for (const auto& c : cases) {
    Install(c.language);
    // The methods' table keeps the English caption for csv and json.
    EXPECT_STREQ(hq::Method(2).caption, "Mehtod 2 (Bad)");
    EXPECT_EQ(hq::texts::MethodCaption(2).toStdString(), c.caption2) << c.language;
    EXPECT_EQ(hq::DescribeSample("0.000,0.250,0.500,Success,", 3), c.description) << c.language;
    EXPECT_EQ(hq::texts::ResultMessage(750000, 1000000, ",").toStdString(), c.result) << c.language;
    EXPECT_EQ(hq::texts::SummaryLine(57, ",").toStdString(), c.summary) << c.language;
  }
  Install("en");
}

// Numbers as each language writes them: its separators, and Spanish's
// whole four digits (where Qt 6.4 wrote "1000.000").
TEST(Language, NumbersAreGroupedAsTheLanguageWritesThem) {
  const struct {
    const char* language;
    double v;
    int decimals;
    const char* shown;
  } cases[] = {
      {"en", 1'000'000, 0, "1,000,000"},
      {"en", 1234.5, 1, "1,234.5"},
      {"de", 1'000'000, 0, "1.000.000"},
      {"de", 1234.5, 1, "1.234,5"},
      {"fr", 1'000'000, 0, "1\u202f000\u202f000"},
      {"fr", 1234.5, 1, "1\u202f234,5"},
      {"es", 1'000'000, 0, "1.000.000"},
      {"es", 1234.5, 1, "1234,5"},
      {"es", 12'345, 0, "12.345"},
      {"es", 1234, 0, "1234"},
      {"es", 100'000, 0, "100.000"},
      {"es", 1e12, 0, "1.000.000.000.000"},
      {"de", 999.95, 1, "1.000,0"},
      {"en", 0.3125, 4, "0.3125"},
      {"en", 999, 0, "999"},
      {"fr", 512.25, 2, "512,25"},
      {"de", -1234.5, 1, "-1.234,5"},
      {"en", -0.01, 1, "0.0"},
      {"it", 1234.5, 1, "1.234,5"},
      {"pt_BR", 1'000'000, 0, "1.000.000"},
      {"pt_BR", 0.75, 3, "0,750"},
      {"nl", 1234.5, 1, "1.234,5"},
      // Polish, as Spanish, leaves four digits whole; its groups are parted by
      // a no-break space, as Ukrainian's, which groups four digits too.
      {"pl", 1234, 0, "1234"},
      {"pl", 12'345.5, 1, "12\u00a0345,5"},
      {"uk", 1234, 0, "1\u00a0234"},
      {"uk", 0.5, 2, "0,50"},
      {"tr", 1'000'000, 0, "1.000.000"},
      {"tr", 0.75, 2, "0,75"},
      {"zh_CN", 1234.5, 1, "1,234.5"},
      {"ja", 1'000'000, 0, "1,000,000"},
      {"he", 1234.5, 1, "1,234.5"},
      {"he", -1234.5, 1, "\u200e-1,234.5"},
      // Arabic's own digits, separators and sign.
      {"ar", 1234.5, 1, "\u0661\u066c\u0662\u0663\u0664\u066b\u0665"},
      {"ar", 0.75, 3, "\u0660\u066b\u0667\u0665\u0660"},
      {"ar", 1'000'000, 0, "\u0661\u066c\u0660\u0660\u0660\u066c\u0660\u0660\u0660"},
      {"ar", -2, 0, "\u061c-\u0662"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(hq::texts::FormatNumber(c.v, c.decimals, c.language).toStdString(), c.shown) << c.language << " " << c.v;
  // Without a language given, the one the program speaks.
  for (const QString& language : EveryLanguage()) {
    Install(language);
    EXPECT_EQ(hq::texts::FormatNumber(1'000'000), hq::texts::FormatNumber(1'000'000, 0, language))
        << language.toStdString();
  }
  Install("en");
  EXPECT_EQ(hq::texts::FormatNumber(1234.5, 1).toStdString(), "1,234.5");
}

// The command line's progress line: its numbers and words in the language,
// whatever the C library's locale says.
TEST(Language, TheProgressLineFollowsTheLanguage) {
  const struct {
    const char* language;
    std::uint64_t done, total;
    double seconds;
    const char* line;
  } cases[] = {
      {"en", 500, 1000, 2.0, " 50%  250 trials/s  2 s left"},
      {"de", 500, 1000, 2.0, " 50%  250 Versuche/s  noch 2 s"},
      {"fr", 500, 1000, 2.0, " 50%  250 essais/s  reste 2 s"},
      {"es", 500, 1000, 2.0, " 50%  250 ensayos/s  quedan 2 s"},
      {"en", 250'000'000, 1'000'000'000, 0.5, " 25%  500.0 million trials/s  2 s left"},
      {"de", 508'200'000, 1'000'000'000, 1.0, " 50%  508,2 Millionen Versuche/s  noch 1 s"},
      {"fr", 508'200'000, 1'000'000'000, 1.0, " 50%  508,2 millions d\u2019essais/s  reste 1 s"},
      {"fr", 147'000'000, 1'000'000'000, 0.1, " 14%  1,47 milliard d\u2019essais/s  reste 1 s"},
      {"fr", 150'000'000, 1'000'000'000, 100.0, " 15%  1,5 million d\u2019essais/s  reste 9 min 27 s"},
      {"de", 150'000'000, 1'000'000'000, 100.0, " 15%  1,5 Millionen Versuche/s  noch 9 min 27 s"},
      {"es", 147'000'000, 1'000'000'000, 0.1, " 14%  1,47 mil millones de ensayos/s  quedan 1 s"},
      {"es", 508'200'000, 1'000'000'000, 1.0, " 50%  508,2 millones de ensayos/s  quedan 1 s"},
      {"es", 100'000, 1'000'000, 0.5, " 10%  200.000 ensayos/s  quedan 5 s"},
      {"fr", 100'000, 1'000'000, 0.5, " 10%  200\u202f000 essais/s  reste 5 s"},
      // What would show as 1000.0 million is a billion.
      {"en", 999'990'000, 1'000'000'000, 1.0, " 99%  1.00 billion trials/s  1 s left"},
      {"en", 100'000, 1'000'000, 200.0, " 10%  500 trials/s  30 min 00 s left"},
  };
  // In Arabic its own digits; the words are the catalogue's, whatever they
  // are, so only the numbers are held.
  const struct {
    std::uint64_t done, total;
    double seconds;
    const char* numbers;
  } arabic[] = {
      {500, 1000, 2.0, "\u0665\u0660%\u0662\u0665\u0660\u0662"},
      {100'000, 1'000'000, 200.0, "\u0661\u0660%\u0665\u0660\u0660\u0663\u0660\u0660\u0660"},
      {250'000'000, 1'000'000'000, 0.5, "\u0662\u0665%\u0665\u0660\u0660\u066b\u0660\u0662"},
  };
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // "C" writes 508.2 whatever the language; a German locale, where the
  // system has one, 508,2 in English too.
  for (const char* cLocale : {"C", "de_DE.UTF-8", "en_US.UTF-8"}) {
    if (!std::setlocale(LC_ALL, cLocale)) continue;
    for (const auto& c : cases) {
      Install(c.language);
      EXPECT_EQ(hq::cli::ProgressText(c.done, c.total, c.seconds), c.line) << c.language << " under " << cLocale;
    }
    Install("ar");
    for (const auto& c : arabic) {
      const QString line = QString::fromStdString(hq::cli::ProgressText(c.done, c.total, c.seconds));
      QString numbers;
      for (const QChar ch : line)
        if (ch.isDigit() || ch == u'%' || ch == QChar(0x066b)) numbers += ch;
      EXPECT_EQ(numbers.toStdString(), c.numbers) << line.toStdString() << " under " << cLocale;
      EXPECT_FALSE(line.contains(QRegularExpression("[0-9]"))) << line.toStdString();
    }
  }
  std::setlocale(LC_ALL, saved.c_str());
  Install("en");
}

// Untranslated, the messages are the English ones (formats_test.cpp holds
// their bytes); asked for in English, they are those in every language.
TEST(Language, InEnglishTheMessagesAreTheEnglishBytes) {
  using hq::texts::Language;
  const std::tuple<std::uint64_t, std::uint64_t, const char*> results[] = {
      {0, 100000, "."}, {750123, 1000000, ","}, {1, 3, "."}, {750000123456, 1000000000000, ","}};
  const std::pair<std::int32_t, const char*> summaries[] = {{0, "There are 0 successes in 100 trials, P=0,00"},
                                                            {7, "There are 7 successes in 100 trials, P=0,07"},
                                                            {57, "There are 57 successes in 100 trials, P=0,57"},
                                                            {100, "There are 100 successes in 100 trials, P=1,00"}};
  Install("en");
  std::vector<QString> english;
  for (const auto& [successes, trials, separator] : results) {
    english.push_back(hq::texts::ResultMessage(successes, trials, separator));
    EXPECT_EQ(hq::texts::ResultMessage(successes, trials, separator, Language::English), english.back());
  }
  for (const QString& language : EveryLanguage()) {
    Install(language);
    const bool inEnglish = language == u"en";
    for (std::size_t i = 0; i < std::size(results); ++i) {
      const auto& [successes, trials, separator] = results[i];
      EXPECT_EQ(hq::texts::ResultMessage(successes, trials, separator, Language::English), english[i])
          << language.toStdString();
      EXPECT_EQ(hq::texts::ResultMessage(successes, trials, separator) == english[i], inEnglish)
          << language.toStdString();
    }
    for (const auto& [n, line] : summaries) {
      EXPECT_EQ(hq::texts::SummaryLine(n, ",", Language::English).toStdString(), line) << language.toStdString();
      EXPECT_EQ(hq::texts::SummaryLine(n, ",").toStdString() == line, inEnglish) << language.toStdString();
    }
  }
  Install("en");
}

// The captions the window translates are the bytes of the methods' table,
// which csv and json print.
TEST(Language, InEnglishTheCaptionsAreTheMethodsTables) {
  Install("en");
  for (int m = 1; m <= 4; ++m) EXPECT_EQ(hq::texts::MethodCaption(m).toStdString(), hq::Method(m).caption);
}

// The web page's notices name a value of its address by the address's own
// name, which no translation may change, and keep every number's place.
TEST(Language, ACountWrittenAsAWordIsTheFormOfThatCountAlone) {
  // A form without %n says its count in words, which is right only for a
  // form that one count takes (Arabic's one and two, Hebrew's one).
  for (const QString& language : EveryLanguage()) {
    Install(language);
    for (const hq::texts::CountedText& c : hq::texts::WatchCountedTexts()) {
      for (qsizetype form = 0; form < c.forms.size(); ++form) {
        if (c.forms[form].contains(QStringLiteral("%n"))) continue;
        EXPECT_EQ(c.pick.count(QChar(static_cast<char16_t>(u'0' + form))), 1)
            << language.toStdString() << " " << c.key << ": " << c.forms[form].toStdString();
      }
    }
  }
  Install("en");
}

TEST(Language, ThePagesNoticesKeepTheAddressNamesAndEveryPlaceholderOnce) {
  const struct {
    QString (*notice)();
    QString name;
    int placeholders;
  } notices[] = {{hq::texts::BadPointsNotice, "points=%1", 4},
                 {hq::texts::BadSeedNotice, "seed=%1", 2},
                 {hq::texts::BadLanguageNotice, "lang=%1", 2}};
  Install("en");
  QStringList english;
  for (const auto& n : notices) english << n.notice();
  for (const QString& language : EveryLanguage()) {
    Install(language);
    for (std::size_t i = 0; i < std::size(notices); ++i) {
      const QString text = notices[i].notice();
      // The name as the address writes it, wherever the language's
      // sentence puts it.
      EXPECT_TRUE(text.contains(notices[i].name)) << language.toStdString() << ": " << text.toStdString();
      for (int p = 1; p <= notices[i].placeholders; ++p)
        EXPECT_EQ(text.count(QStringLiteral("%%1").arg(p)), 1) << language.toStdString() << ": " << text.toStdString();
      EXPECT_FALSE(text.contains(QStringLiteral("%%1").arg(notices[i].placeholders + 1))) << text.toStdString();
      EXPECT_EQ(text == english[static_cast<int>(i)], language == u"en") << text.toStdString();
    }
  }
  Install("en");
}

}  // namespace
