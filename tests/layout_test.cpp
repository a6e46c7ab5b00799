// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <memory>

#include "window/TForm1.h"
#include "window/TImage.h"
#include "window/TSpinEdit.h"

namespace {

// Runs at 96 and at 120 pixels per inch; the design figures are device
// pixels at 120.
class LayoutTest : public ::testing::Test {
 protected:
  // Each test gets a window of its own. The assertion on exposure ends SetUp when it fails, and
  // the test body is then not run, so no rectangle is measured on a window that never appeared.
  void SetUp() override {
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    dpr = form->devicePixelRatioF();
    // 120 / 96 = 1.25, so the factor is 1 at 120 pixels per inch and 0.8 at 96, where the design
    // width of 1175 is expected as 940 device pixels.
    scale = dpr / 1.25;  // device pixels per design pixel
  }

  // Expects the widget's rectangle, in device pixels, within a pixel of the
  // design's.
  void ExpectAt(const QWidget* w, int left, int top, int width, int height) const {
    const QRect r = w->geometry();
    const char* name = w->objectName().isEmpty() ? w->metaObject()->className() : "";
    // Geometry is held in whole logical pixels, so a design figure cannot always be met exactly: a
    // left edge of 32 at 120 pixels per inch is 25.6 logical pixels, and 26 of them come back as
    // 32.5.
    EXPECT_NEAR(r.left() * dpr, left * scale, 1.0) << name << " left";
    EXPECT_NEAR(r.top() * dpr, top * scale, 1.0) << name << " top";
    EXPECT_NEAR(r.width() * dpr, width * scale, 1.0) << name << " width";
    EXPECT_NEAR(r.height() * dpr, height * scale, 1.0) << name << " height";
  }

  void ExpectPanelControlsInPlace() const {
    ExpectAt(form->Memo3, 32, 24, 617, 121);
    // Memo4 and Memo1 share one rectangle, so a new figure for one belongs in both lines.
    ExpectAt(form->Memo4, 32, 152, 633, 393);
    ExpectAt(form->Memo1, 32, 152, 633, 393);
    ExpectAt(form->ShowHideBtn, 144, 552, 353, 49);
    ExpectAt(form->Image1, 520, 560, 129, 129);
    ExpectAt(form->Label1, 24, 576, 97, 49);
    ExpectAt(form->SpinEdit1, 40, 632, 57, 34);
    ExpectAt(form->ErrorBtn1, 136, 624, 153, 25);
    ExpectAt(form->ErrBtn2, 136, 656, 153, 25);
    ExpectAt(form->SearchBtn3, 312, 624, 169, 25);
    ExpectAt(form->SearchBtn4, 312, 656, 169, 25);
    ExpectAt(form->Label2, 688, 16, 409, 23);
    ExpectAt(form->Memo2, 680, 40, 481, 641);
  }

  std::unique_ptr<TForm1> form;
  double dpr = 1, scale = 1;
};

TEST_F(LayoutTest, EveryControlSitsOnItsDesignRectangle) {
  EXPECT_NEAR(form->width() * dpr, 1175 * scale, 1.0);
  // 704 + 23 = 727: the panel and the credit line below it fill the window's height without a gap.
  EXPECT_NEAR(form->height() * dpr, 727 * scale, 1.0);
  ExpectAt(form->Panel1, 0, 0, 1175, 704);
  ExpectAt(form->StaticText1, 0, 704, 1175, 23);
  ExpectPanelControlsInPlace();
  // The diagram's picture has one pixel per device pixel: 129 x 129 at 120 ppi.
  EXPECT_NEAR(form->Image1->PictureSize().width(), 129 * scale, 1.0);
  // Compared exactly, since a pixel's tolerance would let a picture through that is not square.
  EXPECT_EQ(form->Image1->PictureSize().width(), form->Image1->PictureSize().height());
}

TEST_F(LayoutTest, EnlargingTheWindowMovesOnlyTheCreditLineAndThePanel) {
  form->resize(form->width() + 200, form->height() + 150);
  // Lets the pending resize and layout events run before any geometry is read.
  QTest::qWait(20);
  // QRect::bottom() is top + height - 1, so a line touching the window's lower edge ends at
  // height() - 1.
  EXPECT_EQ(form->StaticText1->geometry().bottom(), form->height() - 1);
  EXPECT_EQ(form->StaticText1->width(), form->width());
  EXPECT_EQ(form->Panel1->geometry(), QRect(0, 0, form->width(), form->StaticText1->y()));
  ExpectPanelControlsInPlace();
}

TEST_F(LayoutTest, FontsHaveTheirDesignHeights) {
  // Arial's em is about 1.15 of its cell height minus leading; check the
  // pixel size Qt picked, in device pixels.
  const auto devicePx = [&](const QWidget* w) { return QFontInfo(w->font()).pixelSize() * dpr; };
  EXPECT_NEAR(devicePx(form->Memo1), 20 * scale, 1.0);
  EXPECT_NEAR(devicePx(form->SearchBtn3), 20 * scale, 1.0);
  EXPECT_NEAR(devicePx(form->ShowHideBtn), 17 * scale, 1.0);
  EXPECT_TRUE(form->ShowHideBtn->font().bold());
  EXPECT_TRUE(form->StaticText1->font().bold());
  EXPECT_TRUE(form->StaticText1->font().underline());
  EXPECT_NEAR(devicePx(form->StaticText1), 17 * scale, 1.0);
  EXPECT_EQ(QFontInfo(form->Memo1->font()).family(), "Liberation Sans");
  // The face fontconfig stands in for Arial, which the window names only
  // where it is installed.
  EXPECT_EQ(QFontInfo(form->Memo1->font()).family(), QFontInfo(QFont("Arial")).family());
  // What the text boxes draw their text in: their documents' font.
  for (const QPlainTextEdit* m : {form->Memo1, form->Memo2, form->Memo3, form->Memo4})
    EXPECT_EQ(m->document()->defaultFont(), m->font()) << m->accessibleName().toStdString();
}

TEST_F(LayoutTest, MemosHaveTheirColoursAndScrollBars) {
  const QColor paleYellow(255, 255, 210);
  for (const QPlainTextEdit* m : {form->Memo1, form->Memo3, form->Memo4})
    EXPECT_EQ(m->palette().color(QPalette::Base), paleYellow);
  EXPECT_EQ(form->Memo2->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(form->Memo3->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  for (const QPlainTextEdit* m : {form->Memo1, form->Memo4, form->Memo2})
    EXPECT_EQ(m->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(form->StaticText1->palette().color(QPalette::ButtonText), QColor(Qt::blue));
  EXPECT_EQ(form->StaticText1->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(LayoutTest, TheTextBoxesShowAFrameAtEveryScale) {
  QTest::qWait(20);
  // The grabbed image is indexed in device pixels, which is why every logical coordinate below is
  // multiplied by dpr.
  const QImage shot = form->grab().toImage();
  const QColor behind = form->palette().color(form->backgroundRole());
  for (const QPlainTextEdit* m : {form->Memo1, form->Memo3, form->Memo2}) {
    const QColor inside = m->palette().color(QPalette::Base);
    // Converted to QRectF because its right() is left + width, the true edge, where QRect::right()
    // is one less.
    const QRectF r = QRectF(QRect(m->mapTo(form.get(), QPoint(0, 0)), m->size()));
    const QPointF c = r.center() * dpr;
    // From a few device pixels outside each side inwards, the first pixel
    // that is not the background must not be the box's colour either.
    struct Side {
      QPointF from;
      QPoint step;
    };
    // Each walk starts at the middle of a side, clear of the corners. Three pixels out still lies
    // in the gap to the neighbouring box: Memo3 ends at 24 + 121 = 145 and Memo1 starts at 152.
    const Side sides[] = {{{r.left() * dpr - 3, c.y()}, {1, 0}},
                          {{r.right() * dpr + 3, c.y()}, {-1, 0}},
                          {{c.x(), r.top() * dpr - 3}, {0, 1}},
                          {{c.x(), r.bottom() * dpr + 3}, {0, -1}}};
    for (const Side& side : sides) {
      QPoint p = side.from.toPoint();
      // Ten steps from three pixels outside end about seven pixels inside the box, so the walk
      // stops even where nothing differs from the background; the second expectation below then
      // fails.
      for (int i = 0; i < 10 && shot.pixelColor(p) == behind; ++i) p += side.step;
      EXPECT_NE(shot.pixelColor(p), inside) << m->accessibleName().toStdString() << " at " << p.x() << "," << p.y();
      EXPECT_NE(shot.pixelColor(p), behind) << m->accessibleName().toStdString() << " at " << p.x() << "," << p.y();
    }
  }
}

}  // namespace
