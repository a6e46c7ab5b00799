// SPDX-License-Identifier: MIT
#include "window/TSpinEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "util/spin_value.h"

namespace hq {
namespace {

// The step buttons repeat first 400 ms after the press, then every 100 ms;
// the spin box takes these times from its style.
class StepTimingStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_SpinBox_ClickAutoRepeatThreshold) return 400;
    if (hint == SH_SpinBox_ClickAutoRepeatRate) return 100;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// One for all fields, living as long as the application.
QStyle* StepTiming() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new StepTimingStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(qApp);
  }
  return style;
}

bool Accepted(QChar c) {
  return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || QString(c) == QLocale::system().decimalPoint();
}

}  // namespace
}  // namespace hq

TSpinEdit::TSpinEdit(int minValue, int maxValue, int value, QWidget* parent)
    : QAbstractSpinBox(parent), min_(minValue), max_(maxValue) {
  setStyle(hq::StepTiming());
  setFocusPolicy(Qt::StrongFocus);
  setAccelerated(false);
  lineEdit()->installEventFilter(this);
  // The value follows the text, so every edit is a change of value.
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
    QAccessibleValueChangeEvent event(this, Value());
    QAccessible::updateAccessibility(&event);
  });
  SetValue(value);
}

int TSpinEdit::Value() const { return hq::SpinTextToInt(lineEdit()->text()).value_or(min_); }

void TSpinEdit::SetValue(int value) { lineEdit()->setText(QString::number(value)); }

void TSpinEdit::SetAccessibleValue(double value) {
  // Bound it before it becomes an integer: a step up from 2147483647 asks
  // for 2147483648, which lands on the maximum.
  if (std::isnan(value)) return;
  const double bounded = std::clamp(value, static_cast<double>(min_), static_cast<double>(max_));
  SetValue(static_cast<int>(std::lround(bounded)));
}

void TSpinEdit::ClampToBounds() {
  if (const auto v = hq::SpinTextToInt(lineEdit()->text()); v && (*v < min_ || *v > max_))
    SetValue(std::clamp(*v, min_, max_));
}

void TSpinEdit::stepBy(int steps) {
  // A step is one, however it was asked for (Ctrl with a click asks for ten).
  if (steps == 0) return;
  SetValue(hq::SpinStep(Value(), steps > 0 ? 1 : -1, min_, max_));
  selectAll();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
  // Both buttons always act: a step from any text lands within the bounds.
  return StepUpEnabled | StepDownEnabled;
}

void TSpinEdit::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: stepBy(e->key() == Qt::Key_Up ? 1 : -1); return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return;  // no steps of ten in this field
    case Qt::Key_Return:
    case Qt::Key_Enter: QApplication::beep(); return;
    default: break;
  }
  const QString t = e->text();
  // Keys without text, or with a control character (Backspace, Delete,
  // Ctrl+V, ...) are editing keys and pass.
  if (!t.isEmpty() && t.at(0).isPrint() && !hq::Accepted(t.at(0))) {
    QApplication::beep();
    return;
  }
  QAbstractSpinBox::keyPressEvent(e);
}

bool TSpinEdit::eventFilter(QObject* watched, QEvent* event) {
  // The number field holds no focus of its own, but keys sent to it directly
  // take the field's way too.
  if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
  }
  return QAbstractSpinBox::eventFilter(watched, event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* e) {
  // A popup (the field's own context menu) or another window takes the
  // focus only for a while; it comes back to the field.
  if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) ClampToBounds();
  QAbstractSpinBox::focusOutEvent(e);
}

void TSpinEdit::wheelEvent(QWheelEvent* e) {
  // The wheel scrolls past the field; it changes the count only by the
  // buttons and the arrow keys.
  e->ignore();
}

QRect TSpinEdit::UpButton() const { return ButtonRect(QStyle::SC_SpinBoxUp); }

QRect TSpinEdit::DownButton() const { return ButtonRect(QStyle::SC_SpinBoxDown); }

QRect TSpinEdit::ButtonRect(QStyle::SubControl button) const {
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_SpinBox, &option, button, this);
}

std::optional<int> hq::SpinTextToInt(const QString& text) {
  return hq::SpinTextToInt(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}
