// SPDX-License-Identifier: MIT
// --arc through the real program: refused where it has no meaning, the
// semicircle's results with an arc column for 1/2, the arc's answer
// otherwise, and every output without it as before.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <vector>

#include "simulation/arc.h"
#include "tests/program_runner.h"

namespace {

// Each of these command lines must end the same way: status 2, nothing on stdout and one line on
// stderr that holds the given fragment. The fragments are only parts of that line, so the words
// around them can change without failing the test.
TEST(ArcProgram, RefusesMethodsOneAndTwoAndBadArcsWithStatusTwo) {
  struct Case {
    const char* args;
    const char* names;  // in the line
  };
  // Methods 1 and 2 are refused for arcs on both sides of the half, and for the whole circle too.
  // In the list "3,2", Method 3 does not save the command: the line names Method 2. The bad arcs
  // are zero, more than one, a decimal comma and a zero denominator.
  const std::vector<Case> cases = {
      {"run --method 1 --arc 1/3", "--method: Method 1 is defined for the semicircle only, not for --arc 1/3"},
      {"run --method 2 --points 4 --arc 0.25", "--method: Method 2 is defined for the semicircle only"},
      {"run --method 2 --arc 1", "not for --arc 1;"},
      {"table --methods 3,2 --arc 2/3", "--methods: Method 2 is defined for the semicircle only, not for --arc 2/3"},
      {"converge --methods 1 --arc 0.6", "--methods: Method 1"},
      {"run --method 3 --arc 0", "--arc must be a fraction of the circle above 0 and at most 1"},
      {"run --method 3 --arc 3/2", "not \"3/2\""},
      {"table --arc 0,5", "not \"0,5\""},
      {"converge --arc=1/0", "not \"1/0\""},
      {"run --method 4 --arc", "--arc needs a value"},
      {"run --method 4 --arc 1/3 --arc 1/4", "--arc is given more than once"},
  };
  for (const Case& c : cases) {
    const Outcome o = Hemiquest(Args(c.args));
    SCOPED_TRACE(c.args);
    EXPECT_EQ(o.status, 2);
    EXPECT_TRUE(o.out.isEmpty()) << o.out.toStdString();
    // This has to be fatal, since first() on the next line may not be called on an empty list.
    ASSERT_EQ(o.errLines().size(), 1) << o.err.toStdString();
    EXPECT_TRUE(o.errLines().first().contains(QString::fromUtf8(c.names))) << o.err.toStdString();
  }
}

// The csv without its last column.
QByteArray WithoutLastColumn(const QByteArray& csv) {
  // Splitting leaves an empty piece after the final newline. It is kept, so that join() puts the
  // newline back, and skipped when cutting, since it has no comma. A row "a,b,1/2" becomes "a,b";
  // this works because an arc's text holds no comma itself.
  QByteArrayList lines = csv.split('\n');
  for (QByteArray& line : lines)
    if (!line.isEmpty()) line.truncate(line.lastIndexOf(','));
  return lines.join('\n');
}

// The three spellings are the same half, so they must print the same thing, "1/2". The fixed seed
// makes both runs draw the same trials, which is why whole outputs can be compared.
TEST(ArcProgram, TheSemicircleAsAnArcGivesTheSameResultsWithTheArc) {
  for (const char* arc : {"1/2", "0.5", "2/4"}) {
    SCOPED_TRACE(arc);
    // Runs one command line twice, first as given and then with the arc added, and returns both
    // outputs in that order. The status checks are EXPECT and not ASSERT because a fatal assertion
    // returns void, which a lambda returning a value can't do.
    const auto both = [&](const char* args) {
      const Outcome without = Hemiquest(Args(args));
      const Outcome with = Hemiquest(Args(args) << "--arc" << arc);
      EXPECT_EQ(without.status, 0) << args << ": " << without.err.toStdString();
      EXPECT_EQ(with.status, 0) << args << ": " << with.err.toStdString();
      return std::pair(without.out, with.out);
    };
    // Text: one first line more.
    for (const char* args : {"run --method 4 --points 5 --trials 3000 --samples --seed 9",
                             "table --points 2-3 --trials 3000 --seed 9", "converge --trials 300 --seed 9"}) {
      const auto [without, with] = both(args);
      EXPECT_EQ(with, "Arc: 1/2 of the circle\n" + without) << args;
    }
    // csv: a last column, "1/2" in every row; all four methods.
    for (const char* args :
         {"run --method 2 --points 5 --trials 3000 --seed 9 --format csv",
          "table --points 2-3 --trials 3000 --seed 9 --format csv", "converge --trials 300 --seed 9 --format csv"}) {
      const auto [without, with] = both(args);
      EXPECT_EQ(WithoutLastColumn(with), without) << args;
      // trimmed() drops the final newline; otherwise the last piece would be empty and fail the
      // check for ",1/2" below.
      const QByteArrayList lines = with.trimmed().split('\n');
      EXPECT_TRUE(lines[0].endsWith(",seed,arc")) << args;
      for (qsizetype i = 1; i < lines.size(); ++i) EXPECT_TRUE(lines[i].endsWith(",1/2")) << lines[i].toStdString();
    }
    // json: an "arc" field in every row, the rest as it was.
    for (const char* args : {"run --method 4 --points 5 --trials 3000 --samples --seed 9 --format json",
                             "table --points 2-3 --trials 3000 --seed 9 --format json"}) {
      const auto [without, with] = both(args);
      QJsonArray rows = QJsonDocument::fromJson(with).array();
      // Output that is no JSON parses to an empty array, and two empty arrays would compare equal
      // further down. This stops that from passing.
      ASSERT_FALSE(rows.isEmpty());
      for (qsizetype i = 0; i < rows.size(); ++i) {
        // toObject() gives a copy, so taking "arc" out of it leaves the array alone until the row
        // is written back. take() checks the field and removes it in one step, so what remains
        // must equal the row made without --arc.
        QJsonObject row = rows[i].toObject();
        EXPECT_EQ(row.take("arc").toString(), "1/2");
        rows[i] = row;
      }
      EXPECT_EQ(rows, QJsonDocument::fromJson(without).array()) << args;
    }
  }
}

// No --methods is given, so this also holds the default for an arc: rows of Methods 3 and 4 and no
// others.
TEST(ArcProgram, TableWithAnArcRunsMethodsThreeAndFourToTheArcsAnswer) {
  const Outcome o = Hemiquest(Args("table --arc 1/3 --trials 100000 --seed 11 --format csv"));
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  QStringList lines = QString::fromUtf8(o.out).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1 + 2 * 10);  // the header, ten rows each of Methods 3 and 4
  EXPECT_EQ(lines.takeFirst(), "method,caption,points,trials,successes,estimate,std_error,limit,answer,seed,arc");
  for (const QString& line : lines) {
    SCOPED_TRACE(line.toStdString());
    const QStringList f = line.split(u',');
    // The fields below are read by position, so a caption with a comma in it would shift them.
    // This check catches that first.
    ASSERT_EQ(f.size(), 11);
    EXPECT_TRUE(f[0] == "3" || f[0] == "4");
    EXPECT_EQ(f[10], "1/3");
    const double answer = hq::ArcAnswer(f[2].toInt(), hq::Arc{1, 3});
    // The comparison is exact, so the csv must print enough digits to read back as the same
    // double. For three points the answer is 3 * (1/3)^2 = 1/3.
    EXPECT_EQ(f[8].toDouble(), answer);
    EXPECT_EQ(f[7].toDouble(), answer);
    // Six standard errors are allowed. For three points that is 6 * sqrt(1/3 * 2/3 / 100000),
    // about 0.009. With one point the answer is 1 and the margin is zero, so the small constant
    // leaves room for rounding.
    EXPECT_LE(std::abs(f[5].toDouble() - answer), 6 * std::sqrt(answer * (1 - answer) / 100000) + 1e-12);
  }
  // A row's seed repeats it with run, given the arc.
  for (const int row : {4, 17}) {
    // The header was taken off above, so index 4 is the fifth data row. Method, points, trials and
    // seed all come from the row itself, and the single run must print that row again, character
    // for character.
    const QStringList f = lines[row].split(u',');
    const Outcome again = Hemiquest({"run", "--method", f[0], "--points", f[2], "--trials", f[3], "--seed", f[9],
                                     "--arc", "1/3", "--format", "csv"});
    EXPECT_EQ(QString::fromUtf8(again.out).split(u'\n')[1], lines[row]);
  }
}

TEST(ArcProgram, RunSaysTheArcAndConvergeEndsOnItsAnswer) {
  const Outcome run = Hemiquest(Args("run --method 3 --points 5 --arc 2/3 --trials 1000 --seed 1"));
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.startsWith("Arc: 2/3 of the circle\n")) << run.out.toStdString();
  // Two newlines mean two lines: the arc's and one result.
  EXPECT_EQ(run.out.count('\n'), 2);

  const Outcome converge = Hemiquest(Args("converge --arc 2/3 --points 5 --trials 1000 --seed 1 --format json"));
  ASSERT_EQ(converge.status, 0) << converge.err.toStdString();
  const QJsonArray rows = QJsonDocument::fromJson(converge.out).array();
  ASSERT_FALSE(rows.isEmpty());
  for (const QJsonValue& v : rows) {
    const QJsonObject row = v.toObject();
    EXPECT_TRUE(row["method"].toInt() == 3 || row["method"].toInt() == 4);
    EXPECT_EQ(row["arc"].toString(), "2/3");
    // By the sum over gaps, five points give 5 * (2/3)^4 - 10 * (1/3)^4 = 80/81 - 10/81 = 70/81.
    EXPECT_EQ(row["answer"].toDouble(), 70.0 / 81);
    EXPECT_EQ(row["limit"].toDouble(), 70.0 / 81);
  }
}

// Collects the content of the chart's text elements in document order; a file that can't be opened
// gives an empty list. readElementText() takes plain text only: a child element inside would raise
// an error, and atEnd() then ends the loop.
QStringList ChartTexts(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  QStringList texts;
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") texts << xml.readElementText();
  return texts;
}

TEST(ArcProgram, TheChartsTitlesNameTheArc) {
  QTemporaryDir dir;
  const QString table = dir.filePath("table.svg"), converge = dir.filePath("converge.svg");
  ASSERT_EQ(Hemiquest({"table", "--arc", "1/3", "--points", "2-4", "--trials", "2000", "--plot", table}).status, 0);
  ASSERT_EQ(Hemiquest({"converge", "--arc", "1/3", "--trials", "2000", "--plot", converge}).status, 0);
  const QStringList t = ChartTexts(table), c = ChartTexts(converge);
  EXPECT_TRUE(t.contains("All N points within one arc of 1/3 of the circle: estimates and the answer"))
      << t.join(" | ").toStdString();
  // The texts are joined with spaces first, so the sentence is found even when it is spread over
  // several text elements.
  EXPECT_TRUE(t.join(u' ').contains("The exact answer, at whole N only")) << t.join(" | ").toStdString();
  EXPECT_FALSE(t.contains("Method 1 (Bad)"));
  EXPECT_TRUE(c.contains("How the estimates settle for an arc of 1/3 of the circle")) << c.join(" | ").toStdString();
  // The semicircle keeps its titles, with --arc 1/2 too.
  ASSERT_EQ(Hemiquest({"table", "--arc", "1/2", "--points", "2-4", "--trials", "2000", "--plot", table}).status, 0);
  // The run above wrote over table.svg, so the file is read again; t still holds the texts of the
  // first chart.
  EXPECT_TRUE(ChartTexts(table).contains("All N points within one semicircle: estimates and the answer"));
}

}  // namespace
