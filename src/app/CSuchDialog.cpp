#include "CSuchDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdint>

#include "CPelkDoc.h"
#include "CriteriaDialogSupport.h"
#include "DialogCommand.h"
#include "ui/ControlHelpers.h"
#include "ui/DdxHelpers.h"
#include "ui_CSuchDialog.h"

using namespace criteria_dialogs;

CSuchDialog::CSuchDialog(const CSuchParam& params, int kind, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CSuchDialog>()),
      params_(params),
      kind_(kind) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/suchfunktion.htm"));
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
  OnClicked(ui_->resetButton, [this] { OnReset(); });
}

CSuchDialog::~CSuchDialog() = default;

bool CSuchDialog::OnInitDialog() {
  SetHeadingIcon(HeadingIcon(), QStringLiteral("edit-find"));
  FillListBox(ui_->fieldsList, FieldLabels(kind_, 1));
  connect(ui_->termEdit, &QLineEdit::textChanged, this, [this] { OnChanged(); });
  connect(ui_->fieldsList, &QListWidget::itemSelectionChanged, this, [this] { OnChanged(); });
  connect(ui_->exactCheck, &QCheckBox::toggled, this, [this] { OnChanged(); });
  CBasisDialog::OnInitDialog();
  ApplyRules();
  return true;
}

void CSuchDialog::DoDataExchange(CDataExchange& dx) {
  const ExchangeGuard guard(exchanging_);
  CStr text = params_.GetText();
  DDX_TextTrim(dx, ui_->termEdit, text, kMaxTextLength);
  if (dx.failed) return;
  params_.SetText(text);

  // Item j of the list stands for field j + 1.
  QListWidget* fields = ui_->fieldsList;
  if (dx.save) {
    std::uint64_t mask = 0;
    for (int j = 0; j < fields->count(); ++j) {
      if (fields->item(j)->isSelected()) mask |= std::uint64_t{1} << (j + 1);
    }
    params_.SetFieldMask(mask);
  } else {
    for (int j = 0; j < fields->count(); ++j) {
      fields->item(j)->setSelected(params_.IsFieldSelected(j + 1));
    }
    fields->scrollToTop();
  }

  unsigned char exact = params_.IsExact() ? 1 : 0;
  DDX_CheckByte(dx, ui_->exactCheck, exact);
  params_.SetExact(exact != 0);
}

bool CSuchDialog::CanSearch() const {
  return !params_.GetText().IsEmpty() && params_.GetFieldMask() != 0;
}

void CSuchDialog::ApplyRules() {
  ui_->okButton->setEnabled(CanSearch());
  ui_->resetButton->setEnabled(!params_.GetText().IsEmpty() || params_.GetFieldMask() != 0 ||
                               params_.IsExact());
}

void CSuchDialog::OnChanged() {
  if (exchanging_) return;
  UpdateData(true);
  ApplyRules();
}

void CSuchDialog::OnReset() {
  params_ = CSuchParam();
  UpdateData(false);
  ApplyRules();
}

// Enter reaches this also while "Ok" is disabled.
void CSuchDialog::OnOK() {
  if (!UpdateData(true) || !CanSearch()) return;
  done(QDialog::Accepted);
}

bool CSuchDialog::Run(CPelkDoc& doc, QWidget* parent) {
  const int kind = doc.ListKind;
  CListState& list = doc.Lists[kind];
  return RunDialogCommand<CSuchDialog>(
      [&doc, &list, kind](const CSuchDialog& dialog) {
        list.SuchParam = dialog.GetSuchParam();
        CListState::SaveSetting(kind, list.SuchParam);
        doc.ShowList(kind, CPelkDoc::kModeSearch, false);
      },
      list.SuchParam, kind, parent);
}
