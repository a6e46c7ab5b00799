// SPDX-License-Identifier: MIT
// The real program without a display, as a worksheet script would run it.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>
#include <csignal>
#include <string>
#include <vector>

#include "simulation/experiment.h"
#include "simulation/run.h"
#include "tests/program_runner.h"

namespace {

// The parser's cases run in-process (arguments_test.cpp); these few go
// through main, its streams and its status.
TEST(Program, ABadCommandLineGivesStatusTwoAndOneLineNamingTheOption) {
  // The folder exists and is removed at the end of the test, so it serves both as a place to write
  // and, by its own path, as a name that is a directory and not a file.
  QTemporaryDir dir;
  const QString folder = dir.path();
  struct Case {
    QString args;
    const char* names;  // in the line
  };
  // The last two cases differ in why the chart cannot be written: one names a folder that does not
  // exist, the other names a folder itself. Both must count as usage errors with status 2.
  const std::vector<Case> cases = {
      {"frobnicate", "unknown command"},
      {"--version extra", "extra"},
      {"run -style fusion", "-style"},
      {"run --method 3 --trials 1\n\x1b[2J", "--trials"},  // echoed on one line, without the escape
      {"run --method 3 --plot " + folder + "/a.svg", "--plot"},
      {"table --trials 1000 --plot " + folder + "/missing/chart.svg", "--plot"},
      {"table --trials 1000 --plot " + folder, "--plot"},
  };
  for (const Case& c : cases) {
    // Splitting at spaces keeps the newline and the escape inside one argument, so the program
    // receives them raw and must not echo them raw. The temporary path must hold no space for this
    // to work.
    const Outcome o = Hemiquest(c.args.split(u' '));
    SCOPED_TRACE(c.args.toStdString());
    EXPECT_EQ(o.status, 2);
    EXPECT_TRUE(o.out.isEmpty()) << o.out.toStdString();
    ASSERT_EQ(o.errLines().size(), 1) << o.err.toStdString();
    EXPECT_TRUE(o.errLines().first().contains(QString::fromUtf8(c.names))) << o.err.toStdString();
    EXPECT_FALSE(o.err.contains('\x1b'));
  }
  // The refused run must not leave a chart behind, even though this path could have been written.
  EXPECT_FALSE(QFile::exists(folder + "/a.svg"));
}

TEST(Program, HelpAndVersionNeedNoDisplay) {
  const Outcome help = Hemiquest({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.err.isEmpty());
  for (const char* part : {"hemiquest run --method M", "hemiquest table", "hemiquest COMMAND --help"})
    EXPECT_TRUE(help.out.contains(part)) << part;
  for (const char* command : {"run", "table", "converge"}) {
    const Outcome o = Hemiquest({command, "--help"});
    SCOPED_TRACE(command);
    EXPECT_EQ(o.status, 0);
    EXPECT_TRUE(o.err.isEmpty());
    // The space after the command makes the match cover its whole name, not just a beginning of
    // it.
    EXPECT_TRUE(o.out.startsWith("Usage:\n  hemiquest " + QByteArray(command) + ' ')) << o.out.toStdString();
  }
  EXPECT_TRUE(Hemiquest({"run", "--help"}).out.contains("--samples"));
  EXPECT_TRUE(Hemiquest({"table", "--help"}).out.contains("--plot FILE"));
  const Outcome version = Hemiquest({"--version"});
  EXPECT_EQ(version.status, 0);
  // The whole output is compared, so any extra line or word fails the test.
  EXPECT_EQ(version.out.toStdString(), std::string("hemiquest ") + HEMIQUEST_VERSION + "\n");
}

TEST(Program, TheSameSeedGivesTheSameOutputWhateverTheThreads) {
  // Three blocks and a part, so that the threads share the work.
  const std::string trials = std::to_string(3 * hq::kBlockTrials + 12345);
  for (const char* command : {"run --method 4 --points 5 --samples", "run --method 2 --points 7 --format json",
                              "table --methods 1,3 --points 2-3 --format csv"}) {
    SCOPED_TRACE(command);
    QStringList args = Args(command) << "--trials" << QString::fromStdString(trials);
    // One thread and eight must give the same bytes for one seed. The third run, with another
    // seed, shows that the equality does not come from output that ignores the seed.
    const Outcome one = Hemiquest(args + QStringList{"--seed", "2026", "--threads", "1"});
    const Outcome eight = Hemiquest(args + QStringList{"--seed", "2026", "--threads", "8"});
    const Outcome other = Hemiquest(args + QStringList{"--seed", "2027", "--threads", "8"});
    ASSERT_EQ(one.status, 0) << one.err.toStdString();
    EXPECT_FALSE(one.out.isEmpty());
    EXPECT_EQ(one.out, eight.out);
    EXPECT_NE(one.out, other.out);
  }
}

TEST(Program, RunListsTheWindowsLinesWithTheUsersSeparator) {
  QProcessEnvironment german = PlainEnvironment();
  german.insert("LC_ALL", "de_DE.UTF-8");
  german.insert("LANGUAGE", "en");  // German numbers, English words
  const Outcome o = Hemiquest(Args("run --method 4 --points 3 --samples --seed 5"), german);
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  const QStringList lines = QString::fromUtf8(o.out).split(u'\n', Qt::SkipEmptyParts);
  // 100 samples, the summary and the result message.
  ASSERT_EQ(lines.size(), 102);
  // Samples keep the decimal point even in the German locale, since the comma already separates
  // the fields. A value just below 1 may round to 1.000, hence the second alternative. "OK" ends
  // its line, while "Fail" is followed by a comma.
  const QRegularExpression sample(R"(^(0\.\d{3},|1\.000,){3}(OK|Fail,)$)");
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(sample.match(lines[i]).hasMatch()) << lines[i].toStdString();
  EXPECT_TRUE(QRegularExpression(R"(^There are \d+ successes in 100 trials, P=\d,\d\d$)").match(lines[100]).hasMatch())
      << lines[100].toStdString();
  // Unlike the samples, the summary and the message use the locale's comma. With three points the
  // limit is 0.75, and a million trials have a standard error of about 0.0004, so the first
  // decimal is surely 7.
  EXPECT_TRUE(
      QRegularExpression(R"(^\d+ successes in 1000000 trials \(Probability: 0,7\d\d \)$)").match(lines[101]).hasMatch())
      << lines[101].toStdString();

  // Method 3 lists no summary line; Method 1 lists nothing and runs 100,000.
  EXPECT_EQ(Hemiquest(Args("run --method 3 --samples --trials 500")).out.count('\n'), 101);
  const Outcome one = Hemiquest(Args("run --method 1 --samples"));
  EXPECT_EQ(one.out.count('\n'), 1);
  // Without the German environment the same message has a point.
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
    const QStringList f = line.split(u',');
    ASSERT_EQ(f.size(), 10);
    // Columns 3, 4, 5 and 7 are trials, successes, estimate and limit. For a limit of 0.5 and
    // 200000 trials the allowance below is about 0.0067; for a limit of 1 it is zero, so such an
    // estimate must be exact.
    const double estimate = f[5].toDouble(), limit = f[7].toDouble(), trials = f[3].toDouble();
    // Compared without tolerance: the estimate must be written with enough digits to read back as
    // the same double.
    EXPECT_EQ(f[4].toDouble() / trials, estimate);
    // The answer depends on the points alone, so it can differ from the method's limit: at three
    // points it is 0.75, while Method 2 tends to 0.5.
    EXPECT_EQ(f[8].toDouble(), hq::Answer(f[2].toInt()));
    // The spread of the estimate around its limit.
    EXPECT_LE(std::abs(estimate - limit), 6 * std::sqrt(limit * (1 - limit) / trials));
  }
  // A row's seed repeats it with run.
  for (const int row : {0, 13, 30}) {
    // The row supplies every argument that run needs, its seed in column 9 included.
    const QStringList f = lines[row].split(u',');
    const Outcome again =
        Hemiquest({"run", "--method", f[0], "--points", f[2], "--trials", f[3], "--seed", f[9], "--format", "csv"});
    // Element 0 is the header. The row must match as text, not merely in its numbers.
    EXPECT_EQ(QString::fromUtf8(again.out).split(u'\n')[1], lines[row]);
  }
}

TEST(Program, WithoutSeedTheClocksSeedIsShown) {
  const Outcome a = Hemiquest(Args("run --method 3 --trials 1000 --format json"));
  const Outcome b = Hemiquest(Args("run --method 3 --trials 1000 --format json"));
  ASSERT_EQ(a.status, 0);
  // The seed must be a JSON string. For a number toString would give an empty text, the two runs
  // would then look equal, and the check below would fail. A string also keeps digits that a
  // double could lose above 2^53.
  const QJsonObject ra = QJsonDocument::fromJson(a.out).array().at(0).toObject();
  const QJsonObject rb = QJsonDocument::fromJson(b.out).array().at(0).toObject();
  EXPECT_NE(ra.value("seed").toString(), rb.value("seed").toString());
  // The seed shown must be enough to repeat the run byte for byte.
  const Outcome again = Hemiquest(
      {"run", "--method", "3", "--trials", "1000", "--format", "json", "--seed", ra.value("seed").toString()});
  EXPECT_EQ(again.out, a.out);
}

TEST(Program, CtrlCStopsWithStatus130AndNothingOnStdout) {
  // 130 is 128 plus SIGINT's number 2, the shell's convention. The program has to catch the signal
  // and exit by itself, because a process killed by it is reported as -1. No part of a table may
  // reach stdout.
  const Outcome o = Interrupted("table --points 10 --trials 1e12 --threads 2");
  EXPECT_EQ(o.status, 130);
  EXPECT_TRUE(o.out.isEmpty());
}

TEST(Program, TheChartParsesAndNamesTheFourCaptions) {
  QTemporaryDir dir;
  const QString path = dir.filePath("table.svg");
  const Outcome o = Hemiquest({"table", "--trials", "20000", "--seed", "3", "--plot", path});
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  EXPECT_TRUE(o.err.isEmpty()) << o.err.toStdString();
  // Writing the chart does not replace the table on stdout.
  EXPECT_TRUE(o.out.startsWith("method  caption"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  QStringList texts;
  bool svg = false;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"svg") svg = true;
    // readElementText moves on to the closing tag and raises an error if it meets a child element,
    // so each label must be plain text.
    if (xml.name() == u"text") texts << xml.readElementText();
  }
  // The loop also ends at a parse error, so reaching its end does not yet prove that the file is
  // well formed.
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_TRUE(svg);
  // Labels are matched whole and letter by letter, so "Mehtod 2" has to stay as spelled here.
  for (const char* caption : {"Method 1 (Bad)", "Mehtod 2 (Bad)", "Method 3 (Good)", "Method 4 (Good)"})
    EXPECT_TRUE(texts.contains(caption)) << caption;
  EXPECT_TRUE(texts.contains("Points per circle N"));
  EXPECT_TRUE(texts.contains("Probability"));
}

// Qt's options reach the window: without a display it says so, as
// without them; a session manager's -session is no usage error.
TEST(Program, TheWindowWithoutADisplaySaysSoInOneLine) {
  // The empty string becomes no arguments at all. Status 1 sets a missing display apart from a
  // usage error, which gives 2.
  for (const char* args : {"", "--seed 7", "-session x", "-style fusion", "-reverse --seed 7"}) {
    const Outcome o = Hemiquest(Args(args));
    SCOPED_TRACE(args);
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(o.out.isEmpty());
    ASSERT_EQ(o.errLines().size(), 1) << o.err.toStdString();
    EXPECT_TRUE(o.errLines().first().contains("no display")) << o.err.toStdString();
  }
}

}  // namespace
