// SPDX-License-Identifier: MIT
// The window as a German user gets it: CTest sets LANGUAGE=de and
// LC_ALL=de_DE.UTF-8, and the translations are installed as the program
// installs them.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <memory>

#include "diagram/sample_diagram.h"
#include "tests/window_helpers.h"
#include "translations/language.h"
#include "window/TImage.h"
#include "window/TSpinEdit.h"

namespace {

// Runs the window in the system's German setting and checks what a user reads and clicks there.
// The fixture installs the translations before the form is set up. The tests then look at
// captions, press a method button or fill Memo2 by hand, check the message box that CloseMessage
// returns, and click lines of Memo2 to see what Image1 makes of them. Results carry a decimal
// comma, but the sample lines keep a point.
class GermanWindow : public FormTest {
 protected:
  void SetUp() override {
    // A mismatch leaves SetUp at once, and the test body is then skipped, so no test runs on a
    // form in another language.
    ASSERT_EQ(hq::translations::InstallForSystem(), "de");
    FormTest::SetUp();
  }
  // The language outlives the form, so English is set again for the next test in this process.
  void TearDown() override { hq::translations::Install(QStringLiteral("en")); }
};

TEST_F(GermanWindow, ShowsGermanCaptionsAndQtsOwnMenus) {
  EXPECT_EQ(form->ErrorBtn1->text(), "Meth. 1 (falsch)");
  EXPECT_EQ(form->ErrBtn2->text(), "Meth. 2 (falsch)");
  EXPECT_EQ(form->SearchBtn3->text(), "Meth. 3 (richtig)");
  EXPECT_EQ(form->Label2->text(), "Die ersten 100 Versuche (Klick: Diagramm)");
  EXPECT_TRUE(form->Memo3->toPlainText().startsWith("Drei Punkte werden zufällig"))
      << form->Memo3->toPlainText().toStdString();
  // The caller owns the menu that Qt creates here.
  const std::unique_ptr<QMenu> menu(form->Memo3->createStandardContextMenu());
  QStringList entries;
  for (const QAction* a : menu->actions()) entries << a->text().remove(u'&');
  // Each entry with its shortcut after a tab.
  EXPECT_TRUE(entries.filter(QRegularExpression("^Kopieren\\t")).size() == 1) << entries.join(u'|').toStdString();
}

TEST_F(GermanWindow, TheResultIsGermanWithACommaAndASampleLineStillDraws) {
  form->SpinEdit1->SetValue(3);
  const ClosedBox box = CloseMessage([&] { form->SearchBtn3->click(); });
  // Three points fit with probability 3/4, and a million trials have a standard error of about
  // 0.0004, so the leading 0,7 is stable while the later digits may vary.
  EXPECT_TRUE(QRegularExpression(R"(^Erfolgreich: \d+ von 1000000 Versuchen \(Wahrscheinlichkeit: 0,7\d\d\)$)")
                  .match(box.text)
                  .hasMatch())
      << box.text.toStdString();
  // The sample lines keep their point, so that the diagram reads them.
  const QString line = form->Memo2->document()->findBlockByNumber(4).text();
  ASSERT_TRUE(QRegularExpression(R"(^(0\.\d{3},){3}(Success|Fail),$)").match(line).hasMatch()) << line.toStdString();
  const QRect r = form->Memo2->cursorRect(QTextCursor(form->Memo2->document()->findBlockByNumber(4)));
  QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton, {}, QPoint(r.x() + 4, r.center().y()));
  // A new QImage is uninitialised, so the comparison below relies on DrawSample painting every
  // pixel.
  QImage expected(form->Image1->PictureSize(), QImage::Format_RGB32);
  hq::DrawSample(expected, line.toStdString(), 3);
  EXPECT_EQ(form->Image1->Picture(), expected);
  EXPECT_TRUE(form->Image1->accessibleDescription().startsWith("3 Punkte bei "))
      << form->Image1->accessibleDescription().toStdString();
}

TEST_F(GermanWindow, MethodFoursSummaryLineIsGermanAndDrawsNothing) {
  form->SpinEdit1->SetValue(3);
  CloseMessage([&] { form->SearchBtn4->click(); });
  // Blocks count from 0: the 100 sample lines are 0 to 99, the summary is 100.
  const QTextBlock summary = form->Memo2->document()->findBlockByNumber(100);
  EXPECT_TRUE(QRegularExpression(R"(^Erfolgreich: \d+ von 100 Versuchen, P=\d,\d\d$)").match(summary.text()).hasMatch())
      << summary.text().toStdString();
  // Clicked where it shows, at the end of the list.
  form->Memo2->verticalScrollBar()->setValue(form->Memo2->verticalScrollBar()->maximum());
  // Taken after the scrolling, because cursorRect gives viewport coordinates that move with it.
  const QRect shown = form->Memo2->cursorRect(QTextCursor(summary));
  QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton, {}, QPoint(shown.x() + 4, shown.center().y()));
  EXPECT_EQ(form->Image1->accessibleDescription(), "Leerer Kreis");
}

TEST_F(GermanWindow, AnErrorBoxIsGerman) {
  // 1e39 fits a double but not a float, whose largest value is about 3.4e38.
  form->Memo2->setPlainText("0.250,1e39,0.5,\n");
  const QRect r = form->Memo2->cursorRect(QTextCursor(form->Memo2->document()->begin()));
  const ClosedBox box = CloseMessage(
      [&] { QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton, {}, QPoint(r.x() + 4, r.center().y())); });
  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.text, "Gleitkommaüberlauf.");
  EXPECT_EQ(box.icon, QMessageBox::Critical);
}

}  // namespace
