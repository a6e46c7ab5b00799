// SPDX-License-Identifier: MIT
#include "cli/cli_main.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QStringList>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <new>

#include "cli/application.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/help.h"
#include "cli/interrupt.h"
#include "cli/progress.h"
#include "cli/tr.h"
#include "simulation/random_source.h"
#include "texts/texts.h"

namespace hq::cli {
namespace {

// --plot's file as the bytes typed, not as the text they decode to: a name
// that is no UTF-8 names no other file.
std::string PlotBytes(const QStringList& args, char* argv[], const PlotOptions& plot) {
  const char* word = argv[plot.word];
  if (args[plot.word] == plot.file) return word;
  const char* value = std::strchr(word, '=');  // --plot=FILE
  return value ? value + 1 : word;
}

}  // namespace

int Main(int argc, char* argv[]) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);

  char* programName = argc > 0 ? argv[0] : nullptr;
  Invocation inv;
  try {
    inv = ParseCommandLine(args);
  } catch (const UsageError& e) {
    // The application holds the translations; the message is made now.
    const std::unique_ptr<QCoreApplication> app = StartCommand(programName, false);
    std::cerr << e.Message().toStdString() << '\n';
    return kBadUsage;
  }
  if (inv.plot.word > 0 && inv.plot.word < argc) inv.plot.path = PlotBytes(args, argv, inv.plot);
  switch (inv.command) {
    case Command::Help:
    case Command::Version: {
      const std::unique_ptr<QCoreApplication> app = StartCommand(programName, false);
      Streams io{std::cout, std::cerr};
      return Emit(io, inv.command == Command::Help ? HelpText(inv.helpFor, HelpWidth()) : VersionText());
    }
    case Command::Window: return OpenWindow(programName, inv.qtArguments, inv.seed);
    default: break;
  }

  const std::unique_ptr<QCoreApplication> app = StartCommand(programName, !inv.plot.file.isEmpty());

  Streams io{std::cout, std::cerr};
  io.progress = isatty(STDERR_FILENO);
  io.plainProgress = !TerminalTakesEscapes(std::getenv("TERM"));
  // A seed from the clock is in the rows of csv and json; text shows it
  // to whoever watches the terminal.
  io.showSeed = !inv.seed && inv.format == Format::Text && (isatty(STDOUT_FILENO) || isatty(STDERR_FILENO));
  io.cancel = &CatchInterrupt();
  // Past a file-size limit (ulimit -f) a write fails with EFBIG, which is
  // reported, instead of SIGXFSZ ending the program before it can say so.
  signal(SIGXFSZ, SIG_IGN);
  io.separator = texts::DecimalSeparator();
  const std::uint64_t seed = inv.seed ? *inv.seed : FreshSeed();
  try {
    const int status = ExecuteCommand(inv, seed, io);
    // Stopped by a signal: the status a shell gives for that signal.
    return status == kInterrupted ? InterruptedStatus() : status;
  } catch (const std::bad_alloc&) {
    std::cerr << Tr(QT_TRANSLATE_NOOP("hq::cli", "hemiquest: out of memory")).toStdString() << '\n';
  } catch (const std::exception& e) {
    std::cerr << "hemiquest: " << e.what() << '\n';
  }
  return kFailed;
}

}  // namespace hq::cli
