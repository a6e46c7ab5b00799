// SPDX-License-Identifier: MIT
#include "window/about_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include "texts/texts.h"

#ifndef HEMIQUEST_VERSION
#error "HEMIQUEST_VERSION is set by the build"
#endif
#ifndef HEMIQUEST_WEB_FROM_BIN
#error "HEMIQUEST_WEB_FROM_BIN is set by the build"
#endif

namespace hq {

QString InstalledWebFolder() {
  // Where the install put it beside the program: bin/../share/hemiquest/web.
  const QString folder =
      QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(HEMIQUEST_WEB_FROM_BIN)));
  return QFileInfo::exists(folder + QStringLiteral("/index.html")) ? QDir::toNativeSeparators(folder) : QString();
}

QStringList AboutParagraphs() {
  return {
      QCoreApplication::translate("hq::AboutBox", "Hemiquest %1").arg(QStringLiteral(HEMIQUEST_VERSION)),
      QCoreApplication::translate("hq::AboutBox",
                                  "It teaches one puzzle of probability: the chance that N random points on a "
                                  "circle all lie within one semicircle, estimated by four simulations and found "
                                  "by reasoning."),
      QCoreApplication::translate("hq::AboutBox", "Licence: MIT."),
      texts::CreditText() + u'\n' + texts::HomePage(),
  };
}

QString AboutTitle() { return QCoreApplication::translate("hq::AboutBox", "About Hemiquest"); }

QString AboutText(const QString& webFolder) {
  QStringList paragraphs = AboutParagraphs();
  paragraphs << QCoreApplication::translate("hq::AboutBox",
                                            "The command line: run \"%1\" in a terminal, or read \"%2\".")
                    .arg(QStringLiteral("hemiquest --help"), QStringLiteral("man hemiquest"));
  // The folder on a line of its own, as the address above, to copy whole.
  if (!webFolder.isEmpty())
    paragraphs << QCoreApplication::translate("hq::AboutBox", "A browser edition of Hemiquest is in this folder:") +
                      u'\n' + webFolder;
  return paragraphs.join(QStringLiteral("\n\n"));
}

void ShowAbout(QWidget* parent) {
  QMessageBox box(parent);
  // A window takes no font from the one it opens over; the About box reads
  // in the window's own.
  if (parent) box.setFont(parent->font());
  box.setWindowTitle(AboutTitle());
  box.setAccessibleName(box.windowTitle());
  box.setIcon(QMessageBox::Information);
  box.setTextFormat(Qt::PlainText);
  box.setText(AboutText());
  // Selectable, so that the address and the commands can be copied.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.setStandardButtons(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace hq
