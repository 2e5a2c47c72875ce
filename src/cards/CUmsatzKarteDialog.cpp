#include "CUmsatzKarteDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "CUmsatzKundenModel.h"
#include "CardPrintout.h"
#include "CardTips.h"
#include "UmsatzDemoStock.h"
#include "UmsatzKarteRules.h"
#include "app/CAuswahlDialog.h"
#include "database/orders/CBestellung.h"
#include "database/slots/DatabaseFlags.h"
#include "desktop/QtText.h"
#include "lists/CommandTable.h"
#include "records/Rounding.h"
#include "text/NumberText.h"
#include "ui/CRefusalSign.h"
#include "ui/ControlHelpers.h"
#include "ui/DdxHelpers.h"
#include "ui/HelpPages.h"
#include "ui/WindowCaption.h"
#include "ui_CUmsatzKarteDialog.h"

namespace {

constexpr const char* kHelpTopic = "/umsatzdatenkarteikarte.htm";
constexpr int kMaxRemarkChars = 10000000;
constexpr const char* kNoAppointment = "Kein Terminumsatz";
constexpr const char* kAppointmentFormat = "%d.%m.%Y %H:%M";
// Products of both statuses.
constexpr int kAllProducts = 3;
// The customer's status and salutation texts and the total among the fields.
constexpr int kStatusField = 2;
constexpr int kSalutationField = 3;
constexpr int kGroupField = 8;
constexpr int kTotalField = 14;
constexpr int kLastField = 17;
constexpr const char* kTitle = "Umsatzdatenkarteikarte";

}  // namespace

CUmsatzKarteDialog::CUmsatzKarteDialog(CPelkDoc* doc, const CUmsatz& umsatz, bool isNew)
    : CKarteikarteDialogT(kTemplateId, doc, umsatz, isNew),
      ui_(std::make_unique<Ui::CUmsatzKarteDialog>()) {
  auto* area = new QWidget(CardArea());
  ui_->setupUi(area);
  auto* layout = new QVBoxLayout(CardArea());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area);
  setWindowTitle(QString::fromLatin1(kTitle));
  SetupControls();
  ConnectFields();
  LoadCards(umsatz);
}

CUmsatzKarteDialog::~CUmsatzKarteDialog() = default;

void CUmsatzKarteDialog::SetupControls() {
  customers_ = new CUmsatzKundenModel(ui_->customerCombo);
  ui_->customerCombo->setModel(customers_);
  // The list is as wide as its longest number, found without measuring each
  // of the (up to tens of thousands of) entries.
  ui_->customerCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ui_->priceEdit->SetFormat(9, 2, false);
  ui_->unitsEdit->SetFormat(9, 2, false);
  ui_->useUpDaysEdit->SetFormat(4, 0, false);
}

void CUmsatzKarteDialog::ConnectFields() {
  for (QLineEdit* edit :
       {static_cast<QLineEdit*>(ui_->unitsEdit), static_cast<QLineEdit*>(ui_->priceEdit),
        static_cast<QLineEdit*>(ui_->useUpDaysEdit), static_cast<QLineEdit*>(ui_->remarksEdit)}) {
    connect(edit, &QLineEdit::textChanged, this, [this] { OnFieldChanged(); });
  }
  connect(ui_->remarksEdit, &CAutoEdit::Completed, this, [this] { OnFieldChanged(); });
  connect(ui_->appointmentCombo, &QComboBox::currentIndexChanged, this,
          [this] { OnFieldChanged(); });
  connect(ui_->purchaseDatePicker, &QDateTimeEdit::dateTimeChanged, this,
          [this] { OnFieldChanged(); });
  connect(ui_->receivedCheck, &QCheckBox::toggled, this, [this] { OnFieldChanged(); });
  connect(ui_->customerCombo, &QComboBox::currentIndexChanged, this, [this] {
    if (!showing_) OnCustomerChosen();
  });
  connect(ui_->orderNumberCombo, &QComboBox::currentIndexChanged, this, [this] {
    if (!showing_) OnProductChosen();
  });
  OnClicked(ui_->customerSearchButton, [this] { OnCustomerSearch(); });
  OnClicked(ui_->productSearchButton, [this] { OnProductSearch(); });
  OnClicked(ui_->reorderButton, [this] { OnReorder(); });
  OnClicked(ui_->ordersButton, [this] { OnOrders(); });
  OnClicked(ui_->continueButton, [this] { NewCard(kNewContinued); });
  OnClicked(ui_->giftButton, [this] { OnGift(); });
  OnClicked(ui_->appointmentCardButton, [this] { OnAppointmentCard(); });
}

bool CUmsatzKarteDialog::OnInitDialog() {
  CKarteikarteDialog::OnInitDialog();
  SetUntinted({ui_->customerStatusEdit, ui_->salutationEdit, ui_->firstNameEdit, ui_->lastNameEdit,
               ui_->articleEdit, ui_->groupNumberEdit, ui_->groupNameEdit, ui_->totalEdit});
  SetStaticIcon(WarningIcon(), 169);
  SetupIconsAndTips();
  ui_->remarksEdit->SetCandidates(umsatz_karte_rules::Remarks(doc_->Databases.Umsaetze));
  const QString currency = ToQString(GlobalConstants::Get().CurrencySuffix);
  for (QLabel* label : {ui_->priceCurrencyLabel, ui_->totalCurrencyLabel}) label->setText(currency);
  FillProductNumbers();
  ShowCard();
  return true;
}

// The order numbers of every product. The list is as wide as its longest
// number, taken while filling: measuring each of the (up to tens of
// thousands of) entries took most of the card's opening at large data.
void CUmsatzKarteDialog::FillProductNumbers() {
  QComboBox* combo = ui_->orderNumberCombo;
  const QSignalBlocker blocker(combo);
  const CProduktArray& produkte = doc_->Databases.Produkte;
  int longest = 0;
  for (int i = 0; i < produkte.GetCount(); ++i) {
    const QString number = ToQString(produkte.At(i).GetBestellNr());
    longest = std::max(longest, static_cast<int>(number.size()));
    combo->addItem(number);
  }
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(longest);
}

void CUmsatzKarteDialog::SetupIconsAndTips() {
  SetNewCardButton(263, CommandTip(CommandId::kNeuerUmsatz));
  SetButtonIcon(ui_->customerSearchButton, 231);
  SetButtonIcon(ui_->productSearchButton, 231);
  SetButtonIcon(ui_->ordersButton, 232);
  SetButtonIcon(ui_->continueButton, 243);
  SetButtonIcon(ui_->giftButton, 244);
  tips_.AddControlTool(ui_->customerSearchButton, QStringLiteral("Kunden suchen"));
  tips_.AddControlTool(ui_->productSearchButton, QStringLiteral("Produkt suchen"));
  tips_.AddControlTool(ui_->giftButton, QStringLiteral("Geschenk für einen Kunden"));
  tips_.AddControlTool(ui_->ordersButton, CommandTip(CommandId::kBestellungen));
  tips_.AddControlTool(ui_->appointmentCardButton, CommandTip(CommandId::kTerminservicekarte));
  tips_.AddControlTool(ui_->continueButton, CommandTip(CommandId::kUmsatzFortsetzen));
}

void CUmsatzKarteDialog::ShowHelp() { OpenHelpTopic(this, QString::fromLatin1(kHelpTopic)); }

// The customer numbers are read once per card-set build; the sale's own
// customer stays choosable while its card is shown even when the data
// filter leaves it out, so showing the card never changes the sale.
void CUmsatzKarteDialog::FillCustomerCombo() {
  const QSignalBlocker blocker(ui_->customerCombo);
  if (customersStale_) {
    customers_->SetNumbers(umsatz_karte_rules::FilteredCustomerNumbers(doc_->Databases));
    customersStale_ = false;
  }
  customers_->SetExtra(customers_->Entries().ExtraFor(GetCurrentRecord().GetKundenNr()));
  ui_->customerCombo->setMinimumContentsLength(customers_->LongestText());
}

// The number of the chosen entry; 0 while none is chosen.
int CUmsatzKarteDialog::CustomerNumberShown() const {
  return customers_->Entries().NumberAt(ui_->customerCombo->currentIndex());
}

void CUmsatzKarteDialog::FillAppointmentCombo(int kundenNr) {
  QComboBox* combo = ui_->appointmentCombo;
  const CDatum remembered =
      umsatz_karte_rules::AppointmentOfEntry(appointments_, combo->currentIndex());
  umsatz_karte_rules::AppointmentChoice choice =
      umsatz_karte_rules::AppointmentsOf(doc_->Databases, kundenNr, GetCurrentRecord());
  appointments_ = std::move(choice.dates);
  {
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItem(QString::fromLatin1(kNoAppointment));
    for (const CDatum& date : appointments_) {
      combo->addItem(ToQString(date.Format(kAppointmentFormat)));
    }
    combo->setCurrentIndex(umsatz_karte_rules::AppointmentEntry(appointments_, remembered));
  }
  SetButtonIcon(ui_->appointmentCardButton, choice.anyDone ? 282 : 281);
}

void CUmsatzKarteDialog::ShowPurchaseHistory() {
  ui_->historyLabel->setText(ToQString(umsatz_karte_rules::PurchaseHistoryText(
      doc_->Databases, CustomerNumberShown(), FromQString(ui_->orderNumberCombo->currentText()))));
}

void CUmsatzKarteDialog::DoDataExchange(CDataExchange& dx) {
  ExchangeCustomer(dx);
  ExchangeProduct(dx);
  ExchangeAppointment(dx);
  CDatum date = working_.GetKaufDatum();
  DDX_DatePicker(dx, ui_->purchaseDatePicker, nullptr, date, QStringLiteral("dd.MM.yyyy"), true);
  working_.SetKaufDatum(date);
  ExchangeAmounts(dx);
  unsigned char received = working_.GetBetragErhalten() ? 1 : 0;
  DDX_CheckByte(dx, ui_->receivedCheck, received);
  working_.SetBetragErhalten(received != 0);
  CStr remarks = working_.GetBemerkungen();
  DDX_TextTrim(dx, ui_->remarksEdit, remarks, kMaxRemarkChars);
  working_.SetBemerkungen(remarks);
}

// Saving takes the chosen customer (see umsatz_karte_rules::ChooseCustomer).
void CUmsatzKarteDialog::ExchangeCustomer(CDataExchange& dx) {
  QComboBox* combo = ui_->customerCombo;
  if (!dx.save) {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(customers_->RowOfNumber(working_.GetKundenNr()));
  } else {
    umsatz_karte_rules::ChooseCustomer(working_, doc_->Databases.Kunden, CustomerNumberShown());
  }
  ui_->customerStatusEdit->setText(ToQString(working_.GetFieldText(kStatusField)));
  ui_->salutationEdit->setText(ToQString(working_.GetFieldText(kSalutationField)));
  ui_->firstNameEdit->setText(ToQString(working_.GetVorname()));
  ui_->lastNameEdit->setText(ToQString(working_.GetNachname()));
}

// Saving takes the chosen product (see umsatz_karte_rules::ChooseProduct).
void CUmsatzKarteDialog::ExchangeProduct(CDataExchange& dx) {
  QComboBox* combo = ui_->orderNumberCombo;
  const CStr shown = FromQString(combo->currentText());
  if (!dx.save) {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(combo->findText(ToQString(working_.GetBestellNr())));
  } else if (combo->currentIndex() >= 0) {
    umsatz_karte_rules::ChooseProduct(working_, doc_->Databases.Produkte, shown);
  }
  ui_->articleEdit->setText(ToQString(working_.GetArtikelBezeichnung()));
  ui_->groupNumberEdit->setText(ToQString(working_.GetFieldText(kGroupField)));
  ui_->groupNameEdit->setText(ToQString(working_.GetGruppenBezeichnung()));
}

// Each entry stands for its exact date-time, so the sale gets back the
// seconds of its appointment.
void CUmsatzKarteDialog::ExchangeAppointment(CDataExchange& dx) {
  QComboBox* combo = ui_->appointmentCombo;
  if (!dx.save) {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(
        umsatz_karte_rules::AppointmentEntry(appointments_, working_.GetTerminDatum()));
    return;
  }
  working_.SetTerminDatum(umsatz_karte_rules::AppointmentOfEntry(appointments_, combo->currentIndex()));
}

void CUmsatzKarteDialog::ExchangeAmounts(CDataExchange& dx) {
  double value = working_.GetEinheiten();
  DDX_Double(dx, ui_->unitsEdit, value);
  working_.SetEinheiten(value);
  value = working_.GetVerkaufsPreis();
  DDX_Double(dx, ui_->priceEdit, value);
  working_.SetVerkaufsPreis(value);
  if (dx.save) umsatz_karte_rules::TakeTotal(working_);
  ui_->totalEdit->setText(ToQString(working_.GetFieldText(kTotalField)));
  std::int16_t days = working_.GetVerbrauchsDauer();
  DDX_Short(dx, ui_->useUpDaysEdit, days);
  working_.SetVerbrauchsDauer(days);
}

void CUmsatzKarteDialog::ShowCard() {
  working_ = browser_.ShowCurrent();
  if (IsNewCard()) {
    SetStaticIcon(HeadingIcon(), 263);
  } else {
    HeadingIcon()->clear();
  }
  SetWindowCaption(this,
                   ToQString(umsatz_karte_rules::CardCaption(doc_->Databases, working_, IsNewCard())));
  showing_ = true;
  FillCustomerCombo();
  FillAppointmentCombo(working_.GetKundenNr());
  UpdateData(false);
  showing_ = false;
  ShowPurchaseHistory();
  UpdateState(false);
}

void CUmsatzKarteDialog::UpdateState(bool exchange) {
  if (exchange) UpdateData(true);
  const bool valid = working_.IsValid();
  const bool full = doc_->Databases.Umsaetze.IsFull();
  const umsatz_karte_rules::SaleControls controls = umsatz_karte_rules::ControlsFor(
      working_, IsNewCard(), full, doc_->Entries.OnBestellungen != nullptr);
  WarningIcon()->setVisible(controls.warning);
  UpdateButtons(valid, browser_.DiffersFromShown(working_), full);
  ui_->reorderButton->setEnabled(controls.reorder);
  ui_->appointmentCardButton->setEnabled(controls.appointmentCard);
  ui_->ordersButton->setEnabled(controls.orders);
  ui_->continueButton->setEnabled(controls.continueSale);
  ui_->giftButton->setEnabled(controls.gift);
}

// The customer's appointment service card. A stored sale is settled first and
// the cards are shown again afterwards (the card may have moved the
// appointment the sale was booked at); a new sale stays new with its edits,
// only its appointments are taken again.
void CUmsatzKarteDialog::OnAppointmentCard() {
  if (IsNewCard()) {
    UpdateData(true);
    RunAppointmentCard(working_.GetKundenNr());
    FillAppointmentCombo(working_.GetKundenNr());
    UpdateState(true);
    return;
  }
  if (!QuerySave()) return;
  const CUmsatz saved = working_;
  RunAppointmentCard(saved.GetKundenNr());
  ReloadRecords(saved, CUmsatz());
}

void CUmsatzKarteDialog::RunAppointmentCard(int kundenNr) {
  const auto& run = doc_->Entries.RunTerminServiceKarte;
  if (run) run(*doc_, this, kundenNr);
}

void CUmsatzKarteDialog::OnFieldChanged() {
  if (!showing_) UpdateState(true);
}

void CUmsatzKarteDialog::OnCustomerChosen() {
  FillAppointmentCombo(CustomerNumberShown());
  ShowPurchaseHistory();
  UpdateState(true);
}

void CUmsatzKarteDialog::OnCustomerSearch() {
  const CDatabaseSet& db = doc_->Databases;
  CAuswahlDialog dialog("Kunden suchen ...", db, db.Kunden.GetByNumber(CustomerNumberShown()),
                        CAuswahlDialog::kDataFilterMask, this);
  dialog.SetPrompt("Bitte wählen Sie den Kunden aus, dem dieser Umsatz zugeordnet werden soll:");
  if (dialog.DoModal() != CAuswahlDialog::kIdOk) return;
  {
    const QSignalBlocker blocker(ui_->customerCombo);
    ui_->customerCombo->setCurrentIndex(
        customers_->RowOfNumber(dialog.GetSelectedKunde().GetKundenNr()));
  }
  OnCustomerChosen();
}

// The price and the use-up days follow the product as the cards' core
// decides (umsatz_karte_rules::FiguresOfChosenProduct).
void CUmsatzKarteDialog::OnProductChosen() {
  namespace rules = umsatz_karte_rules;
  const CProdukt produkt =
      doc_->Databases.Produkte.GetByNumber(FromQString(ui_->orderNumberCombo->currentText()));
  const rules::ProductFigures figures =
      rules::FiguresOfChosenProduct(produkt, working_, IsNewCard());
  if (figures == rules::ProductFigures::kTake ||
      (figures == rules::ProductFigures::kAsk &&
       Platform::GetPrompts().AskYesNo(rules::kProductFiguresQuestion,
                                       rules::kProductFiguresCaption))) {
    const rules::FigureTexts texts = rules::ProductFigureTexts(produkt);
    showing_ = true;
    ui_->priceEdit->setText(ToQString(texts.price));
    ui_->useUpDaysEdit->setText(ToQString(texts.useUpDays));
    showing_ = false;
  }
  ShowPurchaseHistory();
  UpdateState(true);
}

void CUmsatzKarteDialog::OnProductSearch() {
  const CDatabaseSet& db = doc_->Databases;
  CAuswahlDialog dialog("Produkt suchen ...", db,
                        db.Produkte.GetByNumber(FromQString(ui_->orderNumberCombo->currentText())),
                        kAllProducts, this);
  dialog.SetPrompt("Bitte wählen Sie das Produkt aus, dem dieser Umsatz zugeordnet werden soll:");
  if (dialog.DoModal() != CAuswahlDialog::kIdOk) return;
  {
    const QSignalBlocker blocker(ui_->orderNumberCombo);
    ui_->orderNumberCombo->setCurrentIndex(
        ui_->orderNumberCombo->findText(ToQString(dialog.GetSelectedProdukt().GetBestellNr())));
  }
  OnProductChosen();
}

void CUmsatzKarteDialog::FilterCards() {
  customersStale_ = true;
  CKarteikarteDialogT::FilterCards();
}

bool CUmsatzKarteDialog::QuerySave() {
  UpdateData(true);
  return SaveWorkingCopy(working_.IsValid());
}

bool CUmsatzKarteDialog::WriteWorkingCopy(const CUmsatz& working) {
  return EditOwnDatabase([&] { StoreWorking(working, CorrectDemoStock(working)); });
}

void CUmsatzKarteDialog::RereadCards(const CUmsatz& preferred, const CUmsatz& fallback) {
  ReloadRecords(preferred, fallback);
}

// A new sale takes its units from the demo stock; a stored sale whose product
// or units changed gives the old units back and takes the new ones, when the
// user agrees.
int CUmsatzKarteDialog::CorrectDemoStock(const CUmsatz& working) {
  return umsatz_demo_stock::Correct(doc_->Databases, IsNewCard() ? nullptr : &GetCurrentRecord(),
                                    working);
}

void CUmsatzKarteDialog::StoreWorking(const CUmsatz& working, int flags) {
  CWaitCursor wait;
  const CUmsatz stored = IsNewCard() ? CUmsatz() : GetCurrentRecord();
  umsatz_karte_rules::StoreSale(doc_->Databases, IsNewCard() ? nullptr : &stored, working, flags);
}

void CUmsatzKarteDialog::NewCard(int mode) {
  RunNewCard([this, mode] {
    return std::make_unique<CUmsatzKarteDialog>(doc_, NewRecord(mode), true);
  });
}

void CUmsatzKarteDialog::ReloadRecords(const CUmsatz& preferred, const CUmsatz& fallback) {
  customersStale_ = true;
  ReloadCards(preferred, fallback);
}

// Puts the product of this sale into the unfinished order; the sale itself
// stays as it is.
void CUmsatzKarteDialog::OnReorder() {
  UpdateData(true);
  const CDatabaseSet& db = doc_->Databases;
  const CKunde kunde = db.Kunden.GetByNumber(CustomerNumberShown());
  const CProdukt produkt =
      db.Produkte.GetByNumber(FromQString(ui_->orderNumberCombo->currentText()));
  const umsatz_karte_rules::Reorder reorder =
      umsatz_karte_rules::PrepareReorder(produkt, kunde, working_.GetEinheiten());
  if (!reorder.taken) {
    Platform::GetPrompts().ShowError(reorder.message, umsatz_karte_rules::kReorderCaption);
    return;
  }
  Platform::GetPrompts().ShowInfo(reorder.message, umsatz_karte_rules::kReorderCaption);
  reorder.order.SavePending();
}

void CUmsatzKarteDialog::OnOrders() { CommandEntries::Run(doc_->Entries.OnBestellungen, *doc_); }

// Records that the sale's customer passed the sold units on to another
// customer: a sale without units for the receiver, and a remark on both.
void CUmsatzKarteDialog::OnGift() {
  if (!QuerySave()) return;
  CDatabaseSet& db = doc_->Databases;
  const std::vector<CKunde> others =
      umsatz_karte_rules::GiftReceivers(db.Kunden, working_.GetKundenNr());
  CAuswahlDialog dialog("Geschenk für einen Kunden ...", others, static_cast<int>(others.size()),
                        CKunde(), this);
  dialog.SetPrompt("Bitte wählen Sie den Kunden aus, dem dieses Produkt geschenkt werden soll:");
  if (dialog.DoModal() != CAuswahlDialog::kIdOk) return;
  const CKunde receiver = dialog.GetSelectedKunde();
  const CKunde giver = db.Kunden.GetByNumber(working_.GetKundenNr());
  const CProdukt product = db.Produkte.GetByNumber(working_.GetBestellNr());
  if (Platform::GetPrompts().Ask(umsatz_karte_rules::GiftQuestion(working_, giver, product, receiver),
                                 umsatz_karte_rules::kGiftCaption, PromptIcon::Information,
                                 PromptButtons::OkCancel) != PromptAnswer::Ok) {
    return;
  }
  const umsatz_karte_rules::Gift made = umsatz_karte_rules::MakeGift(working_, giver, receiver);
  const CUmsatz& given = made.given;
  const CUmsatz stored = GetCurrentRecord();
  const auto change = browser_.Cards().PrepareWrite(GetCurrentCard(), &given);
  const bool written = EditOwnDatabase([&] {
    CWaitCursor wait;
    umsatz_karte_rules::StoreGift(db, stored, made);
  });
  // A refused save leaves the databases as their files hold them, with the
  // sales read back: the cards find their sales there again.
  if (!written) {
    if (browser_.Cards().FinishWrite(change, false)) {
      ShowCard();
    } else {
      ReloadRecords(stored, CUmsatz());
    }
    return;
  }
  saved_ = true;
  ReloadRecords(made.received, given);
}

void CUmsatzKarteDialog::PrintCard() {
  if (!QuerySave()) return;
  std::vector<card_printout::CardBlock> blocks;
  blocks.emplace_back(card_printout::FieldBlock(working_, kAlignLeft, kTitle, 1, kLastField));
  card_printout::Print(kTitle, CStr(), std::move(blocks), this);
}
