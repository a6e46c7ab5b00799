#include "random_source.h"

#include <chrono>

namespace hq {

PcgRandom::PcgRandom() { Randomize(); }

void PcgRandom::Randomize() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  // A new stream each time, so two reseeds within one clock tick still differ.
  engine_.seed(static_cast<pcg64::state_type>(static_cast<std::uint64_t>(now)), ++stream_);
}

}  // namespace hq
