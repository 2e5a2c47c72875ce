#include "CKundenImportDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "database/set/CDatabaseSet.h"
#include "desktop/QtText.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "ui/CSortListCtrl.h"
#include "ui/CWaitCursor.h"
#include "ImportDialogSteps.h"
#include "ImportRows.h"
#include "ui_CKundenImportDialog.h"

namespace {

constexpr const char* kCaption = "Kundendaten importieren ...";
constexpr const char* kPrefix = "Kun";

struct ColumnDef {
  const char* title;  // UTF-8
  int width;
  int field;
};

constexpr ColumnDef kColumns[] = {{"Vorname", 88, 4},    {"Nachname *", 113, 5},
                                  {"Adresse", 183, 7},   {"Postleitz.", 56, 8},
                                  {"Wohnort", 117, 9},   {"Kundenstatus", 108, 2}};
constexpr int kTypeAheadColumn = 1;

constexpr import_dialog::ImportTexts kTexts{kCaption, "Kundendatenbank"};

Prompts& Ask() { return Platform::GetPrompts(); }

}  // namespace

CKundenImportDialog::CKundenImportDialog(CDatabaseSet& set, const std::string& path,
                                         QWidget* parent)
    : CImportRowsDialog(kTemplateId, kPrefix, set, path, parent),
      ui_(std::make_unique<Ui::CKundenImportDialog>()) {
  ui_->setupUi(this);
  InitButtons("/kundenimportdialog.htm", ui_->customersList, ui_->removeButton, ui_->resetButton);
  SetUntinted({ui_->markedCountEdit, ui_->totalCountEdit});
}

CKundenImportDialog::~CKundenImportDialog() = default;

void CKundenImportDialog::InsertColumns() {
  CSortListCtrl* list = List();
  std::vector<int> fields;
  for (const ColumnDef& column : kColumns) {
    list->InsertColumn(list->GetColumnCount(), CStr(column.title), Qt::AlignLeft, column.width);
    fields.push_back(column.field);
  }
  list->SetColumnFields(fields);
  list->GetSortKeys() = CSortKeys(5, 4, 0, 1, 1, 1);
  list->SetTypeAheadColumn(kTypeAheadColumn);
}

// Reads the file; false when it gives nothing to import or the user stops.
bool CKundenImportDialog::LoadFile() {
  if (!import_dialog::ReadFile(kTexts, this, [this] { return set_.ReadKundenFile(path_, loaded_); }))
    return false;
  if (!import_dialog::KeepImportable(kTexts, loaded_, set_.Kunden.GetCount(), kMaxKunden))
    return false;
  const int deadLinks = kunden_import::ResolvePartners(loaded_);
  if (deadLinks > 0 &&
      !import_dialog::AskToContinue(kTexts, deadLinks, "toten Links zu Partnerdaten")) {
    return false;
  }
  kunden_import::ClearPartnerNumbers(loaded_);
  return true;
}

void CKundenImportDialog::UpdateCounters(bool) {
  const int shown = static_cast<int>(shown_.size());
  const int marked = static_cast<int>(List()->GetSelectedRows().size());
  ui_->totalCountEdit->setText(QString::number(shown));
  ui_->markedCountEdit->setText(QString::number(marked));
  ui_->removeButton->setEnabled(import_rows::CanRemove(marked, shown));
  ui_->resetButton->setEnabled(kunden_import::CanRestore(shown, static_cast<int>(loaded_.size())));
  ui_->okButton->setEnabled(kunden_import::Fits(set_, shown));
}

void CKundenImportDialog::OnOK() {
  if (!kunden_import::Fits(set_, static_cast<int>(shown_.size()))) return;
  if (!Ask().AskYesNo("Sollen die aufgelisteten Kunden jetzt angelegt werden?", kCaption)) return;
  bool saved = false;
  {
    CWaitCursor wait;
    saved = kunden_import::Save(set_, shown_);
  }
  ReportSave(saved, static_cast<int>(shown_.size()));
  SaveLayout();
  done(QDialog::Accepted);
}

void CKundenImportDialog::ReportSave(bool saved, int count) const {
  if (!saved) {
    Ask().ShowError(kunden_import::kFailedText, kCaption);
    return;
  }
  Ask().ShowInfo(kunden_import::SavedText(count), kCaption);
}
