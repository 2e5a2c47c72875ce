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
  BindControls(*ui_);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/monatsplanung.htm"));
  OnClicked(kIdOk, [this] { OnOK(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
}

CMonatsPlanDialog::~CMonatsPlanDialog() = default;

CZahlEdit* CMonatsPlanDialog::PlanEdit(int kind) const {
  return Control<CZahlEdit>(kPlanIds[static_cast<std::size_t>(kind)]);
}

bool CMonatsPlanDialog::OnInitDialog() {
  SetUntintedIds({kMonat, kAbgelaufen, 1584, 1585, 1586, 1587, 1588, 1589, 1590, 1591, 1592, 1593,
                  1594, 1595});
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
  for (QLabel* label : {planCurrency_, actualCurrency_, differenceCurrency_})
    label->setText(currency);
  monthText_->setText(ToQString(month_.GetMonat().Format("%B %Y")));
  elapsedText_->setText(ToQString(month_.GetFieldText(11)));
  for (int kind = 0; kind < CZielPlan::kKindCount; ++kind) {
    Control<QLineEdit>(kIstIds[static_cast<std::size_t>(kind)])
        ->setText(ToQString(month_.GetFieldText(FieldOf(kind, kIstField))));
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
  DDX_TextTrim(dx, this, kEvents, events, kEventChars);
  CStr remarks = month_.GetMonatsBemerkungen();
  DDX_TextTrim(dx, this, kRemarks, remarks, kRemarkChars);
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
  for (int kind = 0; kind < CZielPlan::kKindCount; ++kind) {
    const auto k = static_cast<std::size_t>(kind);
    Control<QLineEdit>(kDiffIds[k])->setText(ToQString(month_.GetFieldText(FieldOf(kind, kDiffField))));
    Control<QLineEdit>(kErreichtIds[k])
        ->setText(ToQString(month_.GetFieldText(FieldOf(kind, kErreichtField))));
  }
}

void CMonatsPlanDialog::OnPlanEdited() {
  if (filling_) return;
  UpdateData(true);
  UpdateDisplay();
}
