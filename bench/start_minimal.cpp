// SPDX-License-Identifier: MIT
// The least a Qt Widgets program does to show a window: the measure the
// window's start is held to (hemiquest-start-bench).
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Hemiquest"));
  label.resize(940, 582);
  label.show();
  return app.exec();
}
