// SPDX-License-Identifier: MIT
// Writes the web page's texts, in English and in every language with a
// catalogue, as a classic script (a page opened from a folder can fetch
// nothing, but it runs its scripts):
//   self.hqTexts = {"en": {...}, "de": {...}, ...};
// Each language holds the captions of the window's buttons and labels, by
// their element ids, as a window made in that language shows them (made,
// not shown, on Qt's offscreen platform), the result message's and Method
// 4's summary line's patterns (%1, %2, %3 where the numbers go) and the
// decimal separator the window writes numbers with, the direction the
// language is written in (ltr, rtl) and the faces the window takes for its
// letters beside its design face, the explanatory texts
// of Memo3, Memo1 and Memo4, the credit line and the page it opens, and
// every control's rectangle from the table the window is laid out from;
// the controls' accessible names, the message box's OK, the page's own
// notices, the diagram's error and the phrases of its description, the
// longest text the engine is handed, and the texts of the view "Watch the
// trials" and of its sound; and, in no language, the facts of the methods and of the
// point-count field (self.hqFacts).
//   hq_texts_tool OUT.js
#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStringList>
#include <QStyle>
#include <cstdio>
#include <utility>

#include "diagram/sample_diagram.h"
#include "simulation/arc.h"
#include "simulation/arc_count.h"
#include "simulation/run.h"
#include "texts/credit.h"
#include "texts/guide_texts.h"
#include "texts/messages.h"
#include "texts/page_texts.h"
#include "texts/proof_texts.h"
#include "texts/sound_texts.h"
#include "texts/sphere_texts.h"
#include "texts/texts.h"
#include "texts/watch_texts.h"
#include "translations/language.h"
#include "window/TForm1.h"
#include "window/TImage.h"
#include "window/TMemo.h"
#include "window/TSpinEdit.h"
#include "window/about_box.h"
#include "window/platform.h"

namespace {

// Each control's rectangle (left, top, width, height) in design pixels,
// relative to its parent: the table the window places its controls from.
QJsonObject Layout(const TForm1& window) {
  QJsonObject places;
  for (const auto& [name, control, r] : window.DesignLayout())
    places.insert(QLatin1String(name), QJsonArray{r.left(), r.top(), r.width(), r.height()});
  return places;
}

// The names assistive technology hears for the controls whose name is not
// their caption, as the window gives them.
QJsonObject AccessibleNames(const TForm1& window) {
  const std::pair<const char*, const QWidget*> named[] = {{"SpinEdit1", window.SpinEdit1}, {"Memo2", window.Memo2},
                                                          {"Image1", window.Image1},       {"Memo3", window.Memo3},
                                                          {"Memo1", window.Memo1},         {"Memo4", window.Memo4}};
  QJsonObject names;
  for (const auto& [id, control] : named) names.insert(QLatin1String(id), control->accessibleName());
  return names;
}

// The OK of the window's message box, in Qt's own catalogue.
QString OkCaption() {
  QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
  return box.button(QMessageBox::Ok)->text().remove(u'&');
}

// The phrases of Image1's description, as the window puts them together.
QJsonObject DescriptionTexts() {
  const hq::DescriptionPhrases phrases = hq::TranslatedDescriptionPhrases();
  QJsonArray diameters;
  for (const QString& phrase : phrases.diameters) diameters.append(phrase);
  return {{QStringLiteral("onePoint"), phrases.onePoint},
          {QStringLiteral("points"), phrases.points},
          {QStringLiteral("diameters"), diameters}};
}

// A view's texts by their keys; a text with a count as its forms and
// which count takes which form.
QJsonObject KeyedTexts(const std::vector<std::pair<const char*, QString>>& texts,
                       const std::vector<hq::texts::CountedText>& counted = {}) {
  QJsonObject keyed;
  for (const auto& [key, text] : texts) keyed.insert(QLatin1String(key), text);
  for (const hq::texts::CountedText& c : counted)
    keyed.insert(QLatin1String(c.key), QJsonObject{{QStringLiteral("forms"), QJsonArray::fromStringList(c.forms)},
                                                   {QStringLiteral("pick"), c.pick}});
  return keyed;
}

// The About box's title and paragraphs (F1), as every edition says them.
QJsonObject AboutTexts() {
  return {{QStringLiteral("title"), hq::AboutTitle()},
          {QStringLiteral("paragraphs"), QJsonArray::fromStringList(hq::AboutParagraphs())}};
}

// The texts of the teacher's guide (guide.html), by their keys, and the
// verdict words of the sample lines it names, which the list shows in
// every language as Method 3 writes them.
QJsonObject GuideTexts() {
  QJsonObject texts;
  for (const auto& [key, text] : hq::texts::GuideTexts()) texts.insert(QLatin1String(key), text);
  const hq::MethodParams& good = hq::Method(3);
  return {{QStringLiteral("texts"), texts},
          {QStringLiteral("verdicts"), QJsonObject{{QStringLiteral("success"), QLatin1String(good.successWord)},
                                                   {QStringLiteral("fail"), QLatin1String(good.failWord)}}}};
}

// What the page knows of the methods and the field, in no language, from
// their one home: the point count's range and the window's first value;
// each method's trials, fixed point count (0: the field's), whether it
// takes an arc other than the semicircle, and whether it is one of the
// wrong ones (its estimate tends elsewhere than the answer).
QJsonObject Facts() {
  const TForm1 window;
  QJsonArray methods;
  for (const hq::MethodParams& m : hq::Methods()) {
    methods.append(QJsonObject{
        {QStringLiteral("number"), m.number},
        {QStringLiteral("trials"), static_cast<qint64>(m.total)},
        {QStringLiteral("fixedPoints"), m.fixedPoints},
        {QStringLiteral("takesArcs"), hq::TakesArc(m.number, hq::Arc{1, 3})},
        {QStringLiteral("wrong"), hq::Limit(m.number, hq::kMaxPoints) != hq::Answer(hq::kMaxPoints)},
    });
  }
  // The window's faces where a control has its own: [design pixels, bold,
  // underlined].
  QJsonObject fonts;
  const std::pair<const char*, const QWidget*> faces[] = {
      {"Form1", &window}, {"StaticText1", window.StaticText1}, {"ShowHideBtn", window.ShowHideBtn}};
  for (const auto& [id, control] : faces) {
    const QFont f = control->font();
    fonts.insert(QLatin1String(id),
                 QJsonArray{f.pointSizeF() * 96.0 / 72.0 / hq::kDesignToLogical, f.bold(), f.underline()});
  }
  // The sample list as the window shows it: its scroll bar's width (the
  // style's, in the window's logical pixels, which are the page's CSS
  // pixels at scale 1) and the colour that marks the line drawn.
  const int bar = window.Memo2->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window.Memo2);
  const QJsonObject list{{QStringLiteral("scrollBar"), bar}, {QStringLiteral("mark"), TMemo::MarkColour().name()}};
  return {{QStringLiteral("fonts"), fonts},
          {QStringLiteral("list"), list},
          {QStringLiteral("points"), QJsonObject{{QStringLiteral("min"), hq::kMinPoints},
                                                 {QStringLiteral("max"), hq::kMaxPoints},
                                                 {QStringLiteral("first"), window.SpinEdit1->Value()}}},
          {QStringLiteral("methods"), methods}};
}

// The families the window's font falls back to, in order, for the letters
// of the language Install put in place that its design face lacks.
QJsonArray ScriptFaces() {
  QJsonArray faces;
  for (const QString& family : hq::DesignFont(10).families().mid(1)) faces.append(family);
  return faces;
}

// The texts of the language Install put in place.
QJsonObject SpokenTexts(const QString& language) {
  TForm1 window;
  const std::pair<const char*, const QAbstractButton*> buttons[] = {{"ErrorBtn1", window.ErrorBtn1},
                                                                    {"ErrBtn2", window.ErrBtn2},
                                                                    {"SearchBtn3", window.SearchBtn3},
                                                                    {"SearchBtn4", window.SearchBtn4},
                                                                    {"ShowHideBtn", window.ShowHideBtn}};
  QJsonObject captions;
  for (const auto& [id, button] : buttons) captions.insert(QLatin1String(id), button->text());
  captions.insert(QStringLiteral("Label1"), window.Label1->text());
  captions.insert(QStringLiteral("Label2"), window.Label2->text());
  return {
      {QStringLiteral("captions"), captions},
      {QStringLiteral("resultMessage"), hq::texts::ResultMessagePattern()},
      {QStringLiteral("summaryLine"), hq::texts::SummaryLinePattern()},
      // As the window takes it from the user's locale, here the language's.
      {QStringLiteral("decimalSeparator"), QLocale(language).decimalPoint()},
      // The faces the window draws this language's letters in after its
      // design face ("Noto Sans Arabic"), of which the page ships subsets.
      {QStringLiteral("faces"), ScriptFaces()},
      // The page's dir, as the window's layout direction.
      {QStringLiteral("direction"),
       hq::translations::RightToLeft(language) ? QStringLiteral("rtl") : QStringLiteral("ltr")},
      {QStringLiteral("memos"), QJsonObject{{QStringLiteral("Memo3"), hq::texts::Puzzle().join(u'\n')},
                                            {QStringLiteral("Memo1"), hq::texts::ExperimentalSolutions().join(u'\n')},
                                            {QStringLiteral("Memo4"), hq::texts::AnalyticalSolution().join(u'\n')}}},
      {QStringLiteral("credit"), QJsonObject{{QStringLiteral("text"), hq::texts::CreditText()},
                                             {QStringLiteral("address"), TForm1::CreditUrl().toString()}}},
      {QStringLiteral("layout"), Layout(window)},
      {QStringLiteral("names"), AccessibleNames(window)},
      {QStringLiteral("ok"), OkCaption()},
      {QStringLiteral("notices"), QJsonObject{{QStringLiteral("points"), hq::texts::BadPointsNotice()},
                                              {QStringLiteral("seed"), hq::texts::BadSeedNotice()},
                                              {QStringLiteral("lang"), hq::texts::BadLanguageNotice()},
                                              {QStringLiteral("engine"), hq::texts::EngineFailedNotice()}}},
      {QStringLiteral("share"), QJsonObject{{QStringLiteral("link"), hq::texts::ShareLinkCaption()},
                                            {QStringLiteral("name"), hq::texts::ShareTextName()}}},
      // What the window shows in a message box where the diagram stops.
      {QStringLiteral("errors"), QJsonObject{{QStringLiteral("overflow"), hq::TranslatedOverflowError()}}},
      // How much of a text the engine is handed: as much of a sample line
      // as the diagram reads, and no other text of the page is longer.
      {QStringLiteral("maxText"), static_cast<qint64>(hq::kMaxSampleLineLength)},
      {QStringLiteral("watch"), KeyedTexts(hq::texts::WatchTexts(), hq::texts::WatchCountedTexts())},
      {QStringLiteral("sound"), KeyedTexts(hq::texts::SoundTexts())},
      {QStringLiteral("proof"), KeyedTexts(hq::texts::ProofTexts(), hq::texts::ProofCountedTexts())},
      {QStringLiteral("sphere"), KeyedTexts(hq::texts::SphereTexts(), hq::texts::SphereCountedTexts())},
      {QStringLiteral("description"), DescriptionTexts()},
      {QStringLiteral("about"), AboutTexts()},
      {QStringLiteral("guide"), GuideTexts()},
  };
}

}  // namespace

int main(int argc, char** argv) {
  // A window to read, never shown: no display needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: hq_texts_tool OUT.js\n", stderr);
    return 2;
  }
  QJsonObject all;
  for (const QString& language : QStringList{QStringLiteral("en")} + hq::translations::Languages()) {
    hq::translations::Install(language);
    if (hq::translations::Spoken() != language) {
      std::fprintf(stderr, "hq_texts_tool: no catalogue for %s\n", qPrintable(language));
      return 1;
    }
    all.insert(language, SpokenTexts(language));
  }
  hq::translations::Install(QStringLiteral("en"));

  QSaveFile out(QString::fromLocal8Bit(argv[1]));
  const QByteArray text =
      "// Written by hq_texts_tool from the program's texts and catalogues.\n"
      "self.hqTexts = " +
      QJsonDocument(all).toJson(QJsonDocument::Compact) +
      ";\nself.hqFacts = " + QJsonDocument(Facts()).toJson(QJsonDocument::Compact) + ";\n";
  if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
    std::fprintf(stderr, "hq_texts_tool: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
