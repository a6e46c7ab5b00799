#include "platform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <cmath>

namespace hq {

int DesignToLogical(int designPixels) {
  return static_cast<int>(std::lround(designPixels * kDesignToLogical));
}

QRect DesignRect(int left, int top, int width, int height) {
  const int l = DesignToLogical(left), t = DesignToLogical(top);
  return QRect(l, t, DesignToLogical(left + width) - l, DesignToLogical(top + height) - t);
}

QFont DesignFont(double designPixels, bool bold, bool underline) {
  QFont f(QStringLiteral("Arial"));
  // Point sizes are taken at 96 logical pixels per inch, as Qt does.
  f.setPointSizeF(designPixels * kDesignToLogical * 72.0 / 96.0);
  f.setBold(bold);
  f.setUnderline(underline);
  return f;
}

QString TitleFromExecutable(const QString& path) {
  QString name = QFileInfo(path).fileName();
  if (const int dot = name.indexOf(u'.'); dot >= 0) name.truncate(dot);
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() {
  const QStringList args = QCoreApplication::arguments();
  return TitleFromExecutable(args.isEmpty() ? QCoreApplication::applicationFilePath() : args.first());
}

namespace {
void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, parent);
  box.exec();
}
}  // namespace

void ShowMessage(QWidget* parent, const QString& text) { ShowBox(parent, QMessageBox::NoIcon, text); }

void ShowException(QWidget* parent, const QString& text) {
  ShowBox(parent, QMessageBox::Critical, text);
}

}  // namespace hq
