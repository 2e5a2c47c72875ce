#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "CProGrpAnalyseRow.h"
#include "text/CStr.h"
#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"

class CDatabaseSet;
class CPrintDC;
class CProGrpPieCtrl;

namespace Ui {
class CProGrpAnalyseDialog;
}

// The captions of the analysis' six figures, in tab order: units, turnover,
// appointments, appointment turnover, reorder share, customers.
std::array<CStr, 6> ProGrpAnalyseValues();

// How the product groups share one figure in the two observation periods:
// a list of every group's values, shares, share difference and increase on
// six tabs, one per figure. A list click highlights its group; the
// highlight stays over tab and period changes. The list can be saved as a
// text file and printed.
class CProGrpAnalyseDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 206;
  static constexpr int kTabCount = 6;

  // The rows of one computation with the totals of both periods.
  struct Analysis {
    std::vector<CProGrpAnalyseRow> rows;
    std::array<double, 2> total{};
  };

  // The analysis of the figure of the tab over every group of the set: the
  // values and totals, the shares, differences and increases, the slices of
  // both periods; the rows end sorted by the BZR2 value, descending. A tab
  // outside 0..5 leaves every value 0.
  static Analysis Compute(const CDatabaseSet& set, int tab);

  CProGrpAnalyseDialog(CDatabaseSet& set, QWidget* parent = nullptr);
  ~CProGrpAnalyseDialog() override;

  int GetTab() const { return tab_; }
  const std::vector<CProGrpAnalyseRow>& GetRows() const { return analysis_.rows; }
  // The highlighted group; -1 for none.
  int GetHighlight() const { return highlight_; }
  // Highlights the group (-1: none) and selects its row.
  void SetHighlight(int gruppenNr);
  // The text file of the shown list.
  std::string TextBytes() const;
  // The ring chart of the period (0 BZR1, 1 BZR2).
  CProGrpPieCtrl* GetChart(int period) const;
  // Page 1 of the printout (both charts), then page 2 (the table).
  bool PrintPages(CPrintDC& dc) const;

 signals:
  // The highlighted group changed (-1: none).
  void HighlightChanged(int gruppenNr);

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;

 private:
  void InitList();
  void OnTabChanged(int tab);
  void Recompute();
  void SelectHighlight();
  void OnListClicked();
  void OnColumnClicked(int column);
  void OnPeriods();
  void OnSaveText();
  void OnPrint();
  void InitCharts();
  bool PrintTable(CPrintDC& dc) const;
  CStr Title() const;

  std::unique_ptr<Ui::CProGrpAnalyseDialog> ui_;

  CDatabaseSet& set_;
  Analysis analysis_;
  int tab_ = 0;
  int highlight_ = -1;
  CStr lastHover_;
  CTipCtrl tips_;
};
