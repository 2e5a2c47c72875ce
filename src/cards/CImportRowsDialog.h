#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "CImportDialog.h"
#include "ImportDialogSteps.h"
#include "ui/CSortListCtrl.h"

// An import dialog over rows of one type: the rows loaded from the file and
// those the list shows. Removing drops the selected rows, reset shows every
// loaded row again and a click on a column sorts the shown rows; after each
// the import updates its counters (recounting what the shown rows hold
// after a remove or reset).
template <typename Row>
class CImportRowsDialog : public CImportDialog {
 protected:
  using CImportDialog::CImportDialog;

  // Shows the counts of the shown and selected rows and enables the
  // buttons; recount when the shown rows changed.
  virtual void UpdateCounters(bool recount) = 0;

  void ClearLoaded() override { loaded_.clear(); }
  void OnReset() override {
    shown_ = loaded_;
    List()->FillList(shown_, static_cast<int>(shown_.size()), -1);
    UpdateCounters(true);
  }
  void OnRemove() override {
    const std::vector<int> selected = List()->GetSelectedRows();
    if (selected.empty()) return;
    shown_ = import_dialog::WithoutRows(shown_, selected);
    RefillKeepingMark();
    UpdateCounters(true);
  }
  void OnColumnClicked(int column) override {
    List()->SortByColumn(column, shown_, static_cast<int>(shown_.size()));
    UpdateCounters(false);
  }
  void OnListChanged() override { UpdateCounters(false); }

  // Refills the list keeping the row of the selection mark.
  void RefillKeepingMark() {
    const int count = static_cast<int>(shown_.size());
    const int mark = std::min(List()->GetSelectionMark(), count - 1);
    List()->FillList(shown_, count, mark);
  }

  std::vector<Row> loaded_;
  std::vector<Row> shown_;
};
