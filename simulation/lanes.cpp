// Built without AVX-512: decides whether the lanes may run.
#include "lanes.h"

#include <stdexcept>

namespace hq::lanes {

bool Available() {
#ifdef HEMIQUEST_LANES
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
#else
  return false;
#endif
}

#ifndef HEMIQUEST_LANES
std::uint64_t Count(int, int, Streams&, std::int32_t) { throw std::logic_error("No lanes in this build"); }

std::uint64_t CountGiven(int, int, const double*, std::int32_t) {
  throw std::logic_error("No lanes in this build");
}
#endif

}  // namespace hq::lanes
