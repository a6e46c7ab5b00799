// SPDX-License-Identifier: MIT
// The lanes' kernels, written once for every vector width and compiled by
// Highway for each target (this file includes itself once per target).
//
// A point is x = k / 2^53 with k the top 53 bits of a raw output, so every
// difference of two points, and every point plus or minus one half, is
// exact; only Method 3's X[0] + 1.0 rounds (to an even multiple of 2^-52).
// The verdicts therefore follow from four integers per trial: the smallest
// and largest output (unsigned order) and, in signed order, the largest
// output below one half and the smallest at or above it (the outputs with
// the top bit set are the negative ones). With H = 2^52 (one half in
// steps of 2^-53), d = hi - lo and g = minUpper - maxLower, where both
// halves hold a point:
// - Methods 1 and 2: d < H.
// - Method 3: the wrap-around gap R(lo) + 2H - hi >= H, where R(lo) is lo
//   rounded as lo + 1.0 rounds, or the gap across one half g >= H. With all
//   points in one half the wrap-around gap alone decides, and it holds.
// - Method 4: d <= H or g >= H, except that the sweep's tie rules can
//   decide otherwise where d == H or g == H exactly; a lane that meets such
//   a trial is counted again through the literal test (lanes_exact.h).
// All targets but SVE and the scalar fallback keep these extremes of the
// outputs' top 32 bits only, which decide all but a few trials in 2^32 and
// send those to the literal test too (DecideNarrow).
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "simulation/lanes_hwy.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep
#include <hwy/highway.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <utility>

#include "simulation/lanes.h"
#include "simulation/lanes_dispatch.h"
#include "simulation/lanes_exact.h"
#if HWY_TARGET == HWY_WASM
#include "simulation/lanes_wasm.h"
#endif

HWY_BEFORE_NAMESPACE();
namespace hq::lanes {
namespace HWY_NAMESPACE {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

using DU = hn::CappedTag<std::uint64_t, kMaxWidth>;
using DI = hn::RebindToSigned<DU>;
using D32 = hn::Repartition<std::uint32_t, DU>;
using VU = hn::Vec<DU>;
using VI = hn::Vec<DI>;

#undef HQ_LANES_AVX3
#undef HQ_LANES_SVE
#if HWY_TARGET == HWY_AVX3 || HWY_TARGET == HWY_AVX3_DL
#define HQ_LANES_AVX3 1
#else
#define HQ_LANES_AVX3 0
#endif
#if HWY_TARGET == HWY_SVE || HWY_TARGET == HWY_SVE2 || HWY_TARGET == HWY_SVE_256 || HWY_TARGET == HWY_SVE2_128
#define HQ_LANES_SVE 1
#else
#define HQ_LANES_SVE 0
#endif
// 64-bit multiplies and unsigned 64-bit minima in one instruction.
constexpr bool kWideMultiply = HQ_LANES_AVX3 || HQ_LANES_SVE;
// Vectors whose 64-bit lanes are pairs of 32-bit lanes too: all but the
// scalar fallback's single lane.
#undef HQ_LANES_HALVES
#define HQ_LANES_HALVES (HWY_TARGET != HWY_SCALAR)
// The extremes are kept of the outputs' top 32 bits in 32-bit lanes, one
// instruction each where a 64-bit minimum takes a compare and a select (x86
// before AVX-512, the 128-bit targets), and their verdict takes fewer than
// the 64-bit one (AVX-512 measured 3 to 12% faster); DecideNarrow says what
// they decide. SVE keeps 64-bit ones, unmeasured.
#undef HQ_LANES_NARROW
#define HQ_LANES_NARROW (HQ_LANES_HALVES && !HQ_LANES_SVE)
constexpr bool kNarrowExtremes = HQ_LANES_NARROW;

// pcg64's multiplier, in halves and quarters.
constexpr std::uint64_t kMulHi = 2549297995355413924ULL;
constexpr std::uint64_t kMulLo = 4865540595714422341ULL;
// One half turn in steps of 2^-53; the narrow extremes go without it.
[[maybe_unused]] constexpr std::int64_t kHalf = std::int64_t{1} << 52;

// (a mod 2^32) * (b mod 2^32), in full.
HWY_INLINE VU Mul32(VU a, VU b) {
#if HWY_TARGET == HWY_SCALAR
  return hn::Set(DU(), (hn::GetLane(a) & 0xFFFFFFFFu) * (hn::GetLane(b) & 0xFFFFFFFFu));
#elif HWY_TARGET == HWY_WASM
  return wasm::Mul32(a, b);
#else
  const D32 d32;
  return hn::MulEven(hn::BitCast(d32, a), hn::BitCast(d32, b));
#endif
}

// a * c mod 2^64 (for the scalar fallback's cross terms).
[[maybe_unused]] HWY_INLINE VU MulLow(VU a, VU aHigh32, std::uint64_t c) {
  const DU du;
  const VU cross = hn::Add(Mul32(aHigh32, hn::Set(du, c & 0xFFFFFFFFu)), Mul32(a, hn::Set(du, c >> 32)));
  return hn::Add(Mul32(a, hn::Set(du, c & 0xFFFFFFFFu)), hn::ShiftLeft<32>(cross));
}

constexpr std::uint64_t SwapHalves(std::uint64_t c) { return (c << 32) | (c >> 32); }

// lo * kMulHi + hi * kMulLo mod 2^64, the cross terms of a step.
HWY_INLINE VU Cross(VU lo, VU lo1, VU hi) {
  const DU du;
  if constexpr (kWideMultiply) {
    (void)lo1;
    return hn::Add(hn::Mul(lo, hn::Set(du, kMulHi)), hn::Mul(hi, hn::Set(du, kMulLo)));
  }
#if HQ_LANES_HALVES
  else {
    // The four 32 x 32-bit products that reach only the high half count
    // with their low 32 bits: two 32-bit multiplies take them all, each
    // lane's halves against the multipliers' halves swapped.
    const D32 d32;
    const VU x =
        hn::BitCast(du, hn::Add(hn::Mul(hn::BitCast(d32, lo), hn::BitCast(d32, hn::Set(du, SwapHalves(kMulHi)))),
                                hn::Mul(hn::BitCast(d32, hi), hn::BitCast(d32, hn::Set(du, SwapHalves(kMulLo))))));
    const VU low32 = hn::Set(du, 0xFFFFFFFFu);
    const VU cross = hn::Add(hn::ShiftLeft<32>(x), hn::AndNot(low32, x));
    return hn::Add(hn::Add(Mul32(lo, hn::Set(du, kMulHi & 0xFFFFFFFFu)), Mul32(hi, hn::Set(du, kMulLo & 0xFFFFFFFFu))),
                   cross);
  }
#else
  else {
    return hn::Add(MulLow(lo, lo1, kMulHi), MulLow(hi, hn::ShiftRight<32>(hi), kMulLo));
  }
#endif
}

HWY_INLINE VU RotateRight(VU x, VU r) {
#if HQ_LANES_AVX3
  return VU{_mm512_rorv_epi64(x.raw, r.raw)};
#elif HWY_TARGET == HWY_WASM
  return wasm::RotateRight(x, r);
#elif HWY_TARGET == HWY_AVX2
  // x86's variable shifts make 0 of a shift by 64.
  return hn::Or(hn::Shr(x, r), hn::Shl(x, hn::Sub(hn::Set(DU(), 64), r)));
#else
  const DU du;
  return hn::Or(hn::Shr(x, r), hn::Shl(x, hn::And(hn::Sub(hn::Zero(du), r), hn::Set(du, 63))));
#endif
}

// SVE's vectors have no size known to the compiler, so they may not be
// members: the streams, the extremes and the verdicts live in locals.

// One pcg64 step in every lane, state := state * multiplier + increment
// (mod 2^128), and the XSL-RR output of the new state. The increment's low
// half enters the 32-bit partial products (incLow32, incHigh32), whose sums
// carry it into the high half for free.
HWY_INLINE VU Step(VU& hi, VU& lo, VU incHi, VU incLow32, VU incHigh32) {
  const DU du;
  const VU low32 = hn::Set(du, 0xFFFFFFFFu);
  const VU b0 = hn::Set(du, kMulLo & 0xFFFFFFFFu), b1 = hn::Set(du, kMulLo >> 32);
  const VU a = lo, a1 = hn::ShiftRight<32>(lo);
  const VU p00 = Mul32(a, b0), p01 = Mul32(a, b1), p10 = Mul32(a1, b0), p11 = Mul32(a1, b1);
  const VU t0 = hn::Add(p00, incLow32);
  VU upper, carried;
  if constexpr (kWideMultiply) {
    // Wide multiplies leave the step's chain of dependent operations the
    // bound: the middle 32 bits summed in a tree.
    const VU mid =
        hn::Add(hn::Add(hn::ShiftRight<32>(t0), incHigh32), hn::Add(hn::And(p01, low32), hn::And(p10, low32)));
    carried = hn::Add(hn::Add(p11, hn::ShiftRight<32>(p01)), hn::Add(hn::ShiftRight<32>(p10), hn::ShiftRight<32>(mid)));
    carried = hn::Add(carried, incHi);
    upper = hn::ShiftLeft<32>(mid);
  } else {
    // Fewer operations where they are the bound. None of these sums passes
    // 2^64: p10 + 2 (2^32 - 1) and p01 + 2^32 - 1 are below it.
    const VU t1 = hn::Add(hn::Add(p10, incHigh32), hn::ShiftRight<32>(t0));
    const VU t2 = hn::Add(hn::And(t1, low32), p01);
    carried = hn::Add(hn::Add(p11, incHi), hn::Add(hn::ShiftRight<32>(t1), hn::ShiftRight<32>(t2)));
    upper = hn::ShiftLeft<32>(t2);
  }
  hi = hn::Add(carried, Cross(a, a1, hi));
#if HQ_LANES_HALVES
  const D32 d32;
  lo = hn::BitCast(du, hn::OddEven(hn::BitCast(d32, upper), hn::BitCast(d32, t0)));
#else
  lo = hn::Or(upper, hn::And(t0, low32));
#endif
  return RotateRight(hn::Xor(hi, lo), hn::ShiftRight<58>(hi));
}

// The lanes' points: drawn from their streams, or given (Width() lanes a
// point, in order).
template <bool kGiven>
HWY_INLINE VU Draw(VU& hi, VU& lo, VU incHi, VU incLow32, VU incHigh32, const std::uint64_t*& given) {
  if constexpr (kGiven) {
    const DU du;
    const VU v = hn::LoadU(du, given);
    given += hn::Lanes(du);
    return v;
  } else {
    return Step(hi, lo, incHi, incLow32, incHigh32);
  }
}

// The top 53 bits of an output, as a signed number.
[[maybe_unused]] HWY_INLINE VI Point(VI v) { return hn::BitCast(DI(), hn::ShiftRight<11>(hn::BitCast(DU(), v))); }

// A trial's extremes of the outputs. In 64-bit lanes: least and most in
// unsigned order, maxLower and minUpper in signed order. Narrow (32-bit
// lanes): least and most hold in their odd (upper) halves the unsigned
// extremes of the outputs' top 32 bits, and in their even halves those of
// the top 32 bits with the top bit flipped, whose order is the signed one.
HWY_INLINE void Reset(VI& least, VI& most, VI& maxLower, VI& minUpper) {
  const DI di;
  least = hn::Set(di, -1);
  most = hn::Zero(di);
  maxLower = hn::Set(di, INT64_MIN);
  minUpper = hn::Set(di, INT64_MAX);
}

template <int Method>
HWY_INLINE void Extend(VU output, VI& least, VI& most, VI& maxLower, VI& minUpper) {
  const DU du;
  const DI di;
#if HQ_LANES_NARROW
  (void)maxLower;
  (void)minUpper;
  const D32 d32;
  auto v = hn::BitCast(d32, output);
  if constexpr (Method >= 3) v = hn::Xor(hn::DupOdd(v), hn::BitCast(d32, hn::Set(du, 0x80000000u)));
  least = hn::BitCast(di, hn::Min(hn::BitCast(d32, least), v));
  most = hn::BitCast(di, hn::Max(hn::BitCast(d32, most), v));
#else
  {
    least = hn::BitCast(di, hn::Min(hn::BitCast(du, least), output));
    most = hn::BitCast(di, hn::Max(hn::BitCast(du, most), output));
    if constexpr (Method >= 3) {
      const VI s = hn::BitCast(di, output);
      maxLower = hn::Max(maxLower, s);
      minUpper = hn::Min(minUpper, s);
    }
  }
#endif
}

#if HQ_LANES_NARROW
// A trial's verdict in every lane and whether the literal test must decide
// it, as all ones or zero, from the narrow extremes. Their difference holds
// in its odd halves D, the spread of the top 32 bits, and in its even ones
// S, the same spread of the points turned by half a turn: 2^32 - G where
// both halves hold a point, G the gap across one half in top 32 bits, and
// D where one half holds them all. An exact difference d of two points (in
// steps of 2^-53) differs from D 2^21 by less than 2^21, so d < H where
// D < 2^31 and d > H where D > 2^31; Method 3's rounding moves the
// wrap-around gap by one step more, so D = 2^31 + 1 is in doubt there too.
// So the points lie in a half where D < 2^31 or S < 2^31 (the verdicts of
// Methods 3 and 4, given by the top bits alone), and a trial is in doubt
// where D or S is 2^31 (or 2^31 + 1 for Method 3): a few times in 2^32.
template <int Method>
HWY_INLINE void DecideNarrow(VI least, VI most, VI& success, VI& doubtful) {
  const DU du;
  const DI di;
  const D32 d32;
  const auto boundary = hn::Set(d32, 0x80000000u);
  const VU z = hn::BitCast(du, hn::Sub(hn::BitCast(d32, most), hn::BitCast(d32, least)));
  if constexpr (Method <= 2) {
    success = hn::VecFromMask(di, hn::Gt(hn::BitCast(di, z), hn::Set(di, -1)));
    doubtful = hn::VecFromMask(
        di, hn::Eq(hn::BitCast(di, hn::And(z, hn::Set(du, ~std::uint64_t{0xFFFFFFFFu}))), hn::Set(di, INT64_MIN)));
  } else {
    // The top bit is D's and S's both set.
    success = hn::VecFromMask(di, hn::Gt(hn::BitCast(di, hn::And(z, hn::ShiftLeft<32>(z))), hn::Set(di, -1)));
    const VU edge = Method == 3 ? hn::And(z, hn::Set(du, 0xFFFFFFFEFFFFFFFEu)) : z;
    doubtful = hn::BitCast(di, hn::VecFromMask(d32, hn::Eq(hn::BitCast(d32, edge), boundary)));
  }
}
#endif

template <int Method>
HWY_INLINE void Decide(VI least, VI most, VI maxLower, VI minUpper, VI& success, VI& doubtful) {
#if HQ_LANES_NARROW
  (void)maxLower;
  (void)minUpper;
  DecideNarrow<Method>(least, most, success, doubtful);
#else
  const DI di;
  const VI half = hn::Set(di, kHalf);
  const VI kLo = Point(least);
  const VI kHi = Point(most);
  // minUpper - maxLower; meaningless unless both halves hold a point.
  const VI gap = hn::Sub(Point(minUpper), Point(maxLower));
  doubtful = hn::Zero(di);
  if constexpr (Method <= 2) {
    success = hn::VecFromMask(di, hn::Lt(hn::Sub(kHi, kLo), half));
  } else if constexpr (Method == 3) {
    // lo + 1.0 rounds half to even, to a multiple of 2 steps.
    const VI rounded = hn::And(hn::Add(kLo, hn::And(hn::ShiftRight<1>(kLo), hn::Set(di, 1))), hn::Set(di, -2));
    const auto wrap = hn::Lt(hn::Sub(kHi, rounded), hn::Set(di, kHalf + 1));
    const auto across = hn::Gt(gap, hn::Set(di, kHalf - 1));
    success = hn::VecFromMask(di, hn::Or(wrap, across));
  } else {
    const VI spread = hn::Sub(kHi, kLo);
    success = hn::VecFromMask(di, hn::Or(hn::Lt(spread, hn::Set(di, kHalf + 1)), hn::Gt(gap, hn::Set(di, kHalf - 1))));
    doubtful = hn::VecFromMask(di, hn::Or(hn::Eq(spread, half), hn::Eq(gap, half)));
  }
#endif
}

// The streams of one vector of lanes, starting at lane `first`, and what
// their trials have counted.
#define HQ_GROUP_LOCALS(G)                              \
  VU hi##G, lo##G, incHi##G, incLow32##G, incHigh32##G; \
  VI successes##G, doubts##G

HWY_INLINE void Load(const LaneStates* states, std::size_t first, VU& hi, VU& lo, VU& incHi, VU& incLow32,
                     VU& incHigh32) {
  const DU du;
  hi = hn::LoadU(du, states->hi + first);
  lo = hn::LoadU(du, states->lo + first);
  incHi = hn::LoadU(du, states->incHi + first);
  const VU incLo = hn::LoadU(du, states->incLo + first);
  incLow32 = hn::And(incLo, hn::Set(du, 0xFFFFFFFFu));
  incHigh32 = hn::ShiftRight<32>(incLo);
}

HWY_INLINE void Store(VU hi, VU lo, LaneStates* states, std::size_t first) {
  const DU du;
  hn::StoreU(hi, du, states->hi + first);
  hn::StoreU(lo, du, states->lo + first);
}

// Adds a trial's verdicts to the counts, of the lanes counted (all ones
// or zero).
template <int Method>
HWY_INLINE void Tally(VI counted, VI success, VI doubt, VI& successes, VI& doubts) {
  successes = hn::Sub(successes, hn::And(counted, success));
  if constexpr (Method == 4 || kNarrowExtremes) doubts = hn::Or(doubts, hn::And(counted, doubt));
}

// The trials every lane counts, and the limits of the lanes from `first`
// as a vector.
HWY_INLINE VI Limits(const std::int32_t* limits, std::size_t first) {
  const DI di;
  std::int64_t limit[kMaxWidth] = {};
  for (std::size_t l = 0; l < hn::Lanes(di); ++l) limit[l] = limits[first + l];
  return hn::LoadU(di, limit);
}

std::int32_t Common(std::int32_t trials, const std::int32_t* limits, std::size_t width) {
  std::int32_t common = trials;
  if (limits)
    for (std::size_t l = 0; l < width; ++l) common = std::min(common, limits[l]);
  return common;
}

// One trial in one vector of lanes.
template <int Method, int N, bool kGiven>
HWY_INLINE void Trial(VU& hi, VU& lo, VU incHi, VU incLow32, VU incHigh32, const std::uint64_t*& given, VI& success,
                      VI& doubtful) {
  VI least, most, maxLower, minUpper;
  Reset(least, most, maxLower, minUpper);
#pragma GCC unroll 10
  for (int j = 0; j < N; ++j)
    Extend<Method>(Draw<kGiven>(hi, lo, incHi, incLow32, incHigh32, given), least, most, maxLower, minUpper);
  Decide<Method>(least, most, maxLower, minUpper, success, doubtful);
}

// One trial in each of two vectors of lanes, their steps interleaved, so
// that one vector's multiplies wait while the other's work goes on. Given
// outputs: the first vector's lanes come first in each point's row.
template <int Method, int N, bool kGiven>
HWY_INLINE void TrialPair(VU& hi0, VU& lo0, VU incHi0, VU incLow320, VU incHigh320, VU& hi1, VU& lo1, VU incHi1,
                          VU incLow321, VU incHigh321, const std::uint64_t*& given, VI& success0, VI& doubtful0,
                          VI& success1, VI& doubtful1) {
  const std::size_t w = hn::Lanes(DU());
  VI least0, most0, maxLower0, minUpper0, least1, most1, maxLower1, minUpper1;
  Reset(least0, most0, maxLower0, minUpper0);
  Reset(least1, most1, maxLower1, minUpper1);
#pragma GCC unroll 10
  for (int j = 0; j < N; ++j) {
    const std::uint64_t* second = given + w;
    const VU out0 = Draw<kGiven>(hi0, lo0, incHi0, incLow320, incHigh320, given);
    const VU out1 = Draw<kGiven>(hi1, lo1, incHi1, incLow321, incHigh321, second);
    given = second;
    Extend<Method>(out0, least0, most0, maxLower0, minUpper0);
    Extend<Method>(out1, least1, most1, maxLower1, minUpper1);
  }
  Decide<Method>(least0, most0, maxLower0, minUpper0, success0, doubtful0);
  Decide<Method>(least1, most1, maxLower1, minUpper1, success1, doubtful1);
}

// Counts per lane, and which lanes met a doubtful trial; advances the
// streams (or the given outputs). One vector of lanes.
template <int Method, int N, bool kGiven>
void CountOne(LaneStates* states, const std::uint64_t* given, std::int32_t trials, const std::int32_t* limits,
              std::int64_t* counts, std::int64_t* doubtful) {
  const DU du;
  const DI di;
  HQ_GROUP_LOCALS(0);
  hi0 = lo0 = incHi0 = incLow320 = incHigh320 = hn::Zero(du);
  if constexpr (!kGiven) Load(states, 0, hi0, lo0, incHi0, incLow320, incHigh320);
  successes0 = doubts0 = hn::Zero(di);
  const VI all = hn::Set(di, -1);
  VI success = hn::Zero(di), doubt = hn::Zero(di);
  std::int32_t t = 0;
  for (const std::int32_t common = Common(trials, limits, hn::Lanes(di)); t < common; ++t) {
    Trial<Method, N, kGiven>(hi0, lo0, incHi0, incLow320, incHigh320, given, success, doubt);
    Tally<Method>(all, success, doubt, successes0, doubts0);
  }
  if (t < trials) {
    const VI limit0 = Limits(limits, 0);
    for (; t < trials; ++t) {
      Trial<Method, N, kGiven>(hi0, lo0, incHi0, incLow320, incHigh320, given, success, doubt);
      Tally<Method>(hn::VecFromMask(di, hn::Lt(hn::Set(di, t), limit0)), success, doubt, successes0, doubts0);
    }
  }
  hn::StoreU(successes0, di, counts);
  hn::StoreU(doubts0, di, doubtful);
  if constexpr (!kGiven) Store(hi0, lo0, states, 0);
}

// The same for two vectors of lanes side by side.
template <int Method, int N, bool kGiven>
void CountPair(LaneStates* states, const std::uint64_t* given, std::int32_t trials, const std::int32_t* limits,
               std::int64_t* counts, std::int64_t* doubtful) {
  const DU du;
  const DI di;
  const std::size_t w = hn::Lanes(di);
  HQ_GROUP_LOCALS(0);
  HQ_GROUP_LOCALS(1);
  hi0 = lo0 = incHi0 = incLow320 = incHigh320 = hi1 = lo1 = incHi1 = incLow321 = incHigh321 = hn::Zero(du);
  if constexpr (!kGiven) {
    Load(states, 0, hi0, lo0, incHi0, incLow320, incHigh320);
    Load(states, w, hi1, lo1, incHi1, incLow321, incHigh321);
  }
  successes0 = doubts0 = successes1 = doubts1 = hn::Zero(di);
  const VI all = hn::Set(di, -1);
  VI success0 = hn::Zero(di), doubt0 = hn::Zero(di), success1 = hn::Zero(di), doubt1 = hn::Zero(di);
  std::int32_t t = 0;
  for (const std::int32_t common = Common(trials, limits, 2 * w); t < common; ++t) {
    TrialPair<Method, N, kGiven>(hi0, lo0, incHi0, incLow320, incHigh320, hi1, lo1, incHi1, incLow321, incHigh321,
                                 given, success0, doubt0, success1, doubt1);
    Tally<Method>(all, success0, doubt0, successes0, doubts0);
    Tally<Method>(all, success1, doubt1, successes1, doubts1);
  }
  if (t < trials) {
    const VI limit0 = Limits(limits, 0), limit1 = Limits(limits, w);
    for (; t < trials; ++t) {
      TrialPair<Method, N, kGiven>(hi0, lo0, incHi0, incLow320, incHigh320, hi1, lo1, incHi1, incLow321, incHigh321,
                                   given, success0, doubt0, success1, doubt1);
      const VI now = hn::Set(di, t);
      Tally<Method>(hn::VecFromMask(di, hn::Lt(now, limit0)), success0, doubt0, successes0, doubts0);
      Tally<Method>(hn::VecFromMask(di, hn::Lt(now, limit1)), success1, doubt1, successes1, doubts1);
    }
  }
  hn::StoreU(successes0, di, counts);
  hn::StoreU(doubts0, di, doubtful);
  hn::StoreU(successes1, di, counts + w);
  hn::StoreU(doubts1, di, doubtful + w);
  if constexpr (!kGiven) {
    Store(hi0, lo0, states, 0);
    Store(hi1, lo1, states, w);
  }
}
#undef HQ_GROUP_LOCALS

// Vectors of lanes a thread steps side by side, as measured (docs/speed.md;
// the macros let a build for measuring choose otherwise): two, so that one
// vector's multiplies wait while the other's work goes on. On AVX2 (Zen 3)
// two came out 5 to 15% faster than one despite its sixteen registers, and
// with the narrow extremes (Zen 5, AVX2 forced) one takes 1.6 to 1.7 times
// as long as two; on AVX-512 a first try elsewhere gained 6 to 12%. SVE and the two-lane
// targets stay one, unmeasured (no such hardware here; where lanes do not
// pay, the engine draws one stream at a time unless forced). WebAssembly
// SIMD two as well: in V8 on x86 its 64-bit multiplies take several
// instructions each, and two vectors came out 20% faster than one.
#ifndef HQ_LANE_GROUPS_AVX3
#define HQ_LANE_GROUPS_AVX3 2
#endif
#ifndef HQ_LANE_GROUPS_AVX2
#define HQ_LANE_GROUPS_AVX2 2
#endif
constexpr int kGroups = HQ_LANES_AVX3            ? HQ_LANE_GROUPS_AVX3
                        : HWY_TARGET == HWY_AVX2 ? HQ_LANE_GROUPS_AVX2
                        : HWY_TARGET == HWY_WASM ? 2
                                                 : 1;
static_assert(kGroups == 1 || kGroups == 2);

template <int Method, int N, bool kGiven>
void CountLoop(LaneStates* states, const std::uint64_t* given, std::int32_t trials, const std::int32_t* limits,
               std::int64_t* counts, std::int64_t* doubtful) {
  if constexpr (kGroups == 2)
    CountPair<Method, N, kGiven>(states, given, trials, limits, counts, doubtful);
  else
    CountOne<Method, N, kGiven>(states, given, trials, limits, counts, doubtful);
}

using Loop = void (*)(LaneStates*, const std::uint64_t*, std::int32_t, const std::int32_t*, std::int64_t*,
                      std::int64_t*);

template <int Method, bool kGiven, int... N>
constexpr std::array<Loop, 10> Row(std::integer_sequence<int, N...>) {
  return {&CountLoop<Method, N + 1, kGiven>...};
}

template <bool kGiven>
void Dispatch(int method, int n, LaneStates* states, const std::uint64_t* given, std::int32_t trials,
              const std::int32_t* limits, std::int64_t* counts, std::int64_t* doubtful) {
  static constexpr std::array<Loop, 10> kRows[4] = {{},
                                                    Row<2, kGiven>(std::make_integer_sequence<int, 10>{}),
                                                    Row<3, kGiven>(std::make_integer_sequence<int, 10>{}),
                                                    Row<4, kGiven>(std::make_integer_sequence<int, 10>{})};
  if (method == 1)
    return CountLoop<1, 3, kGiven>(states, given, trials, limits, counts, doubtful);  // three points only
  kRows[method - 1][static_cast<std::size_t>(n - 1)](states, given, trials, limits, counts, doubtful);
}

}  // namespace

int WidthOf() { return kGroups * static_cast<int>(hn::Lanes(DU())); }

std::int64_t TargetOf() { return HWY_TARGET; }

std::uint64_t CountDrawnOf(int method, int n, LaneStates* states, std::int32_t trials, const std::int32_t* limits,
                           std::uint64_t* perLane) {
  const LaneStates start = *states;
  std::int64_t counts[kMaxWidth], doubtful[kMaxWidth];
  Dispatch<false>(method, n, states, nullptr, trials, limits, counts, doubtful);
  std::uint64_t total = 0;
  for (int l = 0; l < WidthOf(); ++l) {
    const std::int32_t counted = limits ? std::min(trials, limits[l]) : trials;
    const std::uint64_t lane =
        doubtful[l] ? exact::CountDrawn(method, n, start.hi[l], start.lo[l], start.incHi[l], start.incLo[l], counted)
                    : static_cast<std::uint64_t>(counts[l]);
    if (perLane) perLane[l] = lane;
    total += lane;
  }
  return total;
}

void CountGivenOf(int method, int n, const std::uint64_t* outputs, std::int32_t trials, std::uint64_t* perLane) {
  std::int64_t counts[kMaxWidth], doubtful[kMaxWidth];
  Dispatch<true>(method, n, nullptr, outputs, trials, nullptr, counts, doubtful);
  for (int l = 0; l < WidthOf(); ++l)
    perLane[l] = doubtful[l] ? exact::CountGiven(method, n, outputs, l, WidthOf(), trials)
                             : static_cast<std::uint64_t>(counts[l]);
}

}  // namespace HWY_NAMESPACE
}  // namespace hq::lanes
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace hq::lanes {

HWY_EXPORT(WidthOf);
HWY_EXPORT(TargetOf);
HWY_EXPORT(CountDrawnOf);
HWY_EXPORT(CountGivenOf);

namespace detail {
namespace {

// The entry of HWY_EXPORT's tables that holds `target`'s kernel: where
// HWY_DYNAMIC_DISPATCH would look if the processor ran `target` alone.
// Our own choice, so that another target can be chosen without touching
// Highway's process-wide one.
std::size_t EntryOf(std::int64_t target) {
#if HWY_IDE || ((HWY_TARGETS & (HWY_TARGETS - 1)) == 0)
  static_cast<void>(target);
  return 0;  // a table of one entry
#else
  return static_cast<std::size_t>(std::countr_zero(static_cast<std::uint64_t>(
      (HWY_CHOSEN_TARGET_SHIFT(target) | HWY_CHOSEN_TARGET_MASK_SCALAR) & HWY_CHOSEN_TARGET_MASK_TARGETS)));
#endif
}

std::atomic<std::size_t>& Chosen() {
  static std::atomic<std::size_t> entry{EntryOf(Compiled().front())};
  return entry;
}

template <class Kernel>
Kernel Pick(Kernel const* table) {
  return table[Chosen().load(std::memory_order_relaxed)];
}

}  // namespace

std::vector<std::int64_t> Compiled() {
  std::vector<std::int64_t> targets;
  for (std::int64_t t = hwy::SupportedTargets() & HWY_TARGETS; t != 0; t &= t - 1) targets.push_back(t & -t);
  return targets;
}

void Choose(std::int64_t target) { Chosen().store(EntryOf(target)); }

int Width() { return Pick(HWY_DISPATCH_TABLE(WidthOf))(); }
std::int64_t Current() { return Pick(HWY_DISPATCH_TABLE(TargetOf))(); }
std::uint64_t Count(int method, int n, LaneStates& states, std::int32_t trials, const std::int32_t* limits,
                    std::uint64_t* perLane) {
  return Pick(HWY_DISPATCH_TABLE(CountDrawnOf))(method, n, &states, trials, limits, perLane);
}
void CountGiven(int method, int n, const std::uint64_t* outputs, std::int32_t trials, std::uint64_t* perLane) {
  Pick(HWY_DISPATCH_TABLE(CountGivenOf))(method, n, outputs, trials, perLane);
}
}  // namespace detail

}  // namespace hq::lanes
#endif
