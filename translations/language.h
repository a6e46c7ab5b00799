// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The language the program speaks: English, its source, or one of the
// translations built into it. The user chooses it as for every Qt program,
// through the system's languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG).
namespace hq::translations {

// The languages with a translation, as their catalogues name them ("de",
// "fr", "pt_BR", "zh_CN", ...); sorted.
QStringList Languages();

// The first of the user's languages, most wanted first as
// QLocale::uiLanguages() lists them, that is English or has a translation:
// its catalogue's code ("de", "pt_BR", ...) or "en"; "en" also when none
// is. A language is read from its tag, with '-' or '_' between the parts
// and in any case; the page's chooser (web/page/page-texts.js) follows the
// same rule:
//   pt, pt-BR, pt_BR, pt-PT, ...          pt_BR (the one Portuguese catalogue)
//   zh, zh-CN, zh-SG, zh-Hans, zh-Hans-*  zh_CN (Simplified Chinese)
//   zh-TW, zh-HK, zh-MO, zh-Hant, zh-Hant-*  none: the next language wanted
//   he, iw (its old code)                 he
//   any other: its language code          de-Latn-DE, de_AT -> de; es-419 -> es
//   en, en-*                              en
QString Choose(const QStringList& uiLanguages);

// Whether the language is written right to left (ar, he), by CLDR's data
// through QLocale.
bool RightToLeft(const QString& language);

// Installs into the running application the program's translation and Qt's
// own (qtbase_xx.qm, for its dialogs and menus) for the language, in place
// of those an earlier call installed; for "en" none. Without an
// application it does nothing. In a graphical application it also sets
// the layout direction: right to left for ar and he, else back to the one
// the application had before (left to right, or what -reverse asked for).
void Install(const QString& language);

// The language the program speaks: the one whose catalogue Install last
// installed, else "en".
QString Spoken();

// The text as one left-to-right piece inside a sentence of the spoken
// language: a number, a value list or an option written among words of a
// right-to-left language, between the Unicode isolates U+2066 and U+2069,
// so that the words around it do not reorder it; the text itself in a
// left-to-right language.
QString LeftToRight(const QString& text);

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
