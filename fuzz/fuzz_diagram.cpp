// Any line of any length and any field value from 1 to 10, drawn into a
// 129 x 129 image: no crash, no undefined behaviour, and nothing drawn
// outside the image (a guard band around it stays as it was).
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "sample_diagram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int pointCount = data[0] % 10 + 1;
  const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);

  constexpr int kSide = 129, kGuard = 8, kStride = kSide + 2 * kGuard;
  constexpr std::uint32_t kSentinel = 0xFF123456;
  std::vector<std::uint32_t> buffer(kStride * kStride, kSentinel);
  {
    QImage image(reinterpret_cast<uchar*>(buffer.data() + kGuard * kStride + kGuard), kSide, kSide,
                 kStride * 4, QImage::Format_RGB32);
    try {
      DrawSample(image, line, pointCount);
    } catch (const std::overflow_error&) {
      // A value too large for a float: the drawing stops there.
    }
  }
  for (int y = 0; y < kStride; ++y)
    for (int x = 0; x < kStride; ++x) {
      const bool inside = x >= kGuard && x < kGuard + kSide && y >= kGuard && y < kGuard + kSide;
      if (!inside && buffer[static_cast<std::size_t>(y * kStride + x)] != kSentinel) std::abort();
    }
  return 0;
}
