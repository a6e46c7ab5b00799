// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "diagram/sample_picture.h"

namespace hq {

// Draws one sample line on the image: a red circle filling it with a
// centre mark, a black dot for each value, and a black diameter through
// each dot while fewer dots than `pointCount` have been drawn. Values must
// start with a digit and end with a comma, with a point as the decimal
// separator; the first item that does not stops the drawing.
//
// Throws std::overflow_error ("Floating point overflow.") at a value too
// large for a 32-bit float; what was drawn before it stays.
void DrawSample(QImage& image, std::string_view s, int pointCount);

// That error's text in the language installed, as the window shows it.
QString TranslatedOverflowError();

// What the drawing of the line shows, in words: "Empty circle", or for
// example "3 points at 0.000, 0.250, 0.500; diameters through the first 2".
std::string DescribeSample(std::string_view s, int pointCount);

// The phrases DescribeSample puts together, in the language installed, for
// front ends that put them together themselves: one point and several
// ("%1 points at %2"), then the diameters' phrase of each DiameterPhrase
// in its order (%1 the points' phrase, %2 the diameters).
struct DescriptionPhrases {
  QString onePoint, points;
  std::vector<QString> diameters;
};
DescriptionPhrases TranslatedDescriptionPhrases();

// PointAt as a Qt point.
QPoint PointOnCircle(float val, long double turnOffset, int cx, int cy, int r);

}  // namespace hq
