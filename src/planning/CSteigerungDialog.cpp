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
  BindControls(*ui_);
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
  OnClicked(kIdOk, [this] { OnOK(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
}

CSteigerungDialog::~CSteigerungDialog() = default;

bool CSteigerungDialog::OnInitDialog() {
  SetUntintedIds({2100, 2101, 2102, 2103, 2104, 2105});
  for (CZahlEdit* edit : {userValueEdit_, maximumEdit_}) edit->SetFormat(9, 2, false);
  ShowCandidates();
  ShowCaptions(months_);
  filling_ = true;
  UpdateData(false);
  filling_ = false;
  UpdateOk();
  for (int i = 0; i <= kUserChoice; ++i) {
    OnClicked(kFirstRadio + i, [this] { UpdateOk(); });
  }
  for (CZahlEdit* edit : {userValueEdit_, maximumEdit_}) {
    connect(edit, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
  }
  return true;
}

// Each candidate with its window; a candidate above the highest base cannot
// be chosen.
void CSteigerungDialog::ShowCandidates() {
  for (int i = 0; i < base_candidates::kCount; ++i) {
    const auto c = static_cast<std::size_t>(i);
    Control<QLineEdit>(kFirstValue + i)->setText(ToQString(Amount(candidates_[c])));
    const bool single = i == 0 || i == 3;
    const CStr window = single ? windows_[c].From.Format("%B %Y") : windows_[c].GetText("%d.%m.%Y");
    auto* text = Control<QLabel>(kFirstWindow + i);
    text->setText(ToQString(CStr("(") + window + CStr(") ")));
    const bool allowed = candidates_[c] <= highestBase_;
    Control<QRadioButton>(kFirstRadio + i)->setEnabled(allowed);
    text->setEnabled(allowed);
  }
  Control<QLabel>(kHighestBaseText)->setText(ToQString(CStr("(max. ") + Amount(highestBase_) + CStr(")")));
  Control<QLabel>(kLowestMaximumText)
      ->setText(ToQString(CStr("(min. ") + Amount(lowestMaximum_) + CStr(")")));
}

void CSteigerungDialog::ShowCaptions(int months) {
  const CStr count = CStr::CStr_FromInt(months, "%d");
  lastMonthsRadio_->setText(
      ToQString(months == 1 ? CStr("Durchschnitt letzter Monat:")
                            : CStr("Durchschnitt letzte ") + count + CStr(" Monate:")));
  monthsBeforePlanRadio_->setText(
      ToQString(months == 1 ? CStr("Durchschnitt ein Monat vor Zielplan:")
                            : CStr("Durchschnitt ") + count + CStr(" Monate vor Zielplan:")));
}

void CSteigerungDialog::DoDataExchange(CDataExchange& dx) {
  DDX_Double(dx, userValueEdit_, userValue_);
  DDX_Double(dx, maximumEdit_, maximum_);
  for (int i = 0; i <= kUserChoice; ++i) {
    auto* radio = Control<QRadioButton>(kFirstRadio + i);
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
  okButton_->setEnabled(baseValue_ <= highestBase_ && maximum_ >= lowestMaximum_);
}
