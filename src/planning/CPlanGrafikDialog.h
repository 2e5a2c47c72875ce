#pragma once

#include <array>
#include <memory>

#include "CPlanSeries.h"
#include "records/CStr.h"
#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"
#include "ui/ChartScroll.h"

class CDatabaseSet;
class CPlanChart;
class QScrollBar;
class QTabBar;

namespace Ui {
class CPlanGrafikDialog;
}

// The planning charts of one target plan: for the planning kind of the
// chosen tab, the planned against the actual values of each month and of
// the running sums as bars, twelve months at a time, scrolled month by
// month, and printed as shown. It changes no data.
class CPlanGrafikDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 186;
  static constexpr int kTabs = 1250;
  static constexpr int kScrollBar = 1477;
  static constexpr int kChart = 1528;
  static constexpr int kPrint = 1476;
  static constexpr int kIcon = 1364;
  static constexpr int kVisibleMonths = 12;

  // What the scroll bar asks for.
  using ScrollCode = chart_scroll::Code;
  using enum chart_scroll::Code;

  // The charts of the plan with that name (the months of its first run in
  // the database; none when there is no such plan), showing the tab's kind.
  CPlanGrafikDialog(const CDatabaseSet& set, const CStr& planName, int initialTab,
                    QWidget* parent = nullptr);
  ~CPlanGrafikDialog() override;

  // The month shown first when the dialog opens: the plan's first month for
  // a future plan, the last twelve for an expired one, else the twelve
  // ending with today's month (monthsFromStart); never negative.
  static int FirstVisibleMonth(int status, int count, int monthsFromStart);
  // The first visible month after the scroll code, within 0..last.
  static int ScrollTarget(int code, int first, int last, int thumb);

  const CPlanSeries& GetSeries(int kind) const;
  int GetFirstMonth() const { return first_; }
  int GetTab() const;
  CPlanChart* GetChart() const;

  void OnHScroll(int code, int thumb = 0);
  void OnTabChange();
  // A wheel turn: towards the user (negative) one month on, else one back.
  void OnMouseWheel(int delta);
  void OnPrintGraph();

 protected:
  bool OnInitDialog() override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildSeries(const CDatabaseSet& set);
  void InitControls();
  void OnScrollAction(int action);
  QTabBar* Tabs() const;
  QScrollBar* ScrollBar() const;

  std::unique_ptr<Ui::CPlanGrafikDialog> ui_;
  std::array<CPlanSeries, 4> series_;
  int initialTab_;
  int first_ = 0;
  CStr planName_;
  CTipCtrl tips_;
};
