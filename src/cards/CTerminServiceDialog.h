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
  void ApplyControls(const termin_service_rules::TerminCardControls& controls);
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
  CMonthCalendar* Calendar() const;

  std::unique_ptr<Ui::CTerminServiceDialog> ui_;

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
