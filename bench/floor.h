// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace hq::bench {

// pcg64's 128-bit multiplier, high and low halves, as both floors step it.
constexpr std::uint64_t kMulHi = 2549297995355413924ULL;
constexpr std::uint64_t kMulLo = 4865540595714422341ULL;

// The floor the engine is measured against: pcg64 streams drawn in the
// lanes of 512-bit vectors, eight to a vector, Method 3's verdict decided
// by integer minima and maxima of the raw outputs, nothing but the count
// kept. Written apart from the engine, with AVX-512 intrinsics. Steps
// `groups` (1 or 2) vectors side by side and returns the successes of
// `trials` trials of n points (3 or 10) in each of their 8 * groups streams.
bool FloorAvailable();
std::uint64_t FloorCount(int n, std::uint64_t seed, std::int64_t trials, int groups);

// The same in four lanes of 256-bit vectors with AVX2 (floor_avx2.cpp), for
// processors without AVX-512 and for the engine's AVX2 kernels forced where
// it has it; FloorCountAvx2 steps `groups` (1 or 2) vectors of four streams
// side by side, 4 * groups streams, and returns the successes of them all.
bool FloorAvx2Available();
std::uint64_t FloorCountAvx2(int n, std::uint64_t seed, std::int64_t trials, int groups);

}  // namespace hq::bench
