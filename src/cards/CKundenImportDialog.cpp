#include "CKundenImportDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <span>

#include "database/CDatabaseSet.h"
#include "database/CEditTransaction.h"
#include "desktop/QtText.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "ui/CSortListCtrl.h"
#include "ui/CWaitCursor.h"
#include "ImportDialogSteps.h"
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

// The index of the customer with the number in customers sorted by number;
// -1 when none has it.
int FindKunde(const std::vector<CKunde>& kunden, int kundenNr) {
  const auto found = std::lower_bound(
      kunden.begin(), kunden.end(), kundenNr,
      [](const CKunde& k, int nr) { return k.GetKundenNr() < nr; });
  if (found == kunden.end() || found->GetKundenNr() != kundenNr) return -1;
  return static_cast<int>(found - kunden.begin());
}

// The line an imported customer's remarks end with.
CStr ImportRemark(const CKunde& kunde) {
  return CStr("\r\n\r\n### Übernommener Kunde hatte die Kundennummer ") + kunde.GetFieldText(1) +
         CStr(" und den Status \"") + kunde.GetFieldText(2) + CStr("\"\r\n");
}

}  // namespace

CKundenImportDialog::CKundenImportDialog(CDatabaseSet& set, const std::string& path,
                                         QWidget* parent)
    : CImportRowsDialog(kTemplateId, kPrefix, set, path, parent),
      ui_(std::make_unique<Ui::CKundenImportDialog>()) {
  ui_->setupUi(this);
  BindControls(*ui_);
  InitButtons("/kundenimportdialog.htm", kRemove);
  SetUntintedIds({kMarkedCount, kTotalCount});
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
  const int deadLinks = ResolvePartners();
  if (deadLinks > 0 &&
      !import_dialog::AskToContinue(kTexts, deadLinks, "toten Links zu Partnerdaten")) {
    return false;
  }
  // The numbers of partners outside the file would name other customers
  // after the renumbering.
  for (CKunde& kunde : loaded_) kunde.SetPartnerNr(0);
  return true;
}

int CKundenImportDialog::ResolvePartners() {
  int deadLinks = 0;
  for (CKunde& kunde : loaded_) {
    if (kunde.GetPartnerNr() == 0) continue;
    const int partner = FindKunde(loaded_, kunde.GetPartnerNr());
    if (partner < 0) {
      ++deadLinks;
      continue;
    }
    kunde.CopyPartnerData(loaded_[static_cast<std::size_t>(partner)]);
    kunde.SetPartnerNr(0);
  }
  return deadLinks;
}

void CKundenImportDialog::UpdateCounters(bool) {
  const int shown = static_cast<int>(shown_.size());
  const int selected = static_cast<int>(List()->GetSelectedRows().size());
  totalCount_->setText(QString::number(shown));
  markedCount_->setText(QString::number(selected));
  removeButton_->setEnabled(selected > 0 && selected < shown);
  resetButton_->setEnabled(shown != static_cast<int>(loaded_.size()));
  okButton_->setEnabled(set_.Kunden.GetCount() + shown <= kMaxKunden);
}

void CKundenImportDialog::OnOK() {
  if (!okButton_->isEnabled()) return;
  if (!Ask().AskYesNo("Sollen die aufgelisteten Kunden jetzt angelegt werden?", kCaption)) return;
  bool saved = false;
  int count = 0;
  {
    CWaitCursor wait;
    CEditTransaction edit(set_);
    count = InsertShownKunden();
    set_.SaveDatabases(kDbKunden);
    saved = edit.Commit();
  }
  ReportSave(saved, count);
  SaveLayout();
  done(QDialog::Accepted);
}

int CKundenImportDialog::InsertShownKunden() {
  const int count = static_cast<int>(shown_.size());
  const std::vector<int> numbers = set_.Kunden.NextFreeNumbers(count);
  std::vector<CKunde> imported = shown_;
  for (std::size_t i = 0; i < imported.size(); ++i) {
    CKunde& kunde = imported[i];
    kunde.SetBemerkungen(kunde.GetBemerkungen() + ImportRemark(kunde));
    kunde.SetKundenNr(numbers[i]);
    kunde.SetStatus(kImportedStatus);
  }
  set_.Kunden.InsertAll(imported);
  return count;
}

void CKundenImportDialog::ReportSave(bool saved, int count) const {
  if (!saved) {
    Ask().ShowError("Das Anlegen der Kunden ist fehlgeschlagen!", kCaption);
    return;
  }
  const CStr which = count == 1 ? CStr("wurde ein Kunde")
                                : CStr("wurden ") + CStr::CStr_FromInt(count, "%d") +
                                      CStr(" Kunden");
  Ask().ShowInfo(CStr("Es ") + which + CStr(" angelegt."), kCaption);
}
