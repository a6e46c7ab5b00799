// SPDX-License-Identifier: MIT
#include "simulation/trial_reason.h"

#include <algorithm>
#include <cmath>

#include "simulation/strategies.h"

namespace hq {
namespace {

TrialReason Pairs(const std::vector<double>& p) {
  TrialReason r;
  for (const auto [a, b] : {std::array{0, 1}, std::array{0, 2}, std::array{1, 2}}) {
    const double low = std::min(p[a], p[b]), length = std::fabs(p[a] - p[b]);
    r.arcs.push_back({low, length});
    r.measure = std::max(r.measure, length);
  }
  return r;
}

TrialReason Spread(std::vector<double> p) {
  ExchangeSort(p.data(), static_cast<int>(p.size()));
  TrialReason r;
  r.measure = p.back() - p.front();
  r.arcs.push_back({p.front(), r.measure});
  return r;
}

TrialReason Gaps(std::vector<double> p) {
  const int n = static_cast<int>(p.size());
  ExchangeSort(p.data(), n);
  p.push_back(p.front() + 1.0);  // the smallest point again, one turn later, as Method 3 has it
  TrialReason r;
  for (int j = 0; j < n; ++j) {
    const double length = p[j + 1] - p[j];
    if (length > r.measure || j == 0) {
      r.measure = length;
      r.widest = static_cast<std::size_t>(j);
    }
    r.arcs.push_back({p[j], length});
  }
  return r;
}

// Method 4's sweep: the arc it tries at each point in drawing order up to
// where it stops, the one that holds the others last.
TrialReason Sweep(const std::vector<double>& p, const Arc& arc) {
  const int n = static_cast<int>(p.size());
  const SweepStop stop = SweepStopOf(p.data(), n, arc);
  const double a = arc.Value();
  TrialReason r;
  const int tried = stop.point < 0 ? n : stop.point + 1;
  for (int j = 0; j < tried; ++j) {
    const bool before = j == stop.point && !stop.after;
    r.arcs.push_back({before ? std::fmod(p[j] - a + 1.0, 1.0) : p[j], a});
  }
  r.measure = tried;
  r.widest = static_cast<std::size_t>(tried - 1);
  return r;
}

}  // namespace

TrialReason ReasonOf(int method, const std::vector<double>& drawn, const Arc& arc) {
  if (drawn.empty()) return {};
  if (method == 1 && drawn.size() == 3) return Pairs(drawn);
  if (method == 2) return Spread(drawn);
  if (method == 4) return Sweep(drawn, arc);
  return Gaps(drawn);
}

}  // namespace hq
