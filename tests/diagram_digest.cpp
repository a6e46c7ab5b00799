// SPDX-License-Identifier: MIT
// For other front ends' tests: reads lines "POINTCOUNT<TAB>SAMPLE LINE" and
// writes for each the digest of the window's 129 x 129 drawing of it: FNV-1a
// (32 bits) over its pixels as 0xAARRGGBB words, row after row, in
// hexadecimal, then "overflow" where a value stopped the drawing. With
// --describe it writes instead what the window's description of the
// drawing says (in English).
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>

#include "diagram/sample_diagram.h"

int main(int argc, char** argv) {
  const bool describe = argc > 1 && std::string(argv[1]) == "--describe";
  std::string row;
  while (std::getline(std::cin, row)) {
    const std::size_t tab = row.find('\t');
    if (tab == std::string::npos) return 2;
    if (describe) {
      std::printf("%s\n",
                  hq::DescribeSample(std::string_view(row).substr(tab + 1), std::stoi(row.substr(0, tab))).c_str());
      continue;
    }
    QImage image(129, 129, QImage::Format_RGB32);
    image.fill(Qt::white);
    bool overflow = false;
    try {
      hq::DrawSample(image, std::string_view(row).substr(tab + 1), std::stoi(row.substr(0, tab)));
    } catch (const std::overflow_error&) {
      overflow = true;
    }
    std::uint32_t h = 2166136261u;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) h = (h ^ image.pixel(x, y)) * 16777619u;
    std::printf("%08x%s\n", static_cast<unsigned>(h), overflow ? " overflow" : "");
  }
  return 0;
}
