// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include <pcg_random.hpp>

namespace hq {

// The seed of run k of a window started with --seed S, and of block k of an
// experiment seeded with S: a 64-bit mix of both.
std::uint64_t DeriveSeed(std::uint64_t S, std::uint64_t k);

// A seed from the clock, a new one on every call: the runs and commands
// without a seed of their own take it.
std::uint64_t FreshSeed();

// The seed of method `method` at `points` points among runs seeded with S:
// DeriveSeed(S, 16 * method + points). A table's row and a convergence
// series of the same method and point count share it, so `run` with it
// repeats the row and the series' last checkpoint.
std::uint64_t MethodSeed(std::uint64_t S, int method, int points);

// Where a run takes its points from. The runs call Fill once per trial;
// tests put a source of fixed points in its place.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Reseeds, so that every run differs (or, for a seeded source, so that
  // the k-th run repeats).
  virtual void Randomize() = 0;
  // A uniform value in [0, 1).
  virtual double Random() = 0;
  // X[0..n-1] := n values, in index order.
  virtual void Fill(double* X, int n) {
    for (int j = 0; j < n; ++j) X[j] = Random();
  }
};

// PCG with 53 random bits per value, so every double of the form k / 2^53
// can come out and 1.0 never does. Without a base seed every Randomize
// reseeds from the clock; with a base seed S the k-th Randomize (k = 0, 1,
// ...) starts stream k of S.
class PcgRandom final : public RandomSource {
 public:
  explicit PcgRandom(std::optional<std::uint64_t> baseSeed = std::nullopt);
  void Randomize() override;
  double Random() override { return Next(); }
  void Fill(double* X, int n) override {
    for (int j = 0; j < n; ++j) X[j] = Next();
  }
  // Starts stream k of seed S: the points of block k of an experiment, or
  // of the k-th run of a seeded window.
  void Seed(std::uint64_t S, std::uint64_t k);
  // Skips the next `values` values, in a few steps whatever their number.
  void Skip(std::uint64_t values) { engine_.advance(values); }

  // The 128-bit state and increment, in halves, so that a vector of
  // streams can go on drawing this one.
  struct State {
    std::uint64_t hi, lo, incHi, incLo;
  };
  State CurrentState() const;
  // Goes on from a state that CurrentState gave or a Leap led to: a trial
  // that draws as many values as it needs, then starts the next trial a
  // fixed number of values after its own start.
  void Resume(const State& s);

  // A skip of a fixed number of values, worked out once and then taken from
  // any stream's state in one step, where Skip takes a step for each bit of
  // the number: From(s) is the state that Skip(values) leads to from s.
  class Leap {
   public:
    explicit Leap(std::uint64_t values);
    State From(const State& s) const;

   private:
    pcg64::state_type mult_, plus_;  // plus_ for the increment 1, which a stream's own scales
  };

 private:
  // PCG keeps its state to itself.
  class Engine : public pcg64 {
   public:
    state_type state() const { return state_; }
    state_type inc() const { return increment(); }
    void Set(state_type state, state_type inc) {
      state_ = state;
      inc_ = inc;
    }
    // `delta` steps on from `state` with the increment `inc`.
    static state_type Advance(state_type state, state_type delta, state_type inc) {
      return advance(state, delta, multiplier(), inc);
    }
  };
  double Next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  Engine engine_;
  std::uint64_t stream_ = 0;
  std::optional<std::uint64_t> baseSeed_;
};

}  // namespace hq
