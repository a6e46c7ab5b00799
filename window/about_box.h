// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace hq {

// What the About box says: the program and its version, what it teaches,
// its licence, the credit line with its address, and the command line.
QString AboutText();
// Shows the About box, modal over `parent`, until it is closed (Escape,
// Return or its button).
void ShowAbout(QWidget* parent);

}  // namespace hq
