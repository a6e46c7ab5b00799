// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "texts/watch_texts.h"

// The texts of the watch view on the sphere: the choice between the circle
// and the sphere, the question for N points, the reasons of a verdict and
// the picture's name. The only home of these texts; the page gets them by
// key through the build (texts.js, under "sphere").
namespace hq::texts {

// Every text by its key, in the user's language; patterns keep %1, %2.
std::vector<std::pair<const char*, QString>> SphereTexts();
// The texts with a count (%n), as WatchCountedTexts gives them.
std::vector<CountedText> SphereCountedTexts();

}  // namespace hq::texts
