#pragma once

#include <QImage>
#include <string_view>

// Draws one sample line on the image: a red circle filling it with a
// centre mark, a black dot for each value, and a black diameter through
// each dot while fewer dots than `pointCount` have been drawn. Values must
// start with a digit and end with a comma, with a point as the decimal
// separator; the first item that does not stops the drawing.
//
// Throws std::overflow_error ("Floating point overflow.") at a value too
// large for a 32-bit float; what was drawn before it stays.
void DrawSample(QImage& image, std::string_view s, int pointCount);

// Where a value v is drawn: clockwise from the top, on a circle of radius
// r around (cx, cy).
QPoint PointOnCircle(float val, long double turnOffset, int cx, int cy, int r);
