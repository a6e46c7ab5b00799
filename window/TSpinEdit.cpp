#include "TSpinEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <algorithm>
#include <cstdint>
#include <functional>

namespace {

// The number part of the field: filters typed keys, steps with Up and
// Down, and clamps when it loses the focus.
class SpinField : public QLineEdit {
 public:
  SpinField(TSpinEdit* owner, std::function<void(int)> step)
      : QLineEdit(owner), owner_(owner), step_(std::move(step)) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
      step_(e->key() == Qt::Key_Up ? 1 : -1);
      return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      QApplication::beep();
      return;
    }
    const QString t = e->text();
    // Keys without text, or with a control character (Backspace, Ctrl+V, ...)
    // are editing keys and pass.
    if (!t.isEmpty() && t.at(0).unicode() >= 0x20 && !Accepted(t.at(0))) {
      QApplication::beep();
      return;
    }
    QLineEdit::keyPressEvent(e);
  }

  void focusOutEvent(QFocusEvent* e) override {
    owner_->ClampToBounds();
    QLineEdit::focusOutEvent(e);
  }

 private:
  static bool Accepted(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' ||
           QString(c) == QLocale::system().decimalPoint();
  }

  TSpinEdit* owner_;
  std::function<void(int)> step_;
};

}  // namespace

TSpinEdit::TSpinEdit(int minValue, int maxValue, int value, QWidget* parent)
    : QWidget(parent), min_(minValue), max_(maxValue) {
  edit_ = new SpinField(this, [this](int d) { Step(d); });
  up_ = new QToolButton(this);
  down_ = new QToolButton(this);
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up_, down_}) {
    b->setAutoRepeat(true);
    b->setAutoRepeatDelay(400);
    b->setAutoRepeatInterval(100);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIconSize(QSize(6, 6));
    connect(b, &QToolButton::pressed, edit_, [this] { edit_->setFocus(Qt::MouseFocusReason); });
  }
  // clicked fires once for the press and again for every repeat.
  connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
  setFocusProxy(edit_);
  SetValue(value);
}

int TSpinEdit::Value() const { return SpinTextToInt(edit_->text()).value_or(min_); }

void TSpinEdit::SetValue(int value) { edit_->setText(QString::number(value)); }

void TSpinEdit::ClampToBounds() {
  if (const auto v = SpinTextToInt(edit_->text()); v && (*v < min_ || *v > max_))
    SetValue(std::clamp(*v, min_, max_));
}

void TSpinEdit::Step(int delta) {
  SetValue(std::clamp(Value() + delta, min_, max_));
  edit_->selectAll();
}

void TSpinEdit::resizeEvent(QResizeEvent*) {
  const int bw = std::max(12, height() / 2);
  const int h = height();
  edit_->setGeometry(0, 0, width() - bw, h);
  up_->setGeometry(width() - bw, 0, bw, h / 2);
  down_->setGeometry(width() - bw, h / 2, bw, h - h / 2);
}

std::optional<int> SpinTextToInt(const QString& text) {
  int i = 0;
  const int len = static_cast<int>(text.size());
  while (i < len && text.at(i) == u' ') ++i;
  bool negative = false;
  if (i < len && (text.at(i) == u'+' || text.at(i) == u'-')) negative = text.at(i++) == u'-';
  int base = 10;
  if (i < len && text.at(i) == u'$') {
    base = 16;
    ++i;
  } else if (i + 1 < len && text.at(i) == u'0' && (text.at(i + 1) == u'x' || text.at(i + 1) == u'X')) {
    base = 16;
    i += 2;
  }
  if (i >= len) return std::nullopt;
  std::int64_t v = 0;
  for (; i < len; ++i) {
    const int d = text.at(i).isDigit() && text.at(i).unicode() < 0x80 ? text.at(i).unicode() - '0'
                  : base == 16 && text.at(i).toLower() >= u'a' && text.at(i).toLower() <= u'f'
                      ? text.at(i).toLower().unicode() - 'a' + 10
                      : -1;
    if (d < 0) return std::nullopt;
    v = v * base + d;
    if (v > std::int64_t{1} << 31) return std::nullopt;
  }
  if (negative) v = -v;
  if (v > INT32_MAX || v < INT32_MIN) return std::nullopt;
  return static_cast<int>(v);
}
