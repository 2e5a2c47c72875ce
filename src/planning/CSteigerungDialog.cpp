#include "CSteigerungDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "PlanFillers.h"
#include "desktop/QtText.h"
#include "records/CZielPlan.h"
#include "records/GlobalConstants.h"
#include "ui/CWaitCursor.h"
#include "ui/CZahlEdit.h"
#include "ui_CSteigerungDialog.h"

namespace {

CStr Amount(double value) { return CStr::CStr_FromDouble(value, "%.2f"); }

}  // namespace

CSteigerungDialog::CSteigerungDialog(const CDatabaseData& set, const CZielPlan& plan, int kind,
                                     QWidget* parent)
    : CBasisDialog(kTemplateId, parent), ui_(std::make_unique<Ui::CSteigerungDialog>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/basiswertdialog.htm"));
  const CStr& kindName = GlobalConstants::Get().PlanningKinds[static_cast<std::size_t>(
      std::clamp(kind, 0, CZielPlan::kKindCount - 1))];
  setWindowTitle(ToQString(CStr("Lineare Steigerung für ") + kindName + CStr(" berechnen ...")));
  CWaitCursor wait;
  const CDatum today = CDatum::GetToday(true);
  months_ = std::clamp(plan.GetMonthCount(), 1, CZielPlan::kMaxMonths);
  windows_ = base_candidates::Windows(today, plan.GetZeitraum().From, months_);
  candidates_ = base_candidates::Candidates(set, plan, kind, today);
  const double target = plan.GetTargetValue(kind);
  maximum_ = 2 * target / months_;
  highestBase_ = plan_fillers::HighestBase(target, months_);
  lowestMaximum_ = plan_fillers::LowestMaximum(target, months_);
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
}

CSteigerungDialog::~CSteigerungDialog() = default;

std::array<CSteigerungDialog::CandidateControls, base_candidates::kCount>
CSteigerungDialog::Candidates() const {
  return {{{ui_->previousMonthRadio, ui_->previousMonthValueEdit, ui_->previousMonthWindowLabel},
           {ui_->previousYearRadio, ui_->previousYearValueEdit, ui_->previousYearWindowLabel},
           {ui_->lastMonthsRadio, ui_->lastMonthsValueEdit, ui_->lastMonthsWindowLabel},
           {ui_->monthBeforePlanRadio, ui_->monthBeforePlanValueEdit,
            ui_->monthBeforePlanWindowLabel},
           {ui_->yearBeforePlanRadio, ui_->yearBeforePlanValueEdit, ui_->yearBeforePlanWindowLabel},
           {ui_->monthsBeforePlanRadio, ui_->monthsBeforePlanValueEdit,
            ui_->monthsBeforePlanWindowLabel}}};
}

std::array<QRadioButton*, CSteigerungDialog::kUserChoice + 1> CSteigerungDialog::Radios() const {
  std::array<QRadioButton*, kUserChoice + 1> radios{};
  const auto candidates = Candidates();
  for (std::size_t i = 0; i < candidates.size(); ++i) radios[i] = candidates[i].radio;
  radios[kUserChoice] = ui_->userValueRadio;
  return radios;
}

bool CSteigerungDialog::OnInitDialog() {
  SetUntinted({ui_->previousMonthValueEdit, ui_->previousYearValueEdit, ui_->lastMonthsValueEdit,
               ui_->monthBeforePlanValueEdit, ui_->yearBeforePlanValueEdit,
               ui_->monthsBeforePlanValueEdit});
  for (CZahlEdit* edit : {ui_->userValueEdit, ui_->maximumEdit}) edit->SetFormat(9, 2, false);
  ShowCandidates();
  ShowCaptions(months_);
  filling_ = true;
  UpdateData(false);
  filling_ = false;
  UpdateOk();
  for (QRadioButton* radio : Radios()) OnClicked(radio, [this] { UpdateOk(); });
  for (CZahlEdit* edit : {ui_->userValueEdit, ui_->maximumEdit}) {
    connect(edit, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
  }
  return true;
}

// Each candidate with its window; a candidate above the highest base cannot
// be chosen.
void CSteigerungDialog::ShowCandidates() {
  const auto controls = Candidates();
  for (std::size_t c = 0; c < controls.size(); ++c) {
    controls[c].value->setText(ToQString(Amount(candidates_[c])));
    const bool single = c == 0 || c == 3;
    const CStr window = single ? windows_[c].From.Format("%B %Y") : windows_[c].GetText("%d.%m.%Y");
    controls[c].window->setText(ToQString(CStr("(") + window + CStr(") ")));
    const bool allowed = candidates_[c] <= highestBase_;
    controls[c].radio->setEnabled(allowed);
    controls[c].window->setEnabled(allowed);
  }
  ui_->highestBaseLabel->setText(ToQString(CStr("(max. ") + Amount(highestBase_) + CStr(")")));
  ui_->lowestMaximumLabel->setText(ToQString(CStr("(min. ") + Amount(lowestMaximum_) + CStr(")")));
}

void CSteigerungDialog::ShowCaptions(int months) {
  const CStr count = CStr::CStr_FromInt(months, "%d");
  ui_->lastMonthsRadio->setText(
      ToQString(months == 1 ? CStr("Durchschnitt letzter Monat:")
                            : CStr("Durchschnitt letzte ") + count + CStr(" Monate:")));
  ui_->monthsBeforePlanRadio->setText(
      ToQString(months == 1 ? CStr("Durchschnitt ein Monat vor Zielplan:")
                            : CStr("Durchschnitt ") + count + CStr(" Monate vor Zielplan:")));
}

void CSteigerungDialog::DoDataExchange(CDataExchange& dx) {
  DDX_Double(dx, ui_->userValueEdit, userValue_);
  DDX_Double(dx, ui_->maximumEdit, maximum_);
  const auto radios = Radios();
  for (int i = 0; i <= kUserChoice; ++i) {
    QRadioButton* radio = radios[static_cast<std::size_t>(i)];
    if (!dx.save) {
      radio->setChecked(i == selected_);
    } else if (radio->isChecked()) {
      selected_ = i;
    }
  }
  baseValue_ = selected_ == kUserChoice ? userValue_ : candidates_[static_cast<std::size_t>(selected_)];
}

void CSteigerungDialog::UpdateOk() {
  if (filling_) return;
  UpdateData(true);
  ui_->okButton->setEnabled(baseValue_ <= highestBase_ && maximum_ >= lowestMaximum_);
}
