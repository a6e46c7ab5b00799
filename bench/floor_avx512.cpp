// SPDX-License-Identifier: MIT
// Built with AVX-512F and DQ; called only where the processor has them.
// GCC 12 warns about the undefined vector its own intrinsics start from.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop

#include "bench/floor.h"

namespace hq::bench {
namespace {

// Counts the trials whose random points all fit in half a circle, eight pcg64 streams to a vector.
// CountGroups turns the seed into states and odd increments; Count steps the states in place, N
// draws a trial, and keeps just the extremes of the outputs, which decide the trial. The lane
// counts are summed at the end. FloorAvailable must hold before FloorCount is called.
template <int N, int G>
std::uint64_t Count(__m512i* hi, __m512i* lo, const __m512i* incHi, const __m512i* incLo, std::int64_t trials) {
  const __m512i low32 = _mm512_set1_epi64(0xFFFFFFFF);
  const __m512i b0 = _mm512_set1_epi64(kMulLo & 0xFFFFFFFF), b1 = _mm512_set1_epi64(kMulLo >> 32);
  const __m512i mulHi = _mm512_set1_epi64(static_cast<long long>(kMulHi));
  const __m512i mulLo = _mm512_set1_epi64(static_cast<long long>(kMulLo));
  const __m512i half = _mm512_set1_epi64(std::int64_t{1} << 52);
  __m512i i0[G], i1[G], successes[G];
  for (int g = 0; g < G; ++g) {
    i0[g] = _mm512_and_si512(incLo[g], low32);
    i1[g] = _mm512_srli_epi64(incLo[g], 32);
    successes[g] = _mm512_setzero_si512();
  }
  for (std::int64_t t = 0; t < trials; ++t) {
    __m512i umin[G], umax[G], smin[G], smax[G];
    for (int g = 0; g < G; ++g) {
      umin[g] = _mm512_set1_epi64(-1);
      umax[g] = _mm512_setzero_si512();
      smin[g] = _mm512_set1_epi64(INT64_MAX);
      smax[g] = _mm512_set1_epi64(INT64_MIN);
    }
    // Unrolled, as the engine's loop over the points is.
#pragma GCC unroll 10
    for (int j = 0; j < N; ++j) {
      for (int g = 0; g < G; ++g) {
        const __m512i a1 = _mm512_srli_epi64(lo[g], 32);
        const __m512i p00 = _mm512_mul_epu32(lo[g], b0), p01 = _mm512_mul_epu32(lo[g], b1);
        const __m512i p10 = _mm512_mul_epu32(a1, b0), p11 = _mm512_mul_epu32(a1, b1);
        // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is below 2^64. The carry into the next 32
        // bits goes on through mid.
        const __m512i t0 = _mm512_add_epi64(p00, i0[g]);
        const __m512i mid =
            _mm512_add_epi64(_mm512_add_epi64(_mm512_srli_epi64(t0, 32), i1[g]),
                             _mm512_add_epi64(_mm512_and_si512(p01, low32), _mm512_and_si512(p10, low32)));
        __m512i h = _mm512_add_epi64(_mm512_add_epi64(p11, _mm512_srli_epi64(p01, 32)),
                                     _mm512_add_epi64(_mm512_srli_epi64(p10, 32), _mm512_srli_epi64(mid, 32)));
        // The cross products land at bit 64, so their low halves suffice, and hi times mulHi falls
        // beyond bit 128. Must read the old lo and hi, before both are overwritten below.
        h = _mm512_add_epi64(
            h, _mm512_add_epi64(_mm512_add_epi64(_mm512_mullo_epi64(lo[g], mulHi), _mm512_mullo_epi64(hi[g], mulLo)),
                                incHi[g]));
        lo[g] = _mm512_mask_blend_epi32(0xAAAA, t0, _mm512_slli_epi64(mid, 32));
        hi[g] = h;
        const __m512i out = _mm512_rorv_epi64(_mm512_xor_si512(hi[g], lo[g]), _mm512_srli_epi64(hi[g], 58));
        umin[g] = _mm512_min_epu64(umin[g], out);
        umax[g] = _mm512_max_epu64(umax[g], out);
        smin[g] = _mm512_min_epi64(smin[g], out);
        smax[g] = _mm512_max_epi64(smax[g], out);
      }
    }
    for (int g = 0; g < G; ++g) {
      const __m512i spread = _mm512_sub_epi64(_mm512_srli_epi64(umax[g], 11), _mm512_srli_epi64(umin[g], 11));
      // Signed order puts the upper half circle first, so this is the distance from the last point
      // below one half to the first above it. Points at 0.1, 0.2 and 0.9 of a turn spread 0.8, too
      // wide, but the gap 0.9 - 0.2 = 0.7 shows they fit across zero. With all points in one half
      // the gap is at most 0 and spread decides.
      const __m512i gap = _mm512_sub_epi64(_mm512_srli_epi64(smin[g], 11), _mm512_srli_epi64(smax[g], 11));
      const __mmask8 ok = _mm512_cmple_epi64_mask(spread, half) | _mm512_cmpge_epi64_mask(gap, half);
      successes[g] = _mm512_mask_sub_epi64(successes[g], ok, successes[g], _mm512_set1_epi64(-1));
    }
  }
  std::uint64_t total = 0;
  for (int g = 0; g < G; ++g) total += static_cast<std::uint64_t>(_mm512_reduce_add_epi64(successes[g]));
  return total;
}

template <int G>
std::uint64_t CountGroups(int n, std::uint64_t seed, std::int64_t trials) {
  // 8 G unrelated streams of the seed, odd increments.
  alignas(64) std::uint64_t v[4][8 * G];
  for (int l = 0; l < 8 * G; ++l) {
    // Successive seeds take adjoining ranges: with G = 2, seed 0 gives 1 to 16 and seed 1 gives 17
    // to 32. The 1 added keeps seed 0 from starting at zero, which the mixing would leave zero.
    std::uint64_t z = seed * 8 * G + static_cast<std::uint64_t>(l) + 1;
    for (auto& row : v) {
      z = (z ^ (z >> 31)) * 0x9E3779B97F4A7C15ULL;
      row[l] = z;
    }
    v[3][l] |= 1;
  }
  __m512i s[4][G];
  for (int r = 0; r < 4; ++r)
    for (int g = 0; g < G; ++g) s[r][g] = _mm512_load_si512(v[r] + 8 * g);
  // Any n but 3 runs as 10 points.
  return n == 3 ? Count<3, G>(s[0], s[1], s[2], s[3], trials) : Count<10, G>(s[0], s[1], s[2], s[3], trials);
}

}  // namespace

// DQ is needed for the 64-bit _mm512_mullo_epi64.
bool FloorAvailable() { return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq"); }

bool FloorAvx2Available() { return __builtin_cpu_supports("avx2"); }

std::uint64_t FloorCount(int n, std::uint64_t seed, std::int64_t trials, int groups) {
  return groups == 2 ? CountGroups<2>(n, seed, trials) : CountGroups<1>(n, seed, trials);
}

}  // namespace hq::bench
