// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <functional>
#include <memory>

#include "window/TForm1.h"

// What a modal message box said before it was closed with OK.
struct ClosedBox {
  bool shown = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
};

// Does `trigger`, closing with OK every message box it opens; returns the
// last one.
inline ClosedBox CloseMessage(const std::function<void()>& trigger) {
  ClosedBox box;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!m) return;
    box.shown = true;
    box.title = m->windowTitle();
    box.text = m->text();
    box.icon = m->icon();
    box.buttons = static_cast<int>(m->buttons().size());
    m->button(QMessageBox::Ok)->click();
  });
  poll.start();
  trigger();
  poll.stop();
  return box;
}

// The lines of a memo as the program added them (the text after the last
// line break is the empty last line).
inline QStringList MemoLines(const QPlainTextEdit* memo) {
  QStringList lines = memo->toPlainText().split(u'\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

inline QStringList Values(const QString& line) {
  QStringList parts = line.split(u',');
  QStringList values;
  for (const QString& p : parts)
    if (!p.isEmpty() && p.at(0).isDigit()) values << p;
  return values;
}

// The real window, shown and active.
class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // The point in Memo2's viewport in the middle of a line's displayed row
  // (its first, or row rows below).
  QPoint PointOnLine(int block, int row = 0) const {
    const QTextCursor c(form->Memo2->document()->findBlockByNumber(block));
    const QRect r = form->Memo2->cursorRect(c);
    return QPoint(r.x() + 4, r.center().y() + row * r.height());
  }

  std::unique_ptr<TForm1> form;
};
