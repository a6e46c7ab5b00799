// SPDX-License-Identifier: MIT
#include "cli/chart_output.h"

#include <QCoreApplication>
#include <QSizeF>

#include "cli/escape.h"
#include "cli/tr.h"

namespace hq::cli {
namespace {

// Settles where a chart goes before a run and draws it there afterwards. OpenChart must come
// first: it fills the ChartTarget with either the stdout flag or a format and an open file, and
// WriteChart relies on one of the two being set. Both report trouble as one line on stderr and
// hand back an exit status, 0 for success.
void Say(Streams& io, const QString& line) { io.err << line.toStdString() << '\n' << std::flush; }

}  // namespace

int OpenChart(const Invocation& inv, const char* command, Streams& io, ChartTarget* target) {
  const std::string& path = inv.plot.path;
  if (path == "-") return target->toStdout = true, 0;
  const auto badName = [&] {
    Say(io,
        Tr(QT_TRANSLATE_NOOP("hq::cli", "hemiquest %1: --plot takes a file ending in .svg, .png or .pdf, not \"%2\""))
            .arg(QLatin1String(command), QString::fromStdString(Escaped(path))));
    return kBadUsage;
  };
  // A name without an extension may still name a device or a FIFO
  // (/dev/null, /dev/stdout on a pipe), which takes SVG; a file does not.
  const auto format = chart::FormatOfName(inv.plot.file);
  if (!format && !chart::ExtensionOf(inv.plot.file).isEmpty()) return badName();
  QString why;
  target->file = OutputFile::Open(path, &why);
  if (!target->file) {
    Say(io, Tr(QT_TRANSLATE_NOOP("hq::cli", "hemiquest %1: --plot cannot write \"%2\": %3"))
                .arg(QLatin1String(command), QString::fromStdString(Escaped(path)), why));
    return kBadUsage;
  }
  if (!format && !target->file->IsDeviceOrFifo()) return target->file.reset(), badName();
  target->format = format.value_or(chart::ImageFormat::Svg);
  return 0;
}

int WriteChart(const Invocation& inv, const char* command, const chart::Drawing& drawing, ChartTarget& target,
               Streams& io) {
  chart::RenderOptions options;
  if (inv.plot.size) options.inches = QSizeF(inv.plot.size->width, inv.plot.size->height);
  options.dpi = inv.plot.dpi;
  options.stop = io.cancel;
  QString why;
  const QByteArray bytes = chart::Render(drawing, target.format, options, &why);
  // A stop asked for now ends the drawing and the write: the target stays
  // as it was.
  const auto stopped = [&io] { return io.cancel && io.cancel->load(); };
  if (stopped()) return kInterrupted;
  if (target.toStdout) {
    if (bytes.isEmpty())
      return Say(io, Tr(QT_TRANSLATE_NOOP("hq::cli", "hemiquest %1: %2")).arg(QLatin1String(command), why)), kFailed;
    io.out.write(bytes.constData(), bytes.size());
    return Emit(io, {});
  }
  // A stop asked for while a file was written in place, too late to keep
  // its old content, still ends the program as a stop does.
  if (!bytes.isEmpty() && target.file->Write(bytes, &why, io.cancel)) return stopped() ? kInterrupted : 0;
  if (stopped()) return kInterrupted;
  Say(io, Tr(QT_TRANSLATE_NOOP("hq::cli", "hemiquest %1: the chart could not be written to \"%2\": %3"))
              .arg(QLatin1String(command), QString::fromStdString(Escaped(inv.plot.path)), why));
  return kFailed;
}

}  // namespace hq::cli
