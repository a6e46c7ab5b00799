// SPDX-License-Identifier: MIT
#include "cli/options.h"

#include <array>

#include "simulation/hemisphere.h"
#include "simulation/run.h"

namespace hq::cli {
namespace {

// Each reader takes the value as typed and stores it; false leaves inv as
// it was.
template <class T, class Parse>
bool Store(std::optional<T> parsed, Parse store) {
  // An empty optional is a refused value: store is not called, so whatever inv held before stays.
  if (!parsed) return false;
  store(*parsed);
  return true;
}

// The list is replaced and not added to, so a second --method leaves one entry, the later one, as
// run needs exactly one.
bool ReadMethod(std::string_view v, Invocation& inv) {
  return Store(ParseWhole(v, 1, 4), [&](int m) { inv.methods = {m}; });
}
bool ReadMethods(std::string_view v, Invocation& inv) {
  return Store(ParseMethodList(v), [&](const std::vector<int>& m) { inv.methods = m; });
}
// Serves run and converge, which take a single count; it still fills the list that table shares,
// with one entry, and converge reads that entry as points.at(0).
bool ReadPoint(std::string_view v, Invocation& inv) {
  return Store(ParseWhole(v, kMinPoints, kMaxPoints), [&](int n) { inv.points = {n}; });
}
bool ReadPointList(std::string_view v, Invocation& inv) {
  return Store(ParsePointList(v), [&](const std::vector<int>& n) { inv.points = n; });
}
bool ReadArc(std::string_view v, Invocation& inv) {
  return Store(ParseArc(v), [&](const Arc& a) { inv.arc = a; });
}
// An explicit 2 is stored as 2 and not turned into none, although both mean the circle; code that
// tests whether the option is set can tell them apart.
bool ReadDimension(std::string_view v, Invocation& inv) {
  return Store(ParseWhole(v, kMinDimension, kMaxDimension), [&](int d) { inv.dimension = d; });
}
bool ReadTrials(std::string_view v, Invocation& inv) {
  return Store(ParseTrials(v), [&](std::uint64_t t) { inv.trials = t; });
}
bool ReadConvergeTrials(std::string_view v, Invocation& inv) {
  const auto t = ParseTrials(v);
  // The test for a value comes first, as the comparison dereferences it. With 50, ParseTrials may
  // succeed, but 50 is below kMinConvergeTrials (100), so Store gets nullopt and the option is
  // refused; 100 itself passes. A smaller count would end before the first checkpoint.
  return Store(t && *t >= kMinConvergeTrials ? t : std::nullopt, [&](std::uint64_t n) { inv.trials = n; });
}
bool ReadSeed(std::string_view v, Invocation& inv) {
  return Store(ParseSeed(v), [&](std::uint64_t s) { inv.seed = s; });
}
// The range starts at 1, so the 0 that stands for every hardware thread comes only from leaving
// the option out, and the cast to unsigned never sees a negative number.
bool ReadThreads(std::string_view v, Invocation& inv) {
  return Store(ParseWhole(v, 1, 1024), [&](int k) { inv.threads = static_cast<unsigned>(k); });
}
// A flag has no value that could be refused: the assignment's own value, true, is also the
// reader's answer.
bool ReadSamples(std::string_view, Invocation& inv) { return inv.samples = true; }
// ParseFormat decides what is accepted; the choices text in the option's row is only shown. A new
// format needs both.
bool ReadFormat(std::string_view v, Invocation& inv) {
  return Store(ParseFormat(v), [&](Format f) { inv.format = f; });
}
bool ReadPlot(std::string_view v, Invocation& inv) {
  // An empty file name is how PlotOptions says that no chart is wanted, so an empty value is
  // refused here instead of silently dropping the chart.
  if (v.empty()) return false;
  // The name is kept twice because a Linux file name may be bytes that are no UTF-8: fromUtf8
  // replaces such bytes, so the QString could name another file. The path keeps the bytes as
  // given, for opening it.
  inv.plot.file = QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
  inv.plot.path = v;
  return true;
}
bool ReadSize(std::string_view v, Invocation& inv) {
  return Store(ParsePlotSize(v), [&](PlotSize s) { inv.plot.size = s; });
}
// Checks the resolution alone. 50 inches at 1200 per inch would be 60000 pixels, far above
// kMaxPlotPixels, but that shows only once size and dpi are both known, and the options may come
// in either order.
bool ReadDpi(std::string_view v, Invocation& inv) {
  return Store(ParseWhole(v, kMinDpi, kMaxDpi), [&](int d) { inv.plot.dpi = d; });
}
bool ReadLog(std::string_view, Invocation& inv) { return inv.plot.logScale = true; }

// Leaves out kWindowBit, so FindOption gives null when such an option is looked up for the window.
constexpr unsigned kCommandsBits = kRunBit | kTableBit | kConvergeBit;
constexpr unsigned kChartBits = kTableBit | kConvergeBit;

// Rows that share a name must have disjoint command bits, since FindOption returns the first that
// fits: a second row for the same command would never be reached. The ranges and defaults in the
// texts are written by hand and not taken from the constants the readers use, so a change to
// kMaxDpi or kConvergeTrials, say, must be made in the texts as well.
const std::array<OptionSpec, 20> kOptions = {{
    {"method", "M", kRunBit, "", QT_TRANSLATE_NOOP("hq::cli", "1, 2, 3 or 4"),
     QT_TRANSLATE_NOOP("hq::cli", "the method to run (the window's four buttons)"), ReadMethod},
    {"methods", "LIST", kChartBits, "",
     QT_TRANSLATE_NOOP("hq::cli", "a comma-separated list of 1, 2, 3 and 4, such as 1,2,3,4"),
     QT_TRANSLATE_NOOP("hq::cli", "the methods, in this order (default 1,2,3,4)"), ReadMethods},
    {"points", "N", kRunBit, "", QT_TRANSLATE_NOOP("hq::cli", "a whole number from 1 to 10"),
     QT_TRANSLATE_NOOP("hq::cli", "points per circle (default 3; Method 1 takes 3 only)"), ReadPoint},
    {"points", "RANGE", kTableBit, "",
     QT_TRANSLATE_NOOP("hq::cli", "a point count or a range of them from 1 to 10, such as 3, 1-10 or 2-4,8"),
     QT_TRANSLATE_NOOP("hq::cli", "the point counts of the table (default 1-10; Method 1 gives its one row at 3)"),
     ReadPointList},
    {"points", "N", kConvergeBit, "", QT_TRANSLATE_NOOP("hq::cli", "a whole number from 1 to 10"),
     QT_TRANSLATE_NOOP("hq::cli", "points per circle (default 3; Method 1 runs at 3)"), ReadPoint},
    {"arc", "A", kCommandsBits, "",
     QT_TRANSLATE_NOOP("hq::cli", "a fraction of the circle above 0 and at most 1, such as 1/3, 0.25 or 2/3"),
     QT_TRANSLATE_NOOP("hq::cli",
                       "the arc the points must lie within, as a fraction of the circle (default 1/2, the "
                       "semicircle; any other takes Methods 3 and 4 only)"),
     ReadArc},
    {"dimension", "D", kCommandsBits, "", QT_TRANSLATE_NOOP("hq::cli", "a whole number from 2 to 6"),
     //: D = 2 is the circle of the puzzle; D = 3 the ordinary sphere, with hemispheres for semicircles.
     QT_TRANSLATE_NOOP("hq::cli",
                       "the points on the sphere in D dimensions, all to lie within one hemisphere (default 2, "
                       "the circle; 3 to 6 take Method 3 only)"),
     ReadDimension},
    {"trials", "T", kRunBit | kTableBit, "",
     QT_TRANSLATE_NOOP("hq::cli", "a whole number from 1 to 10^12, such as 1000000, 1e6 or 1_000_000"),
     QT_TRANSLATE_NOOP("hq::cli", "trials per run (default the window's: 1000000, 100000 for Method 1)"), ReadTrials},
    {"trials", "T", kConvergeBit, "",
     QT_TRANSLATE_NOOP("hq::cli", "a whole number from 100 to 10^12, such as 10000000, 1e7 or 10_000_000"),
     QT_TRANSLATE_NOOP("hq::cli", "trials per method (default 10000000)"), ReadConvergeTrials},
    {"seed", "S", kEveryBit, "", QT_TRANSLATE_NOOP("hq::cli", "a whole number from 0 to 18446744073709551615"),
     QT_TRANSLATE_NOOP("hq::cli", "makes the runs reproducible (default: a seed from the clock)"), ReadSeed},
    {"threads", "K", kCommandsBits, "", QT_TRANSLATE_NOOP("hq::cli", "a whole number from 1 to 1024"),
     QT_TRANSLATE_NOOP("hq::cli", "threads to run on (default every hardware thread)"), ReadThreads},
    {"samples", "", kRunBit, "", "", QT_TRANSLATE_NOOP("hq::cli", "first the sample lines the window would list"),
     ReadSamples},
    {"format", "FORMAT", kCommandsBits, "text|csv|json", QT_TRANSLATE_NOOP("hq::cli", "text, csv or json"),
     QT_TRANSLATE_NOOP("hq::cli", "text (default), csv or json"), ReadFormat},
    {"plot", "FILE", kChartBits, "",
     QT_TRANSLATE_NOOP("hq::cli", "a file the chart can be written to, or - for standard output"),
     QT_TRANSLATE_NOOP("hq::cli",
                       "also draws the chart in FILE, as SVG, PNG or PDF by its extension; - is standard output"),
     ReadPlot},
    {"size", "WxH", kChartBits, "",
     QT_TRANSLATE_NOOP("hq::cli",
                       "a width and a height in inches from 1 to 50, such as 13.33x7.5, or one of 16:9, 4:3, a4, "
                       "a4-portrait, letter and letter-portrait"),
     QT_TRANSLATE_NOOP("hq::cli",
                       "the chart's size in inches, such as 13.33x7.5, or 16:9, 4:3, a4, a4-portrait, letter or "
                       "letter-portrait (default the chart's own)"),
     ReadSize},
    {"dpi", "D", kChartBits, "", QT_TRANSLATE_NOOP("hq::cli", "a whole number from 24 to 1200"),
     QT_TRANSLATE_NOOP("hq::cli", "pixels per inch of a PNG chart (default 192)"), ReadDpi},
    {"log", "", kTableBit, "", "", QT_TRANSLATE_NOOP("hq::cli", "the chart's probability axis on a log scale"),
     ReadLog},
    {"help", "", kEveryBit, "", "", QT_TRANSLATE_NOOP("hq::cli", "shows this help"), nullptr},
    {"version", "", kEveryBit, "", "", QT_TRANSLATE_NOOP("hq::cli", "shows the program's version"), nullptr},
}};

// The window must stay first: CommandOf falls back to the first row. The texts are only marked for
// translation here, and so must be translated where they are shown.
const std::array<CommandSpec, 4> kCommands = {{
    {Command::Window, "", QT_TRANSLATE_NOOP("hq::cli", "the window"),
     QT_TRANSLATE_NOOP(
         "hq::cli",
         "N points fall at random on a circle: what is the chance that all of them lie within one semicircle? "
         "Without a command hemiquest opens its window: four Monte Carlo methods started by buttons, two wrong "
         "and two right, and the exact answer N/2^(N-1). With --seed the window's runs are reproducible: the "
         "same presses show the same samples and messages. The window also takes Qt's own options, such as "
         "-style fusion, -reverse, -platform xcb or -session ID.")},
    {Command::Run, "run",
     QT_TRANSLATE_NOOP("hq::cli", "one of the window's methods, as many trials as asked, on every core"),
     QT_TRANSLATE_NOOP(
         "hq::cli",
         "Runs one of the window's four methods without the window, on every core. Its text is the window's "
         "result message; --samples first lists the lines the window would list. The same arguments with the "
         "same --seed give the same output, whatever --threads is.")},
    {Command::Table, "table",
     QT_TRANSLATE_NOOP("hq::cli", "runs the methods for each point count, next to the answer N/2^(N-1)"),
     QT_TRANSLATE_NOOP(
         "hq::cli",
         "Runs each method at each point count (Method 1 once, at 3) and gives for each its estimate, standard "
         "error, the value the method tends to and the answer N/2^(N-1). Each row has its own seed, with which "
         "run repeats it. The same arguments with the same --seed give the same output, whatever --threads "
         "is.")},
    {Command::Converge, "converge",
     QT_TRANSLATE_NOOP("hq::cli", "follows each method's running estimate as its trials grow"),
     QT_TRANSLATE_NOOP(
         "hq::cli",
         "Runs each method once to T trials and reports its running estimate at checkpoints spaced evenly on a "
         "log scale, ten per decade from 100 trials on (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, "
         "1260, ...) and T itself, in table's columns; the chart draws \u00b1"
         "2 standard errors around the answer. "
         "Each method runs with the seed of table's row for that method and point count, so that run with the "
         "last row's seed repeats that row. The same arguments with the same --seed give the same output, "
         "whatever --threads is.")},
}};

// Qt's options for the window, as QGuiApplication and QApplication take
// them (and the X11 platform: -display, -geometry, -name).
const std::array<QtOptionSpec, 18> kQtOptions = {{
    {"style", true},
    {"stylesheet", true},
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"name", true},
    {"reverse", false},
    {"widgetcount", false},
    {"sync", false},
    {"nograb", false},
    {"dograb", false},
}};
// Taken only as -name=value.
constexpr std::array<std::string_view, 3> kQtAssigned = {"style", "stylesheet", "qmljsdebugger"};

}  // namespace

// Help and Version have no bit of their own and fall to the window's, so options looked up for
// them are those the window takes, such as --seed.
unsigned BitOf(Command command) {
  switch (command) {
    case Command::Run: return kRunBit;
    case Command::Table: return kTableBit;
    case Command::Converge: return kConvergeBit;
    default: return kWindowBit;
  }
}

// The spans view constant tables of static storage, so they, and the pointers the lookups below
// return, stay valid while the program runs and are not to be freed.
std::span<const OptionSpec> Options() { return kOptions; }
std::span<const CommandSpec> Commands() { return kCommands; }

const CommandSpec& CommandOf(Command command) {
  for (const CommandSpec& c : kCommands)
    if (c.command == command) return c;
  // Reached for Help and Version, which have no row: they get the window's.
  return kCommands[0];
}

// Compares the whole name, without dashes; an abbreviation finds nothing. The command picks among
// rows of one name: for "trials" and converge, the first row's bits are 2 | 4 = 6, and 6 & 8 is 0,
// so the search goes on to the row with bit 8, whose reader also enforces the higher minimum.
const OptionSpec* FindOption(std::string_view name, Command command) {
  for (const OptionSpec& o : kOptions)
    if ((o.commands & BitOf(command)) && name == o.name) return &o;
  return nullptr;
}

std::string Spelling(const OptionSpec& option) {
  std::string s = std::string("--") + option.name;
  // Choices go before the value's name, as --format has both and the list of values tells the user
  // more. Each test looks at the first character, which is the terminator in an empty string; a
  // flag has both empty and ends as its bare name.
  if (*option.choices) return s + ' ' + option.choices;
  if (*option.valueName) return s + ' ' + option.valueName;
  return s;
}

std::span<const QtOptionSpec> QtOptions() { return kQtOptions; }

const QtOptionSpec* FindQtOption(std::string_view word) {
  // The length is tested first, so that word[1] exists. A lone "-" is no option, and a word with
  // two dashes belongs to the program's own options.
  if (word.size() < 2 || word[0] != '-' || word[1] == '-') return nullptr;
  word.remove_prefix(1);
  // The first '=' ends the name, so a style sheet's text may itself contain more of them.
  if (const auto eq = word.find('='); eq != std::string_view::npos) {
    // Static because its address is returned. All assigned options share this one entry: its name
    // is empty, so a caller cannot learn from it which option was given, and value is false so
    // that the next word is not taken as a value.
    static constexpr QtOptionSpec kAssigned{"", false};  // the value is in the word
    // For "-style=fusion" the '=' is at 5 once the dash is gone, and the first 5 characters,
    // "style", match.
    for (const std::string_view name : kQtAssigned)
      if (word.substr(0, eq) == name) return &kAssigned;
    // An option outside kQtAssigned is not found in this form, even if the table has it:
    // "-platform=xcb" gives null, while "-platform" followed by "xcb" is found below.
    return nullptr;
  }
  // The whole word must match, so "-style" never finds the stylesheet row. "-qmljsdebugger"
  // without '=' ends as null, as only the assigned list has it.
  for (const QtOptionSpec& q : kQtOptions)
    if (word == q.name) return &q;
  return nullptr;
}

}  // namespace hq::cli
