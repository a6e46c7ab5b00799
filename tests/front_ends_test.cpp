// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "texts/manual_texts.h"
#include "translations/language.h"
#include "translations/language_list.h"

// Every front end speaks the languages of the build's one list
// (HQ_LANGUAGES): the catalogues, the window and the command line (the
// catalogues built in), the page's texts, the desktop entry, the metainfo
// and the manual page. A language in one of them and not in another fails
// here.
namespace {

QSet<QString> Listed() {
  QSet<QString> languages;
  for (const char* language : hq::translations::kLanguageList) languages << language;
  return languages;
}

std::string Names(QSet<QString> languages) {
  QStringList sorted(languages.begin(), languages.end());
  sorted.sort();
  return sorted.join(u' ').toStdString();
}

QString Read(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QString::fromUtf8(file.readAll());
}

TEST(FrontEnds, TheCataloguesAreTheListedLanguages) {
  QSet<QString> files;
  for (const QString& f : QDir(HQ_SOURCE_DIR "/translations").entryList({"hemiquest_*.ts"}, QDir::Files))
    files << f.mid(10).chopped(3);
  EXPECT_EQ(Names(files), Names(Listed()));
  const QStringList built = hq::translations::Languages();
  EXPECT_EQ(Names(QSet<QString>(built.begin(), built.end())), Names(Listed()));
}

// Each key a desktop entry translates has a [xx] for every language, in the
// locale's form of the name (pt_BR, zh_CN).
TEST(FrontEnds, TheDesktopEntryTranslatesEachKeyIntoEveryLanguage) {
  const QString entry = Read(HQ_SOURCE_DIR "/app/hemiquest.desktop");
  for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
    QSet<QString> languages;
    const QRegularExpression line(QStringLiteral("^%1\\[([^]]+)\\]=").arg(key), QRegularExpression::MultilineOption);
    for (const auto& m : line.globalMatch(entry)) languages << m.captured(1);
    EXPECT_EQ(Names(languages), Names(Listed())) << key;
  }
}

// The metainfo's name and summary in every language, named as xml:lang
// names them (pt-BR, zh-CN, as BCP 47 writes them, or pt_BR).
TEST(FrontEnds, TheMetainfoNamesAndSummarisesInEveryLanguage) {
  QFile file(HQ_SOURCE_DIR "/packaging/org.example.hemiquest.metainfo.xml.in");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  QSet<QString> names, summaries;
  int depth = 0;
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::EndElement) --depth;
    if (token != QXmlStreamReader::StartElement) continue;
    ++depth;
    const QString lang = xml.attributes().value(QStringLiteral("xml:lang")).toString().replace(u'-', u'_');
    if (depth != 2 || lang.isEmpty()) continue;  // the component's own, not a screenshot's
    if (xml.name() == u"name") names << lang;
    if (xml.name() == u"summary") summaries << lang;
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(Names(names), Names(Listed()));
  EXPECT_EQ(Names(summaries), Names(Listed()));
}

// The line after a manual page's NAME heading, or an empty string.
QString NameLine(const QString& page) {
  const QStringList lines = page.split(u'\n');
  const qsizetype heading = lines.indexOf(QStringLiteral(".SH NAME"));
  return heading >= 0 && heading + 1 < lines.size() ? lines[heading + 1] : QString();
}

// The manual page in every language, as the build writes it (man/LL for
// the installed /usr/share/man/LL/man1): its NAME line summarises in the
// language, from its catalogue, and its page notes that the rest is in
// English; the English page has its own line and no note.
TEST(FrontEnds, TheManualPageNamesTheProgramInEveryLanguage) {
  const QString english = Read(HQ_MANUAL_DIR "/hemiquest.1");
  EXPECT_EQ(NameLine(english).toStdString(),
            "hemiquest \\- random points on a circle: are they all within one semicircle?");
  EXPECT_FALSE(english.contains(u"The rest of this page is in English."));
  QSet<QString> pages;
  for (const QString& language : QDir(HQ_MANUAL_DIR).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    SCOPED_TRACE(language.toStdString());
    pages << language;
    const QString page = Read(QStringLiteral(HQ_MANUAL_DIR "/%1/hemiquest.1").arg(language));
    hq::translations::Install(language);
    const QString summary = hq::texts::ManualSummary();
    const QString note = hq::texts::ManualInEnglish();
    hq::translations::Install(QStringLiteral("en"));
    EXPECT_NE(summary, hq::texts::ManualSummary());
    EXPECT_EQ(NameLine(page), QStringLiteral("hemiquest \\- ") + summary);
    // Chinese and Japanese with groff's break points between characters.
    EXPECT_TRUE(QString(page).remove(QStringLiteral("\\:")).contains(note)) << note.toStdString();
  }
  EXPECT_EQ(Names(pages), Names(Listed()));
}

// The page's texts.js, as hq_texts_tool writes it for the page.
TEST(FrontEnds, ThePagesTextsHoldEveryLanguage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString out = dir.filePath("texts.js");
  QProcess tool;
  tool.start(HQ_TEXTS_TOOL, {out});
  ASSERT_TRUE(tool.waitForFinished(-1));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  const QString js = Read(out);
  const QString start = QStringLiteral("self.hqTexts = ");
  const qsizetype from = js.indexOf(start) + start.size();
  const qsizetype to = js.indexOf(u";\n", from);
  ASSERT_GT(to, from);
  const QJsonObject texts = QJsonDocument::fromJson(js.mid(from, to - from).toUtf8()).object();
  QSet<QString> languages;
  for (const QString& key : texts.keys()) languages << key;
  EXPECT_EQ(Names(languages), Names(Listed() + QSet<QString>{"en"}));
}

}  // namespace
