// SPDX-License-Identifier: MIT
#include "window/platform.h"

#include <fontconfig/fontconfig.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <QThreadPool>
#include <algorithm>
#include <cmath>

#include "translations/language.h"

namespace hq {

int DesignToLogical(int designPixels) { return static_cast<int>(std::lround(designPixels * kDesignToLogical)); }

QRect DesignRect(int left, int top, int width, int height) {
  const int l = DesignToLogical(left), t = DesignToLogical(top);
  return QRect(l, t, DesignToLogical(left + width) - l, DesignToLogical(top + height) - t);
}

namespace {
// Arial, else Liberation Sans, which has its metrics: the face fontconfig
// puts in Arial's place. Naming it spares Qt a search through every
// installed font (fontconfig's sort) for a family it does not have.
QString DesignFamily() {
  static const QString family = [] {
    const QString arial = QStringLiteral("Arial"), liberation = QStringLiteral("Liberation Sans");
    const QStringList installed = QFontDatabase::families();
    return installed.contains(arial) || !installed.contains(liberation) ? arial : liberation;
  }();
  return family;
}

// A script's face, for the letters of a language that the design face
// lacks, and the largest size the window sets that language's text at.
struct ScriptFace {
  const char* language;
  const char* family;
  double pixels;  // logical pixels, 1/96 inch
};

// Debian's Noto face of the script (fonts-noto-ui-core, fonts-noto-cjk);
// for Arabic the UI form, whose lines are 21.8 pixels at the window's size
// where Noto Sans Arabic's are 33.8. Fontconfig's fallback would give
// DejaVu Sans for Arabic and the Japanese forms of the characters for
// Chinese.
//
// The window's boxes are made for the design face's line: 18.4 pixels at
// its 16 (1.15 em), one line in a method's button, two in the field's
// label. Noto Sans CJK's line is 1.45 em, 23.2 pixels at 16, and Noto Sans
// Arabic UI's 1.36 em, 21.8: at the design's size their captions would
// leave their boxes, and the label's two lines take three. Each is set at
// the largest whole pixel size whose line is no taller than the design's:
// Chinese and Japanese at 12 pixels (a line of 17.4; at 13 it is 18.8),
// the size those languages' interface text has on a desktop at 96 ppi
// (9 points); Arabic at 13 (17.7; at 14 it is 19.1). The Latin letters and
// digits among them take the same size, as in any Chinese, Japanese or
// Arabic text: at 16 pixels the design face's capitals would stand taller
// than the characters around them. The spoiler button's bold 17 design
// pixels take the same bound (its two lines are 36 of its 37 pixels in
// Chinese). Every other language keeps the design's sizes.
constexpr ScriptFace kScriptFaces[] = {
    {"ar", "Noto Sans Arabic UI", 13}, {"zh_CN", "Noto Sans CJK SC", 12}, {"ja", "Noto Sans CJK JP", 12}};

// The face of the language Install put in place, if it has one of its own
// and it is installed.
const ScriptFace* SpokenFace() {
  const QString spoken = translations::Spoken();
  for (const ScriptFace& face : kScriptFaces)
    if (spoken == QLatin1String(face.language) && QFontDatabase::hasFamily(QLatin1String(face.family))) return &face;
  return nullptr;
}

// The design face, and after it the script's face of the language. The
// design face stays first, so that its letters, for which the window's
// boxes are made, are used wherever it has them; Qt's fallback takes a
// family's substitutes first, and naming the script's face in the list
// keeps a font of one language apart from another's in Qt's cache. (Qt
// also keeps a family's fallbacks for the process: the program speaks one
// language from start to end, and each language's window test runs in a
// process of its own.) Hebrew keeps the design face's own letters
// (Liberation Sans has them, as Arial does).
QStringList Families(const ScriptFace* face) {
  const QString design = DesignFamily();
  if (!face) return {design};
  const QString family = QLatin1String(face->family);
  QFont::removeSubstitutions(design);
  QFont::insertSubstitution(design, family);
  return {design, family};
}

QFont Font(const QStringList& families, double logicalPixels, bool bold, bool underline) {
  QFont f;
  f.setFamilies(families);
  // Point sizes are taken at 96 logical pixels per inch, as Qt does.
  f.setPointSizeF(logicalPixels * 72.0 / 96.0);
  f.setBold(bold);
  f.setUnderline(underline);
  return f;
}
}  // namespace

QFont DesignFont(double designPixels, bool bold, bool underline) {
  const ScriptFace* face = SpokenFace();
  double pixels = designPixels * kDesignToLogical;
  if (face) pixels = std::min(pixels, face->pixels);
  return Font(Families(face), pixels, bold, underline);
}

QFont DesignSizeFont(double designPixels, bool bold, bool underline) {
  return Font(Families(SpokenFace()), designPixels * kDesignToLogical, bold, underline);
}

std::jthread ReadFontConfigurationAside() {
  return std::jthread([] { FcInit(); });
}

void KeepFillsOnOneThread() { QThreadPool::globalInstance()->setMaxThreadCount(1); }

namespace {
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
double Luminance(const QColor& c) {
  return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}
}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& colour, const QColor& background, double contrast) {
  if (ContrastRatio(colour, background) >= contrast) return colour;
  // Mix towards white on a dark background, towards black on a light one;
  // the end of the way (white or black) always reaches 4.5.
  const QColor end = Luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
  QColor mixed = end;
  for (int step = 1; step <= 64; ++step) {
    const double t = step / 64.0;
    mixed = QColor::fromRgbF(static_cast<float>(colour.redF() + (end.redF() - colour.redF()) * t),
                             static_cast<float>(colour.greenF() + (end.greenF() - colour.greenF()) * t),
                             static_cast<float>(colour.blueF() + (end.blueF() - colour.blueF()) * t));
    if (ContrastRatio(mixed, background) >= contrast) break;
  }
  return mixed;
}

QString TitleFromExecutable(const QString& path) {
  QString name = QFileInfo(path).fileName();
  if (const int dot = name.indexOf(u'.'); dot >= 0) name.truncate(dot);
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() {
  const QStringList args = QCoreApplication::arguments();
  return TitleFromExecutable(args.isEmpty() ? QCoreApplication::applicationFilePath() : args.first());
}

namespace {
void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, parent);
  box.exec();
}

const QString kMessageName = QStringLiteral("hq_message");
}  // namespace

void ShowMessage(QWidget* parent, const QString& text) {
  // Every run ends with a message: one box per window, made for the first
  // and shown again with each new text, as building a box and its window
  // costs more than the run. One already open (a message over a message)
  // is left as it is.
  auto* box = parent ? parent->findChild<QMessageBox*>(kMessageName, Qt::FindDirectChildrenOnly) : nullptr;
  if (!box) {
    if (!parent) return ShowBox(parent, QMessageBox::NoIcon, text);
    box = new QMessageBox(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok, parent);
    box->setObjectName(kMessageName);
  } else if (box->isVisible()) {
    return ShowBox(parent, QMessageBox::NoIcon, text);
  }
  box->setWindowTitle(ApplicationTitle());
  box->setText(text);
  // As a new box would have it: the focus on OK.
  box->button(QMessageBox::Ok)->setFocus();
  box->exec();
}

void ShowException(QWidget* parent, const QString& text) { ShowBox(parent, QMessageBox::Critical, text); }

}  // namespace hq
