#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "records/CDatum.h"
#include "records/CGruppe.h"
#include "records/CKunde.h"
#include "records/CProdukt.h"
#include "records/CTermin.h"
#include "records/CTerminCardRow.h"
#include "records/CUrlaub.h"
#include "CPresentedGroupRow.h"
#include "TerminServiceRules.h"
#include "ui/CBasisDialog.h"
#include "text/CCompletionCandidates.h"
#include "ui/CTipCtrl.h"

class CPelkDoc;
class CMonthCalendar;
class CSortListCtrl;
class CAutoTextEdit;

namespace Ui {
class CTerminServiceDialog;
}

// The appointments of one customer on a month calendar: the appointment of
// the selected day (or a prepared new one) is edited and saved here, with the
// product groups presented, the products sold and the customer's vacations.
class CTerminServiceDialog : public CBasisDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 214;
  static constexpr int kAppointments = termin_service_rules::kAppointments;
  static constexpr int kToday = termin_service_rules::kToday;
  static constexpr int kCalendar = termin_service_rules::kCalendar;
  static constexpr int kPresentedBox = 1396;
  static constexpr int kPresented = 1397;
  static constexpr int kHeader = 1363;
  static constexpr int kStatus = termin_service_rules::kStatus;
  static constexpr int kDate = 1392;
  static constexpr int kTime = termin_service_rules::kTime;
  static constexpr int kConflict = 1365;
  static constexpr int kTopic = 1155;
  static constexpr int kRemarks = 1132;
  static constexpr int kTurnover = 1151;
  static constexpr int kCurrency = 1366;
  static constexpr int kGroups = 1303;
  static constexpr int kAddGroup = 1394;
  static constexpr int kRemoveGroup = 1395;
  static constexpr int kProducts = 1301;
  static constexpr int kVacations = 1307;
  static constexpr int kAddVacation = termin_service_rules::kAddVacation;
  static constexpr int kEditVacation = termin_service_rules::kEditVacation;
  static constexpr int kDeleteVacation = termin_service_rules::kDeleteVacation;
  static constexpr int kShowVacations = 1398;
  static constexpr int kRestore = termin_service_rules::kRestore;
  static constexpr int kDelete = termin_service_rules::kDelete;
  static constexpr int kHelp = 1346;
  static constexpr int kSave = termin_service_rules::kSave;

  // The day shown first is the given date-time when one is given and valid,
  // else today.
  CTerminServiceDialog(CPelkDoc* doc, int kundenNr, const CDatum* day, QWidget* parent = nullptr);
  ~CTerminServiceDialog() override;

  // The stored appointment shown last; an empty one when a new one was shown.
  CTermin GetCurrentTermin() const;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override {}
  void OnCancel() override;

 private:
  void SetUpControls();
  void SetIconsAndTips();
  void SetUpLists();
  void GatherCandidates();
  void ConnectControls();
  void FillCalendar(bool reload);
  void MarkCalendarDays();
  void FillPresentedGroups(bool reload);
  void ShowAppointment();
  void FillAppointmentGroups();
  void FillVacations();
  void UpdateState(bool exchange);
  bool DateCheckPassed() const;
  void EnableControls(bool valid);
  std::optional<short> MarkedPresentedGroup() const;
  void ColourCalendar(bool modified);
  void SelectDay(const QDate& day);
  void OnAddGroup();
  void OnRemoveGroup();
  void OnProductDoubleClick(bool right);
  void OnAddVacation();
  void OnEditVacation();
  void RunVacationDialog(const CUrlaub* stored);
  void OnDeleteVacation();
  void OnSave();
  bool AskKundeSeit();
  void OnRestore();
  void OnDelete();
  void ReloadAll();
  CSortListCtrl* List(int id) const;
  CMonthCalendar* Calendar() const;

  std::unique_ptr<Ui::CTerminServiceDialog> ui_;

  // The form's controls by what they are (the form names each by its control id).
  template <class Form>
  void BindControls(const Form& form) {
    remarksEdit_ = form.c1132;
  }
  CAutoTextEdit* remarksEdit_ = nullptr;

  CTipCtrl tips_;
  CPelkDoc* doc_;
  CKunde kunde_;
  CDatum selectedDay_;
  int shown_ = -1;
  CTermin template_;
  CTermin working_;
  std::vector<CTermin> termine_;
  std::vector<CPresentedGroupRow> presented_;
  std::vector<CGruppe> gruppen_;
  std::vector<CProdukt> produkte_;
  std::vector<CUrlaub> urlaube_;
  // The destinations of the stored vacations, offered by the vacation dialog.
  CCompletionCandidates destinations_;
  int viewUrl_ = 0;
  bool updating_ = false;
  // The state the controls were last enabled from.
  TerminCardState state_;
};
