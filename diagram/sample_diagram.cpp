// SPDX-License-Identifier: MIT
#include "diagram/sample_diagram.h"

#include <QCoreApplication>
#include <cmath>
#include <stdexcept>

#include "diagram/TCanvas.h"
#include "translations/language.h"

namespace hq {

QPoint PointOnCircle(float val, long double turnOffset, int cx, int cy, int r) {
  const PixelPoint p = PointAt(val, turnOffset, cx, cy, r);
  return QPoint(p.x, p.y);
}

namespace {
// English, as every error's text; the window shows its translation.
constexpr const char* kOverflow = QT_TRANSLATE_NOOP("hq::errors", "Floating point overflow.");
}  // namespace

void DrawSample(QImage& image, std::string_view s, int pointCount) {
  TCanvas canvas(image);
  if (!DrawSampleOn(canvas, s, pointCount)) throw std::overflow_error(kOverflow);
}

QString TranslatedOverflowError() { return QCoreApplication::translate("hq::errors", kOverflow); }

namespace {

// The description's phrases in the language installed: how many points
// lie where (one or several), and what is said of the diameters.
QString PointsPhrase(std::size_t dots) {
  //: The diagram's description for screen readers; %1 the positions of
  //: the points, written with a point as the diagram reads them.
  if (dots == 1) return QCoreApplication::translate("hq::diagram", "1 point at %1");
  //: %1 the number of points, %2 their positions.
  return QCoreApplication::translate("hq::diagram", "%1 points at %2");
}

// %1 is what the diagram shows of the points.
QString DiameterPhraseText(DiameterPhrase phrase) {
  switch (phrase) {
    case DiameterPhrase::kEmpty: return QCoreApplication::translate("hq::diagram", "Empty circle");
    case DiameterPhrase::kNone: return QCoreApplication::translate("hq::diagram", "%1; no diameters");
    case DiameterPhrase::kThroughIt: return QCoreApplication::translate("hq::diagram", "%1; a diameter through it");
    case DiameterPhrase::kThroughAll: return QCoreApplication::translate("hq::diagram", "%1; diameters through all");
    case DiameterPhrase::kThroughFirst:
      return QCoreApplication::translate("hq::diagram", "%1; a diameter through the first");
    case DiameterPhrase::kThroughFirstN:
      return QCoreApplication::translate("hq::diagram", "%1; diameters through the first %2");
  }
  return {};
}

}  // namespace

std::string DescribeSample(std::string_view s, int pointCount) {
  const SampleSummary summary = SummarizeSample(s, pointCount);
  if (summary.phrase == DiameterPhrase::kEmpty) return DiameterPhraseText(summary.phrase).toStdString();
  // The values as the sample line writes them, one left-to-right piece
  // among the words of Arabic or Hebrew.
  const QString values = hq::translations::LeftToRight(QString::fromStdString(summary.values));
  const QString points = summary.dots == 1 ? PointsPhrase(1).arg(values)
                                           : PointsPhrase(summary.dots).arg(QString::number(summary.dots), values);
  QString text = DiameterPhraseText(summary.phrase).arg(points);
  if (summary.phrase == DiameterPhrase::kThroughFirstN) text = text.arg(QString::number(summary.diameters));
  return text.toStdString();
}

DescriptionPhrases TranslatedDescriptionPhrases() {
  using enum DiameterPhrase;
  return {PointsPhrase(1),
          PointsPhrase(2),
          {DiameterPhraseText(kEmpty), DiameterPhraseText(kNone), DiameterPhraseText(kThroughIt),
           DiameterPhraseText(kThroughAll), DiameterPhraseText(kThroughFirst), DiameterPhraseText(kThroughFirstN)}};
}

}  // namespace hq
