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
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "lanes_hwy.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep
#include <hwy/highway.h>

#include <algorithm>
#include <array>
#include <utility>

#include "lanes.h"
#include "lanes_exact.h"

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
#if HWY_TARGET == HWY_SVE || HWY_TARGET == HWY_SVE2 || HWY_TARGET == HWY_SVE_256 || \
    HWY_TARGET == HWY_SVE2_128
#define HQ_LANES_SVE 1
#else
#define HQ_LANES_SVE 0
#endif
// 64-bit multiplies and unsigned 64-bit minima in one instruction.
constexpr bool kWideMultiply = HQ_LANES_AVX3 || HQ_LANES_SVE;
// x86 before AVX-512 compares 64-bit lanes as signed only.
constexpr bool kSignedCompareOnly =
    HWY_TARGET == HWY_AVX2 || HWY_TARGET == HWY_SSE4 || HWY_TARGET == HWY_SSSE3;

// pcg64's multiplier, in halves and quarters.
constexpr std::uint64_t kMulHi = 2549297995355413924ULL;
constexpr std::uint64_t kMulLo = 4865540595714422341ULL;
constexpr std::int64_t kHalf = std::int64_t{1} << 52;  // one half turn in steps of 2^-53

// (a mod 2^32) * (b mod 2^32), in full.
HWY_INLINE VU Mul32(VU a, VU b) {
#if HWY_TARGET == HWY_SCALAR
  return hn::Set(DU(), (hn::GetLane(a) & 0xFFFFFFFFu) * (hn::GetLane(b) & 0xFFFFFFFFu));
#else
  const D32 d32;
  return hn::MulEven(hn::BitCast(d32, a), hn::BitCast(d32, b));
#endif
}

// a * c mod 2^64.
HWY_INLINE VU MulLow(VU a, VU aHigh32, std::uint64_t c) {
  const DU du;
  if constexpr (kWideMultiply) {
    (void)aHigh32;
    return hn::Mul(a, hn::Set(du, c));
  } else {
    const VU cross = hn::Add(Mul32(aHigh32, hn::Set(du, c & 0xFFFFFFFFu)), Mul32(a, hn::Set(du, c >> 32)));
    return hn::Add(Mul32(a, hn::Set(du, c & 0xFFFFFFFFu)), hn::ShiftLeft<32>(cross));
  }
}

HWY_INLINE VU RotateRight(VU x, VU r) {
#if HQ_LANES_AVX3
  return VU{_mm512_rorv_epi64(x.raw, r.raw)};
#else
  const DU du;
  return hn::Or(hn::Shr(x, r), hn::Shl(x, hn::And(hn::Sub(hn::Zero(du), r), hn::Set(du, 63))));
#endif
}

// The streams of a group, in registers.
class Drawn {
 public:
  explicit Drawn(const LaneStates& s) {
    const DU du;
    hi_ = hn::LoadU(du, s.hi);
    lo_ = hn::LoadU(du, s.lo);
    incHi_ = hn::LoadU(du, s.incHi);
    const VU incLo = hn::LoadU(du, s.incLo);
    incLow32_ = hn::And(incLo, hn::Set(du, 0xFFFFFFFFu));
    incHigh32_ = hn::ShiftRight<32>(incLo);
  }
  void Save(LaneStates& s) const {
    const DU du;
    hn::StoreU(hi_, du, s.hi);
    hn::StoreU(lo_, du, s.lo);
  }

  // One pcg64 step in every lane, state := state * multiplier + increment
  // (mod 2^128), and the XSL-RR output of the new state. The increment's
  // low half enters the 32-bit partial products, whose sums carry it into
  // the high half for free.
  HWY_INLINE VU Next() {
    const DU du;
    const VU low32 = hn::Set(du, 0xFFFFFFFFu);
    const VU b0 = hn::Set(du, kMulLo & 0xFFFFFFFFu), b1 = hn::Set(du, kMulLo >> 32);
    const VU a = lo_, a1 = hn::ShiftRight<32>(lo_);
    const VU p00 = Mul32(a, b0), p01 = Mul32(a, b1), p10 = Mul32(a1, b0), p11 = Mul32(a1, b1);
    const VU t0 = hn::Add(p00, incLow32_);
    const VU mid = hn::Add(hn::Add(hn::ShiftRight<32>(t0), incHigh32_),
                           hn::Add(hn::And(p01, low32), hn::And(p10, low32)));
    const VU lo = hn::Or(hn::ShiftLeft<32>(mid), hn::And(t0, low32));
    const VU carried = hn::Add(hn::Add(p11, hn::ShiftRight<32>(p01)),
                               hn::Add(hn::ShiftRight<32>(p10), hn::ShiftRight<32>(mid)));
    const VU cross = kWideMultiply ? hn::Add(MulLow(a, a1, kMulHi), MulLow(hi_, hi_, kMulLo))
                                   : hn::Add(MulLow(a, a1, kMulHi), MulLow(hi_, hn::ShiftRight<32>(hi_), kMulLo));
    hi_ = hn::Add(hn::Add(carried, cross), incHi_);
    lo_ = lo;
    return RotateRight(hn::Xor(hi_, lo_), hn::ShiftRight<58>(hi_));
  }

 private:
  VU hi_, lo_, incHi_, incLow32_, incHigh32_;
};

// Given outputs, Width() lanes a point.
class Given {
 public:
  explicit Given(const std::uint64_t* outputs) : p_(outputs) {}
  HWY_INLINE VU Next() {
    const DU du;
    const VU v = hn::LoadU(du, p_);
    p_ += hn::Lanes(du);
    return v;
  }

 private:
  const std::uint64_t* p_;
};

// The extremes of a trial's outputs. Where only signed compares exist the
// unsigned extremes are kept as signed ones of the outputs with the top
// bit flipped.
template <bool kSplit>
struct Extremes {
  HWY_INLINE Extremes() {
    const DI di;
    if constexpr (kSignedCompareOnly) {
      lo = hn::Set(di, INT64_MAX);
      hi = hn::Set(di, INT64_MIN);
    } else {
      lo = hn::BitCast(di, hn::Set(DU(), ~std::uint64_t{0}));
      hi = hn::Zero(di);
    }
    maxLower = hn::Set(di, INT64_MIN);
    minUpper = hn::Set(di, INT64_MAX);
  }
  HWY_INLINE void Add(VU output) {
    const DU du;
    const DI di;
    const VI s = hn::BitCast(di, output);
    if constexpr (kSignedCompareOnly) {
      const VI flipped = hn::Xor(s, hn::Set(di, INT64_MIN));
      lo = hn::Min(lo, flipped);
      hi = hn::Max(hi, flipped);
    } else {
      lo = hn::BitCast(di, hn::Min(hn::BitCast(du, lo), output));
      hi = hn::BitCast(di, hn::Max(hn::BitCast(du, hi), output));
    }
    if constexpr (kSplit) {
      maxLower = hn::Max(maxLower, s);
      minUpper = hn::Min(minUpper, s);
    }
  }
  // The top 53 bits of an output, as a signed number.
  static HWY_INLINE VI Point(VI v) { return hn::BitCast(DI(), hn::ShiftRight<11>(hn::BitCast(DU(), v))); }
  HWY_INLINE VI Lo() const { return Point(kSignedCompareOnly ? hn::Xor(lo, hn::Set(DI(), INT64_MIN)) : lo); }
  HWY_INLINE VI Hi() const { return Point(kSignedCompareOnly ? hn::Xor(hi, hn::Set(DI(), INT64_MIN)) : hi); }
  // minUpper - maxLower; meaningless unless both halves hold a point.
  HWY_INLINE VI Gap() const { return hn::Sub(Point(minUpper), Point(maxLower)); }

  VI lo, hi, maxLower, minUpper;
};

struct Verdict {
  hn::Mask<DI> success;
  hn::Mask<DI> doubtful;  // to be counted again through the literal test
};

template <int Method, int N, class Source>
HWY_INLINE Verdict Trial(Source& source) {
  const DI di;
  const VI half = hn::Set(di, kHalf);
  Extremes<Method >= 3> e;
#pragma GCC unroll 10
  for (int j = 0; j < N; ++j) e.Add(source.Next());
  const VI lo = e.Lo(), hi = e.Hi();
  if constexpr (Method <= 2) {
    return {hn::Lt(hn::Sub(hi, lo), half), hn::MaskFromVec(hn::Zero(di))};
  } else if constexpr (Method == 3) {
    // lo + 1.0 rounds half to even, to a multiple of 2 steps.
    const VI rounded = hn::And(hn::Add(lo, hn::And(hn::ShiftRight<1>(lo), hn::Set(di, 1))), hn::Set(di, -2));
    const auto wrap = hn::Lt(hn::Sub(hi, rounded), hn::Set(di, kHalf + 1));
    const auto across = hn::Gt(e.Gap(), hn::Set(di, kHalf - 1));
    return {hn::Or(wrap, across), hn::MaskFromVec(hn::Zero(di))};
  } else {
    const VI spread = hn::Sub(hi, lo), gap = e.Gap();
    const auto success = hn::Or(hn::Lt(spread, hn::Set(di, kHalf + 1)), hn::Gt(gap, hn::Set(di, kHalf - 1)));
    return {success, hn::Or(hn::Eq(spread, half), hn::Eq(gap, half))};
  }
}

// Counts per lane, and which lanes met a doubtful trial.
template <int Method, int N, class Source>
HWY_INLINE void CountLoop(Source& streams, std::int32_t trials, const std::int32_t* limits,
                          std::int64_t* counts, std::int64_t* doubtful) {
  Source source = streams;  // a copy the compiler keeps in registers
  const DI di;
  const std::size_t width = hn::Lanes(di);
  std::int32_t common = trials;  // trials every lane counts
  if (limits)
    for (std::size_t l = 0; l < width; ++l) common = std::min(common, limits[l]);
  VI successes = hn::Zero(di), doubts = hn::Zero(di);
  std::int32_t t = 0;
  for (; t < common; ++t) {
    const Verdict v = Trial<Method, N>(source);
    successes = hn::Sub(successes, hn::VecFromMask(di, v.success));
    if constexpr (Method == 4) doubts = hn::Or(doubts, hn::VecFromMask(di, v.doubtful));
  }
  if (t < trials) {
    std::int64_t limit[kMaxWidth];
    for (std::size_t l = 0; l < width; ++l) limit[l] = limits[l];
    const VI limitV = hn::LoadU(di, limit);
    for (; t < trials; ++t) {
      const Verdict v = Trial<Method, N>(source);
      const auto counted = hn::Lt(hn::Set(di, t), limitV);
      successes = hn::Sub(successes, hn::VecFromMask(di, hn::And(counted, v.success)));
      if constexpr (Method == 4) doubts = hn::Or(doubts, hn::VecFromMask(di, hn::And(counted, v.doubtful)));
    }
  }
  hn::StoreU(successes, di, counts);
  hn::StoreU(doubts, di, doubtful);
  streams = source;
}

template <class Source>
using Loop = void (*)(Source&, std::int32_t, const std::int32_t*, std::int64_t*, std::int64_t*);

template <int Method, class Source, int... N>
constexpr std::array<Loop<Source>, 10> Row(std::integer_sequence<int, N...>) {
  return {&CountLoop<Method, N + 1, Source>...};
}

template <class Source>
void Dispatch(int method, int n, Source& source, std::int32_t trials, const std::int32_t* limits,
              std::int64_t* counts, std::int64_t* doubtful) {
  static constexpr std::array<Loop<Source>, 10> kRows[4] = {
      {}, Row<2, Source>(std::make_integer_sequence<int, 10>{}),
      Row<3, Source>(std::make_integer_sequence<int, 10>{}), Row<4, Source>(std::make_integer_sequence<int, 10>{})};
  if (method == 1) return CountLoop<1, 3>(source, trials, limits, counts, doubtful);  // three points only
  kRows[method - 1][static_cast<std::size_t>(n - 1)](source, trials, limits, counts, doubtful);
}

}  // namespace

int WidthOf() { return static_cast<int>(hn::Lanes(DU())); }

std::int64_t TargetOf() { return HWY_TARGET; }

std::uint64_t CountDrawnOf(int method, int n, LaneStates* states, std::int32_t trials,
                           const std::int32_t* limits) {
  const LaneStates start = *states;
  std::int64_t counts[kMaxWidth], doubtful[kMaxWidth];
  Drawn source(start);
  Dispatch(method, n, source, trials, limits, counts, doubtful);
  source.Save(*states);
  std::uint64_t total = 0;
  for (int l = 0; l < WidthOf(); ++l) {
    const std::int32_t counted = limits ? std::min(trials, limits[l]) : trials;
    total += doubtful[l] ? exact::CountDrawn(method, n, start.hi[l], start.lo[l], start.incHi[l],
                                             start.incLo[l], counted)
                         : static_cast<std::uint64_t>(counts[l]);
  }
  return total;
}

void CountGivenOf(int method, int n, const std::uint64_t* outputs, std::int32_t trials, std::uint64_t* perLane) {
  std::int64_t counts[kMaxWidth], doubtful[kMaxWidth];
  Given source(outputs);
  Dispatch(method, n, source, trials, nullptr, counts, doubtful);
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
std::vector<std::int64_t> Compiled() {
  std::vector<std::int64_t> targets;
  for (std::int64_t t = hwy::SupportedTargets() & HWY_TARGETS; t != 0; t &= t - 1) targets.push_back(t & -t);
  return targets;
}

// The kernels of the current target.
int Width() { return HWY_DYNAMIC_DISPATCH(WidthOf)(); }
std::int64_t Current() { return HWY_DYNAMIC_DISPATCH(TargetOf)(); }
std::uint64_t Count(int method, int n, LaneStates& states, std::int32_t trials, const std::int32_t* limits) {
  return HWY_DYNAMIC_DISPATCH(CountDrawnOf)(method, n, &states, trials, limits);
}
void CountGiven(int method, int n, const std::uint64_t* outputs, std::int32_t trials, std::uint64_t* perLane) {
  HWY_DYNAMIC_DISPATCH(CountGivenOf)(method, n, outputs, trials, perLane);
}
}  // namespace detail

}  // namespace hq::lanes
#endif
