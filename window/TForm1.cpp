// SPDX-License-Identifier: MIT
#include "window/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "diagram/sample_diagram.h"
#include "simulation/experiment.h"
#include "simulation/run.h"
#include "texts/messages.h"
#include "texts/texts.h"
#include "util/LineNumberClicked.h"
#include "window/TButton.h"
#include "window/TImage.h"
#include "window/TMemo.h"
#include "window/TSpinEdit.h"
#include "window/TStaticText.h"
#include "window/about_box.h"
#include "window/platform.h"

namespace hq {
namespace {

const QColor kPaleYellow(255, 255, 210);

TMemo* NewMemo(QWidget* parent, const QColor& colour, Qt::ScrollBarPolicy vertical) {
  auto* m = new TMemo(colour, parent);
  m->setVerticalScrollBarPolicy(vertical);
  // Each box fills its whole rectangle, around its frame in the window's
  // own colour, so Qt knows it hides what lies under it: of Memo1 and
  // Memo4, which share a place, only the one in front is drawn.
  m->setBackgroundRole(QPalette::Button);
  m->setAutoFillBackground(true);
  return m;
}

QLabel* NewLabel(QWidget* parent, const QString& caption) {
  auto* l = new QLabel(caption, parent);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

// The runner of a window that was given none.
ExperimentResult RunOnTheEngine(const ExperimentPlan& plan, const std::function<void(const std::string&)>& listed) {
  ExperimentResult r = RunExperiment(plan);
  for (const std::string& line : r.sampleLines) listed(line);
  return r;
}

}  // namespace
}  // namespace hq

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setWindowTitle(tr("Hemiquest"));
  setFont(hq::DesignFont(20));
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);
  CreateControls();
  PlaceControls();
  ConnectHandlers();
  NameForAssistiveTechnology();

  Q_INIT_RESOURCE(hemiquest);  // the resources live in a static library
  resize(hq::DesignToLogical(1175), hq::DesignToLogical(727));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect r = rect();
    r.moveCenter(screen->availableGeometry().center());
    move(r.topLeft());
  }
  Memo1->setFocus();
}

void TForm1::CreateControls() {
  StaticText1 = new TStaticText(hq::texts::CreditText(), this);
  StaticText1->setFocusPolicy(Qt::NoFocus);
  StaticText1->setCursor(Qt::PointingHandCursor);
  StaticText1->setFont(hq::DesignSizeFont(17, true, true));
  QPalette linkPalette = StaticText1->palette();
  linkPalette.setColor(QPalette::ButtonText, Qt::blue);
  StaticText1->setPalette(linkPalette);
  StaticText1->setToolTip(CreditUrl().toString());
  Panel1 = new QFrame(this);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

  // Memo1 is created after Memo4 and so lies above it.
  Memo3 = hq::NewMemo(Panel1, hq::kPaleYellow, Qt::ScrollBarAlwaysOff);
  Memo4 = hq::NewMemo(Panel1, hq::kPaleYellow, Qt::ScrollBarAlwaysOn);
  Memo1 = hq::NewMemo(Panel1, hq::kPaleYellow, Qt::ScrollBarAlwaysOn);
  Memo3->setPlainText(hq::texts::Puzzle().join(u'\n'));
  Memo4->setPlainText(hq::texts::AnalyticalSolution().join(u'\n'));
  Memo1->setPlainText(hq::texts::ExperimentalSolutions().join(u'\n'));
  Memo4->setProperty("Tag", 0);  // 1 while the analytical solution is in front

  ShowHideBtn = new TButton(
      tr("Spoilers - click \"Good\" buttons below, or click here to view/hide analytical solution"), Panel1);
  ShowHideBtn->setFont(hq::DesignFont(17, true));
  ShowHideBtn->SetWordWrap(true);
  Image1 = new TImage(Panel1);
  Label1 = hq::NewLabel(Panel1, tr("# of points per circle "));
  Label1->setWordWrap(true);
  SpinEdit1 = new TSpinEdit(hq::kMinPoints, hq::kMaxPoints, 3, Panel1);
  ErrorBtn1 = new TButton(hq::texts::MethodCaption(1), Panel1);
  ErrBtn2 = new TButton(hq::texts::MethodCaption(2), Panel1);
  SearchBtn3 = new TButton(hq::texts::MethodCaption(3), Panel1);
  SearchBtn4 = new TButton(hq::texts::MethodCaption(4), Panel1);
  Label2 = hq::NewLabel(Panel1, tr("First 100 samples (Click a line to see diagram)"));

  Memo2 = hq::NewMemo(Panel1, Qt::white, Qt::ScrollBarAlwaysOn);
  // The sample lines are data, the same in every language, and so is their
  // size; Method 4's line of words after them has the scroll bar's room.
  Memo2->setFont(hq::DesignSizeFont(20));
  // Sample lines have no blanks: fill each displayed row to the edge, as
  // an edit control does.
  Memo2->setWordWrapMode(QTextOption::WrapAnywhere);
  DrawSampleAction = new QAction(tr("Draw this sample"), Memo2);
  DrawSampleAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  DrawSampleAction->setShortcutContext(Qt::WidgetShortcut);
  Memo2->addAction(DrawSampleAction);
}

std::vector<TForm1::DesignPlace> TForm1::DesignLayout() const {
  return {
      {"StaticText1", StaticText1, {0, 704, 1175, 23}},
      {"Panel1", Panel1, {0, 0, 1175, 704}},
      {"Memo3", Memo3, {32, 24, 617, 121}},
      {"Memo4", Memo4, {32, 152, 633, 393}},
      {"Memo1", Memo1, {32, 152, 633, 393}},
      {"ShowHideBtn", ShowHideBtn, {144, 552, 353, 49}},
      {"Image1", Image1, {520, 560, 129, 129}},
      {"Label1", Label1, {24, 576, 97, 49}},
      {"SpinEdit1", SpinEdit1, {40, 632, 57, 34}},
      {"ErrorBtn1", ErrorBtn1, {136, 624, 153, 25}},
      {"ErrBtn2", ErrBtn2, {136, 656, 153, 25}},
      {"SearchBtn3", SearchBtn3, {312, 624, 169, 25}},
      {"SearchBtn4", SearchBtn4, {312, 656, 169, 25}},
      {"Label2", Label2, {688, 16, 409, 23}},
      {"Memo2", Memo2, {680, 40, 481, 641}},
  };
}

void TForm1::PlaceControls() {
  // The credit line along the bottom edge, the panel filling the rest.
  const std::vector<DesignPlace> places = DesignLayout();
  const QRect credit = places.front().rect;  // the credit line comes first
  StaticText1->setFixedHeight(hq::DesignToLogical(credit.bottom() + 1) - hq::DesignToLogical(credit.top()));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1, 1);
  layout->addWidget(StaticText1);

  // The rest keeps its place on the panel; in a language written right to
  // left, its mirror image (Qt mirrors layouts, not places). The sample
  // lines are data and stay left to right, as the diagram's picture does.
  const int panelWidth = places[1].rect.width();
  const bool mirrored = layoutDirection() == Qt::RightToLeft;
  for (const auto& [name, control, r] : places)
    if (control != StaticText1 && control != Panel1) {
      const int x = mirrored ? panelWidth - r.left() - r.width() : r.left();
      control->setGeometry(hq::DesignRect(x, r.top(), r.width(), r.height()));
    }
  Memo2->setLayoutDirection(Qt::LeftToRight);
  // The credit line is the build's own text, in no language: as written,
  // not with its leading "© 2026" moved to the end.
  StaticText1->setLayoutDirection(Qt::LeftToRight);

  QWidget* tabOrder[] = {Memo1, SpinEdit1, Memo2,      ErrorBtn1,  ErrBtn2,
                         Memo3, Memo4,     SearchBtn3, SearchBtn4, ShowHideBtn};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void TForm1::ConnectHandlers() {
  connect(ErrorBtn1, &QPushButton::clicked, this, &TForm1::ErrorBtn1Click);
  connect(ErrBtn2, &QPushButton::clicked, this, &TForm1::ErrBtn2Click);
  connect(SearchBtn3, &QPushButton::clicked, this, &TForm1::SearchBtn3Click);
  connect(SearchBtn4, &QPushButton::clicked, this, &TForm1::SearchBtn4Click);
  // The engine gets ready (Highway's library, the pool's threads) as a
  // method's button goes down, not before the window's first drawing, and
  // the press that follows does not wait for it.
  for (QPushButton* b : {ErrorBtn1, ErrBtn2, SearchBtn3, SearchBtn4})
    connect(b, &QPushButton::pressed, this, [] { hq::PrepareExperiments(); });
  connect(ShowHideBtn, &QPushButton::clicked, this, &TForm1::ShowHideBtnClick);
  connect(StaticText1, &QPushButton::clicked, this, &TForm1::StaticText1Click);
  connect(DrawSampleAction, &QAction::triggered, this, &TForm1::Memo2Click);
  connect(Memo2, &TMemo::Clicked, this, &TForm1::Memo2Click);
  Memo2->installEventFilter(this);
  // F1 opens the About box; an action of the window, so no control shows it.
  auto* about = new QAction(tr("About Hemiquest"), this);
  about->setShortcut(QKeySequence(Qt::Key_F1));
  about->setShortcutContext(Qt::WindowShortcut);
  addAction(about);
  connect(about, &QAction::triggered, this, &TForm1::ShowAbout);
  // Ctrl+Q closes the window, as the close button does.
  auto* quit = new QAction(tr("Quit"), this);
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  quit->setShortcutContext(Qt::WindowShortcut);
  addAction(quit);
  connect(quit, &QAction::triggered, this, &TForm1::Quit);
}

void TForm1::NameForAssistiveTechnology() {
  // A tooltip that repeats a name is read twice and covers the text; the
  // credit line's tells where it leads.
  for (QPushButton* b : {ErrorBtn1, ErrBtn2, SearchBtn3, SearchBtn4, ShowHideBtn}) b->setAccessibleName(b->text());
  StaticText1->setAccessibleName(StaticText1->text());
  const std::pair<QWidget*, QString> names[] = {
      {SpinEdit1, tr("Points per circle")},
      {SpinEdit1->Edit(), tr("Points per circle")},
      {Memo2, tr("First 100 samples")},
      {Image1, tr("Sample diagram")},
      {Memo3, tr("Puzzle")},
      {Memo1, tr("Experimental solutions")},
      {Memo4, tr("Analytical solution")},
  };
  for (const auto& [w, name] : names) w->setAccessibleName(name);
  Label1->setBuddy(SpinEdit1);
  Label2->setBuddy(Memo2);
}

TForm1::~TForm1() = default;

void TForm1::SetSeed(std::optional<std::uint64_t> seed) {
  seed_ = seed;
  seededRuns_ = 0;
}

void TForm1::SetRunner(Runner runner) { runner_ = std::move(runner); }

void TForm1::ErrorBtn1Click() { RunMethod(1); }
void TForm1::ErrBtn2Click() { RunMethod(2); }
void TForm1::SearchBtn3Click() { RunMethod(3); }
void TForm1::SearchBtn4Click() { RunMethod(4); }

bool TForm1::Blocked() { return QApplication::activeModalWidget() != nullptr; }

void TForm1::RunMethod(int number) {
  if (Blocked()) return;
  hq::Guarded(this, [&] {
    // The window waits for the run, as it waited for the trials.
    const hq::MethodParams& m = hq::Method(number);
    hq::ExperimentPlan plan;
    plan.method = number;
    plan.points = m.fixedPoints ? m.fixedPoints : ReadPointCount();
    plan.trials = static_cast<std::uint64_t>(m.total);
    plan.seed = seed_ ? *seed_ : hq::FreshSeed();
    plan.firstBlock = seed_ ? seededRuns_++ : 0;
    plan.samples = true;
    Memo2->clear();
    // The lines go into the list in one step, laid out once: line by line,
    // laying them out cost more than the run. Those listed before a run
    // fails stay in the list all the same.
    QString listing;
    const auto listed = [&listing](const std::string& line) {
      listing += QString::fromStdString(line);
      listing += u'\n';
    };
    hq::ExperimentResult r;
    try {
      r = runner_ ? runner_(plan, listed) : hq::RunOnTheEngine(plan, listed);
    } catch (...) {
      AddSamples(listing);
      throw;
    }
    const std::string separator = hq::texts::DecimalSeparator();
    if (hq::LineAfterSamples(m, r.sampleLines.size()))
      listing += hq::texts::SummaryLine(r.sampleSuccesses, separator) + u'\n';
    AddSamples(listing);
    hq::ShowMessage(this, hq::texts::ResultMessage(r.successes, r.trials, separator));
  });
}

void TForm1::Memo2Click() { DrawLine(LineNumberClicked(Memo2)); }

void TForm1::DrawLine(int lineNumber) {
  if (Blocked()) return;
  hq::Guarded(this, [&] {
    const QTextBlock line = Memo2->document()->findBlockByNumber(lineNumber);
    const std::string s = line.text().left(hq::kMaxSampleLineLength).toStdString();
    Memo2->MarkLine(line);
    const int pointCount = SpinEdit1->Value();
    QImage picture(Image1->PictureSize(), QImage::Format_RGB32);
    // What was drawn is shown and described, also when a value stops the
    // drawing.
    struct Show {
      TImage* image;
      const QImage& picture;
      QString description;
      ~Show() {
        image->SetPicture(picture);
        image->setAccessibleDescription(description);
      }
    } show{Image1, picture, QString::fromStdString(hq::DescribeSample(s, pointCount))};
    hq::DrawSample(picture, s, pointCount);
  });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // The shortcut reaches the action only while the window is active; a key
  // that arrives otherwise (no window manager to activate it) still draws.
  if (watched == Memo2 && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->key() | (key->modifiers() & ~Qt::KeypadModifier));
    if (DrawSampleAction->shortcuts().contains(pressed)) {
      DrawSampleAction->trigger();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::ShowAbout() {
  if (Blocked()) return;
  hq::ShowAbout(this);
}

void TForm1::Quit() {
  // Not over an open message, which the close button cannot reach either.
  if (Blocked()) return;
  close();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // F1 or Ctrl+Q that reaches the window as a key: no window manager
  // activated it, so its shortcut did not fire.
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    ShowAbout();
    return;
  }
  if (event->key() == Qt::Key_Q && event->modifiers() == Qt::ControlModifier) {
    Quit();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm1::ShowHideBtnClick() {
  if (Blocked()) return;
  if (Memo4->property("Tag").toInt() == 0) {
    Memo4->setProperty("Tag", 1);
    Memo4->raise();
  } else {
    Memo4->setProperty("Tag", 0);
    Memo4->lower();
  }
}

QUrl TForm1::CreditUrl() {
  const QUrl url(hq::texts::HomePage(), QUrl::StrictMode);
  const bool web = url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
  return web ? url : QUrl();
}

void TForm1::StaticText1Click() {
  if (Blocked()) return;
  // Whether a browser opened is not examined; there is nothing to report.
  if (const QUrl url = CreditUrl(); !url.isEmpty()) QDesktopServices::openUrl(url);
}

int TForm1::ReadPointCount() {
  // A button pressed from the keyboard or by assistive technology takes no
  // focus from the field, so clamp here as losing the focus would.
  SpinEdit1->ClampToBounds();
  return std::clamp(SpinEdit1->Value(), hq::kMinPoints, hq::kMaxPoints);
}

void TForm1::AddSamples(const QString& lines) {
  // Every line ends with a line break, so the list ends with an empty line.
  if (lines.isEmpty()) return;
  QTextCursor c(Memo2->document());
  c.movePosition(QTextCursor::End);
  c.insertText(lines);
}

bool TForm1::event(QEvent* event) {
  // The icon is drawn from its SVG at four sizes for the window manager as
  // it is set (under X11, 3.7 million instructions, with Qt SVG's plugin
  // loaded first): it is set as the first drawing ends, not before it.
  if (event->type() == QEvent::Paint && !iconAsked_) {
    iconAsked_ = true;
    QMetaObject::invokeMethod(
        this, [this] { setWindowIcon(QIcon(QStringLiteral(":/hemiquest.svg"))); }, Qt::QueuedConnection);
  }
  return QWidget::event(event);
}
