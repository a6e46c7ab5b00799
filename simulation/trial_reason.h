// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "simulation/arc.h"

namespace hq {

// What a trial's verdict rests on, for a picture of it: the arcs the
// method measures, each [from, length] in turns clockwise from the top,
// and the measure it compares, as the method takes them from the points:
// - Method 1: its three pairs, each from the lower point of the two over
//   their distance along 0 to 1; the measure is the largest distance, which
//   must stay below a half turn;
// - Method 2: the spread, from the smallest point to the largest;
// - Method 3: the gaps between neighbours around the circle, the wrap
//   included, from the smallest point on, each from a point to the next;
//   the measure is the widest (arcs[widest]), which must reach 1 - a for an
//   arc a. The lengths are those Method 3 measures.
// - Method 4: the arc of a turns it tries at each point in drawing order,
//   from the point on, up to the point where its sweep stops; there
//   (arcs[widest], the last) the arc that holds every other point, after
//   the point or before it. The measure is the number of points tried: all
//   of them when the sweep fails.
struct TrialReason {
  std::vector<std::array<double, 2>> arcs;
  double measure = 0;
  std::size_t widest = 0;
};

// The reason of method `method` (1 to 4) for the points as drawn.
TrialReason ReasonOf(int method, const std::vector<double>& drawn, const Arc& arc = {});

}  // namespace hq
