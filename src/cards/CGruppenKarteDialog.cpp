#include "CGruppenKarteDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "CardPrintout.h"
#include "CardRecords.h"
#include "CardTips.h"
#include "GruppenKarteRules.h"
#include "IndicatorTable.h"
#include "KundenKarteRules.h"
#include "app/CBeobachtungszeitraumDialog.h"
#include "desktop/QtText.h"
#include "lists/CommandTable.h"
#include "ui/ControlHelpers.h"
#include "ui/DdxHelpers.h"
#include "ui/HelpPages.h"
#include "ui/PrintGeometry.h"
#include "ui/WindowCaption.h"
#include "ui_CGruppenKarteDialog.h"

namespace {

using indicator_table::Unit;
using kunden_karte_rules::LinkText;
namespace rules = gruppen_karte_rules;

constexpr const char* kLayoutSection = "GrpDlg";
constexpr const char* kLayoutPrefix = "PiList";
constexpr const char* kHelpTopic = "/produktgruppenkarteikarte.htm";
constexpr int kMaxText = 10000;
constexpr int kNumberDigits = 4;
// The statistics fields of a group start here, four per indicator.
constexpr int kFirstIndicatorField = 4;
constexpr int kLastField = 27;

constexpr std::array<indicator_table::Column, 6> kColumns{{
    {"Verm. Einh.", 70, Unit::kCount},
    {"Umsatz", 80, Unit::kMoney},
    {"Terminanz.", 66, Unit::kCount},
    {"Terminums.", 71, Unit::kMoney},
    {"Nachbestellant.", 88, Unit::kPercent},
    {"Kundenanz.", 71, Unit::kCount},
}};

}  // namespace

CGruppenKarteDialog::CGruppenKarteDialog(CPelkDoc* doc, const CGruppe& gruppe, bool isNew)
    : CKarteikarteDialogT(kTemplateId, doc, gruppe, isNew),
      ui_(std::make_unique<Ui::CGruppenKarteDialog>()) {
  auto* area = new QWidget(CardArea());
  ui_->setupUi(area);
  auto* layout = new QVBoxLayout(CardArea());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area);
  setWindowTitle(QStringLiteral("Produktgruppenkarteikarte"));
  ui_->groupNumberEdit->SetFormat(kNumberDigits, 0, false);
  ConnectFields();
  LoadCards(gruppe);
}

CGruppenKarteDialog::~CGruppenKarteDialog() = default;

void CGruppenKarteDialog::ConnectFields() {
  connect(ui_->groupNumberEdit, &QLineEdit::textChanged, this, [this] { OnFieldChanged(); });
  connect(ui_->groupNameEdit, &QLineEdit::textChanged, this, [this] { OnFieldChanged(); });
  connect(ui_->statusCombo, &QComboBox::currentIndexChanged, this, [this] { OnFieldChanged(); });
  OnClicked(ui_->periodsButton, [this] { OnObservationPeriod(); });
  OnClicked(ui_->topListButton, [this] { OnTopList(); });
}

bool CGruppenKarteDialog::OnInitDialog() {
  CKarteikarteDialog::OnInitDialog();
  SetStaticIcon(WarningIcon(), 169);
  SetNewCardButton(260, CommandTip(CommandId::kNeueGruppe));
  SetButtonIcon(ui_->topListButton, 283);
  SetButtonIcon(ui_->periodsButton, 288);
  tips_.AddControlTool(ui_->topListButton, CommandTip(CommandId::kTopKundenliste));
  tips_.AddControlTool(ui_->periodsButton, CommandTip(CommandId::kBeobachtungszeitraum));
  FillCombo(ui_->statusCombo, GlobalConstants::Get().GroupStatusNames);
  indicator_table::Init(ui_->indicatorsList, kColumns, kLayoutSection, kLayoutPrefix);
  ShowCard();
  return true;
}

void CGruppenKarteDialog::OnCancel() {
  ui_->indicatorsList->SaveLayout(kLayoutSection, kLayoutPrefix);
  CKarteikarteDialog::OnCancel();
}

void CGruppenKarteDialog::ShowHelp() { OpenHelpTopic(this, QString::fromLatin1(kHelpTopic)); }

void CGruppenKarteDialog::DoDataExchange(CDataExchange& dx) {
  std::int16_t number = working_.GetGruppenNr();
  DDX_Short(dx, ui_->groupNumberEdit, number);
  working_.SetGruppenNr(number);
  CStr name = working_.GetName();
  DDX_TextTrim(dx, ui_->groupNameEdit, name, kMaxText);
  working_.SetName(name);
  int status = working_.GetStatus();
  DDX_StatusCombo(dx, ui_->statusCombo, status);
  working_.SetStatus(status);
}

void CGruppenKarteDialog::ShowCard() {
  working_ = browser_.ShowCurrent();
  // A new card saved in place shows the stored card's picture from then on.
  SetStaticIcon(HeadingIcon(), IsNewCard() ? 260 : 246);
  SetWindowCaption(this, ToQString(rules::CardCaption(working_, IsNewCard())));
  ShowLinkCounts();
  ShowIndicators();
  showing_ = true;
  UpdateData(false);
  showing_ = false;
  UpdateControls(false);
}

void CGruppenKarteDialog::ShowLinkCounts() {
  const rules::GroupLinks links =
      rules::CountLinks(doc_->Databases, GetCurrentRecord().GetGruppenNr());
  SetLinkCount(links.Total());
  ui_->productLinksLabel->setText(ToQString(LinkText(links.products, "Produktdatenlink")));
  ui_->appointmentLinksLabel->setText(ToQString(LinkText(links.appointments, "Termindatenlink")));
  ui_->planLinksLabel->setText(ToQString(LinkText(links.plans, "Zielplandatenlink")));
}

void CGruppenKarteDialog::ShowIndicators() {
  indicatorRows_ = indicator_table::Rows(GetCurrentRecord(), kFirstIndicatorField, kColumns,
                                         indicator_table::RowTitles(doc_->Databases));
  indicator_table::Show(ui_->indicatorsList, indicatorRows_);
}

void CGruppenKarteDialog::UpdateControls(bool read) {
  if (read) UpdateData(true);
  const rules::GroupControls controls =
      rules::ControlsFor(doc_->Databases.Gruppen, working_, GetCurrentRecord(), IsNewCard(),
                         doc_->Entries.TopKundenGruppe != nullptr);
  WarningIcon()->setVisible(controls.warning);
  UpdateButtons(controls.valid, browser_.DiffersFromShown(working_),
                doc_->Databases.Gruppen.IsFull());
  ui_->topListButton->setEnabled(controls.topList);
  ui_->periodsButton->setEnabled(controls.periods);
}

void CGruppenKarteDialog::OnFieldChanged() {
  if (!showing_) UpdateControls(true);
}

bool CGruppenKarteDialog::QuerySave() {
  UpdateData(true);
  return SaveWorkingCopy(rules::MaySave(doc_->Databases.Gruppen, working_, GetCurrentRecord()));
}

void CGruppenKarteDialog::NewCard(int mode) {
  RunNewCard([this, mode] {
    return std::make_unique<CGruppenKarteDialog>(doc_, NewRecord(mode), true);
  });
}

void CGruppenKarteDialog::ReloadRecords(const CGruppe& preferred, const CGruppe& alternative) {
  ReloadCards(preferred, alternative);
}

void CGruppenKarteDialog::OnObservationPeriod() {
  if (!QuerySave()) return;
  CBeobachtungszeitraumDialog dialog(doc_->Databases, this);
  if (dialog.DoModal() != kIdOk) return;
  // The row titles follow the new periods (ShowCard writes them).
  ReloadRecords(doc_->Databases.Gruppen.GetByNumber(working_.GetGruppenNr()), CGruppe());
}

// The top customer list of the saved group; then the cards again on the
// group the list left, on the working group, or on the first card.
void CGruppenKarteDialog::OnTopList() {
  if (!QuerySave()) return;
  const auto& topList = doc_->Entries.TopKundenGruppe;
  if (!topList) return;
  CGruppe listed = working_;
  topList(*doc_, this, listed);
  ReloadRecords(card_records::FirstStored(doc_->Databases, listed, working_), CGruppe());
}

void CGruppenKarteDialog::PrintCard() {
  if (!QuerySave()) return;
  std::vector<CPrintSection> blocks;
  CStr title;
  {
    CWaitCursor wait;
    title = rules::PrintTitle(working_);
    blocks.push_back(
        card_printout::FieldBlock(working_, kAlignLeft, title + " - Produktgruppendaten", 1, 3));
    blocks.push_back(card_printout::FieldBlock(
        working_, kAlignRight, title + " - Performance Indikatoren und Umsatzzahlen",
        kFirstIndicatorField, kLastField));
  }
  card_printout::Print(title, doc_->Databases, std::move(blocks), this);
}
