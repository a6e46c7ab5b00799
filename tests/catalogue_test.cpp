// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

#include "translations/language_list.h"

namespace {

// A message of a catalogue; a message with plural forms has one
// translation per form.
struct Entry {
  QString context, source, type;
  bool numerus = false;
  QStringList translations;
};

// The messages of a catalogue in translations/.
std::vector<Entry> Read(const QString& language) {
  QFile file(QStringLiteral(HQ_TRANSLATIONS_DIR "/hemiquest_%1.ts").arg(language));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  QXmlStreamReader xml(&file);
  std::vector<Entry> entries;
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"context") context.clear();
    if (xml.name() == u"name" && context.isEmpty()) context = xml.readElementText();
    if (xml.name() == u"message")
      entries.push_back({context, {}, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes", {}});
    if (xml.name() == u"source") entries.back().source = xml.readElementText();
    if (xml.name() == u"translation") {
      entries.back().type = xml.attributes().value(QStringLiteral("type")).toString();
      if (!entries.back().numerus) entries.back().translations << xml.readElementText();
    }
    if (xml.name() == u"numerusform") entries.back().translations << xml.readElementText();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return entries;
}

// What matches `pattern` in text, sorted.
QStringList Found(const QRegularExpression& pattern, const QString& text) {
  QStringList found;
  for (const auto& m : pattern.globalMatch(text)) found << m.captured(1);
  std::sort(found.begin(), found.end());
  return found;
}

// %1, %2, ... (also %L1) and %n, in the order of their numbers.
QStringList Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
  return Found(placeholder, text);
}

// Markup a person would read literally: {tokens}, <tags> and &entities;
// (an entity of the file is a character by now, as the program shows it).
QStringList Markup(const QString& text) {
  static const QRegularExpression markup(QStringLiteral("(\\{[^{}\\s]*\\}|</?[A-Za-z][^<>]*>|&#?\\w+;)"));
  return Found(markup, text);
}

// The markup of a translation that its source lacks, once for each time
// it is there once too often.
QStringList ForeignMarkup(const QString& source, const QString& translation) {
  QStringList own = Markup(source), foreign;
  for (const QString& m : Markup(translation))
    if (!own.removeOne(m)) foreign << m;
  return foreign;
}

TEST(Catalogue, MarkupThatTheSourceLacksIsFound) {
  const struct {
    const char* source;
    const char* translation;
    QStringList foreign;
  } cases[] = {
      // A translator's mark left in, as French 1.2.0 showed it.
      {"run for 2 to 10 points; they list", "lancées pour 2 à 10 points{NB}; elles affichent", {"{NB}"}},
      {"a <b>bold</b> word", "un mot <b>gras</b>", {}},
      {"a bold word", "un mot <b>gras</b>", {"</b>", "<b>"}},
      {"Tom &amp; Jerry", "Tom &amp; Jerry &nbsp;points", {"&nbsp;"}},
      {"x", "x &#160;y", {"&#160;"}},
      {"{a} and {a}", "{a} et {a} et {a}", {"{a}"}},
      // Braces, comparisons and ampersands of ordinary text are no markup.
      {"a < b and c > d", "a < b et c > d", {}},
      {"N & M", "N et M {", {}},
      {"semicircle", "demi-cercle (1/2) { }", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ForeignMarkup(QString::fromUtf8(c.source), QString::fromUtf8(c.translation)).join(u' ').toStdString(),
              c.foreign.join(u' ').toStdString())
        << c.translation;
}

class Catalogue : public ::testing::TestWithParam<const char*> {};

TEST_P(Catalogue, EveryEntryIsFinishedAndKeepsPlaceholdersAndLines) {
  const std::vector<Entry> entries = Read(GetParam());
  ASSERT_FALSE(entries.empty());
  for (const Entry& e : entries) {
    const std::string where = e.context.toStdString() + ": " + e.source.left(60).toStdString();
    // lupdate marks what it added "unfinished" and what the sources dropped
    // "vanished" or "obsolete".
    EXPECT_TRUE(e.type.isEmpty()) << e.type.toStdString() << " in " << where;
    ASSERT_FALSE(e.translations.isEmpty()) << where;
    for (const QString& t : e.translations) {
      EXPECT_FALSE(t.trimmed().isEmpty()) << where;
      // A plural form may write its count as a word ("نقطتان", two points;
      // "הצלחה אחת", one success) where only that count takes it, which the
      // language test holds; every other placeholder stays.
      QStringList kept = Placeholders(t), wanted = Placeholders(e.source);
      if (e.numerus && !kept.contains(QStringLiteral("n"))) wanted.removeAll(QStringLiteral("n"));
      EXPECT_EQ(kept, wanted) << where;
      EXPECT_EQ(t.count(u'\n'), e.source.count(u'\n')) << where;
    }
  }
}

TEST_P(Catalogue, NoTranslationCarriesMarkupThatItsSourceLacks) {
  for (const Entry& e : Read(GetParam()))
    for (const QString& t : e.translations)
      EXPECT_EQ(ForeignMarkup(e.source, t).join(u' ').toStdString(), "")
          << e.context.toStdString() << ": " << t.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, ::testing::ValuesIn(hq::translations::kLanguageList));

}  // namespace
