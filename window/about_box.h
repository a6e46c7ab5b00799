// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace hq {

// Where the install put the browser edition beside the program (the
// package: /usr/share/hemiquest/web); empty when it is not there (a build
// without emscripten, or the program run from its build tree).
QString InstalledWebFolder();
// What every edition's About box says, a paragraph each: the program and
// its version, what it teaches, its licence, and the credit line with its
// address (the browser edition shows them too).
QStringList AboutParagraphs();
// The About box's title.
QString AboutTitle();
// What the About box says: AboutParagraphs(), then the command line, and,
// when `webFolder` is not empty, where the browser edition is.
QString AboutText(const QString& webFolder = InstalledWebFolder());
// Shows the About box, modal over `parent`, until it is closed (Escape,
// Return or its button).
void ShowAbout(QWidget* parent);

}  // namespace hq
