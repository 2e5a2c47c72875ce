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

constexpr int kNewDefault = 1495;
constexpr int kAgeSelector = 2500;  // + selector
constexpr const char* kFilterSection = "DatFilter";
constexpr int kCustomerRows = 7;    // the customer boxes stand in two columns

// One mask of the filter and the check boxes of its bits: box first + i is bit i.
struct MaskGroup {
  int first;
  int count;
  int (CDatFilter::*get)() const;
  bool (CDatFilter::*set)(int);
};

constexpr std::array<MaskGroup, 5> kMasks{{
    {2000, 14, &CDatFilter::GetKunFilter, &CDatFilter::SetKunFilter},
    {2100, 2, &CDatFilter::GetProFilter, &CDatFilter::SetProFilter},
    {2200, 2, &CDatFilter::GetGrpFilter, &CDatFilter::SetGrpFilter},
    {2300, 4, &CDatFilter::GetTerFilter, &CDatFilter::SetTerFilter},
    {2400, 3, &CDatFilter::GetZplFilter, &CDatFilter::SetZplFilter},
}};

}  // namespace

CDatenFilterDialog::CDatenFilterDialog(const CDatFilter& filter, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CDatenFilterDialog>()),
      filter_(filter) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  CreateCustomerBoxes();
  SetHelpTopic(QStringLiteral("/datenfilter.htm"));
  OnClicked(kIdOk, [this] { OnOK(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
  OnClicked(kNewDefault, [this] { OnNewDefault(); });
}

CDatenFilterDialog::~CDatenFilterDialog() = default;

// The customer boxes carry the customer status names.
void CDatenFilterDialog::CreateCustomerBoxes() {
  const auto& names = GlobalConstants::Get().CustomerStatusNames;
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    auto* box = new QCheckBox(ToQString(names[static_cast<std::size_t>(i)]), ui_->kundenGroup);
    box->setObjectName(ControlName(kMasks[0].first + i));
    ui_->kundenLayout->addWidget(box, i % kCustomerRows, i / kCustomerRows);
  }
}

bool CDatenFilterDialog::OnInitDialog() {
  SetHeadingIcon(this, QStringLiteral("view-filter"));
  for (int i = 0; i < CDatFilter::kSelectorCount; ++i) {
    Control<QRadioButton>(kAgeSelector + i)->setText(ToQString(filter_.GetText(i)));
  }
  for (const MaskGroup& mask : kMasks) {
    for (int i = 0; i < mask.count; ++i) {
      OnClicked(mask.first + i, [this] { OnBoxClicked(); });
    }
  }
  CBasisDialog::OnInitDialog();
  ApplyRules();
  return true;
}

// Saving rebuilds each mask from its boxes only, so bits above them become 0.
void CDatenFilterDialog::DoDataExchange(CDataExchange& dx) {
  for (const MaskGroup& mask : kMasks) {
    int bits = 0;
    for (int i = 0; i < mask.count; ++i) {
      auto* box = Control<QCheckBox>(mask.first + i);
      if (dx.save) {
        if (box->isChecked()) bits |= 1 << i;
      } else {
        box->setChecked(((filter_.*mask.get)() >> i) & 1);
      }
    }
    if (dx.save) (filter_.*mask.set)(bits);
  }
  for (int i = 0; i < CDatFilter::kSelectorCount; ++i) {
    auto* radio = Control<QRadioButton>(kAgeSelector + i);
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
  Control<QPushButton>(kIdOk)->setEnabled(EveryMaskSet());
  Control<QPushButton>(kNewDefault)->setEnabled(EveryMaskSet());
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
