// SPDX-License-Identifier: MIT
#pragma once

// Several PCG streams drawn side by side in the lanes of vectors, each lane
// deciding its trials' verdicts from the raw 64-bit outputs. The kernels
// are written once and compiled for every instruction set the build can
// target (x86: SSE4, AVX2, AVX-512; Arm: NEON, SVE, SVE2; a scalar
// fallback everywhere); the best one this processor runs is picked at run
// time. Every lane draws exactly what a PcgRandom on its stream would draw
// and reaches the literal tests' verdicts, so a count over the lanes equals
// the count over the streams one after the other.

#include <cstdint>
#include <string>
#include <vector>

namespace hq::lanes {

// The most streams any target draws at once (two vectors of eight on
// AVX-512).
constexpr int kMaxWidth = 16;

// The pcg64 states and increments of a group's streams, in 64-bit halves.
struct LaneStates {
  std::uint64_t hi[kMaxWidth], lo[kMaxWidth], incHi[kMaxWidth], incLo[kMaxWidth];
};

// The instruction sets compiled in that this processor runs, best first,
// as Highway target bits.
std::vector<std::int64_t> Targets();
std::string TargetName(std::int64_t target);
// Makes every later count run on `target` (one of Targets()); 0 lets the
// processor's best one run again. Not while counts run.
void Force(std::int64_t target);
// The target the counts run on now.
std::int64_t Current();
// Whether the engine should draw in lanes here: a target was forced, or
// the current one beats one stream at a time (a narrow target does not).
bool Pay();
// Streams a group of the current target draws at once (1 to kMaxWidth).
int Width();

// Draws and tests `trials` trials of n points in each of Width() streams,
// advancing them; lane l counts only its first limits[l] trials (all of
// them without limits). Returns the successes of all lanes, and writes each
// lane's to perLane[0 .. Width() - 1] when given.
std::uint64_t Count(int method, int n, LaneStates& states, std::int32_t trials, const std::int32_t* limits = nullptr,
                    std::uint64_t* perLane = nullptr);

// The same tests on given raw outputs: point j of trial t in lane l is
// outputs[(t * n + j) * Width() + l]. Writes each lane's successes to
// perLane[0 .. Width() - 1]. For holding the lanes to the literal tests.
void CountGiven(int method, int n, const std::uint64_t* outputs, std::int32_t trials, std::uint64_t* perLane);

// The point PcgRandom makes of a raw output: its top 53 bits as a
// fraction of a turn.
inline double ToPoint(std::uint64_t output) { return static_cast<double>(output >> 11) * 0x1.0p-53; }

}  // namespace hq::lanes
