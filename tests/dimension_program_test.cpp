// SPDX-License-Identifier: MIT
// --dimension through the real program: refused where it has no meaning,
// the circle's results with a dimension column for 2, and in 3 to 6
// dimensions the engine's counts next to Wendel's answer.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <vector>

#include "simulation/hemisphere.h"
#include "simulation/random_source.h"
#include "tests/program_runner.h"

namespace {

// Runs the hemiquest program with --dimension and checks its exit status, output and error text.
// Refusals come first; then the circle given as dimension 2 is compared with the same command
// without the option, and higher dimensions are compared with hq::RunHemisphere and
// hq::HemisphereAnswer called in the test itself. The commands whose counts are compared carry a
// fixed seed, so the checks are exact equalities without a tolerance. The last test has the
// program write SVG charts and reads their titles back through ChartTexts.
TEST(DimensionProgram, RefusesWhatHasNoMeaningBeyondTheCircleWithStatusTwo) {
  struct Case {
    const char* args;
    const char* line;  // the whole line on stderr
  };
  // A value out of range is quoted back as it was typed, but an accepted one is named by its
  // number: 03 is reported as 3. In "--methods 3,2" the error names Method 2, the one that does
  // not fit, although Method 3 stands first. With a higher dimension --arc is refused even as 1/2,
  // the semicircle.
  const std::vector<Case> cases = {
      {"run --method 3 --dimension 7", "hemiquest run: --dimension must be a whole number from 2 to 6, not \"7\""},
      {"table --dimension 1", "hemiquest table: --dimension must be a whole number from 2 to 6, not \"1\""},
      {"converge --dimension 2.5", "hemiquest converge: --dimension must be a whole number from 2 to 6, not \"2.5\""},
      {"run --method 3 --dimension three",
       "hemiquest run: --dimension must be a whole number from 2 to 6, not \"three\""},
      {"run --method 3 --dimension", "hemiquest run: --dimension needs a value: a whole number from 2 to 6"},
      {"run --method 3 --dimension 3 --dimension 4", "hemiquest run: --dimension is given more than once"},
      {"run --method 1 --dimension 3",
       "hemiquest run: --dimension 3: Method 1 is defined on the circle only; in 3 dimensions take Method 3"},
      {"run --method 4 --points 5 --dimension 6",
       "hemiquest run: --dimension 6: Method 4 is defined on the circle only; in 6 dimensions take Method 3"},
      {"table --methods 3,2 --dimension 4",
       "hemiquest table: --dimension 4: Method 2 is defined on the circle only; in 4 dimensions take Method 3"},
      {"converge --methods 1,3 --dimension 03",
       "hemiquest converge: --dimension 3: Method 1 is defined on the circle only; in 3 dimensions take Method 3"},
      {"run --method 3 --arc 1/3 --dimension 3",
       "hemiquest run: --dimension 3: --arc asks about the circle only; in 3 dimensions the question is one "
       "hemisphere, without --arc"},
      {"table --dimension 5 --arc 1/2",
       "hemiquest table: --dimension 5: --arc asks about the circle only; in 5 dimensions the question is one "
       "hemisphere, without --arc"},
      {"run --method 3 --samples --dimension 4",
       "hemiquest run: --dimension 4: the sample lines are the circle's; leave out --samples"},
      {"--dimension 3", "hemiquest: --dimension is an option of a command, not of the window; see hemiquest --help"},
  };
  for (const Case& c : cases) {
    const Outcome o = Hemiquest(Args(c.args));
    // Names the command in the failures of all the checks below it in this pass.
    SCOPED_TRACE(c.args);
    EXPECT_EQ(o.status, 2);
    EXPECT_TRUE(o.out.isEmpty()) << o.out.toStdString();
    // Fatal, because first() below needs a line to be there. errLines drops empty parts, so the
    // newline that ends the message does not count as a second line.
    ASSERT_EQ(o.errLines().size(), 1) << o.err.toStdString();
    EXPECT_EQ(o.errLines().first().toStdString(), c.line);
  }
}

// The csv without its last column.
QByteArray WithoutLastColumn(const QByteArray& csv) {
  // Cuts each row at its last comma, so the last column must hold a plain value without commas.
  // "a,2\n" splits into "a,2" and an empty part, becomes "a" and the empty part, and joins again
  // to "a\n".
  QByteArrayList lines = csv.split('\n');
  // The empty part after the final newline is left alone, so that join puts that newline back and
  // the result can be compared byte for byte.
  for (QByteArray& line : lines)
    if (!line.isEmpty()) line.truncate(line.lastIndexOf(','));
  return lines.join('\n');
}

TEST(DimensionProgram, TheCircleAsADimensionGivesTheSameResultsWithTheColumn) {
  // Runs one command without and with --dimension 2 and returns both outputs in that order. The
  // status checks are EXPECT because a fatal GoogleTest assertion needs a function that returns
  // void.
  const auto both = [](const char* args) {
    const Outcome without = Hemiquest(Args(args));
    const Outcome with = Hemiquest(Args(args) << "--dimension"
                                              << "2");
    EXPECT_EQ(without.status, 0) << args << ": " << without.err.toStdString();
    EXPECT_EQ(with.status, 0) << args << ": " << with.err.toStdString();
    return std::pair(without.out, with.out);
  };
  // Text: the same bytes, all four methods and the samples too.
  for (const char* args :
       {"run --method 4 --points 5 --trials 3000 --samples --seed 9", "table --points 2-3 --trials 3000 --seed 9",
        "converge --trials 300 --seed 9", "run --method 3 --arc 1/3 --trials 3000 --seed 9"}) {
    const auto [without, with] = both(args);
    EXPECT_EQ(with, without) << args;
  }
  // csv: a last column, 2 in every row, after the arc's.
  for (const char* args :
       {"run --method 2 --points 5 --trials 3000 --seed 9 --format csv",
        "table --points 2-3 --trials 3000 --seed 9 --format csv", "converge --trials 300 --seed 9 --format csv",
        "table --points 2-3 --arc 2/3 --trials 3000 --seed 9 --format csv"}) {
    const auto [without, with] = both(args);
    // Apart from the added column nothing may move: the order of rows, the number formats and the
    // final newline are all compared.
    EXPECT_EQ(WithoutLastColumn(with), without) << args;
    // trimmed() takes off the final newline; otherwise split would give an empty last row, which
    // fails the check for ",2" below.
    const QByteArrayList lines = with.trimmed().split('\n');
    // Two endings are accepted because --arc brings a column of its own, and the dimension must
    // come after it.
    EXPECT_TRUE(lines[0].endsWith(",seed,dimension") || lines[0].endsWith(",seed,arc,dimension")) << args;
    for (qsizetype i = 1; i < lines.size(); ++i) EXPECT_TRUE(lines[i].endsWith(",2")) << lines[i].toStdString();
  }
  // json: a "dimension" field in every row, the rest as it was.
  for (const char* args : {"run --method 4 --points 5 --trials 3000 --samples --seed 9 --format json",
                           "table --points 2-3 --trials 3000 --seed 9 --format json"}) {
    const auto [without, with] = both(args);
    QJsonArray rows = QJsonDocument::fromJson(with).array();
    // Output that is not JSON parses to an empty array, and two of those would compare equal at
    // the end. This check keeps such a pass out.
    ASSERT_FALSE(rows.isEmpty());
    for (qsizetype i = 0; i < rows.size(); ++i) {
      QJsonObject row = rows[i].toObject();
      // take() returns the field and removes it, so the row that remains can be compared with the
      // one from the run without the option. A missing field would read as 0 and fail here.
      EXPECT_EQ(row.take("dimension").toInt(), 2);
      // toObject() returned a copy, so the shortened row has to be stored back in the array.
      rows[i] = row;
    }
    EXPECT_EQ(rows, QJsonDocument::fromJson(without).array()) << args;
  }
}

TEST(DimensionProgram, RunCountsTheEnginesTrials) {
  struct Case {
    int d, n;
    std::uint64_t seed, trials, successes;  // 0 successes: RunHemisphere's
  };
  // The cases with a count written out pin the engine itself; those with 0 only show that the
  // program and the engine agree. For D = 3 and N = 4 the answer is 7/8, and 87421 of 100000 gives
  // 0.874.
  const std::vector<Case> cases = {
      {3, 4, 1, 100000, 87421},  // the engine's golden counts
      {3, 10, 2, 100000, 8954}, {5, 8, 4, 20000, 15444}, {4, 7, 77, 30000, 0}, {6, 9, 12345, 5000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "D = " << c.d << ", N = " << c.n << ", seed " << c.seed);
    // RunHemisphere takes the dimension, then the points, then the trials before the seed. All but
    // the dimension are integers of which a swapped pair would compile, so keep the order when
    // adding cases.
    const std::uint64_t successes = c.successes ? c.successes : hq::RunHemisphere(c.d, c.n, c.trials, c.seed, 0);
    const QStringList args = {"run",
                              "--method",
                              "3",
                              "--dimension",
                              QString::number(c.d),
                              "--points",
                              QString::number(c.n),
                              "--seed",
                              QString::number(c.seed),
                              "--trials",
                              QString::number(c.trials)};
    const Outcome text = Hemiquest(args);
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    // Each arg() fills the lowest numbered marker that is left, so the calls must stay in the
    // order dimension, successes, trials, estimate. The estimate has three decimals: 87421 /
    // 100000 is written as 0.874, with the space before the bracket.
    EXPECT_EQ(text.out.toStdString(),
              QStringLiteral("The sphere in %1 dimensions: all points within one hemisphere\n%2 successes in %3 "
                             "trials (Probability: %4 )\n")
                  .arg(c.d)
                  .arg(successes)
                  .arg(c.trials)
                  .arg(static_cast<double>(successes) / static_cast<double>(c.trials), 0, 'f', 3)
                  .toStdString());
    // The same run again with a thread count given: the successes must not depend on it. The list
    // is copied first because args is const.
    const Outcome json = Hemiquest(QStringList(args) << "--format"
                                                     << "json"
                                                     << "--threads"
                                                     << "3");
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonObject row = QJsonDocument::fromJson(json.out).array().at(0).toObject();
    EXPECT_EQ(row["successes"].toInteger(), static_cast<qint64>(successes));
    // Compared as exact doubles, so the program has to write enough digits for the number to read
    // back unchanged. For Method 3 the limit and the answer are the same value.
    EXPECT_EQ(row["answer"].toDouble(), hq::HemisphereAnswer(c.d, c.n));
    EXPECT_EQ(row["limit"].toDouble(), hq::HemisphereAnswer(c.d, c.n));
    EXPECT_EQ(row["dimension"].toInt(), c.d);
    // Pins the whole set of fields, as many as the csv has columns in the table test below. A
    // field added to the output has to be counted here too.
    EXPECT_EQ(row.keys().size(), 11);
  }
}

TEST(DimensionProgram, TableRunsMethodThreeToWendelsAnswers) {
  const Outcome o = Hemiquest(Args("table --dimension 3 --trials 20000 --seed 11 --format csv"));
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  QStringList lines = QString::fromUtf8(o.out).split(u'\n', Qt::SkipEmptyParts);
  // Without --points the table covers N from 1 to 10, and beyond the circle it holds Method 3
  // alone.
  ASSERT_EQ(lines.size(), 1 + 10);  // the header, ten rows of Method 3
  // takeFirst also removes the header, so from here on lines[n - 1] is the row for N = n.
  EXPECT_EQ(lines.takeFirst(), "method,caption,points,trials,successes,estimate,std_error,limit,answer,seed,dimension");
  // 2^(1-N) * (1 + (N-1) + C(N-1, 2)), worked out by hand.
  const double answers[10] = {1, 1, 1, 7.0 / 8, 11.0 / 16, 16.0 / 32, 22.0 / 64, 29.0 / 128, 37.0 / 256, 46.0 / 512};
  // For N = 5 the formula gives (1 + 4 + 6) / 16 = 11/16, the fifth entry of answers. Up to N = 3
  // the sum equals 2^(N-1), so the answer is 1.
  for (int n = 1; n <= 10; ++n) {
    const QString& line = lines[n - 1];
    SCOPED_TRACE(line.toStdString());
    const QStringList f = line.split(u',');
    // Guards the fixed column numbers used below; it would also catch a caption that contained a
    // comma.
    ASSERT_EQ(f.size(), 11);
    EXPECT_EQ(f[0], "3");
    EXPECT_EQ(f[2].toInt(), n);
    EXPECT_EQ(f[10], "3");
    // The denominators are powers of two, so a double holds these fractions exactly and equality
    // is a fair test.
    EXPECT_EQ(f[8].toDouble(), answers[n - 1]);
    EXPECT_EQ(f[7].toDouble(), answers[n - 1]);
    // The seed column does not repeat the 11 of the command line: it shows the seed derived for
    // this method and N, with which the row can be run alone.
    const std::uint64_t seed = hq::MethodSeed(11, 3, n);
    EXPECT_EQ(f[9].toULongLong(), seed);
    EXPECT_EQ(f[4].toULongLong(), hq::RunHemisphere(3, n, 20000, seed, 0));
  }
  // A row's seed repeats it with run, given the dimension.
  const QStringList f = lines[6].split(u',');
  // With the header gone, lines[6] is the row for N = 7; its columns 2, 3 and 9 are the points,
  // the trials and the derived seed.
  const Outcome again = Hemiquest({"run", "--method", "3", "--points", f[2], "--trials", f[3], "--seed", f[9],
                                   "--dimension", "3", "--format", "csv"});
  EXPECT_EQ(QString::fromUtf8(again.out).split(u'\n')[1], lines[6]);
  // Text: the dimensions named on a first line, then the table.
  const Outcome text = Hemiquest(Args("table --dimension 3 --points 4 --trials 2000 --seed 11"));
  ASSERT_EQ(text.status, 0) << text.err.toStdString();
  EXPECT_TRUE(text.out.startsWith("The sphere in 3 dimensions: all points within one hemisphere\nmethod  caption"))
      << text.out.toStdString();
  // Three lines for one value of N: the dimensions, the header and a single row.
  EXPECT_EQ(text.out.count('\n'), 3);
}

TEST(DimensionProgram, ConvergeEndsOnTheRowThatRunRepeats) {
  const Outcome o = Hemiquest(Args("converge --dimension 4 --points 6 --trials 3000 --seed 5 --format json"));
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  const QJsonArray rows = QJsonDocument::fromJson(o.out).array();
  ASSERT_FALSE(rows.isEmpty());
  for (const QJsonValue& v : rows) {
    const QJsonObject row = v.toObject();
    EXPECT_EQ(row["method"].toInt(), 3);
    EXPECT_EQ(row["dimension"].toInt(), 4);
    // For D = 4 and N = 6 the answer is (1 + 5 + 10 + 10) / 32 = 26/32. It does not depend on how
    // many trials a row has behind it.
    EXPECT_EQ(row["answer"].toDouble(), 26.0 / 32);
  }
  // The last row stands at the full number of trials, so its count must equal a whole run with the
  // seed derived from 5 for Method 3 and N = 6.
  const QJsonObject last = rows.last().toObject();
  EXPECT_EQ(last["trials"].toInteger(), 3000);
  EXPECT_EQ(last["successes"].toInteger(),
            static_cast<qint64>(hq::RunHemisphere(4, 6, 3000, hq::MethodSeed(5, 3, 6), 0)));
}

// Collects the content of the SVG's text elements in document order, or nothing if the file cannot
// be opened. A parse error ends the loop, as atEnd() is then true, and the texts read so far are
// returned.
QStringList ChartTexts(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  QStringList texts;
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text") texts << xml.readElementText();
  return texts;
}

TEST(DimensionProgram, TheChartsNameTheDimensions) {
  QTemporaryDir dir;
  const QString table = dir.filePath("table.svg"), converge = dir.filePath("converge.svg");
  ASSERT_EQ(Hemiquest({"table", "--dimension", "3", "--points", "2-6", "--trials", "2000", "--plot", table}).status, 0);
  ASSERT_EQ(Hemiquest({"converge", "--dimension", "3", "--points", "4", "--trials", "2000", "--plot", converge}).status,
            0);
  const QStringList t = ChartTexts(table), c = ChartTexts(converge);
  // On the lists, contains() asks for one whole text element; on these joined strings it finds a
  // part, also one that runs on from one element into the next.
  const QString tj = t.join(u' '), cj = c.join(u' ');
  EXPECT_TRUE(tj.contains("All N points within one hemisphere of the sphere in 3 dimensions: estimates and the answer"))
      << t.join(" | ").toStdString();
  EXPECT_TRUE(tj.contains("The exact answer, at whole N only")) << t.join(" | ").toStdString();
  EXPECT_TRUE(t.contains("Points per sphere N")) << t.join(" | ").toStdString();
  EXPECT_FALSE(tj.contains("Method 1 (Bad)"));
  EXPECT_TRUE(c.contains("How the estimates settle on the sphere in 3 dimensions")) << c.join(" | ").toStdString();
  EXPECT_TRUE(cj.contains("= 0.875")) << c.join(" | ").toStdString();  // 7/8, not N/2^(N-1)
  // 4/2^3 is the circle's answer for N = 4, which is 0.5 and not the 0.875 of three dimensions.
  EXPECT_FALSE(cj.contains("4/2^3")) << c.join(" | ").toStdString();
  // The circle keeps its titles, with --dimension 2 too.
  ASSERT_EQ(Hemiquest({"table", "--dimension", "2", "--points", "2-4", "--trials", "2000", "--plot", table}).status, 0);
  // The run above wrote to the same path again, so the file is read anew; t still holds the texts
  // of the three-dimensional chart.
  EXPECT_TRUE(ChartTexts(table).contains("All N points within one semicircle: estimates and the answer"));
  EXPECT_TRUE(ChartTexts(table).contains("Points per circle N"));
}

}  // namespace
