// SPDX-License-Identifier: MIT
#pragma once

// The experiment's trials for an arc other than the semicircle: the same
// points from the same streams in the same order as the semicircle's, each
// trial decided as ArcTest decides it.

#include <cstdint>
#include <functional>
#include <string>

#include "simulation/arc.h"
#include "simulation/random_source.h"

namespace hq {

// Whether the engine can decide method `method` with `arc`: the
// semicircle for every method, any other arc for Methods 3 and 4 only.
bool TakesArc(int method, const Arc& arc);
// Throws std::invalid_argument for an arc outside (0, 1], not in lowest
// terms or with a denominator above kMaxArcDenominator, and for Methods 1
// and 2 with any arc but the semicircle.
void CheckArc(int method, const Arc& arc);

// The listed trials through ArcTest, as ListTrials lists the semicircle's:
// each trial's sample line (Method 3's values sorted, Method 4's as drawn)
// goes to `line`. Returns the successes among them.
std::int32_t ListArcTrials(int method, const Arc& arc, RandomSource& rng, double* X, int n, std::int32_t listed,
                           const std::function<void(const std::string&)>& line);

// Draws and decides `trials` trials of n points; the verdicts are
// ArcTest's, the same for Methods 3 and 4, found without sorting in place.
// Returns the successes.
std::int32_t CountArcTrials(const Arc& arc, PcgRandom& rng, int n, std::int32_t trials);

}  // namespace hq
