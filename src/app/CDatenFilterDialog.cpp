#include "CDatenFilterDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "CPelkDoc.h"
#include "CriteriaDialogSupport.h"
#include "DialogCommand.h"
#include "desktop/QtText.h"
#include "records/GlobalConstants.h"
#include "ui_CDatenFilterDialog.h"

using namespace criteria_dialogs;

namespace {

constexpr const char* kFilterSection = "DatFilter";
constexpr int kCustomerRows = 7;    // the customer boxes stand in two columns

// One mask of the filter: customers, products, product groups, appointments,
// target plans.
struct MaskGroup {
  int (CDatFilter::*get)() const;
  bool (CDatFilter::*set)(int);
};

constexpr std::array<MaskGroup, 5> kMasks{{
    {&CDatFilter::GetKunFilter, &CDatFilter::SetKunFilter},
    {&CDatFilter::GetProFilter, &CDatFilter::SetProFilter},
    {&CDatFilter::GetGrpFilter, &CDatFilter::SetGrpFilter},
    {&CDatFilter::GetTerFilter, &CDatFilter::SetTerFilter},
    {&CDatFilter::GetZplFilter, &CDatFilter::SetZplFilter},
}};

}  // namespace

CDatenFilterDialog::CDatenFilterDialog(const CDatFilter& filter, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CDatenFilterDialog>()),
      filter_(filter) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  maskBoxes_ = {CreateCustomerBoxes(),
                {ui_->activeProductsCheck, ui_->inactiveProductsCheck},
                {ui_->activeGroupsCheck, ui_->inactiveGroupsCheck},
                {ui_->doneAppointmentsCheck, ui_->fixedAppointmentsCheck,
                 ui_->plannedAppointmentsCheck, ui_->lapsedAppointmentsCheck},
                {ui_->futurePlansCheck, ui_->currentPlansCheck, ui_->expiredPlansCheck}};
  SetHelpTopic(QStringLiteral("/datenfilter.htm"));
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
  OnClicked(ui_->newDefaultButton, [this] { OnNewDefault(); });
}

CDatenFilterDialog::~CDatenFilterDialog() = default;

// The customer boxes carry the customer status names.
CDatenFilterDialog::MaskBoxes CDatenFilterDialog::CreateCustomerBoxes() {
  const auto& names = GlobalConstants::Get().CustomerStatusNames;
  MaskBoxes boxes;
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    auto* box = new QCheckBox(ToQString(names[static_cast<std::size_t>(i)]), ui_->customersBox);
    box->setObjectName(QStringLiteral("customerStatusCheck%1").arg(i));
    ui_->kundenLayout->addWidget(box, i % kCustomerRows, i / kCustomerRows);
    boxes.push_back(box);
  }
  return boxes;
}

std::array<QRadioButton*, CDatFilter::kSelectorCount> CDatenFilterDialog::AgeRadios() const {
  return {ui_->dataAgeRadio0, ui_->dataAgeRadio1, ui_->dataAgeRadio2,
          ui_->dataAgeRadio3, ui_->dataAgeRadio4, ui_->dataAgeRadio5};
}

bool CDatenFilterDialog::OnInitDialog() {
  SetHeadingIcon(HeadingIcon(), QStringLiteral("view-filter"));
  const auto radios = AgeRadios();
  for (int i = 0; i < CDatFilter::kSelectorCount; ++i) {
    radios[static_cast<std::size_t>(i)]->setText(ToQString(filter_.GetText(i)));
  }
  for (const MaskBoxes& boxes : maskBoxes_) {
    for (QCheckBox* box : boxes) OnClicked(box, [this] { OnBoxClicked(); });
  }
  CBasisDialog::OnInitDialog();
  ApplyRules();
  return true;
}

// Saving rebuilds each mask from its boxes only, so bits above them become 0.
void CDatenFilterDialog::DoDataExchange(CDataExchange& dx) {
  static_assert(kMasks.size() == kMaskCount);
  for (std::size_t m = 0; m < kMaskCount; ++m) {
    const MaskGroup& mask = kMasks[m];
    const MaskBoxes& boxes = maskBoxes_[m];
    int bits = 0;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
      QCheckBox* box = boxes[static_cast<std::size_t>(i)];
      if (dx.save) {
        if (box->isChecked()) bits |= 1 << i;
      } else {
        box->setChecked(((filter_.*mask.get)() >> i) & 1);
      }
    }
    if (dx.save) (filter_.*mask.set)(bits);
  }
  const auto radios = AgeRadios();
  for (int i = 0; i < CDatFilter::kSelectorCount; ++i) {
    QRadioButton* radio = radios[static_cast<std::size_t>(i)];
    if (dx.save) {
      if (radio->isChecked()) filter_.SetDaltModus(i);
    } else {
      radio->setChecked(filter_.GetDaltModus() == i);
    }
  }
}

bool CDatenFilterDialog::EveryMaskSet() const {
  for (const MaskGroup& mask : kMasks) {
    if ((filter_.*mask.get)() == 0) return false;
  }
  return true;
}

void CDatenFilterDialog::ApplyRules() {
  ui_->okButton->setEnabled(EveryMaskSet());
  ui_->newDefaultButton->setEnabled(EveryMaskSet());
}

void CDatenFilterDialog::OnBoxClicked() {
  UpdateData(true);
  ApplyRules();
}

void CDatenFilterDialog::OnNewDefault() {
  if (!EveryMaskSet()) return;
  if (!AskNewDefault(CStr("Sollen die aktuellen Einstellungen als Standard für den Datenfilter "
                          "herangezogen werden?"))) {
    return;
  }
  UpdateData(true);
  filter_.Save(kFilterSection);
}

// Enter reaches this also while "Ok" is disabled.
void CDatenFilterDialog::OnOK() {
  UpdateData(true);
  if (!EveryMaskSet()) return;
  done(QDialog::Accepted);
}

bool CDatenFilterDialog::Run(CPelkDoc& doc, QWidget* parent) {
  return RunDialogCommand<CDatenFilterDialog>(
      [&doc](const CDatenFilterDialog& dialog) {
        doc.Databases.DatFilter = dialog.GetFilter();
        doc.ShowList(doc.ListKind, doc.ListMode, false);
      },
      doc.Databases.DatFilter, parent);
}
