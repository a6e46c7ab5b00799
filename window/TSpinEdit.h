#pragma once

#include <QWidget>
#include <optional>

class QLineEdit;
class QToolButton;

// The point-count field: a number field with up and down buttons that
// accepts any pasted text and reads leniently.
class TSpinEdit : public QWidget {
  Q_OBJECT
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

  QLineEdit* Edit() const { return edit_; }
  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Step(int delta);

  int min_, max_;
  QLineEdit* edit_;
  QToolButton* up_;
  QToolButton* down_;
};

// Integer conversion of the field's text: leading blanks, an optional sign,
// then decimal digits or hexadecimal digits after "$" or "0x". Nothing may
// follow. No value when the text does not convert or leaves 32 bits.
std::optional<int> SpinTextToInt(const QString& text);
