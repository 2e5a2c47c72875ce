#include "CProduktKarteDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "CardPrintout.h"
#include "CardRecords.h"
#include "CardTips.h"
#include "IndicatorTable.h"
#include "ProduktKarteRules.h"
#include "app/CAuswahlDialog.h"
#include "app/CBeobachtungszeitraumDialog.h"
#include "desktop/QtText.h"
#include "lists/CommandTable.h"
#include "ui/ControlHelpers.h"
#include "ui/DdxHelpers.h"
#include "ui/HelpPages.h"
#include "ui/PrintGeometry.h"
#include "ui/WindowCaption.h"
#include "ui_CProduktKarteDialog.h"

namespace {

using indicator_table::Unit;
namespace rules = produkt_karte_rules;

constexpr const char* kLayoutSection = "ProDlg";
constexpr const char* kLayoutPrefix = "PiList";
constexpr const char* kHelpTopic = "/produktkarteikarte.htm";
constexpr int kMaxText = 10000;
// The group number's text among the product's fields, the demo stock value
// and the statistics, four fields per indicator.
constexpr int kGroupField = 5;
constexpr int kDemoValueField = 13;
constexpr int kFirstIndicatorField = 14;
constexpr int kLastField = 33;
// Both group statuses.
constexpr int kAllGroups = 3;

constexpr std::array<indicator_table::Column, 5> kColumns{{
    {"Verm. Einh.", 70, Unit::kCount},
    {"Umsatz", 75, Unit::kMoney},
    {"Terminums.", 69, Unit::kMoney},
    {"Nachbestellant.", 88, Unit::kPercent},
    {"Kundenanz.", 71, Unit::kCount},
}};

}  // namespace

CProduktKarteDialog::CProduktKarteDialog(CPelkDoc* doc, const CProdukt& produkt, bool isNew)
    : CKarteikarteDialogT(kTemplateId, doc, produkt, isNew),
      ui_(std::make_unique<Ui::CProduktKarteDialog>()) {
  auto* area = new QWidget(CardArea());
  ui_->setupUi(area);
  auto* layout = new QVBoxLayout(CardArea());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area);
  setWindowTitle(QStringLiteral("Produktkarteikarte"));
  SetupControls();
  ConnectFields();
  LoadCards(produkt);
}

CProduktKarteDialog::~CProduktKarteDialog() = default;

void CProduktKarteDialog::SetupControls() {
  ui_->priceEdit->SetFormat(9, 2, false);
  ui_->baseVolumeEdit->SetFormat(9, 2, false);
  ui_->pointsEdit->SetFormat(9, 2, false);
  ui_->vatEdit->SetFormat(2, 1, false);
  ui_->useUpDaysEdit->SetFormat(4, 0, false);
  ui_->demoUnitsEdit->SetFormat(5, 2, true);
}

void CProduktKarteDialog::ConnectFields() {
  const std::array<QLineEdit*, 9> edits{
      ui_->orderNumberEdit, ui_->articleEdit,    ui_->contentEdit,
      ui_->priceEdit,       ui_->baseVolumeEdit, ui_->pointsEdit,
      ui_->vatEdit,         ui_->useUpDaysEdit,  ui_->demoUnitsEdit};
  for (QLineEdit* edit : edits) {
    connect(edit, &QLineEdit::textChanged, this, [this] { OnFieldChanged(); });
  }
  connect(ui_->contentEdit, &CAutoEdit::Completed, this, [this] { OnFieldChanged(); });
  for (QComboBox* combo : {ui_->statusCombo, ui_->groupCombo}) {
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { OnFieldChanged(); });
  }
  OnClicked(ui_->groupSearchButton, [this] { OnGroupSearch(); });
  OnClicked(ui_->demoStockButton, [this] { OnDemoStock(); });
  OnClicked(ui_->periodsButton, [this] { OnObservationPeriod(); });
  OnClicked(ui_->topListButton, [this] { OnTopList(); });
}

bool CProduktKarteDialog::OnInitDialog() {
  CKarteikarteDialog::OnInitDialog();
  SetStaticIcon(WarningIcon(), 169);
  SetNewCardButton(262, CommandTip(CommandId::kNeuesProdukt));
  SetButtonIcon(ui_->groupSearchButton, 231);
  SetButtonIcon(ui_->topListButton, 283);
  SetButtonIcon(ui_->demoStockButton, 239);
  SetButtonIcon(ui_->periodsButton, 288);
  tips_.AddControlTool(ui_->groupSearchButton, QStringLiteral("Produktgruppe suchen"));
  tips_.AddControlTool(ui_->topListButton, CommandTip(CommandId::kTopKundenliste));
  tips_.AddControlTool(ui_->demoStockButton, CommandTip(CommandId::kDemowaren));
  tips_.AddControlTool(ui_->periodsButton, CommandTip(CommandId::kBeobachtungszeitraum));
  ui_->contentEdit->SetCandidates(doc_->Databases.Produkte.ContentCandidates());
  const QString currency = ToQString(GlobalConstants::Get().CurrencySuffix);
  for (QLabel* label :
       {ui_->priceCurrencyLabel, ui_->baseVolumeCurrencyLabel, ui_->demoValueCurrencyLabel}) {
    label->setText(currency);
  }
  FillCombo(ui_->statusCombo, GlobalConstants::Get().ProductStatusNames);
  FillGroupCombo();
  indicator_table::Init(ui_->indicatorsList, kColumns, kLayoutSection, kLayoutPrefix);
  ShowCard();
  return true;
}

void CProduktKarteDialog::FillGroupCombo() {
  const CGruppeArray& gruppen = doc_->Databases.Gruppen;
  for (int i = 0; i < gruppen.GetCount(); ++i) {
    ui_->groupCombo->addItem(ToQString(gruppen.At(i).GetFieldText(1)));
  }
}

void CProduktKarteDialog::OnCancel() {
  ui_->indicatorsList->SaveLayout(kLayoutSection, kLayoutPrefix);
  CKarteikarteDialog::OnCancel();
}

void CProduktKarteDialog::ShowHelp() { OpenHelpTopic(this, QString::fromLatin1(kHelpTopic)); }

void CProduktKarteDialog::DoDataExchange(CDataExchange& dx) {
  CStr text = working_.GetBestellNr();
  DDX_TextTrim(dx, ui_->orderNumberEdit, text, kMaxText);
  working_.SetBestellNr(text);
  text = working_.GetBezeichnung();
  DDX_TextTrim(dx, ui_->articleEdit, text, kMaxText);
  working_.SetBezeichnung(text);
  text = working_.GetInhalt();
  DDX_TextTrim(dx, ui_->contentEdit, text, kMaxText);
  working_.SetInhalt(text);
  int status = working_.GetStatus();
  DDX_StatusCombo(dx, ui_->statusCombo, status);
  working_.SetStatus(status);
  ExchangeGroup(dx);
  ExchangeNumbers(dx);
}

// Loading selects the group's number; saving a changed selection takes the
// number and name of the group chosen (group 0 without a name when there is
// none). An untouched combo keeps the loaded group, also one it cannot show.
void CProduktKarteDialog::ExchangeGroup(CDataExchange& dx) {
  QComboBox* combo = ui_->groupCombo;
  if (!dx.save) {
    loadedGroupIndex_ = combo->findText(ToQString(working_.GetFieldText(kGroupField)));
    combo->setCurrentIndex(loadedGroupIndex_);
  } else if (combo->currentIndex() != loadedGroupIndex_) {
    rules::ChooseGruppe(working_, doc_->Databases.Gruppen,
                        static_cast<short>(combo->currentText().toInt()));
  }
  ui_->groupNameEdit->setText(ToQString(working_.GetGruppenName()));
}

// After the numbers the demo stock value follows the units and the price.
void CProduktKarteDialog::ExchangeNumbers(CDataExchange& dx) {
  double value = working_.GetVerkaufspreis();
  DDX_Double(dx, ui_->priceEdit, value);
  working_.SetVerkaufspreis(value);
  value = working_.GetBasisvolumen();
  DDX_Double(dx, ui_->baseVolumeEdit, value);
  working_.SetBasisvolumen(value);
  value = working_.GetPunktewert();
  DDX_Double(dx, ui_->pointsEdit, value);
  working_.SetPunktewert(value);
  value = working_.GetMwstSatz();
  DDX_Double(dx, ui_->vatEdit, value);
  working_.SetMwstSatz(static_cast<float>(value));
  std::int16_t days = working_.GetVerbrauchsdauer();
  DDX_Short(dx, ui_->useUpDaysEdit, days);
  working_.SetVerbrauchsdauer(days);
  value = working_.GetDemoEinheiten();
  DDX_Double(dx, ui_->demoUnitsEdit, value);
  if (dx.save) working_.SetDemoStock(value, true);
  ui_->demoValueEdit->setText(ToQString(working_.GetFieldText(kDemoValueField)));
}

void CProduktKarteDialog::ShowCard() {
  working_ = browser_.ShowCurrent();
  // Only a new card shows a picture; one saved in place drops it.
  if (IsNewCard()) {
    SetStaticIcon(HeadingIcon(), 262);
  } else {
    HeadingIcon()->clear();
  }
  SetWindowCaption(this, ToQString(rules::CardCaption(working_, IsNewCard())));
  ShowSalesLinks();
  ShowIndicators();
  showing_ = true;
  UpdateData(false);
  showing_ = false;
  UpdateState(false);
}

// The sales are counted per order number once and then only looked up, so
// browsing never goes through all sales.
void CProduktKarteDialog::ShowSalesLinks() {
  if (salesCountsStale_) {
    salesCounts_ = rules::CountSales(doc_->Databases.Umsaetze);
    salesCountsStale_ = false;
  }
  const int count = rules::SalesOf(salesCounts_, GetCurrentRecord());
  SetLinkCount(count);
  ui_->salesLinksLabel->setText(ToQString(rules::SalesLinkText(count)));
}

void CProduktKarteDialog::ShowIndicators() {
  indicatorRows_ = indicator_table::Rows(GetCurrentRecord(), kFirstIndicatorField, kColumns,
                                         indicator_table::RowTitles(doc_->Databases));
  indicator_table::Show(ui_->indicatorsList, indicatorRows_);
}

void CProduktKarteDialog::UpdateState(bool exchange) {
  if (exchange) UpdateData(true);
  const rules::ProductControls controls = rules::ControlsFor(
      doc_->Databases.Produkte, working_, GetCurrentRecord(), IsNewCard(),
      doc_->Entries.TopKundenProdukt != nullptr, doc_->Entries.DemowarenDialog != nullptr);
  WarningIcon()->setVisible(controls.warning);
  UpdateButtons(controls.valid, browser_.DiffersFromShown(working_),
                doc_->Databases.Produkte.IsFull());
  ui_->topListButton->setEnabled(controls.topList);
  ui_->demoStockButton->setEnabled(controls.demoStock);
  ui_->periodsButton->setEnabled(controls.periods);
}

void CProduktKarteDialog::OnFieldChanged() {
  if (!showing_) UpdateState(true);
}

bool CProduktKarteDialog::QuerySave() {
  UpdateData(true);
  if (rules::RenamesSales(working_, GetCurrentRecord(), IsNewCard())) salesCountsStale_ = true;
  return SaveWorkingCopy(rules::MaySave(doc_->Databases.Produkte, working_, GetCurrentRecord()));
}

void CProduktKarteDialog::NewCard(int mode) {
  RunNewCard([this, mode] {
    return std::make_unique<CProduktKarteDialog>(doc_, NewRecord(mode), true);
  });
}

void CProduktKarteDialog::ReloadRecords(const CProdukt& preferred, const CProdukt& fallback) {
  salesCountsStale_ = true;
  ReloadCards(preferred, fallback);
}

CProdukt CProduktKarteDialog::StoredWorking() const {
  return doc_->Databases.Produkte.GetByNumber(working_.GetBestellNr());
}

void CProduktKarteDialog::OnGroupSearch() {
  const CDatabaseSet& db = doc_->Databases;
  const CGruppe current =
      db.Gruppen.GetByNumber(static_cast<short>(ui_->groupCombo->currentText().toInt()));
  CAuswahlDialog dialog("Produktgruppe suchen ...", db, current, kAllGroups, this);
  dialog.SetPrompt(
      "Bitte wählen Sie die Produktgruppe aus, der dieses Produkt zugeordnet werden soll:");
  if (dialog.DoModal() != CAuswahlDialog::kIdOk) return;
  ui_->groupCombo->setCurrentIndex(
      ui_->groupCombo->findText(ToQString(dialog.GetSelectedGruppe().GetFieldText(1))));
  UpdateState(true);
}

void CProduktKarteDialog::OnDemoStock() {
  if (!QuerySave()) return;
  const auto& demowaren = doc_->Entries.DemowarenDialog;
  if (!demowaren) return;
  if (demowaren(*doc_, CDatabaseSet::kDataFilter, working_.GetBestellNr())) {
    ReloadRecords(StoredWorking(), CProdukt());
  }
}

// The top customer list of the saved product; then the cards again on the
// product the list left, on the working product, or on the first card.
void CProduktKarteDialog::OnTopList() {
  if (!QuerySave()) return;
  const auto& topList = doc_->Entries.TopKundenProdukt;
  if (!topList) return;
  CProdukt listed = working_;
  topList(*doc_, this, listed);
  ReloadRecords(card_records::FirstStored(doc_->Databases, listed, working_), CProdukt());
}

void CProduktKarteDialog::OnObservationPeriod() {
  if (!QuerySave()) return;
  CBeobachtungszeitraumDialog dialog(doc_->Databases, this);
  if (dialog.DoModal() != kIdOk) return;
  // The row titles follow the new periods (ShowCard writes them).
  ReloadRecords(StoredWorking(), CProdukt());
}

void CProduktKarteDialog::PrintCard() {
  if (!QuerySave()) return;
  std::vector<CPrintSection> blocks;
  const CStr title = rules::PrintTitle(working_);
  {
    CWaitCursor wait;
    blocks.push_back(
        card_printout::FieldBlock(working_, kAlignLeft, title + " - Produktdaten", 1, 11));
    blocks.push_back(card_printout::FieldBlock(working_, kAlignRight, title + " - Demowarenbestand",
                                               12, kDemoValueField));
    blocks.push_back(card_printout::FieldBlock(
        working_, kAlignRight, title + " - Performance Indikatoren und Umsatzzahlen",
        kFirstIndicatorField, kLastField));
  }
  card_printout::Print(title, doc_->Databases, std::move(blocks), this);
}
