#include "CUrlaubDialog.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "DayStates.h"
#include "database/set/CDatabaseSet.h"
#include "ui/CMonthCalendar.h"
#include "ui/DdxHelpers.h"
#include "ui/QtDates.h"
#include "ui_CUrlaubDialog.h"

CUrlaubDialog::CUrlaubDialog(const CDatabaseSet& set, const CUrlaub& urlaub, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CUrlaubDialog>()),
      set_(set),
      urlaub_(urlaub) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/urlaubsdatendialog.htm"));
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
}

CUrlaubDialog::~CUrlaubDialog() = default;

CMonthCalendar* CUrlaubDialog::Calendar() const { return ui_->spanCalendar; }

bool CUrlaubDialog::OnInitDialog() {
  const urlaub_rules::DaySpan selectable = urlaub_rules::SelectableDays();
  Calendar()->setDateRange(ToQDate(selectable.first), ToQDate(selectable.last));
  Calendar()->SetMaxSelectionDays(urlaub_rules::kMaxDays);
  CBasisDialog::OnInitDialog();
  AddDestinationCandidates();
  connect(Calendar(), &CMonthCalendar::RangeChanged, this, &CUrlaubDialog::UpdateDayStates);
  connect(Calendar(), &CMonthCalendar::ShownMonthsChanged, this, &CUrlaubDialog::UpdateDayStates);
  UpdateDayStates();
  return true;
}

void CUrlaubDialog::DoDataExchange(CDataExchange& dx) {
  ExchangeSpan(dx);
  CStr destination = urlaub_.GetReiseziel();
  DDX_TextTrim(dx, ui_->destinationEdit, destination, kMaxChars);
  CStr remarks = urlaub_.GetBemerkungen();
  DDX_TextTrim(dx, ui_->remarksEdit, remarks, kMaxChars);
  if (!dx.save || dx.failed) return;
  urlaub_.SetReiseziel(destination);
  urlaub_.SetBemerkungen(remarks);
}

// The calendar's span (see urlaub_rules::ShownSpan and TakeSpan).
void CUrlaubDialog::ExchangeSpan(CDataExchange& dx) {
  CMonthCalendar* calendar = Calendar();
  if (!dx.save) {
    const urlaub_rules::DaySpan shown = urlaub_rules::ShownSpan(urlaub_, CDatum::GetToday(true));
    calendar->SetSelectedRange(ToQDate(shown.first), ToQDate(shown.last));
    return;
  }
  urlaub_rules::TakeSpan(urlaub_, calendar->IsRangeChosen(),
                         {FromQDate(calendar->GetRangeFirst()), FromQDate(calendar->GetRangeLast())});
}

void CUrlaubDialog::AddDestinationCandidates() {
  if (destinations_ != nullptr) {
    ui_->destinationEdit->SetCandidates(*destinations_);
    return;
  }
  CCompletionCandidates stored;
  urlaub_rules::AddDestinations(stored, set_.Urlaube);
  ui_->destinationEdit->SetCandidates(std::move(stored));
}

void CUrlaubDialog::UpdateDayStates() {
  CMonthCalendar* calendar = Calendar();
  const QDate first = calendar->FirstShownDay();
  const QDate last = calendar->LastShownDay();
  const CDatum windowStart(first.year(), first.month(), first.day(), 0, 0, 0);
  const CDatum windowEnd(last.year(), last.month(), last.day(), 23, 59, 59);
  std::vector<std::uint32_t> masks(static_cast<std::size_t>(calendar->ShownMonthCount()), 0);
  MarkVacationDays(masks, set_.GetUrlaubeOfKunde(urlaub_.GetKundenNr()), windowStart, windowEnd);
  calendar->SetDayStates(masks);
}
