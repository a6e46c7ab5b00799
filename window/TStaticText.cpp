// SPDX-License-Identifier: MIT
#include "window/TStaticText.h"

#include <QPainter>

#include "window/platform.h"

// Painting bypasses the button style and works the pen colour out afresh from the widget's palette
// and its parent's, so no stored colour can go stale.
TStaticText::TStaticText(const QString& text, QWidget* parent) : QPushButton(text, parent) { setFlat(true); }

QColor TStaticText::Background() const {
  // Without a parent, the widget's own background is the one measured against.
  const QWidget* behind = parentWidget() ? parentWidget() : this;
  return behind->palette().color(behind->backgroundRole());
}

QColor TStaticText::TextColour() const { return hq::ReadableOn(palette().color(QPalette::ButtonText), Background()); }

void TStaticText::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(TextColour());
  p.setFont(font());
  // A painter takes its direction from the application, not the widget.
  p.setLayoutDirection(layoutDirection());
  // Single-line mode treats line breaks in the text as spaces.
  p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}
