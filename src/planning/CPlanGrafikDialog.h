#pragma once

#include <array>
#include <memory>

#include "CPlanSeries.h"
#include "text/CStr.h"
#include "ui/CChartDialog.h"

class CDatabaseSet;
class CPlanChart;

namespace Ui {
class CPlanGrafikDialog;
}

// The planning charts of one target plan: for the planning kind of the
// chosen tab, the planned against the actual values of each month and of
// the running sums as bars, twelve months at a time, scrolled month by
// month, and printed as shown. It changes no data.
class CPlanGrafikDialog : public CChartDialog {
  Q_OBJECT

 public:
  static constexpr int kVisibleMonths = 12;

  // The charts of the plan with that name (the months of its first run in
  // the database; none when there is no such plan), showing the tab's kind.
  CPlanGrafikDialog(const CDatabaseSet& set, const CStr& planName, int initialTab,
                    QWidget* parent = nullptr);
  ~CPlanGrafikDialog() override;

  // The first visible month after the scroll code, within 0..last.
  static int ScrollTarget(int code, int first, int last, int thumb);

  const CPlanSeries& GetSeries(int kind) const;
  int GetFirstMonth() const { return First(); }
  CPlanChart* GetChart() const;

  void OnPrintGraph();

 protected:
  bool OnInitDialog() override;
  int CountOf(int tab) const override { return GetSeries(tab).GetCount(); }
  void ShowTab(int tab) override;
  void PrintShown() override { OnPrintGraph(); }

 private:
  void BuildSeries(const CDatabaseSet& set);
  void InitControls();

  std::unique_ptr<Ui::CPlanGrafikDialog> ui_;

  std::array<CPlanSeries, 4> series_;
  int initialTab_;
  CStr planName_;
};
