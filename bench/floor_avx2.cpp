// SPDX-License-Identifier: MIT
// The floor on processors with AVX2 but not AVX-512: four streams to a
// 256-bit vector, each 64-bit multiply built from 32-bit ones, unsigned
// order as signed order of the outputs with the top bit flipped. One or two
// vectors of streams a thread, stepped side by side, so that one vector's
// multiplies may wait while the other's work goes on. Built with AVX2;
// called only where the processor has it.
#include <immintrin.h>

#include "bench/floor.h"

namespace hq::bench {
namespace {

// a * c mod 2^64, c split into its 32-bit halves.
inline __m256i MulLow(__m256i a, __m256i c0, __m256i c1) {
  // The product of the two upper halves would start at bit 64, so it is left out; a carry lost
  // from this sum would land there too.
  const __m256i cross = _mm256_add_epi64(_mm256_mul_epu32(_mm256_srli_epi64(a, 32), c0), _mm256_mul_epu32(a, c1));
  return _mm256_add_epi64(_mm256_mul_epu32(a, c0), _mm256_slli_epi64(cross, 32));
}

// AVX2 compares 64-bit lanes only as signed, so unsigned extremes need operands with the top bit
// flipped.
inline __m256i Min(__m256i a, __m256i b) { return _mm256_blendv_epi8(a, b, _mm256_cmpgt_epi64(a, b)); }
inline __m256i Max(__m256i a, __m256i b) { return _mm256_blendv_epi8(b, a, _mm256_cmpgt_epi64(a, b)); }

template <int N, int G>
std::uint64_t Count(__m256i* hi, __m256i* lo, const __m256i* incHi, const __m256i* incLo, std::int64_t trials) {
  const __m256i low32 = _mm256_set1_epi64x(0xFFFFFFFF);
  const __m256i b0 = _mm256_set1_epi64x(kMulLo & 0xFFFFFFFF), b1 = _mm256_set1_epi64x(kMulLo >> 32);
  const __m256i h0 = _mm256_set1_epi64x(kMulHi & 0xFFFFFFFF), h1 = _mm256_set1_epi64x(kMulHi >> 32);
  const __m256i top = _mm256_set1_epi64x(INT64_MIN), sixtyFour = _mm256_set1_epi64x(64);
  const __m256i half = _mm256_set1_epi64x(std::int64_t{1} << 52);
  __m256i i0[G], i1[G], successes[G];
  for (int g = 0; g < G; ++g) {
    i0[g] = _mm256_and_si256(incLo[g], low32);
    i1[g] = _mm256_srli_epi64(incLo[g], 32);
    successes[g] = _mm256_setzero_si256();
  }
  for (std::int64_t t = 0; t < trials; ++t) {
    // Unsigned extremes kept with the top bit flipped.
    __m256i umin[G], umax[G], smin[G], smax[G];
    for (int g = 0; g < G; ++g) {
      umin[g] = smin[g] = _mm256_set1_epi64x(INT64_MAX);
      umax[g] = smax[g] = top;
    }
    // Unrolled, as the engine's loop over the points is.
#pragma GCC unroll 10
    for (int j = 0; j < N; ++j) {
      for (int g = 0; g < G; ++g) {
        const __m256i a1 = _mm256_srli_epi64(lo[g], 32);
        const __m256i p00 = _mm256_mul_epu32(lo[g], b0), p01 = _mm256_mul_epu32(lo[g], b1);
        const __m256i p10 = _mm256_mul_epu32(a1, b0), p11 = _mm256_mul_epu32(a1, b1);
        const __m256i t0 = _mm256_add_epi64(p00, i0[g]);
        const __m256i mid =
            _mm256_add_epi64(_mm256_add_epi64(_mm256_srli_epi64(t0, 32), i1[g]),
                             _mm256_add_epi64(_mm256_and_si256(p01, low32), _mm256_and_si256(p10, low32)));
        __m256i h = _mm256_add_epi64(_mm256_add_epi64(p11, _mm256_srli_epi64(p01, 32)),
                                     _mm256_add_epi64(_mm256_srli_epi64(p10, 32), _mm256_srli_epi64(mid, 32)));
        h = _mm256_add_epi64(
            h, _mm256_add_epi64(_mm256_add_epi64(MulLow(lo[g], h0, h1), MulLow(hi[g], b0, b1)), incHi[g]));
        lo[g] = _mm256_blend_epi32(t0, _mm256_slli_epi64(mid, 32), 0xAA);
        hi[g] = h;
        const __m256i x = _mm256_xor_si256(hi[g], lo[g]), r = _mm256_srli_epi64(hi[g], 58);
        const __m256i out =
            _mm256_or_si256(_mm256_srlv_epi64(x, r), _mm256_sllv_epi64(x, _mm256_sub_epi64(sixtyFour, r)));
        const __m256i flipped = _mm256_xor_si256(out, top);
        umin[g] = Min(umin[g], flipped);
        umax[g] = Max(umax[g], flipped);
        smin[g] = Min(smin[g], out);
        smax[g] = Max(smax[g], out);
      }
    }
    for (int g = 0; g < G; ++g) {
      const __m256i least = _mm256_xor_si256(umin[g], top), most = _mm256_xor_si256(umax[g], top);
      const __m256i spread = _mm256_sub_epi64(_mm256_srli_epi64(most, 11), _mm256_srli_epi64(least, 11));
      const __m256i gap = _mm256_sub_epi64(_mm256_srli_epi64(smin[g], 11), _mm256_srli_epi64(smax[g], 11));
      // spread <= half, or gap >= half
      const __m256i ok = _mm256_or_si256(_mm256_xor_si256(_mm256_cmpgt_epi64(spread, half), _mm256_set1_epi64x(-1)),
                                         _mm256_xor_si256(_mm256_cmpgt_epi64(half, gap), _mm256_set1_epi64x(-1)));
      successes[g] = _mm256_sub_epi64(successes[g], ok);
    }
  }
  alignas(32) std::uint64_t lanes[4];
  std::uint64_t total = 0;
  for (int g = 0; g < G; ++g) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), successes[g]);
    total += lanes[0] + lanes[1] + lanes[2] + lanes[3];
  }
  return total;
}

template <int G>
std::uint64_t CountGroups(int n, std::uint64_t seed, std::int64_t trials) {
  // 4 G unrelated streams of the seed, odd increments.
  alignas(32) std::uint64_t v[4][4 * G];
  for (int l = 0; l < 4 * G; ++l) {
    std::uint64_t z = seed * 4 * G + static_cast<std::uint64_t>(l) + 1;
    for (auto& row : v) {
      z = (z ^ (z >> 31)) * 0x9E3779B97F4A7C15ULL;
      row[l] = z;
    }
    v[3][l] |= 1;
  }
  __m256i s[4][G];
  for (int r = 0; r < 4; ++r)
    for (int g = 0; g < G; ++g) s[r][g] = _mm256_load_si256(reinterpret_cast<const __m256i*>(v[r] + 4 * g));
  return n == 3 ? Count<3, G>(s[0], s[1], s[2], s[3], trials) : Count<10, G>(s[0], s[1], s[2], s[3], trials);
}

}  // namespace

std::uint64_t FloorCountAvx2(int n, std::uint64_t seed, std::int64_t trials, int groups) {
  return groups == 2 ? CountGroups<2>(n, seed, trials) : CountGroups<1>(n, seed, trials);
}

}  // namespace hq::bench
