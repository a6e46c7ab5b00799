// SPDX-License-Identifier: MIT
// The lanes on every target: they draw what PcgRandom draws and decide
// every trial as the literal tests decide it, on random outputs and on
// outputs placed where the boundary and tie rules decide.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "simulation/lanes.h"
#include "simulation/random_source.h"
#include "simulation/run.h"
#include "tests/every_target.h"

namespace {

using hq::lanes::Width;

constexpr std::uint64_t kHalf = std::uint64_t{1} << 52;  // one half turn, in steps of 2^-53

// An output whose point is k / 2^53, with the low bits PCG would add.
std::uint64_t Output(std::uint64_t k, std::uint64_t low) { return (k << 11) | (low & 0x7FF); }

struct Points {
  int method, n;
};

std::vector<Points> EveryMethodAndCount() {
  std::vector<Points> all;
  for (const hq::MethodParams& m : hq::Methods())
    for (int n = 1; n <= hq::kMaxPoints; ++n)
      if (m.count[static_cast<std::size_t>(n)]) all.push_back({m.number, n});
  return all;
}

class Lanes : public EveryTarget {
 protected:
  // Holds the lanes to the literal test on `trials` trials of given
  // outputs, laid out as CountGiven takes them, in calls of `each` trials:
  // a lane that meets a trial in doubt counts the whole call through the
  // literal test, so one trial a call holds every verdict of the lanes'
  // own.
  void Compare(const Points& p, const std::vector<std::uint64_t>& outputs, std::int32_t trials, std::int32_t each = 0) {
    const int width = Width();
    std::vector<std::uint64_t> expected(static_cast<std::size_t>(width));
    double X[hq::kMaxPoints + 1];
    for (int l = 0; l < width; ++l) {
      for (std::int32_t t = 0; t < trials; ++t) {
        for (int j = 0; j < p.n; ++j)
          X[j] = hq::lanes::ToPoint(outputs[static_cast<std::size_t>((t * p.n + j) * width + l)]);
        expected[static_cast<std::size_t>(l)] += hq::Method(p.method).test(X, p.n);
      }
    }
    if (each == 0) each = trials;
    std::vector<std::uint64_t> got(static_cast<std::size_t>(width)), part(got.size());
    for (std::int32_t t = 0; t < trials; t += each) {
      hq::lanes::CountGiven(p.method, p.n, outputs.data() + static_cast<std::size_t>(t * p.n * width),
                            std::min(each, trials - t), part.data());
      for (std::size_t l = 0; l < got.size(); ++l) got[l] += part[l];
    }
    EXPECT_EQ(got, expected) << "Method " << p.method << ", n=" << p.n;
  }
};

TEST_P(Lanes, DrawWhatPcgRandomDrawsAndCarryOnWhereTheyStopped) {
  // Streams near 2^63 have increments whose low half carries into the high.
  for (std::uint64_t base : {std::uint64_t{0}, (std::uint64_t{1} << 63) - 3}) {
    for (const Points& p : EveryMethodAndCount()) {
      hq::lanes::LaneStates states;
      std::int32_t limits[hq::lanes::kMaxWidth];
      std::uint64_t expected = 0;
      double X[hq::kMaxPoints + 1];
      for (int l = 0; l < Width(); ++l) {
        hq::PcgRandom rng;
        rng.Seed(5, base + static_cast<std::uint64_t>(l));
        const hq::PcgRandom::State state = rng.CurrentState();
        states.hi[l] = state.hi;
        states.lo[l] = state.lo;
        states.incHi[l] = state.incHi;
        states.incLo[l] = state.incLo;
        limits[l] = 1000 - 37 * l;  // each lane counts fewer trials of the second call
        const auto count = hq::Method(p.method).count[static_cast<std::size_t>(p.n)];
        expected += static_cast<std::uint64_t>(count(rng, X, 300 + limits[l]));
      }
      const std::uint64_t first = hq::lanes::Count(p.method, p.n, states, 300);
      EXPECT_EQ(first + hq::lanes::Count(p.method, p.n, states, 1000, limits), expected)
          << "Method " << p.method << ", n=" << p.n << ", streams from " << base;
    }
  }
}

TEST_P(Lanes, DecideAsTheLiteralTestsOnRandomOutputs) {
  std::mt19937_64 gen(GetParam());
  constexpr std::int32_t kTrials = 5000;
  for (const Points& p : EveryMethodAndCount()) {
    std::vector<std::uint64_t> outputs(static_cast<std::size_t>(kTrials * p.n * Width()));
    for (std::uint64_t& o : outputs) o = gen();
    Compare(p, outputs, kTrials);
  }
}

// Trials whose points sit where the rules decide: the spread or the gap
// across one half within a step of half a turn, ties in the top 53 bits
// with other low bits, rounding of the smallest point plus one, points at
// 0, one half and just below 1, and ends next to a multiple of 2^21 steps,
// where an output's top 32 bits change.
std::vector<std::uint64_t> BoundaryOutputs(std::mt19937_64& gen, int n, std::int32_t trials, int width) {
  std::vector<std::uint64_t> outputs(static_cast<std::size_t>(trials * n * width));
  std::vector<std::uint64_t> k(static_cast<std::size_t>(n));
  const auto any = [&] { return gen() >> 11; };
  const auto near = [&](std::uint64_t x) { return (x + (gen() % 5) - 2) & ((kHalf << 1) - 1); };
  for (std::int32_t t = 0; t < trials; ++t) {
    for (int l = 0; l < width; ++l) {
      const std::uint64_t r = gen() % 4;
      const std::uint64_t a = r == 0 ? near(0) : r == 1 ? near(any() | ((std::uint64_t{1} << 21) - 1)) : any();
      for (std::uint64_t& x : k) x = any();
      switch (gen() % 6) {
        case 0:  // spread of about half a turn, the extremes perhaps tied
          k[0] = a & (kHalf - 1);
          if (k.size() > 1) k[1] = near(k[0] + kHalf);
          for (std::size_t j = 2; j < k.size(); ++j) k[j] = gen() % 3 == 0 ? k[gen() % 2] : k[0] + gen() % (kHalf + 1);
          break;
        case 1: {  // gap across one half of about half a turn, the ends perhaps tied
          const std::uint64_t lower = a & (kHalf - 1), upper = near(lower + kHalf) | kHalf;
          for (std::size_t j = 0; j < k.size(); ++j) {
            const std::uint64_t r = gen() % 4;
            k[j] = r == 0   ? lower
                   : r == 1 ? upper
                   : r == 2 ? gen() % (lower + 1)
                            : upper + gen() % ((kHalf << 1) - upper);
          }
          break;
        }
        case 2:  // a coarse grid: many ties and exact halves
          for (std::uint64_t& x : k) x = (gen() % 8) * (kHalf / 4);
          break;
        case 3:  // points next to 0, 1/4, 1/2, 3/4 and 1
          for (std::uint64_t& x : k) x = near((gen() % 5) * (kHalf / 2));
          break;
        default: break;
      }
      std::shuffle(k.begin(), k.end(), gen);
      for (int j = 0; j < n; ++j)
        outputs[static_cast<std::size_t>((t * n + j) * width + l)] = Output(k[static_cast<std::size_t>(j)], gen());
    }
  }
  return outputs;
}

TEST_P(Lanes, DecideAsTheLiteralTestsWhereTheBoundaryRulesDecide) {
  std::mt19937_64 gen(20261221);
  for (const Points& p : EveryMethodAndCount()) Compare(p, BoundaryOutputs(gen, p.n, 8000, Width()), 8000, 1);
}

TEST_P(Lanes, DecideAsTheLiteralTestsOnEveryTripleOfAwkwardPoints) {
  // 0, 1/2 - 1 step, 1/2, 1/2 + 1 step, ..., in steps of 2^-53.
  std::vector<std::uint64_t> pool;
  for (std::uint64_t q = 0; q <= 8; ++q)
    for (std::uint64_t d : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2}, ~std::uint64_t{0}})
      if ((q < 8 || d == ~std::uint64_t{0}) && (q > 0 || d != ~std::uint64_t{0})) pool.push_back(q * (kHalf / 4) + d);
  std::mt19937_64 gen(3);
  for (int n = 1; n <= 3; ++n) {
    std::size_t sets = 1;
    for (int j = 0; j < n; ++j) sets *= pool.size();
    const auto trials = static_cast<std::int32_t>(sets);
    std::vector<std::uint64_t> outputs(sets * static_cast<std::size_t>(n * Width()));
    for (std::size_t s = 0; s < sets; ++s)
      for (int l = 0; l < Width(); ++l)
        for (std::size_t j = 0, rest = s; j < static_cast<std::size_t>(n); ++j, rest /= pool.size())
          outputs[(s * static_cast<std::size_t>(n) + j) * static_cast<std::size_t>(Width()) +
                  static_cast<std::size_t>(l)] = Output(pool[rest % pool.size()], gen());
    for (const Points& p : EveryMethodAndCount())
      if (p.n == n) Compare(p, outputs, trials, 1);
  }
}

HQ_ON_EVERY_TARGET(Lanes);

TEST(LaneTargets, TheBestOneRunsUnlessAnotherIsForced) {
  const std::vector<std::int64_t> targets = hq::lanes::Targets();
  ASSERT_FALSE(targets.empty());
  EXPECT_EQ(hq::lanes::Current(), targets.front());
  hq::lanes::Force(targets.back());
  EXPECT_EQ(hq::lanes::Current(), targets.back());
  EXPECT_TRUE(hq::lanes::Pay());
  hq::lanes::Force(0);
  EXPECT_EQ(hq::lanes::Current(), targets.front());
  EXPECT_THROW(hq::lanes::Force(std::int64_t{1} << 40), std::invalid_argument);
}

// Highway's library is loaded when the targets are first asked for; where
// that failed, only the target the program was built for would be left.
TEST(LaneTargets, TheProcessorsVectorTargetsAreFound) {
  std::vector<std::string> names;
  for (std::int64_t t : hq::lanes::Targets()) names.push_back(hq::lanes::TargetName(t));
  const auto has = [&](const char* name) { return std::find(names.begin(), names.end(), name) != names.end(); };
#if defined(__x86_64__)
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("fma")) {
    EXPECT_TRUE(has("AVX2")) << testing::PrintToString(names);
  }
  if (__builtin_cpu_supports("sse4.2")) {
    EXPECT_TRUE(has("SSE4")) << testing::PrintToString(names);
  }
#elif defined(__aarch64__)
  EXPECT_TRUE(has("NEON")) << testing::PrintToString(names);
#endif
}

}  // namespace
