// SPDX-License-Identifier: MIT
#include "util/LineNumberClicked.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

// Maps the selection's start, which is the caret when nothing is selected, to its block's number.
std::int32_t LineNumberClicked(const QPlainTextEdit* memo) {
  const int start = memo->textCursor().selectionStart();
  return memo->document()->findBlock(start).blockNumber();
}
