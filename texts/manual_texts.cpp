// SPDX-License-Identifier: MIT
#include "texts/manual_texts.h"

#include <QCoreApplication>

namespace hq::texts {
namespace {

constexpr const char* kContext = "hq::manual";

//: The manual page's one-line summary, after the program's name on its
//: NAME line, as "man -k" and "whatis" list it. Lower case, as such
//: summaries are written.
constexpr const char* kSummary =
    QT_TRANSLATE_NOOP("hq::manual", "random points on a circle: are they all within one semicircle?");
//: The first paragraph of the manual page's DESCRIPTION. %1 the program's
//: name (in bold), %2 the number of points N (in italics), %3 the answer
//: N/2^(N-1).
constexpr const char* kPuzzle = QT_TRANSLATE_NOOP(
    "hq::manual",
    "%1 teaches one probability puzzle: %2 points fall at random on a circle; what is the chance that all of them lie "
    "within one semicircle? The exact answer is %3.");
//: A note after that paragraph, in a translated manual page only: the
//: rest of the page (commands, options, exit statuses) is not translated.
constexpr const char* kInEnglish = QT_TRANSLATE_NOOP("hq::manual", "The rest of this page is in English.");

}  // namespace

QString ManualSummary() { return QCoreApplication::translate(kContext, kSummary); }

QString ManualPuzzle() { return QCoreApplication::translate(kContext, kPuzzle); }

QString ManualInEnglish() { return QCoreApplication::translate(kContext, kInEnglish); }

}  // namespace hq::texts
