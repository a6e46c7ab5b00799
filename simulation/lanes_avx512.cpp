// Built with AVX-512F and DQ. Everything here but Count stays inside this
// file: an inline function shared with other files could be emitted with
// these instructions and picked for a processor that lacks them.
#include "lanes.h"

// GCC 12 warns about the undefined vector its own intrinsics start from.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace hq::lanes {
namespace {

using U = std::uint64_t __attribute__((vector_size(64)));
using I = std::int64_t __attribute__((vector_size(64)));
using D = double __attribute__((vector_size(64)));

// pcg64's multiplier, in halves.
constexpr std::uint64_t kMulHi = 2549297995355413924ULL;
constexpr std::uint64_t kMulLo = 4865540595714422341ULL;

struct State {
  U hi, lo, incHi, incLo;
};

// Copying the bytes puts no alignment demand on p; the arrays it reads need only hold a full
// vector.
inline U Load(const std::uint64_t* p) {
  U v;
  __builtin_memcpy(&v, p, sizeof v);
  return v;
}

inline void Store(std::uint64_t* p, U v) { __builtin_memcpy(p, &v, sizeof v); }

inline U MulLow32(U a, U b) {  // the low 32 bits of each, multiplied in full
  return reinterpret_cast<U>(_mm512_mul_epu32(reinterpret_cast<__m512i>(a), reinterpret_cast<__m512i>(b)));
}

// One pcg64 step in every lane: state := state * multiplier + increment
// (mod 2^128), then the XSL-RR output of the new state, as 53 bits in
// [0, 1) exactly as PcgRandom makes them.
inline D Next(State& s) {
  const U low32 = U{} + 0xFFFFFFFFu;
  // a0 keeps its upper half: the multiply reads only the low 32 bits of each lane, so no mask is
  // needed.
  const U a0 = s.lo, a1 = s.lo >> 32;
  const U b0 = U{} + (kMulLo & 0xFFFFFFFFu), b1 = U{} + (kMulLo >> 32);
  const U p00 = MulLow32(a0, b0), p01 = MulLow32(a0, b1);
  const U p10 = MulLow32(a1, b0), p11 = MulLow32(a1, b1);
  // Each of the three terms is below 2^32, so the sum cannot overflow 64 bits; its bits from 32
  // up, at most 2, carry into productHi.
  const U mid = (p00 >> 32) + (p01 & low32) + (p10 & low32);
  const U productHi = p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32);
  const U productLo = (mid << 32) | (p00 & low32);
  const U lo = productLo + s.incLo;
  // An unsigned sum that wrapped is smaller than either addend: 2^64 - 1 plus 2 gives 1, and 1 <
  // 2. The true lane is all ones, so & 1 turns it into a carry of 1.
  const U carry = reinterpret_cast<U>(lo < s.incLo) & 1;
  // The cross products land at bit 64, so only their low 64 bits count, and s.hi * kMulHi would
  // start at bit 128 and vanish. This reads the old s.lo, so the state is written back only
  // afterwards.
  const U hi = productHi + s.lo * kMulHi + s.hi * kMulLo + s.incHi + carry;
  s.hi = hi;
  s.lo = lo;
  const U out = reinterpret_cast<U>(_mm512_rorv_epi64(reinterpret_cast<__m512i>(hi ^ lo),
                                                      reinterpret_cast<__m512i>(hi >> 58)));
  // After the shift the value is below 2^53, so reading it as signed changes nothing and the
  // conversion is exact. The largest result is 1 - 2^-53, never 1.
  return __builtin_convertvector(reinterpret_cast<I>(out >> 11), D) * 0x1.0p-53;
}

// The kernels of kernels.h across lanes; a true lane is all ones.
struct Extremes {
  D lo, hi, maxLower, minUpper;
  I haveLower, haveUpper, hiBits, maxLowerBits;
};

inline I Bits(D x) { return reinterpret_cast<I>(x); }
inline D Value(I b) { return reinterpret_cast<D>(b); }

template <int N>
inline Extremes Scan(const D* X) {
  const I kHalf = I{} + 0x3FE0000000000000;
  const I kNone = I{} + INT64_MAX;
  I lo = kNone, hi = I{} - 1, maxLower = I{} - 1, minUpper = kNone;
  for (int j = 0; j < N; ++j) {
    const I b = Bits(X[j]);
    lo = b < lo ? b : lo;
    hi = b > hi ? b : hi;
    // The shift spreads the sign bit: for b equal to kHalf the difference is -1 and the lane all
    // ones; for 0.25 it is positive and the lane 0, so lower is b and upper is kNone.
    const I isUpper = (kHalf - 1 - b) >> 63;
    const I lower = b | isUpper;
    const I upper = b | (~isUpper & kNone);
    maxLower = lower > maxLower ? lower : maxLower;
    minUpper = upper < minUpper ? upper : minUpper;
  }
  return {Value(lo), Value(hi), Value(maxLower), Value(minUpper), maxLower >= 0, minUpper != kNone, hi,
          maxLower};
}

template <int N>
inline I CountEqual(const D* X, I b) {
  I count = I{};
  // A true comparison is -1, so subtracting it adds one to that lane's count.
  for (int j = 0; j < N; ++j) count -= Bits(X[j]) == b;
  return count;
}

inline D Abs(D x) { return Value(Bits(x) & INT64_MAX); }

// Reads exactly three points, whatever N is. A trial succeeds when the largest of the three
// distances is below 0.5.
template <int N>
inline I PairwiseSpread(const D* X) {
  const D T1 = Abs(X[0] - X[1]), T2 = Abs(X[0] - X[2]), T3 = Abs(X[1] - X[2]);
  const D m12 = T1 < T2 ? T2 : T1;
  const D m = m12 < T3 ? T3 : m12;
  return m < 0.5;
}

template <int N>
inline I SortedSpread(const D* X) {
  const Extremes e = Scan<N>(X);
  // Lanes are all ones or all zeros, so ~ is a logical not: with points from 0.1 to 0.7 the spread
  // 0.6 gives a true lane, inverted to a failure.
  return ~(e.hi - e.lo >= 0.5);
}

template <int N>
inline I SortedGap(const D* X) {
  const Extremes e = Scan<N>(X);
  // For 0.1, 0.2 and 0.3 the wrap-around gap is 1.1 - 0.3 = 0.8, a success.
  const I wrap = (e.lo + 1.0) - e.hi >= 0.5;
  const I across = e.haveLower & e.haveUpper & (e.minUpper - e.maxLower >= 0.5);
  return wrap | across;
}

template <int N>
inline I SemicircleSweep(const D* X) {
  if constexpr (N <= 2) {
    // All ones in every lane, which CountLoop counts as one success per lane and trial.
    return I{} - 1;
  } else {
    const Extremes e = Scan<N>(X);
    const I allInsideFromLo = (e.lo < 0.5) & (e.hi < e.lo + 0.5);
    const I allInsideToHi = (e.hi >= 0.5) & (CountEqual<N>(X, e.hiBits) == 1) & (e.lo >= e.hi - 0.5);
    const I noneAfterMaxLower = e.haveLower & (CountEqual<N>(X, e.maxLowerBits) == 1) &
                                (~e.haveUpper | (e.minUpper >= e.maxLower + 0.5));
    const I noneBeforeMinUpper = e.haveUpper & (~e.haveLower | (e.maxLower < e.minUpper - 0.5));
    return allInsideFromLo | allInsideToHi | noneAfterMaxLower | noneBeforeMinUpper;
  }
}

// The lanes' points: drawn from their streams, or given.
class Drawn {
 public:
  // A copy would write its own state back when destroyed, overwriting the other's progress.
  Drawn(const Drawn&) = delete;
  Drawn& operator=(const Drawn&) = delete;
  explicit Drawn(Streams& streams)
      : streams_(streams),
        s_{Load(streams.hi), Load(streams.lo), Load(streams.incHi), Load(streams.incLo)} {}
  // Only the state halves go back, since a step leaves the increments unchanged. Until then the
  // caller's arrays hold the old state.
  ~Drawn() {
    Store(streams_.hi, s_.hi);
    Store(streams_.lo, s_.lo);
  }
  D Next() { return lanes::Next(s_); }

 private:
  Streams& streams_;
  State s_;
};

class Given {
 public:
  explicit Given(const double* points) : p_(points) {}
  D Next() {
    D v;
    __builtin_memcpy(&v, p_, sizeof v);
    // Points lie interleaved by lane: one vector holds point j of one trial for all lanes, and the
    // next vector holds point j + 1.
    p_ += kLanes;
    return v;
  }

 private:
  const double* p_;
};

template <int Method, int N, class Source>
std::uint64_t CountLoop(Source& source, std::int32_t trials) {
  I successes = I{};
  D X[N];
  for (std::int32_t i = 0; i < trials; ++i) {
    // All N points are drawn whatever the verdict, so each stream advances exactly trials * N
    // steps.
    for (int j = 0; j < N; ++j) X[j] = source.Next();
    if constexpr (Method == 1) successes -= PairwiseSpread<N>(X);
    if constexpr (Method == 2) successes -= SortedSpread<N>(X);
    if constexpr (Method == 3) successes -= SortedGap<N>(X);
    if constexpr (Method == 4) successes -= SemicircleSweep<N>(X);
  }
  std::uint64_t total = 0;
  for (int l = 0; l < kLanes; ++l) total += static_cast<std::uint64_t>(successes[l]);
  return total;
}

template <class Source>
using Loop = std::uint64_t (*)(Source&, std::int32_t);

template <int Method, class Source>
constexpr Loop<Source> kRow[10] = {
    &CountLoop<Method, 1, Source>, &CountLoop<Method, 2, Source>, &CountLoop<Method, 3, Source>,
    &CountLoop<Method, 4, Source>, &CountLoop<Method, 5, Source>, &CountLoop<Method, 6, Source>,
    &CountLoop<Method, 7, Source>, &CountLoop<Method, 8, Source>, &CountLoop<Method, 9, Source>,
    &CountLoop<Method, 10, Source>};

// n must be 1 to 10, as n - 1 indexes the row. Method 1 ignores n and always draws three points
// per trial; any method other than 1 to 3 runs the sweep.
template <class Source>
std::uint64_t Dispatch(int method, int n, Source& source, std::int32_t trials) {
  switch (method) {
    case 1: return CountLoop<1, 3>(source, trials);  // three points only
    case 2: return kRow<2, Source>[n - 1](source, trials);
    case 3: return kRow<3, Source>[n - 1](source, trials);
    default: return kRow<4, Source>[n - 1](source, trials);
  }
}

}  // namespace

// The total is computed before source is destroyed, so the states are back in streams when the
// caller gets it, and the next call continues where this one stopped.
std::uint64_t Count(int method, int n, Streams& streams, std::int32_t trials) {
  Drawn source(streams);  // stores the streams back when it ends
  return Dispatch(method, n, source, trials);
}

std::uint64_t CountGiven(int method, int n, const double* points, std::int32_t trials) {
  Given source(points);
  return Dispatch(method, n, source, trials);
}

}  // namespace hq::lanes
