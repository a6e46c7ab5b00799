// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

// A line of text that acts as a link: a button to the keyboard and to
// assistive technology, drawn as its text alone, also while pressed. The
// text has the palette's button-text colour where that reads well on the
// background behind it, and a lighter or darker shade of it where not.
class TStaticText : public QPushButton {
  Q_OBJECT
 public:
  explicit TStaticText(const QString& text, QWidget* parent = nullptr);

  // The colour the text is drawn in, and what it is drawn on.
  QColor TextColour() const;
  QColor Background() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
