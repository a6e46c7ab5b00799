// SPDX-License-Identifier: MIT
#include "cli/streams.h"

#include "cli/tr.h"

namespace hq::cli {

int Emit(Streams& io, const std::string& text) {
  io.out << text << std::flush;
  if (!io.out) {
    io.err << Tr(QT_TRANSLATE_NOOP("hq::cli", "hemiquest: the output could not be written")).toStdString() << '\n';
    return kFailed;
  }
  return 0;
}

std::string SeedLine(std::uint64_t seed) {
  return Tr(QT_TRANSLATE_NOOP("hq::cli", "seed %1, repeat with --seed %1")).arg(seed).toStdString() + '\n';
}

std::string ArcLine(const Arc& arc) {
  //: The arc of --arc as a fraction such as 1/3 (or 1, the whole circle).
  return Tr(QT_TRANSLATE_NOOP("hq::cli", "Arc: %1 of the circle"))
             .arg(QString::fromStdString(ArcText(arc)))
             .toStdString() +
         '\n';
}

std::string DimensionLine(const std::optional<int>& dimension) {
  if (!dimension || *dimension <= 2) return {};
  //: The first line of a text output with --dimension D for D = 3 to 6:
  //: the points lie on the sphere in D dimensions (the ordinary sphere
  //: for 3), and the question is whether all lie within one hemisphere.
  return Tr(QT_TRANSLATE_NOOP("hq::cli", "The sphere in %1 dimensions: all points within one hemisphere"))
             .arg(*dimension)
             .toStdString() +
         '\n';
}

}  // namespace hq::cli
