// SPDX-License-Identifier: MIT
// LineNumberClicked on any text, with the caret anywhere or any selection,
// made either way: the index of the line that holds the selection's start,
// counted here as the line breaks before it in the document's own text (a
// line feed, a carriage return, the two together or a paragraph separator
// ends a line; a line separator inside a line does not).
//
// Input: two pairs of bytes for the selection's anchor and position, then
// the text, a character a byte: the bytes 0 to 7 stand for line breaks and
// other characters that a text box treats apart, the rest for themselves.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "util/LineNumberClicked.h"

namespace {

std::unique_ptr<QPlainTextEdit> memo;
constexpr char16_t kSpecial[] = {u'\n', u'\r', 0x2029, 0x2028, u'\t', 0x00A0, 0x0301, 0x200B};

int Position(const std::uint8_t* bytes, int characters) { return (bytes[0] | bytes[1] << 8) % characters; }

}  // namespace

// Fontconfig keeps what it finds for the process, in blocks that the leak
// check cannot see are held.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "fuzz_line_clicked";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // for the life of the process
  memo = std::make_unique<QPlainTextEdit>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  QString text;
  for (std::size_t i = 4; i < size; ++i)
    text += data[i] < std::size(kSpecial) ? QChar(kSpecial[data[i]]) : QChar(static_cast<char16_t>(data[i]));
  memo->setPlainText(text);
  QTextDocument* doc = memo->document();
  const int characters = doc->characterCount();  // the text and the last line's end
  QTextCursor cursor(doc);
  cursor.setPosition(Position(data, characters));
  cursor.setPosition(Position(data + 2, characters), QTextCursor::KeepAnchor);
  memo->setTextCursor(cursor);

  // The document keeps each line break as a paragraph separator.
  const int start = memo->textCursor().selectionStart();
  const int expected = static_cast<int>(doc->toRawText().left(start).count(QChar::ParagraphSeparator));
  if (LineNumberClicked(memo.get()) != expected) std::abort();
  return 0;
}
