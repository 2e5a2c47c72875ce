#include "CProduktImportDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>

#include "ImportDialogSteps.h"
#include "ProduktImportColumns.h"
#include "app/CAuswahlDialog.h"
#include "database/CDatabaseSet.h"
#include "database/CEditTransaction.h"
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

// The group the import creates for a group number the database lacks.
CGruppe NewGruppe(const CGruppeArray& gruppen, short gruppenNr) {
  CGruppe gruppe = gruppen.NewGruppe(nullptr);
  gruppe.SetGruppenNr(gruppenNr);
  gruppe.SetName(CStr("Produktgruppe Nr. ") + CStr::CStr_FromInt(gruppenNr, "%d"));
  return gruppe;
}

// "ein Produkt"/"<n> Produkte" style counts of the success text.
CStr ProduktCount(int count) {
  return count == 1 ? CStr("wurde ein Produkt")
                    : CStr("wurden ") + CStr::CStr_FromInt(count, "%d") + CStr(" Produkte");
}

CStr GruppenCount(int count) {
  return count == 1 ? CStr("eine Produktgruppe")
                    : CStr::CStr_FromInt(count, "%d") + CStr(" Produktgruppen");
}

}  // namespace

CProduktImportDialog::CProduktImportDialog(CDatabaseSet& set, const std::string& path,
                                           QWidget* parent)
    : CImportRowsDialog(kTemplateId, kPrefix, set, path, parent),
      ui_(std::make_unique<Ui::CProduktImportDialog>()) {
  ui_->setupUi(this);
  BindControls(*ui_);
  InitButtons("/produktimportdialog.htm", kRemove);
  OnClicked(kChangeGruppe, [this] { OnChangeGroup(); });
  SetUntintedIds({kMarkedCount, kTotalCount, kChangedCount, kGruppenCount, kNewGruppenCount});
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
  BuildRows(produkte);
  MakeOrderNumbersUnique();
  return true;
}

void CProduktImportDialog::BuildRows(const std::vector<CProdukt>& produkte) {
  std::map<short, CGruppe> created;
  std::unordered_set<std::string> earlier;
  loaded_.reserve(produkte.size());
  for (const CProdukt& produkt : produkte) {
    CProduktImportItem row;
    row.Produkt = produkt;
    row.Produkt.SetDemoStock(0.0, true);
    // A number used by an earlier row needs its "#" just as one in the database.
    const bool repeated = !earlier.insert(produkt.GetBestellNr().Bytes()).second;
    row.Changed = repeated || set_.Produkte.FindByNumber(produkt.GetBestellNr()) >= 0;
    const short gruppenNr = produkt.GetGruppenNr();
    const int index = set_.Gruppen.FindByNumber(gruppenNr);
    if (index >= 0) {
      row.Gruppe = set_.Gruppen.At(index);
    } else {
      auto [found, isNew] = created.try_emplace(gruppenNr);
      if (isNew) found->second = NewGruppe(set_.Gruppen, gruppenNr);
      row.Gruppe = found->second;
      row.CreateGruppe = true;
    }
    loaded_.push_back(std::move(row));
  }
}

void CProduktImportDialog::MakeOrderNumbersUnique() {
  std::unordered_multiset<std::string> used;
  for (const CProduktImportItem& row : loaded_) used.insert(row.Produkt.GetBestellNr().Bytes());
  for (CProduktImportItem& row : loaded_) {
    if (!row.Changed) continue;
    CStr number = row.Produkt.GetBestellNr();
    used.erase(used.find(number.Bytes()));
    while (set_.Produkte.FindByNumber(number) >= 0 || used.count(number.Bytes()) > 0) {
      number = number + CStr("#");
    }
    row.Produkt.SetBestellNr(number);
    used.insert(number.Bytes());
  }
}

void CProduktImportDialog::OnChangeGroup() {
  CAuswahlDialog dialog(CStr("Andere Produktgruppe zuordnen ..."), set_, CGruppe(),
                        kBothGruppenStatuses, this);
  dialog.SetPrompt(CStr("Bitte wählen Sie die Produktgruppe aus, die den ausgewählten "
                        "Produktdaten zugeordnet werden soll:"));
  if (dialog.DoModal() != CAuswahlDialog::kIdOk) return;
  const CWaitCursor wait;
  const CGruppe picked = dialog.GetSelectedGruppe();
  for (int row : List()->GetSelectedRows()) {
    CProduktImportItem& item = shown_[static_cast<std::size_t>(row)];
    item.Gruppe = picked;
    item.Produkt.SetGruppenNr(picked.GetGruppenNr());
    item.CreateGruppe = false;
  }
  RefillKeepingMark();
  UpdateCounters(true);
}

void CProduktImportDialog::Recount() {
  std::set<short> gruppen;
  changed_ = 0;
  for (const CProduktImportItem& row : shown_) {
    if (row.Changed) ++changed_;
    gruppen.insert(row.Gruppe.GetGruppenNr());
  }
  distinctGruppen_ = static_cast<int>(gruppen.size());
  newGruppen_ = static_cast<int>(std::count_if(gruppen.begin(), gruppen.end(), [this](short nr) {
    return set_.Gruppen.FindByNumber(nr) < 0;
  }));
  // The list sorts the shown rows, so each is compared with the loaded row
  // of its order number (unique among the rows) instead of its position.
  differs_ = shown_.size() != loaded_.size();
  if (!differs_) {
    std::map<std::string, const CProduktImportItem*> byNumber;
    for (const CProduktImportItem& row : loaded_) {
      byNumber.emplace(row.Produkt.GetBestellNr().Bytes(), &row);
    }
    differs_ = std::any_of(shown_.begin(), shown_.end(), [&](const CProduktImportItem& row) {
      const auto found = byNumber.find(row.Produkt.GetBestellNr().Bytes());
      return found == byNumber.end() || !row.IsEqual(*found->second);
    });
  }
}

void CProduktImportDialog::UpdateCounters(bool recount) {
  if (recount) Recount();
  const int shown = static_cast<int>(shown_.size());
  const int selected = static_cast<int>(List()->GetSelectedRows().size());
  markedCount_->setText(QString::number(selected));
  totalCount_->setText(QString::number(shown));
  changedNumbers_->setText(QString::number(changed_));
  groupCount_->setText(QString::number(distinctGruppen_));
  newGroupCount_->setText(QString::number(newGruppen_));
  removeButton_->setEnabled(selected > 0 && selected < shown);
  changeGroupButton_->setEnabled(selected > 0 && set_.Gruppen.GetCount() > 0);
  resetButton_->setEnabled(differs_);
  okButton_->setEnabled(static_cast<long long>(set_.Produkte.GetCount()) + shown <= kMaxProdukte &&
                        set_.Gruppen.GetCount() + distinctGruppen_ <= kMaxGruppen);
}

void CProduktImportDialog::OnOK() {
  if (!okButton_->isEnabled()) return;
  if (!Ask().AskYesNo("Sollen die aufgelisteten Produkte und Produktgruppen jetzt angelegt werden?",
                      kCaption)) {
    return;
  }
  bool saved = false;
  int gruppen = 0;
  {
    CWaitCursor wait;
    CEditTransaction edit(set_);
    gruppen = InsertShownItems();
    set_.SaveDatabases(kDbProdukte | (gruppen > 0 ? kDbGruppen : 0));
    saved = edit.Commit();
  }
  ReportSave(saved, static_cast<int>(shown_.size()), gruppen);
  SaveLayout();
  done(QDialog::Accepted);
}

int CProduktImportDialog::InsertShownItems() {
  std::vector<CProdukt> produkte;
  std::vector<CGruppe> gruppen;
  std::set<short> created;
  produkte.reserve(shown_.size());
  for (const CProduktImportItem& row : shown_) {
    produkte.push_back(row.Produkt);
    const short gruppenNr = row.Gruppe.GetGruppenNr();
    if (set_.Gruppen.FindByNumber(gruppenNr) < 0 && created.insert(gruppenNr).second) {
      gruppen.push_back(row.Gruppe);
    }
  }
  set_.Produkte.InsertAll(produkte);
  set_.Gruppen.InsertAll(gruppen);
  return static_cast<int>(gruppen.size());
}

void CProduktImportDialog::ReportSave(bool saved, int produkte, int gruppen) const {
  if (!saved) {
    Ask().ShowError("Das Anlegen der Produkte und Produktgruppen ist fehlgeschlagen!", kCaption);
    return;
  }
  Ask().ShowInfo(CStr("Es ") + ProduktCount(produkte) + CStr(" und ") + GruppenCount(gruppen) +
                     CStr(" angelegt."),
                 kCaption);
}
