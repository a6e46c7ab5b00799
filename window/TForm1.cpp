// SPDX-License-Identifier: MIT
#include "TForm1.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QIcon>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextBlock>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "LineNumberClicked.h"
#include "TButton.h"
#include "TImage.h"
#include "TMemo.h"
#include "TSpinEdit.h"
#include "TStaticText.h"
#include "platform.h"
#include "sample_diagram.h"
#include "texts.h"

using hq::DesignFont;
using hq::DesignRect;
using hq::DesignToLogical;

namespace {

const QColor kPaleYellow(255, 255, 210);

TMemo* NewMemo(QWidget* parent, const QRect& rect, const QColor& colour, Qt::ScrollBarPolicy vertical) {
  auto* m = new TMemo(colour, parent);
  m->setGeometry(rect);
  m->setVerticalScrollBarPolicy(vertical);
  return m;
}

TButton* NewButton(QWidget* parent, const QString& caption, const QRect& rect) {
  auto* b = new TButton(caption, parent);
  b->setGeometry(rect);
  return b;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), random_(std::make_unique<hq::PcgRandom>()) {
  setWindowTitle(QStringLiteral("Hemiquest"));
  setFont(DesignFont(20));
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);

  StaticText1 = new TStaticText(hq::texts::CreditText(), this);
  StaticText1->setFocusPolicy(Qt::NoFocus);
  StaticText1->setCursor(Qt::PointingHandCursor);
  StaticText1->setFont(DesignFont(17, true, true));
  QPalette linkPalette = StaticText1->palette();
  linkPalette.setColor(QPalette::ButtonText, Qt::blue);
  StaticText1->setPalette(linkPalette);
  StaticText1->setFixedHeight(DesignToLogical(727) - DesignToLogical(704));
  StaticText1->setToolTip(CreditUrl().toString());

  Panel1 = new QFrame(this);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1, 1);
  layout->addWidget(StaticText1);

  // Memo1 is created after Memo4 and so lies above it.
  Memo3 = NewMemo(Panel1, DesignRect(32, 24, 617, 121), kPaleYellow, Qt::ScrollBarAlwaysOff);
  Memo4 = NewMemo(Panel1, DesignRect(32, 152, 633, 393), kPaleYellow, Qt::ScrollBarAlwaysOn);
  Memo1 = NewMemo(Panel1, DesignRect(32, 152, 633, 393), kPaleYellow, Qt::ScrollBarAlwaysOn);
  Memo3->setPlainText(hq::texts::Puzzle().join(u'\n'));
  Memo4->setPlainText(hq::texts::AnalyticalSolution().join(u'\n'));
  Memo1->setPlainText(hq::texts::ExperimentalSolutions().join(u'\n'));
  Memo4->setProperty("Tag", 0);  // 1 while the analytical solution is in front

  ShowHideBtn = NewButton(
      Panel1,
      QStringLiteral("Spoilers - click \"Good\" buttons below, or click here to view/hide analytical solution"),
      DesignRect(144, 552, 353, 49));
  ShowHideBtn->setFont(DesignFont(17, true));
  ShowHideBtn->SetWordWrap(true);

  Image1 = new TImage(Panel1);
  Image1->setGeometry(DesignRect(520, 560, 129, 129));

  Label1 = new QLabel(QStringLiteral("# of points per circle "), Panel1);
  Label1->setGeometry(DesignRect(24, 576, 97, 49));
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  SpinEdit1 = new TSpinEdit(hq::kMinPoints, hq::kMaxPoints, 3, Panel1);
  SpinEdit1->setGeometry(DesignRect(40, 632, 57, 34));

  ErrorBtn1 = NewButton(Panel1, hq::texts::MethodCaption(1), DesignRect(136, 624, 153, 25));
  ErrBtn2 = NewButton(Panel1, hq::texts::MethodCaption(2), DesignRect(136, 656, 153, 25));
  SearchBtn3 = NewButton(Panel1, hq::texts::MethodCaption(3), DesignRect(312, 624, 169, 25));
  SearchBtn4 = NewButton(Panel1, hq::texts::MethodCaption(4), DesignRect(312, 656, 169, 25));

  Label2 = new QLabel(QStringLiteral("First 100 samples (Click a line to see diagram)"), Panel1);
  Label2->setGeometry(DesignRect(688, 16, 409, 23));
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Memo2 = NewMemo(Panel1, DesignRect(680, 40, 481, 641), Qt::white, Qt::ScrollBarAlwaysOn);
  // Sample lines have no blanks: fill each displayed row to the edge, as
  // an edit control does. This also keeps a long pasted line in linear
  // time, where wrapping at word boundaries is quadratic.
  Memo2->setWordWrapMode(QTextOption::WrapAnywhere);
  DrawSampleAction = new QAction(QStringLiteral("Draw this sample"), Memo2);
  DrawSampleAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  DrawSampleAction->setShortcutContext(Qt::WidgetShortcut);
  Memo2->addAction(DrawSampleAction);

  QWidget* tabOrder[] = {Memo1, SpinEdit1, Memo2, ErrorBtn1, ErrBtn2, Memo3, Memo4, SearchBtn3, SearchBtn4, ShowHideBtn};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

  connect(ErrorBtn1, &QPushButton::clicked, this, &TForm1::ErrorBtn1Click);
  connect(ErrBtn2, &QPushButton::clicked, this, &TForm1::ErrBtn2Click);
  connect(SearchBtn3, &QPushButton::clicked, this, &TForm1::SearchBtn3Click);
  connect(SearchBtn4, &QPushButton::clicked, this, &TForm1::SearchBtn4Click);
  connect(ShowHideBtn, &QPushButton::clicked, this, &TForm1::ShowHideBtnClick);
  connect(StaticText1, &QPushButton::clicked, this, &TForm1::StaticText1Click);
  connect(DrawSampleAction, &QAction::triggered, this, &TForm1::Memo2Click);
  Memo2->viewport()->installEventFilter(this);
  Memo2->installEventFilter(this);

  // Names for screen readers. A tooltip that repeats a name is read twice
  // and covers the text; the credit line's tells where it leads.
  for (QPushButton* b : {ErrorBtn1, ErrBtn2, SearchBtn3, SearchBtn4, ShowHideBtn}) b->setAccessibleName(b->text());
  StaticText1->setAccessibleName(StaticText1->text());
  const std::pair<QWidget*, QString> names[] = {
      {SpinEdit1, QStringLiteral("Points per circle")},
      {SpinEdit1->Edit(), QStringLiteral("Points per circle")},
      {Memo2, QStringLiteral("First 100 samples")},
      {Image1, QStringLiteral("Sample diagram")},
      {Memo3, QStringLiteral("Puzzle")},
      {Memo1, QStringLiteral("Experimental solutions")},
      {Memo4, QStringLiteral("Analytical solution")},
  };
  for (const auto& [w, name] : names) w->setAccessibleName(name);
  Label1->setBuddy(SpinEdit1);
  Label2->setBuddy(Memo2);

  Q_INIT_RESOURCE(hemiquest);  // the resources live in a static library
  setWindowIcon(QIcon(QStringLiteral(":/hemiquest.svg")));
  resize(DesignToLogical(1175), DesignToLogical(727));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect r = rect();
    r.moveCenter(screen->availableGeometry().center());
    move(r.topLeft());
  }
  Memo1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::SetRandomSource(std::unique_ptr<hq::RandomSource> source) { random_ = std::move(source); }

void TForm1::ErrorBtn1Click() { RunMethod(1); }
void TForm1::ErrBtn2Click() { RunMethod(2); }
void TForm1::SearchBtn3Click() { RunMethod(3); }
void TForm1::SearchBtn4Click() { RunMethod(4); }

bool TForm1::Blocked() { return QApplication::activeModalWidget() != nullptr; }

void TForm1::RunMethod(int number) {
  if (Blocked()) return;
  hq::Guarded(this, [&] {
    const hq::RunResult result = hq::Run(hq::Method(number), *this, *random_);
    hq::ShowMessage(this, QString::fromStdString(hq::ResultMessage(result, DecimalSeparator())));
  });
}

void TForm1::Memo2Click() { DrawLine(LineNumberClicked(Memo2)); }

void TForm1::DrawLine(int lineNumber) {
  if (Blocked()) return;
  hq::Guarded(this, [&] {
    constexpr int kMaxLineLength = 4096;
    const QTextBlock line = Memo2->document()->findBlockByNumber(lineNumber);
    const std::string s = line.text().left(kMaxLineLength).toStdString();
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

// A click in the list: the left button pressed in its text area and
// released there, once per double click. The press has placed the caret.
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
  if (watched == Memo2->viewport()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        memo2Pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        break;
      case QEvent::MouseButtonDblClick:
        memo2Pressed_ = false;
        break;
      case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && memo2Pressed_) {
          memo2Pressed_ = false;
          if (Memo2->viewport()->rect().contains(mouse->position().toPoint())) Memo2Click();
        }
        break;
      }
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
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

void TForm1::ClearSamples() { Memo2->clear(); }

void TForm1::AddSample(const std::string& line) {
  // Every line ends with a line break, so the list ends with an empty line.
  QTextCursor c(Memo2->document());
  c.movePosition(QTextCursor::End);
  c.insertText(QString::fromStdString(line) + u'\n');
}

std::string TForm1::DecimalSeparator() const { return QLocale::system().decimalPoint().toStdString(); }
