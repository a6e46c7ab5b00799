// SPDX-License-Identifier: MIT
#pragma once

// Any chart that paints itself in its own coordinates, turned into the
// bytes of an SVG, PNG or PDF file of a size in inches.

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>

class QPainter;

namespace hq::chart {

enum class ImageFormat { Svg, Png, Pdf };

// What follows the last dot of a path's last part ("svg" in "a/b.svg"),
// empty where none does ("chart", "x.").
QString ExtensionOf(const QString& fileName);

// The format a file name asks for by its extension (any case): .svg, .png
// or .pdf; any other name, one without an extension too, has no format.
std::optional<ImageFormat> FormatOfName(const QString& fileName);

constexpr int kDefaultDpi = 192;
// A widescreen (16:9) slide, as presentation programs lay it out.
inline const QSizeF kSlide16x9(13.333, 7.5);

// What is drawn: the chart's own size in its coordinates (at 96 per inch,
// the size it has when no other is asked for) and how it paints.
struct Drawing {
  QSize size;
  std::function<void(QPainter&)> paint;
  QString title;  // the file's title, where the format keeps one
};

template <class Chart>
Drawing DrawingOf(const Chart& chart, QString title) {
  return {QSize(Chart::kWidth, Chart::kHeight), [&chart](QPainter& p) { chart.Paint(p); }, std::move(title)};
}

struct RenderOptions {
  QSizeF inches;                            // empty: the chart's own size at 96 per inch
  int dpi = kDefaultDpi;                    // PNG only: pixels per inch
  const std::atomic<bool>* stop = nullptr;  // once set, the drawing stops and gives nothing
};

// The file's bytes; the chart is scaled to the size and centred, the rest
// white, so that it keeps its proportions. Empty on failure, with why.
QByteArray Render(const Drawing& drawing, ImageFormat format, const RenderOptions& options, QString* why);

}  // namespace hq::chart
