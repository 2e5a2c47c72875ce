#include "CSortierDialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "CPelkDoc.h"
#include "CriteriaDialogSupport.h"
#include "ui/ControlHelpers.h"
#include "ui_CSortierDialog.h"

using namespace criteria_dialogs;

namespace {

constexpr int kUp = 1;
constexpr int kDown = -1;

}  // namespace

CSortierDialog::CSortierDialog(const CSortKeys& keys, int kind, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CSortierDialog>()),
      keys_(keys),
      kind_(kind) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  for (int k = 0; k < CSortKeys::kKeyCount; ++k) {
    if (keys_.key[k] < 0 || keys_.key[k] >= FieldCount(kind_)) keys_.key[k] = 0;
  }
  SetHelpTopic(QStringLiteral("/sortierfunktion.htm"));
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
  OnClicked(ui_->newDefaultButton, [this] { OnNewDefault(); });
}

CSortierDialog::~CSortierDialog() = default;

std::array<CSortierDialog::KeyControls, CSortKeys::kKeyCount> CSortierDialog::KeyRows() const {
  return {{{ui_->keyCombo0, ui_->ascendingRadio0, ui_->descendingRadio0},
           {ui_->keyCombo1, ui_->ascendingRadio1, ui_->descendingRadio1},
           {ui_->keyCombo2, ui_->ascendingRadio2, ui_->descendingRadio2}}};
}

bool CSortierDialog::OnInitDialog() {
  SetHeadingIcon(HeadingIcon(), QStringLiteral("view-sort-ascending"));
  const std::vector<CStr> labels = FieldLabels(kind_, 0);
  for (const KeyControls& row : KeyRows()) {
    FillCombo(row.field, labels);
    connect(row.field, &QComboBox::currentIndexChanged, this, [this] { OnKeyChanged(); });
  }
  CBasisDialog::OnInitDialog();
  ApplyRules();
  return true;
}

void CSortierDialog::DoDataExchange(CDataExchange& dx) {
  const ExchangeGuard guard(exchanging_);
  const auto rows = KeyRows();
  for (int k = 0; k < CSortKeys::kKeyCount; ++k) {
    QComboBox* combo = rows[k].field;
    QRadioButton* up = rows[k].ascending;
    QRadioButton* down = rows[k].descending;
    if (dx.save) {
      if (combo->currentIndex() >= 0) keys_.key[k] = combo->currentIndex();
      keys_.dir[k] = down->isChecked() ? kDown : kUp;
    } else {
      combo->setCurrentIndex(keys_.key[k]);
      (keys_.dir[k] == kUp ? up : down)->setChecked(true);
    }
  }
}

bool CSortierDialog::HasKey() const {
  for (int k = 0; k < CSortKeys::kKeyCount; ++k) {
    if (keys_.key[k] > 0) return true;
  }
  return false;
}

void CSortierDialog::ApplyRules() {
  const auto rows = KeyRows();
  for (int k = 0; k < CSortKeys::kKeyCount; ++k) {
    const bool set = keys_.key[k] > 0;
    rows[k].ascending->setEnabled(set);
    rows[k].descending->setEnabled(set);
  }
  ui_->okButton->setEnabled(HasKey());
  ui_->newDefaultButton->setEnabled(HasKey());
}

void CSortierDialog::OnKeyChanged() {
  if (exchanging_) return;
  UpdateData(true);
  ApplyRules();
}

void CSortierDialog::OnNewDefault() {
  if (!HasKey()) return;
  if (!AskNewDefault(CStr("Sollen die aktuellen Einstellungen als Standard für die Sortierung\nder ") +
                     ListName(kind_) + CStr(" herangezogen werden?"))) {
    return;
  }
  UpdateData(true);
  newDefault_ = keys_;
}

// Enter reaches this also while "Ok" is disabled.
void CSortierDialog::OnOK() {
  if (!HasKey()) return;
  CBasisDialog::OnOK();
}

bool CSortierDialog::Run(CPelkDoc& doc, QWidget* parent) {
  const int kind = doc.ListKind;
  CListState& list = doc.Lists[kind];
  CSortierDialog dialog(list.SortKeys, kind, parent);
  const bool ok = dialog.DoModal() == kIdOk;
  if (dialog.GetNewDefault()) CListState::SaveSetting(kind, *dialog.GetNewDefault());
  if (!ok) return false;
  list.SortKeys = dialog.GetSortKeys();
  doc.ShowList(kind, doc.ListMode, true);
  return true;
}
