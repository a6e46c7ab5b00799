// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

class QPlainTextEdit;

// The zero-based index of the memo's line (as the memo stores it, however
// it wraps on screen) that holds the caret, or the start of the selection.
std::int32_t LineNumberClicked(const QPlainTextEdit* memo);
