#pragma once

#include <QUrl>
#include <QWidget>
#include <memory>

#include "run.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TImage;
class TSpinEdit;

// The program's one window: the puzzle, the four method buttons, the
// sample list with its diagram, and the texts around them.
class TForm1 : public QWidget, private hq::RunHost {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Where the runs take their points from; tests put fixed points here.
  void SetRandomSource(std::unique_ptr<hq::RandomSource> source);

  // The controls, in the order they are created.
  QPushButton* StaticText1;  // the credit line: a link that reads as text
  QFrame* Panel1;
  QPlainTextEdit* Memo3;
  QPlainTextEdit* Memo4;
  QPlainTextEdit* Memo1;
  QPushButton* ShowHideBtn;
  TImage* Image1;
  QLabel* Label1;
  TSpinEdit* SpinEdit1;
  QPushButton* ErrorBtn1;
  QPushButton* ErrBtn2;
  QPushButton* SearchBtn3;
  QPushButton* SearchBtn4;
  QLabel* Label2;
  QPlainTextEdit* Memo2;

  void ErrorBtn1Click();
  void ErrBtn2Click();
  void SearchBtn3Click();
  void SearchBtn4Click();
  void Memo2Click();
  void ShowHideBtnClick();
  void StaticText1Click();

  // The page the credit line opens: the build's setting, if it is an http
  // or https address; empty otherwise.
  static QUrl CreditUrl();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RunMethod(int number);

  // What a run reads and writes of the window.
  int ReadPointCount() override;
  void ClearSamples() override;
  void AddSample(const std::string& line) override;
  std::string DecimalSeparator() const override;

  std::unique_ptr<hq::RandomSource> random_;
  bool memo2Pressed_ = false;  // the left button went down in the list
};
