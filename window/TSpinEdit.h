// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractSpinBox>
#include <QStyle>
#include <optional>

class QLineEdit;

// The point-count field: a spin box whose number field accepts any pasted
// text and reads it leniently. Assistive technology sees a spin box with its
// value and bounds, and can set the value.
class TSpinEdit : public QAbstractSpinBox {
  Q_OBJECT
  // Read and set by the spin box's accessible interface. The value is a
  // double because assistive technology steps by adding to it.
  Q_PROPERTY(double value READ AccessibleValue WRITE SetAccessibleValue)
  Q_PROPERTY(int minimum READ MinValue CONSTANT)
  Q_PROPERTY(int maximum READ MaxValue CONSTANT)
  Q_PROPERTY(int stepSize READ StepSize CONSTANT)

 public:
  TSpinEdit(int minValue, int maxValue, int value, QWidget* parent = nullptr);

  // The text converted as an integer; MinValue when it does not convert.
  // A number outside the bounds reads unchanged.
  int Value() const;
  void SetValue(int value);
  // A number outside the bounds becomes the nearer bound; other text stays.
  void ClampToBounds();

  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  int StepSize() const { return 1; }

  QLineEdit* Edit() const { return lineEdit(); }
  // Where the step buttons lie, in the field's coordinates.
  QRect UpButton() const;
  QRect DownButton() const;

  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  double AccessibleValue() const { return Value(); }
  void SetAccessibleValue(double value);
  QRect ButtonRect(QStyle::SubControl button) const;

  int min_, max_;
};

namespace hq {
// The field's text conversion (see spin_value.h) for a Qt string.
std::optional<int> SpinTextToInt(const QString& text);
}  // namespace hq
