// SPDX-License-Identifier: MIT
#include "simulation/work_plan.h"

#include <algorithm>
#include <stdexcept>

namespace hq {

// Divides a range of trials into pieces and groups these into units without storing either. The
// constructor settles the piece size, records the splits that fall off the regular grid and counts
// pieces and units. Pieces then works out any unit on request, using Start to turn a piece number
// into its first trial. Nothing changes after construction, so units can be asked for in any
// order.
WorkPlan::WorkPlan(std::uint64_t trials, std::uint64_t blockTrials, std::uint64_t listed, int width, unsigned threads,
                   std::vector<std::uint64_t> cuts)
    : trials_(trials), blockTrials_(blockTrials), listed_(listed), width_(width), cuts_(std::move(cuts)) {
  if (width < 1) throw std::invalid_argument("No such work plan");
  if (!std::is_sorted(cuts_.begin(), cuts_.end()) || std::adjacent_find(cuts_.begin(), cuts_.end()) != cuts_.end() ||
      (!cuts_.empty() && (cuts_.front() == 0 || cuts_.back() >= trials)))
    throw std::invalid_argument("No such work plan");
  const std::uint64_t lanes = static_cast<std::uint64_t>(width) * std::max(threads, 1u) * kUnitsPerThread;
  const std::uint64_t rest = trials - std::min(listed, trials);
  pieceTrials_ = std::min(std::clamp((rest + lanes - 1) / lanes, kMinPieceTrials, kMaxPieceTrials), blockTrials);
  if (listed > trials || listed > pieceTrials_) throw std::invalid_argument("No such work plan");
  piecesPerBlock_ = (blockTrials + pieceTrials_ - 1) / pieceTrials_;
  // The pieces: one from each grid point below `trials`, and one from each
  // split off the grid; the head is piece 0 when there is one.
  std::vector<std::uint64_t> splits = cuts_;
  if (listed > 0 && listed < trials) splits.insert(std::upper_bound(splits.begin(), splits.end(), listed), listed);
  splits.erase(std::unique(splits.begin(), splits.end()), splits.end());
  for (const std::uint64_t t : splits)
    if ((t % blockTrials) % pieceTrials_ != 0) {
      splitIndex_.push_back(splits_.size() + GridBefore(t));
      splits_.push_back(t);
    }
  pieces_ = GridBefore(trials) + splits_.size();
  const auto w = static_cast<std::uint64_t>(width);
  const std::uint64_t head = listed > 0;
  units_ = head + (pieces_ - head + w - 1) / w;
}

// Rounds up because a block's start is a grid point too. With blocks of 1000 and pieces of 300, a
// block has 4 points, and trial 1500 has 4 + 2 = 6 below it: 0, 300, 600, 900, 1000 and 1300.
std::uint64_t WorkPlan::GridBefore(std::uint64_t trial) const {
  const std::uint64_t block = trial / blockTrials_, within = trial % blockTrials_;
  return block * piecesPerBlock_ + (within + pieceTrials_ - 1) / pieceTrials_;
}

std::uint64_t WorkPlan::Start(std::uint64_t piece) const {
  if (piece >= pieces_) return trials_;
  const auto at = std::lower_bound(splitIndex_.begin(), splitIndex_.end(), piece);
  if (at != splitIndex_.end() && *at == piece) return splits_[static_cast<std::size_t>(at - splitIndex_.begin())];
  // Taking off the splits numbered before this piece leaves its grid number; in blocks of 1000
  // with pieces of 300, grid number 5 starts at 1000 + 300 = 1300.
  const std::uint64_t grid = piece - static_cast<std::uint64_t>(at - splitIndex_.begin());
  return grid / piecesPerBlock_ * blockTrials_ + grid % piecesPerBlock_ * pieceTrials_;
}

int WorkPlan::Pieces(std::uint64_t unit, Piece* pieces) const {
  const std::uint64_t head = listed_ > 0;
  const auto w = static_cast<std::uint64_t>(width_);
  const std::uint64_t from = IsHead(unit) ? 0 : head + (unit - head) * w;
  const std::uint64_t to = IsHead(unit) ? 1 : std::min(pieces_, from + w);
  int count = 0;
  std::uint64_t start = Start(from);
  for (std::uint64_t q = from; q < to; ++q) {
    const std::uint64_t end = Start(q + 1);
    // upper_bound counts a cut equal to start, so a piece starting at cut 500 belongs to the
    // segment after it.
    const auto segment = static_cast<std::size_t>(std::upper_bound(cuts_.begin(), cuts_.end(), start) - cuts_.begin());
    // The length comes from the next start, so pieces ending at a split or a block's end come out
    // shorter.
    pieces[count++] = {start / blockTrials_, start % blockTrials_, static_cast<std::int32_t>(end - start), segment};
    start = end;
  }
  return count;
}

}  // namespace hq
