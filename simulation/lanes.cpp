// SPDX-License-Identifier: MIT
// Which target's lanes run, and the exact path they fall back on. Built for
// the baseline processor.
#include "simulation/lanes.h"

#include <hwy/targets.h>

#include <atomic>
#include <stdexcept>

#include "simulation/lanes_dispatch.h"
#include "simulation/lanes_exact.h"
#include "simulation/run.h"

namespace hq::lanes {
namespace {

std::atomic<std::int64_t> forced{0};

const std::vector<std::int64_t>& Runnable() {
  static const std::vector<std::int64_t> targets = detail::Compiled();
  return targets;
}

// One PcgRandom stream, stepped as pcg64 steps.
class Stream {
 public:
  Stream(std::uint64_t hi, std::uint64_t lo, std::uint64_t incHi, std::uint64_t incLo)
      : state_((static_cast<unsigned __int128>(hi) << 64) | lo),
        inc_((static_cast<unsigned __int128>(incHi) << 64) | incLo) {}
  std::uint64_t Next() {
    constexpr unsigned __int128 kMul =
        (static_cast<unsigned __int128>(2549297995355413924ULL) << 64) | 4865540595714422341ULL;
    state_ = state_ * kMul + inc_;
    const auto hi = static_cast<std::uint64_t>(state_ >> 64), x = hi ^ static_cast<std::uint64_t>(state_);
    const unsigned r = static_cast<unsigned>(hi >> 58);
    return (x >> r) | (x << ((64 - r) & 63));
  }

 private:
  unsigned __int128 state_, inc_;
};

template <class Next>
std::uint64_t CountLiteral(int method, int n, std::int32_t trials, Next next) {
  const MethodParams& m = Method(method);
  double X[kMaxPoints + 1];
  std::uint64_t successes = 0;
  for (std::int32_t t = 0; t < trials; ++t) {
    for (int j = 0; j < n; ++j) X[j] = ToPoint(next());
    successes += m.test(X, n);
  }
  return successes;
}

}  // namespace

std::vector<std::int64_t> Targets() { return Runnable(); }

std::string TargetName(std::int64_t target) { return hwy::TargetName(target); }

void Force(std::int64_t target) {
  if (target != 0) {
    bool known = false;
    for (std::int64_t t : Runnable()) known |= t == target;
    if (!known) throw std::invalid_argument("This processor cannot run " + TargetName(target));
  }
  detail::Choose(target != 0 ? target : Runnable().front());
  forced.store(target);
}

std::int64_t Current() { return detail::Current(); }

int Width() { return detail::Width(); }

bool Pay() {
  if (forced.load() != 0) return true;
  // Measured: AVX-512 and AVX2 beat one stream at a time, SSE4's two
  // lanes do not. Where 64-bit lanes come two to a vector (NEON, SVE at
  // 128 bits) one stream at a time, with its 64x64-bit multiply, is
  // taken to be as fast.
  const std::int64_t t = Current();
  return (t == HWY_AVX3 || t == HWY_AVX3_DL || t == HWY_AVX2 || t == HWY_SVE || t == HWY_SVE2 || t == HWY_SVE_256) &&
         Width() >= 4;
}

std::uint64_t Count(int method, int n, LaneStates& states, std::int32_t trials, const std::int32_t* limits,
                    std::uint64_t* perLane) {
  return detail::Count(method, n, states, trials, limits, perLane);
}

void CountGiven(int method, int n, const std::uint64_t* outputs, std::int32_t trials, std::uint64_t* perLane) {
  detail::CountGiven(method, n, outputs, trials, perLane);
}

namespace exact {

std::uint64_t CountDrawn(int method, int n, std::uint64_t hi, std::uint64_t lo, std::uint64_t incHi,
                         std::uint64_t incLo, std::int32_t trials) {
  Stream stream(hi, lo, incHi, incLo);
  return CountLiteral(method, n, trials, [&] { return stream.Next(); });
}

std::uint64_t CountGiven(int method, int n, const std::uint64_t* outputs, int lane, int width, std::int32_t trials) {
  const std::uint64_t* p = outputs + lane;
  return CountLiteral(method, n, trials, [&] {
    const std::uint64_t v = *p;
    p += width;
    return v;
  });
}

}  // namespace exact
}  // namespace hq::lanes
