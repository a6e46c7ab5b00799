// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "translations/language.h"
#include "window/TForm1.h"
#include "window/TStaticText.h"

namespace {

// A caption as its control draws it: the text, the rectangle the style
// gives it, and the flags it is drawn with.
struct Caption {
  const QWidget* control;
  QString text;
  QRect area;
  int flags;
};

std::vector<Caption> Captions(const TForm1& form) {
  std::vector<Caption> captions;
  for (const QLabel* l : form.findChildren<QLabel*>()) {
    const int wrap = l->wordWrap() ? Qt::TextWordWrap : 0;
    captions.push_back({l, l->text(), l->contentsRect(), int(l->alignment()) | wrap});
  }
  for (const QPushButton* b : form.findChildren<QPushButton*>()) {
    if (qobject_cast<const TStaticText*>(b)) {
      captions.push_back({b, b->text(), b->rect(), Qt::AlignCenter | Qt::TextSingleLine});
      continue;
    }
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QRect area = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    const int wrap = b == form.ShowHideBtn ? Qt::TextWordWrap : 0;
    captions.push_back({b, b->text(), area, Qt::AlignCenter | Qt::TextShowMnemonic | wrap});
  }
  return captions;
}

// The height of the lines the text breaks into, in the control's font:
// QFontMetrics' line breaking, as QPainter::drawText does it.
qreal LinesHeight(const Caption& c) {
  QTextLayout layout(c.text, c.control->font());
  QTextOption option;
  option.setWrapMode((c.flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::ManualWrap);
  layout.setTextOption(option);
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(c.area.width());
    height += line.height();
  }
  layout.endLayout();
  return height;
}

// The device pixels the caption's drawing covers, relative to the control.
// Advance widths count the space after the last glyph, so a caption can
// measure wider than its control while nothing of it is cut; what is drawn
// tells.
QRect Ink(const Caption& c, qreal dpr) {
  const int margin = 100;  // room for a caption that overflows its control
  const QSize size = c.control->size() + QSize(2 * margin, 2 * margin);
  QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.translate(margin, margin);
  p.setFont(c.control->font());
  p.setPen(Qt::black);
  // Unclipped: the control would cut what the image must show.
  p.drawText(c.area, c.flags | Qt::TextDontClip, c.text);
  p.end();
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  const int m = static_cast<int>(std::lround(margin * dpr));
  return left > right ? QRect() : QRect(QPoint(left - m, top - m), QPoint(right - m, bottom - m));
}

// The window in each language, at the scale of the run (96 or 120 ppi).
class TranslatedWindow : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    hq::translations::Install(GetParam());
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  void TearDown() override {
    form.reset();
    hq::translations::Install(QStringLiteral("en"));
  }
  std::unique_ptr<TForm1> form;
};

TEST_P(TranslatedWindow, EveryCaptionShowsWholeInItsControl) {
  const std::vector<Caption> captions = Captions(*form);
  ASSERT_GE(captions.size(), 8u);
  for (const Caption& c : captions) {
    const std::string what = c.text.toStdString();
    ASSERT_FALSE(c.text.isEmpty()) << c.control->metaObject()->className();
    EXPECT_LE(LinesHeight(c), c.area.height()) << what;
    const qreal dpr = c.control->devicePixelRatioF();
    const QRect ink = Ink(c, dpr);
    ASSERT_FALSE(ink.isNull()) << what;
    EXPECT_GE(ink.left(), std::floor(c.area.left() * dpr)) << what;
    EXPECT_GE(ink.top(), std::floor(c.area.top() * dpr)) << what;
    EXPECT_LE(ink.right() + 1, std::ceil((c.area.right() + 1) * dpr)) << what;
    EXPECT_LE(ink.bottom() + 1, std::ceil((c.area.bottom() + 1) * dpr)) << what;
  }
}

// The puzzle's box has no scroll bar: each of its lines shows on one line.
TEST_P(TranslatedWindow, ThePuzzleShowsWholeLineForLine) {
  QTest::qWait(20);
  EXPECT_EQ(form->Memo3->verticalScrollBar()->maximum(), 0);
  for (QTextBlock b = form->Memo3->document()->begin(); b.isValid(); b = b.next())
    EXPECT_LE(b.layout()->lineCount(), 1) << b.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindow, ::testing::Values("en", "de", "fr", "es"));

}  // namespace
