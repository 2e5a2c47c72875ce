#include "CProduktImportDialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "ImportDialogSteps.h"
#include "ImportRows.h"
#include "ProduktImport.h"
#include "ProduktImportColumns.h"
#include "app/CAuswahlDialog.h"
#include "database/set/CDatabaseSet.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "ui/CSortListCtrl.h"
#include "ui/CWaitCursor.h"
#include "ui_CProduktImportDialog.h"

namespace {

constexpr const char* kCaption = "Produktdaten importieren ...";
constexpr import_dialog::ImportTexts kTexts{kCaption, "Produktdatenbank"};
constexpr const char* kPrefix = "Pro";
// The group statuses the user picks another group from: active and passive.
constexpr int kBothGruppenStatuses = 0x03;

using produkt_import::ColumnDef;
using produkt_import::kColumns;
constexpr int kTypeAheadColumn = 2;

Prompts& Ask() { return Platform::GetPrompts(); }

}  // namespace

CProduktImportDialog::CProduktImportDialog(CDatabaseSet& set, const std::string& path,
                                           QWidget* parent)
    : CImportRowsDialog(kTemplateId, kPrefix, set, path, parent),
      ui_(std::make_unique<Ui::CProduktImportDialog>()) {
  ui_->setupUi(this);
  InitButtons("/produktimportdialog.htm", ui_->productsList, ui_->removeButton, ui_->resetButton);
  OnClicked(ui_->changeGroupButton, [this] { OnChangeGroup(); });
  SetUntinted({ui_->markedCountEdit, ui_->totalCountEdit, ui_->changedNumbersEdit,
               ui_->groupCountEdit, ui_->newGroupCountEdit});
}

CProduktImportDialog::~CProduktImportDialog() = default;

void CProduktImportDialog::InsertColumns() {
  CSortListCtrl* list = List();
  std::vector<int> fields;
  for (const ColumnDef& column : kColumns) {
    list->InsertColumn(list->GetColumnCount(), CStr(column.title), column.alignment,
                       column.width);
    fields.push_back(list->GetColumnCount());
  }
  list->SetColumnFields(fields);
  list->GetSortKeys() = CSortKeys(5, 1, 0, 1, 1, 1);
  list->SetTypeAheadColumn(kTypeAheadColumn);
}

// Reads the file into rows; false when it gives nothing to import or the
// user stops.
bool CProduktImportDialog::LoadFile() {
  std::vector<CProdukt> produkte;
  if (!import_dialog::ReadFile(kTexts, this,
                               [&] { return set_.ReadProdukteFile(path_, produkte); })) {
    return false;
  }
  if (!import_dialog::KeepImportable(kTexts, produkte, set_.Produkte.GetCount(), kMaxProdukte))
    return false;
  loaded_ = produkt_import::BuildRows(set_, produkte);
  produkt_import::MakeOrderNumbersUnique(set_.Produkte, loaded_);
  return true;
}

void CProduktImportDialog::OnChangeGroup() {
  CAuswahlDialog dialog(CStr("Andere Produktgruppe zuordnen ..."), set_, CGruppe(),
                        kBothGruppenStatuses, this);
  dialog.SetPrompt(CStr("Bitte wählen Sie die Produktgruppe aus, die den ausgewählten "
                        "Produktdaten zugeordnet werden soll:"));
  if (dialog.DoModal() != CAuswahlDialog::kIdOk) return;
  const CWaitCursor wait;
  produkt_import::AssignGruppe(shown_, List()->GetSelectedRows(), dialog.GetSelectedGruppe());
  RefillKeepingMark();
  UpdateCounters(true);
}

void CProduktImportDialog::Recount() { counts_ = produkt_import::Count(set_, shown_, loaded_); }

void CProduktImportDialog::UpdateCounters(bool recount) {
  if (recount) Recount();
  const int shown = static_cast<int>(shown_.size());
  const int selected = static_cast<int>(List()->GetSelectedRows().size());
  ui_->markedCountEdit->setText(QString::number(selected));
  ui_->totalCountEdit->setText(QString::number(shown));
  ui_->changedNumbersEdit->setText(QString::number(counts_.changed));
  ui_->groupCountEdit->setText(QString::number(counts_.distinctGruppen));
  ui_->newGroupCountEdit->setText(QString::number(counts_.newGruppen));
  ui_->removeButton->setEnabled(import_rows::CanRemove(selected, shown));
  ui_->changeGroupButton->setEnabled(produkt_import::CanChangeGruppe(set_, selected));
  ui_->resetButton->setEnabled(counts_.differs);
  ui_->okButton->setEnabled(produkt_import::Fits(set_, shown, counts_));
}

void CProduktImportDialog::OnOK() {
  if (!produkt_import::Fits(set_, static_cast<int>(shown_.size()), counts_)) return;
  if (!Ask().AskYesNo("Sollen die aufgelisteten Produkte und Produktgruppen jetzt angelegt werden?",
                      kCaption)) {
    return;
  }
  produkt_import::SaveResult result;
  {
    CWaitCursor wait;
    result = produkt_import::Save(set_, shown_);
  }
  ReportSave(result.saved, static_cast<int>(shown_.size()), result.gruppen);
  SaveLayout();
  done(QDialog::Accepted);
}

void CProduktImportDialog::ReportSave(bool saved, int produkte, int gruppen) const {
  if (!saved) {
    Ask().ShowError(produkt_import::kFailedText, kCaption);
    return;
  }
  Ask().ShowInfo(produkt_import::SavedText(produkte, gruppen), kCaption);
}
