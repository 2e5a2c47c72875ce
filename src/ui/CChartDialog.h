#pragma once

#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"
#include "ui/ChartScroll.h"

class CChartWidget;
class QPushButton;
class QScrollBar;
class QTabBar;

// The frame of the bar chart dialogs: a tab per series above the chart
// window, a scroll bar below it that moves the first visible month, the
// mouse wheel over the dialog, the scroll bar or the chart turning month by
// month, and the print, help and close buttons. It changes no data.
// A chart dialog names how many months its chart shows, fills the tabs and
// shows the series of the chosen one; the frame does the rest.
class CChartDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 186;

  // What the scroll bar asks for.
  using ScrollCode = chart_scroll::Code;
  using enum chart_scroll::Code;

  int GetTab() const;

  void OnHScroll(int code, int thumb = 0);
  void OnTabChange();
  // A wheel turn: away from the user (positive) one month back, towards the
  // user one month on.
  void OnMouseWheel(int delta);

 protected:
  // The controls of the frame, which both chart forms name alike
  // ("seriesTabs", "monthScrollBar", "barChart", "printButton").
  struct FrameControls {
    QTabBar* tabs = nullptr;
    QScrollBar* scrollBar = nullptr;
    CChartWidget* chart = nullptr;
    QPushButton* print = nullptr;
  };

  // The tips of the print, help and close buttons.
  struct ButtonTips {
    const char* print;
    const char* help;
    const char* close;
  };

  // visibleMonths: the months the chart shows; pageStep: the scroll bar's page.
  CChartDialog(int visibleMonths, int pageStep, QWidget* parent);

  // The frame's controls from the derived dialog's form, given right after
  // the form is set up.
  void SetFrameControls(const FrameControls& controls);

  int First() const { return first_; }
  void SetFirst(int first) { first_ = first; }
  // The icons, the tips and the buttons; the derived dialog adds the tabs.
  void InitFrame(const ButtonTips& tips);
  // Shows the tab, scrolls by the code and follows the tabs, the scroll bar
  // and the wheel from then on.
  void OpenAt(int tab, int code, int thumb = 0);
  QTabBar* Tabs() const;
  CChartWidget* Chart() const;

  // The months of the tab's series.
  virtual int CountOf(int tab) const = 0;
  // Gives the chart the tab's series.
  virtual void ShowTab(int tab) = 0;
  // Prints what the chart shows.
  virtual void PrintShown() = 0;

  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnScrollAction(int action);
  QScrollBar* ScrollBar() const;

  FrameControls frame_;
  int visibleMonths_;
  int pageStep_;
  int first_ = 0;
  CTipCtrl tips_;
};
