// SPDX-License-Identifier: MIT
// The charts for the colour-blind: the methods' colours stay apart under
// each dichromacy as Machado, Oliveira and Fernandes simulate it, measured
// with CIEDE2000; and without colour, their markers and lines differ too.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "chart/chart_style.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A colour in CIELAB. As Seen fills it, L runs from 0 for black to 100 for white, and a and b are
// near 0 for greys.
struct Lab {
  double L, a, b;
};

double Degrees(double radians) { return radians * 180 / kPi; }
double Radians(double degrees) { return degrees * kPi / 180; }

// CIEDE2000 (Sharma, Wu and Dalal 2005), with kL = kC = kH = 1.
double DeltaE2000(const Lab& x, const Lab& y) {
  const double cBar = (std::hypot(x.a, x.b) + std::hypot(y.a, y.b)) / 2;
  // With no chroma at all c7 is 0 and g is 0.5, with no division by zero. With strong chroma g
  // nears 0, so the stretch of the a axis below matters for dull colours only.
  const double c7 = std::pow(cBar, 7), g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
  const double c1 = std::hypot(a1, x.b), c2 = std::hypot(a2, y.b);
  // atan2 gives -180 to 180 degrees; negative angles move up by 360. A colour without chroma has
  // no hue and gets 0, which the mean hue below relies on.
  const auto hue = [](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(x.b, a1), h2 = hue(y.b, a2);
  // True if either colour has no chroma. The hue difference is then 0, and hBar stays the plain
  // sum, which is the other colour's hue because the grey one adds 0.
  const bool grey = c1 * c2 == 0;
  double dh = h2 - h1;
  if (grey)
    dh = 0;
  else if (dh > 180)
    dh -= 360;
  else if (dh < -180)
    dh += 360;
  // dH is a length like dC, not an angle. Both keep their sign, since the rotation term multiplies
  // them.
  const double dL = y.L - x.L, dC = c2 - c1, dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2));
  const double lBar = (x.L + y.L) / 2, cBarP = (c1 + c2) / 2;
  double hBar = h1 + h2;
  // The mean must lie on the shorter arc. Hues 340 and 10 sum to 350, so the mean is 355, not 175;
  // 350 and 10 sum to 360, which gives 0.
  if (!grey) hBar = std::abs(h1 - h2) <= 180 ? hBar / 2 : (hBar < 360 ? (hBar + 360) / 2 : (hBar - 360) / 2);
  const double t = 1 - 0.17 * std::cos(Radians(hBar - 30)) + 0.24 * std::cos(Radians(2 * hBar)) +
                   0.32 * std::cos(Radians(3 * hBar + 6)) - 0.20 * std::cos(Radians(4 * hBar - 63));
  const double l50 = (lBar - 50) * (lBar - 50);
  const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50), sC = 1 + 0.045 * cBarP, sH = 1 + 0.015 * cBarP * t;
  const double cp7 = std::pow(cBarP, 7);
  // Couples chroma and hue, most strongly at a mean hue of 275 degrees. Swapping the colours flips
  // the signs of both dC and dH, so their product and the result stay the same.
  const double rT = -std::sin(Radians(60 * std::exp(-std::pow((hBar - 275) / 25, 2)))) * 2 *
                    std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
  return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) + rT * (dC / sC) * (dH / sH));
}

TEST(ChartColours, DeltaE2000GivesThePublishedDifferences) {
  // Pairs of Sharma, Wu and Dalal's test data: the blue region, grey
  // against colour, the hue's wrap at 0 and 360 degrees, a large
  // difference, and the darkest pair.
  const struct {
    Lab x, y;
    double expected;
  } pairs[] = {
      {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
      {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
      {{50, 0, 0}, {50, -1, 2}, 2.3669},
      {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
      {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
      {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
      {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
      {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
  };
  // The tolerance is half a unit of the fourth decimal. The pairs at 7.1792 and 7.2195 differ by
  // only 0.0002 in one b, yet their hues lie just under and just over 180 degrees apart, so they
  // take different branches of the mean hue.
  for (const auto& p : pairs) {
    EXPECT_NEAR(DeltaE2000(p.x, p.y), p.expected, 5e-5) << p.expected;
    EXPECT_NEAR(DeltaE2000(p.y, p.x), p.expected, 5e-5) << p.expected;
  }
}

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), at full severity, on linear RGB.
const struct Vision {
  const char* name;
  // Each row yields one output channel and sums to 1 within rounding, so greys and white pass
  // unchanged.
  Matrix m;
} kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

// Undoes the sRGB transfer curve for a channel from 0 to 1; the matrices and the luminance weights
// hold for linear light only.
double Linear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

// The colour as seen with `vision`, in CIELAB (D65).
Lab Seen(const QColor& c, const Vision& vision) {
  const std::array<double, 3> rgb = {Linear(c.redF()), Linear(c.greenF()), Linear(c.blueF())};
  std::array<double, 3> s{};
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) s[i] += vision.m[i][j] * rgb[j];
    // The matrices can push saturated colours out of range: pure green under protanopia gives a
    // red of 1.052583, cut to 1.
    s[i] = std::clamp(s[i], 0.0, 1.0);
  }
  // The divisors are the row sums of X and Z, so white comes out as 1, 1, 1 and thus L 100 with a
  // and b near 0.
  const double X = (0.4124564 * s[0] + 0.3575761 * s[1] + 0.1804375 * s[2]) / 0.95047;
  const double Y = 0.2126729 * s[0] + 0.7151522 * s[1] + 0.0721750 * s[2];
  const double Z = (0.0193339 * s[0] + 0.1191920 * s[1] + 0.9503041 * s[2]) / 1.08883;
  const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
}

// A translucent colour as it shows on the charts' white.
QColor OnWhite(const QColor& c) {
  // Seen ignores alpha, so the blend has to happen first. Black at a quarter opacity becomes 0.75
  // * 255, rounded to 191.
  const auto mix = [&](int v) { return qRound(c.alphaF() * v + (1 - c.alphaF()) * 255); };
  return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

constexpr double kApart = 10;  // CIEDE2000; 1 is a just noticeable difference

TEST(ChartColours, TheMethodsStayApartUnderEachDichromacy) {
  // The first vision is the identity matrix, so ordinary sight is held to the same limit.
  for (const Vision& v : kVisions)
    for (int m = 1; m <= 4; ++m)
      for (int k = m + 1; k <= 4; ++k) {
        const double d = DeltaE2000(Seen(hq::chart::MethodColour(m), v), Seen(hq::chart::MethodColour(k), v));
        EXPECT_GE(d, kApart) << "Methods " << m << " and " << k << " under " << v.name;
      }
}

TEST(ChartColours, TheMethodsStandApartFromWhatTheChartsDrawBesideThem) {
  const std::pair<const char*, QColor> others[] = {
      {"the white background", Qt::white},
      {"the answer's black", Qt::black},
      {"the funnel's shade", OnWhite(hq::chart::FunnelColour())},
  };
  for (const Vision& v : kVisions)
    for (int m = 1; m <= 4; ++m)
      for (const auto& [name, colour] : others)
        EXPECT_GE(DeltaE2000(Seen(hq::chart::MethodColour(m), v), Seen(colour, v)), kApart)
            << "Method " << m << " and " << name << " under " << v.name;
}

// WCAG 2's contrast ratio of two opaque colours.
double Contrast(const QColor& x, const QColor& y) {
  const auto luminance = [](const QColor& c) {
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
  };
  const double a = luminance(x), b = luminance(y);
  // The lighter colour goes on top, so the order of the arguments does not matter. Black on white
  // gives 1.05 / 0.05 = 21, the largest ratio.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST(ChartColours, TheMethodsTextsReadOnWhite) {
  for (int m = 1; m <= 4; ++m) EXPECT_GE(Contrast(hq::chart::MethodTextColour(m), Qt::white), 4.5) << m;
}

// The marker of method m in black, its pixels' coverage.
std::vector<int> MarkerMask(int m) {
  QImage image(40, 40, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Source replaces what lies beneath instead of blending with it, so a translucent part drawn
  // over an opaque one lowers the alpha there.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  hq::chart::DrawMarker(p, QPointF(20, 20), m, 12);
  p.end();
  std::vector<int> mask;
  // One entry per pixel, row by row, 1 where alpha is above half. Colour plays no part, and equal
  // indices in two masks mean the same pixel.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) mask.push_back(qAlpha(image.pixel(x, y)) > 127);
  return mask;
}

TEST(ChartColours, WithoutColourTheMarkersAndLinesDifferStill) {
  for (int m = 1; m <= 4; ++m)
    for (int k = m + 1; k <= 4; ++k) {
      const std::vector<int> a = MarkerMask(m), b = MarkerMask(k);
      int differ = 0;
      for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
      // Of about 450 pixels each, a tenth at least.
      EXPECT_GT(differ, 45) << "markers of Methods " << m << " and " << k;
      const QPen x = hq::chart::MethodLine(m, 2), y = hq::chart::MethodLine(k, 2);
      // Two pens with custom dashes share one style, so their patterns must be compared as well.
      EXPECT_TRUE(x.style() != y.style() || x.dashPattern() != y.dashPattern())
          << "lines of Methods " << m << " and " << k;
    }
}

}  // namespace
