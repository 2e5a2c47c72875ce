#include "CUrlaubDialog.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "DayStates.h"
#include "UrlaubRules.h"
#include "database/set/CDatabaseSet.h"
#include "records/GlobalConstants.h"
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
  BindControls(*ui_);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/urlaubsdatendialog.htm"));
  OnClicked(kIdOk, [this] { OnOK(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
}

CUrlaubDialog::~CUrlaubDialog() = default;

CMonthCalendar* CUrlaubDialog::Calendar() const { return calendar_; }

bool CUrlaubDialog::OnInitDialog() {
  const GlobalConstants& constants = GlobalConstants::Get();
  Calendar()->setDateRange(ToQDate(constants.MinDate), ToQDate(constants.MaxDate));
  Calendar()->SetMaxSelectionDays(kMaxDays);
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
  DDX_TextTrim(dx, this, kDestination, destination, kMaxChars);
  CStr remarks = urlaub_.GetBemerkungen();
  DDX_TextTrim(dx, this, kRemarks, remarks, kMaxChars);
  if (!dx.save || dx.failed) return;
  urlaub_.SetReiseziel(destination);
  urlaub_.SetBemerkungen(remarks);
}

// A stored span is shown and given back as stored until the user selects
// anew; a new vacation starts on today, the calendar's first selection.
void CUrlaubDialog::ExchangeSpan(CDataExchange& dx) {
  CMonthCalendar* calendar = Calendar();
  const bool stored = urlaub_.GetAbreise().IsValid() && urlaub_.GetRueckkunft().IsValid();
  if (!dx.save) {
    const QDate today = ToQDate(CDatum::GetToday(true));
    calendar->SetSelectedRange(stored ? ToQDate(urlaub_.GetAbreise()) : today,
                               stored ? ToQDate(urlaub_.GetRueckkunft()) : today);
    return;
  }
  if (stored && !calendar->IsRangeChosen()) return;
  const QDate first = calendar->GetRangeFirst();
  const QDate last = calendar->GetRangeLast();
  urlaub_.SetAbreise(CDatum(first.year(), first.month(), first.day(), 0, 0, 0));
  urlaub_.SetRueckkunft(CDatum(last.year(), last.month(), last.day(), 23, 59, 59));
}

void CUrlaubDialog::AddDestinationCandidates() {
  if (destinations_ != nullptr) {
    destinationEdit_->SetCandidates(*destinations_);
    return;
  }
  CCompletionCandidates stored;
  urlaub_rules::AddDestinations(stored, set_.Urlaube);
  destinationEdit_->SetCandidates(std::move(stored));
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
