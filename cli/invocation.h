// SPDX-License-Identifier: MIT
#pragma once

// What the command line asks for: the command and its options, as the
// parser reads them (command_line.h) by the options table (options.h).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chart/render.h"
#include "cli/arguments.h"
#include "simulation/arc.h"

namespace hq::cli {

enum class Command { Window, Run, Table, Converge, Help, Version };

using chart::kDefaultDpi;  // a PNG's pixels per inch without --dpi
constexpr int kMinDpi = 24;
constexpr int kMaxDpi = 1200;
// A PNG chart's width and height, each, at most: 10000 x 10000 pixels
// take 400 MB.
constexpr int kMaxPlotPixels = 10000;
constexpr std::uint64_t kConvergeTrials = 10'000'000;
constexpr std::uint64_t kMinConvergeTrials = 100;  // the first checkpoint

// The chart of table or converge.
struct PlotOptions {
  QString file;                  // empty: no chart; "-": standard output
  std::string path;              // file as the bytes given, for the system
  qsizetype word = 0;            // the argument that holds it
  std::optional<PlotSize> size;  // none: the chart's own
  int dpi = kDefaultDpi;         // a PNG's pixels per inch
  bool logScale = false;         // table: the probability axis on a log scale
};

struct Invocation {
  Command command = Command::Window;
  Command helpFor = Command::Window;    // Help: the command whose help to show
  std::optional<std::uint64_t> seed;    // none: every run reseeds from the clock
  std::vector<int> methods;             // run: exactly one
  std::vector<int> points;              // run and converge: exactly one
  std::optional<std::uint64_t> trials;  // none: each method's own count
  std::optional<Arc> arc;               // none: the semicircle, and every output as without --arc
  std::optional<int> dimension;         // none: the circle, and every output as without --dimension
  unsigned threads = 0;                 // 0: every hardware thread
  bool samples = false;
  Format format = Format::Text;
  PlotOptions plot;
  QStringList qtArguments;  // Window: Qt's own options, in order, for QApplication
};

}  // namespace hq::cli
