// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <QCommandLineParser>
#include <algorithm>
#include <array>

#include "run.h"

namespace hq::cli {
namespace {

enum CommandMask : unsigned { kWindow = 1, kRun = 2, kTable = 4, kAll = 7 };

struct OptionInfo {
  const char* name;
  const char* valueName;  // empty for a flag
  const char* allowed;    // what the value may be
  const char* help;
  unsigned commands;
};

const std::array<OptionInfo, 12> kOptions = {{
    {"method", "M", "1, 2, 3 or 4", "the method to run (the window's four buttons)", kRun},
    {"methods", "LIST", "a comma-separated list of 1, 2, 3 and 4, such as 1,2,3,4",
     "the methods of the table (default 1,2,3,4)", kTable},
    {"points", "N", "a whole number from 1 to 10", "points per circle (default 3; Method 1 takes 3 only)", kRun},
    {"points", "RANGE", "a point count or a range of them from 1 to 10, such as 3, 1-10 or 2-4,8",
     "the point counts of the table (default 1-10; Method 1 gives its one row at 3)", kTable},
    {"trials", "T", "a whole number from 1 to 10^12, such as 1000000, 1e6 or 1_000_000",
     "trials per run (default the window's: 1000000, 100000 for Method 1)", kRun | kTable},
    {"seed", "S", "a whole number from 0 to 18446744073709551615",
     "makes the runs reproducible (default: a seed from the clock)", kAll},
    {"threads", "K", "a whole number from 1 to 1024", "threads to run on (default every hardware thread)",
     kRun | kTable},
    {"samples", "", "", "first the sample lines the window would list", kRun},
    {"format", "FORMAT", "text, csv or json", "text (default), csv or json", kRun | kTable},
    {"plot", "FILE.svg", "a file the chart can be written to", "also draws the table as a chart in FILE.svg", kTable},
    {"help", "", "", "shows this help", kAll},
    {"version", "", "", "shows the program's version", kAll},
}};

unsigned Mask(Command c) { return c == Command::Run ? kRun : c == Command::Table ? kTable : kWindow; }

const OptionInfo& Info(const char* name, unsigned mask) {
  for (const OptionInfo& o : kOptions)
    if ((o.commands & mask) && std::string_view(o.name) == name) return o;
  throw std::logic_error(std::string("No option ") + name);
}

std::string Prefix(Command c) {
  return c == Command::Run ? "hemiquest run: " : c == Command::Table ? "hemiquest table: " : "hemiquest: ";
}

std::string Takes(unsigned mask) {
  std::string list;
  for (const OptionInfo& o : kOptions)
    if (o.commands & mask) list += (list.empty() ? "--" : ", --") + std::string(o.name);
  return list;
}

// The argument as the user wrote it, up to any "=value".
QString Spelled(const QString& name, const QStringList& args) {
  for (const QString& a : args) {
    if (!a.startsWith(u'-')) continue;
    QString bare = a.section(u'=', 0, 0);
    QString stripped = bare;
    while (stripped.startsWith(u'-')) stripped.remove(0, 1);
    if (stripped == name) return bare;
  }
  return QStringLiteral("--") + name;
}

class Reader {
 public:
  Reader(Command command, const QStringList& args) : command_(command), mask_(Mask(command)) {
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionInfo& o : kOptions) {
      if (!(o.commands & mask_)) continue;
      QStringList names{QString::fromUtf8(o.name)};
      if (names.first() == u"help") names.prepend(QStringLiteral("h"));
      parser_.addOption(QCommandLineOption(names, QString::fromUtf8(o.help), QString::fromUtf8(o.valueName)));
    }
    if (!parser_.parse(args)) {
      const QStringList unknown = parser_.unknownOptionNames();
      if (!unknown.isEmpty())
        Fail("unknown option " + Spelled(unknown.first(), args).toStdString() + "; it takes " + Takes(mask_));
      for (const OptionInfo& o : kOptions)
        if ((o.commands & mask_) &&
            parser_.errorText().contains(u'\'' + Spelled(QString::fromUtf8(o.name), args) + u'\''))
          Fail("--" + std::string(o.name) + " needs a value: " + o.allowed);
      Fail(parser_.errorText().toStdString());
    }
    const QStringList found = parser_.optionNames();
    for (const QString& name : found)
      if (found.count(name) > 1) Fail("--" + name.toStdString() + " is given more than once");
  }

  [[noreturn]] void Fail(const std::string& what) const { throw UsageError(Prefix(command_) + Printable(what)); }

  bool IsSet(const char* name) const { return parser_.isSet(QString::fromUtf8(name)); }
  std::string Value(const char* name) const { return parser_.value(QString::fromUtf8(name)).toStdString(); }
  QStringList Positional() const { return parser_.positionalArguments(); }

  // The option's value read by `parse`, or an error saying what it allows.
  template <class Parse>
  auto Read(const char* name, Parse parse) const {
    const std::string text = Value(name);
    auto value = parse(text);
    if (!value) Fail("--" + std::string(name) + " must be " + Info(name, mask_).allowed + ", not \"" + text + "\"");
    return *value;
  }

 private:
  Command command_;
  unsigned mask_;
  QCommandLineParser parser_;
};

}  // namespace

Invocation ParseCommandLine(const QStringList& args) {
  Invocation inv;
  QStringList rest = args.isEmpty() ? QStringList{QStringLiteral("hemiquest")} : args;
  if (rest.size() > 1 && (rest[1] == u"run" || rest[1] == u"table")) {
    inv.command = rest[1] == u"run" ? Command::Run : Command::Table;
    rest.removeAt(1);
  }
  const Reader r(inv.command, rest);
  if (r.IsSet("help")) {
    inv.command = Command::Help;
    return inv;
  }
  if (r.IsSet("version")) {
    inv.command = Command::Version;
    return inv;
  }
  if (const QStringList extra = r.Positional(); !extra.isEmpty()) {
    const std::string first = extra.first().toStdString();
    if (inv.command != Command::Window)
      r.Fail("unexpected argument \"" + first + "\"; it takes " + Takes(Mask(inv.command)));
    if (first == "run" || first == "table")
      r.Fail("the command " + first + " must come first: hemiquest " + first + " [options]");
    r.Fail("unknown command \"" + first + "\"; the commands are run and table (see hemiquest --help)");
  }

  if (r.IsSet("seed")) inv.seed = r.Read("seed", ParseSeed);
  if (inv.command == Command::Window) return inv;

  if (r.IsSet("trials")) inv.trials = r.Read("trials", ParseTrials);
  if (r.IsSet("threads"))
    inv.threads = static_cast<unsigned>(r.Read("threads", [](std::string_view t) { return ParseWhole(t, 1, 1024); }));
  if (r.IsSet("format")) inv.format = r.Read("format", ParseFormat);
  const auto points = [](std::string_view t) { return ParseWhole(t, kMinPoints, kMaxPoints); };

  if (inv.command == Command::Run) {
    if (!r.IsSet("method")) r.Fail("--method is required: 1, 2, 3 or 4");
    const int m = r.Read("method", [](std::string_view t) { return ParseWhole(t, 1, 4); });
    const int fixed = Method(m).fixedPoints;
    int n = fixed ? fixed : 3;
    if (r.IsSet("points")) n = r.Read("points", points);
    if (fixed && n != fixed)
      r.Fail("--points: Method " + std::to_string(m) + " always takes " + std::to_string(fixed) + " points, not " +
             std::to_string(n));
    inv.methods = {m};
    inv.points = {n};
    inv.samples = r.IsSet("samples");
    if (inv.samples && inv.format == Format::Csv) r.Fail("--samples goes with --format text or json, not csv");
    return inv;
  }

  inv.methods = r.IsSet("methods") ? r.Read("methods", ParseMethodList) : std::vector<int>{1, 2, 3, 4};
  inv.points = r.IsSet("points") ? r.Read("points", ParsePointList) : std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  if (r.IsSet("plot")) {
    inv.plot = QString::fromStdString(r.Value("plot"));
    if (inv.plot.isEmpty()) r.Fail("--plot must be a file the chart can be written to, not \"\"");
  }
  return inv;
}

std::string HelpText() {
  std::string text =
      "Usage:\n"
      "  hemiquest [--seed S]   the window; with --seed its runs are reproducible\n"
      "  hemiquest run --method M [--points N] [--trials T] [--seed S] [--threads K] [--samples]\n"
      "                [--format text|csv|json]\n"
      "  hemiquest table [--methods 1,2,3,4] [--points 1-10] [--trials T] [--seed S] [--threads K]\n"
      "                  [--format text|csv|json] [--plot FILE.svg]\n"
      "  hemiquest --help | --version\n"
      "\n"
      "N points fall at random on a circle: what is the chance that all of them lie within one\n"
      "semicircle? run repeats one of the window's four methods, as many times as asked, on every\n"
      "core; table runs the methods for each point count, next to the answer N/2^(N-1).\n"
      "\n"
      "Options:\n";
  for (const OptionInfo& o : kOptions) {
    std::string left = std::string(o.name) == "help" ? "-h, --help" : "--" + std::string(o.name);
    if (*o.valueName) left += std::string(" ") + o.valueName;
    std::string where;
    if (o.commands != kAll) where = (o.commands & kRun) ? ((o.commands & kTable) ? "run, table" : "run") : "table";
    text += "  " + left + std::string(left.size() < 18 ? 18 - left.size() : 1, ' ') + o.help +
            (where.empty() ? "" : " [" + where + "]") + '\n';
  }
  text +=
      "\n"
      "The same arguments with the same --seed give the same output, whatever --threads is.\n"
      "Ctrl+C stops a run (status 130); a bad command line gives status 2.\n";
  return text;
}

std::string VersionText() { return std::string("hemiquest ") + HEMIQUEST_VERSION + '\n'; }

}  // namespace hq::cli
