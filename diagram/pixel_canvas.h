// SPDX-License-Identifier: MIT
#pragma once

// Drawing on a raster with the conventions of the diagram's code: whole
// pixels, no antialiasing, a one-pixel solid pen; a rectangle or ellipse
// given by two corners covers the pixels from the first up to, not
// including, the second; a line leaves out its end point. Standard library
// only, so that every front end draws the same pixels: the window paints
// the rows into its image (TCanvas), a page keeps them in a buffer
// (PixelImage).

#include <cstdint>
#include <vector>

namespace hq {

// A colour as 0xAARRGGBB.
using Rgb = std::uint32_t;
constexpr Rgb kWhitePixel = 0xFFFFFFFF;
constexpr Rgb kBlackPixel = 0xFF000000;
constexpr Rgb kRedPixel = 0xFFFF0000;

class PixelCanvas {
 public:
  PixelCanvas(int width, int height) : width_(width), height_(height) {}
  virtual ~PixelCanvas() = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBrushColor(Rgb c) { brush_ = c; }
  void SetPenColor(Rgb c) { pen_ = c; }

  // Filled with the brush, outlined with the pen.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  // One pixel in the given colour; nothing for one outside the raster,
  // whatever the coordinates (also beyond int's range).
  void Pixel(long long x, long long y, Rgb c);

 protected:
  // Pixels x1..x2 (inclusive) of row y, all inside the raster.
  virtual void FillRow(int x1, int x2, int y, Rgb c) = 0;

 private:
  void Span(long long x1, long long x2, long long y, Rgb c);  // x1..x2 inclusive

  int width_, height_;
  Rgb brush_ = kWhitePixel;
  Rgb pen_ = kBlackPixel;
  long long penX_ = 0, penY_ = 0;
};

// A raster that keeps its pixels, row after row from the top.
class PixelImage final : public PixelCanvas {
 public:
  PixelImage(int width, int height, Rgb fill);
  const std::vector<Rgb>& Pixels() const { return pixels_; }

 protected:
  void FillRow(int x1, int x2, int y, Rgb c) override;

 private:
  std::vector<Rgb> pixels_;
};

}  // namespace hq
