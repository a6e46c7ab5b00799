// SPDX-License-Identifier: MIT
#include "cli/application.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "translations/language.h"
#include "window/TForm1.h"
#include "window/platform.h"

namespace hq::cli {
namespace {

// Qt's messages while it starts: held back, so that a display that cannot
// be opened gives one line (Qt would abort with a dozen).
struct HeldMessage {
  QtMsgType type;
  QString text;
};
QList<HeldMessage>* held = nullptr;
const char* fatalLine = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(fatalLine, stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  held->append({type, text});
}

// Constructs the application with argv for Qt to read: the program's
// name, and for the window Qt's options.
template <class App>
std::unique_ptr<App> Start(char* programName, const QStringList& qtArguments, const char* failure,
                           QList<HeldMessage>& messages) {
  // Qt keeps argc and argv for the application's life.
  static QList<QByteArray> words;
  static std::vector<char*> argv;
  static int argc = 0;
  words = {programName ? QByteArray(programName) : QByteArrayLiteral("hemiquest")};
  for (const QString& a : qtArguments) words << a.toLocal8Bit();
  argv.clear();
  for (QByteArray& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  argc = static_cast<int>(words.size());
  held = &messages;
  // In the user's language, made now: when it is needed, Qt has no
  // application to translate with.
  static QByteArray fatal;
  fatal = hq::translations::TranslateWithoutApplication("hq::cli", failure).toUtf8() + '\n';
  fatalLine = fatal.constData();
  const QtMessageHandler previous = qInstallMessageHandler(&HoldMessage);
  auto app = std::make_unique<App>(argc, argv.data());
  qInstallMessageHandler(previous);
  held = nullptr;
  hq::translations::InstallForSystem();
  return app;
}

}  // namespace

std::unique_ptr<TForm1> MakeWindow(std::optional<std::uint64_t> seed) {
  auto form = std::make_unique<TForm1>();
  form->SetSeed(seed);
  return form;
}

int OpenWindow(char* programName, const QStringList& qtArguments, std::optional<std::uint64_t> seed) {
  QList<HeldMessage> messages;
  std::jthread fonts = hq::ReadFontConfigurationAside();
  const auto app = Start<QApplication>(
      programName, qtArguments,
      QT_TRANSLATE_NOOP("hq::cli",
                        "hemiquest: no display could be opened; the window needs one (run, table and converge do not)"),
      messages);
  fonts.join();
  // The display opened: what Qt said meanwhile is shown as usual.
  for (const HeldMessage& m : std::as_const(messages)) {
    const QByteArray text = m.text.toLocal8Bit();
    switch (m.type) {
      case QtDebugMsg: qDebug("%s", text.constData()); break;
      case QtInfoMsg: qInfo("%s", text.constData()); break;
      case QtWarningMsg: qWarning("%s", text.constData()); break;
      default: qCritical("%s", text.constData()); break;
    }
  }
  // Lets the desktop match the window to its entry (Wayland needs it).
  QGuiApplication::setDesktopFileName(QStringLiteral(HEMIQUEST_APP_ID));
  hq::KeepFillsOnOneThread();
  const std::unique_ptr<TForm1> Form1 = MakeWindow(seed);
  Form1->show();
  return app->exec();
}

std::unique_ptr<QCoreApplication> StartCommand(char* programName, bool drawing) {
  QList<HeldMessage> messages;
  if (!drawing)
    return Start<QCoreApplication>(programName, {}, QT_TRANSLATE_NOOP("hq::cli", "hemiquest: Qt could not start"),
                                   messages);
  // What the offscreen platform says about the desktop session it lacks
  // (such as XDG_RUNTIME_DIR) is of no use to a command.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // A desktop's platform theme (QT_QPA_PLATFORMTHEME=gtk3) would open the
  // display the chart does not need, and end the program where there is none.
  qunsetenv("QT_QPA_PLATFORMTHEME");
  return Start<QGuiApplication>(
      programName, {},
      QT_TRANSLATE_NOOP("hq::cli", "hemiquest: the chart cannot be drawn: Qt's offscreen platform did not start"),
      messages);
}

}  // namespace hq::cli
