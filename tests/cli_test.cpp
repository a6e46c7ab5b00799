// SPDX-License-Identifier: MIT
// The command line: its values, rows and formats as free functions, and the
// real program run without a display, as a worksheet script would run it.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <csignal>
#include <string>
#include <vector>

#include "TForm1.h"
#include "application.h"
#include "arguments.h"
#include "experiment.h"
#include "progress.h"
#include "run.h"
#include "table.h"
#include "window_helpers.h"

namespace {

using namespace hq::cli;

// --- Values ----------------------------------------------------------------

TEST(Arguments, TrialsAreWholeNumbersFromOneToTenToTheTwelfth) {
  // Underscores may group digits, and an exponent may follow a fraction as long as the result is
  // whole: 2.5e6 gives 2,500,000. Leading zeros do not mean octal, so 0012 is twelve.
  const std::vector<std::pair<const char*, std::uint64_t>> good = {{"1000000", 1'000'000},
                                                                   {"1e6", 1'000'000},
                                                                   {"1E6", 1'000'000},
                                                                   {"1_000_000", 1'000'000},
                                                                   {"2.5e6", 2'500'000},
                                                                   {"1", 1},
                                                                   {"1e12", 1'000'000'000'000},
                                                                   {"1_000_000_000_000", 1'000'000'000'000},
                                                                   {"0012", 12}};
  // The result is an optional, and an empty one is unequal to any number. A refused spelling
  // therefore fails the check with its text.
  for (const auto& [text, value] : good) EXPECT_EQ(ParseTrials(text), value) << text;
  // The range ends are tried from just outside: 0 and 10^12 + 1. 1.5e0 has an exponent but is
  // still not whole. 18446744073709551617 is 2^64 + 1, which would wrap round to an acceptable 1
  // if overflow went unnoticed, and 1e999 is beyond what a double can hold. An underscore needs a
  // digit on both sides.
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

TEST(Arguments, SeedsCoverSixtyFourBitsAndNothingElse) {
  EXPECT_EQ(ParseSeed("0"), 0u);
  // This is 2^64 - 1, the largest seed. The list below has 2^64, one more, which must be refused
  // rather than wrapped to 0.
  EXPECT_EQ(ParseSeed("18446744073709551615"), UINT64_MAX);
  // Seeds are stricter than trial counts: digits only, so the exponent and the underscores that
  // ParseTrials takes are refused here.
  for (const char* bad : {"", "18446744073709551616", "-1", "+1", "1e3", "x", "1_000", " 1"})
    EXPECT_FALSE(ParseSeed(bad).has_value()) << bad;
}

TEST(Arguments, MethodAndPointLists) {
  EXPECT_EQ(ParseMethodList("1,2,3,4"), (std::vector<int>{1, 2, 3, 4}));
  // A method list keeps the order in which it was typed.
  EXPECT_EQ(ParseMethodList("4,2"), (std::vector<int>{4, 2}));
  EXPECT_EQ(ParsePointList("1-10")->size(), 10u);
  EXPECT_EQ(ParsePointList("3"), (std::vector<int>{3}));
  // A point list comes back ascending, with its ranges written out, whatever the order of its
  // parts.
  EXPECT_EQ(ParsePointList("8-10,2-3"), (std::vector<int>{2, 3, 8, 9, 10}));
  // A method named twice is an error, not silently merged, and so is an empty item between or
  // after commas.
  for (const char* bad : {"", "0", "5", "1,,2", "1,1", "1,2,"}) EXPECT_FALSE(ParseMethodList(bad)) << bad;
  // Duplicates are found after the ranges are expanded: 1-3,3 names 3 twice. A range that runs
  // backwards is refused, not swapped.
  for (const char* bad : {"", "0-3", "1-11", "5-3", "1-", "-3", "2,2", "1-3,3"})
    EXPECT_FALSE(ParsePointList(bad)) << bad;
}

// --- Rows and formats --------------------------------------------------------

TEST(Table, ARowTakesTheMethodsFacts) {
  // The arguments are method, points, trials, successes and seed. The estimate is 500,000 /
  // 1,000,000 = 0.5 and its standard error sqrt(0.5 * 0.5 / 1,000,000) = 0.0005. At four points
  // the answer is 4/2^3 = 0.5, and Method 3's limit is the same.
  const TableRow r = MakeRow(3, 4, 1'000'000, 500'000, 9);
  EXPECT_EQ(r.caption, "Method 3 (Good)");
  EXPECT_DOUBLE_EQ(r.estimate, 0.5);
  EXPECT_DOUBLE_EQ(r.stdError, 0.0005);
  EXPECT_DOUBLE_EQ(r.limit, 0.5);
  EXPECT_DOUBLE_EQ(r.answer, 0.5);
}

TEST(Table, TheResultMessageHoldsCountsOfAnySize) {
  // Counts that fit 32 bits go through both overloads, which must give the same text, with either
  // separator. That covers no success, nothing but successes, and a fraction that needs rounding.
  for (const auto& [s, t] : std::vector<std::pair<std::int32_t, std::int32_t>>{
           {749923, 1000000}, {0, 1000000}, {1000000, 1000000}, {50123, 100000}, {1, 3}})
    for (const char* separator : {".", ","})
      EXPECT_EQ(hq::ResultMessage(static_cast<std::uint64_t>(s), static_cast<std::uint64_t>(t), separator),
                hq::ResultMessage({s, t}, separator));
  // These counts are too large for 32 bits. Their quotient, 0.750000123456, shows as 0,750: the
  // separator changes the fraction only and the counts stay ungrouped.
  EXPECT_EQ(hq::ResultMessage(std::uint64_t{750'000'123'456}, std::uint64_t{1'000'000'000'000}, ","),
            "750000123456 successes in 1000000000000 trials (Probability: 0,750 )");
}

TEST(Table, FormatsCarryTheSameFields) {
  // The first row is a bad method with the largest seed, so its limit (0.5) and answer (0.75)
  // differ and a mix-up of the two columns would show.
  const std::vector<TableRow> rows = {MakeRow(1, 3, 100000, 50012, 18446744073709551615u),
                                      MakeRow(4, 10, 1000000, 19531, 7)};
  const std::string csv = FormatCsv(rows);
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "method,caption,points,trials,successes,estimate,std_error,limit,answer,seed");
  // The leading newline ties the match to the start of a row, so the header or the middle of a
  // line cannot satisfy it.
  EXPECT_NE(csv.find("\n1,Method 1 (Bad),3,100000,50012,0.50012,"), std::string::npos);
  EXPECT_NE(csv.find(",0.5,0.75,18446744073709551615\n"), std::string::npos);

  QJsonParseError error;
  // The two strings are sample lines. They belong to the first object alone: the second object's
  // keys, checked below, have no samples entry.
  const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(FormatJson(rows, {"a", "b"})), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  ASSERT_EQ(json.array().size(), 2);
  const QJsonObject first = json.array().at(0).toObject();
  // As a JSON number this seed would be read back as 18446744073709551616, because a double holds
  // 53 significant bits. Written as a string it can be handed to --seed unchanged.
  EXPECT_EQ(first.value("seed").toString(), "18446744073709551615");  // not rounded to a double
  EXPECT_EQ(first.value("caption").toString(), "Method 1 (Bad)");
  EXPECT_EQ(first.value("samples").toArray().size(), 2);
  QStringList keys = json.array().at(1).toObject().keys();
  // Sorted here so that the check is about which keys exist, not about their order.
  keys.sort();
  EXPECT_EQ(keys.join(u','), "answer,caption,estimate,limit,method,points,seed,std_error,successes,trials");

  // Text: aligned columns, the user's decimal separator.
  const std::string text = FormatText(rows, ",");
  // The trim drops the final newline, which would otherwise count as an empty fourth line.
  const QStringList lines = QString::fromStdString(text).trimmed().split(u'\n');
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith("method  caption"));
  // Rows as long as the header mean that every line is padded to the same full width.
  EXPECT_EQ(lines[1].size(), lines[0].size());
  EXPECT_EQ(lines[2].size(), lines[0].size());
  EXPECT_TRUE(lines[2].contains("0,019531"));
}

TEST(Progress, QuietForASecondThenTenUpdatesASecondAtMostThenErased) {
  using namespace std::chrono_literals;
  // The meter is told the time at each call, so the test can step through seconds without waiting
  // for them.
  const auto t0 = ProgressMeter::Clock::time_point{} + 1h;
  ProgressMeter meter(1000, true, t0);
  EXPECT_EQ(meter.Update(100, t0 + 500ms), "");
  // After 2 s, 400 of 1000 trials are done: 40%, 400 / 2 = 200 trials a second, and the remaining
  // 600 take 600 / 200 = 3 s.
  const std::string first = meter.Update(400, t0 + 2s);
  EXPECT_NE(first.find(" 40%"), std::string::npos) << first;
  EXPECT_NE(first.find("200 trials/s"), std::string::npos) << first;
  EXPECT_NE(first.find("3 s left"), std::string::npos) << first;
  EXPECT_EQ(meter.Update(410, t0 + 2s + 50ms), "");
  // The tenth of a second counts from the last line shown, at 2 s, not from the last call. Counted
  // from the silent call 50 ms earlier, this update would be too soon as well.
  EXPECT_NE(meter.Update(420, t0 + 2s + 100ms), "");
  // A carriage return, then the terminal's code for erasing to the end of the line. It is sent
  // only if something was shown, as the two meters below confirm with an empty string.
  EXPECT_EQ(meter.Finish(), "\r\033[K");

  ProgressMeter quick(1000, true, t0);  // done within a second: never shown
  EXPECT_EQ(quick.Update(999, t0 + 900ms), "");
  EXPECT_EQ(quick.Finish(), "");
  ProgressMeter piped(1000, false, t0);  // stderr is not a terminal
  EXPECT_EQ(piped.Update(500, t0 + 5s), "");
  EXPECT_EQ(piped.Finish(), "");
}

// --- The program -----------------------------------------------------------

struct Outcome {
  // Stays -1 when there is no exit code to report. No normal exit gives that value, so a check for
  // a definite status then fails.
  int status = -1;
  QByteArray out, err;
  // Empty lines are dropped, so the newline that ends a message does not count as a further line.
  QStringList errLines() const { return QString::fromLocal8Bit(err).split(u'\n', Qt::SkipEmptyParts); }
};

// No display of any kind: the commands must not need one.
QProcessEnvironment NoDisplay() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Removed from a copy of the environment. The test process keeps its own settings, which the
  // window tests below may need.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  return env;
}

Outcome Hemiquest(const QStringList& args, QProcessEnvironment env = NoDisplay()) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(HEMIQUEST_BINARY), args);
  Outcome o;
  // A program that did not start, crashed or ran past two minutes gives the untouched Outcome:
  // status -1 and both streams empty. If it is still running, QProcess kills it when p goes out of
  // scope.
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) return o;
  o.status = p.exitCode();
  // QProcess collects both streams while it waits, so reading them after the exit loses nothing.
  o.out = p.readAllStandardOutput();
  o.err = p.readAllStandardError();
  return o;
}

// There is no quoting as in a shell: every blank separates. An empty line gives an empty list,
// which starts the program without arguments.
QStringList Args(const char* line) { return QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts); }

TEST(Program, EveryBadCommandLineGivesStatusTwoAndOneLineNamingTheOption) {
  QTemporaryDir dir;
  const QString folder = dir.path();
  struct Case {
    QString args;
    const char* names;  // in the line
  };
  // The group with a single dash are options of Qt itself; they must be refused, not swallowed by
  // the toolkit. Method 1 is fixed at three points, so 4 is an error for it. --plot belongs to
  // table, and a target that cannot be written, in a missing folder or a folder itself, counts as
  // a bad command line too.
  const std::vector<Case> cases = {
      {"frobnicate", "unknown command"},
      {"-stylesheet " + folder + "/any.css", "-stylesheet"},
      {"-qwindowgeometry 10x10+0+0", "-qwindowgeometry"},
      {"-platform offscreen", "-platform"},
      {"-style fusion", "-style"},
      {"-reverse", "-reverse"},
      {"--seed 1 --points 3", "--points"},
      {"run --method 3 --bogus", "--bogus"},
      {"run", "--method"},
      {"run --method", "--method"},
      {"run --method 0", "--method"},
      {"run --method 5", "--method"},
      {"run --method 1 --points 4", "--points"},
      {"run --method 3 --points 0", "--points"},
      {"run --method 3 --points 11", "--points"},
      {"run --method 3 --trials 0", "--trials"},
      {"run --method 3 --trials 1000000000001", "--trials"},
      {"run --method 3 --trials 1.5", "--trials"},
      {"run --method 3 --trials lots", "--trials"},
      {"run --method 3 --trials 1\n\x1b[2J", "--trials"},  // echoed on one line, without the escape
      {"run --method 3 --seed x", "--seed"},
      {"run --method 3 --seed 18446744073709551616", "--seed"},
      {"run --method 3 --threads 0", "--threads"},
      {"run --method 3 --format xml", "--format"},
      {"run --method 3 --seed 1 --seed 2", "--seed"},
      {"run --method 3 --plot " + folder + "/a.svg", "--plot"},
      {"table --methods 1,5", "--methods"},
      {"table --points 0-4", "--points"},
      {"table --points 11", "--points"},
      {"table --samples", "--samples"},
      {"table --trials 1000 --plot " + folder + "/missing/chart.svg", "--plot"},
      {"table --trials 1000 --plot " + folder, "--plot"},
  };
  for (const Case& c : cases) {
    // Split at blanks only, so the value that holds a newline and an escape reaches the program as
    // one argument.
    const Outcome o = Hemiquest(c.args.split(u' '));
    SCOPED_TRACE(c.args.toStdString());
    EXPECT_EQ(o.status, 2);
    EXPECT_TRUE(o.out.isEmpty()) << o.out.toStdString();
    // Stops the test here if there is no line, since first() below needs one.
    ASSERT_EQ(o.errLines().size(), 1) << o.err.toStdString();
    EXPECT_TRUE(o.errLines().first().contains(QString::fromUtf8(c.names))) << o.err.toStdString();
    // A raw escape byte would act on the terminal that shows the message.
    EXPECT_FALSE(o.err.contains('\x1b'));
  }
  // The refused run with --plot must not have created its file before noticing the error.
  EXPECT_FALSE(QFile::exists(folder + "/a.svg"));
}

TEST(Program, HelpAndVersionNeedNoDisplay) {
  const Outcome help = Hemiquest({"--help"});
  EXPECT_EQ(help.status, 0);
  // Help that was asked for is output, not an error: it goes to stdout and leaves stderr empty.
  EXPECT_TRUE(help.err.isEmpty());
  for (const char* part :
       {"hemiquest run --method M", "hemiquest table", "--plot FILE.svg", "--samples", "--threads K"})
    EXPECT_TRUE(help.out.contains(part)) << part;
  const Outcome version = Hemiquest({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.toStdString(), std::string("hemiquest ") + HEMIQUEST_VERSION + "\n");
}

TEST(Program, TheSameSeedGivesTheSameOutputWhateverTheThreads) {
  // Three blocks and a part, so that the threads share the work.
  const std::string trials = std::to_string(3 * hq::kBlockTrials + 12345);
  for (const char* command : {"run --method 4 --points 5 --samples", "run --method 2 --points 7 --format json",
                              "table --methods 1,3 --points 2-3 --format csv"}) {
    SCOPED_TRACE(command);
    QStringList args = Args(command) << "--trials" << QString::fromStdString(trials);
    const Outcome one = Hemiquest(args + QStringList{"--seed", "2026", "--threads", "1"});
    const Outcome eight = Hemiquest(args + QStringList{"--seed", "2026", "--threads", "8"});
    // The third run differs in its seed alone. Without it, a program that ignored --seed would
    // pass the comparison of one thread with eight.
    const Outcome other = Hemiquest(args + QStringList{"--seed", "2027", "--threads", "8"});
    ASSERT_EQ(one.status, 0) << one.err.toStdString();
    // Two empty outputs would be equal too, so there has to be something to compare.
    EXPECT_FALSE(one.out.isEmpty());
    EXPECT_EQ(one.out, eight.out);
    EXPECT_NE(one.out, other.out);
  }
}

TEST(Program, RunListsTheWindowsLinesWithTheUsersSeparator) {
  QProcessEnvironment german = NoDisplay();
  german.insert("LC_ALL", "de_DE.UTF-8");
  const Outcome o = Hemiquest(Args("run --method 4 --points 3 --samples --seed 5"), german);
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  const QStringList lines = QString::fromUtf8(o.out).split(u'\n', Qt::SkipEmptyParts);
  // 100 sample lines, the summary of those 100 trials and the result message.
  ASSERT_EQ(lines.size(), 102);
  // Sample lines keep the decimal point even in a German locale, because the comma separates their
  // fields. Three values, one for each point, come before the verdict, and a failing line ends in
  // a comma while an OK line does not.
  const QRegularExpression sample(R"(^(0\.\d{3},|1\.000,){3}(OK|Fail,)$)");
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(sample.match(lines[i]).hasMatch()) << lines[i].toStdString();
  EXPECT_TRUE(QRegularExpression(R"(^There are \d+ successes in 100 trials, P=\d,\d\d$)").match(lines[100]).hasMatch())
      << lines[100].toStdString();
  EXPECT_TRUE(
      QRegularExpression(R"(^\d+ successes in 1000000 trials \(Probability: 0,7\d\d \)$)").match(lines[101]).hasMatch())
      << lines[101].toStdString();

  // Method 3 lists no summary line; Method 1 lists nothing and runs 100,000.
  EXPECT_EQ(Hemiquest(Args("run --method 3 --samples --trials 500")).out.count('\n'), 101);
  const Outcome one = Hemiquest(Args("run --method 1 --samples"));
  EXPECT_EQ(one.out.count('\n'), 1);
  EXPECT_TRUE(QRegularExpression(R"(^\d+ successes in 100000 trials \(Probability: 0\.\d{3} \)\n$)")
                  .match(QString::fromUtf8(one.out))
                  .hasMatch())
      << one.out.toStdString();
}

TEST(Program, EveryTableRowLiesWithinSixStandardErrorsOfItsLimitAndRunRepeatsIt) {
  const Outcome o = Hemiquest(Args("table --trials 200000 --seed 11 --format csv"));
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  QStringList lines = QString::fromUtf8(o.out).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1 + 1 + 3 * 10);  // the header, Method 1 at 3 points, ten rows each
  lines.removeFirst();
  for (const QString& line : lines) {
    SCOPED_TRACE(line.toStdString());
    // The fields are 0 method, 1 caption, 2 points, 3 trials, 4 successes, 5 estimate, 6
    // std_error, 7 limit, 8 answer and 9 seed. A plain split is enough because no caption holds a
    // comma.
    const QStringList f = line.split(u',');
    ASSERT_EQ(f.size(), 10);
    // The trials come from the row, so the bound below follows what each row really ran. With a
    // limit of 0.5 and 200,000 trials, one standard error is about 0.0011 and six are 0.0067.
    // Where the limit is 1, as at one point, the bound is zero and the estimate has to be exact.
    const double estimate = f[5].toDouble(), limit = f[7].toDouble(), trials = f[3].toDouble();
    // Compared without a tolerance: the csv must carry enough digits for the estimate to read back
    // as the very same double.
    EXPECT_EQ(f[4].toDouble() / trials, estimate);
    EXPECT_EQ(f[8].toDouble(), hq::Answer(f[2].toInt()));
    // The spread of the estimate around its limit.
    EXPECT_LE(std::abs(estimate - limit), 6 * std::sqrt(limit * (1 - limit) / trials));
  }
  // A row's seed repeats it with run.
  for (const int row : {0, 13, 30}) {
    // The header is already gone, so index 0 is the first row and 30 the last of the 31.
    const QStringList f = lines[row].split(u',');
    const Outcome again =
        Hemiquest({"run", "--method", f[0], "--points", f[2], "--trials", f[3], "--seed", f[9], "--format", "csv"});
    // Element 1 is the only row after the header. The whole line must match, so the seed and the
    // derived columns are repeated along with the count.
    EXPECT_EQ(QString::fromUtf8(again.out).split(u'\n')[1], lines[row]);
  }
}

TEST(Program, WithoutSeedTheClocksSeedIsShown) {
  const Outcome a = Hemiquest(Args("run --method 3 --trials 1000 --format json"));
  const Outcome b = Hemiquest(Args("run --method 3 --trials 1000 --format json"));
  ASSERT_EQ(a.status, 0);
  const QJsonObject ra = QJsonDocument::fromJson(a.out).array().at(0).toObject();
  const QJsonObject rb = QJsonDocument::fromJson(b.out).array().at(0).toObject();
  // Two starts in quick succession must still get different seeds.
  EXPECT_NE(ra.value("seed").toString(), rb.value("seed").toString());
  const Outcome again = Hemiquest(
      {"run", "--method", "3", "--trials", "1000", "--format", "json", "--seed", ra.value("seed").toString()});
  // The seed that was shown is enough to repeat the run byte for byte, its own seed field
  // included.
  EXPECT_EQ(again.out, a.out);
}

TEST(Program, CtrlCStopsWithStatus130AndNothingOnStdout) {
  // Started by hand because Hemiquest waits for the end, and this test has to send a signal in the
  // middle.
  QProcess p;
  p.setProcessEnvironment(NoDisplay());
  // 10^12 trials for each estimate cannot finish in the half second before the signal.
  p.start(QStringLiteral(HEMIQUEST_BINARY), Args("table --points 10 --trials 1e12 --threads 2"));
  ASSERT_TRUE(p.waitForStarted());
  QTest::qWait(500);  // past the start, into the run
  ::kill(static_cast<pid_t>(p.processId()), SIGINT);
  // The threads have to notice the request soon: waiting for the trials to run out would take far
  // longer than these ten seconds.
  ASSERT_TRUE(p.waitForFinished(10000));
  // A process killed by the signal would be reported as crashed. A normal exit shows that the
  // program handled SIGINT and ended by itself, with the shell's usual 128 + 2 = 130.
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 130);
  // Not even the rows finished before the interrupt may appear, so a script never takes part of a
  // table for a whole one.
  EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
}

TEST(Program, TheChartParsesAndNamesTheFourCaptions) {
  QTemporaryDir dir;
  const QString path = dir.filePath("table.svg");
  const Outcome o = Hemiquest({"table", "--trials", "20000", "--seed", "3", "--plot", path});
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  EXPECT_TRUE(o.err.isEmpty()) << o.err.toStdString();
  // The chart comes in addition to the table, which is still printed.
  EXPECT_TRUE(o.out.startsWith("method  caption"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  QStringList texts;
  bool svg = false;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"svg") svg = true;
    // Reads on to the element's end tag, so each entry is one complete label. The checks below
    // compare whole entries, not parts of them.
    if (xml.name() == u"text") texts << xml.readElementText();
  }
  // The loop also ends at the first parse error, so only this check tells a complete file from a
  // broken one.
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_TRUE(svg);
  for (const char* caption : {"Method 1 (Bad)", "Mehtod 2 (Bad)", "Method 3 (Good)", "Method 4 (Good)"})
    EXPECT_TRUE(texts.contains(caption)) << caption;
  EXPECT_TRUE(texts.contains("Points per circle N"));
  EXPECT_TRUE(texts.contains("Probability"));
}

TEST(Program, TheWindowWithoutADisplaySaysSoInOneLine) {
  // Without a command the program opens the window, with or without a seed. A missing display
  // gives status 1, apart from the 2 of a bad command line.
  for (const char* args : {"", "--seed 7"}) {
    const Outcome o = Hemiquest(Args(args));
    SCOPED_TRACE(args);
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(o.out.isEmpty());
    ASSERT_EQ(o.errLines().size(), 1) << o.err.toStdString();
    EXPECT_TRUE(o.errLines().first().contains("no display")) << o.err.toStdString();
  }
}

// --- The window ------------------------------------------------------------

struct Runs {
  QStringList messages;
  QStringList lines;  // the sample list after each run
};

// Presses the Method 4 button twice in one window and keeps what each press showed: entry k of
// both lists belongs to run k.
Runs PressTwice(TForm1& form) {
  Runs runs;
  for (int k = 0; k < 2; ++k) {
    // The click happens inside CloseMessage, which deals with the message that the run brings up
    // and hands back its text. The list is read after that, before the next press can change it.
    runs.messages << CloseMessage([&] { form.SearchBtn4->click(); }).text;
    runs.lines << MemoLines(form.Memo2).join(u'\n');
  }
  return runs;
}

TEST(SeededWindow, TheSamePressesShowTheSameRuns) {
  const auto first = MakeWindow(2026);
  const auto second = MakeWindow(2026);
  const auto other = MakeWindow(2027);
  first->show();
  second->show();
  other->show();
  // The windows are pressed one after the other. If they drew from a common generator, the first
  // window's runs would shift the second's and the two would no longer agree.
  const Runs a = PressTwice(*first), b = PressTwice(*second), c = PressTwice(*other);
  // Both entries must exist before they are indexed below.
  ASSERT_EQ(a.messages.size(), 2);
  EXPECT_TRUE(a.messages[0].contains("successes in 1000000 trials")) << a.messages[0].toStdString();
  EXPECT_EQ(a.messages, b.messages);
  EXPECT_EQ(a.lines, b.lines);
  EXPECT_NE(a.lines[0], a.lines[1]);  // run k draws from its own seed
  // A window that ignored its seed would pass the equality checks above but fail here.
  EXPECT_NE(a.lines, c.lines);
}

}  // namespace
