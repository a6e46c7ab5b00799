// SPDX-License-Identifier: MIT
#pragma once

// A command's chart (--plot): its target settled before the run, so that a
// long run does not end in a target it cannot write, and the chart drawn
// into it after the run.

#include <memory>

#include "chart/render.h"
#include "cli/invocation.h"
#include "cli/output_file.h"
#include "cli/streams.h"

namespace hq::cli {

struct ChartTarget {
  bool toStdout = false;  // --plot -: SVG, and nothing else on stdout
  chart::ImageFormat format = chart::ImageFormat::Svg;
  std::unique_ptr<OutputFile> file;
};

// Opens inv.plot's target for `command` ("table", "converge"); on failure
// says why and returns the exit status.
int OpenChart(const Invocation& inv, const char* command, Streams& io, ChartTarget* target);

// Draws the chart at inv.plot's size into the target. The command's result
// is out already, so that a chart that cannot be written costs the chart
// only; returns the exit status.
int WriteChart(const Invocation& inv, const char* command, const chart::Drawing& drawing, ChartTarget& target,
               Streams& io);

}  // namespace hq::cli
