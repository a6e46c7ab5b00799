// SPDX-License-Identifier: MIT
#pragma once

// The exact path of the lanes: a lane whose trials come near a boundary
// where the raw-output verdict could differ from the literal test (ties
// that decide Method 4) is counted again here, one trial at a time through
// the literal test. Built for the baseline processor, so that every
// target's kernel may call it.

#include <cstdint>

namespace hq::lanes::exact {

// `trials` trials of n points from the stream with this pcg64 state.
std::uint64_t CountDrawn(int method, int n, std::uint64_t hi, std::uint64_t lo, std::uint64_t incHi,
                         std::uint64_t incLo, std::int32_t trials);

// `trials` trials of lane `lane` of given outputs laid out as CountGiven
// takes them, `width` lanes wide.
std::uint64_t CountGiven(int method, int n, const std::uint64_t* outputs, int lane, int width, std::int32_t trials);

}  // namespace hq::lanes::exact
