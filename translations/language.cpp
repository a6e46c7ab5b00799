// SPDX-License-Identifier: MIT
#include "translations/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <memory>

namespace hq::translations {
namespace {

// Where the build puts the program's catalogues (translations/CMakeLists.txt).
QString OwnCatalogue(const QString& language) { return QStringLiteral(":/i18n/hemiquest_%1.qm").arg(language); }

// Qt's own, from Debian's qt6-translations-l10n; missing if that is not
// installed, and then Qt's few texts stay English.
QString QtCatalogue(const QString& language) {
  return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
      .filePath(QStringLiteral("qtbase_%1.qm").arg(language));
}

// "de-Latn-DE", "de_DE" and "de" all speak "de": the catalogues are per
// language, not per country.
QString LanguageCode(const QString& uiLanguage) { return uiLanguage.section(u'-', 0, 0).section(u'_', 0, 0).toLower(); }

// Loads a catalogue from its exact file (QTranslator would otherwise try
// shorter names) and installs it; null if there is none.
QTranslator* InstallCatalogue(const QString& file) {
  if (!QFileInfo::exists(file)) return nullptr;
  auto t = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!t->load(file)) return nullptr;
  QCoreApplication::installTranslator(t.get());
  return t.release();
}

}  // namespace

QStringList Languages() {
  QStringList codes;
  const QStringList files =
      QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("hemiquest_*.qm")}, QDir::Files, QDir::Name);
  for (const QString& f : files) codes << f.mid(10).chopped(3);  // hemiquest_xx.qm
  return codes;
}

QString Choose(const QStringList& uiLanguages) {
  const QStringList available = Languages();
  for (const QString& ui : uiLanguages) {
    const QString code = LanguageCode(ui);
    if (code == u"en" || available.contains(code)) return code;
  }
  return QStringLiteral("en");
}

namespace {
// The pointers go null when the application that owns the translators ends.
QPointer<QTranslator> own, qt;
QString spoken;
}  // namespace

void Install(const QString& language) {
  for (QPointer<QTranslator>* t : {&own, &qt}) {
    if (*t) QCoreApplication::removeTranslator(*t);
    delete t->data();
  }
  spoken.clear();
  if (!QCoreApplication::instance() || language == u"en") return;
  own = InstallCatalogue(OwnCatalogue(language));
  // Qt's dialogs follow only when the program speaks the language too.
  if (own) qt = InstallCatalogue(QtCatalogue(language));
  if (own) spoken = language;
}

QString Spoken() { return own ? spoken : QStringLiteral("en"); }

QString InstallForSystem() {
  const QString language = Choose(QLocale::system().uiLanguages());
  Install(language);
  return language;
}

QString NumerusForm(const char* context, const char* text, int n) {
  // QTranslator picks the form by the language's rule and leaves %n, which
  // QCoreApplication::translate would fill.
  return own ? own->translate(context, text, nullptr, n) : QString();
}

QString TranslateWithoutApplication(const char* context, const char* text) {
  const QString language = Choose(QLocale::system().uiLanguages());
  QTranslator translator;
  if (language == u"en" || !translator.load(OwnCatalogue(language))) return QString::fromUtf8(text);
  const QString translated = translator.translate(context, text);
  return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

}  // namespace hq::translations
