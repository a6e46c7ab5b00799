#pragma once

// Eight PCG streams drawn side by side in the lanes of 512-bit vectors,
// each lane running its method's fast trial test on its own points. Every
// lane draws exactly what a PcgRandom on its stream would draw and reaches
// the same verdicts as the kernels, so a count over the lanes equals the
// count over the eight streams one after the other.

#include <cstdint>

namespace hq::lanes {

constexpr int kLanes = 8;

// The pcg64 states and increments of the lanes, in 64-bit halves.
struct Streams {
  std::uint64_t hi[kLanes], lo[kLanes], incHi[kLanes], incLo[kLanes];
};

// True when this build has the lanes and the processor runs them.
bool Available();

// Draws and tests `trials` trials of n points in every lane, advancing the
// streams; returns the successes of all lanes. Needs Available().
std::uint64_t Count(int method, int n, Streams& streams, std::int32_t trials);

// The same test on given points: trial t's point j of lane l at
// points[(t * n + j) * kLanes + l]. For holding the lanes to the kernels.
std::uint64_t CountGiven(int method, int n, const double* points, std::int32_t trials);

}  // namespace hq::lanes
