// SPDX-License-Identifier: MIT
// A run's sample line drawn back: for fuzzed points (any value in [0, 1),
// 0.9995 and up included), either right method, either verdict, the line
// the run writes and the field still at the run's point count, the
// diagram shows a dot exactly where the value the line shows for each
// point (rounded to three decimals) puts it, the coordinates truncated, a
// diameter through each but the last, and nothing for the verdict.
#include <QImage>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "diagram/sample_diagram.h"
#include "fuzz/diagram_check.h"
#include "simulation/run.h"

namespace {

// A point in [0, 1) as a run draws it: the bytes as a double when they are
// one (but not -0, which no run draws), otherwise their top 53 bits as a
// fraction.
double Point(const std::uint8_t* bytes) {
  std::uint64_t u;
  std::memcpy(&u, bytes, sizeof u);
  double d;
  std::memcpy(&d, &u, sizeof d);
  return !std::signbit(d) && d < 1 ? d : static_cast<double>(u >> 11) * 0x1.0p-53;
}

// The point as the line shows it, three decimals in the C locale, read
// back in extended precision and stored as the float the diagram draws.
float Shown(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", x);
  return static_cast<float>(std::strtold(text, nullptr));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int n = data[0] % 10 + 1;
  const hq::MethodParams& method = hq::Method((data[0] / 10) % 2 ? 4 : 3);
  const bool success = (data[0] / 20) % 2;
  if (size < 1 + 8 * static_cast<std::size_t>(n)) return 0;
  double X[hq::kMaxPoints];
  for (int j = 0; j < n; ++j) X[j] = Point(data + 1 + 8 * j);

  const std::string line = hq::SampleLine(method, X, n, success);
  QImage image(129, 129, QImage::Format_RGB32);
  hq::DrawSample(image, line, n);

  fuzzcheck::Expected expected;
  for (int j = 0; j < n; ++j) {
    const float shown = Shown(X[j]);
    const QPoint p = fuzzcheck::WhereAngle(shown, 0.25L);
    expected.dots.push_back(p);
    if (j < n - 1) expected.diameters.push_back({p, fuzzcheck::WhereAngle(shown, 0.75L)});
  }
  fuzzcheck::Check(image, expected);
  return 0;
}
