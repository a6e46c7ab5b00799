// SPDX-License-Identifier: MIT
#pragma once

// How an experiment's trials are shared out among threads and lanes. The
// trials are numbered 0 .. trials - 1 and fall into blocks of blockTrials,
// each block one stream. A piece is a run of trials within one block,
// drawn from its block's stream after the trials before it; a unit is what
// one thread takes at a time: the listed trials (the head, when there are
// any), or a group of up to `width` consecutive pieces, one per lane. The
// pieces are cut small enough that every thread gets several units, so that
// a run of a million trials keeps every lane of every core busy; where they
// are cut changes nothing in the counts. Cuts split the trials further into
// segments, whose counts a run keeps apart: no piece crosses a cut.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hq {

struct Piece {
  std::uint64_t block;  // the stream
  std::uint64_t first;  // trials of the block before this piece
  std::int32_t length;
  std::size_t segment = 0;  // cuts at or before the piece's first trial
};

class WorkPlan {
 public:
  // The first `listed` trials (at most one piece) form the head. `cuts`:
  // ascending trial counts between 0 and `trials` (both excluded) where
  // pieces must end; segment k runs from cut k - 1 (or 0) to cut k (or the
  // end), so there are cuts.size() + 1.
  WorkPlan(std::uint64_t trials, std::uint64_t blockTrials, std::uint64_t listed, int width, unsigned threads,
           std::vector<std::uint64_t> cuts = {});

  std::uint64_t Units() const { return units_; }
  bool IsHead(std::uint64_t unit) const { return listed_ > 0 && unit == 0; }
  // The pieces of a unit, one per lane: writes up to width of them and
  // returns how many (fewer only in the last unit).
  int Pieces(std::uint64_t unit, Piece* pieces) const;
  std::uint64_t PieceTrials() const { return pieceTrials_; }
  std::size_t Segments() const { return cuts_.size() + 1; }

  // Limits on the piece size: above the minimum a piece costs little more
  // to start than to draw; below the maximum the progress and the cancel
  // flag are seen often enough.
  static constexpr std::uint64_t kMinPieceTrials = 256;
  static constexpr std::uint64_t kMaxPieceTrials = std::uint64_t{1} << 16;
  // Units a thread should get at least, so that threads that start late or
  // run slower (other programs) still finish together: with 4, a window's
  // run on 4 threads took 1.37 times its work alone, with 32, 1.16 (the
  // pieces stay above kMinPieceTrials).
  static constexpr std::uint64_t kUnitsPerThread = 32;

 private:
  std::uint64_t trials_, blockTrials_, listed_;
  int width_;
  std::uint64_t pieceTrials_ = 0, piecesPerBlock_ = 0, pieces_ = 0, units_ = 0;
  // A piece starts at every point of a grid, k pieceTrials_ into each
  // block, and at each split (a cut or the head's end) off that grid.
  std::vector<std::uint64_t> cuts_, splits_;
  std::vector<std::uint64_t> splitIndex_;  // the number of the piece that starts at each split

  std::uint64_t GridBefore(std::uint64_t trial) const;  // grid points below `trial`
  std::uint64_t Start(std::uint64_t piece) const;       // of piece `piece` (pieces_ for the end)
};

}  // namespace hq
