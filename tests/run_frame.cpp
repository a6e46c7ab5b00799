// SPDX-License-Identifier: MIT
#include "tests/run_frame.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace hq {

RunResult Run(const MethodParams& m, RunHost& host, RandomSource& rng) {
  const bool clearFirst = m.number <= 2;
  if (clearFirst) host.ClearSamples();
  const std::int32_t Total = m.total;
  std::int32_t SuccessCount = 0;
  const int n = m.fixedPoints > 0 ? m.fixedPoints : host.ReadPointCount();
  if (n < kMinPoints || n > kMaxPoints || !m.count[static_cast<std::size_t>(n)])
    throw std::out_of_range("Point count out of range: " + std::to_string(n));
  // Method 3 writes X[n], its smallest point one turn later.
  std::vector<double> X(static_cast<std::size_t>(n + (m.number == 3 ? 1 : 0)));
  rng.Randomize();
  if (!clearFirst) host.ClearSamples();

  // The listed trials go through the literal test, which leaves X as its
  // sample line shows it; the rest through the fast one with the same verdicts.
  const std::int32_t listed = std::min(Total, kSampleTrials);
  std::size_t lines = 0;
  SuccessCount += ListTrials(m, rng, X.data(), n, listed, [&](const std::string& line) {
    host.AddSample(line);
    ++lines;
  });
  if (LineAfterSamples(m, lines)) host.AddSummary(SuccessCount);
  SuccessCount += m.count[static_cast<std::size_t>(n)](rng, X.data(), Total - listed);
  return {SuccessCount, Total};
}

}  // namespace hq
