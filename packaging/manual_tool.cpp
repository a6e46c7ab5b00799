// SPDX-License-Identifier: MIT
// Writes the manual page in English and in every language with a
// catalogue, from the page the build configured (hemiquest.1.in): in each,
// the lines that mark the NAME line's summary, the DESCRIPTION's first
// paragraph and, in a translated page, the note that the rest is in
// English, written from the catalogues (texts/manual_texts.cpp); the rest
// of the page as it is.
//   hq_manual_tool PAGE OUT_DIR   writes OUT_DIR/hemiquest.1 and
//                                 OUT_DIR/LL/hemiquest.1 for each language
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "texts/manual_texts.h"
#include "translations/language.h"

namespace {

// The marks in the page, each a comment line of its own.
constexpr char16_t kSummaryMark[] = u".\\\" hq:summary";
constexpr char16_t kPuzzleMark[] = u".\\\" hq:puzzle";
constexpr char16_t kNoteMark[] = u".\\\" hq:note";

// A translated text as roff reads it as plain text: a backslash printed,
// not an escape, and no control character at the start of the line.
QString Roff(QString text) {
  text.replace(u'\\', QStringLiteral("\\e"));
  if (text.startsWith(u'.') || text.startsWith(u'\'')) text.prepend(QStringLiteral("\\&"));
  return text;
}

// Chinese and Japanese put no blanks between words, and groff breaks lines
// only at blanks: a break point (\:) after each of their characters lets
// it break there, but before a closing mark, which keeps to the character
// before it. Such a text is set unjustified, since groff would otherwise
// stretch its few blanks (or warn that it has none to stretch).
bool Wide(QChar c) {
  const auto script = c.script();
  return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
         (c.unicode() >= 0x3000 && c.unicode() <= 0x303f) || (c.unicode() >= 0xff00 && c.unicode() <= 0xffef);
}

QString BreakPoints(const QString& text) {
  static const QString closing =
      QStringLiteral("、。，．：；？！）」』】〕〉》ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ");
  QString out;
  bool broken = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    out += text[i];
    if (i + 1 < text.size() && Wide(text[i]) && Wide(text[i + 1]) && !closing.contains(text[i + 1])) {
      out += QStringLiteral("\\:");
      broken = true;
    }
  }
  return broken ? QStringLiteral(".na\n") + out + QStringLiteral("\n.ad") : out;
}

// The page in the language Install put in place; empty if a mark is not
// in it exactly once.
QString Fill(const QString& page, bool translated) {
  QStringList lines = page.split(u'\n');
  int summaries = 0, puzzles = 0, notes = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i] == kSummaryMark) {
      lines[i] = QStringLiteral("hemiquest \\- ") + Roff(hq::texts::ManualSummary());
      ++summaries;
    } else if (lines[i] == kPuzzleMark) {
      lines[i] = BreakPoints(Roff(hq::texts::ManualPuzzle()))
                     .arg(QStringLiteral("\\fBhemiquest\\fR"), QStringLiteral("\\fIN\\fR"),
                          QStringLiteral("\\fIN\\fR/2^(\\fIN\\fR\\-1)"));
      ++puzzles;
    } else if (lines[i] == kNoteMark) {
      // The English page has no such note: the line goes, with the
      // paragraph break before it.
      if (translated) {
        lines[i] = BreakPoints(Roff(hq::texts::ManualInEnglish()));
      } else {
        lines.remove(i - 1, 2);
        i -= 2;
      }
      ++notes;
    }
  }
  return summaries == 1 && puzzles == 1 && notes == 1 ? lines.join(u'\n') : QString();
}

// Whether a text holds a combining mark (an Arabic vowel sign, say), which
// groff 1.22 leaves out of the page it prints.
bool HasCombiningMark(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
}

bool Write(const QString& path, const QString& page) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(page.toUtf8()) >= 0 && file.commit();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: hq_manual_tool PAGE OUT_DIR\n");
    return 2;
  }
  QFile in(QString::fromLocal8Bit(argv[1]));
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "hq_manual_tool: cannot read %s\n", argv[1]);
    return 1;
  }
  const QString page = QString::fromUtf8(in.readAll());
  const QDir out(QString::fromLocal8Bit(argv[2]));
  for (const QString& language : QStringList{QStringLiteral("en")} + hq::translations::Languages()) {
    hq::translations::Install(language);
    const bool translated = language != u"en";
    for (const QString& text : {hq::texts::ManualSummary(), hq::texts::ManualPuzzle(), hq::texts::ManualInEnglish()}) {
      if (HasCombiningMark(text)) {
        std::fprintf(stderr, "hq_manual_tool: the page's texts in %s hold a combining mark, which groff drops: %s\n",
                     qPrintable(language), qPrintable(text));
        return 1;
      }
    }
    const QString filled = Fill(page, translated);
    if (filled.isEmpty()) {
      std::fprintf(stderr, "hq_manual_tool: %s lacks a mark or has one twice\n", argv[1]);
      return 1;
    }
    const QString path = translated ? language + QStringLiteral("/hemiquest.1") : QStringLiteral("hemiquest.1");
    if (!out.mkpath(translated ? language : QStringLiteral(".")) || !Write(out.filePath(path), filled)) {
      std::fprintf(stderr, "hq_manual_tool: cannot write the page in %s\n", qPrintable(language));
      return 1;
    }
  }
  return 0;
}
