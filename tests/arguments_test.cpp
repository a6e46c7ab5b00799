// SPDX-License-Identifier: MIT
// The command line in-process: its values, the parser's cases good and
// bad, --help written from the options table, and the synopsis that the
// manual page and the README repeat.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/help.h"
#include "cli/options.h"

namespace {

using namespace hq::cli;

// --- Values ----------------------------------------------------------------

TEST(Arguments, TrialsAreWholeNumbersFromOneToTenToTheTwelfth) {
  // Underscores may group digits and a fraction may stand before an exponent as long as the result
  // is whole: 2.5e6 is 2500000. Leading zeros are dropped, so 0012 is 12. The upper bound, 10^12,
  // is included in both notations.
  const std::vector<std::pair<const char*, std::uint64_t>> good = {{"1000000", 1'000'000},
                                                                   {"1e6", 1'000'000},
                                                                   {"1E6", 1'000'000},
                                                                   {"1_000_000", 1'000'000},
                                                                   {"2.5e6", 2'500'000},
                                                                   {"1", 1},
                                                                   {"1e12", 1'000'000'000'000},
                                                                   {"1_000_000_000_000", 1'000'000'000'000},
                                                                   {"0012", 12}};
  for (const auto& [text, value] : good) EXPECT_EQ(ParseTrials(text), value) << text;
  // Near misses of each rule. 1000000000001 is one above the bound, and 1.5e0 has an exponent but
  // is still not whole. 18446744073709551617 is 2^64 + 1, which would wrap to 1 in unsigned 64-bit
  // arithmetic and then pass as a valid count, so the parser has to notice the overflow itself.
  for (const char* bad : {"",
                          "0",
                          "0e6",
                          "1e13",
                          "1000000000001",
                          "abc",
                          "1.5",
                          "1.5e0",
                          "-5",
                          "+5",
                          " 5",
                          "5 ",
                          "1e",
                          "e6",
                          "1e-3",
                          "0x10",
                          "1__000",
                          "_1",
                          "1_",
                          "1_e6",
                          "1.e6",
                          ".5e1",
                          "18446744073709551617",
                          "1e999"})
    EXPECT_FALSE(ParseTrials(bad).has_value()) << bad;
}

// A seed may be 0 and reaches 2^64 - 1; the next number up must be refused, not wrapped to 0.
// Unlike trial counts, seeds take plain digits only, so 1e3 and 1_000 are refused here.
TEST(Arguments, SeedsCoverSixtyFourBitsAndNothingElse) {
  EXPECT_EQ(ParseSeed("0"), 0u);
  EXPECT_EQ(ParseSeed("18446744073709551615"), UINT64_MAX);
  for (const char* bad : {"", "18446744073709551616", "-1", "+1", "1e3", "x", "1_000", " 1"})
    EXPECT_FALSE(ParseSeed(bad).has_value()) << bad;
}

// Method lists keep the order in which they are written, so 4,2 stays 4,2, while point lists come
// out ascending: 8-10,2-3 gives 2, 3, 8, 9, 10. A value given twice is refused in both, also when
// a range already covers it, as in 1-3,3.
TEST(Arguments, MethodAndPointLists) {
  EXPECT_EQ(ParseMethodList("1,2,3,4"), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(ParseMethodList("4,2"), (std::vector<int>{4, 2}));
  EXPECT_EQ(ParsePointList("1-10")->size(), 10u);
  EXPECT_EQ(ParsePointList("3"), (std::vector<int>{3}));
  EXPECT_EQ(ParsePointList("8-10,2-3"), (std::vector<int>{2, 3, 8, 9, 10}));
  for (const char* bad : {"", "0", "5", "1,,2", "1,1", "1,2,"}) EXPECT_FALSE(ParseMethodList(bad)) << bad;
  for (const char* bad : {"", "0-3", "1-11", "5-3", "1-", "-3", "2,2", "1-3,3"})
    EXPECT_FALSE(ParsePointList(bad)) << bad;
}

TEST(Arguments, ChartSizesAreInchesOrAPreset) {
  // Sides run from 1 to 50 inches, both included, with up to three decimals: 8.125 passes, while
  // 1.2345 is refused below. The preset 16:9 keeps the height of 7.5 and so is 7.5 * 16 / 9 = 40/3
  // wide. The separator may be x or X, but preset names are lower case only.
  const std::vector<std::pair<const char*, PlotSize>> good = {
      {"13.33x7.5", {13.33, 7.5}},   {"10X7.5", {10, 7.5}},     {"1x50", {1, 50}},
      {"8.125x4.5", {8.125, 4.5}},   {"16:9", {40.0 / 3, 7.5}}, {"4:3", {10, 7.5}},
      {"a4", {11.69, 8.27}},         {"letter", {11, 8.5}},     {"a4-portrait", {8.27, 11.69}},
      {"letter-portrait", {8.5, 11}}};
  for (const auto& [text, size] : good) {
    const auto parsed = ParsePlotSize(text);
    // Stops the test on a refused size, since the next lines dereference the optional.
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(parsed->width, size.width) << text;
    EXPECT_EQ(parsed->height, size.height) << text;
  }
  // clang-format off
  for (const char* bad : {"", "13.33", "x7.5", "13.33x", "0.5x7", "51x7", "13,33x7,5", "1.2345x7", "-5x7", "1e1x7",
                          "13.33x7.5x2", "13.x7", ".5x7", " 13x7", "A4", "16:10", "16x9 ",
                          "a4-Portrait", "letter-landscape", "portrait"})
    EXPECT_FALSE(ParsePlotSize(bad).has_value()) << bad;
  // clang-format on
}

// --- The parser ------------------------------------------------------------

QStringList Line(const QString& line) {
  // Splits at spaces only, so a newline or escape character stays inside its argument, which the
  // echo cases rely on. Runs of spaces count as one, and an empty line leaves the program's name
  // alone.
  return QStringList{QStringLiteral("hemiquest")} + line.split(u' ', Qt::SkipEmptyParts);
}

// Status 0 with no problem means that the line was accepted. A failing status with no problem
// means that the command itself refused after a successful parse, for example over the chart's
// file; then option stays empty as well.
struct Refusal {
  int status = 0;
  std::optional<UsageProblem> problem;
  QString option;
  QString line;
};

// What main would do up to its first line on stderr: parse, and for table
// check the chart's file before the run.
Refusal Refuse(const QStringList& args) {
  // Only table goes on past the parser; any other command that parses returns at once with status
  // 0 and runs nothing. A table line that parses is really carried out, so cases that get that far
  // should ask for few trials, as those with --trials 1000 do. A UsageError is caught from the
  // parser and from the command alike.
  Refusal r;
  try {
    const Invocation inv = ParseCommandLine(args);
    if (inv.command != Command::Table) return r;
    std::ostringstream out, err;
    Streams io{out, err};
    r.status = TableCommand(inv, 1, io);
    // Trimming takes off the closing newline, so a newline still found in the line means that the
    // message ran over more than one.
    r.line = QString::fromStdString(err.str()).trimmed();
  } catch (const UsageError& e) {
    r.status = kBadUsage;
    r.problem = e.Problem();
    r.option = e.Option();
    r.line = e.Message();
  }
  return r;
}

TEST(CommandLine, EveryBadCommandLineIsRefusedWithOneLineNamingTheOption) {
  QTemporaryDir dir;
  const QString folder = dir.path();
  using P = UsageProblem;
  // names is text the message must contain: the option, a quoted word or a phrase of the
  // explanation. problem is nullopt where the parser accepts the line and the table command then
  // refuses the chart's file.
  struct Case {
    QStringList args;
    const char* names;  // in the line
    std::optional<UsageProblem> problem;
  };
  // The pixel cases multiply inches by dots per inch: 50 * 201 = 10050 and 13.33 * 751 = 10010.83
  // both pass 10000, the latter only just, as 750 would give 9997.5. The C1 case splits its string
  // literal because a hex escape takes every hex digit that follows, so the 2 would otherwise
  // become part of \x9b.
  const std::vector<Case> cases = {
      {Line("frobnicate"), "unknown command", P::UnknownCommand},
      {Line("run --method 3 -stylesheet " + folder + "/any.css"), "-stylesheet", P::QtOptionNotForCommand},
      {Line("table -qwindowgeometry 10x10+0+0"), "-qwindowgeometry", P::QtOptionNotForCommand},
      {Line("run --method 3 -platform offscreen"), "-platform", P::QtOptionNotForCommand},
      {Line("table -style fusion"), "-style", P::QtOptionNotForCommand},
      {Line("converge -session x"), "-session", P::QtOptionNotForCommand},
      {Line("run --method 3 -reverse"), "-reverse", P::QtOptionNotForCommand},
      {Line("--seed 1 --points 3"), "--points", P::NotForCommand},
      {Line("run --method 3 --bogus"), "--bogus", P::UnknownOption},
      {Line("run"), "--method", P::Required},
      {Line("run --method"), "--method", P::MissingValue},
      {Line("run --method 0"), "--method", P::BadValue},
      {Line("run --method 5"), "--method", P::BadValue},
      {Line("run --method 1 --points 4"), "--points", P::FixedPoints},
      {Line("run --method 3 --points 0"), "--points", P::BadValue},
      {Line("run --method 3 --points 11"), "--points", P::BadValue},
      {Line("run --method 3 --trials 0"), "--trials", P::BadValue},
      {Line("run --method 3 --trials 1000000000001"), "--trials", P::BadValue},
      {Line("run --method 3 --trials 1.5"), "--trials", P::BadValue},
      {Line("run --method 3 --trials lots"), "--trials", P::BadValue},
      {Line("run --method 3 --trials 1\n\x1b[2J"), "--trials", P::BadValue},  // echoed on one line, no escape
      {Line("run --method 3 --seed 1\xc2\x9b"
            "2J"),
       "--seed", P::BadValue},  // a C1 CSI, escaped too
      {Line("run --method 3 --seed x"), "--seed", P::BadValue},
      {Line("run --method 3 --seed 18446744073709551616"), "--seed", P::BadValue},
      {Line("run --method 3 --threads 0"), "--threads", P::BadValue},
      {Line("run --method 3 --format xml"), "--format", P::BadValue},
      {Line("run --method 3 --seed 1 --seed 2"), "--seed", P::Repeated},
      {Line("run --method 3 --plot " + folder + "/a.svg"), "--plot", P::NotForCommand},
      {Line("table --methods 1,5"), "--methods", P::BadValue},
      {Line("table --points 0-4"), "--points", P::BadValue},
      {Line("table --points 11"), "--points", P::BadValue},
      {Line("table --points 5-2"), "the range 5-2 is reversed; write 2-5", P::ReversedRange},
      {Line("table --points 1,10-3"), "the range 10-3 is reversed; write 3-10", P::ReversedRange},
      {Line("table --points 11-2"), "--points", P::BadValue},    // out of bounds before reversed
      {Line("converge --points 5-2"), "--points", P::BadValue},  // a count, no range
      {Line("table --samples"), "--samples", P::NotForCommand},
      {Line("table --trials 1000 --plot " + folder + "/missing/chart.svg"), "--plot", std::nullopt},
      {Line("table --trials 1000 --plot " + folder), "--plot", std::nullopt},
      // Help and version take no words.
      {Line("--version extra"), "\"extra\"", P::UnexpectedArgument},
      {Line("--help extra"), "\"extra\"", P::UnexpectedArgument},
      {Line("run --help extra"), "\"extra\"", P::UnexpectedArgument},
      {Line("--help=yes"), "--help", P::FlagWithValue},
      // Words and dashes.
      {Line("--seed 1 run --method 3"), "must come first", P::CommandNotFirst},
      {Line("run --method 3 -- extra"), "\"extra\"", P::UnexpectedArgument},
      {Line("run --method 3 extra"), "\"extra\"", P::UnexpectedArgument},
      {Line("-bogus"), "-bogus", P::UnknownOption},
      {Line("-sed 1"), "-sed", P::UnknownOption},
      {Line("-seed x"), "--seed", P::BadValue},
      {Line("-points 3"), "--points", P::NotForCommand},
      {Line("-session"), "-session", P::MissingValue},
      {Line("-style=fusion -style"), "-style", P::MissingValue},
      {Line("run --method 3 --samples=yes"), "--samples", P::FlagWithValue},
      {Line("run --method 3 --samples --format csv"), "--samples", P::SamplesWithCsv},
      // The chart's options.
      {Line("table --plot"), "--plot", P::MissingValue},
      {QStringList{"hemiquest", "table", "--plot="}, "--plot", P::BadValue},
      {Line("table --plot a.svg --size 100x3"), "--size", P::BadValue},
      {Line("table --plot a.svg --size 13,33x7,5"), "--size", P::BadValue},
      {Line("table --plot a.png --dpi 10"), "--dpi", P::BadValue},
      {Line("table --plot a.png --dpi 1201"), "--dpi", P::BadValue},
      {Line("table --dpi 300"), "--dpi", P::NeedsPlot},
      {Line("table --size 4:3"), "--size", P::NeedsPlot},
      {Line("table --log"), "--log", P::NeedsPlot},
      {Line("converge --log --plot a.svg"), "--log", P::NotForCommand},
      {Line("table --plot a.PNG --size 40x30 --dpi 1200"), "10000 pixels", P::TooManyPixels},
      {Line("converge --plot a.png --size 50x50 --dpi 201"), "10000 pixels", P::TooManyPixels},
      {Line("table --plot a.png --dpi 751"), "10000 pixels", P::TooManyPixels},  // the chart's own 13.33 in
      {Line("converge --plot a.PNG --dpi 1200"), "10000 pixels", P::TooManyPixels},
      {Line("converge --trials 99"), "--trials", P::BadValue},
      {Line("converge --points 1-3"), "--points", P::BadValue},
      {Line("converge --method 3"), "--method", P::NotForCommand},
      // Beyond the circle.
      {Line("run --method 3 --dimension 7"), "--dimension", P::BadValue},
      {Line("table --dimension 1"), "--dimension", P::BadValue},
      {Line("run --method 2 --dimension 3"), "--dimension", P::CircleOnlyMethod},
      {Line("table --methods 1,3 --dimension 4"), "--dimension", P::CircleOnlyMethod},
      {Line("converge --methods 4 --dimension 6"), "--dimension", P::CircleOnlyMethod},
      {Line("run --method 3 --arc 1/2 --dimension 3"), "--dimension", P::CircleOnlyArc},
      {Line("converge --arc 1/3 --dimension 5"), "--dimension", P::CircleOnlyArc},
      {Line("run --method 3 --samples --dimension 3"), "--dimension", P::CircleOnlySamples},
      {Line("-dimension 3"), "--dimension", P::NotForCommand},
  };
  for (const Case& c : cases) {
    // Without the joined arguments in the trace, a failure in this long loop would not show which
    // case it came from.
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    const Refusal r = Refuse(c.args);
    EXPECT_EQ(r.status, kBadUsage);
    EXPECT_EQ(r.problem, c.problem);
    EXPECT_TRUE(r.line.startsWith("hemiquest")) << r.line.toStdString();
    EXPECT_TRUE(r.line.contains(QString::fromUtf8(c.names))) << r.line.toStdString();
    // The echoed value comes from the user, so a raw newline, ESC or U+009B in it could split the
    // line or steer the terminal. The two cases with control characters exercise this; for the
    // others it shows that the message is a single line.
    EXPECT_FALSE(r.line.contains(u'\n') || r.line.contains(u'\x1b') || r.line.contains(QChar(0x9b)))
        << r.line.toStdString();
    // The option is compared only where names is itself an option. Other cases give a phrase or a
    // quoted word there, and a refusal by the command carries no option at all.
    if (r.problem && c.names[0] == '-') {
      EXPECT_EQ(r.option, QString::fromUtf8(c.names));
    }
  }
  // The case that gives run a --plot option names this file; a refused line must not leave one
  // behind.
  EXPECT_FALSE(QFile::exists(folder + "/a.svg"));
}

// A word or option within two edits of one that is taken, or the start of
// one, names that one; the nearest wins, and only the command's own count.
TEST(CommandLine, AMistypedCommandOrOptionNamesTheNearestOne) {
  using P = UsageProblem;
  // meant is the whole suggestion as printed, dashes included, so a Qt option is expected with one
  // dash and the program's own with two, however the user typed them.
  struct Case {
    const char* line;
    std::optional<UsageProblem> problem;
    const char* meant;  // nullptr: no suggestion
  };
  // Both ways of matching appear: conv is four letters short of converge, too far for two edits,
  // but is its start, while metod lacks a single letter of method. Case counts as a difference to
  // mend, so Table is refused and suggests table. Options of another command are not offered:
  // --metod means nothing to the window, though run would suggest --method.
  const std::vector<Case> cases = {
      {"rnu", P::UnknownCommand, "run"},
      {"tabel --points 3", P::UnknownCommand, "table"},
      {"converg", P::UnknownCommand, "converge"},
      {"Table", P::UnknownCommand, "table"},
      {"conv", P::UnknownCommand, "converge"},
      {"frobnicate", P::UnknownCommand, nullptr},
      {"x", P::UnknownCommand, nullptr},
      {"run --metod 3", P::UnknownOption, "--method"},
      {"run --mehtod=3", P::UnknownOption, "--method"},
      {"table --metods 1,2", P::UnknownOption, "--methods"},
      {"table --pionts 3", P::UnknownOption, "--points"},
      {"table --plt a.svg", P::UnknownOption, "--plot"},
      {"converge --trails 1e6", P::UnknownOption, "--trials"},
      {"run --method 3 --thread 2", P::UnknownOption, "--threads"},
      {"--sed 1", P::UnknownOption, "--seed"},
      {"-sed 1", P::UnknownOption, "--seed"},
      {"-stlye fusion", P::UnknownOption, "-style"},
      {"run --method 3 --bogus", P::UnknownOption, nullptr},
      {"run --method 3 --stlye", P::UnknownOption, nullptr},  // Qt's options are the window's
      {"--metod 3", P::UnknownOption, nullptr},               // run's, not the window's
      {"table --dim 3", P::UnknownOption, "--dimension"},     // the start of a name before a near one (--dpi)
      {"converge --dimensions 3", P::UnknownOption, "--dimension"},
      {"run --method 3 --dimesnion 3", P::UnknownOption, "--dimension"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Refusal r = Refuse(Line(c.line));
    EXPECT_EQ(r.status, kBadUsage);
    EXPECT_EQ(r.problem, c.problem);
    // The suggestion is matched with its semicolon and question mark, and its absence by the bare
    // phrase, so that no rewording of the ending can hide an unwanted one.
    if (c.meant)
      EXPECT_TRUE(r.line.contains(QStringLiteral("; did you mean %1?").arg(c.meant))) << r.line.toStdString();
    else
      EXPECT_FALSE(r.line.contains("did you mean")) << r.line.toStdString();
  }
  // The whole line is pinned here. With an unknown command the prefix is the program's name alone
  // and the hint points to the general help; once the command is known, as in the next check, the
  // prefix names it and the options it takes are listed.
  EXPECT_EQ(Refuse(Line("rnu")).line.toStdString(),
            "hemiquest: unknown command \"rnu\"; did you mean run? (see hemiquest --help)");
  EXPECT_EQ(Refuse(Line("run --metod 3")).line.toStdString(),
            "hemiquest run: unknown option --metod; did you mean --method? It takes --method, --points, --arc, "
            "--dimension, --trials, --seed, --threads, --samples, --format, --help, --version");
}

// Pins complete messages, since the table of bad lines looks only for a fragment. A bad value is
// answered with the allowed range, sample spellings and the value in quotes; a Qt option given to
// a command is explained, not called unknown.
TEST(CommandLine, TheErrorSaysWhatTheOptionAllows) {
  const Refusal r = Refuse(Line("run --method 3 --trials lots"));
  EXPECT_EQ(r.line.toStdString(),
            "hemiquest run: --trials must be a whole number from 1 to 10^12, such as 1000000, 1e6 or 1_000_000, "
            "not \"lots\"");
  EXPECT_EQ(Refuse(Line("table -style fusion")).line.toStdString(),
            "hemiquest table: -style is one of Qt's options for the window; table opens none");
}

TEST(CommandLine, TheWindowTakesQtsOwnOptionsInOrderAndOursWithOneDash) {
  // The second string is what must be left for Qt: the same words in the same order, without the
  // program's own options and their values. In the fourth case --seed 3 is cut out from between
  // -geometry and -name. Options with a value keep it as the next word or after an equals sign,
  // and flags such as -reverse must not swallow the word after them.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"", ""},
      {"-session x", "-session x"},
      {"-style fusion", "-style fusion"},
      {"--seed 7 -reverse -display :1", "-reverse -display :1"},
      {"-platform xcb -geometry 640x480+0+0 --seed 3 -name hq", "-platform xcb -geometry 640x480+0+0 -name hq"},
      {"-style=fusion -stylesheet=a.css -qwindowgeometry 10x10 -qwindowtitle t",
       "-style=fusion -stylesheet=a.css -qwindowgeometry 10x10 -qwindowtitle t"},
      {"-platformtheme gtk3 -qmljsdebugger=port:1234 -widgetcount",
       "-platformtheme gtk3 -qmljsdebugger=port:1234 -widgetcount"},
  };
  for (const auto& [line, qt] : cases) {
    SCOPED_TRACE(line);
    const Invocation inv = ParseCommandLine(Line(line));
    EXPECT_EQ(inv.command, Command::Window);
    EXPECT_EQ(inv.qtArguments.join(u' ').toStdString(), qt);
  }
  // Taking the window's own options out of Qt's list must not lose them: the seed is still read
  // when a Qt option follows.
  EXPECT_EQ(ParseCommandLine(Line("--seed 7 -session x")).seed, 7u);
  // Our options with one dash, as 1.1.0 took them.
  EXPECT_EQ(ParseCommandLine(Line("-seed 7")).seed, 7u);
  EXPECT_EQ(ParseCommandLine(Line("-seed=8 -reverse")).seed, 8u);
  // One dash works after a command as well, with the value as the next word, after an equals sign,
  // or absent for a flag.
  const Invocation run = ParseCommandLine(Line("run -method 4 -points=5 -samples"));
  EXPECT_EQ(run.methods, std::vector<int>{4});
  EXPECT_EQ(run.points, std::vector<int>{5});
  EXPECT_TRUE(run.samples);
  EXPECT_EQ(ParseCommandLine(Line("table -help")).command, Command::Help);
}

TEST(CommandLine, CommandsTakeTheirOptionsWithTheirDefaults) {
  // Mixes both ways of giving a value, with an equals sign and as the next word, in a single line.
  const Invocation run = ParseCommandLine(Line("run --method=4 --points=5 --trials 1e6 --format=json --samples"));
  EXPECT_EQ(run.command, Command::Run);
  EXPECT_EQ(run.methods, std::vector<int>{4});
  EXPECT_EQ(run.points, std::vector<int>{5});
  EXPECT_EQ(run.trials, 1'000'000u);
  EXPECT_EQ(run.format, Format::Json);
  EXPECT_TRUE(run.samples);
  // An absent seed stays empty instead of becoming 0, because 0 is a valid seed that a user may
  // ask for.
  EXPECT_FALSE(run.seed.has_value());
  EXPECT_EQ(ParseCommandLine(Line("run --method 1")).points, std::vector<int>{3});
  EXPECT_FALSE(ParseCommandLine(Line("run --method 2")).trials.has_value());  // the method's own

  // With nothing else given, table covers the four methods and the ten point counts, and an empty
  // file name means that no chart was asked for.
  const Invocation table = ParseCommandLine(Line("table"));
  EXPECT_EQ(table.methods, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(table.points.size(), 10u);
  EXPECT_TRUE(table.plot.file.isEmpty());
  // A lone dash is taken as the value of --plot, although it starts like an option. The preset
  // 16:9 arrives as a size in inches, hence the height of 7.5.
  const Invocation chart = ParseCommandLine(Line("table --plot - --size 16:9 --dpi 96 --log --seed 5"));
  EXPECT_EQ(chart.plot.file, "-");
  ASSERT_TRUE(chart.plot.size.has_value());
  EXPECT_EQ(chart.plot.size->height, 7.5);
  EXPECT_EQ(chart.plot.dpi, 96);
  EXPECT_TRUE(chart.plot.logScale);
  EXPECT_EQ(chart.seed, 5u);
  EXPECT_EQ(ParseCommandLine(Line("table --plot a.png")).plot.dpi, kDefaultDpi);

  // Unlike table, converge defaults to one point count, 3, and sets its number of trials already
  // in the parser, where run leaves it empty.
  const Invocation converge = ParseCommandLine(Line("converge"));
  EXPECT_EQ(converge.command, Command::Converge);
  EXPECT_EQ(converge.methods, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(converge.points, std::vector<int>{3});
  EXPECT_EQ(converge.trials, kConvergeTrials);
  // The methods stay in the order given, 4 before 3, as in ParseMethodList.
  const Invocation some = ParseCommandLine(Line("converge --methods 4,3 --points 5 --trials 1e9 --plot c.svg"));
  EXPECT_EQ(some.methods, (std::vector<int>{4, 3}));
  EXPECT_EQ(some.points, std::vector<int>{5});
  EXPECT_EQ(some.trials, 1'000'000'000u);
  EXPECT_EQ(some.plot.file, "c.svg");
  // Pixels count for a PNG only.
  EXPECT_EQ(ParseCommandLine(Line("converge --plot a.svg --size 50x50 --dpi 1200")).plot.dpi, 1200);
}

TEST(CommandLine, BeyondTheCircleTableAndConvergeRunMethodThreeAlone) {
  // dimension stays nullopt unless the option was given, so a line with --dimension 2 can be told
  // from one without it, although both mean the circle.
  struct Case {
    const char* line;
    std::optional<int> dimension;
    std::vector<int> methods;
  };
  // From dimension 3 on, the default list shrinks to method 3, and dimension 2 leaves it whole. An
  // arc narrows the default as well, to methods 3 and 4. Methods given by the user are kept as
  // written, 2,1 included; those that do not fit the dimension are refused, not dropped, as the
  // table of bad lines shows.
  const std::vector<Case> cases = {
      {"table", std::nullopt, {1, 2, 3, 4}},
      {"table --dimension 2", 2, {1, 2, 3, 4}},
      {"table --dimension 3", 3, {3}},
      {"table --dimension=6 --methods 3", 6, {3}},
      {"converge --dimension 4", 4, {3}},
      {"converge --dimension 2 --methods 2,1", 2, {2, 1}},
      {"converge --dimension 2 --arc 1/3", 2, {3, 4}},
      {"run --method 3 --dimension 5", 5, {3}},
      {"run --method 1 --dimension 2 -samples", 2, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Invocation inv = ParseCommandLine(Line(c.line));
    EXPECT_EQ(inv.dimension, c.dimension);
    EXPECT_EQ(inv.methods, c.methods);
  }
}

TEST(CommandLine, HelpAndVersionNameTheirCommand) {
  // Each entry holds the line, the resulting command and the command that the help or version is
  // for. Help also wins where the line would otherwise be refused: run --help lacks the required
  // --method and is still accepted.
  const std::vector<std::tuple<const char*, Command, Command>> cases = {
      {"--help", Command::Help, Command::Window},
      {"-h", Command::Help, Command::Window},
      {"run --help", Command::Help, Command::Run},
      {"run --method 3 -h", Command::Help, Command::Run},
      {"table --help", Command::Help, Command::Table},
      {"converge --help", Command::Help, Command::Converge},
      {"-style fusion --help", Command::Help, Command::Window},
      {"--version", Command::Version, Command::Window},
      {"run --version", Command::Version, Command::Run},
  };
  for (const auto& [line, command, helpFor] : cases) {
    SCOPED_TRACE(line);
    const Invocation inv = ParseCommandLine(Line(line));
    EXPECT_EQ(inv.command, command);
    EXPECT_EQ(inv.helpFor, helpFor);
    // Qt options before --help are dropped, as in -style fusion --help, since no window opens to
    // use them.
    EXPECT_TRUE(inv.qtArguments.isEmpty());
  }
}

// Marks every text of the command line it is asked to translate.
class MarkingTranslator : public QTranslator {
 public:
  // A QTranslator with no file loaded counts as empty, and installTranslator returns false for an
  // empty one, so the assertion in the test below would fail without this override.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    // A null string tells Qt that this translator has nothing for the text, so texts of other
    // contexts keep their own wording.
    if (std::string_view(context) != kTextContext) return {};
    // The marks go round the source text before its placeholders are filled, so values put in
    // later stand unmarked unless they were translated themselves.
    return u'<' + QString::fromUtf8(source) + u'>';
  }
};

// The lines are made from the problem by translatable texts: in another
// language every part is translated, and the problem found is the same.
TEST(CommandLine, EveryTextGoesThroughQtsTranslation) {
  // Every message is gathered while the translator is installed, and it is removed before the
  // checks, so that the tests that follow see the plain texts again.
  MarkingTranslator marking;
  ASSERT_TRUE(QCoreApplication::installTranslator(&marking));
  const Refusal bad = Refuse(Line("run --method 5"));
  const Refusal qt = Refuse(Line("table -style fusion"));
  const Refusal meant = Refuse(Line("rnu"));
  const Refusal reversed = Refuse(Line("table --points 5-2"));
  const std::string help = HelpText(Command::Run);
  QCoreApplication::removeTranslator(&marking);

  EXPECT_EQ(bad.problem, UsageProblem::BadValue);
  // The inner marks show that the allowed values are a translated text of their own, placed inside
  // the translated sentence. The program and command in front and the user's 5 carry no marks of
  // their own, as they must read the same in any language.
  EXPECT_EQ(bad.line.toStdString(), "hemiquest run: <--method must be <1, 2, 3 or 4>, not \"5\">");
  EXPECT_EQ(qt.problem, UsageProblem::QtOptionNotForCommand);
  EXPECT_EQ(qt.line.toStdString(), "hemiquest table: <-style is one of Qt's options for the window; table opens none>");
  EXPECT_EQ(meant.line.toStdString(), "hemiquest: <unknown command \"rnu\"; did you mean run? (see hemiquest --help)>");
  EXPECT_EQ(reversed.line.toStdString(), "hemiquest table: <--points: the range 5-2 is reversed; write 2-5>");
  // rfind with position 0 can match only at the very start, so this asks whether the help begins
  // with the marked heading.
  EXPECT_EQ(help.rfind("<Usage:>\n", 0), 0u) << help;
  EXPECT_NE(help.find("<Options:>"), std::string::npos);
  EXPECT_NE(help.find("<the method to run (the window's four buttons)>"), std::string::npos) << help;
}

// --- Help and synopsis -----------------------------------------------------

// The distinct "--name" words of text.
QStringList LongOptions(const QString& text) {
  QStringList names;
  // The lookbehind skips dashes that follow a word character or another dash, so only a separate
  // word counts as an option. The name is captured without its dashes, to match the names in the
  // options table, and sorting makes the order in the text irrelevant.
  for (const QRegularExpressionMatch& m : QRegularExpression(R"((?<![\w-])--([a-z]+))").globalMatch(text))
    if (!names.contains(m.captured(1))) names << m.captured(1);
  names.sort();
  return names;
}

// commands is a set of bits, one for each command, so one row can serve several. A name found in
// more than one row for the same command is listed once, and the list is sorted as in LongOptions
// so that the two compare equal.
QStringList OptionsOf(Command command) {
  QStringList names;
  for (const OptionSpec& o : Options())
    if ((o.commands & BitOf(command)) && !names.contains(o.name)) names << o.name;
  names.sort();
  return names;
}

TEST(Help, EachCommandsHelpNamesOnlyItsOwnOptionsWithinTheWidth) {
  // The window is left out here because its help holds the synopses of the other commands too and
  // so names options that are not its own. Equality works both ways: an option missing from the
  // help fails just like a foreign one.
  for (const Command c : {Command::Run, Command::Table, Command::Converge}) {
    SCOPED_TRACE(CommandOf(c).name);
    const QString text = QString::fromStdString(HelpText(c));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Usage:\n  hemiquest %1 ").arg(CommandOf(c).name)));
    EXPECT_EQ(LongOptions(text), OptionsOf(c));
  }
  // The narrower widths force wrapping. The closing newline makes split give one last empty line,
  // which meets both checks.
  for (const int width : {80, 60, 40}) {
    for (const Command c : {Command::Window, Command::Run, Command::Table, Command::Converge}) {
      SCOPED_TRACE(std::string(CommandOf(c).name) + " at " + std::to_string(width));
      const QString text = QString::fromStdString(HelpText(c, width));
      EXPECT_TRUE(text.endsWith(u'\n'));
      for (const QString& line : text.split(u'\n')) {
        EXPECT_LE(line.size(), width) << line.toStdString();
        EXPECT_FALSE(line.endsWith(u' ')) << line.toStdString();
      }
    }
  }
}

TEST(Help, TheProgramsHelpListsEveryCommandOnOneLineAndItsSynopsis) {
  const QString text = QString::fromStdString(HelpText(Command::Window));
  for (const CommandSpec& c : Commands()) {
    // The window's entry has an empty name, since it is what runs when no command is given, so
    // there is no line to look for.
    if (!*c.name) continue;
    // The pattern wants the name indented by two spaces and its description beginning on the same
    // line, after one space or more.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\n  %1 +\\S").arg(c.name)))) << c.name;
  }
  EXPECT_TRUE(text.contains("hemiquest COMMAND --help"));
  // Every synopsis, wrapped: its words in order.
  const QString words = text.simplified();
  // simplified turned each run of spaces and line breaks into one space, so a synopsis wrapped
  // over several lines is still found as one string.
  for (const std::string& s : Synopses()) EXPECT_TRUE(words.contains(QString::fromStdString(s))) << s;
}

// The fenced block after README's "## Command line".
std::vector<std::string> ReadmeSynopsis() {
  QFile file(QStringLiteral(HQ_SOURCE_DIR "/README.md"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(file.readAll());
  // The 5 is the length of the opening fence with its two newlines, so start is the first
  // character inside the block. The fence must be bare: with a language word after the backticks
  // it would not be found.
  const qsizetype start = text.indexOf("\n```\n", text.indexOf("## Command line\n")) + 5;
  // The match begins with the newline that ends the last synopsis, which is therefore left out,
  // and no empty line is added at the end.
  const qsizetype end = text.indexOf("\n```\n", start);
  std::vector<std::string> lines;
  for (const QString& line : text.mid(start, end - start).split(u'\n')) lines.push_back(line.toStdString());
  return lines;
}

// The manual's SYNOPSIS as text: .SY starts a form and .YS ends it; .OP
// gives "[option value]", .B and .I their words, .RB, .BR, .IR and .RI
// their arguments run together.
std::vector<std::string> ManualSynopsis() {
  QFile file(QStringLiteral(HQ_SOURCE_DIR "/packaging/hemiquest.1.in"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  std::vector<std::string> forms;
  QStringList form;
  // If the heading is missing, indexOf gives -1, i starts at 0 and the condition i > 0 keeps the
  // loop from running, so the result is empty. Otherwise reading starts on the line after the
  // heading and stops at the next section.
  for (qsizetype i = lines.indexOf(".SH SYNOPSIS") + 1; i > 0 && i < lines.size(); ++i) {
    // The manual writes its dashes as \-, while the synopses have plain ones.
    const QString line = QString(lines[i]).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    if (line.startsWith(".SH")) break;
    const QString macro = line.section(u' ', 0, 0);
    QStringList args;
    // The quoted form is tried first, so that words inside quotes stay one argument and lose their
    // quotes; the bare form alone would break them at the space.
    for (const QRegularExpressionMatch& m :
         QRegularExpression(R"re("([^"]*)"|(\S+))re").globalMatch(line.section(u' ', 1)))
      args << (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
    // Only .YS stores a form, so one that is never closed is missing from the result and the
    // comparison fails.
    if (macro == ".YS") {
      forms.push_back(form.join(u' ').toStdString());
      form.clear();
    } else if (macro == ".OP") {
      // For example, .OP \-\-seed N becomes [--seed N].
      form << u'[' + args.join(u' ') + u']';
    } else if (macro == ".SY" || macro == ".B" || macro == ".I") {
      form << args.join(u' ');
    } else {
      // The font-alternating macros set their arguments without gaps, so .RB [ \-\-log ] becomes
      // [--log], a single word of the form.
      form << args.join(QString());
    }
  }
  return forms;
}

TEST(Help, TheManualAndTheReadmeHoldTheSynopsisOfHelp) {
  // Text and order must both agree with Synopses, so a change to a command's synopsis has to be
  // carried into the README and the manual page by hand before this passes.
  EXPECT_EQ(ReadmeSynopsis(), Synopses());
  EXPECT_EQ(ManualSynopsis(), Synopses());
}

}  // namespace
