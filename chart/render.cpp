// SPDX-License-Identifier: MIT
#include "chart/render.h"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <cstdio>

#include "chart/chart_style.h"

namespace hq::chart {
namespace {

// A PNG larger than this (pixels per side) would need gigabytes.
constexpr double kMaxPixels = 32768;

// A buffer that takes no more bytes once a stop is asked for, so that a
// long encoding (a large PNG) ends at its next write.
class StoppableBuffer : public QBuffer {
 public:
  StoppableBuffer(QByteArray* bytes, const std::atomic<bool>* stop) : QBuffer(bytes), stop_(stop) {}
  ~StoppableBuffer() override { Speak(); }
  StoppableBuffer(const StoppableBuffer&) = delete;
  StoppableBuffer& operator=(const StoppableBuffer&) = delete;

  // Standard error as it was, once the encoding has ended.
  void Speak() {
    if (stderr_ < 0) return;
    dup2(stderr_, STDERR_FILENO);
    ::close(stderr_);
    stderr_ = -1;
  }

 protected:
  qint64 writeData(const char* data, qint64 length) override {
    if (!(stop_ && stop_->load())) return QBuffer::writeData(data, length);
    // libpng answers the refusal on stderr with its own printf ("libpng
    // error: Write Error") before Qt's writer gives up, which no message
    // handler catches: the refusal is how the stop ends the encoding, no
    // fault, so stderr is muted until the encoding returns.
    if (stderr_ < 0) {
      std::fflush(stderr);
      stderr_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
      const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
      if (null >= 0) dup2(null, STDERR_FILENO), ::close(null);
    }
    return -1;
  }

 private:
  const std::atomic<bool>* stop_;
  int stderr_ = -1;  // standard error while it is muted
};

bool Stopped(const std::atomic<bool>* stop) { return stop && stop->load(); }

// Paints the chart scaled into target (in the device's coordinates),
// centred, on white.
void PaintInto(QPainter& p, const Drawing& d, const QRectF& target) {
  p.fillRect(target, Qt::white);
  // The smaller ratio keeps the whole chart inside the target: 1280 x 720 into 960 x 960 gives
  // 0.75, so 960 x 540 with white bands of 210 above and below. Neither side of d.size may be
  // zero.
  const double scale = std::min(target.width() / d.size.width(), target.height() / d.size.height());
  p.save();
  // Points go through these transforms last call first: the chart's centre moves to the origin, is
  // scaled there, then lands on the target's centre.
  p.translate(target.center());
  p.scale(scale, scale);
  p.translate(-d.size.width() / 2.0, -d.size.height() / 2.0);
  // Set after the transforms, so the rectangle is in chart coordinates and keeps the chart's
  // painting out of the white bands.
  p.setClipRect(QRectF(QPointF(0, 0), d.size));
  d.paint(p);
  p.restore();
}

QByteArray Svg(const Drawing& d, QSizeF inches) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QSize size(qRound(inches.width() * kChartDpi), qRound(inches.height() * kChartDpi));
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(static_cast<int>(kChartDpi));
  svg.setTitle(d.title);
  QPainter p;
  if (!p.begin(&svg)) return {};
  PaintInto(p, d, QRectF(QPointF(0, 0), size));
  // Ending the painter completes the SVG in the buffer, so it must come before bytes is returned.
  p.end();
  return bytes;
}

QByteArray Png(const Drawing& d, QSizeF inches, int dpi, const std::atomic<bool>* stop) {
  const double w = std::round(inches.width() * dpi), h = std::round(inches.height() * dpi);
  if (w < 1 || h < 1 || w > kMaxPixels || h > kMaxPixels) return {};
  QImage image(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
  if (image.isNull()) return {};
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  image.setText(QStringLiteral("Title"), d.title);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintInto(p, d, QRectF(0, 0, w, h));
  }
  QByteArray bytes;
  StoppableBuffer buffer(&bytes, stop);
  buffer.open(QIODevice::WriteOnly);
  const bool saved = !Stopped(stop) && image.save(&buffer, "PNG");
  buffer.Speak();
  if (!saved || Stopped(stop)) return {};
  return bytes;
}

QByteArray Pdf(const Drawing& d, QSizeF inches) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(d.title);
    pdf.setCreator(QStringLiteral("Hemiquest"));
    // Zero margins make pdf.width() and pdf.height() span the whole page. The layout has to be set
    // before the painter begins.
    pdf.setPageLayout(QPageLayout(QPageSize(inches, QPageSize::Inch), QPageLayout::Portrait, QMarginsF()));
    QPainter p;
    if (!p.begin(&pdf)) return {};
    PaintInto(p, d, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())));
    p.end();
  }
  return bytes;
}

}  // namespace

QString ExtensionOf(const QString& fileName) {
  const QString name = fileName.mid(fileName.lastIndexOf(u'/') + 1);
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? QString() : name.mid(dot + 1);
}

std::optional<ImageFormat> FormatOfName(const QString& fileName) {
  const QString suffix = ExtensionOf(fileName).toLower();
  if (suffix == u"svg") return ImageFormat::Svg;
  if (suffix == u"png") return ImageFormat::Png;
  if (suffix == u"pdf") return ImageFormat::Pdf;
  return std::nullopt;
}

QByteArray Render(const Drawing& drawing, ImageFormat format, const RenderOptions& options, QString* why) {
  const QSizeF inches = options.inches.isEmpty() ? QSizeF(drawing.size) / kChartDpi : options.inches;
  QByteArray bytes;
  if (Stopped(options.stop)) return bytes;
  switch (format) {
    case ImageFormat::Svg: bytes = Svg(drawing, inches); break;
    case ImageFormat::Png: bytes = Png(drawing, inches, options.dpi, options.stop); break;
    case ImageFormat::Pdf: bytes = Pdf(drawing, inches); break;
  }
  // A stop leaves why untouched; only a failed drawing fills it. SVG and PDF look at the stop only
  // before and after they are made.
  if (Stopped(options.stop)) return {};
  if (bytes.isEmpty() && why) *why = Tr(QT_TRANSLATE_NOOP("hq::chart", "the chart could not be drawn at this size"));
  return bytes;
}

}  // namespace hq::chart
