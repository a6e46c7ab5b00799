// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "simulation/random_source.h"

// Hands out the given values in order, over and over; optionally throws
// once it has handed out `failAfter` values.
class FixedSource : public hq::RandomSource {
 public:
  explicit FixedSource(std::vector<double> values, long failAfter = -1)
      : values_(std::move(values)), failAfter_(failAfter) {}
  void Randomize() override { ++reseeds; }
  double Random() override {
    if (failAfter_ >= 0 && drawn_ >= failAfter_) throw std::runtime_error("The source ran dry");
    ++drawn_;
    const double v = values_[next_];
    next_ = (next_ + 1) % values_.size();
    return v;
  }
  int reseeds = 0;

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
  long failAfter_;
  long drawn_ = 0;
};
