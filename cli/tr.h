// SPDX-License-Identifier: MIT
#pragma once

// The command line's texts in the user's language. Each text is marked for
// lupdate (QT_TRANSLATE_NOOP with kTextContext) where it is written.

#include <QString>

namespace hq::cli {

// The context of every user-visible string of the command line.
inline constexpr char kTextContext[] = "hq::cli";

QString Tr(const char* text);
// The plural form for n (marked with QT_TRANSLATE_N_NOOP).
QString Tr(const char* text, int n);

}  // namespace hq::cli
