// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <utility>
#include <vector>

// The texts of the sound of "Watch the trials" in the browser edition: its
// toggle and what the tones mean, for each method's measure. The only home
// of these texts; the page gets them by key through the build (texts.js).
namespace hq::texts {

// Every text of the sound by its key, in the user's language.
std::vector<std::pair<const char*, QString>> SoundTexts();

}  // namespace hq::texts
