// SPDX-License-Identifier: MIT
// converge and the charts through the real program: log-spaced rows whose
// last one run repeats, the same output on any number of threads, Ctrl+C,
// and charts that show what was asked for.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <csignal>
#include <string>

#include "simulation/convergence.h"
#include "simulation/experiment.h"
#include "tests/program_runner.h"

namespace {

// Empty parts are dropped so that the newline ending the output does not count as one more row.
QStringList Lines(const QByteArray& out) { return QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts); }

// The words of an SVG chart, each drawn text one entry.
QStringList Words(const QString& path) {
  QFile file(path);
  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so compile
  // only in void functions.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  QStringList words;
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") words << xml.readElementText();
  // readElementText raises an error when it meets a child element, so this also fails on a text
  // element that is not plain text.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return words;
}

TEST(Converge, RowsAtLogSpacedCheckpointsWhoseLastOneRunRepeats) {
  const Outcome o = Hemiquest(Args("converge --points 4 --trials 3000 --seed 9 --format csv"));
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  // The header is taken off below, which leaves row 0 as the first checkpoint of Method 1.
  QStringList lines = Lines(o.out);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.takeFirst(), "method,caption,points,trials,successes,estimate,std_error,limit,answer,seed");
  const std::vector<std::uint64_t> checkpoints = hq::Checkpoints(3000);
  ASSERT_EQ(static_cast<std::size_t>(lines.size()), 4 * checkpoints.size());
  for (int m = 1; m <= 4; ++m) {
    SCOPED_TRACE(m);
    // Rows come grouped by method, each group one full set of checkpoints: Method 3 starts at row
    // 2 * checkpoints.size().
    const auto first = static_cast<qsizetype>((m - 1) * checkpoints.size());
    for (std::size_t k = 0; k < checkpoints.size(); ++k) {
      const QStringList f = lines[first + static_cast<qsizetype>(k)].split(u',');
      ASSERT_EQ(f.size(), 10);
      EXPECT_EQ(f[0].toInt(), m);
      EXPECT_EQ(f[2].toInt(), m == 1 ? 3 : 4);  // Method 1 runs at its three points
      EXPECT_EQ(f[3].toULongLong(), checkpoints[k]);
    }
    const QString last = lines[first + static_cast<qsizetype>(checkpoints.size()) - 1];
    const QStringList f = last.split(u',');
    // The row's own seed and point count go into the run, not the 9 and 4 given to converge: each
    // method has a derived seed, and Method 1 has 3 points. The two lines must then agree as text,
    // in every column.
    const Outcome run =
        Hemiquest({"run", "--method", f[0], "--points", f[2], "--trials", "3000", "--seed", f[9], "--format", "csv"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(Lines(run.out).value(1), last);
  }
}

TEST(Converge, GivesTheSameOutputAndChartWhateverTheThreads) {
  // Two blocks and a part, so that the threads share the work.
  const QString trials = QString::number(2 * hq::kBlockTrials + 777);
  for (const char* format : {"text", "json"}) {
    SCOPED_TRACE(format);
    const QStringList args = {"converge", "--methods", "2,4",  "--points", "6",   "--trials",
                              trials,     "--seed",    "2026", "--format", format};
    const Outcome one = Hemiquest(args + QStringList{"--threads", "1"});
    const Outcome eight = Hemiquest(args + QStringList{"--threads", "8"});
    ASSERT_EQ(one.status, 0) << one.err.toStdString();
    EXPECT_EQ(one.out, eight.out);
  }
  // With "-" as the path the chart itself goes to stdout, so the outputs can be compared directly.
  const QStringList chart = {"converge", "--trials", trials, "--seed", "7", "--plot", "-"};
  const Outcome one = Hemiquest(chart + QStringList{"--threads", "1"});
  ASSERT_EQ(one.status, 0) << one.err.toStdString();
  EXPECT_TRUE(one.out.startsWith("<?xml"));
  EXPECT_EQ(one.out, Hemiquest(chart + QStringList{"--threads", "8"}).out);
}

TEST(Converge, CtrlCStopsWithStatus130AndNothingOnStdout) {
  // 1e12 trials keep the program busy long enough for the interrupt to arrive in the middle of the
  // work.
  const Outcome o = Interrupted("converge --points 10 --trials 1e12 --threads 2");
  // 130 is the shell's convention for a program ended by Ctrl+C: 128 plus SIGINT's number, 2.
  EXPECT_EQ(o.status, 130);
  EXPECT_TRUE(o.out.isEmpty());
}

TEST(Converge, TheChartNamesTheMethodsTheAnswerAndTheFunnel) {
  QTemporaryDir dir;
  const QString path = dir.filePath("converge.svg");
  const Outcome o = Hemiquest({"converge", "--trials", "20000", "--seed", "3", "--plot", path});
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  // When the chart goes to a file, the table is still printed to stdout.
  EXPECT_TRUE(o.out.startsWith("method  caption"));
  const QStringList words = Words(path);
  // contains() on a string list compares whole entries, so each caption must match one drawn text
  // exactly, letter for letter.
  for (const char* text : {"How the estimates settle as the trials grow", "Method 1 (Bad)", "Mehtod 2 (Bad)",
                           "Method 3 (Good)", "Method 4 (Good)", "The answer", "settles at 0.5"})
    EXPECT_TRUE(words.contains(text)) << text;
  // filter() matches parts of entries, so the legend may have more words around this, but only one
  // entry may hold it.
  EXPECT_TRUE(words.filter("about 95% of good estimates fall in this band (Wilson score)").size() == 1);
}

TEST(TableChart, ItsPointAxisSpansThePointsAskedForOnEitherScale) {
  QTemporaryDir dir;
  for (const char* scale : {"", "--log"}) {
    SCOPED_TRACE(scale);
    const QString path = dir.filePath("table.svg");
    // "--plot" has to stay last in the string, since the path appended here is its value.
    QStringList args = Args("table --points 2-6 --trials 2000 --seed 1 --plot") << path;
    if (*scale) args << scale;
    const Outcome o = Hemiquest(args);
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    const QStringList words = Words(path);
    // Whole entries are compared, so a "2" inside a longer label does not count as the tick.
    for (const char* n : {"2", "3", "4", "5", "6"}) EXPECT_TRUE(words.contains(n)) << n;
    for (const char* n : {"7", "8", "9", "10"}) EXPECT_FALSE(words.contains(n)) << n;
    EXPECT_EQ(words.contains("Probability (log scale)"), *scale != '\0');
  }
}

}  // namespace
