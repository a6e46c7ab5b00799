// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "texts/credit.h"

// The window's explanatory texts, one line of a box per element.
namespace hq::texts {

QStringList Puzzle();                 // Memo3
QStringList ExperimentalSolutions();  // Memo1
QStringList AnalyticalSolution();     // Memo4

// The user's decimal separator, as numbers shown to a person use it (the
// sample lines, csv and json keep a point).
std::string DecimalSeparator();

// The caption of method m's button (1..4).
QString MethodCaption(int m);

}  // namespace hq::texts
