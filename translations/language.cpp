// SPDX-License-Identifier: MIT
#include "translations/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <memory>
#include <optional>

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

// The catalogue a language tag asks for, by the table in language.h:
// "de-Latn-DE", "de_DE" and "de" all speak "de", the catalogues being per
// language, not per country, but for the two languages whose one catalogue
// is of a country's form (pt_BR) or of a script (zh_CN); empty for Chinese
// in Traditional characters, which Simplified would not serve.
QString CatalogueFor(const QString& uiLanguage) {
  const QStringList parts = QString(uiLanguage).replace(u'_', u'-').toLower().split(u'-');
  const QString& code = parts.front();
  if (code == u"pt") return QStringLiteral("pt_BR");
  if (code == u"iw") return QStringLiteral("he");
  if (code != u"zh") return code;
  // The script, or else the country, says which characters; the first of
  // them decides ("zh-Hans-HK" is Simplified).
  for (const QString& part : parts.mid(1)) {
    if (part == u"hans") break;
    if (part == u"hant" || part == u"tw" || part == u"hk" || part == u"mo") return QString();
  }
  return QStringLiteral("zh_CN");
}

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
    const QString code = CatalogueFor(ui);
    if (code == u"en" || (!code.isEmpty() && available.contains(code))) return code;
  }
  return QStringLiteral("en");
}

bool RightToLeft(const QString& language) { return QLocale(language).textDirection() == Qt::RightToLeft; }

namespace {
// The pointers go null when the application that owns the translators ends.
QPointer<QTranslator> own, qt;
QString spoken;
// The application's direction before a right-to-left language set its own.
std::optional<Qt::LayoutDirection> directionBefore;

// Qt would take the direction from its own catalogue (QT_LAYOUT_DIRECTION),
// which a system without qt6-translations-l10n lacks; the language says it.
// `before` is the direction before the catalogues changed, with which Qt
// may have changed it already.
void SetLayoutDirection(const QString& language, Qt::LayoutDirection before) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  if (RightToLeft(language)) {
    if (!directionBefore) directionBefore = before;
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  } else if (directionBefore) {
    QGuiApplication::setLayoutDirection(*directionBefore);
    directionBefore.reset();
  }
}
}  // namespace

void Install(const QString& language) {
  const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
  for (QPointer<QTranslator>* t : {&own, &qt}) {
    if (*t) QCoreApplication::removeTranslator(*t);
    delete t->data();
  }
  spoken.clear();
  if (QCoreApplication::instance() && language != u"en") {
    own = InstallCatalogue(OwnCatalogue(language));
    // Qt's dialogs follow only when the program speaks the language too.
    if (own) qt = InstallCatalogue(QtCatalogue(language));
    if (own) spoken = language;
  }
  SetLayoutDirection(Spoken(), before);
}

QString Spoken() { return own ? spoken : QStringLiteral("en"); }

QString LeftToRight(const QString& text) { return RightToLeft(Spoken()) ? QChar(0x2066) + text + QChar(0x2069) : text; }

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
