// SPDX-License-Identifier: MIT
// The width of each button's caption in the window, in the window's font
// for that button, as Qt lays the text out: one line a button, its id, a
// tab, the width in device-independent pixels (of which the page's CSS
// pixel at scale 1 is one), the font's family and its pixel size. The
// page's fonts are held to these widths (ship_test.py).
//   hq_caption_widths
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <cstdio>
#include <utility>

#include "window/TForm1.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TForm1 window;
  const std::pair<const char*, const QAbstractButton*> buttons[] = {{"ErrorBtn1", window.ErrorBtn1},
                                                                    {"ErrBtn2", window.ErrBtn2},
                                                                    {"SearchBtn3", window.SearchBtn3},
                                                                    {"SearchBtn4", window.SearchBtn4}};
  for (const auto& [id, button] : buttons) {
    const QFontInfo font(button->font());
    std::printf("%s\t%.3f\t%s\t%d\n", id, QFontMetricsF(button->font()).horizontalAdvance(button->text()),
                qPrintable(font.family()), font.pixelSize());
  }
  return 0;
}
