// SPDX-License-Identifier: MIT
#include "simulation/work_plan.h"

#include <algorithm>
#include <stdexcept>

namespace hq {

WorkPlan::WorkPlan(std::uint64_t trials, std::uint64_t blockTrials, std::uint64_t listed, int width, unsigned threads)
    : trials_(trials), blockTrials_(blockTrials), listed_(listed), width_(width) {
  if (width < 1) throw std::invalid_argument("No such work plan");
  const std::uint64_t lanes = static_cast<std::uint64_t>(width) * std::max(threads, 1u) * kUnitsPerThread;
  const std::uint64_t rest = trials - std::min(listed, trials);
  pieceTrials_ = std::min(std::clamp((rest + lanes - 1) / lanes, kMinPieceTrials, kMaxPieceTrials), blockTrials);
  if (listed > trials || listed > pieceTrials_) throw std::invalid_argument("No such work plan");
  piecesPerBlock_ = (blockTrials + pieceTrials_ - 1) / pieceTrials_;
  if (rest > 0) {
    // Piece k of block b starts at k * pieceTrials_ within the block; the
    // head shortens block 0's first piece, the end of the trials the last.
    const std::uint64_t lastBlock = (trials - 1) / blockTrials;
    const std::uint64_t inLast = trials - lastBlock * blockTrials;
    pieces_ = lastBlock * piecesPerBlock_ + (inLast + pieceTrials_ - 1) / pieceTrials_;
  }
  const auto w = static_cast<std::uint64_t>(width);
  units_ = (listed > 0) + (pieces_ + w - 1) / w;
}

int WorkPlan::Pieces(std::uint64_t unit, Piece* pieces) const {
  if (IsHead(unit)) {
    pieces[0] = {0, 0, static_cast<std::int32_t>(listed_)};
    return 1;
  }
  const std::uint64_t group = unit - (listed_ > 0);
  const auto w = static_cast<std::uint64_t>(width_);
  int count = 0;
  for (std::uint64_t q = group * w; q < std::min(pieces_, (group + 1) * w); ++q) {
    const std::uint64_t block = q / piecesPerBlock_, k = q % piecesPerBlock_;
    const std::uint64_t start = block * blockTrials_;
    const std::uint64_t first = std::max(k * pieceTrials_, block == 0 ? listed_ : 0);
    const std::uint64_t end = std::min({(k + 1) * pieceTrials_, blockTrials_, trials_ - start});
    pieces[count++] = {block, first, static_cast<std::int32_t>(end - first)};
  }
  return count;
}

}  // namespace hq
