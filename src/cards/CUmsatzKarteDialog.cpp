#include "CUmsatzKarteDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "CardPrintout.h"
#include "CUmsatzKundenModel.h"
#include "CardTips.h"
#include "UmsatzDemoStock.h"
#include "UmsatzKarteRules.h"
#include "app/CAuswahlDialog.h"
#include "database/orders/CBestellung.h"
#include "database/slots/DatabaseFlags.h"
#include "desktop/QtText.h"
#include "lists/CommandTable.h"
#include "text/NumberText.h"
#include "records/Rounding.h"
#include "ui/ControlHelpers.h"
#include "ui/DdxHelpers.h"
#include "ui/HelpPages.h"
#include "ui/WindowCaption.h"
#include "ui_CUmsatzKarteDialog.h"
#include "ui/CRefusalSign.h"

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
  BindControls(*ui_);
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
  customers_ = new CUmsatzKundenModel(customerCombo_);
  customerCombo_->setModel(customers_);
  // The list is as wide as its longest number, found without measuring each
  // of the (up to tens of thousands of) entries.
  customerCombo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  priceEdit_->SetFormat(9, 2, false);
  unitsEdit_->SetFormat(9, 2, false);
  useUpDaysEdit_->SetFormat(4, 0, false);
}

void CUmsatzKarteDialog::ConnectFields() {
  for (QLineEdit* edit :
       {static_cast<QLineEdit*>(unitsEdit_), static_cast<QLineEdit*>(priceEdit_),
        static_cast<QLineEdit*>(useUpDaysEdit_), static_cast<QLineEdit*>(remarksEdit_)}) {
    connect(edit, &QLineEdit::textChanged, this, [this] { OnFieldChanged(); });
  }
  connect(remarksEdit_, &CAutoEdit::Completed, this, [this] { OnFieldChanged(); });
  connect(appointmentCombo_, &QComboBox::currentIndexChanged, this, [this] { OnFieldChanged(); });
  connect(purchaseDate_, &QDateTimeEdit::dateTimeChanged, this, [this] { OnFieldChanged(); });
  connect(receivedCheck_, &QCheckBox::toggled, this, [this] { OnFieldChanged(); });
  connect(customerCombo_, &QComboBox::currentIndexChanged, this, [this] {
    if (!showing_) OnCustomerChosen();
  });
  connect(orderNumberCombo_, &QComboBox::currentIndexChanged, this, [this] {
    if (!showing_) OnProductChosen();
  });
  OnClicked(kCustomerSearch, [this] { OnCustomerSearch(); });
  OnClicked(kProductSearch, [this] { OnProductSearch(); });
  OnClicked(kReorder, [this] { OnReorder(); });
  OnClicked(kOrders, [this] { OnOrders(); });
  OnClicked(kContinue, [this] { NewCard(kNewContinued); });
  OnClicked(kGift, [this] { OnGift(); });
  OnClicked(kAppointmentCard, [this] { OnAppointmentCard(); });
}

bool CUmsatzKarteDialog::OnInitDialog() {
  CKarteikarteDialog::OnInitDialog();
  SetUntintedIds({1145, 1157, 1146, 1147, 1134, 1136, 1137, kTotal});
  SetStaticIcon(this, kWarning, 169);
  SetupIconsAndTips();
  remarksEdit_->SetCandidates(umsatz_karte_rules::Remarks(doc_->Databases.Umsaetze));
  const QString currency = ToQString(GlobalConstants::Get().CurrencySuffix);
  for (QLabel* label : {priceCurrency_, totalCurrency_}) label->setText(currency);
  FillProductNumbers();
  ShowCard();
  return true;
}

// The order numbers of every product. The list is as wide as its longest
// number, taken while filling: measuring each of the (up to tens of
// thousands of) entries took most of the card's opening at large data.
void CUmsatzKarteDialog::FillProductNumbers() {
  QComboBox* combo = orderNumberCombo_;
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
  SetButtonIcon(this, kCustomerSearch, 231);
  SetButtonIcon(this, kProductSearch, 231);
  SetButtonIcon(this, kOrders, 232);
  SetButtonIcon(this, kContinue, 243);
  SetButtonIcon(this, kGift, 244);
  tips_.AddControlTool(kCustomerSearch, QStringLiteral("Kunden suchen"));
  tips_.AddControlTool(kProductSearch, QStringLiteral("Produkt suchen"));
  tips_.AddControlTool(kGift, QStringLiteral("Geschenk für einen Kunden"));
  tips_.AddControlTool(kOrders, CommandTip(CommandId::kBestellungen));
  tips_.AddControlTool(kAppointmentCard, CommandTip(CommandId::kTerminservicekarte));
  tips_.AddControlTool(kContinue, CommandTip(CommandId::kUmsatzFortsetzen));
}

void CUmsatzKarteDialog::ShowHelp() { OpenHelpTopic(this, QString::fromLatin1(kHelpTopic)); }

// The customer numbers are read once per card-set build; the sale's own
// customer stays choosable while its card is shown even when the data
// filter leaves it out, so showing the card never changes the sale.
void CUmsatzKarteDialog::FillCustomerCombo() {
  const QSignalBlocker blocker(customerCombo_);
  if (customersStale_) {
    customers_->SetNumbers(umsatz_karte_rules::FilteredCustomerNumbers(doc_->Databases));
    customersStale_ = false;
  }
  customers_->SetExtra(customers_->Entries().ExtraFor(GetCurrentRecord().GetKundenNr()));
  customerCombo_->setMinimumContentsLength(customers_->LongestText());
}

// The number of the chosen entry; 0 while none is chosen.
int CUmsatzKarteDialog::CustomerNumberShown() const {
  return customers_->Entries().NumberAt(customerCombo_->currentIndex());
}

void CUmsatzKarteDialog::FillAppointmentCombo(int kundenNr) {
  QComboBox* combo = appointmentCombo_;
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
  SetButtonIcon(this, kAppointmentCard, choice.anyDone ? 282 : 281);
}

void CUmsatzKarteDialog::ShowPurchaseHistory() {
  history_->setText(ToQString(umsatz_karte_rules::PurchaseHistoryText(
      doc_->Databases, CustomerNumberShown(), FromQString(orderNumberCombo_->currentText()))));
}

void CUmsatzKarteDialog::DoDataExchange(CDataExchange& dx) {
  ExchangeCustomer(dx);
  ExchangeProduct(dx);
  ExchangeAppointment(dx);
  CDatum date = working_.GetKaufDatum();
  DDX_DatePicker(dx, this, kPurchaseDate, date, QStringLiteral("dd.MM.yyyy"), true);
  working_.SetKaufDatum(date);
  ExchangeAmounts(dx);
  unsigned char received = working_.GetBetragErhalten() ? 1 : 0;
  DDX_CheckByte(dx, this, kReceived, received);
  working_.SetBetragErhalten(received != 0);
  CStr remarks = working_.GetBemerkungen();
  DDX_TextTrim(dx, this, kRemarks, remarks, kMaxRemarkChars);
  working_.SetBemerkungen(remarks);
}

// Saving takes the chosen customer (see umsatz_karte_rules::ChooseCustomer).
void CUmsatzKarteDialog::ExchangeCustomer(CDataExchange& dx) {
  QComboBox* combo = customerCombo_;
  if (!dx.save) {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(customers_->RowOfNumber(working_.GetKundenNr()));
  } else {
    umsatz_karte_rules::ChooseCustomer(working_, doc_->Databases.Kunden, CustomerNumberShown());
  }
  customerStatus_->setText(ToQString(working_.GetFieldText(kStatusField)));
  salutation_->setText(ToQString(working_.GetFieldText(kSalutationField)));
  firstName_->setText(ToQString(working_.GetVorname()));
  lastName_->setText(ToQString(working_.GetNachname()));
}

// Saving takes the chosen product (see umsatz_karte_rules::ChooseProduct).
void CUmsatzKarteDialog::ExchangeProduct(CDataExchange& dx) {
  QComboBox* combo = orderNumberCombo_;
  const CStr shown = FromQString(combo->currentText());
  if (!dx.save) {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(combo->findText(ToQString(working_.GetBestellNr())));
  } else if (combo->currentIndex() >= 0) {
    umsatz_karte_rules::ChooseProduct(working_, doc_->Databases.Produkte, shown);
  }
  articleName_->setText(ToQString(working_.GetArtikelBezeichnung()));
  groupNumber_->setText(ToQString(working_.GetFieldText(kGroupField)));
  groupName_->setText(ToQString(working_.GetGruppenBezeichnung()));
}

// Each entry stands for its exact date-time, so the sale gets back the
// seconds of its appointment.
void CUmsatzKarteDialog::ExchangeAppointment(CDataExchange& dx) {
  QComboBox* combo = appointmentCombo_;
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
  DDX_Double(dx, unitsEdit_, value);
  working_.SetEinheiten(value);
  value = working_.GetVerkaufsPreis();
  DDX_Double(dx, priceEdit_, value);
  working_.SetVerkaufsPreis(value);
  if (dx.save) umsatz_karte_rules::TakeTotal(working_);
  total_->setText(ToQString(working_.GetFieldText(kTotalField)));
  std::int16_t days = working_.GetVerbrauchsDauer();
  DDX_Short(dx, useUpDaysEdit_, days);
  working_.SetVerbrauchsDauer(days);
}

void CUmsatzKarteDialog::ShowCard() {
  working_ = browser_.ShowCurrent();
  if (IsNewCard()) {
    SetStaticIcon(this, kPicture, 263);
  } else if (auto* picture = Control<QLabel>(kPicture)) {
    picture->clear();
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
  if (auto* warning = Control<QLabel>(kWarning)) warning->setVisible(controls.warning);
  UpdateButtons(valid, browser_.DiffersFromShown(working_), full);
  Control<QWidget>(kReorder)->setEnabled(controls.reorder);
  Control<QWidget>(kAppointmentCard)->setEnabled(controls.appointmentCard);
  Control<QWidget>(kOrders)->setEnabled(controls.orders);
  Control<QWidget>(kContinue)->setEnabled(controls.continueSale);
  Control<QWidget>(kGift)->setEnabled(controls.gift);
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
    const QSignalBlocker blocker(customerCombo_);
    customerCombo_->setCurrentIndex(
        customers_->RowOfNumber(dialog.GetSelectedKunde().GetKundenNr()));
  }
  OnCustomerChosen();
}

// The price and the use-up days follow the product as the cards' core
// decides (umsatz_karte_rules::FiguresOfChosenProduct).
void CUmsatzKarteDialog::OnProductChosen() {
  namespace rules = umsatz_karte_rules;
  const CProdukt produkt =
      doc_->Databases.Produkte.GetByNumber(FromQString(orderNumberCombo_->currentText()));
  const rules::ProductFigures figures =
      rules::FiguresOfChosenProduct(produkt, working_, IsNewCard());
  if (figures == rules::ProductFigures::kTake ||
      (figures == rules::ProductFigures::kAsk &&
       Platform::GetPrompts().AskYesNo(rules::kProductFiguresQuestion,
                                       rules::kProductFiguresCaption))) {
    const rules::FigureTexts texts = rules::ProductFigureTexts(produkt);
    showing_ = true;
    priceEdit_->setText(ToQString(texts.price));
    useUpDaysEdit_->setText(ToQString(texts.useUpDays));
    showing_ = false;
  }
  ShowPurchaseHistory();
  UpdateState(true);
}

void CUmsatzKarteDialog::OnProductSearch() {
  const CDatabaseSet& db = doc_->Databases;
  CAuswahlDialog dialog("Produkt suchen ...", db,
                        db.Produkte.GetByNumber(FromQString(orderNumberCombo_->currentText())),
                        kAllProducts, this);
  dialog.SetPrompt("Bitte wählen Sie das Produkt aus, dem dieser Umsatz zugeordnet werden soll:");
  if (dialog.DoModal() != CAuswahlDialog::kIdOk) return;
  {
    const QSignalBlocker blocker(orderNumberCombo_);
    orderNumberCombo_->setCurrentIndex(
        orderNumberCombo_->findText(ToQString(dialog.GetSelectedProdukt().GetBestellNr())));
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
  const CProdukt produkt = db.Produkte.GetByNumber(FromQString(orderNumberCombo_->currentText()));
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
