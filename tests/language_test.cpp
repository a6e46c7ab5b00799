// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>

#include "language.h"

namespace {

using hq::translations::Choose;
using hq::translations::Install;

TEST(Language, TheProgramSpeaksGermanFrenchAndSpanish) {
  EXPECT_EQ(hq::translations::Languages(), QStringList({"de", "es", "fr"}));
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
      {{"it", "it-IT", "es", "es-ES"}, "es"},  // LANGUAGE=it:es
      {{"en-GB", "en-Latn-GB", "de"}, "en"},   // English wanted before German
      {{"it"}, "en"},                          // no translation: the source
      {{"C"}, "en"},                           // LANG=C, LANG=POSIX
      {{}, "en"},
  };
  for (const auto& c : cases) EXPECT_EQ(Choose(c.ui), c.chosen) << c.ui.join(u'|').toStdString();
}

// Qt's own texts (dialog buttons, the text boxes' menus) follow the language.
TEST(Language, QtsOwnTextsFollowTheLanguage) {
  const struct {
    const char* language;
    const char* cancel;
    const char* copy;
  } cases[] = {
      {"de", "Abbrechen", "Kopieren"},
      {"fr", "Annuler", "Copier"},
      {"es", "Cancelar", "Copiar"},
      {"en", "Cancel", "Copy"},
  };
  for (const auto& c : cases) {
    Install(c.language);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), c.cancel) << c.language;
    // The menu entry without its shortcut mark, which moves with the word.
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy").remove(u'&').toStdString(), c.copy)
        << c.language;
  }
  Install("en");
}

}  // namespace
