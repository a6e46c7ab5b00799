// SPDX-License-Identifier: MIT
// What the commands show a person at a terminal, and how they take
// signals: escaped values, plain progress lines, aligned columns, the
// clock's seed, an ignored Ctrl+C, and no display under a desktop's theme.
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "cli/escape.h"
#include "cli/progress.h"
#include "cli/table.h"
#include "tests/program_runner.h"

namespace {

using namespace hq::cli;

// Checks the commands' terminal behaviour at two levels. Escaped, ProgressMeter and FormatText are
// called directly with fixed input, while the other tests run the program as a child process and
// judge its exit status, its output, the files it writes or its signal masks. A Launch carries the
// arguments, the environment and a hook that runs in the child, which is how a test swaps standard
// error for a terminal or has a signal ignored from the start.
TEST(Escaped, ControlsAndBrokenBytesBecomeHexAndTextStays) {
  // Control characters are escaped byte by byte, C1 ones in their two-byte UTF-8 form included,
  // and so is each byte of a malformed sequence. U+0080 and U+009F are the ends of the C1 range;
  // U+00A0, just past it, stays. The literal before 31m is split because a hex escape would
  // otherwise swallow the digits after it.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain.svg", "plain.svg"},
      {"a\nb\x1b[2J", "a\\x0ab\\x1b[2J"},
      {"\x7f", "\\x7f"},
      {"\xc2\x9b"
       "31m",
       "\\xc2\\x9b31m"},  // C1 CSI
      {"\xc2\x80\xc2\x9f", "\\xc2\\x80\\xc2\\x9f"},
      {"\x9b", "\\x9b"},  // a lone byte, CSI in Latin-1
      {"\xc2", "\\xc2"},
      {"\xe2\x82", "\\xe2\\x82"},
      {"\xc0\xaf", "\\xc0\\xaf"},           // overlong
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
      {"caf\xc3\xa9 \xc2\xa0 \xd9\xab \xe2\x82\xac \xf0\x9f\x8e\xb2",
       "caf\xc3\xa9 \xc2\xa0 \xd9\xab \xe2\x82\xac \xf0\x9f\x8e\xb2"},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(Escaped(text), escaped) << text;
}

TEST(Escaped, AnErrorLineShowsNoC1Control) {
  QTemporaryDir dir;
  // The directory does not exist, so the chart cannot be written and the error has to name the
  // path.
  const Outcome o = Hemiquest({"table", "--plot",
                               dir.filePath(QString::fromUtf8("missing/\xc2\x9b"
                                                              "31mchart.svg"))});
  EXPECT_EQ(o.status, 2);
  EXPECT_FALSE(o.err.contains("\xc2\x9b")) << o.err.toStdString();
  // The escaped name must be there, so leaving the path out of the message would not pass.
  EXPECT_TRUE(o.err.contains("\\xc2\\x9b31mchart.svg")) << o.err.toStdString();
}

TEST(Progress, WhereTermIsDumbOrUnsetTheLineHasNoEscapes) {
  // The cast gives the braced list a single element type, which a bare nullptr would not.
  for (const char* term : {static_cast<const char*>(nullptr), "", "dumb"}) EXPECT_FALSE(TerminalTakesEscapes(term));
  for (const char* term : {"xterm-256color", "linux", "vt100"}) EXPECT_TRUE(TerminalTakesEscapes(term));

  using namespace std::chrono_literals;
  // Times are made up from a fixed start, so the meter's estimates do not depend on how fast the
  // test runs.
  const auto t0 = ProgressMeter::Clock::time_point{} + 1h;
  ProgressMeter meter(1'000'000, true, true, t0);
  // 15,000 trials in 2 s is 7,500 a second, which leaves 985,000 trials or about 131 s. The share
  // done, 1.5%, shows as 1%.
  const std::string first = meter.Update(15'000, t0 + 2s);  // long: minutes left
  const std::string second = meter.Update(999'999, t0 + 3s);
  const std::string last = meter.Finish();
  for (const std::string& s : {first, second, last}) {
    EXPECT_EQ(s.find('\x1b'), std::string::npos) << s;
    EXPECT_EQ(s.front(), '\r');
  }
  EXPECT_NE(first.find("  1%"), std::string::npos) << first;
  // A carriage return moves the cursor but erases nothing, so a shorter line must be padded to
  // cover the longer one.
  EXPECT_EQ(second.size(), first.size()) << "spaces over the longer line before";
  // Index 0 holds the carriage return, so the index of the last visible character equals the
  // number of visible ones: for "\rabc  " it is 3, and three spaces wipe the line.
  EXPECT_EQ(last, '\r' + std::string(second.find_last_not_of(' '), ' ') + '\r');
}

TEST(Table, ColumnsLineUpWithATwoByteSeparator) {
  const std::vector<TableRow> rows = {MakeRow(3, 4, 1000000, 500000, 1), MakeRow(4, 10, 1000000, 19531, 7)};
  for (const char* separator : {".", ",", "\xd9\xab"}) {  // U+066B, the Arabic decimal separator
    SCOPED_TRACE(separator);
    // As a QString, U+066B counts as one character, so the sizes and positions below are columns
    // rather than UTF-8 bytes.
    const QStringList lines = QString::fromStdString(FormatText(rows, separator)).trimmed().split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    // Each header ends where its values end.
    const qsizetype end = lines[0].indexOf("estimate") + 8;
    for (const QString& line : lines) {
      EXPECT_EQ(line.size(), lines[0].size()) << line.toStdString();
      // A blank just past the header's end and none just before it means the column is aligned to
      // the right.
      EXPECT_EQ(line.at(end), u' ');
      EXPECT_NE(line.at(end - 1), u' ');
    }
  }
}

// Runs args with standard error on a new terminal; what it shows.
Outcome OnATerminal(const QStringList& args, QByteArray* terminal) {
  int master = -1, slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return {};
  Launch l(args);
  l.env.insert("TERM", "dumb");
  // Only standard error becomes the terminal; standard output still arrives in the Outcome.
  l.inChild = [slave] { dup2(slave, STDERR_FILENO); };
  QProcess p;
  Start(p, l);
  const Outcome o = Finish(p);
  // Once no slave descriptor is left open, reading the master yields what is buffered and then
  // fails, which ends the loop. With this one open, the read would block.
  close(slave);
  char buf[4096];
  for (ssize_t n; (n = read(master, buf, sizeof buf)) > 0;) terminal->append(buf, n);
  close(master);
  return o;
}

TEST(Seed, TextOnATerminalNamesTheClocksSeedAndItRepeatsTheRun) {
  QByteArray terminal;
  const QStringList args = {"run", "--method", "4", "--points", "5", "--trials", "1000", "--samples"};
  const Outcome o = OnATerminal(args, &terminal);
  ASSERT_EQ(o.status, 0);
  // The terminal turns a newline into carriage return and newline, hence the optional \r before
  // the line's end.
  const auto seed =
      QRegularExpression(R"(^seed (\d+), repeat with --seed (\d+)\r?$)", QRegularExpression::MultilineOption)
          .match(QString::fromUtf8(terminal));
  ASSERT_TRUE(seed.hasMatch()) << terminal.toStdString();
  EXPECT_EQ(seed.captured(1), seed.captured(2));
  // Run again without a terminal, the named seed must give the same samples byte for byte.
  EXPECT_EQ(Hemiquest(args + QStringList{"--seed", seed.captured(1)}).out, o.out);

  // csv and json name it in their rows; a given seed needs no reminder.
  for (const char* more : {"--format csv", "--format json", "--seed 5"}) {
    QByteArray quiet;
    ASSERT_EQ(
        OnATerminal(QStringList{"run", "--method", "3", "--trials", "1000"} + QString(more).split(u' '), &quiet).status,
        0);
    EXPECT_FALSE(quiet.contains("seed")) << more;
  }
}

// The signal mask of a status line of /proc/PID/status.
unsigned long long Mask(const QByteArray& status, const char* field) {
  const auto m = QRegularExpression(QString("^%1:\\s*([0-9a-f]+)$").arg(field), QRegularExpression::MultilineOption)
                     .match(QString::fromLatin1(status));
  // The masks are hexadecimal. A field that is not found gives 0, which fails the SigIgn check
  // below but would pass the SigCgt one, so the two belong together.
  return m.hasMatch() ? m.captured(1).toULongLong(nullptr, 16) : 0;
}

TEST(Interrupt, ACtrlCIgnoredAtTheStartStaysIgnored) {
  // So many trials keep the run busy until it is killed.
  Launch l({"table", "--methods", "3", "--points", "10", "--trials", "1e12", "--threads", "2"});
  l.inChild = [] { signal(SIGINT, SIG_IGN); };  // as nohup or trap '' INT leave it
  QProcess p;
  Start(p, l);
  ASSERT_TRUE(p.waitForStarted());
  const QString proc = QString("/proc/%1/status").arg(p.processId());
  // Into the run: its two threads are working.
  QByteArray status;
  // Waits up to about 30 s for three threads, the main one and the two workers, and keeps the last
  // status read.
  for (int i = 0; i < 3000; ++i) {
    QFile f(proc);
    if (f.open(QIODevice::ReadOnly)) status = f.readAll();
    if (QRegularExpression(R"(^Threads:\s*([3-9]|\d\d))", QRegularExpression::MultilineOption)
            .match(QString::fromLatin1(status))
            .hasMatch())
      break;
    QTest::qWait(10);
  }
  // Signal n is bit n - 1 of the mask: SIGINT is 2, so the bit is 0x2.
  const unsigned long long bit = 1ull << (SIGINT - 1);
  EXPECT_TRUE(Mask(status, "SigIgn") & bit) << status.toStdString();
  // Installing a handler would move the signal from the ignored mask to the caught one.
  EXPECT_FALSE(Mask(status, "SigCgt") & bit) << status.toStdString();
  p.kill();
  p.waitForFinished();
}

TEST(Platform, TheChartNeedsNoDisplayUnderADesktopsTheme) {
  QTemporaryDir dir;
  Launch l({"table", "--methods", "3", "--points", "3", "--trials", "1000", "--plot", dir.filePath("chart.svg")});
  // Desktop sessions name their theme plugin to Qt through this variable.
  l.env.insert("QT_QPA_PLATFORMTHEME", "gtk3");
  const Outcome o = Hemiquest(l);
  EXPECT_EQ(o.status, 0) << o.err.toStdString();
  EXPECT_TRUE(QFile::exists(dir.filePath("chart.svg")));
}

}  // namespace
