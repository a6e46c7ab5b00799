// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The language the program speaks: English, its source, or one of the
// translations built into it. The user chooses it as for every Qt program,
// through the system's languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG).
namespace hq::translations {

// The languages with a translation, as "de", "fr", ...; sorted.
QStringList Languages();

// The first of the user's languages, most wanted first as
// QLocale::uiLanguages() lists them, that is English or has a translation:
// its code ("de", "fr", ...) or "en"; "en" also when none is.
QString Choose(const QStringList& uiLanguages);

// Installs into the running application the program's translation and Qt's
// own (qtbase_xx.qm, for its dialogs and menus) for the language, in place
// of those an earlier call installed; for "en" none. Without an
// application it does nothing.
void Install(const QString& language);

// The language the program speaks: the one whose catalogue Install last
// installed, else "en".
QString Spoken();

// Install(Choose(QLocale::system().uiLanguages())); returns the language.
QString InstallForSystem();

// The form the program's installed catalogue gives a text of numerus
// forms (written with %n) for the count n, with %n left in it for the
// caller to fill; empty where the catalogue has none (English, the source,
// among them).
QString NumerusForm(const char* context, const char* text, int n);

// A text said where no application exists yet, such as the line that Qt
// could not start: its translation into the system's language, from the
// program's own catalogue alone; the text itself in English.
QString TranslateWithoutApplication(const char* context, const char* text);

}  // namespace hq::translations
