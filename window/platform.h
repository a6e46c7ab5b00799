// SPDX-License-Identifier: MIT
#pragma once

// The few services of the desktop that the window's handlers call on:
// modal messages, the application's title, and the design units of the
// window's layout; and two settings of its start.

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QRect>
#include <QString>
#include <exception>
#include <new>
#include <thread>

class QWidget;

namespace hq {

// The layout is designed in pixels at 120 per inch. Qt lays out in
// device-independent pixels of 1/96 inch, so a design pixel is 0.8 of one;
// Qt scales that again to the screen's real resolution.
constexpr double kDesignToLogical = 96.0 / 120.0;

int DesignToLogical(int designPixels);
// Rounds each edge, so that neighbouring rectangles stay adjacent.
QRect DesignRect(int left, int top, int width, int height);
// Arial (Liberation Sans on Linux) with a character height in design
// pixels, for the texts of the language Install put in place: in Arabic,
// Chinese and Japanese with the script's face after it, and no larger than
// the size at which that face's lines fit the design's.
QFont DesignFont(double designPixels, bool bold = false, bool underline = false);
// The same faces at the design's size in every language, for what is data
// or in no language: the sample lines, the credit line.
QFont DesignSizeFont(double designPixels, bool bold = false, bool underline = false);

// Fontconfig reads its configuration (28 million instructions, most of
// them XML) when Qt first asks it for a font, at the window's first
// control. Asked on a thread of its own before the application object is
// made, it reads while Qt loads its platform, opens the display and the
// translations are loaded; join the thread before the window is made, so
// that Qt does not read the configuration a second time meanwhile.
std::jthread ReadFontConfigurationAside();

// Qt's raster engine splits every fill of more than 96 rows that is not
// one plain colour (the scroll bars' grooves, the diagram) across Qt's
// global thread pool, a thread for each processor, and waits for the
// pieces. The window's such fills take microseconds, less than starting
// and waking those threads; one thread keeps them from the window's first
// drawing (seven threads and some 160 context switches on 15 processors)
// and from every press.
void KeepFillsOnOneThread();

// The contrast of two colours as the Web Content Accessibility Guidelines
// define it: from 1 (the same luminance) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);
// The colour itself when it reaches the contrast on the background; else
// the nearest shade of it, lighter on a dark background and darker on a
// light one, that does.
QColor ReadableOn(const QColor& colour, const QColor& background, double contrast = 4.5);

// The title that message boxes carry: the executable's file name without
// its folder and without everything from its first "." on, the first
// character kept, the rest in lower case.
QString TitleFromExecutable(const QString& path);
QString ApplicationTitle();

// A modal box with the text and one OK button; returns when it is closed.
void ShowMessage(QWidget* parent, const QString& text);
// What an error escaping a handler shows before the program goes on.
void ShowException(QWidget* parent, const QString& text);

// Runs a handler's body; an exception that escapes it is shown with its
// message, and the program goes on.
template <class Body>
void Guarded(QWidget* parent, Body&& body) {
  try {
    body();
  } catch (const std::bad_alloc&) {
    ShowException(parent, QCoreApplication::translate("hq::errors", "Out of memory."));
  } catch (const std::exception& e) {
    // An error's text is English; one marked for translation where it is
    // thrown shows in the user's language, any other as it is.
    ShowException(parent, QCoreApplication::translate("hq::errors", e.what()));
  }
}

}  // namespace hq
