// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <utility>
#include <vector>

// The texts of the browser edition's teacher's guide (guide.html beside the
// page): what a lesson is for, a ten-minute activity, why the bad methods
// fail, the options of the page's address and how to put the folder on a
// school's web space. The only home of these texts; the guide gets them by
// key through the build (texts.js).
namespace hq::texts {

// Every text of the guide by its key, in the user's language. A marker %1,
// %2 stands for a piece the guide puts in: a caption of the page as it
// shows it, a formula, a name of the address, a file's name.
std::vector<std::pair<const char*, QString>> GuideTexts();

}  // namespace hq::texts
