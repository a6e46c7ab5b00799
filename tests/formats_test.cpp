// SPDX-License-Identifier: MIT
// The table's rows and its formats, the result message of any size and
// the progress line, as free functions.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <chrono>
#include <string>
#include <vector>

#include "cli/progress.h"
#include "cli/table.h"
#include "simulation/run.h"
#include "texts/messages.h"

namespace {

using namespace hq::cli;

// Checks the text the user gets to see, from numbers to finished strings, without starting a run.
// MakeRow turns counts into a TableRow, and the three formatters write the same rows as CSV, JSON
// and aligned text, while the messages and the progress line are checked on their own. Expected
// strings are spelled out in full where the wording matters and searched for in part elsewhere.
// ProgressMeter is given its times as arguments, so no test has to wait.
TEST(Table, ARowTakesTheMethodsFacts) {
  const TableRow r = MakeRow(3, 4, 1'000'000, 500'000, 9);
  EXPECT_EQ(r.caption, "Method 3 (Good)");
  EXPECT_DOUBLE_EQ(r.estimate, 0.5);
  // The square root of 0.5 * 0.5 / 1,000,000. The limit and the answer are both 4 / 2^3 = 0.5, as
  // Method 3 tends to the true answer.
  EXPECT_DOUBLE_EQ(r.stdError, 0.0005);
  EXPECT_DOUBLE_EQ(r.limit, 0.5);
  EXPECT_DOUBLE_EQ(r.answer, 0.5);
}

TEST(Formats, MessagesUseTheUsersSeparator) {
  EXPECT_EQ(hq::texts::ResultMessage(750123, 1000000, ",").toStdString(),
            "750123 successes in 1000000 trials (Probability: 0,750 )");
  EXPECT_EQ(hq::texts::ResultMessage(0, 100000, ".").toStdString(),
            "0 successes in 100000 trials (Probability: 0.000 )");
  EXPECT_EQ(hq::texts::SummaryLine(57, ",").toStdString(), "There are 57 successes in 100 trials, P=0,57");
}

TEST(Table, TheResultMessageHoldsCountsOfAnySize) {
  // Three decimals, rounded: 0.749923 becomes 0.750 and 0.50123 becomes 0,501. The last case has
  // counts beyond 32 bits.
  const struct {
    std::uint64_t successes, trials;
    const char* separator;
    const char* message;
  } cases[] = {
      {749923, 1000000, ".", "749923 successes in 1000000 trials (Probability: 0.750 )"},
      {750123, 1000000, ",", "750123 successes in 1000000 trials (Probability: 0,750 )"},
      {0, 100000, ".", "0 successes in 100000 trials (Probability: 0.000 )"},
      {0, 1000000, ",", "0 successes in 1000000 trials (Probability: 0,000 )"},
      {1000000, 1000000, ".", "1000000 successes in 1000000 trials (Probability: 1.000 )"},
      {50123, 100000, ",", "50123 successes in 100000 trials (Probability: 0,501 )"},
      {1, 3, ".", "1 successes in 3 trials (Probability: 0.333 )"},
      {750'000'123'456, 1'000'000'000'000, ",", "750000123456 successes in 1000000000000 trials (Probability: 0,750 )"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(hq::texts::ResultMessage(c.successes, c.trials, c.separator, hq::texts::Language::English).toStdString(),
              c.message);
}

TEST(Table, FormatsCarryTheSameFields) {
  // The first seed is the largest 64-bit value, which a signed or floating-point path would spoil.
  const std::vector<TableRow> rows = {MakeRow(1, 3, 100000, 50012, 18446744073709551615u),
                                      MakeRow(4, 10, 1000000, 19531, 7)};
  const std::string csv = FormatCsv(rows);
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "method,caption,points,trials,successes,estimate,std_error,limit,answer,seed");
  EXPECT_NE(csv.find("\n1,Method 1 (Bad),3,100000,50012,0.50012,"), std::string::npos);
  // The end of the first row: Method 1 tends to 1/2 while the answer for 3 points is 3/4, so
  // swapped columns would show.
  EXPECT_NE(csv.find(",0.5,0.75,18446744073709551615\n"), std::string::npos);

  QJsonParseError error;
  const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(FormatJson(rows, {"a", "b"})), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  ASSERT_EQ(json.array().size(), 2);
  const QJsonObject first = json.array().at(0).toObject();
  EXPECT_EQ(first.value("seed").toString(), "18446744073709551615");  // not rounded to a double
  EXPECT_EQ(first.value("caption").toString(), "Method 1 (Bad)");
  EXPECT_EQ(first.value("samples").toArray().size(), 2);
  QStringList keys = json.array().at(1).toObject().keys();
  keys.sort();
  // The second row has no "samples" key: the two sample lines passed in went to the first row
  // only.
  EXPECT_EQ(keys.join(u','), "answer,caption,estimate,limit,method,points,seed,std_error,successes,trials");

  // Text: aligned columns, the user's decimal separator.
  const std::string text = FormatText(rows, ",");
  // Trimming removes the final newline, which would otherwise split off an empty fourth line.
  const QStringList lines = QString::fromStdString(text).trimmed().split(u'\n');
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith("method  caption"));
  EXPECT_EQ(lines[1].size(), lines[0].size());
  EXPECT_EQ(lines[2].size(), lines[0].size());
  EXPECT_TRUE(lines[2].contains("0,019531"));
}

TEST(Progress, QuietForASecondThenTenUpdatesASecondAtMostThenErased) {
  using namespace std::chrono_literals;
  const auto t0 = ProgressMeter::Clock::time_point{} + 1h;
  ProgressMeter meter(1000, true, t0);
  EXPECT_EQ(meter.Update(100, t0 + 500ms), "");
  // After 2 s, 400 of 1000 trials are done: 40%, 200 trials/s, and the remaining 600 take 3 s.
  const std::string first = meter.Update(400, t0 + 2s);
  EXPECT_NE(first.find(" 40%"), std::string::npos) << first;
  EXPECT_NE(first.find("200 trials/s"), std::string::npos) << first;
  EXPECT_NE(first.find("3 s left"), std::string::npos) << first;
  // The interval runs from the last line shown, not the last call: 50 ms later is too soon, while
  // exactly 100 ms is enough.
  EXPECT_EQ(meter.Update(410, t0 + 2s + 50ms), "");
  EXPECT_NE(meter.Update(420, t0 + 2s + 100ms), "");
  // Returns to the start of the line and clears it to the end. A meter that never showed anything
  // must return nothing here, or it would wipe text that is not its own.
  EXPECT_EQ(meter.Finish(), "\r\033[K");

  ProgressMeter quick(1000, true, t0);  // done within a second: never shown
  EXPECT_EQ(quick.Update(999, t0 + 900ms), "");
  EXPECT_EQ(quick.Finish(), "");
  ProgressMeter piped(1000, false, t0);  // stderr is not a terminal
  EXPECT_EQ(piped.Update(500, t0 + 5s), "");
  EXPECT_EQ(piped.Finish(), "");
}

}  // namespace
