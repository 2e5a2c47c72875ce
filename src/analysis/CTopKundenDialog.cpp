#include "CTopKundenDialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <array>

#include "AnalysisText.h"
#include "app/CPelkDoc.h"
#include "app/TextFileSave.h"
#include "desktop/QtText.h"
#include "records/RecordType.h"
#include "ui/CPrintDC.h"
#include "ui/CPrintTable.h"
#include "ui/CReportPrintout.h"
#include "ui/CSortListCtrl.h"
#include "ui/CWaitCursor.h"
#include "ui/ControlHelpers.h"
#include "ui_CTopKundenDialog.h"
#include "ui/CRefusalSign.h"

namespace {

constexpr const char* kSection = "TopDlg";
constexpr const char* kPrefix = "TopList";
constexpr const char* kSaveTitle = "Topkundenliste als Textdatei speichern ...";
constexpr const char* kDateFormat = "%d.%m.%Y";

struct ColumnDef {
  Qt::Alignment alignment;
  int width;
};

// Column c shows field c + 1 under TopCustomerColumns()[c + 1].
constexpr std::array<ColumnDef, CTopKundenEntry::kFieldCount> kColumns = {{
    {Qt::AlignLeft, 49},
    {Qt::AlignLeft, 108},
    {Qt::AlignLeft, 75},
    {Qt::AlignLeft, 85},
    {Qt::AlignRight, 70},
    {Qt::AlignRight, 80},
}};

top_kunden::Subject SubjectOf(const CProdukt& produkt) {
  top_kunden::Subject subject;
  subject.kind = kProdukt;
  subject.produkt = produkt;
  return subject;
}

top_kunden::Subject SubjectOf(const CGruppe& gruppe) {
  top_kunden::Subject subject;
  subject.kind = kGruppe;
  subject.gruppe = gruppe;
  return subject;
}

}  // namespace

CTopKundenDialog::CTopKundenDialog(CPelkDoc& doc, const CProdukt& produkt, QWidget* parent)
    : CTopKundenDialog(doc, SubjectOf(produkt),
                       CStr("Topkundenliste für Produkt ") + produkt.GetDisplayName(true),
                       parent) {}

std::unique_ptr<CTopKundenDialog> CTopKundenDialog::CTopKundenDialog_Gruppe(
    CPelkDoc& doc, const CGruppe& gruppe, QWidget* parent) {
  return std::unique_ptr<CTopKundenDialog>(new CTopKundenDialog(
      doc, SubjectOf(gruppe), CStr("Topkundenliste für Produktgruppe ") + gruppe.GetDisplayName(),
      parent));
}

CTopKundenDialog::CTopKundenDialog(CPelkDoc& doc, top_kunden::Subject subject, CStr title,
                                   QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CTopKundenDialog>()),
      doc_(doc),
      subject_(std::move(subject)),
      title_(std::move(title)) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetOkHandlerNoOp();
  SetHelpTopic(QStringLiteral("/topkundenliste.htm"));
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
  OnClicked(ui_->saveTextButton, [this] { OnSaveText(); });
  OnClicked(ui_->printButton, [this] { OnPrint(); });
  connect(ui_->buyerList, &CSortListCtrl::ListClicked, this, [this](Qt::MouseButton, bool doubleClick) {
    if (doubleClick) OnListDblClk();
  });
  connect(ui_->buyerList, &CSortListCtrl::ColumnClicked, this, [this](int column) { OnColumnClick(column); });
  BuildList();
}

CTopKundenDialog::~CTopKundenDialog() = default;

void CTopKundenDialog::BuildList() {
  const CWaitCursor wait;
  entries_ = top_kunden::BuildEntries(doc_.Databases, subject_);
}

CStr CTopKundenDialog::PeriodLine() const {
  return CStr("Beobachtungszeitraum BZR1: ") + doc_.Databases.BZR1.GetText(kDateFormat);
}

bool CTopKundenDialog::OnInitDialog() {
  if (entries_.empty()) return false;
  CBasisDialog::OnInitDialog();
  SetButtonIcon(ui_->saveTextButton, 272);
  SetButtonIcon(ui_->printButton, 240);
  SetButtonIcon(ui_->helpButton, 251);
  SetButtonIcon(ui_->cancelButton, 233);
  ui_->headingIcon->setPixmap(QIcon::fromTheme(QStringLiteral("office-chart-bar")).pixmap(32));
  tips_.AddControlTool(ui_->saveTextButton, QStringLiteral("Topkundenliste als Textdatei speichern"));
  tips_.AddControlTool(ui_->printButton, QStringLiteral("Topkundenliste drucken"));
  tips_.AddControlTool(ui_->helpButton, QStringLiteral("Hilfe zur Topkundenliste"));
  tips_.AddControlTool(ui_->cancelButton, QStringLiteral("Topkundenliste schließen"));
  setWindowTitle(ToQString(title_));
  ui_->periodBox->setTitle(ToQString(CStr("Daten im Beobachtungszeitraum BZR1: ") +
                                 doc_.Databases.BZR1.GetText(kDateFormat) + CStr(":")));

  CSortListCtrl* list = ui_->buyerList;
  std::vector<int> fields;
  const auto& titles = TopCustomerColumns();
  for (std::size_t c = 0; c < kColumns.size(); ++c) {
    list->InsertColumn(static_cast<int>(c), titles[c + 1], kColumns[c].alignment,
                       kColumns[c].width);
    fields.push_back(static_cast<int>(c) + 1);
  }
  list->SetColumnFields(fields);
  // Turnover, then units, both descending, then the last name.
  list->GetSortKeys() = CSortKeys(6, 5, 4, -1, -1, 1);
  list->SetTintedBkColor();
  list->LoadLayout(kSection, kPrefix);
  FillList();
  return true;
}

void CTopKundenDialog::FillList() {
  ui_->buyerList->FillList(entries_, static_cast<int>(entries_.size()), -1);
}

// The customer of the marked row on the card; then the list built again, or
// closed when its subject or its last buyer is gone.
void CTopKundenDialog::OnListDblClk() {
  const int mark = ui_->buyerList->GetSelectionMark();
  if (mark < 0 || static_cast<std::size_t>(mark) >= entries_.size()) {
    CRefusalSign::Show(ui_->buyerList, QStringLiteral("Bitte zuerst eine Zeile markieren"));
    return;
  }
  const int kundenNr = entries_[static_cast<std::size_t>(mark)].kundenNr;
  doc_.OpenKundenKarte(false, doc_.Databases.Kunden.GetByNumber(kundenNr));
  if (!top_kunden::Reload(doc_.Databases, subject_)) {
    OnCancel();
    return;
  }
  BuildList();
  if (entries_.empty()) {
    OnCancel();
    return;
  }
  FillList();
}

void CTopKundenDialog::OnColumnClick(int column) {
  ui_->buyerList->SortByColumn(column, entries_, static_cast<int>(entries_.size()));
}

std::string CTopKundenDialog::TextBytes() const {
  std::string bytes;
  const auto line = [&bytes](const CStr& text) {
    text_file_save::AppendLine(bytes, text + CStr("\n"));
  };
  line(title_);
  line(PeriodLine());
  const auto& titles = TopCustomerColumns();
  CStr header = titles[0];
  for (std::size_t i = 1; i < titles.size(); ++i) header += CStr("\t") + titles[i];
  line(header);
  int number = 0;
  for (const CTopKundenEntry& entry : entries_) {
    line(analysis_text::RowLine(++number, entry, CTopKundenEntry::kFieldCount));
  }
  line(CStr());
  return bytes;
}

void CTopKundenDialog::OnSaveText() {
  text_file_save::Save(this, CStr(kSaveTitle),
                       CStr("Die Topkundenliste konnte nicht ordnungsgemäß gespeichert werden!"),
                       [this] { return TextBytes(); });
}

void CTopKundenDialog::OnPrint() {
  const std::vector<int> selected = ui_->buyerList->GetSelectedRows();
  const auto write = [this, &selected](CPrintDC& dc) {
    CPrintTable table(CTopKundenEntry::kFieldCount, title_);
    const auto& titles = TopCustomerColumns();
    for (int field = 1; field <= CTopKundenEntry::kFieldCount; ++field) {
      table.SetColumn(field - 1, titles[static_cast<std::size_t>(field)],
                      field <= 4 ? kAlignLeft : kAlignRight);
    }
    const auto addRow = [&table](const CTopKundenEntry& entry) {
      for (int field = 1; field <= CTopKundenEntry::kFieldCount; ++field) {
        table.AddCell(field - 1, entry.GetFieldText(field));
      }
    };
    if (dc.IsPrintAll()) {
      for (const CTopKundenEntry& entry : entries_) addRow(entry);
    } else {
      for (int index : selected) addRow(entries_[static_cast<std::size_t>(index)]);
    }
    return dc.PrintTable(table);
  };
  CReportPrintout report{title_, PeriodLine(), write};
  PrintReport(report, PaperNeed::Either, !selected.empty(), false, this);
}

void CTopKundenDialog::OnCancel() {
  ui_->buyerList->SaveLayout(kSection, kPrefix);
  CBasisDialog::OnCancel();
}
