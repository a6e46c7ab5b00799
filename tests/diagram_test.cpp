// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>
#include <stdexcept>
#include <string>
#include <vector>

#include "diagram/pixel_canvas.h"
#include "diagram/sample_diagram.h"
#include "tests/colors.h"

namespace {

QImage Draw(const char* line, int pointCount, int size = 129) {
  QImage image(size, size, QImage::Format_RGB32);
  // Green is not a colour of the diagram, so a pixel that the drawing fails to clear stands out.
  image.fill(Qt::green);
  hq::DrawSample(image, line, pointCount);
  return image;
}

// A point outside the image counts as not black, so callers may probe beyond the edge.
bool Black(const QImage& img, int x, int y) { return img.valid(x, y) && img.pixel(x, y) == kBlack; }

// A dot for (px, py) covers the pixels [px-3, px+2] x [py-3, py+2]; its
// middle 4 x 4 is solid.
bool HasDot(const QImage& img, int px, int py) {
  // For a dot at (64, 0) this checks x from 62 to 65 and y from -2 to 1. Pixels outside the image
  // are skipped, so a dot cut off by the edge is judged by what can be seen of it.
  for (int y = py - 2; y <= py + 1; ++y)
    for (int x = px - 2; x <= px + 1; ++x)
      if (img.valid(x, y) && img.pixel(x, y) != kBlack) return false;
  return true;
}

// Every black pixel inside the frame belongs to one of these dots.
bool OnlyDots(const QImage& img, const std::vector<QPoint>& dots) {
  // The frame is left out since it is black itself. The check goes one way: it finds black where
  // no dot belongs but does not notice a missing dot, which is what HasDot is for.
  for (int y = 1; y < img.height() - 1; ++y)
    for (int x = 1; x < img.width() - 1; ++x) {
      if (img.pixel(x, y) != kBlack) continue;
      bool inDot = false;
      for (const QPoint& d : dots) inDot |= x >= d.x() - 3 && x <= d.x() + 2 && y >= d.y() - 3 && y <= d.y() + 2;
      if (!inDot) return false;
    }
  return true;
}

TEST(SampleDiagram, ClearsToAFramedWhiteSquareWithARedCircleAndCentreMark) {
  const QImage img = Draw("", 3);
  EXPECT_EQ(img.pixel(0, 0), kBlack);  // frame corners
  EXPECT_EQ(img.pixel(128, 128), kBlack);
  // In 129 pixels the centre is 64 and the radius 64, so the circle reaches pixels 0 and 128.
  EXPECT_EQ(img.pixel(64, 0), kRed);  // the circle touches the frame
  EXPECT_EQ(img.pixel(0, 64), kRed);
  EXPECT_EQ(img.pixel(128, 64), kRed);
  EXPECT_EQ(img.pixel(64, 128), kRed);
  EXPECT_EQ(img.pixel(10, 10), kWhite);  // outside the circle
  EXPECT_EQ(img.pixel(30, 64), kWhite);  // inside it
  // The centre mark: a red ring four pixels across, [62, 66) each way.
  for (const QPoint p : {QPoint(62, 63), QPoint(65, 64), QPoint(63, 62), QPoint(64, 65)})
    EXPECT_EQ(img.pixel(p), kRed) << p.x() << "," << p.y();
  for (const QPoint p : {QPoint(61, 64), QPoint(66, 64), QPoint(64, 61), QPoint(64, 66)})
    EXPECT_EQ(img.pixel(p), kWhite) << p.x() << "," << p.y();
  EXPECT_TRUE(OnlyDots(img, {}));
}

TEST(SampleDiagram, DrawsADotPerValueAndDiametersWhileFewerThanTheFieldsCount) {
  // Values run clockwise from the top: 0 is at the top, 0.25 at the right, 0.5 at the bottom. A
  // count of 3 gives diameters to the first two, one vertical and one horizontal.
  const QImage three = Draw("0.000,0.250,0.500,Success,", 3);
  EXPECT_TRUE(HasDot(three, 64, 0));
  EXPECT_TRUE(HasDot(three, 128, 64));
  EXPECT_TRUE(HasDot(three, 64, 128));
  for (int y = 0; y < 128; ++y) EXPECT_TRUE(Black(three, 64, y)) << y;   // (64,0) to (64,128)
  for (int x = 1; x <= 128; ++x) EXPECT_TRUE(Black(three, x, 64)) << x;  // (128,64) to (0,64)
  // The far end of a diameter gets no dot; one there would blacken both of these pixels.
  EXPECT_FALSE(Black(three, 0, 64) && three.pixel(0, 63) == kBlack);

  // Diameters that do not coincide: 0.1, 0.2, 0.3 against their opposites.
  const QPoint mid(64, 64);
  const auto diameters = [&](int count) {
    const QImage img = Draw("0.100,0.200,0.300,Fail,", count);
    int found = 0;
    for (float v : {0.1f, 0.2f, 0.3f}) {
      // A point two thirds of the way from the dot to the centre.
      const QPoint p = hq::PointOnCircle(v, 0.25L, 64, 64, 64);
      // For 0.1 the dot is at (101, 13) and the probe at (76, 47). That is some 40 pixels from the
      // dot, so only a diameter can blacken it. Two neighbours are tried as well, because the line
      // may be rounded to either side.
      found += Black(img, (p.x() + 2 * mid.x()) / 3, (p.y() + 2 * mid.y()) / 3) ||
               Black(img, (p.x() + 2 * mid.x()) / 3 + 1, (p.y() + 2 * mid.y()) / 3) ||
               Black(img, (p.x() + 2 * mid.x()) / 3, (p.y() + 2 * mid.y()) / 3 + 1);
    }
    return found;
  };
  // A count of c gives c - 1 diameters, but no more than there are values: 10 gives 3 here.
  EXPECT_EQ(diameters(1), 0);
  EXPECT_EQ(diameters(2), 1);
  EXPECT_EQ(diameters(3), 2);
  EXPECT_EQ(diameters(10), 3);

  // A count of 1 draws no diameters, which leaves the dots as the only black inside the frame.
  const QImage dotsOnly = Draw("0.000,0.250,0.500,Success,", 1);
  EXPECT_TRUE(OnlyDots(dotsOnly, {{64, 0}, {128, 64}, {64, 128}}));
}

TEST(SampleDiagram, TruncatesCoordinatesTowardZero) {
  const QImage a = Draw("0.100,", 2);
  // The offset from the centre is cut, not the final coordinate. For 0.1 the offsets are 37.6 and
  // -51.8, cut to 37 and -51, which gives (101, 13); cutting the sum 12.2 would give 12.
  EXPECT_TRUE(HasDot(a, 101, 13));
  // The second argument turns the circle: 0.25 gives the dot and 0.75 the point opposite. Its
  // offsets are cut to -37 and 51, so the two points lie evenly about the centre.
  EXPECT_EQ(hq::PointOnCircle(0.1f, 0.75L, 64, 64, 64), QPoint(27, 115));
  EXPECT_TRUE(Black(a, 64, 64));   // the diameter passes the centre
  EXPECT_TRUE(Black(a, 28, 114));  // and nearly reaches its end
  // Just short of a full turn the offsets are -0.4 and -63.999, cut to 0 and -63, so the dot is
  // one pixel below the top.
  EXPECT_EQ(hq::PointOnCircle(0.999f, 0.25L, 64, 64, 64), QPoint(64, 1));
  EXPECT_TRUE(OnlyDots(Draw("0.999,", 1), {{64, 1}}));
}

TEST(SampleDiagram, StopsAtTheFirstItemThatIsNoValue) {
  // An item counts as a value only if it starts with a digit and a comma follows it. These lines
  // fail at the first item: a word, no comma, an empty item, a leading space or a minus sign.
  // Nothing after such an item is read, so the 0.5 behind "Fail," is not drawn.
  const QImage empty = Draw("", 3);
  for (const char* line :
       {"There are 57 successes in 100 trials, P=0.57", "0.5", ",0.5,", "Fail,0.5,", " 0.5,", "-0.5,"})
    EXPECT_EQ(Draw(line, 3), empty) << line;
  // A value that does not convert is drawn at 0.
  const QImage x = Draw("0.5x,0.2,", 1);
  const QPoint at02 = hq::PointOnCircle(0.2f, 0.25L, 64, 64, 64);
  EXPECT_TRUE(OnlyDots(x, {{64, 0}, at02}));
  EXPECT_TRUE(HasDot(x, 64, 0));
  EXPECT_TRUE(HasDot(x, at02.x(), at02.y()));
  // The verdict is not shown.
  EXPECT_EQ(Draw("0.812,0.145,0.477,Fail,", 3), Draw("0.812,0.145,0.477,OK", 3));
}

TEST(SampleDiagram, WrapsValuesOutsideTheUnitIntervalAndHugeAnglesGiveTheCentre) {
  const QPoint wrapped = hq::PointOnCircle(1.25f, 0.25L, 64, 64, 64);
  // 1.25 belongs where 0.25 is, but an offset a hair under 64 is cut to 63, so one pixel is
  // allowed.
  EXPECT_LE((wrapped - QPoint(128, 64)).manhattanLength(), 1);
  EXPECT_EQ(hq::PointOnCircle(1e30f, 0.25L, 64, 64, 64), QPoint(64, 64));
}

TEST(SampleDiagram, AValueTooLargeForAFloatStopsTheDrawingWithAnOverflow) {
  QImage img(129, 129, QImage::Format_RGB32);
  try {
    hq::DrawSample(img, "0.250,1e39,0.5,", 3);
    FAIL() << "no overflow";
  } catch (const std::overflow_error& e) {
    EXPECT_STREQ(e.what(), "Floating point overflow.");
  }
  // Each dot is drawn before the next value can stop the drawing, so the one for 0.250 stays in
  // the image.
  EXPECT_TRUE(HasDot(img, 128, 64));   // drawn before
  EXPECT_FALSE(HasDot(img, 64, 128));  // not reached
}

TEST(SampleDiagram, DescribesWhatItDraws) {
  struct Case {
    const char* line;
    int pointCount;
    const char* description;
  };
  // The words follow the number of diameters, the smaller of the count less one and the number of
  // values. Three values at a count of 3 have diameters "through the first 2", at 10 "through
  // all", and at 1 none. In "0,123," the comma separates, so it reads as 0 and 123.
  const Case cases[] = {
      {"0.000,0.250,0.500,Success,", 3, "3 points at 0.000, 0.250, 0.500; diameters through the first 2"},
      {"0.000,0.250,0.500,Success,", 10, "3 points at 0.000, 0.250, 0.500; diameters through all"},
      {"0.000,0.250,0.500,Success,", 1, "3 points at 0.000, 0.250, 0.500; no diameters"},
      {"0.100,0.200,OK", 2, "2 points at 0.100, 0.200; a diameter through the first"},
      {"0.700,Fail,", 3, "1 point at 0.700; a diameter through it"},
      {"0.5x,0.2,", 1, "2 points at 0.000, 0.200; no diameters"},
      {"0,123,", 3, "2 points at 0.000, 123.000; diameters through all"},
      {"There are 57 successes in 100 trials, P=0.57", 3, "Empty circle"},
      {"", 3, "Empty circle"},
      {"0.5", 3, "Empty circle"},
      // What was drawn before a value too large for a float.
      {"0.250,1e39,0.5,", 3, "1 point at 0.250; a diameter through it"},
      {"3e30,", 1, "1 point at 3e+30; no diameters"},
  };
  for (const Case& c : cases) EXPECT_EQ(hq::DescribeSample(c.line, c.pointCount), c.description) << c.line;
}

TEST(SampleDiagram, ItsDescriptionAndDrawingReadTheSameValues) {
  // One dot per value the description names, each where its value puts it.
  for (const char* line : {"0.100,0.600,0.350,Fail,", "0.9,0.05,OK", "0.5x,0.2,", "0.250,1e39,0.5,"}) {
    const hq::SampleValues read = hq::ReadSample(line);
    QImage img(129, 129, QImage::Format_RGB32);
    try {
      // The count of 1 keeps diameters out, so OnlyDots can hold the drawing against the values
      // alone.
      hq::DrawSample(img, line, 1);
    } catch (const std::overflow_error&) {
      // After an overflow, read.values still holds the values before it, and these are the dots
      // expected below.
      EXPECT_TRUE(read.overflow) << line;
    }
    std::vector<QPoint> dots;
    for (float v : read.values) dots.push_back(hq::PointOnCircle(v, 0.25L, 64, 64, 64));
    EXPECT_TRUE(OnlyDots(img, dots)) << line;
    for (const QPoint& d : dots) EXPECT_TRUE(HasDot(img, d.x(), d.y())) << line;
    // rfind from position 0 tests whether the text starts with this; " point" fits both "1 point"
    // and "2 points".
    EXPECT_EQ(hq::DescribeSample(line, 1).rfind(std::to_string(read.values.size()) + " point", 0), 0u) << line;
  }
}

TEST(SampleDiagram, APixelImageHoldsTheWindowsPixels) {
  // The same drawing for a front end without Qt: every pixel, for the
  // diagram's size and another shape, what overflows included.
  const char* lines[] = {"0.000,0.250,0.500,Success,",
                         "0.100,",
                         "0.999,",
                         "0.812,0.145,0.477,Fail,",
                         "0.5x,0.2,",
                         "0,123,",
                         "There are 57 successes in 100 trials, P=0.57",
                         "",
                         "0.250,1e39,0.5,",
                         "1.25,3e30,0.0005,"};
  // The second size is not square, so a width taken for a height would show.
  for (const QSize size : {QSize(129, 129), QSize(37, 23)})
    for (const char* line : lines)
      for (int pointCount : {1, 3, 10}) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::green);
        bool overflow = false;
        try {
          hq::DrawSample(image, line, pointCount);
        } catch (const std::overflow_error&) {
          overflow = true;
        }
        // The same green as the QImage's fill, so pixels that neither drawing touches compare
        // equal too.
        hq::PixelImage pixels(size.width(), size.height(), qRgb(0, 255, 0));
        // This form reports an overflow by returning false where DrawSample throws. What was drawn
        // until then must still match.
        EXPECT_EQ(hq::DrawSampleOn(pixels, line, pointCount), !overflow) << line;
        std::vector<hq::Rgb> expected;
        // Row after row from the top, the order in which Pixels() has to hold them.
        for (int y = 0; y < size.height(); ++y)
          for (int x = 0; x < size.width(); ++x) expected.push_back(image.pixel(x, y));
        EXPECT_EQ(pixels.Pixels(), expected)
            << line << " at " << pointCount << " points, " << size.width() << " x " << size.height();
      }
}

}  // namespace
