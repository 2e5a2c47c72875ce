#pragma once

#include <memory>
#include <vector>

#include "records/CGruppe.h"
#include "text/CStr.h"
#include "records/CZielPlan.h"
#include "ui/CBasisDialog.h"
#include "ui/CTipCtrl.h"

struct EditedPlan;
struct PlanDialogState;

class CDatabaseSet;

namespace Ui {
class CZielPlanDialog;
}

// Where target plans are made, edited, saved, deleted, printed and charted.
// The dialog edits a working copy of one plan's months: month 0 holds the
// plan-wide values the controls edit, each month its planned values. The
// database changes only when the plan is saved (all its months at once) or
// deleted. Enter does nothing; the dialog ends through Close or Escape.
class CZielPlanDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 220;
  // The working months: as many as a plan may have.
  static constexpr int kWorkingMonths = CZielPlan::kMaxMonths;

  // The plan of that name; with an empty name the current plan that comes
  // last in the database, or a new plan when no plan is current.
  CZielPlanDialog(CDatabaseSet& set, const CStr& planName, QWidget* parent = nullptr);
  ~CZielPlanDialog() override;

  // A copy of the shown plan's first stored month; a new plan's default
  // month while a new plan is shown.
  CZielPlan GetCurrentPlan() const;
  // The working months (month 0 the plan-wide values) and how many of them
  // the plan's period covers.
  const std::vector<CZielPlan>& GetMonths() const { return months_; }
  int GetMonthCount() const;
  // Whether the plan was stored (not new).
  bool IsLoaded() const { return index_ >= 0; }
  // Whether the working copy differs from the stored plan (a new plan: from
  // a new plan's default month).
  bool IsModified() const;

  // Saves the plan after asking (a new plan without asking) and after the
  // question on targets that the planned months do not add up to. True
  // when the caller may go on: saved, unchanged, or the changes dropped by
  // "No"; false when cancelled or the databases refused the save (the
  // working copy then stays as it was).
  bool SavePlan();

  // The handlers of the buttons.
  void OnEditMonth();
  void OnSplitEvenly();
  void OnLinearIncrease();
  void OnAddGroups();
  void OnRemoveGroups();
  void OnShowCharts();
  void OnPrint();
  void OnRestore();
  void OnDelete();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  // Warns when unsaved changes would be lost; keeps the list layouts and
  // the tab, then closes.
  void OnCancel() override;

 private:
  enum FillFlags { kSetDates = 1, kRecompute = 2, kKeepSelection = 4 };

  void InitControls();
  void SetupTips();
  void InitGroupList();
  void InitMonthList();
  void ConnectControls();
  void ConnectEdits();
  void ConnectLists();

  // The plan copy fetched again (reload) and the plan of that name chosen
  // in it and in the combo box; -1 for none.
  void SelectPlan(bool reload, const CStr& name);
  void FillPlanCombo();
  // The working months from the chosen plan (or a new plan's) into the controls.
  void LoadPlan();
  void FillGroupList();
  void FillMonthList(int flags);
  // The enabling of every control and the name-in-use icon, after the data
  // exchange from the controls when asked.
  void UpdateControls(bool exchange);
  // The working months with the stored run they were read from.
  EditedPlan Edited() const;
  // What the lists and the tabs show, for the enabling.
  PlanDialogState ShownState() const;
  // The warning when the planned months miss targets; true when there is
  // none or the user saves all the same.
  bool ConfirmMismatch() const;
  bool StorePlan();
  void SetPlanValues(int kind, const std::vector<double>& values);

  void ExchangePeriod(CDataExchange& dx);
  void ExchangeTargets(CDataExchange& dx);
  void OnPlanChosen();
  void OnNewPlan();
  void OnMonthListClicked(Qt::MouseButton button, bool doubleClick);
  // The handlers of user changes; nothing while the dialog fills controls.
  void OnEdited();
  void OnPeriodChanged();
  void OnAllProductsClicked();
  void OnTabChanged();

  int SelectedKind() const;
  CZielPlan DefaultMonth() const;

  std::unique_ptr<Ui::CZielPlanDialog> ui_;

  CDatabaseSet& set_;
  CStr planName_;
  // The shown plan's first month in copy_; -1 for a new plan.
  int index_ = -1;
  // How many months of the stored plan were read into the working months.
  int loadedCount_ = 0;
  std::vector<CZielPlan> months_;
  // Every stored plan month, newest period first, then by name and month.
  std::vector<CZielPlan> copy_;
  std::vector<CGruppe> gruppen_;
  // Above 0 while the dialog itself writes into controls.
  int filling_ = 0;
  CTipCtrl tips_;
};
