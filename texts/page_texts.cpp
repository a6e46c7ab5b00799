// SPDX-License-Identifier: MIT
#include "texts/page_texts.h"

#include <QCoreApplication>

namespace hq::texts {
namespace {

constexpr const char* kContext = "hq::page";

//: The web page's notice when its address presets the point count with a
//: value it cannot use. %1 that value, %2 and %3 the field's bounds, %4
//: the field's value instead. "points=" is a name in the address: keep it.
constexpr const char* kBadPoints =
    QT_TRANSLATE_NOOP("hq::page",
                      "points=%1 in the address is not a number of points from %2 to %3; the field "
                      "starts at %4.");
//: The web page's notice when its address gives a seed it cannot use. %1
//: that value, %2 the largest seed. "seed=" is a name in the address.
constexpr const char* kBadSeed = QT_TRANSLATE_NOOP(
    "hq::page", "seed=%1 in the address is not a whole number from 0 to %2; the page chooses a seed.");
//: The web page's notice when its address asks for a language it does
//: not have. %1 that value, %2 the page's languages as codes ("de, en,
//: es, fr"). "lang=" is a name in the address.
constexpr const char* kBadLanguage =
    QT_TRANSLATE_NOOP("hq::page",
                      "lang=%1 in the address is not one of the page's languages (%2); the page takes the browser's "
                      "language.");

//: The web page's notice when its engine (a Web Worker) could not start or
//: stopped: the method buttons can do nothing until the page is loaded
//: again.
constexpr const char* kEngineFailed = QT_TRANSLATE_NOOP(
    "hq::page", "The simulation could not run in this browser, so the method buttons do nothing. Reload the page.");

//: A button of the web page, in both of its views: puts the address of
//: what is shown (its settings and seed) into the field beside it and the
//: clipboard, so that the same runs open elsewhere.
constexpr const char* kShareLink = QT_TRANSLATE_NOOP("hq::page", "Link to this");
//: The field beside it, as a screen reader names it.
constexpr const char* kShareText = QT_TRANSLATE_NOOP("hq::page", "The address of what is shown, to share");

}  // namespace

QString ShareLinkCaption() { return QCoreApplication::translate(kContext, kShareLink); }

QString ShareTextName() { return QCoreApplication::translate(kContext, kShareText); }

QString BadPointsNotice() { return QCoreApplication::translate(kContext, kBadPoints); }

QString BadSeedNotice() { return QCoreApplication::translate(kContext, kBadSeed); }

QString BadLanguageNotice() { return QCoreApplication::translate(kContext, kBadLanguage); }

QString EngineFailedNotice() { return QCoreApplication::translate(kContext, kEngineFailed); }

}  // namespace hq::texts
