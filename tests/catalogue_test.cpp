// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

namespace {

struct Entry {
  QString context, source, translation, type;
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
    if (xml.name() == u"message") entries.push_back({context, {}, {}, {}});
    if (xml.name() == u"source") entries.back().source = xml.readElementText();
    if (xml.name() == u"translation") {
      entries.back().type = xml.attributes().value(QStringLiteral("type")).toString();
      entries.back().translation = xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return entries;
}

// %1, %2, ... (also %L1) and %n, in the order of their numbers.
QStringList Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
  QStringList found;
  for (const auto& m : placeholder.globalMatch(text)) found << m.captured(1);
  std::sort(found.begin(), found.end());
  return found;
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
    EXPECT_FALSE(e.translation.trimmed().isEmpty()) << where;
    EXPECT_EQ(Placeholders(e.translation), Placeholders(e.source)) << where;
    EXPECT_EQ(e.translation.count(u'\n'), e.source.count(u'\n')) << where;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, ::testing::Values("de", "fr", "es"));

}  // namespace
