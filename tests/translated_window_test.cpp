// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QGlyphRun>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "translations/language.h"
#include "translations/language_list.h"
#include "window/TButton.h"
#include "window/TForm1.h"
#include "window/TImage.h"
#include "window/TMemo.h"
#include "window/TSpinEdit.h"
#include "window/TStaticText.h"
#include "window/platform.h"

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

// In Arabic and Hebrew the window is its own mirror image: Method 3's
// button left of Method 1's, the list left of the texts, the field and its
// label at the right; each control where the left-to-right window has it, measured
// from the other edge. The sample list stays left to right, as does the
// credit line, which is in no language.
TEST_P(TranslatedWindow, RightToLeftLanguagesMirrorThePlaces) {
  const bool rtl = hq::translations::RightToLeft(GetParam());
  EXPECT_EQ(form->layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
  EXPECT_EQ(form->Memo2->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(form->StaticText1->layoutDirection(), Qt::LeftToRight);
  const auto left = [](const QWidget* w) { return w->mapTo(w->window(), QPoint(0, 0)).x(); };
  EXPECT_EQ(left(form->SearchBtn3) < left(form->ErrorBtn1), rtl);
  EXPECT_EQ(left(form->Memo2) < left(form->Memo1), rtl);
  // The field's label, above it, starts before it where reading starts.
  const auto right = [&left](const QWidget* w) { return left(w) + w->width(); };
  EXPECT_TRUE(rtl ? right(form->Label1) > right(form->SpinEdit1) : left(form->Label1) < left(form->SpinEdit1));
  EXPECT_EQ(left(form->Image1) < left(form->ShowHideBtn), rtl);
  const int width = form->Panel1->width();
  for (const auto& [name, control, r] : form->DesignLayout()) {
    if (control == form->Panel1 || control == form->StaticText1) continue;
    const QRect g = control->geometry();
    const QRect design = hq::DesignRect(r.left(), r.top(), r.width(), r.height());
    const QRect mirrored = hq::DesignRect(1175 - r.left() - r.width(), r.top(), r.width(), r.height());
    EXPECT_EQ(g, rtl ? mirrored : design) << name;
    EXPECT_LE(g.right(), width) << name;
  }
}

// What a screen reader is told of the controls' places (the rectangles
// the accessibility interfaces give, as AT-SPI reports them as extents):
// in a language written right to left, Method 3's button left of Method
// 1's and the sample list left of the texts, each inside the window.
TEST_P(TranslatedWindow, AssistiveTechnologyFindsTheControlsMirrored) {
  const auto place = [](QWidget* w) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(w);
    return control != nullptr ? control->rect() : QRect();
  };
  const QRect window = place(form.get());
  ASSERT_FALSE(window.isEmpty());
  const bool rtl = hq::translations::RightToLeft(GetParam());
  const QRect method3 = place(form->SearchBtn3), method1 = place(form->ErrorBtn1);
  const QRect list = place(form->Memo2);
  for (const QRect& r : {method3, method1, list, place(form->Memo3), place(form->Memo1), place(form->Memo4)})
    EXPECT_TRUE(window.contains(r)) << r.x() << "," << r.y();
  EXPECT_EQ(method3.right() < method1.left(), rtl);
  EXPECT_EQ(method1.right() < method3.left(), !rtl);
  for (QWidget* text : {form->Memo3, form->Memo1, form->Memo4}) {
    EXPECT_EQ(list.right() < place(text).left(), rtl);
    EXPECT_EQ(place(text).right() < list.left(), !rtl);
  }
}

// Each paragraph of the texts starts at the edge its language is read
// from: in Arabic and Hebrew at the right, the rule of dashes under the
// heading (which has no letters) too; the sample lines, data in every
// language, at the left.
TEST_P(TranslatedWindow, TheTextsStartWhereTheirLanguageIsReadFrom) {
  // The room a paragraph's first row leaves at its left and at its right.
  const auto room = [](const TMemo* memo, int paragraph) {
    const QTextBlock block = memo->document()->findBlockByNumber(paragraph);
    memo->document()->documentLayout()->blockBoundingRect(block);  // laid out
    const QTextLine row = block.layout()->lineAt(0);
    const QRectF text = row.naturalTextRect();
    return std::pair{text.left() - row.x(), row.x() + row.width() - text.right()};
  };
  const bool rtl = hq::translations::RightToLeft(GetParam());
  for (const auto& [memo, paragraph] : {std::pair{form->Memo3, 0}, {form->Memo1, 0}, {form->Memo1, 1}}) {
    const auto [left, right] = room(memo, paragraph);
    EXPECT_LT(rtl ? right : left, 1) << memo->objectName().toStdString() << " " << paragraph;
    EXPECT_GT(rtl ? left : right, 5) << memo->objectName().toStdString() << " " << paragraph;
  }
  form->Memo2->setPlainText("0.050,0.300,0.600,Success,\n");
  const auto [left, right] = room(form->Memo2, 0);
  EXPECT_LT(left, 1);
  EXPECT_GT(right, 20);
}

// The diagram's picture is the same in every direction: a circle measured
// clockwise from the top is the same circle.
TEST_P(TranslatedWindow, TheDiagramIsNotMirrored) {
  const auto drawn = [](TForm1& f) {
    f.Memo2->setPlainText("0.050,0.300,0.600,Success,\n");
    f.DrawSampleAction->trigger();
    return f.Image1->grab().toImage();
  };
  const QImage here = drawn(*form);
  ASSERT_FALSE(form->Image1->Picture().isNull());
  const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  TForm1 ltr;
  ltr.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ltr));
  const QImage there = drawn(ltr);
  QGuiApplication::setLayoutDirection(direction);
  EXPECT_EQ(here, there);
  EXPECT_NE(here, here.mirrored(true, false));  // the sample is not symmetric
}

// The credit line is the build's own text, in no language: drawn as the
// left-to-right window draws it, its leading "© 2026" first.
TEST_P(TranslatedWindow, TheCreditLineReadsAsWritten) {
  const QImage here = form->StaticText1->grab().toImage();
  const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  TForm1 ltr;
  ltr.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ltr));
  const QImage there = ltr.StaticText1->grab().toImage();
  QGuiApplication::setLayoutDirection(direction);
  EXPECT_EQ(here, there);
}

// Text in the design face keeps the design's sizes (20 pixels, the spoiler
// button's 17) in every language written in it; a language with a face of
// its own is set smaller, for its lines to fit, but not below 12 pixels
// (9 points at 96 ppi). The sample lines and the credit line, which are in
// no language, keep theirs everywhere.
TEST_P(TranslatedWindow, LettersKeepTheDesignSizeWhereTheDesignFaceHasThem) {
  const auto pixels = [](const QWidget* w) { return w->font().pointSizeF() * 96.0 / 72.0 / hq::kDesignToLogical; };
  const bool ownFace = form->font().families().size() > 1;
  EXPECT_EQ(ownFace, QStringList({"ar", "zh_CN", "ja"}).contains(QLatin1String(GetParam())));
  for (const auto& [control, design] : {std::pair<const QWidget*, double>{form.get(), 20}, {form->ShowHideBtn, 17}}) {
    if (ownFace) {
      EXPECT_GE(pixels(control) * hq::kDesignToLogical, 12.0 - 1e-9) << control->objectName().toStdString();
      EXPECT_LE(pixels(control), design);
    } else {
      EXPECT_DOUBLE_EQ(pixels(control), design);
    }
  }
  EXPECT_DOUBLE_EQ(pixels(form->Memo2), 20);
  EXPECT_DOUBLE_EQ(pixels(form->StaticText1), 17);
}

// The window's fonts have every glyph of its captions and texts: Arabic,
// Chinese and Japanese from Debian's Noto fonts (fonts-noto-ui-core,
// fonts-noto-cjk), Chinese and Japanese each in its own forms of the
// characters, Hebrew from the design face's own; no character drawn as a
// box.
TEST_P(TranslatedWindow, EveryCharacterHasAGlyphFromTheFontOfItsScript) {
  const QString language = GetParam();
  const struct {
    const char* language;
    QChar::Script script;
    const char* family;
  } scripts[] = {
      {"ar", QChar::Script_Arabic, "Noto Sans Arabic UI"}, {"he", QChar::Script_Hebrew, "Liberation Sans"},
      {"zh_CN", QChar::Script_Han, "Noto Sans CJK SC"},    {"ja", QChar::Script_Han, "Noto Sans CJK JP"},
      {"ja", QChar::Script_Hiragana, "Noto Sans CJK JP"},  {"ja", QChar::Script_Katakana, "Noto Sans CJK JP"}};
  // The language's name in itself (CLDR's), in the language's script
  // before the catalogues hold a word of it.
  QStringList texts{QLocale(language).nativeLanguageName()};
  for (const Caption& c : Captions(*form)) texts << c.text;
  for (const QPlainTextEdit* m : {form->Memo1, form->Memo3, form->Memo4}) texts << m->toPlainText();
  for (const QString& text : texts) {
    QTextLayout layout(text, form->font());
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
      families << run.rawFont().familyName();
      for (const quint32 glyph : run.glyphIndexes())
        EXPECT_NE(glyph, 0u) << families.back().toStdString() << " lacks a glyph of " << text.left(40).toStdString();
    }
    for (const auto& s : scripts) {
      if (language != QLatin1String(s.language)) continue;
      const bool written = std::any_of(text.begin(), text.end(), [&s](QChar c) { return c.script() == s.script; });
      if (written) {
        EXPECT_TRUE(families.contains(QLatin1String(s.family)))
            << families.join(u',').toStdString() << " for " << text.left(40).toStdString();
      }
    }
  }
}

std::vector<const char*> EveryLanguage() {
  std::vector<const char*> all{"en"};
  for (const char* language : hq::translations::kLanguageList) all.push_back(language);
  return all;
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindow, ::testing::ValuesIn(EveryLanguage()));

}  // namespace
