// SPDX-License-Identifier: MIT
#include "cli/command_line.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "chart/chart_style.h"
#include "cli/escape.h"
#include "cli/options.h"
#include "cli/tr.h"
#include "simulation/arc_count.h"
#include "simulation/hemisphere.h"
#include "simulation/run.h"

namespace hq::cli {
namespace {

// An option as the walk found it, its value not read yet.
struct Given {
  const OptionSpec* entry;
  QString value;
  qsizetype word;  // the argument that holds the value
};

// What Walker hands on: the options in the order typed, values still unread. --help and --version
// are kept as flags and not in given, so giving either twice is no Repeated error.
struct Walk {
  std::vector<Given> given;
  bool help = false;
  bool version = false;
};

QString Dashed(const char* name) { return QStringLiteral("--") + QString::fromUtf8(name); }

// An entry with an empty name is passed over, so an empty first argument does not count as a
// command.
bool IsCommandName(const QString& word) {
  return std::any_of(Commands().begin(), Commands().end(),
                     [&](const CommandSpec& c) { return *c.name && word == QString::fromUtf8(c.name); });
}

// Whether some other command takes --name.
bool TakenElsewhere(const QString& name) {
  // Searches the whole table, the current command's own options included. The answer means
  // "another command's" only after FindOption has found nothing for this command, as in Long; Qt
  // uses the wider sense to recognise -seed.
  return std::any_of(Options().begin(), Options().end(),
                     [&](const OptionSpec& o) { return name == QString::fromUtf8(o.name); });
}

// Goes through the words after the command, left to right, and stops at
// the first one it cannot take. Values are read later, by ReadValues.
class Walker {
 public:
  // args is kept by reference and qt by pointer, so both must outlive the walker. first is the
  // index of the first word after the program's name and the command, if there is one.
  Walker(Command command, const QStringList& args, qsizetype first, QStringList* qt)
      : command_(command), args_(args), at_(first), qt_(qt) {}

  // Long and Qt move at_ on by themselves when they take the next word as a value; the loop's own
  // step then passes that value. For run --trials 5 the walk starts at index 2, Long moves to 3,
  // and the loop goes on at 4.
  Walk Run() {
    for (; at_ < args_.size(); ++at_) {
      const QString& word = args_[at_];
      if (word == u"--") {
        // Word throws whatever it is given, so anything after a lone -- is an error, while a -- at
        // the very end is accepted.
        if (at_ + 1 < args_.size()) Word(args_[at_ + 1]);
        break;
      }
      if (word.startsWith(u"--")) {
        Long(word);
      } else if (word == u"-h") {
        // The walk goes on after a request for help, so a later unknown option is still an error.
        walk_.help = true;
      } else if (word.size() > 1 && word.startsWith(u'-')) {
        // The size test leaves a lone "-" to Word; as a value of --plot it never gets here,
        // because Long has already taken it.
        Qt(word);
      } else {
        Word(word);
      }
    }
    return walk_;
  }

 private:
  [[noreturn]] void Fail(UsageProblem p, const QString& option, const QString& value = {}) const {
    throw UsageError(p, command_, option, value);
  }

  void Long(const QString& word) {
    const qsizetype eq = word.indexOf(u'=');
    // Only the first = separates, so a value may contain others. For --plot=a.svg eq is 6 and
    // mid(2, 4) gives "plot"; without an = the length -1 takes the rest of the word.
    const QString name = word.mid(2, eq < 0 ? -1 : eq - 2);
    const QString option = QStringLiteral("--") + name;
    const OptionSpec* entry = FindOption(name.toStdString(), command_);
    if (!entry) Fail(TakenElsewhere(name) ? UsageProblem::NotForCommand : UsageProblem::UnknownOption, option);
    // An empty valueName marks an option that takes no value.
    const bool flag = !*entry->valueName;
    if (flag && eq >= 0) Fail(UsageProblem::FlagWithValue, option);
    // Returns ahead of the search for repeats, but after the flag check, so --help=x is refused.
    if (name == u"help") return void(walk_.help = true);
    if (name == u"version") return void(walk_.version = true);
    for (const Given& g : walk_.given)
      if (g.entry->name == entry->name) Fail(UsageProblem::Repeated, option);
    QString value;
    if (eq >= 0) {
      // --trials= yields an empty value here, not MissingValue; the entry's read decides on it
      // later.
      value = word.mid(eq + 1);
    } else if (!flag) {
      // The next word, whatever it is: --plot - is standard output.
      if (++at_ >= args_.size()) Fail(UsageProblem::MissingValue, option);
      value = args_[at_];
    }
    // at_ is now the word that holds the value: 3 in "hemiquest table --plot a.svg", but 2 in
    // "hemiquest table --plot=a.svg". PlotBytes uses this index on argv, so args must keep the
    // program's name at 0.
    walk_.given.push_back({entry, value, at_});
  }

  // A single dash: one of Qt's options, for the window only; or one of
  // ours, which 1.1.0 also took with one dash (-seed 5), so that such
  // command lines keep working.
  void Qt(const QString& word) {
    const QtOptionSpec* q = FindQtOption(word.toStdString());
    const QString option = word.section(u'=', 0, 0);
    // Qt's option wins where both have the name. Otherwise -seed=5 is looked up as "seed" and goes
    // to Long as --seed=5, with the same checks as if typed that way.
    if (!q && TakenElsewhere(option.mid(1))) return Long(u'-' + word);
    if (!q) Fail(UsageProblem::UnknownOption, option);
    if (command_ != Command::Window) Fail(UsageProblem::QtOptionNotForCommand, option);
    *qt_ << word;
    // The option and its value go to qt_ as two separate words, and the next word is taken even if
    // it starts with a dash.
    if (!q->value) return;
    if (++at_ >= args_.size()) Fail(UsageProblem::MissingValue, option);
    *qt_ << args_[at_];
  }

  // Always throws; which problem depends on the walk so far. In "hemiquest --seed 5 run" the
  // window is being parsed and run is a command's name, so the answer is CommandNotFirst. After a
  // command, or once help or version was asked for, a stray word is just unexpected.
  void Word(const QString& word) const {
    if (command_ != Command::Window || walk_.help || walk_.version) Fail(UsageProblem::UnexpectedArgument, {}, word);
    Fail(IsCommandName(word) ? UsageProblem::CommandNotFirst : UsageProblem::UnknownCommand, {}, word);
  }

  Command command_;
  const QStringList& args_;
  qsizetype at_;
  QStringList* qt_;
  Walk walk_;
};

// The first range of a list such as 2,5-2 that runs from a higher point
// count down to a lower one, or an empty text.
QString ReversedRange(const QString& list) {
  // For "2,5-2" the part "2" has one end and is skipped, then 5 > 2 returns "5-2". Equal ends such
  // as 3-3 are not reversed, and an end that ParseWhole refuses makes the part no match, so the
  // caller falls back to BadValue.
  for (const QString& part : list.split(u',')) {
    const QStringList ends = part.split(u'-');
    if (ends.size() != 2) continue;
    const auto from = ParseWhole(ends[0].toStdString(), kMinPoints, kMaxPoints);
    const auto to = ParseWhole(ends[1].toStdString(), kMinPoints, kMaxPoints);
    if (from && to && *from > *to) return part;
  }
  return {};
}

// The values in the order given; the first one not allowed is the error.
void ReadValues(const Walk& walk, Command command, Invocation& inv) {
  for (const Given& g : walk.given) {
    const std::string value = g.value.toStdString();
    // read stores the value in inv and returns false for one it does not allow.
    if (g.entry->read(value, inv)) {
      if (std::string_view(g.entry->name) == "plot") inv.plot.word = g.word;
      continue;
    }
    const QString option = Dashed(g.entry->name);
    if (std::string_view(g.entry->valueName) == "RANGE")
      if (const QString reversed = ReversedRange(g.value); !reversed.isEmpty())
        throw UsageError(UsageProblem::ReversedRange, command, option, reversed);
    throw UsageError(UsageProblem::BadValue, command, option, g.value);
  }
}

// Asks what was typed, not what inv holds, since a default in inv looks the same as a value given.
bool IsGiven(const Walk& walk, const char* name) {
  return std::any_of(walk.given.begin(), walk.given.end(),
                     [&](const Given& g) { return std::string_view(g.entry->name) == name; });
}

void CheckRun(const Walk& walk, Invocation& inv) {
  // Must precede at(0) below, which throws std::out_of_range on an empty list.
  if (!IsGiven(walk, "method")) throw UsageError(UsageProblem::Required, Command::Run, QStringLiteral("--method"));
  const int m = inv.methods.at(0);
  const int fixed = Method(m).fixedPoints;
  // A fixedPoints of 0 leaves the count open, and 3 is then the default. Filling in a method's
  // fixed count here means the next check can fail only for a count the user typed.
  if (!IsGiven(walk, "points")) inv.points = {fixed ? fixed : 3};
  if (fixed && inv.points.at(0) != fixed)
    throw UsageError(UsageProblem::FixedPoints, Command::Run, QStringLiteral("--points"),
                     QString::number(inv.points.at(0)), m);
  if (inv.samples && inv.format == Format::Csv)
    throw UsageError(UsageProblem::SamplesWithCsv, Command::Run, QStringLiteral("--samples"));
}

// The value of --name as it was typed, for an error that names it.
QString ValueGiven(const Walk& walk, const char* name) {
  for (const Given& g : walk.given)
    if (std::string_view(g.entry->name) == name) return g.value;
  return {};
}

// Beyond the circle only Method 3 has a meaning (its half-space test), the
// question is the hemisphere's, and there are no sample lines. Without
// --methods, table and converge run Method 3 alone; a method asked for by
// name is an error, as an --arc or --samples given is.
void CheckDimensionOptions(const Walk& walk, Command command, Invocation& inv) {
  if (!inv.dimension || *inv.dimension == kMinDimension) return;
  const QString option = QStringLiteral("--dimension"), value = QString::number(*inv.dimension);
  if (inv.arc) throw UsageError(UsageProblem::CircleOnlyArc, command, option, value);
  if (inv.samples) throw UsageError(UsageProblem::CircleOnlySamples, command, option, value);
  if (command != Command::Run && !IsGiven(walk, "methods")) inv.methods = {3};
  for (const int m : inv.methods)
    if (m != 3) throw UsageError(UsageProblem::CircleOnlyMethod, command, option, value, m);
}

// Methods 1 and 2 judge the semicircle only. Without --methods, table and
// converge run the methods that take the arc; a method asked for by name
// that does not is an error.
void CheckArcMethods(const Walk& walk, Command command, Invocation& inv) {
  if (!inv.arc) return;
  const char* option = command == Command::Run ? "method" : "methods";
  if (command != Command::Run && !IsGiven(walk, option))
    inv.methods.erase(
        std::remove_if(inv.methods.begin(), inv.methods.end(), [&](int m) { return !TakesArc(m, *inv.arc); }),
        inv.methods.end());
  for (const int m : inv.methods)
    if (!TakesArc(m, *inv.arc))
      throw UsageError(UsageProblem::SemicircleOnly, command, Dashed(option), ValueGiven(walk, "arc"), m);
}

// A chart's shape needs a chart; a PNG must stay within kMaxPlotPixels.
void CheckPlot(const Walk& walk, Command command, const PlotOptions& plot) {
  if (plot.file.isEmpty()) {
    for (const char* name : {"size", "dpi", "log"})
      if (IsGiven(walk, name)) throw UsageError(UsageProblem::NeedsPlot, command, Dashed(name));
    return;
  }
  // Only PNG has a pixel limit; other names, and "-" for standard output, pass without one.
  if (!plot.file.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) return;
  // Without --size the chart keeps its own size, which --dpi alone can
  // make as large.
  const PlotSize size =
      plot.size.value_or(PlotSize{chart::kChartWidth / chart::kChartDpi, chart::kChartHeight / chart::kChartDpi});
  // The longer side decides: 10 by 5 inches at 300 dpi is 3000 pixels. A side of exactly
  // kMaxPlotPixels is still allowed.
  const double most = std::max(size.width, size.height) * plot.dpi;
  if (most > kMaxPlotPixels)
    throw UsageError(UsageProblem::TooManyPixels, command,
                     plot.size ? QStringLiteral("--size") : QStringLiteral("--dpi"));
}

// "--method, --points, ..., --version": every option of command, once.
QString Takes(Command command) {
  QStringList names;
  for (const OptionSpec& o : Options())
    if ((o.commands & BitOf(command)) && !names.contains(Dashed(o.name))) names << Dashed(o.name);
  return names.join(QStringLiteral(", "));
}

// The optimal string alignment distance, without case: insertions,
// deletions, substitutions and swaps of two neighbours ("rnu" for "run")
// count one each.
qsizetype EditDistance(const QString& typed, const QString& name) {
  const QString a = typed.toLower(), b = name.toLower();
  // d[i][j] is the distance between the first i letters of a and the first j of b. Row and column
  // 0 stand for an empty text, reached by i deletions or j insertions.
  std::vector<std::vector<qsizetype>> d(a.size() + 1, std::vector<qsizetype>(b.size() + 1));
  for (qsizetype i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (qsizetype j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (qsizetype i = 1; i <= a.size(); ++i)
    for (qsizetype j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      // Swapped neighbours cost one edit on top of the distance before the pair. For "rnu" and
      // "run" at i = j = 3 that is d[1][1] + 1 = 1, where two substitutions would cost 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

// For "did you mean": of the names, the one nearest to what was typed
// (the dashes left out), within two edits or beginning with it; empty
// when none is. A name that begins with it comes before one within a few
// edits of it: --dim is short for --dimension, not a slip for --dpi.
QString Nearest(const QString& typed, const QStringList& names) {
  const auto bare = [](const QString& s) { return s.mid(s.startsWith(u"--") ? 2 : s.startsWith(u'-') ? 1 : 0); };
  const QString word = bare(typed);
  QString best;
  std::pair<bool, qsizetype> bestRank;  // (not a prefix, distance)
  for (const QString& name : names) {
    const qsizetype distance = EditDistance(word, bare(name));
    const bool prefix = word.size() >= 2 && bare(name).startsWith(word, Qt::CaseInsensitive);
    const std::pair<bool, qsizetype> rank(!prefix, distance);
    if ((distance <= 2 || prefix) && (best.isEmpty() || rank < bestRank)) {
      best = name;
      bestRank = rank;
    }
  }
  return best;
}

QStringList CommandNames() {
  QStringList names;
  for (const CommandSpec& c : Commands())
    if (*c.name) names << QString::fromUtf8(c.name);
  return names;
}

// The options a mistyped one may have meant: the command's own, and for
// the window's one-dash words Qt's too.
QStringList OptionNames(Command command, const QString& typed) {
  QStringList names;
  for (const OptionSpec& o : Options())
    if ((o.commands & BitOf(command)) && !names.contains(Dashed(o.name))) names << Dashed(o.name);
  // A one-dash word in the window may be meant for Qt or for the program; Nearest drops the
  // dashes, so both kinds compare alike.
  if (command == Command::Window && !typed.startsWith(u"--"))
    for (const QtOptionSpec& q : QtOptions()) names << u'-' + QString::fromUtf8(q.name);
  return names;
}

// What an option allows, for the errors about its value.
QString Allowed(Command command, const QString& option) {
  const OptionSpec* entry = FindOption(option.mid(2).toStdString(), command);
  return entry && *entry->allowed ? Tr(entry->allowed) : QString();
}

// Words the problems that concern a bare word and carry no option; OptionMessage also falls back
// to it for problems it does not list.
QString WordMessage(UsageProblem problem, Command command, const QString& value) {
  switch (problem) {
    case UsageProblem::UnknownCommand:
      if (const QString meant = Nearest(value, CommandNames()); !meant.isEmpty())
        return Tr(QT_TRANSLATE_NOOP("hq::cli", "unknown command \"%1\"; did you mean %2? (see hemiquest --help)"))
            .arg(value, meant);
      return Tr(QT_TRANSLATE_NOOP("hq::cli",
                                  "unknown command \"%1\"; the commands are run, table and converge "
                                  "(see hemiquest --help)"))
          .arg(value);
    case UsageProblem::CommandNotFirst:
      return Tr(QT_TRANSLATE_NOOP("hq::cli", "the command %1 must come first: hemiquest %1 [options]")).arg(value);
    default:
      return Tr(QT_TRANSLATE_NOOP("hq::cli", "unexpected argument \"%1\"; it takes %2")).arg(value, Takes(command));
  }
}

QString OptionMessage(UsageProblem problem, Command command, const QString& option, const QString& value, int method) {
  const QString name = QString::fromUtf8(CommandOf(command).name);
  switch (problem) {
    case UsageProblem::UnknownOption:
      if (const QString meant = Nearest(option, OptionNames(command, option)); !meant.isEmpty())
        return Tr(QT_TRANSLATE_NOOP("hq::cli", "unknown option %1; did you mean %2? It takes %3"))
            .arg(option, meant, Takes(command));
      return Tr(QT_TRANSLATE_NOOP("hq::cli", "unknown option %1; it takes %2")).arg(option, Takes(command));
    case UsageProblem::NotForCommand:
      if (command == Command::Window)
        return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 is an option of a command, not of the window; see hemiquest --help"))
            .arg(option);
      return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 is not an option of %2; it takes %3"))
          .arg(option, name, Takes(command));
    case UsageProblem::QtOptionNotForCommand:
      return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 is one of Qt's options for the window; %2 opens none"))
          .arg(option, name);
    case UsageProblem::MissingValue:
      return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 needs a value: %2")).arg(option, Allowed(command, option));
    case UsageProblem::FlagWithValue: return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 takes no value")).arg(option);
    case UsageProblem::BadValue:
      return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 must be %2, not \"%3\"")).arg(option, Allowed(command, option), value);
    case UsageProblem::Repeated: return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 is given more than once")).arg(option);
    case UsageProblem::Required:
      return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 is required: %2")).arg(option, Allowed(command, option));
    case UsageProblem::SamplesWithCsv:
      return Tr(QT_TRANSLATE_NOOP("hq::cli", "--samples goes with --format text or json, not csv"));
    case UsageProblem::NeedsPlot:
      return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 shapes a chart and goes with --plot FILE")).arg(option);
    case UsageProblem::FixedPoints:
      return Tr(QT_TRANSLATE_NOOP("hq::cli", "--points: Method %1 always takes %2 points, not %3"))
          .arg(method)
          .arg(Method(method).fixedPoints)
          .arg(value);
    case UsageProblem::TooManyPixels:
      return Tr(QT_TRANSLATE_NOOP("hq::cli", "--size and --dpi make a PNG chart of more than %1 pixels a side"))
          .arg(kMaxPlotPixels);
    case UsageProblem::SemicircleOnly:
      return Tr(QT_TRANSLATE_NOOP("hq::cli",
                                  "%1: Method %2 is defined for the semicircle only, not for --arc %3; take "
                                  "Method 3 or 4"))
          .arg(option)
          .arg(method)
          .arg(value);
    case UsageProblem::CircleOnlyMethod:
      //: %1 is --dimension, %2 its value (3 to 6), %3 the method asked for.
      return Tr(QT_TRANSLATE_NOOP("hq::cli",
                                  "%1 %2: Method %3 is defined on the circle only; in %2 dimensions take Method 3"))
          .arg(option, value)
          .arg(method);
    case UsageProblem::CircleOnlyArc:
      //: %1 is --dimension, %2 its value (3 to 6).
      return Tr(QT_TRANSLATE_NOOP("hq::cli",
                                  "%1 %2: --arc asks about the circle only; in %2 dimensions the question is one "
                                  "hemisphere, without --arc"))
          .arg(option, value);
    case UsageProblem::CircleOnlySamples:
      //: %1 is --dimension, %2 its value (3 to 6).
      return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 %2: the sample lines are the circle's; leave out --samples"))
          .arg(option, value);
    case UsageProblem::ReversedRange:
      return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1: the range %2 is reversed; write %3"))
          .arg(option, value, value.section(u'-', 1) + u'-' + value.section(u'-', 0, 0));
    default: return WordMessage(problem, command, value);
  }
}

QString Compose(UsageProblem problem, Command command, const QString& option, const QString& value, int method) {
  // The window's name is empty, which shortens the prefix to "hemiquest: ".
  const char* name = CommandOf(command).name;
  const QString prefix =
      *name ? QStringLiteral("hemiquest %1: ").arg(QString::fromUtf8(name)) : QStringLiteral("hemiquest: ");
  const QString line = prefix + (option.isEmpty() ? WordMessage(problem, command, value)
                                                  : OptionMessage(problem, command, option, value, method));
  // A value echoed stays on its line and cannot steer the terminal.
  return QString::fromStdString(Escaped(line.toStdString()));
}

}  // namespace

// The base class is initialised before the members, so Compose reads option and value before they
// are moved from.
UsageError::UsageError(UsageProblem problem, Command command, QString option, QString value, int method)
    : std::runtime_error(Compose(problem, command, option, value, method).toStdString()),
      problem_(problem),
      command_(command),
      option_(std::move(option)),
      value_(std::move(value)),
      method_(method) {}

// Composed afresh on each call, so the text follows the translations loaded by then; what() keeps
// the text made at construction. Main relies on this: it parses before the application exists.
QString UsageError::Message() const { return Compose(problem_, command_, option_, value_, method_); }

Invocation ParseCommandLine(const QStringList& args) {
  Invocation inv;
  qsizetype first = 1;
  if (args.size() > 1 && IsCommandName(args[1])) {
    for (const CommandSpec& c : Commands())
      if (args[1] == QString::fromUtf8(c.name)) inv.command = c.command;
    first = 2;
  }
  const Walk walk = Walker(inv.command, args, first, &inv.qtArguments).Run();
  if (walk.help || walk.version) {
    inv.helpFor = inv.command;
    inv.command = walk.help ? Command::Help : Command::Version;
    inv.qtArguments.clear();
    return inv;
  }
  ReadValues(walk, inv.command, inv);
  switch (inv.command) {
    case Command::Run: CheckRun(walk, inv); break;
    case Command::Table:
      if (inv.methods.empty()) inv.methods = {1, 2, 3, 4};
      if (inv.points.empty()) inv.points = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
      break;
    case Command::Converge:
      if (inv.methods.empty()) inv.methods = {1, 2, 3, 4};
      if (inv.points.empty()) inv.points = {3};
      if (!inv.trials) inv.trials = kConvergeTrials;
      break;
    default: break;
  }
  CheckDimensionOptions(walk, inv.command, inv);
  CheckArcMethods(walk, inv.command, inv);
  CheckPlot(walk, inv.command, inv.plot);
  return inv;
}

}  // namespace hq::cli
