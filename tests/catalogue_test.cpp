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

// Whether the text holds a letter of a script written right to left.
bool RightToLeft(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    return c.isLetter() && (c.script() == QChar::Script_Arabic || c.script() == QChar::Script_Hebrew);
  });
}

// A formula: a digit or N followed by a slash or a power.
const QRegularExpression& FormulaMark() {
  static const QRegularExpression mark(QStringLiteral("[0-9N][/^]"));
  return mark;
}

// The formulas of a text that stand outside a left-to-right isolate
// (U+2066 ... U+2069): each run of a formula's characters around a
// formula's mark, less the sentence's punctuation and its parentheses
// around the run. In the command line's texts a terminal seldom honours
// isolates, and the bidirectional algorithm keeps a formula that starts
// with a letter (N/2^(N-1)) or that is one fraction (1/3) left to right as
// it stands: those are left out there.
QStringList Unisolated(const QString& text, bool terminal = false) {
  static const QRegularExpression run(QStringLiteral("[0-9A-Za-z()^/\u00b7.,+\u2212\u00b1\u221a\u03c3-]+"));
  static const QRegularExpression fraction(QStringLiteral("^\\d+/\\d+$"));
  QStringList found;
  for (const auto& m : run.globalMatch(text)) {
    QString formula = m.captured();
    qsizetype from = m.capturedStart();
    if (!FormulaMark().match(formula).hasMatch()) continue;
    while (formula.endsWith(u'.') || formula.endsWith(u',') ||
           (formula.endsWith(u')') && formula.count(u'(') < formula.count(u')')))
      formula.chop(1);
    while (formula.startsWith(u'(') && formula.count(u'(') > formula.count(u')')) {
      formula.remove(0, 1);
      ++from;
    }
    if (terminal && (formula.front().isLetter() || fraction.match(formula).hasMatch())) continue;
    // The isolates open where the formula starts, innermost last.
    QString open;
    for (qsizetype i = 0; i < from; ++i) {
      const char16_t c = text[i].unicode();
      if (c >= 0x2066 && c <= 0x2068) open += text[i];
      if (c == 0x2069) open.chop(1);
    }
    if (!open.endsWith(QChar(0x2066))) found << formula;
  }
  return found;
}

// Whether every isolate of the text is closed, in the order opened.
bool IsolatesPaired(const QString& text) {
  int open = 0;
  for (QChar c : text) {
    if (c.unicode() >= 0x2066 && c.unicode() <= 0x2068) ++open;
    if (c.unicode() == 0x2069 && --open < 0) return false;
  }
  return open == 0;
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

TEST(Catalogue, FormulasOutsideIsolatesAreFound) {
  const struct {
    const char* text;
    bool terminal;
    QStringList unisolated;
  } cases[] = {
      {"باحتمال 1/2، فتقع جميعها فيه باحتمال (1/2)^(N-1).", false, {"1/2", "(1/2)^(N-1)"}},
      {"باحتمال \u20661/2\u2069، فتقع جميعها فيه باحتمال \u2066(1/2)^(N-1)\u2069.", false, {}},
      // A sentence's parentheses around a formula are the sentence's.
      {"(הקשת נשארת \u20661/2\u2069).", false, {}},
      {"(הקשת נשארת 1/2).", false, {"1/2"}},
      {"ו-\u2066N\u00b7a^(N-1)\u2069 סופר", false, {}},
      // An isolate closed before the formula, or one right to left, holds
      // nothing of it.
      {"\u2066x\u2069 N/2^(N-1)", false, {"N/2^(N-1)"}},
      {"\u2067N/2^(N-1)\u2069", false, {"N/2^(N-1)"}},
      // Numbers without a slash or a power are not looked for.
      {"0.5 و 1-10 و N-1", false, {}},
      {"الإجابة N/2^(N-1) أو 1/3 أو 10^12", true, {"10^12"}},
      {"الإجابة N/2^(N-1) أو 1/3 أو \u206610^12\u2069", true, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Unisolated(QString::fromUtf8(c.text), c.terminal).join(u' ').toStdString(),
              c.unisolated.join(u' ').toStdString())
        << c.text;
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

// Numbers and formulas read left to right inside right-to-left text: the
// bidirectional algorithm would otherwise show (1/2)^(N-1) as
// (N-1)^(1/2) among Arabic or Hebrew words. English keeps its bytes.
TEST_P(Catalogue, FormulasAmongRightToLeftWordsAreIsolated) {
  for (const Entry& e : Read(GetParam())) {
    const std::string where = e.context.toStdString() + ": " + e.source.left(60).toStdString();
    EXPECT_TRUE(IsolatesPaired(e.source) && !e.source.contains(QChar(0x2066))) << where;
    for (const QString& t : e.translations) {
      EXPECT_TRUE(IsolatesPaired(t)) << where;
      if (!RightToLeft(t)) {
        EXPECT_FALSE(t.contains(QChar(0x2066))) << where;
        continue;
      }
      if (FormulaMark().match(e.source).hasMatch()) {
        EXPECT_EQ(Unisolated(t, e.context == u"hq::cli").join(u' ').toStdString(), "") << where;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, ::testing::ValuesIn(hq::translations::kLanguageList));

}  // namespace
