// SPDX-License-Identifier: MIT
// For other front ends' tests: opens the window as `hemiquest --seed SEED`
// does (offscreen), sets the point count, presses the button of METHOD
// PRESSES times and writes what the last press showed: the sample list's
// lines, then the result message.
//   hq_window_presses SEED METHOD POINTS PRESSES
#include <QApplication>
#include <QLineEdit>
#include <cstdio>
#include <string>

#include "cli/application.h"
#include "tests/window_helpers.h"
#include "window/TSpinEdit.h"

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const std::unique_ptr<TForm1> form = hq::cli::MakeWindow(std::stoull(argv[1]));
  QAbstractButton* buttons[] = {form->ErrorBtn1, form->ErrBtn2, form->SearchBtn3, form->SearchBtn4};
  const int method = std::stoi(argv[2]);
  if (method < 1 || method > 4) return 2;
  form->show();
  form->SpinEdit1->Edit()->setText(QString::fromLocal8Bit(argv[3]));
  ClosedBox box;
  for (int k = std::stoi(argv[4]); k > 0; --k) box = CloseMessage([&] { buttons[method - 1]->click(); });
  if (!box.shown) return 1;
  const QStringList shown = MemoLines(form->Memo2) << box.text;
  for (const QString& line : shown) std::printf("%s\n", line.toUtf8().constData());
  return 0;
}
