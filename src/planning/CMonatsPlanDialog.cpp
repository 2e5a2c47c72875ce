#include "CMonatsPlanDialog.h"

#include <QLabel>
#include <QLineEdit>

#include "desktop/QtText.h"
#include "records/GlobalConstants.h"
#include "ui/CZahlEdit.h"
#include "ui/DdxHelpers.h"
#include "ui_CMonatsPlanDialog.h"

namespace {

constexpr int kEventChars = 10000;
constexpr int kRemarkChars = 10000000;
// The plan fields of kind k: plan 12 + 8k, actual, difference, achieved.
constexpr int kIstField = 13;
constexpr int kDiffField = 14;
constexpr int kErreichtField = 15;

int FieldOf(int kind, int first) { return first + 8 * kind; }

}  // namespace

CMonatsPlanDialog::CMonatsPlanDialog(const CZielPlan& month, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CMonatsPlanDialog>()),
      month_(month) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/monatsplanung.htm"));
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
}

CMonatsPlanDialog::~CMonatsPlanDialog() = default;

std::array<CMonatsPlanDialog::KindRow, CZielPlan::kKindCount> CMonatsPlanDialog::KindRows() const {
  const Ui::CMonatsPlanDialog& f = *ui_;
  return {{{f.revenuePlanEdit, f.revenueActualEdit, f.revenueDifferenceEdit, f.revenueAchievedEdit},
           {f.appointmentsPlanEdit, f.appointmentsActualEdit, f.appointmentsDifferenceEdit,
            f.appointmentsAchievedEdit},
           {f.newCustomersPlanEdit, f.newCustomersActualEdit, f.newCustomersDifferenceEdit,
            f.newCustomersAchievedEdit},
           {f.partnersPlanEdit, f.partnersActualEdit, f.partnersDifferenceEdit,
            f.partnersAchievedEdit}}};
}

CZahlEdit* CMonatsPlanDialog::PlanEdit(int kind) const {
  return KindRows()[static_cast<std::size_t>(kind)].plan;
}

bool CMonatsPlanDialog::OnInitDialog() {
  const Ui::CMonatsPlanDialog& f = *ui_;
  SetUntinted({f.monthEdit, f.elapsedEdit, f.revenueActualEdit, f.appointmentsActualEdit,
               f.newCustomersActualEdit, f.partnersActualEdit, f.revenueDifferenceEdit,
               f.appointmentsDifferenceEdit, f.newCustomersDifferenceEdit, f.partnersDifferenceEdit,
               f.revenueAchievedEdit, f.appointmentsAchievedEdit, f.newCustomersAchievedEdit,
               f.partnersAchievedEdit});
  PlanEdit(CZielPlan::kUmsatz)->SetFormat(9, 2, false);
  for (int kind = CZielPlan::kTermine; kind < CZielPlan::kKindCount; ++kind) {
    PlanEdit(kind)->SetFormat(4, 0, false);
  }
  ShowFixedTexts();
  filling_ = true;
  UpdateData(false);
  filling_ = false;
  UpdateDisplay();
  for (int kind = 0; kind < CZielPlan::kKindCount; ++kind) {
    connect(PlanEdit(kind), &QLineEdit::textChanged, this, [this] { OnPlanEdited(); });
  }
  return true;
}

void CMonatsPlanDialog::ShowFixedTexts() {
  const QString currency = ToQString(GlobalConstants::Get().CurrencySuffix);
  for (QLabel* label :
       {ui_->planCurrencyLabel, ui_->actualCurrencyLabel, ui_->differenceCurrencyLabel}) {
    label->setText(currency);
  }
  ui_->monthEdit->setText(ToQString(month_.GetMonat().Format("%B %Y")));
  ui_->elapsedEdit->setText(ToQString(month_.GetFieldText(11)));
  const auto rows = KindRows();
  for (int kind = 0; kind < CZielPlan::kKindCount; ++kind) {
    rows[static_cast<std::size_t>(kind)].actual->setText(
        ToQString(month_.GetFieldText(FieldOf(kind, kIstField))));
  }
}

void CMonatsPlanDialog::DoDataExchange(CDataExchange& dx) {
  double umsatz = month_.GetUmsatz(CZielPlan::kPlan);
  DDX_Double(dx, PlanEdit(CZielPlan::kUmsatz), umsatz);
  std::array<int, CZielPlan::kKindCount> counts{};
  for (int kind = CZielPlan::kTermine; kind < CZielPlan::kKindCount; ++kind) {
    auto& count = counts[static_cast<std::size_t>(kind)];
    count = month_.GetAnzahl(kind, CZielPlan::kPlan);
    DDX_Int(dx, PlanEdit(kind), count);
  }
  CStr events = month_.GetEvents();
  DDX_TextTrim(dx, ui_->eventsEdit, events, kEventChars);
  CStr remarks = month_.GetMonatsBemerkungen();
  DDX_TextTrim(dx, ui_->remarksEdit, remarks, kRemarkChars);
  if (!dx.save) return;
  month_.SetUmsatz(CZielPlan::kPlan, umsatz);
  for (int kind = CZielPlan::kTermine; kind < CZielPlan::kKindCount; ++kind) {
    month_.SetAnzahl(kind, CZielPlan::kPlan, counts[static_cast<std::size_t>(kind)]);
  }
  month_.SetEvents(events);
  month_.SetMonatsBemerkungen(remarks);
}

void CMonatsPlanDialog::UpdateDisplay() {
  month_.UpdateDifferences();
  const auto rows = KindRows();
  for (int kind = 0; kind < CZielPlan::kKindCount; ++kind) {
    const KindRow& row = rows[static_cast<std::size_t>(kind)];
    row.difference->setText(ToQString(month_.GetFieldText(FieldOf(kind, kDiffField))));
    row.achieved->setText(ToQString(month_.GetFieldText(FieldOf(kind, kErreichtField))));
  }
}

void CMonatsPlanDialog::OnPlanEdited() {
  if (filling_) return;
  UpdateData(true);
  UpdateDisplay();
}
