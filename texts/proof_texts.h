// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "texts/watch_texts.h"

// The texts of the proof that "Watch the trials" shows beside its circle:
// the argument's three steps on the trial shown, what a bad method or
// another arc changes in it, and the successes counted by their start.
// Where a step says what the analytical solution says, it says it in the
// analytical solution's words, in every language.
namespace hq::texts {

// Every text of the proof by its key, in the user's language; patterns
// keep their markers %1, %2 for the page to fill.
std::vector<std::pair<const char*, QString>> ProofTexts();
// Its texts with a count (%n), in each of their forms.
std::vector<CountedText> ProofCountedTexts();
// The keys of the steps' sentences that are the analytical solution's.
std::vector<const char*> ProofSentencesOfTheSolution();

}  // namespace hq::texts
