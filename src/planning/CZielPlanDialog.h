#pragma once

#include <array>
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
class CMonthPicker;
class CSortListCtrl;
class QComboBox;
class QTabBar;
class CZahlEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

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
  static constexpr int kName = 1550;
  static constexpr int kFrom = 1551;
  static constexpr int kTo = 1552;
  static constexpr int kNameInUse = 1365;
  static constexpr int kStatus = 1101;
  static constexpr int kGroupList = 1303;
  static constexpr int kAllProducts = 1553;
  static constexpr int kAddGroups = 1394;
  static constexpr int kRemoveGroups = 1395;
  static constexpr std::array<int, CZielPlan::kKindCount> kTargets{1554, 1555, 1556, 1557};
  static constexpr int kCurrency = 1366;
  static constexpr int kRemarks = 1132;
  static constexpr int kTabs = 1250;
  static constexpr int kMonthList = 1558;
  static constexpr int kEditMonth = 1559;
  static constexpr int kLinearIncrease = 1560;
  static constexpr int kSplitEvenly = 1561;
  static constexpr int kPlans = 1562;
  static constexpr int kNewPlan = 1563;
  static constexpr int kPlanBox = 1363;
  static constexpr int kCharts = 1564;
  static constexpr int kPrint = 1476;
  static constexpr int kRestore = 1344;
  static constexpr int kDelete = 1345;
  static constexpr int kSave = 1347;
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
  CSortListCtrl* GroupList() const;
  CSortListCtrl* MonthList() const;
  QTabBar* Tabs() const;
  QComboBox* Plans() const;

  std::unique_ptr<Ui::CZielPlanDialog> ui_;

  // The form's controls by what they are (the form names each by its control id).
  template <class Form>
  void BindControls(const Form& form) {
    statusText_ = form.c1101;
    remarksEdit_ = form.c1132;
    tabs_ = form.c1250;
    groupList_ = form.c1303;
    restoreButton_ = form.c1344;
    deleteButton_ = form.c1345;
    saveButton_ = form.c1347;
    planBox_ = form.c1363;
    nameWarning_ = form.c1365;
    revenueCurrency_ = form.c1366;
    addGroupButton_ = form.c1394;
    removeGroupButton_ = form.c1395;
    printButton_ = form.c1476;
    nameEdit_ = form.c1550;
    fromPicker_ = form.c1551;
    toPicker_ = form.c1552;
    revenueTarget_ = form.c1554;
    appointmentTarget_ = form.c1555;
    newCustomerTarget_ = form.c1556;
    partnerTarget_ = form.c1557;
    monthList_ = form.c1558;
    editMonthButton_ = form.c1559;
    increaseButton_ = form.c1560;
    evenSplitButton_ = form.c1561;
    plans_ = form.c1562;
    newPlanButton_ = form.c1563;
    chartsButton_ = form.c1564;
  }
  QLineEdit* statusText_ = nullptr;
  QPlainTextEdit* remarksEdit_ = nullptr;
  QTabBar* tabs_ = nullptr;
  CSortListCtrl* groupList_ = nullptr;
  QPushButton* restoreButton_ = nullptr;
  QPushButton* deleteButton_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QGroupBox* planBox_ = nullptr;
  QLabel* nameWarning_ = nullptr;
  QLabel* revenueCurrency_ = nullptr;
  QPushButton* addGroupButton_ = nullptr;
  QPushButton* removeGroupButton_ = nullptr;
  QPushButton* printButton_ = nullptr;
  QLineEdit* nameEdit_ = nullptr;
  CMonthPicker* fromPicker_ = nullptr;
  CMonthPicker* toPicker_ = nullptr;
  CZahlEdit* revenueTarget_ = nullptr;
  CZahlEdit* appointmentTarget_ = nullptr;
  CZahlEdit* newCustomerTarget_ = nullptr;
  CZahlEdit* partnerTarget_ = nullptr;
  CSortListCtrl* monthList_ = nullptr;
  QPushButton* editMonthButton_ = nullptr;
  QPushButton* increaseButton_ = nullptr;
  QPushButton* evenSplitButton_ = nullptr;
  QComboBox* plans_ = nullptr;
  QPushButton* newPlanButton_ = nullptr;
  QPushButton* chartsButton_ = nullptr;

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
