#include "CKundenKarteDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

#include "CKennzahlZeile.h"
#include "CKinderDialog.h"
#include "CKundenDruckDialog.h"
#include "CKundenNrModel.h"
#include "CNeuerKundeDialog.h"
#include "CUmsatzKarteDialog.h"
#include "CardListColumns.h"
#include "IndicatorTable.h"
#include "KundenExchange.h"
#include "KundenKarteColumns.h"
#include "KundenKartePrintout.h"
#include "KundenKarteRules.h"
#include "app/CAuswahlDialog.h"
#include "app/CBeobachtungszeitraumDialog.h"
#include "app/CMailRecipients.h"
#include "desktop/QtText.h"
#include "lists/CommandTable.h"
#include "ui/CAutoEdit.h"
#include "ui/CRefusalSign.h"
#include "ui/CSortListCtrl.h"
#include "ui/ControlHelpers.h"
#include "ui/DdxHelpers.h"
#include "ui/HelpPages.h"
#include "ui/ScreenFit.h"
#include "ui/WindowCaption.h"
#include "ui_CKundenKarteDialog.h"

namespace {

constexpr const char* kSection = "KunDlg";
constexpr const char* kDateFormat = "dd.MM.yyyy";

constexpr int kMaxChars = CKundenKarteDialog::kMaxChars;

struct TextField {
  QWidget* control;
  const CStr& (CKunde::*get)() const;
  void (CKunde::*set)(const CStr&);
  int maxChars;
};

std::array<TextField, 15> TextFields(const Ui::CKundenKarteDialog& f) {
  return {{
      {f.firstNameEdit, &CKunde::GetVorname, &CKunde::SetVorname, kMaxChars},
      {f.lastNameEdit, &CKunde::GetNachname, &CKunde::SetNachname, kMaxChars},
      {f.birthNameEdit, &CKunde::GetGeburtsname, &CKunde::SetGeburtsname, kMaxChars},
      {f.streetEdit, &CKunde::GetStrasse, &CKunde::SetStrasse, kMaxChars},
      {f.postcodeEdit, &CKunde::GetPlz, &CKunde::SetPlz, kMaxChars},
      {f.townEdit, &CKunde::GetOrt, &CKunde::SetOrt, kMaxChars},
      {f.privatePhoneEdit, &CKunde::GetTelefon1, &CKunde::SetTelefon1, kMaxChars},
      {f.mobilePhoneEdit, &CKunde::GetTelefon2, &CKunde::SetTelefon2, kMaxChars},
      {f.workPhoneEdit, &CKunde::GetTelefon3, &CKunde::SetTelefon3, kMaxChars},
      {f.emailEdit, &CKunde::GetEmail, &CKunde::SetEmail, kMaxChars},
      {f.jobEdit, &CKunde::GetBeruf, &CKunde::SetBeruf, kMaxChars},
      {f.partnerFirstNameEdit, &CKunde::GetPartnerVorname, &CKunde::SetPartnerVorname, kMaxChars},
      {f.partnerLastNameEdit, &CKunde::GetPartnerNachname, &CKunde::SetPartnerNachname, kMaxChars},
      {f.contactEdit, &CKunde::GetKontakt, &CKunde::SetKontakt, kMaxChars},
      {f.remarksEdit, &CKunde::GetBemerkungen, &CKunde::SetBemerkungen,
       CKundenKarteDialog::kMaxRemarkChars},
  }};
}

struct DateField {
  QDateTimeEdit* picker;
  QCheckBox* check;
  const CDatum& (CKunde::*get)() const;
  void (CKunde::*set)(const CDatum&);
};

std::array<DateField, 9> DateFields(const Ui::CKundenKarteDialog& f) {
  return {{
      {f.birthdayPicker, f.birthdayCheck, &CKunde::GetGeburtsdatum, &CKunde::SetGeburtsdatum},
      {f.partnerBirthdayPicker, f.partnerBirthdayCheck, &CKunde::GetPartnerGeburtsdatum,
       &CKunde::SetPartnerGeburtsdatum},
      {f.weddingDayPicker, f.weddingDayCheck, &CKunde::GetHochzeitsdatum,
       &CKunde::SetHochzeitsdatum},
      {f.lastContactPicker, f.lastContactCheck, &CKunde::GetLetzterKontakt,
       &CKunde::SetLetzterKontakt},
      {f.nextContactPicker, f.nextContactCheck, &CKunde::GetNaechsterKontakt,
       &CKunde::SetNaechsterKontakt},
      {f.customerSincePicker, f.customerSinceCheck, &CKunde::GetKundeSeit, &CKunde::SetKundeSeit},
      {f.taDatePicker, f.taDateCheck, &CKunde::GetTaDatum, &CKunde::SetTaDatum},
      {f.gvDatePicker, f.gvDateCheck, &CKunde::GetGvDatum, &CKunde::SetGvDatum},
      {f.gpDatePicker, f.gpDateCheck, &CKunde::GetGpDatum, &CKunde::SetGpDatum},
  }};
}

// The read-only edits of the appointments and vacations show customer
// fields 27 to 31.
constexpr int kFirstDerivedField = 27;

std::array<QLineEdit*, 5> DerivedEdits(const Ui::CKundenKarteDialog& f) {
  return {f.lastAppointmentEdit, f.fixedAppointmentEdit, f.plannedAppointmentEdit,
          f.lastVacationEdit, f.nextVacationEdit};
}

using kunden_karte::kChildColumns;
using kunden_karte::kIndicatorColumns;
using kunden_karte::kPurchaseColumns;

// An OK/Cancel question with the information icon; true on OK.
bool AskToTakeOver(const CStr& text, const CStr& caption) {
  return Platform::GetPrompts().Ask(text, caption, PromptIcon::Information,
                                    PromptButtons::OkCancel) == PromptAnswer::Ok;
}

using kunden_karte_rules::LinkText;

}  // namespace

CKundenKarteDialog::CKundenKarteDialog(CPelkDoc* doc, const CKunde& kunde, bool isNew)
    : CKarteikarteDialogT(kTemplateId, doc, kunde, isNew),
      ui_(std::make_unique<Ui::CKundenKarteDialog>()) {
  ui_->setupUi(CardArea());
  setWindowTitle(QStringLiteral("Kundenkarteikarte"));
  ui_->customerNumberEdit->SetFormat(5, 0, false);
  partnerNumbers_ = new CKundenNrModel(this);
  QComboBox* partner = PartnerCombo();
  partner->setModel(partnerNumbers_);
  // The entries are never measured one by one: there may be 90000.
  partner->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  partner->setMinimumContentsLength(6);
  FitHeights();
  LoadCards(kunde);
  ConnectControls();
}

CKundenKarteDialog::~CKundenKarteDialog() = default;

// The card fits a screen of 1024 pixels: the remarks and lists get a
// height that shows a few lines each (the key figures exactly their rows,
// once their columns are in).
void CKundenKarteDialog::FitHeights() {
  ui_->remarksEdit->setMaximumHeight(110);
  ui_->childrenList->setMaximumHeight(130);
  ui_->purchasesList->setMaximumHeight(180);
}

QComboBox* CKundenKarteDialog::PartnerCombo() const { return ui_->partnerCombo; }

// ---------------------------------------------------------------------------
// Set-up

bool CKundenKarteDialog::OnInitDialog() {
  showing_ = true;
  const std::array<QLineEdit*, 5> derived = DerivedEdits(*ui_);
  SetUntinted({Slider(), ui_->partnerFirstNameEdit, ui_->partnerLastNameEdit, derived[0],
               derived[1], derived[2], derived[3], derived[4]});
  CKarteikarteDialog::OnInitDialog();
  SetIconsAndTips();
  AddCandidates();
  FillCombo(ui_->statusCombo, GlobalConstants::Get().CustomerStatusNames);
  InsertColumns();
  KeepFiguresWhole();
  TakeCustomerNumbers();
  UpdateSlider();
  ShowCard();
  return true;
}

void CKundenKarteDialog::SetIconsAndTips() {
  for (const auto& [button, icon] :
       std::array<std::pair<QPushButton*, int>, 3>{{{ui_->sendMailButton, 258},
                                                    {ui_->partnerSearchButton, 231},
                                                    {ui_->customerAnalysisButton, 230}}}) {
    SetButtonIcon(button, icon);
  }
  SetButtonIcon(ui_->periodsButton, 288);
  SetNewCardButton(261, QStringLiteral("Neuen Kunden anlegen"));
  tips_.AddControlTool(ui_->partnerSearchButton, QStringLiteral("Kunden suchen"));
  tips_.AddControlTool(ui_->skinAnalysisButton, QStringLiteral("Hautbildanalysedialog anzeigen"));
  tips_.AddControlTool(ui_->nutritionAnalysisButton,
                       QStringLiteral("Ernährungsanalysedialog anzeigen"));
  for (const auto& [button, command] : std::array<std::pair<QPushButton*, int>, 4>{
           {{ui_->sendMailButton, CommandId::kNachricht},
            {ui_->appointmentCardButton, CommandId::kTerminservicekarte},
            {ui_->customerAnalysisButton, CommandId::kKundenanalyse},
            {ui_->periodsButton, CommandId::kBeobachtungszeitraum}}}) {
    if (const CommandInfo* info = CommandTable::Find(command)) {
      tips_.AddControlToolRes(button, QString::fromUtf8(info->prompt));
    }
  }
  SetStaticIcon(HeadingIcon(), IsNewCard() ? 261 : 257);
  SetStaticIcon(WarningIcon(), 169);
  WarningIcon()->hide();
}

// The candidates of the ten completing edits, gathered once from all
// customers and children; the children's and partners' edits share those of
// the customers' names.
void CKundenKarteDialog::AddCandidates() {
  namespace rules = kunden_karte_rules;
  CAutoEdit* const edits[rules::kCompletingEdits] = {
      ui_->firstNameEdit, ui_->lastNameEdit, ui_->streetEdit, ui_->postcodeEdit,
      ui_->townEdit,      ui_->jobEdit,      ui_->contactEdit};
  auto candidates = rules::GatherCandidates(doc_->Databases);
  for (int i = 0; i < rules::kCompletingEdits; ++i) edits[i]->SetCandidates(std::move(candidates[i]));
  ui_->birthNameEdit->CopyCandidates(*ui_->lastNameEdit);
  ui_->partnerLastNameEdit->CopyCandidates(*ui_->lastNameEdit);
  ui_->partnerFirstNameEdit->CopyCandidates(*ui_->firstNameEdit);
}

// However little room the screen leaves the card, its edits of figures keep
// the width of their longest figure: a phone number of a five-digit area code
// and seven digits, a business number with a two-digit extension besides.
void CKundenKarteDialog::KeepFiguresWhole() {
  const QString fiveDigits = QStringLiteral("00000");
  HoldTextWhole(ui_->customerNumberEdit, fiveDigits);
  HoldTextWhole(ui_->postcodeEdit, fiveDigits);
  for (QLineEdit* phone : {ui_->privatePhoneEdit, ui_->mobilePhoneEdit}) {
    HoldTextWhole(phone, QStringLiteral("00000 0000000"));
  }
  HoldTextWhole(ui_->workPhoneEdit, QStringLiteral("00000 000000-00"));
}

void CKundenKarteDialog::InsertColumns() {
  CSortListCtrl* children = ui_->childrenList;
  InsertCardListColumns(children, kChildColumns);
  children->GetSortKeys().Set(11, 12, 0, 1, 1, 1);
  children->SetTypeAheadColumn(0);
  children->SetSingleSelection(true);
  children->LoadLayout(kSection, "KinList");

  CSortListCtrl* purchases = ui_->purchasesList;
  InsertCardListColumns(purchases, kPurchaseColumns);
  purchases->GetSortKeys().Set(12, 6, 0, -1, 1, 1);
  purchases->SetTypeAheadColumn(1);
  purchases->SetSingleSelection(true);
  purchases->SetTintedBkColor();
  purchases->LoadLayout(kSection, "KaufList");

  CSortListCtrl* indicators = ui_->indicatorsList;
  InsertCardListColumns(indicators, kIndicatorColumns);
  indicators->GetSortKeys().Set(0, 0, 0, 1, 1, 1);
  indicators->SetTintedBkColor();
  indicators->LoadLayout(kSection, "PiList");
  indicators->setFixedHeight(screen_fit::RowsHeight(indicators, indicator_table::kRowCount));
}

void CKundenKarteDialog::ConnectControls() {
  for (QLineEdit* edit : CardArea()->findChildren<QLineEdit*>()) {
    if (edit->isReadOnly() || edit->parent() == PartnerCombo()) continue;
    connect(edit, &QLineEdit::textEdited, this, [this] { OnFieldChanged(); });
    if (auto* autoEdit = qobject_cast<CAutoEdit*>(edit)) {
      connect(autoEdit, &CAutoEdit::Completed, this, [this] { OnFieldChanged(); });
    }
  }
  connect(ui_->remarksEdit, &QPlainTextEdit::textChanged, this, [this] { OnFieldChanged(); });
  connect(ui_->statusCombo, &QComboBox::activated, this, [this] { OnFieldChanged(); });
  OnClicked(ui_->secretCheck, [this] { OnFieldChanged(); });
  for (const DateField& field : DateFields(*ui_)) {
    connect(field.picker, &QDateTimeEdit::dateTimeChanged, this, [this] { OnFieldChanged(); });
    connect(field.check, &QCheckBox::clicked, this, [this] { OnFieldChanged(); });
  }
  ConnectSalutation(ui_->maleCheck, ui_->femaleCheck);
  ConnectSalutation(ui_->partnerMaleCheck, ui_->partnerFemaleCheck);
  connect(PartnerCombo(), &QComboBox::activated, this, [this] { OnPartnerChanged(); });
  OnClicked(ui_->partnerSearchButton, [this] { OnPartnerSearch(); });
  OnClicked(ui_->sendMailButton, [this] { OnSendMail(); });
  OnClicked(ui_->skinAnalysisButton, [this] { OnSkinAnalysis(); });
  OnClicked(ui_->nutritionAnalysisButton, [this] { OnNutritionAnalysis(); });
  OnClicked(ui_->periodsButton, [this] { OnObservationPeriod(); });
  OnClicked(ui_->appointmentCardButton, [this] { OnAppointmentCard(); });
  OnClicked(ui_->customerAnalysisButton, [this] { OnCustomerAnalysis(); });
  OnClicked(ui_->addChildButton, [this] { OnAddChild(); });
  OnClicked(ui_->editChildButton, [this] { OnEditChild(); });
  OnClicked(ui_->deleteChildButton, [this] { OnDeleteChild(); });
  CSortListCtrl* children = ui_->childrenList;
  connect(children, &CSortListCtrl::ColumnClicked, this,
          [this](int column) { OnChildColumnClick(column); });
  connect(children, &CSortListCtrl::ListClicked, this,
          [this](Qt::MouseButton, bool doubleClick) { OnChildListNotify(doubleClick); });
  connect(children, &CSortListCtrl::ItemChanged, this, [this] { OnChildListNotify(false); });
  CSortListCtrl* purchases = ui_->purchasesList;
  connect(purchases, &CSortListCtrl::ColumnClicked, this,
          [this](int column) { OnPurchaseColumnClick(column); });
  connect(purchases, &CSortListCtrl::ListClicked, this,
          [this](Qt::MouseButton button, bool doubleClick) {
            if (doubleClick) OnPurchaseDblClk(button == Qt::RightButton);
          });
}

// ---------------------------------------------------------------------------
// Showing a card

void CKundenKarteDialog::ShowCard() {
  showing_ = true;
  working_ = browser_.ShowCurrent();
  SetWindowCaption(this, ToQString(kunden_karte_rules::CardCaption(working_, IsNewCard())));
  ShowLinkCounts();
  ShowAnalysisIcons();
  FillChildrenList();
  FillPartnerCombo();
  FillPurchaseList();
  FillIndicators();
  UpdateData(false);
  showing_ = false;
  UpdateControls(false);
  ScrollRemarksToEnd();
}

void CKundenKarteDialog::ShowLinkCounts() {
  const kunden_karte_rules::CustomerLinks links =
      kunden_karte_rules::CountLinks(doc_->Databases, working_.GetKundenNr());
  SetLinkCount(links.Total());
  ui_->salesLinksLabel->setText(ToQString(LinkText(links.sales, "Umsatzdatenlink")));
  ui_->appointmentLinksLabel->setText(ToQString(LinkText(links.appointments, "Termindatenlink")));
  SetButtonIcon(ui_->appointmentCardButton, links.appointments > 0 ? 282 : 281);
}

void CKundenKarteDialog::ShowAnalysisIcons() {
  const kunden_karte_rules::HeldAnalyses held = kunden_karte_rules::AnalysesOf(working_);
  SetButtonIcon(ui_->skinAnalysisButton, held.skin ? 248 : 247);
  SetButtonIcon(ui_->nutritionAnalysisButton, held.nutrition ? 250 : 249);
}

void CKundenKarteDialog::FillChildrenList() {
  const bool wasShowing = std::exchange(showing_, true);
  kinder_ = doc_->Databases.GetKinderOfKunde(GetCurrentRecord().GetKundenNr());
  ui_->childrenList->FillList(kinder_, static_cast<int>(kinder_.size()), -1);
  ui_->childrenBox->setTitle(
      ToQString(kunden_karte_rules::ChildrenCaption(static_cast<int>(kinder_.size()))));
  showing_ = wasShowing;
}

void CKundenKarteDialog::TakeCustomerNumbers() {
  const CKundeArray& kunden = doc_->Databases.Kunden;
  std::vector<int> numbers;
  numbers.reserve(static_cast<std::size_t>(kunden.GetCount()));
  for (int i = 0; i < kunden.GetCount(); ++i) numbers.push_back(kunden.At(i).GetKundenNr());
  const int shown = ShownKundenNr(PartnerCombo(), *partnerNumbers_);
  partnerNumbers_->SetNumbers(std::move(numbers));
  SelectKundenNr(PartnerCombo(), *partnerNumbers_, shown);
}

// Every customer but the working one and the children's own customers.
void CKundenKarteDialog::FillPartnerCombo() {
  QComboBox* combo = PartnerCombo();
  const bool nothingShown = combo->currentIndex() < 0;
  const int shown = ShownKundenNr(combo, *partnerNumbers_);
  partnerNumbers_->SetExcluded(kunden_karte_rules::PartnerExcluded(working_, kinder_));
  if (nothingShown) {
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(-1);
  } else {
    SelectKundenNr(combo, *partnerNumbers_, shown);
  }
}

void CKundenKarteDialog::FillPurchaseList() {
  const CDatabaseSet& db = doc_->Databases;
  kaeufe_ = db.GetKaufListeOfKunde(working_.GetKundenNr(), CDatabaseData::kDataFilter);
  ui_->purchasesList->FillList(kaeufe_, static_cast<int>(kaeufe_.size()), -1);
  ui_->purchasesBox->setTitle(ToQString(kunden_karte_rules::PurchasesCaption(db)));
}

// The rows follow the current periods, so after the periods changed the
// titles name the periods the figures belong to.
void CKundenKarteDialog::FillIndicators() {
  const CDatabaseSet& db = doc_->Databases;
  indicatorRows_ = CKennzahlZeile::RowsOf(working_, db.BZR1, db.BZR2);
  ui_->indicatorsList->FillList(indicatorRows_, static_cast<int>(indicatorRows_.size()), -1);
}

void CKundenKarteDialog::ScrollRemarksToEnd() {
  QScrollBar* bar = ui_->remarksEdit->verticalScrollBar();
  bar->setValue(bar->maximum());
}

// ---------------------------------------------------------------------------
// Data exchange

void CKundenKarteDialog::DoDataExchange(CDataExchange& dx) {
  int number = working_.GetKundenNr();
  DDX_Int(dx, ui_->customerNumberEdit, number);
  int status = working_.GetStatus();
  DDX_StatusCombo(dx, ui_->statusCombo, status);
  std::int8_t anrede = working_.GetAnrede();
  DDX_Salutation(dx, ui_->maleCheck, ui_->femaleCheck, anrede);
  auto secret = static_cast<unsigned char>(working_.GetGeheimnummern());
  DDX_CheckByte(dx, ui_->secretCheck, secret);
  std::int8_t partnerAnrede = working_.GetPartnerAnrede();
  DDX_Salutation(dx, ui_->partnerMaleCheck, ui_->partnerFemaleCheck, partnerAnrede);
  ExchangeTexts(dx);
  ExchangeDates(dx);
  ExchangePartner(dx);
  ShowDerivedTexts();
  if (!dx.save) return;
  working_.SetKundenNr(number);
  working_.SetStatus(status);
  working_.SetAnrede(anrede);
  working_.SetGeheimnummern(static_cast<std::int8_t>(secret));
  working_.SetPartnerAnrede(partnerAnrede);
}

void CKundenKarteDialog::ExchangeTexts(CDataExchange& dx) {
  for (const TextField& field : TextFields(*ui_)) {
    CStr text = (working_.*field.get)();
    DDX_TextTrim(dx, field.control, text, field.maxChars);
    if (dx.save) (working_.*field.set)(text);
  }
}

void CKundenKarteDialog::ExchangeDates(CDataExchange& dx) {
  for (const DateField& field : DateFields(*ui_)) {
    CDatum date = (working_.*field.get)();
    DDX_DatePicker(dx, field.picker, field.check, date, QString::fromLatin1(kDateFormat), true);
    if (dx.save) (working_.*field.set)(date);
  }
}

void CKundenKarteDialog::ExchangePartner(CDataExchange& dx) {
  int partner = working_.GetPartnerNr();
  DDX_KundenNrCombo(dx, PartnerCombo(), *partnerNumbers_, partner);
  if (dx.save) working_.SetPartnerNr(partner);
}

void CKundenKarteDialog::ShowDerivedTexts() {
  int field = kFirstDerivedField;
  for (QLineEdit* edit : DerivedEdits(*ui_)) {
    edit->setText(ToQString(working_.GetFieldText(field++)));
  }
}

// ---------------------------------------------------------------------------
// Validation and enabling

bool CKundenKarteDialog::IsDuplicateNumber() const {
  return kunden_karte_rules::IsDuplicateNumber(doc_->Databases.Kunden, working_,
                                               GetCurrentRecord());
}

void CKundenKarteDialog::UpdateControls(bool read) {
  if (read) UpdateData(true);
  const CDatabaseSet& db = doc_->Databases;
  const CommandEntries& entries = doc_->Entries;
  kunden_karte_rules::CustomerCardState state;
  state.isNew = IsNewCard();
  state.childrenFull = db.Kinder.IsFull();
  state.childMarked = ui_->childrenList->GetSelectionMark() >= 0;
  state.analysisOffered = static_cast<bool>(entries.RunKundenAnalyse);
  state.skinOffered = static_cast<bool>(entries.OpenSkinAnalysis);
  state.nutritionOffered = static_cast<bool>(entries.OpenNutritionAnalysis);
  state.partnerBirthdayOn = ui_->partnerBirthdayCheck->isChecked();
  const kunden_karte_rules::CustomerControls controls =
      kunden_karte_rules::ControlsFor(db.Kunden, working_, GetCurrentRecord(), state);
  WarningIcon()->setVisible(controls.warning);
  UpdateButtons(controls.valid, browser_.DiffersFromShown(working_), db.Kunden.IsFull());
  ui_->appointmentCardButton->setEnabled(controls.appointments);
  ui_->customerAnalysisButton->setEnabled(controls.analysis);
  ui_->periodsButton->setEnabled(controls.periods);
  ui_->skinAnalysisButton->setEnabled(controls.skin);
  ui_->nutritionAnalysisButton->setEnabled(controls.nutrition);
  ui_->sendMailButton->setEnabled(controls.sendMail);
  for (QWidget* control : std::initializer_list<QWidget*>{
           ui_->partnerMaleCheck, ui_->partnerFemaleCheck, ui_->partnerFirstNameEdit,
           ui_->partnerLastNameEdit, ui_->partnerBirthdayPicker, ui_->partnerBirthdayCheck}) {
    control->setEnabled(controls.ownPartnerData);
  }
  ui_->partnerBirthdayPicker->setEnabled(controls.partnerBirthday);
  ui_->addChildButton->setEnabled(controls.addChild);
  ui_->editChildButton->setEnabled(controls.editChild);
  ui_->deleteChildButton->setEnabled(controls.deleteChild);
}

void CKundenKarteDialog::OnFieldChanged() {
  if (showing_) return;
  UpdateControls(true);
}

void CKundenKarteDialog::ConnectSalutation(QCheckBox* male, QCheckBox* female) {
  OnClicked(male, [this, male, female] { OnSalutationClicked(male, female); });
  OnClicked(female, [this, male, female] { OnSalutationClicked(female, male); });
}

void CKundenKarteDialog::OnSalutationClicked(QCheckBox* clicked, QCheckBox* other) {
  if (clicked->isChecked()) other->setChecked(false);
  OnFieldChanged();
}

// ---------------------------------------------------------------------------
// Saving

// The other cards show their customers as stored: a partner's data that the
// save passed on are on their cards at once.
bool CKundenKarteDialog::QuerySave() {
  UpdateData(true);
  const bool savedBefore = saved_;
  saved_ = false;
  const bool done = SaveWorkingCopy(IsWorkingValid());
  const bool wrote = saved_;
  saved_ = saved_ || savedBefore;
  if (wrote) {
    TakeCustomerNumbers();
    FillPartnerCombo();
  }
  return done;
}

bool CKundenKarteDialog::DeleteCard() {
  const bool deleted = CKarteikarteDialogT::DeleteCard();
  if (deleted) {
    TakeCustomerNumbers();
    FillPartnerCombo();
  }
  return deleted;
}

void CKundenKarteDialog::ReloadRecords(const CKunde& preferred, const CKunde& alternative) {
  TakeCustomerNumbers();
  ReloadCards(preferred, alternative);
}

void CKundenKarteDialog::OnCancel() {
  ui_->indicatorsList->SaveLayout(kSection, "PiList");
  ui_->childrenList->SaveLayout(kSection, "KinList");
  ui_->purchasesList->SaveLayout(kSection, "KaufList");
  CKarteikarteDialog::OnCancel();
}

void CKundenKarteDialog::ShowHelp() {
  OpenHelpTopic(this, QStringLiteral("/kundenkarteikarte.htm"));
}

// The card as shown after the save question, with the sections the user
// chooses (kept for the next printout).
void CKundenKarteDialog::PrintCard() {
  if (!QuerySave()) return;
  CKundenDruckDialog options(kunden_karte_printout::LoadMask(), this);
  if (options.DoModal() != kIdOk) return;
  const int mask = options.GetMask();
  kunden_karte_printout::StoreMask(mask);
  kunden_karte_printout::Print(doc_->Databases, {working_, kinder_, kaeufe_}, mask, this);
}

// ---------------------------------------------------------------------------
// Partner

void CKundenKarteDialog::OnPartnerChanged() {
  if (showing_) return;
  const int previous = working_.GetPartnerNr();
  UpdateData(true);
  const kunden_karte_rules::PartnerLinkQuestion question =
      kunden_karte_rules::PartnerLinkQuestionOf(doc_->Databases.Kunden, working_.GetPartnerNr());
  if (question.asks) {
    const bool agreed = AskToTakeOver(question.text, question.caption);
    working_ = kunden_karte_rules::AnsweredPartnerLink(working_, previous, question.partner, agreed);
  }
  showing_ = true;
  UpdateData(false);
  showing_ = false;
  UpdateControls(false);
}

void CKundenKarteDialog::OnPartnerSearch() {
  QComboBox* combo = PartnerCombo();
  const CKundeArray& kunden = doc_->Databases.Kunden;
  std::vector<CKunde> offered;
  {
    CWaitCursor wait;
    offered.reserve(static_cast<std::size_t>(combo->count()));
    for (int row = 1; row < combo->count(); ++row) {
      offered.push_back(kunden.GetByNumber(partnerNumbers_->NumberAt(row)));
    }
  }
  CAuswahlDialog dialog("Kunden suchen ...", offered, static_cast<int>(offered.size()),
                        kunden.GetByNumber(ShownKundenNr(combo, *partnerNumbers_)), this);
  dialog.SetPrompt(
      "Bitte wählen Sie den Kunden aus, der diesen Partnerdaten zugeordnet werden soll:");
  if (dialog.DoModal() != kIdOk) return;
  SelectKundenNr(combo, *partnerNumbers_, dialog.GetSelectedKunde().GetKundenNr());
  OnPartnerChanged();
}

void CKundenKarteDialog::OnSendMail() {
  CMailRecipients recipients;
  recipients.Add(working_.GetDisplayName(false, false), working_.GetEmail());
  recipients.SendMail();
}

// ---------------------------------------------------------------------------
// Companion dialogs

void CKundenKarteDialog::OnSkinAnalysis() {
  const auto& open = doc_->Entries.OpenSkinAnalysis;
  if (!open) return;
  CKundeSkinData data = working_.GetSkinData();
  if (!open(this, GetCurrentRecord(), data)) return;
  working_.SetSkinData(data);
  ShowAnalysisIcons();
  UpdateControls(true);
}

void CKundenKarteDialog::OnNutritionAnalysis() {
  const auto& open = doc_->Entries.OpenNutritionAnalysis;
  if (!open) return;
  CKundeHealthData data = working_.GetHealthData();
  if (!open(this, GetCurrentRecord(), data)) return;
  working_.SetHealthData(data);
  ShowAnalysisIcons();
  UpdateControls(true);
}

void CKundenKarteDialog::OnAppointmentCard() {
  if (!QuerySave()) return;
  const auto& run = doc_->Entries.RunTerminServiceKarte;
  if (run) run(*doc_, this, working_.GetKundenNr());
  ReloadRecords(doc_->Databases.Kunden.GetByNumber(working_.GetKundenNr()), CKunde());
}

// After the analysis the card shows the customer analysed last; when she is
// gone, the working customer again, or no particular card when he is gone too.
void CKundenKarteDialog::OnCustomerAnalysis() {
  const auto& run = doc_->Entries.RunKundenAnalyse;
  if (!run || !QuerySave()) return;
  const CKunde last = run(*doc_, this, working_);
  ReloadRecords(kunden_karte_rules::AfterAnalysis(doc_->Databases.Kunden, last, working_),
                CKunde());
}

void CKundenKarteDialog::OnObservationPeriod() {
  if (!QuerySave()) return;
  if (!CBeobachtungszeitraumDialog::Run(*doc_, this)) return;
  ReloadRecords(doc_->Databases.Kunden.GetByNumber(working_.GetKundenNr()), CKunde());
}

// ---------------------------------------------------------------------------
// Lists

void CKundenKarteDialog::OnChildColumnClick(int column) {
  ui_->childrenList->SortByColumn(column, kinder_, static_cast<int>(kinder_.size()));
}

void CKundenKarteDialog::OnPurchaseColumnClick(int column) {
  ui_->purchasesList->SortByColumn(column, kaeufe_, static_cast<int>(kaeufe_.size()));
}

// A sales card on the customer's first sale of the marked product, or on a
// new sale of the customer without a marked row or on a right double click.
void CKundenKarteDialog::OnPurchaseDblClk(bool rightButton) {
  if (IsNewCard()) {
    CRefusalSign::Show(ui_->purchasesList, ToQString(CStr(kunden_karte_rules::kSaveNewCardFirst)));
    return;
  }
  if (!QuerySave()) return;
  const kunden_karte_rules::PurchaseSale chosen =
      kunden_karte_rules::SaleOfPurchaseRow(doc_->Databases.Umsaetze, working_, kaeufe_,
                                            ui_->purchasesList->GetSelectionMark(), rightButton);
  {
    CUmsatzKarteDialog card(doc_, chosen.sale, chosen.isNew);
    card.DoModal();
  }
  ReloadRecords(doc_->Databases.Kunden.GetByNumber(working_.GetKundenNr()), CKunde());
}

void CKundenKarteDialog::OnChildListNotify(bool doubleClick) {
  if (showing_) return;
  if (!doubleClick) {
    UpdateControls(true);
    return;
  }
  const CStr refusal =
      kunden_karte_rules::ChildEditRefusal(IsNewCard(), ui_->childrenList->GetSelectionMark() >= 0);
  if (!refusal.IsEmpty()) {
    CRefusalSign::Show(ui_->childrenList, ToQString(refusal));
    return;
  }
  OnEditChild();
}

void CKundenKarteDialog::MarkChildRow(int row) {
  if (!IsChildRow(row)) return;
  CSortListCtrl* list = ui_->childrenList;
  const bool wasShowing = std::exchange(showing_, true);
  list->SelectRows({row}, row);
  list->setCurrentIndex(list->model()->index(row, 0));
  showing_ = wasShowing;
}

void CKundenKarteDialog::RefreshAfterChildChange() {
  FillChildrenList();
  FillPartnerCombo();
  UpdateControls(true);
}

bool CKundenKarteDialog::EditChild(CKinder& child) {
  CKinderDialog dialog(doc_->Databases, child, this);
  if (dialog.DoModal() != kIdOk) return false;
  child = dialog.GetKind();
  return true;
}

void CKundenKarteDialog::OnAddChild() {
  if (!QuerySave()) return;
  CKinder child;
  {
    CWaitCursor wait;
    child.InitForKunde(working_);
  }
  if (!EditChild(child)) return;
  {
    CWaitCursor wait;
    kunden_karte_rules::SaveChild(doc_->Databases, nullptr, child);
  }
  RefreshAfterChildChange();
}

// The row is taken before the save question: a save refills the list, and
// a renumbering save gives the child its parent's new number, so the row
// edited is the one at the same place of the refreshed list.
void CKundenKarteDialog::OnEditChild() {
  const int row = ui_->childrenList->GetSelectionMark();
  if (!QuerySave()) return;
  MarkChildRow(row);
  if (!IsChildRow(row)) return;
  const CKinder stored = kinder_[static_cast<std::size_t>(row)];
  CKinder child = stored;
  if (!EditChild(child)) return;
  {
    CWaitCursor wait;
    kunden_karte_rules::SaveChild(doc_->Databases, &stored, child);
  }
  RefreshAfterChildChange();
}

void CKundenKarteDialog::OnDeleteChild() {
  const int row = ui_->childrenList->GetSelectionMark();
  if (!IsChildRow(row)) return;
  if (!Platform::GetPrompts().AskYesNo("Möchten Sie diese Kinderdaten jetzt löschen?",
                                       "Kinderdaten löschen ...")) {
    return;
  }
  {
    CWaitCursor wait;
    doc_->Databases.DeleteKind(kinder_[static_cast<std::size_t>(row)], true);
  }
  RefreshAfterChildChange();
}

// ---------------------------------------------------------------------------
// New cards

void CKundenKarteDialog::NewCard(int mode) {
  const int marked = ui_->childrenList->GetSelectionMark();
  if (!QuerySave()) return;
  {
    CWaitCursor wait;
    MarkChildRow(marked);
  }
  int choice = kChoiceEmpty;
  if (kunden_karte_rules::ShowsNewCardChooser(mode)) {
    choice = ChooseNewCard(marked);
    if (choice < 0) return;
  }
  CKunde record;
  {
    CWaitCursor wait;
    record = MakeNewRecord(mode, choice, marked);
  }
  CKunde created;
  {
    CKundenKarteDialog card(doc_, record, true);
    card.DoModal();
    if (!card.WasSaved()) return;
    created = card.GetCurrentKunde();
  }
  saved_ = true;
  TakeOverNewCustomer(choice, created, marked);
  ReloadRecords(created, working_);
}

bool CKundenKarteDialog::IsChildRow(int row) const {
  return row >= 0 && row < static_cast<int>(kinder_.size());
}

int CKundenKarteDialog::ChooseNewCard(int markedRow) {
  CNeuerKundeDialog chooser(kunden_karte_rules::NewCardChoices(working_, kinder_, markedRow), this);
  if (chooser.DoModal() != kIdOk) return -1;
  return chooser.GetChoice();
}

CKunde CKundenKarteDialog::MakeNewRecord(int mode, int choice, int markedRow) const {
  return kunden_karte_rules::NewRecord(doc_->Databases.Kunden, mode == kNewCopy, choice, working_,
                                       kinder_, markedRow);
}

// After the new customer was saved: the shown customer takes it as its
// partner, or the marked child takes it as its own customer, when the user
// agrees; the empty choice (also a copy's) takes nothing over. A refused
// save leaves the new customer stored but unlinked.
void CKundenKarteDialog::TakeOverNewCustomer(int choice, const CKunde& created, int markedRow) {
  CDatabaseSet& db = doc_->Databases;
  if (choice == kChoicePartner) {
    if (!AskToTakeOver(kunden_karte_rules::PartnerTakeOverText(created),
                       "Partnerdaten übernehmen ...")) {
      return;
    }
    CWaitCursor wait;
    kunden_karte_rules::LinkNewPartner(db, GetCurrentKunde(), working_, created);
  } else if (choice == kChoiceChild && IsChildRow(markedRow)) {
    const CKinder& child = kinder_[static_cast<std::size_t>(markedRow)];
    if (!AskToTakeOver(kunden_karte_rules::ChildTakeOverText(child, created.GetKundenNr()),
                       "Kinderdaten übernehmen ...")) {
      return;
    }
    CWaitCursor wait;
    kunden_karte_rules::LinkNewChild(db, child, created);
  }
}
