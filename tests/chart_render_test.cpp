// SPDX-License-Identifier: MIT
// The chart's files: the format by the extension, sizes in inches, and
// --plot - for SVG on standard output alone.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <vector>

#include "chart/render.h"
#include "tests/program_runner.h"

namespace {

using hq::chart::ImageFormat;

QStringList Quick(const QString& plot) {
  return {"table", "--methods", "3,4", "--points", "2-4", "--trials", "1000", "--seed", "1", "--plot", plot};
}

TEST(PlotFormat, TheExtensionChoosesTheFormat) {
  QTemporaryDir dir;
  const std::vector<std::pair<const char*, QByteArray>> cases = {
      {"chart.svg", "<?xml"},
      {"chart.png", "\x89PNG\r\n"},
      {"chart.pdf", "%PDF-"},
      {"CHART.PDF", "%PDF-"},
  };
  for (const auto& [name, signature] : cases) {
    SCOPED_TRACE(name);
    const QString path = dir.filePath(name);
    const Outcome o = Hemiquest(Quick(path));
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    EXPECT_TRUE(o.out.startsWith("method  caption"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith(signature));
  }
  EXPECT_EQ(hq::chart::FormatOfName("a.Png"), ImageFormat::Png);
  for (const char* bad : {"a.gif", "a.jpg", "a.svgz", "a.svg.txt", "chart", "x.", "svg", "a.svg/b"})
    EXPECT_FALSE(hq::chart::FormatOfName(bad)) << bad;
}

TEST(PlotFormat, PlotDashPutsOnlyTheSvgOnStandardOutput) {
  const Outcome o = Hemiquest(Quick("-"));
  ASSERT_EQ(o.status, 0) << o.err.toStdString();
  EXPECT_TRUE(o.err.isEmpty()) << o.err.toStdString();
  QXmlStreamReader xml(o.out);
  bool svg = false;
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"svg") svg = true;
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();  // nothing after the document
  EXPECT_TRUE(svg);
  EXPECT_TRUE(o.out.startsWith("<?xml"));
}

// A chart of 3:2 in red, for the sizes.
struct RedChart {
  static constexpr int kWidth = 300;
  static constexpr int kHeight = 200;
  void Paint(QPainter& p) const { p.fillRect(QRect(0, 0, kWidth, kHeight), Qt::red); }
};

TEST(Render, ASizeInInchesScalesTheChartAndKeepsItsProportions) {
  const RedChart chart;
  const hq::chart::Drawing drawing = hq::chart::DrawingOf(chart, "red");
  QString why;
  // 2 x 1 inches at 100 per inch: the chart 150 x 100 pixels in the middle.
  const QByteArray png = hq::chart::Render(drawing, ImageFormat::Png, {QSizeF(2, 1), 100}, &why);
  const QImage image = QImage::fromData(png, "PNG");
  ASSERT_EQ(image.size(), QSize(200, 100)) << why.toStdString();
  EXPECT_EQ(image.dotsPerMeterX(), qRound(100 / 0.0254));
  for (const auto& [x, colour] : std::vector<std::pair<int, QColor>>{
           {10, Qt::white}, {30, Qt::red}, {100, Qt::red}, {170, Qt::red}, {190, Qt::white}})
    EXPECT_EQ(image.pixelColor(x, 50), colour) << x;

  // Its own size without one: 300 x 200 at 96 per inch.
  EXPECT_EQ(QImage::fromData(hq::chart::Render(drawing, ImageFormat::Png, {QSizeF(), 192}, &why)).size(),
            QSize(600, 400));
  const QByteArray svg = hq::chart::Render(drawing, ImageFormat::Svg, {hq::chart::kSlide16x9, 0}, &why);
  EXPECT_TRUE(svg.contains("width=\"338.667mm\" height=\"190.5mm\"")) << svg.left(200).toStdString();
  const QByteArray pdf = hq::chart::Render(drawing, ImageFormat::Pdf, {QSizeF(2, 1), 0}, &why);
  const auto box = QRegularExpression(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])").match(QString::fromLatin1(pdf));
  ASSERT_TRUE(box.hasMatch());
  EXPECT_NEAR(box.captured(1).toDouble(), 144, 0.5);  // points, 72 to the inch
  EXPECT_NEAR(box.captured(2).toDouble(), 72, 0.5);
  // A size no memory holds is an error, not a crash.
  EXPECT_TRUE(hq::chart::Render(drawing, ImageFormat::Png, {QSizeF(1000, 1000), 1200}, &why).isEmpty());
  EXPECT_FALSE(why.isEmpty());
}

}  // namespace
