// SPDX-License-Identifier: MIT
#include "simulation/random_source.h"

#include <atomic>
#include <chrono>

namespace hq {
namespace {

// SplitMix64's finaliser: a bijection that spreads every input bit over
// the whole word.
std::uint64_t Mix64(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

}  // namespace

std::uint64_t DeriveSeed(std::uint64_t S, std::uint64_t k) {
  // For a fixed k a bijection of S, so no two seeds share a block's stream
  // state; neighbouring k give unrelated values.
  return Mix64(S ^ Mix64(k + 0x9E3779B97F4A7C15));
}

std::uint64_t FreshSeed() {
  static std::atomic<std::uint64_t> calls{0};
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return DeriveSeed(static_cast<std::uint64_t>(now), calls.fetch_add(1) + 1);
}

std::uint64_t MethodSeed(std::uint64_t S, int method, int points) {
  return DeriveSeed(S, static_cast<std::uint64_t>(method * 16 + points));
}

PcgRandom::PcgRandom(std::optional<std::uint64_t> baseSeed) : baseSeed_(baseSeed) {
  if (baseSeed_)
    Seed(*baseSeed_, 0);  // the runs' reseeds still count from 0
  else
    Randomize();
}

void PcgRandom::Randomize() {
  if (baseSeed_) {
    Seed(*baseSeed_, stream_++);
    return;
  }
  // A new stream each time as well.
  engine_.seed(static_cast<pcg64::state_type>(FreshSeed()), ++stream_);
}

void PcgRandom::Seed(std::uint64_t S, std::uint64_t k) {
  // Stream k has its own increment, so the blocks of one seed never share
  // a sequence.
  engine_.seed(static_cast<pcg64::state_type>(DeriveSeed(S, k)), static_cast<pcg64::state_type>(k));
}

PcgRandom::State PcgRandom::CurrentState() const {
  const pcg64::state_type state = engine_.state(), inc = engine_.inc();
  return {static_cast<std::uint64_t>(state >> 64), static_cast<std::uint64_t>(state),
          static_cast<std::uint64_t>(inc >> 64), static_cast<std::uint64_t>(inc)};
}

void PcgRandom::Resume(const State& s) {
  engine_.Set((static_cast<pcg64::state_type>(s.hi) << 64) | s.lo,
              (static_cast<pcg64::state_type>(s.incHi) << 64) | s.incLo);
}

// The step is linear: Advance(s, d, inc) = A s + inc P, so A and P are
// read off two advances from 0 and 1.
PcgRandom::Leap::Leap(std::uint64_t values)
    : mult_(Engine::Advance(1, values, 0)), plus_(Engine::Advance(0, values, 1)) {}

PcgRandom::State PcgRandom::Leap::From(const State& s) const {
  const pcg64::state_type state = (static_cast<pcg64::state_type>(s.hi) << 64) | s.lo;
  const pcg64::state_type inc = (static_cast<pcg64::state_type>(s.incHi) << 64) | s.incLo;
  const pcg64::state_type next = mult_ * state + inc * plus_;
  return {static_cast<std::uint64_t>(next >> 64), static_cast<std::uint64_t>(next), s.incHi, s.incLo};
}

}  // namespace hq
