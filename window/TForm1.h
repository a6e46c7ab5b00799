// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QUrl>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "simulation/experiment.h"
#include "window/TButton.h"
#include "window/TMemo.h"
#include "window/TStaticText.h"

class QAction;
class QFrame;
class QLabel;
class TImage;
class TSpinEdit;

// The program's one window: the puzzle, the four method buttons, the
// sample list with its diagram, and the texts around them.
class TForm1 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The runs are experiments of the engine: each with a fresh seed, or,
  // with a seed S (--seed), the k-th run (k = 0, 1, ...) on block k of S.
  void SetSeed(std::optional<std::uint64_t> seed);
  // What carries out a run's plan: hands each sample line to `listed` as
  // it has it, then returns the counts. The engine (hq::RunExperiment) by
  // default; tests give their own.
  using Runner = std::function<hq::ExperimentResult(const hq::ExperimentPlan& plan,
                                                    const std::function<void(const std::string&)>& listed)>;
  void SetRunner(Runner runner);  // null: the engine again

  // The controls, in the order they are created.
  TStaticText* StaticText1;  // the credit line: a link that reads as text
  QFrame* Panel1;
  TMemo* Memo3;
  TMemo* Memo4;
  TMemo* Memo1;
  TButton* ShowHideBtn;
  TImage* Image1;
  QLabel* Label1;
  TSpinEdit* SpinEdit1;
  TButton* ErrorBtn1;
  TButton* ErrBtn2;
  TButton* SearchBtn3;
  TButton* SearchBtn4;
  QLabel* Label2;
  TMemo* Memo2;
  // Draws the sample on the caret's line: Ctrl+Return in the list, and
  // its context menu.
  QAction* DrawSampleAction;

  void ErrorBtn1Click();
  void ErrBtn2Click();
  void SearchBtn3Click();
  void SearchBtn4Click();
  void Memo2Click();
  void ShowHideBtnClick();
  void StaticText1Click();

  // Each control's rectangle in design pixels (left, top, width, height,
  // relative to its parent): the one table the window is laid out from,
  // which the web page is laid out from too. The credit line along the
  // bottom and the panel above it are placed by the window's layout, at
  // these rectangles while the window has its design size.
  struct DesignPlace {
    const char* name;
    QWidget* control;
    QRect rect;
  };
  std::vector<DesignPlace> DesignLayout() const;

  // The page the credit line opens: the build's setting, if it is an http
  // or https address; empty otherwise.
  static QUrl CreditUrl();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void PlaceControls();
  void ConnectHandlers();
  void NameForAssistiveTechnology();
  // The About box, on F1.
  void ShowAbout();
  // Ctrl+Q.
  void Quit();
  void RunMethod(int number);
  void DrawLine(int lineNumber);
  // While a message box is open nothing may start, however a control is
  // activated (assistive technology presses buttons past the modality).
  static bool Blocked();

  // What a run reads and writes of the window.
  int ReadPointCount();
  // Lines, each ending in a line break, after the list's last line.
  void AddSamples(const QString& lines);

  Runner runner_;
  bool iconAsked_ = false;  // set once the window has drawn
  std::optional<std::uint64_t> seed_;
  std::uint64_t seededRuns_ = 0;
};
