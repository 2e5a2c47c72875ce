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

namespace {

constexpr int kText = 1490;
constexpr int kFields = 1491;  // item j stands for field j + 1
constexpr int kExact = 1492;
constexpr int kReset = 1496;

}  // namespace

CSuchDialog::CSuchDialog(const CSuchParam& params, int kind, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CSuchDialog>()),
      params_(params),
      kind_(kind) {
  ui_->setupUi(this);
  BindControls(*ui_);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/suchfunktion.htm"));
  OnClicked(kIdOk, [this] { OnOK(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
  OnClicked(kReset, [this] { OnReset(); });
}

CSuchDialog::~CSuchDialog() = default;

bool CSuchDialog::OnInitDialog() {
  SetHeadingIcon(this, QStringLiteral("edit-find"));
  FillListBox(this, kFields, FieldLabels(kind_, 1));
  connect(termEdit_, &QLineEdit::textChanged, this, [this] { OnChanged(); });
  connect(fields_, &QListWidget::itemSelectionChanged, this, [this] { OnChanged(); });
  connect(exactCheck_, &QCheckBox::toggled, this, [this] { OnChanged(); });
  CBasisDialog::OnInitDialog();
  ApplyRules();
  return true;
}

void CSuchDialog::DoDataExchange(CDataExchange& dx) {
  const ExchangeGuard guard(exchanging_);
  CStr text = params_.GetText();
  DDX_TextTrim(dx, this, kText, text, kMaxTextLength);
  if (dx.failed) return;
  params_.SetText(text);

  QListWidget* fields = fields_;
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
  DDX_CheckByte(dx, this, kExact, exact);
  params_.SetExact(exact != 0);
}

bool CSuchDialog::CanSearch() const {
  return !params_.GetText().IsEmpty() && params_.GetFieldMask() != 0;
}

void CSuchDialog::ApplyRules() {
  Control<QPushButton>(kIdOk)->setEnabled(CanSearch());
  Control<QPushButton>(kReset)->setEnabled(!params_.GetText().IsEmpty() ||
                                           params_.GetFieldMask() != 0 || params_.IsExact());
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
