// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QStringList>

class QCoreApplication;
class TForm1;

namespace hq::cli {

// The window; with a seed its k-th run draws from the seed derived from
// (seed, k), so that the same presses give the same runs.
std::unique_ptr<TForm1> MakeWindow(std::optional<std::uint64_t> seed);

// Opens the window and runs it until it is closed. Qt sees the program's
// name and qtArguments (its own options, as the parser found them), never
// the program's options. Without a display it says so in one line and
// returns 1.
int OpenWindow(char* programName, const QStringList& qtArguments, std::optional<std::uint64_t> seed);

// The application of a command, which needs no display: with a chart to
// draw a QGuiApplication on the offscreen platform, else a QCoreApplication.
std::unique_ptr<QCoreApplication> StartCommand(char* programName, bool drawing);

}  // namespace hq::cli
