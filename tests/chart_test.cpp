// SPDX-License-Identifier: MIT
// The charts' content: axes that fit what was asked for, markers that do
// not hide each other, a legend that promises only what is drawn, labels
// clear of each other, numbers grouped as the program's language groups
// them.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QSvgGenerator>
#include <QXmlStreamReader>
#include <cmath>
#include <vector>

#include "chart/ConvergeChart.h"
#include "chart/TableChart.h"
#include "simulation/run.h"
#include "translations/language.h"
#include "translations/language_list.h"

namespace {

using hq::chart::ChartPoint;
using hq::chart::ConvergeChart;
using hq::chart::TableChart;
using hq::chart::TableChartOptions;

const std::array<QString, 4> kCaptions = {"Method 1 (Bad)", "Mehtod 2 (Bad)", "Method 3 (Good)", "Method 4 (Good)"};

// Sets the user's locale for one test.
class WithLocale {
 public:
  explicit WithLocale(const QLocale& locale) : saved_(QLocale()) { QLocale::setDefault(locale); }
  ~WithLocale() { QLocale::setDefault(saved_); }

 private:
  QLocale saved_;
};

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// Speaks a language for one test.
class WithLanguage {
 public:
  explicit WithLanguage(const char* language) { hq::translations::Install(language); }
  ~WithLanguage() { hq::translations::Install("en"); }
};

// Every method's estimate at each N of first..last, at its limit, as the
// table has them (Method 1 at its three points only).
std::vector<ChartPoint> Table(int first, int last, double stdError) {
  std::vector<ChartPoint> t;
  for (int m = 1; m <= 4; ++m)
    for (int n = m == 1 ? 3 : first; n <= (m == 1 ? 3 : last); ++n) t.push_back({m, n, hq::Limit(m, n), stdError});
  return t;
}

// The chart's words as drawn, its lines joined by blanks.
template <class Chart>
QString Words(const Chart& chart) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(Chart::kWidth, Chart::kHeight));
  QPainter p(&svg);
  chart.Paint(p);
  p.end();
  QStringList words;
  QXmlStreamReader xml(bytes);
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::Characters && !xml.isWhitespace()) words << xml.text().trimmed().toString();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return words.join(' ');
}

TEST(TableChart, ThePointAxisSpansExactlyThePointsAskedFor) {
  const struct { int first, last; } cases[] = {{1, 10}, {2, 6}, {5, 5}, {7, 10}};
  for (const auto& c : cases) {
    TableChartOptions o;
    o.firstPoints = c.first;
    o.lastPoints = c.last;
    const TableChart chart(Table(1, 10, 0.001), kCaptions, "", o);
    EXPECT_DOUBLE_EQ(chart.PointScale().Lo(), c.first - 0.5) << c.first << "-" << c.last;
    EXPECT_DOUBLE_EQ(chart.PointScale().Hi(), c.last + 0.5) << c.first << "-" << c.last;
    for (const TableChart::Marker& m : chart.Markers()) {
      EXPECT_GE(m.estimate.points, c.first);
      EXPECT_LE(m.estimate.points, c.last);
    }
    // Method 1 is drawn where its three points lie within the range.
    const int expected = (c.last - c.first + 1) * 3 + (c.first <= 3 && 3 <= c.last);
    EXPECT_EQ(chart.Markers().size(), static_cast<std::size_t>(expected)) << c.first << "-" << c.last;
  }
}

TEST(TableChart, MarkersNeverHideEachOther) {
  // At N = 3 Methods 1 and 2 have the same limit, 3 and 4 the same answer.
  for (const bool log : {false, true}) {
    TableChartOptions o;
    o.log = log;
    const TableChart chart(Table(1, 10, 0.0001), kCaptions, "", o);
    const auto& markers = chart.Markers();
    const double d = 2 * TableChart::kMarkerRadius;
    for (std::size_t i = 0; i < markers.size(); ++i)
      for (std::size_t j = i + 1; j < markers.size(); ++j) {
        const QPointF a = markers[i].centre, b = markers[j].centre;
        EXPECT_TRUE(std::abs(a.x() - b.x()) >= d || std::abs(a.y() - b.y()) >= d)
            << "Methods " << markers[i].estimate.method << " and " << markers[j].estimate.method
            << " at N = " << markers[i].estimate.points << " and " << markers[j].estimate.points;
      }
  }
}

TEST(TableChart, TheLegendPromisesBarsOnlyWhereTheyAreDrawn) {
  const WithLocale english(kEnglish);
  const struct {
    double stdError;
    std::size_t bars;  // of 31 markers
    const char* note;
  } cases[] = {
      {0.0001, 0, "\u00b12 standard errors: within the markers"},
      {0.05, 31, "Bars: \u00b12 standard errors"},
  };
  for (const auto& c : cases) {
    const TableChart chart(Table(1, 10, c.stdError), kCaptions, "");
    std::size_t bars = 0;
    for (const TableChart::Marker& m : chart.Markers()) bars += m.bar;
    EXPECT_EQ(bars, c.bars) << c.stdError;
    EXPECT_EQ(chart.BarNote(), QString(c.note));
    EXPECT_TRUE(Words(chart).contains(c.note)) << c.note;
  }
  // Some drawn, some not: the legend says which are which.
  std::vector<ChartPoint> mixed = Table(1, 10, 0.0001);
  mixed.front().stdError = 0.05;
  const TableChart chart(mixed, kCaptions, "");
  EXPECT_TRUE(Words(chart).contains("where none is drawn, within the marker"));
}

TEST(TableChart, TheLegendNamesTheDottedGuideWhereOneIsDrawn) {
  const WithLocale english(kEnglish);
  for (const auto& [first, last] : {std::pair{1, 10}, std::pair{4, 5}, std::pair{5, 5}}) {
    TableChartOptions o;
    o.firstPoints = first;
    o.lastPoints = last;
    EXPECT_EQ(Words(TableChart(Table(1, 10, 0.001), kCaptions, "", o)).contains("A guide for the eye"), first < last)
        << first << "-" << last;
  }
}

TEST(TableChart, OnALogScaleTheSmallProbabilitiesStandApart) {
  // The answers at N = 7 to 10 lie within 0.11 of zero.
  for (const bool log : {false, true}) {
    TableChartOptions o;
    o.log = log;
    const TableChart chart(Table(1, 10, 0.0001), kCaptions, "", o);
    const hq::chart::Scale& y = chart.ProbabilityScale();
    EXPECT_EQ(y.Log(), log);
    double closest = 1e9;
    for (int n = 7; n < 10; ++n) closest = std::min(closest, y.Pixel(hq::Answer(n + 1)) - y.Pixel(hq::Answer(n)));
    if (log)
      EXPECT_GT(closest, 4 * TableChart::kMarkerRadius);
    else
      EXPECT_LT(closest, 4 * TableChart::kMarkerRadius);  // why the log scale is there
    // Nothing below the axis: Method 2's 11/1024 at N = 10 included.
    EXPECT_LE(y.Lo(), hq::Limit(2, 10));
  }
}

// The language groups the numbers, whatever the locale: a German locale
// changes nothing in English.
TEST(Charts, SubtitlesGroupTheirNumbersAsTheLanguageDoes) {
  const struct {
    const char* language;
    const char* table;
    const char* converge;
  } cases[] = {
      {"en", "1,000,000 trials per estimate (Method 1: 100,000), table seed 2026",
       "N = 3, 10,000,000 trials per method, seed 2026"},
      {"de", "1.000.000 Versuche pro Schätzung (Methode 1: 100.000), Startwert der Tabelle: 2026",
       "N = 3, 10.000.000 Versuche pro Methode, Startwert 2026"},
      {"fr", "1\u202f000\u202f000 essais par estimation (méthode 1\u00a0: 100\u202f000), graine du tableau\u00a0: 2026",
       "N = 3, 10\u202f000\u202f000 essais par méthode, graine 2026"},
      {"es", "1.000.000 ensayos por estimación (método 1: 100.000), semilla de la tabla: 2026",
       "N = 3, 10.000.000 ensayos por método, semilla 2026"},
  };
  const WithLocale german(QLocale(QLocale::German, QLocale::Germany));
  for (const auto& c : cases) {
    const WithLanguage language(c.language);
    EXPECT_EQ(TableChart::Subtitle(1'000'000, 100'000, 2026).toStdString(), c.table);
    EXPECT_EQ(ConvergeChart::Subtitle(3, 10'000'000, 2026).toStdString(), c.converge);
  }
  // Arabic's own digits for the counts; the seed, which --seed takes
  // back, as it was given.
  {
    const WithLanguage arabic("ar");
    const QString subtitle = TableChart::Subtitle(1'000'000, 100'000, 2026);
    EXPECT_TRUE(subtitle.contains(QString::fromUtf8("\u0661\u066c\u0660\u0660\u0660\u066c\u0660\u0660\u0660")))
        << subtitle.toStdString();
    EXPECT_TRUE(subtitle.contains(u"2026")) << subtitle.toStdString();
  }
  EXPECT_EQ(TableChart::Subtitle(20'000, 20'000, 7), "20,000 trials per estimate, table seed 7");
  EXPECT_EQ(TableChart::Subtitle(0, 5'000, 7), "5,000 trials per estimate, table seed 7");
}

TEST(Charts, TheLegendsNameTheMethodsInFull) {
  // The window's buttons shorten them where a language needs it; English
  // keeps its captions as they are, the slip included.
  const struct {
    const char* language;
    std::array<const char*, 4> captions;
  } cases[] = {
      {"en", {"Method 1 (Bad)", "Mehtod 2 (Bad)", "Method 3 (Good)", "Method 4 (Good)"}},
      {"de", {"Methode 1 (falsch)", "Methode 2 (falsch)", "Methode 3 (richtig)", "Methode 4 (richtig)"}},
      {"fr", {"Méthode 1 (fausse)", "Méthode 2 (fausse)", "Méthode 3 (juste)", "Méthode 4 (juste)"}},
      {"es", {"Método 1 (incorrecto)", "Método 2 (incorrecto)", "Método 3 (correcto)", "Método 4 (correcto)"}},
  };
  for (const auto& c : cases) {
    hq::translations::Install(c.language);
    for (int m = 1; m <= 4; ++m)
      EXPECT_EQ(hq::chart::LegendCaption(m).toStdString(), c.captions[static_cast<std::size_t>(m - 1)]) << c.language;
  }
  hq::translations::Install("en");
}

TEST(Charts, TicksAndNumbersReadAsOnAPaperChart) {
  const struct {
    double lo, hi;
    std::vector<double> ticks;
  } linear[] = {
      {0, 1, {0, 0.2, 0.4, 0.6, 0.8, 1}},
      {0, 0.31, {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35}},
      {0.45, 0.79, {0.45, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8}},
  };
  for (const auto& c : linear) {
    const std::vector<double> t = hq::chart::LinearTicks(c.lo, c.hi);
    ASSERT_EQ(t.size(), c.ticks.size()) << c.lo << ".." << c.hi;
    for (std::size_t i = 0; i < t.size(); ++i) EXPECT_NEAR(t[i], c.ticks[i], 1e-12);
  }
  const std::vector<double> log = hq::chart::LogTicks(0.005, 1.25);
  const std::vector<double> expected = {0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1};
  ASSERT_EQ(log.size(), expected.size());
  for (std::size_t i = 0; i < log.size(); ++i) EXPECT_NEAR(log[i], expected[i], 1e-12);

  const WithLocale english(kEnglish);
  EXPECT_EQ(hq::chart::Decimal(0.5), "0.5");
  EXPECT_EQ(hq::chart::Decimal(0.3125), "0.3125");
  EXPECT_EQ(hq::chart::Equals(0.75), "= 0.75");
  EXPECT_EQ(hq::chart::Equals(hq::Answer(10)), "\u2248 0.0195");
  EXPECT_EQ(hq::chart::Approximately(hq::Limit(2, 10)), "\u2248 0.0107");
  EXPECT_EQ(hq::chart::Grouped(10'000'000), "10,000,000");
  const WithLanguage german("de");
  EXPECT_EQ(hq::chart::Decimal(0.5), "0,5");
  EXPECT_EQ(hq::chart::Equals(hq::Answer(10)), "\u2248 0,0195");
}

// A series that settles on its method's limit: the limit at every
// checkpoint, off by `start` at the first.
hq::ConvergenceSeries Settled(int method, int points, double start = 0) {
  hq::ConvergenceSeries s;
  s.method = method;
  s.points = hq::Method(method).fixedPoints ? hq::Method(method).fixedPoints : points;
  s.limit = hq::Limit(method, s.points);
  for (const std::uint64_t c : hq::Checkpoints(1'000'000)) {
    const double e = s.limit + (c == 100 ? start : 0);
    s.checkpoints.push_back({c, static_cast<std::uint64_t>(e * static_cast<double>(c)), e, 0});
  }
  return s;
}

TEST(ConvergeChart, NamesTheAnswerAndEachOtherLimitClearOfEachOther) {
  const WithLocale english(kEnglish);
  const struct {
    int points;
    std::vector<std::vector<int>> limits;  // the methods of each limit but the answer's
  } cases[] = {{3, {{1, 2}}}, {2, {{2}}}, {10, {{2}}}, {1, {}}};
  for (const auto& c : cases) {
    std::vector<hq::ConvergenceSeries> series;
    for (int m = 1; m <= 4; ++m) series.push_back(Settled(m, c.points));
    const ConvergeChart chart(series, c.points, kCaptions, "");
    const auto& labels = chart.Labels();
    ASSERT_EQ(labels.size(), c.limits.size() + 1) << "N = " << c.points;
    EXPECT_TRUE(labels[0].methods.empty());
    EXPECT_DOUBLE_EQ(labels[0].value, hq::Answer(c.points));
    for (std::size_t i = 0; i < c.limits.size(); ++i) EXPECT_EQ(labels[i + 1].methods, c.limits[i]);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      EXPECT_TRUE(QRectF(0, 0, ConvergeChart::kWidth, ConvergeChart::kHeight).contains(labels[i].box));
      for (std::size_t j = i + 1; j < labels.size(); ++j) EXPECT_FALSE(labels[i].box.intersects(labels[j].box));
    }
  }
}

TEST(ConvergeChart, AnotherArcsAnswerIsItsLevelAndItsFunnelsCentre) {
  const WithLocale english(kEnglish);
  const hq::Arc arc{2, 3};
  std::vector<hq::ConvergenceSeries> series;
  for (int m = 3; m <= 4; ++m) {
    hq::ConvergenceSeries s = Settled(m, 5);
    s.limit = hq::ArcAnswer(5, arc);  // as RunConvergence gives it
    for (hq::ConvergencePoint& c : s.checkpoints) c.estimate = s.limit + (c.trials == 100 ? 0.04 : 0);
    series.push_back(s);
  }
  const ConvergeChart chart(series, 5, kCaptions, "", arc);
  EXPECT_EQ(chart.Answer(), 70.0 / 81);
  ASSERT_EQ(chart.Labels().size(), 1u);  // the good methods settle on the answer
  EXPECT_EQ(chart.Labels()[0].lines.back().first, "≈ 0.8642");
  const hq::chart::Scale& y = chart.ProbabilityScale();
  const hq::EstimateBand band = hq::BandAround(70.0 / 81, 100);
  EXPECT_LE(y.Lo(), band.low);
  EXPECT_GE(y.Hi(), band.high);
  const QString svg = Words(chart);
  EXPECT_TRUE(svg.contains("How the estimates settle for an arc of 2/3 of the circle"));
  EXPECT_FALSE(svg.contains("5/2^4"));
}

TEST(ConvergeChart, ItsAxesHoldEveryEstimateAndOnlyTheTrialsRun) {
  // Method 1 runs at three points: at N = 10 it is named, not drawn, and
  // does not stretch the axis to its 1/2.
  std::vector<hq::ConvergenceSeries> series = {Settled(1, 10), Settled(2, 10, 0.03), Settled(3, 10, 0.05)};
  const ConvergeChart chart(series, 10, kCaptions, "");
  EXPECT_TRUE(chart.TrialScale().Log());
  EXPECT_DOUBLE_EQ(chart.TrialScale().Lo(), 100);
  EXPECT_DOUBLE_EQ(chart.TrialScale().Hi(), 1'000'000);
  const hq::chart::Scale& y = chart.ProbabilityScale();
  EXPECT_LT(y.Hi(), 0.5);
  // Nothing squashed: Method 2's 11/1024 and the answer's 10/512 well apart.
  EXPECT_GT(y.Pixel(hq::Limit(2, 10)) - y.Pixel(hq::Answer(10)), 40);
  for (const hq::ConvergenceSeries& s : {series[1], series[2]})
    for (const hq::ConvergencePoint& c : s.checkpoints) {
      EXPECT_GT(c.estimate, y.Lo());
      EXPECT_LT(c.estimate, y.Hi());
    }
  const WithLocale english(kEnglish);
  const QString svg = Words(chart);
  EXPECT_TRUE(svg.contains("Method 1 (Bad): N = 3 only, not in this chart"));
  EXPECT_TRUE(svg.contains("about 95% of good estimates fall in this band (Wilson score)"));
}

TEST(ConvergeChart, ItsAxisHoldsTheWholeFunnelFromAHundredTrials) {
  // Good methods that start off at the edge of the band, bad ones on their
  // limits: at 3 points the band reaches 0.837 at 100 trials, at 10 it
  // reaches 0.
  for (const int n : {3, 10}) {
    std::vector<hq::ConvergenceSeries> series;
    for (int m = 1; m <= 4; ++m) series.push_back(Settled(m, n, m >= 3 ? 0.02 : 0));
    const ConvergeChart chart(series, n, kCaptions, "");
    const hq::chart::Scale& x = chart.TrialScale();
    const hq::chart::Scale& y = chart.ProbabilityScale();
    EXPECT_DOUBLE_EQ(x.Lo(), 100);
    for (double trials = x.Lo(); trials <= x.Hi(); trials *= 1.05) {
      const hq::EstimateBand band = hq::BandAround(hq::Answer(n), trials);
      EXPECT_GE(band.low, y.Lo()) << trials << " trials at N = " << n;
      EXPECT_LE(band.high, y.Hi()) << trials << " trials at N = " << n;
    }
  }
}

TEST(ConvergeChart, ItsLegendFitsUnderTheAxisInEveryLanguage) {
  // At 10 points Method 1 is named, not drawn: the longest legend.
  std::vector<const char*> languages{"en"};
  for (const char* language : hq::translations::kLanguageList) languages.push_back(language);
  for (const char* language : languages) {
    hq::translations::Install(language);
    std::array<QString, 4> captions;
    for (int m = 1; m <= 4; ++m) captions[static_cast<std::size_t>(m - 1)] = hq::chart::LegendCaption(m);
    for (const int n : {3, 10}) {
      std::vector<hq::ConvergenceSeries> series;
      for (int m = 1; m <= 4; ++m) series.push_back(Settled(m, n));
      const ConvergeChart chart(series, n, captions, "");
      const QRectF legend = chart.LegendBounds();
      const double axisTitle = chart.ProbabilityScale().Pixel(chart.ProbabilityScale().Lo()) + 70;
      EXPECT_GE(legend.top(), axisTitle) << language << ", N = " << n;
      EXPECT_LE(legend.bottom(), ConvergeChart::kHeight) << language << ", N = " << n;
      EXPECT_LE(legend.right(), ConvergeChart::kWidth) << language << ", N = " << n;
    }
  }
  hq::translations::Install("en");
}

}  // namespace
