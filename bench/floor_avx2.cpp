// SPDX-License-Identifier: MIT
// The floor on processors with AVX2 but not AVX-512: four streams to a
// 256-bit vector, each 64-bit multiply built from 32-bit ones, unsigned
// order as signed order of the outputs with the top bit flipped. Built
// with AVX2; called only where the processor has it.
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

// Steps four 128-bit states N times a trial, each trial going on from where the last one left
// them, and decides it from four running extremes.
template <int N>
std::uint64_t Count(__m256i hi, __m256i lo, __m256i incHi, __m256i incLo, std::int64_t trials) {
  const __m256i low32 = _mm256_set1_epi64x(0xFFFFFFFF);
  const __m256i b0 = _mm256_set1_epi64x(kMulLo & 0xFFFFFFFF), b1 = _mm256_set1_epi64x(kMulLo >> 32);
  const __m256i h0 = _mm256_set1_epi64x(kMulHi & 0xFFFFFFFF), h1 = _mm256_set1_epi64x(kMulHi >> 32);
  const __m256i i0 = _mm256_and_si256(incLo, low32), i1 = _mm256_srli_epi64(incLo, 32);
  const __m256i top = _mm256_set1_epi64x(INT64_MIN), sixtyFour = _mm256_set1_epi64x(64);
  const __m256i half = _mm256_set1_epi64x(std::int64_t{1} << 52);
  __m256i successes = _mm256_setzero_si256();
  for (std::int64_t t = 0; t < trials; ++t) {
    // Unsigned extremes kept with the top bit flipped.
    __m256i umin = _mm256_set1_epi64x(INT64_MAX), umax = top;
    __m256i smin = _mm256_set1_epi64x(INT64_MAX), smax = top;
    for (int j = 0; j < N; ++j) {
      const __m256i a1 = _mm256_srli_epi64(lo, 32);
      const __m256i p00 = _mm256_mul_epu32(lo, b0), p01 = _mm256_mul_epu32(lo, b1);
      const __m256i p10 = _mm256_mul_epu32(a1, b0), p11 = _mm256_mul_epu32(a1, b1);
      // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is 2^64 - 2^32.
      const __m256i t0 = _mm256_add_epi64(p00, i0);
      // Four terms below 2^32: the lower half becomes the upper half of the new low word, and what
      // lies above it is the carry into the high word.
      const __m256i mid =
          _mm256_add_epi64(_mm256_add_epi64(_mm256_srli_epi64(t0, 32), i1),
                           _mm256_add_epi64(_mm256_and_si256(p01, low32), _mm256_and_si256(p10, low32)));
      __m256i h = _mm256_add_epi64(_mm256_add_epi64(p11, _mm256_srli_epi64(p01, 32)),
                                   _mm256_add_epi64(_mm256_srli_epi64(p10, 32), _mm256_srli_epi64(mid, 32)));
      // Products with a high word reach only the new high word, so their low 64 bits are enough.
      // They need both old words, before either is replaced.
      h = _mm256_add_epi64(h, _mm256_add_epi64(_mm256_add_epi64(MulLow(lo, h0, h1), MulLow(hi, b0, b1)), incHi));
      lo = _mm256_blend_epi32(t0, _mm256_slli_epi64(mid, 32), 0xAA);
      hi = h;
      const __m256i x = _mm256_xor_si256(hi, lo), r = _mm256_srli_epi64(hi, 58);
      // With r = 0 the left shift is by 64, for which sllv gives zero, so x comes through
      // unchanged.
      const __m256i out =
          _mm256_or_si256(_mm256_srlv_epi64(x, r), _mm256_sllv_epi64(x, _mm256_sub_epi64(sixtyFour, r)));
      const __m256i flipped = _mm256_xor_si256(out, top);
      umin = Min(umin, flipped);
      umax = Max(umax, flipped);
      // In signed order, when outputs fall on both sides of 2^63, the least is the smallest at or
      // above it and the greatest is the largest below it.
      smin = Min(smin, out);
      smax = Max(smax, out);
    }
    umin = _mm256_xor_si256(umin, top);
    umax = _mm256_xor_si256(umax, top);
    const __m256i spread = _mm256_sub_epi64(_mm256_srli_epi64(umax, 11), _mm256_srli_epi64(umin, 11));
    // As fractions of the range, 0.1, 0.2 and 0.9 have spread 0.8 but gap 0.9 - 0.2 = 0.7, a
    // success; 0, 0.4 and 0.7 have spread 0.7 and gap 0.3, a failure.
    const __m256i gap = _mm256_sub_epi64(_mm256_srli_epi64(smin, 11), _mm256_srli_epi64(smax, 11));
    // spread <= half, or gap >= half
    const __m256i ok = _mm256_or_si256(_mm256_xor_si256(_mm256_cmpgt_epi64(spread, half), _mm256_set1_epi64x(-1)),
                                       _mm256_xor_si256(_mm256_cmpgt_epi64(half, gap), _mm256_set1_epi64x(-1)));
    // A lane of ok is -1 for a success, so subtracting it adds one.
    successes = _mm256_sub_epi64(successes, ok);
  }
  alignas(32) std::uint64_t lanes[4];
  _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), successes);
  return lanes[0] + lanes[1] + lanes[2] + lanes[3];
}

}  // namespace

std::uint64_t FloorCountAvx2(int n, std::uint64_t seed, std::int64_t trials) {
  // Four unrelated streams of the seed, odd increments.
  alignas(32) std::uint64_t v[4][4];
  for (int l = 0; l < 4; ++l) {
    // Neighbouring seeds start from separate values: seed 0 takes 1 to 4, seed 1 takes 5 to 8.
    std::uint64_t z = seed * 4 + static_cast<std::uint64_t>(l) + 1;
    for (auto& row : v) {
      z = (z ^ (z >> 31)) * 0x9E3779B97F4A7C15ULL;
      row[l] = z;
    }
    v[3][l] |= 1;
  }
  const auto load = [](const std::uint64_t* p) { return _mm256_load_si256(reinterpret_cast<const __m256i*>(p)); };
  return n == 3 ? Count<3>(load(v[0]), load(v[1]), load(v[2]), load(v[3]), trials)
                : Count<10>(load(v[0]), load(v[1]), load(v[2]), load(v[3]), trials);
}

}  // namespace hq::bench
