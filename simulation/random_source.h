#pragma once

#include <cstdint>

#include <pcg_random.hpp>

namespace hq {

// Where a run takes its points from. The runs call Fill once per trial;
// tests put a source of fixed points in its place.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Reseeds from the clock, so that every run differs.
  virtual void Randomize() = 0;
  // A uniform value in [0, 1).
  virtual double Random() = 0;
  // X[0..n-1] := n values, in index order.
  virtual void Fill(double* X, int n) {
    for (int j = 0; j < n; ++j) X[j] = Random();
  }
};

// PCG with 53 random bits per value, so every double of the form k / 2^53
// can come out and 1.0 never does.
class PcgRandom final : public RandomSource {
 public:
  PcgRandom();
  void Randomize() override;
  double Random() override { return Next(); }
  void Fill(double* X, int n) override {
    for (int j = 0; j < n; ++j) X[j] = Next();
  }

 private:
  double Next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  pcg64 engine_;
  std::uint64_t stream_ = 0;
};

}  // namespace hq
