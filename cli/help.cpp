// SPDX-License-Identifier: MIT
#include "cli/help.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <QStringList>
#include <algorithm>

#include "cli/options.h"
#include "cli/tr.h"

namespace hq::cli {
namespace {

// Lays out the usage, help and version texts from the rows of Options() and Commands(), so a new
// row shows up without a change here. HelpText picks the program's page or one command's; both
// join a Usage block, a Paragraph and option Rows. All wrapping goes through Wrap, which counts
// columns as QString units. Callers pass the width in, and HelpWidth supplies one that suits the
// terminal.
constexpr int kMinWidth = 40;  // narrower terminals get this and wrap themselves
constexpr int kOptionColumn = 26;
constexpr int kCommandColumn = 12;

// The words of a command's synopsis, each kept whole when wrapped:
// "hemiquest", "run", "--method M", "[--points N]", ...
QStringList SynopsisWords(Command command) {
  QStringList words{QStringLiteral("hemiquest")};
  if (const char* name = CommandOf(command).name; *name) words << QString::fromUtf8(name);
  for (const OptionSpec& o : Options()) {
    // Usage and Synopses write the help and version forms on lines of their own, so they are left
    // out of each command's words.
    if (!(o.commands & BitOf(command)) || o.name == std::string_view("help") || o.name == std::string_view("version"))
      continue;
    const QString spelled = QString::fromStdString(Spelling(o));
    // Only --method is required, hence the one option without brackets.
    words << (o.name == std::string_view("method") ? spelled : u'[' + spelled + u']');
  }
  if (command == Command::Window) words << Tr(QT_TRANSLATE_NOOP("hq::cli", "[Qt's options]"));
  return words;
}

// words in lines of at most width columns (a longer word stands alone),
// the first line starting at column `first`, the rest at `indent`.
QStringList Wrap(const QStringList& words, int width, int first, int indent) {
  QStringList lines;
  QString line = QString(first, u' ');
  bool empty = true;
  for (const QString& w : words) {
    // The 1 is the joining space: at width 40 a line of 30 takes a word of 9 but not of 10. The
    // empty test keeps an overlong word from leaving a blank line before it.
    if (!empty && line.size() + 1 + w.size() > width) {
      lines << line;
      line = QString(indent, u' ');
      empty = true;
    }
    line += (empty ? QString() : QStringLiteral(" ")) + w;
    empty = false;
  }
  // Added even when there were no words, so the result has at least one line; Row's lines[0]
  // relies on that.
  lines << line;
  return lines;
}

QStringList WordsOf(const QString& text) { return text.split(u' ', Qt::SkipEmptyParts); }

// "Usage:" and the synopsis of each form wanted, continued under the
// first option.
QString Usage(const std::vector<Command>& commands, bool helpForms, int width) {
  QString text = Tr(QT_TRANSLATE_NOOP("hq::cli", "Usage:")) + u'\n';
  for (const Command c : commands) {
    const QStringList words = SynopsisWords(c);
    const int head = *CommandOf(c).name ? 2 : 1;  // "hemiquest run"
    // Margin, head and one space: "hemiquest run" gives 2 + 13 + 1 = 16.
    const int indent = 2 + static_cast<int>(words.mid(0, head).join(u' ').size()) + 1;
    QStringList rest = words.mid(head);
    // The joined head counts as one word, so no line breaks between program and command.
    rest.prepend(words.mid(0, head).join(u' '));
    qsizetype longest = 0;
    for (const QString& w : rest) longest = std::max(longest, w.size());
    // The indent shrinks until the longest word fits: at width 40, converge's 21 becomes 16, as
    // "[--format text|csv|json]" takes 24.
    text += Wrap(rest, width, 2, std::min(indent, width - static_cast<int>(longest))).join(u'\n') + u'\n';
  }
  if (helpForms) text += QStringLiteral("  hemiquest COMMAND --help\n  hemiquest --help | --version\n");
  return text;
}

QString Paragraph(const QString& text, int width) { return Wrap(WordsOf(text), width, 0, 0).join(u'\n') + u'\n'; }

// Two columns: the spelling, then its text wrapped beside it.
QString Row(const QString& left, const QString& text, int width, int column = kOptionColumn) {
  QString out = QStringLiteral("  ") + left;
  // Leaves the text at least half the width: at 40 the option column moves from 26 to 20.
  column = std::min(column, width / 2);
  // Two blanks must separate the columns. "  --format text|csv|json" is 24 long and just fits
  // before column 26; a longer spelling gets its own line.
  if (out.size() + 2 > column) {
    out += u'\n';
    out += Wrap(WordsOf(text), width, column, column).join(u'\n');
  } else {
    QStringList lines = Wrap(WordsOf(text), width, column, column);
    // Overwrites the first line's leading blanks with the spelling, so the text still starts at
    // column.
    lines[0] = out + lines[0].mid(out.size());
    out = lines.join(u'\n');
  }
  return out + u'\n';
}

QString OptionRows(Command command, int width) {
  QString text = u'\n' + Tr(QT_TRANSLATE_NOOP("hq::cli", "Options:")) + u'\n';
  for (const OptionSpec& o : Options()) {
    if (!(o.commands & BitOf(command))) continue;
    QString left = QString::fromStdString(Spelling(o));
    // The table knows no short forms, so -h is spelled here.
    if (o.name == std::string_view("help")) left = QStringLiteral("-h, --help");
    text += Row(left, Tr(o.help), width);
  }
  return text;
}

QString ProgramHelp(int width) {
  std::vector<Command> forms;
  for (const CommandSpec& c : Commands()) forms.push_back(c.command);
  QString text = Usage(forms, true, width) + u'\n' + Paragraph(Tr(CommandOf(Command::Window).description), width);
  text += u'\n' + Tr(QT_TRANSLATE_NOOP("hq::cli", "Commands:")) + u'\n';
  for (const CommandSpec& c : Commands())
    if (*c.name) text += Row(QString::fromUtf8(c.name), Tr(c.summary), width, kCommandColumn);
  text += OptionRows(Command::Window, width) + u'\n';
  text += Paragraph(Tr(QT_TRANSLATE_NOOP("hq::cli",
                                         "hemiquest COMMAND --help shows a command's options. Ctrl+C stops a run "
                                         "(status 130); a bad command line gives status 2.")),
                    width);
  return text;
}

}  // namespace

std::vector<std::string> Synopses() {
  std::vector<std::string> lines;
  for (const CommandSpec& c : Commands()) lines.push_back(SynopsisWords(c.command).join(u' ').toStdString());
  // These two repeat the help forms in Usage; a change to one needs the same in the other.
  lines.push_back("hemiquest COMMAND --help");
  lines.push_back("hemiquest --help | --version");
  return lines;
}

std::string HelpText(Command command, int width) {
  if (command == Command::Window || command == Command::Help || command == Command::Version)
    return ProgramHelp(width).toStdString();
  const QString text = Usage({command}, false, width) + u'\n' + Paragraph(Tr(CommandOf(command).description), width) +
                       OptionRows(command, width);
  return text.toStdString();
}

std::string VersionText() { return std::string("hemiquest ") + HEMIQUEST_VERSION + '\n'; }

int HelpWidth() {
  // A pipe or file, a failed query or a reported width of 0 falls through to kHelpWidth. Otherwise
  // 30 columns give 40, 60 give 60 and 200 give 80.
  winsize size{};
  if (isatty(STDOUT_FILENO) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
    return std::clamp(static_cast<int>(size.ws_col), kMinWidth, kHelpWidth);
  return kHelpWidth;
}

}  // namespace hq::cli
