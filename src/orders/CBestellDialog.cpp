#include "CBestellDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <optional>
#include <span>

#include "BestellColumns.h"
#include "CBestellPositionDialog.h"
#include "CDemowarenDialog.h"
#include "ListButtonOf.h"
#include "OrderMerge.h"
#include "OrderPrintout.h"
#include "SignatureBitmap.h"
#include "database/set/CDatabaseSet.h"
#include "database/set/CEditTransaction.h"
#include "desktop/QtText.h"
#include "lists/CommandTable.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/GlobalConstants.h"
#include "text/NumberText.h"
#include "ui/CPelkFileDialog.h"
#include "ui/CSortListCtrl.h"
#include "ui/CTipCtrl.h"
#include "ui/CWaitCursor.h"
#include "ui/ControlHelpers.h"
#include "ui/DdxHelpers.h"
#include "ui_CBestellDialog.h"
#include "ui/CRefusalSign.h"
#include "OrderDialogRules.h"

namespace {

constexpr const char* kSection = "BestDlg";
constexpr const char* kProductPrefix = "ProList";
constexpr const char* kPositionPrefix = "BestList";
constexpr int kLongText = 10000;
constexpr int kPartnerNrChars = 12;
constexpr int kOrderNrChars = 20;
// The signature picture's one rect tool.
constexpr int kSignatureTool = 1;
constexpr int kOrderNumberField = 1;
// Typing searches the article names (the column marked "*").
constexpr int kTypeAheadColumn = 1;

constexpr const char* kLoadCaption = "Erledigte Bestellung laden ...";
constexpr const char* kOrderFiles = "Pelk-Bestellungen";

using bestell_dialog::ColumnDef;
using bestell_dialog::kPositionColumns;
using bestell_dialog::kProductColumns;

struct ButtonDef {
  QPushButton* Ui::CBestellDialog::*button;
  int icon;         // 0: none
  const char* tip;  // null: none
};

const ButtonDef kButtons[] = {
    {&Ui::CBestellDialog::addProductButton, 234, "Produkt in die Bestellliste aufnehmen"},
    {&Ui::CBestellDialog::dropPositionButton, 237, "Position aus der Bestellliste entfernen"},
    {&Ui::CBestellDialog::demoStockButton, 239, nullptr},
    {&Ui::CBestellDialog::printButton, 240, "Bestellung drucken oder faxen"},
    {&Ui::CBestellDialog::restorePendingButton, 286, "Unerledigte Bestellung wiederherstellen"},
    {&Ui::CBestellDialog::savePendingButton, 271, "Unerledigte Bestellung speichern"},
    {&Ui::CBestellDialog::helpButton, 251, "Hilfe zum Bestelldialog"},
    {&Ui::CBestellDialog::cancelButton, 233, "Bestelldialog schließen"}};

// The text edits of the header, the supplier and the delivery address with
// their limits.
struct TextField {
  QLineEdit* Ui::CBestellDialog::*edit;
  int maxChars;
};
const TextField kTextFields[] = {{&Ui::CBestellDialog::ordererNameEdit, kLongText},
                                 {&Ui::CBestellDialog::partnerNumberEdit, kPartnerNrChars},
                                 {&Ui::CBestellDialog::ordererFaxEdit, kLongText},
                                 {&Ui::CBestellDialog::orderNumberEdit, kOrderNrChars},
                                 {&Ui::CBestellDialog::supplierLine1Edit, kLongText},
                                 {&Ui::CBestellDialog::supplierLine2Edit, kLongText},
                                 {&Ui::CBestellDialog::supplierLine3Edit, kLongText},
                                 {&Ui::CBestellDialog::supplierLine4Edit, kLongText},
                                 {&Ui::CBestellDialog::supplierFaxEdit, kLongText},
                                 {&Ui::CBestellDialog::addressLine1Edit, kLongText},
                                 {&Ui::CBestellDialog::addressLine2Edit, kLongText},
                                 {&Ui::CBestellDialog::addressLine3Edit, kLongText}};

Prompts& Ask() { return Platform::GetPrompts(); }

std::string FilePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString InFolder(const std::string& folder) { return QFile::decodeName(folder.c_str()); }

template <std::size_t N>
void InsertColumns(CSortListCtrl* list, const ColumnDef (&columns)[N]) {
  std::vector<int> fields;
  for (const ColumnDef& column : columns) {
    CStr title(column.title);
    if (column.currency) title += GlobalConstants::Get().CurrencySuffix;
    list->InsertColumn(list->GetColumnCount(), title, column.alignment, column.width);
    fields.push_back(column.field);
  }
  list->SetColumnFields(fields);
  list->GetSortKeys() = CSortKeys(kOrderNumberField, 0, 0, 1, 1, 1);
  list->SetTypeAheadColumn(kTypeAheadColumn);
  list->SetSingleSelection(true);
}

// A code shown by its radio group: no button checked for a code out of the
// group's range; nothing checked keeps the code.
void DDX_RadioGroup(CDataExchange& dx, QButtonGroup* group, std::int32_t& code) {
  if (dx.save) {
    code = order_dialog_rules::TakenChoice(group->checkedId(), code);
    return;
  }
  QAbstractButton* button = group->button(code);
  if (button != nullptr) {
    button->setChecked(true);
    return;
  }
  group->setExclusive(false);
  for (QAbstractButton* each : group->buttons()) each->setChecked(false);
  group->setExclusive(true);
}

// The billing month as the index of its name; a month out of range selects
// nothing, and nothing selected keeps the month.
void DDX_MonthCombo(CDataExchange& dx, QComboBox* combo, std::int32_t& month) {
  if (dx.save) {
    month = order_dialog_rules::TakenChoice(combo->currentIndex(), month);
    return;
  }
  combo->setCurrentIndex(order_dialog_rules::ShownMonth(month, combo->count()));
}

}  // namespace

CBestellDialog::CBestellDialog(CDatabaseSet& set, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CBestellDialog>()),
      tips_(std::make_unique<CTipCtrl>()),
      set_(set) {
  CWaitCursor wait;
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  SetHelpTopic(QStringLiteral("/bestelldialog.htm"));
  SetOkHandlerNoOp();
  orders_.Start();
  products_ = set_.GetProduktListe(1);
  FillCombo(ui_->billingMonthCombo, GlobalConstants::Get().MonthNames);
  SetupCodeGroups();
  SetupButtons();
}

CBestellDialog::~CBestellDialog() = default;

CSortListCtrl* CBestellDialog::ProductList() const { return ui_->productList; }
CSortListCtrl* CBestellDialog::PositionList() const { return ui_->positionList; }

void CBestellDialog::SetupButtons() {
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
  OnClicked(ui_->addProductButton, [this] { OnAddProduct(); });
  OnClicked(ui_->dropPositionButton, [this] { OnDropPosition(); });
  OnClicked(ui_->manualPositionButton, [this] { OnManualPosition(); });
  OnClicked(ui_->editPositionButton, [this] { OnEditPosition(); });
  OnClicked(ui_->clearListButton, [this] { OnClearList(); });
  OnClicked(ui_->demoStockButton, [this] { OnDemoStock(); });
  OnClicked(ui_->bookDemoStockButton, [this] { OnBookDemoStock(); });
  OnClicked(ui_->printButton, [this] { OnPrint(); });
  OnClicked(ui_->saveCompletedButton, [this] { OnSaveCompleted(); });
  OnClicked(ui_->loadCompletedButton, [this] { OnLoadCompleted(); });
  OnClicked(ui_->restorePendingButton, [this] { OnRestorePending(); });
  OnClicked(ui_->savePendingButton, [this] { OnSavePending(); });
  OnClicked(ui_->loadSignatureButton, [this] { OnLoadSignature(); });
  OnClicked(ui_->removeSignatureButton, [this] { OnRemoveSignature(); });
}

bool CBestellDialog::OnInitDialog() {
  CBasisDialog::OnInitDialog();
  SetUntinted({ui_->positionCountEdit, ui_->totalPriceEdit, ui_->totalBvEdit, ui_->totalPointsEdit,
               ui_->grandTotalEdit});
  for (const ButtonDef& button : kButtons) SetButtonIcon((*ui_).*button.button, button.icon);
  for (auto* button : findChildren<QPushButton*>()) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
  SetupTips();
  const QString suffix = ToQString(GlobalConstants::Get().CurrencySuffix);
  for (QLabel* label : {ui_->priceCurrencyLabel, ui_->bvCurrencyLabel, ui_->totalCurrencyLabel}) {
    label->setText(suffix);
  }
  InsertProductColumns();
  InsertPositionColumns();
  ProductList()->FillList(products_, static_cast<int>(products_.size()), -1);
  ConnectLists();
  ConnectHeaderChanges();
  RefreshAll();
  return true;
}

void CBestellDialog::SetupTips() {
  for (const ButtonDef& button : kButtons) {
    if (button.tip != nullptr) tips_->AddControlTool((*ui_).*button.button, QString::fromUtf8(button.tip));
  }
  if (const CommandInfo* info = CommandTable::Find(CommandId::kDemowaren)) {
    tips_->AddControlToolRes(ui_->demoStockButton, QString::fromUtf8(info->prompt));
  }
  QLabel* picture = ui_->signatureLabel;
  tips_->AddRectTool(picture, [this](int) { return SignatureTip(); }, picture->rect(), kSignatureTool);
}

QString CBestellDialog::SignatureTip() const {
  return ToQString(order_dialog_rules::SignatureTip(Order().GetSignaturePath()));
}

void CBestellDialog::InsertProductColumns() {
  InsertColumns(ProductList(), kProductColumns);
  ProductList()->SetTintedBkColor();
  ProductList()->LoadLayout(kSection, kProductPrefix);
}

void CBestellDialog::InsertPositionColumns() {
  InsertColumns(PositionList(), kPositionColumns);
  PositionList()->LoadLayout(kSection, kPositionPrefix);
}

void CBestellDialog::SetupCodeGroups() {
  delivery_ = new QButtonGroup(this);
  delivery_->addButton(ui_->shippingRadio, CBestellung::kVersand);
  delivery_->addButton(ui_->pickupRadio, CBestellung::kAbholer);
  payment_ = new QButtonGroup(this);
  payment_->addButton(ui_->transferRadio, CBestellung::kUeberweisung);
  payment_->addButton(ui_->debitRadio, CBestellung::kAbbuchung);
  payment_->addButton(ui_->creditRadio, CBestellung::kNaturalGuthaben);
}

void CBestellDialog::ConnectLists() {
  connect(ProductList(), &CSortListCtrl::ItemChanged, this, [this] { UpdateControls(true); });
  connect(PositionList(), &CSortListCtrl::ItemChanged, this, [this] { UpdateControls(true); });
  connect(ProductList(), &CSortListCtrl::ListClicked, this, &CBestellDialog::OnProductClicked);
  connect(PositionList(), &CSortListCtrl::ListClicked, this, &CBestellDialog::OnPositionClicked);
  connect(ProductList(), &CSortListCtrl::ColumnClicked, this, [this](int column) {
    ProductList()->SortByColumn(column, products_, static_cast<int>(products_.size()));
  });
  connect(PositionList(), &CSortListCtrl::ColumnClicked, this, [this](int column) {
    PositionList()->SortByColumn(column, shown_, static_cast<int>(shown_.size()));
  });
}

// Every change of a header control reruns the enabling, so it follows the
// typing.
void CBestellDialog::ConnectHeaderChanges() {
  for (const TextField& field : kTextFields) {
    connect((*ui_).*field.edit, &QLineEdit::textChanged, this, [this] { OnHeaderChanged(); });
  }
  connect(ui_->orderDatePicker, &QDateTimeEdit::dateTimeChanged, this, [this] { OnHeaderChanged(); });
  connect(ui_->billingMonthCombo, &QComboBox::currentIndexChanged, this, [this] { OnHeaderChanged(); });
  for (QButtonGroup* group : {delivery_, payment_}) {
    connect(group, &QButtonGroup::idClicked, this, [this] { OnHeaderChanged(); });
  }
}

void CBestellDialog::OnHeaderChanged() { UpdateControls(true); }

void CBestellDialog::ExchangeControls(bool save) {
  const bool outer = exchanging_;
  exchanging_ = true;
  UpdateData(save);
  exchanging_ = outer;
}

void CBestellDialog::DoDataExchange(CDataExchange& dx) {
  CBestellung& order = Order();
  CDatum date = order.GetBestellDatum();
  std::int32_t month = order.GetAbrechnungsMonat();
  std::int32_t delivery = order.GetLieferart();
  std::int32_t payment = order.GetZahlungsart();
  std::array<CStr, std::size(kTextFields)> texts{
      order.GetBestellerName(), order.GetPartnerNr(),   order.GetBestellerFax(),
      order.GetOrderNr(),       order.GetLieferant(0),  order.GetLieferant(1),
      order.GetLieferant(2),    order.GetLieferant(3),  order.GetLieferantFax(),
      order.GetLieferAdresse(0), order.GetLieferAdresse(1), order.GetLieferAdresse(2)};
  DDX_DatePicker(dx, ui_->orderDatePicker, nullptr, date, QStringLiteral("dd.MM.yyyy"), true);
  DDX_MonthCombo(dx, ui_->billingMonthCombo, month);
  DDX_RadioGroup(dx, delivery_, delivery);
  DDX_RadioGroup(dx, payment_, payment);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    DDX_TextTrim(dx, (*ui_).*kTextFields[i].edit, texts[i], kTextFields[i].maxChars);
  }
  if (!dx.save) return;
  order.SetBestellDatum(date);
  order.SetAbrechnungsMonat(month);
  order.SetLieferart(delivery);
  order.SetZahlungsart(payment);
  order.SetBestellerName(texts[0]);
  order.SetPartnerNr(texts[1]);
  order.SetBestellerFax(texts[2]);
  order.SetOrderNr(texts[3]);
  for (int line = 0; line < CBestellung::kSupplierLines; ++line) order.SetLieferant(line, texts[4 + line]);
  order.SetLieferantFax(texts[8]);
  for (int line = 0; line < CBestellung::kAddressLines; ++line) {
    order.SetLieferAdresse(line, texts[9 + line]);
  }
}

// ---- state

void CBestellDialog::UpdateControls(bool fromControls) {
  if (fromControls && !exchanging_) ExchangeControls(true);
  const OrderDialogState state = order_dialog_rules::StateOf(
      Order(), orders_.Pending(), SelectedPosition() >= 0, CanAddSelectedProduct(), !products_.empty());
  const OrderDialogControls on = order_dialog_rules::ControlsFor(state);
  const std::pair<QPushButton*, bool> buttons[] = {
      {ui_->addProductButton, on.addProduct},       {ui_->dropPositionButton, on.dropPosition},
      {ui_->manualPositionButton, on.manualPosition}, {ui_->editPositionButton, on.editPosition},
      {ui_->clearListButton, on.clearList},         {ui_->removeSignatureButton, on.removeSignature},
      {ui_->demoStockButton, on.demoStock},         {ui_->bookDemoStockButton, on.bookDemoStock},
      {ui_->saveCompletedButton, on.saveCompleted}, {ui_->printButton, on.print},
      {ui_->restorePendingButton, on.restorePending}, {ui_->savePendingButton, on.savePending}};
  for (const auto& [button, enabled] : buttons) button->setEnabled(enabled);
}

bool CBestellDialog::CanAddSelectedProduct() const {
  const int row = SelectedProduct();
  return row >= 0 && order_dialog_rules::CanAddProduct(Order(), products_[static_cast<std::size_t>(row)]);
}

// Without a marked product, or with no place left for it in the order.
void CBestellDialog::RefuseProduct() {
  CRefusalSign::Show(ProductList(), ToQString(order_dialog_rules::ProductRefusal(SelectedProduct() >= 0)));
}

int CBestellDialog::SelectedProduct() const {
  return order_dialog_rules::MarkedRow(ProductList()->GetSelectedRows(), products_.size());
}

int CBestellDialog::SelectedPosition() const {
  return order_dialog_rules::MarkedRow(PositionList()->GetSelectedRows(), shown_.size());
}

void CBestellDialog::ShowPositions(int index) {
  const auto& positions = Order().GetPositions();
  shown_.assign(positions.begin(), positions.begin() + Order().GetCount());
  PositionList()->FillList(shown_, static_cast<int>(shown_.size()), index);
  Order().ComputeTotals();
  ShowTotals();
}

void CBestellDialog::ShowTotals() {
  const CBestellung& order = Order();
  ui_->positionCountEdit->setText(QString::number(order.GetCount()));
  const std::pair<QLineEdit*, double> totals[] = {{ui_->totalPriceEdit, order.GetSummeVK()},
                                                  {ui_->totalBvEdit, order.GetSummeBV()},
                                                  {ui_->totalPointsEdit, order.GetSummePunkte()},
                                                  {ui_->grandTotalEdit, order.GetGesamtBetrag()}};
  for (const auto& [edit, value] : totals) edit->setText(ToQString(FormatNumber(value, "%.2f")));
}

void CBestellDialog::RefreshAll() {
  // The lists' notices must not read the controls before they show the order.
  exchanging_ = true;
  orders_.TakeShownAsSaved();
  ShowPositions(-1);
  ShowSignature();
  UpdateData(false);
  exchanging_ = false;
  UpdateControls(false);
  // Showing the totals computed them; the saved state holds them too.
  orders_.TakeShownAsSaved();
}

void CBestellDialog::ShowSignature() {
  QLabel* picture = ui_->signatureLabel;
  const QSize designed = picture->size();
  picture->hide();
  LoadSignatureBitmap(Order(), signature_);
  picture->setPixmap(QPixmap::fromImage(signature_));
  picture->setFixedSize(designed);
  picture->update();
  picture->show();
}

// ---- positions

void CBestellDialog::OnProductClicked(Qt::MouseButton button, bool doubleClick) {
  if (!ActsOnRow(ListButtonOf(button), doubleClick)) {
    UpdateControls(true);
    return;
  }
  if (!CanAddSelectedProduct()) {
    RefuseProduct();
    return;
  }
  OnAddProduct();
}

void CBestellDialog::OnPositionClicked(Qt::MouseButton button, bool doubleClick) {
  if (ActsOnRow(ListButtonOf(button), doubleClick)) {
    OnEditPosition();
  } else {
    UpdateControls(true);
  }
}

void CBestellDialog::OnAddProduct() {
  const int row = SelectedProduct();
  if (row < 0) return;
  const int index = order_dialog_rules::AddProduct(Order(), products_[static_cast<std::size_t>(row)]);
  if (index < 0) {
    RefuseProduct();
    return;
  }
  ShowPositions(index);
  UpdateControls(true);
  ProductList()->setFocus();
}

void CBestellDialog::OnDropPosition() {
  const int row = SelectedPosition();
  if (row < 0) return;
  const std::optional<int> next = order_dialog_rules::DropPosition(Order(), shown_, row);
  if (!next) return;
  ShowPositions(*next);
  UpdateControls(true);
  PositionList()->setFocus();
}

void CBestellDialog::OnManualPosition() {
  const std::optional<CBestellPosition> position = order_dialog_rules::NewManualPosition(Order());
  if (!position) return;
  CBestellPositionDialog dialog(set_, Order(), *position, this);
  dialog.SetTitle("Manuelle Bestellposition anlegen ...");
  if (dialog.DoModal() != kIdOk) return;
  ShowPositions(Order().AddPosition(dialog.GetPosition()));
  UpdateControls(true);
}

void CBestellDialog::OnEditPosition() {
  const std::optional<int> index = order_dialog_rules::ShownPositionIndex(Order(), shown_, SelectedPosition());
  if (!index) return;
  CBestellPositionDialog dialog(set_, Order(), Order().GetPosition(*index), this);
  if (dialog.DoModal() != kIdOk) return;
  ShowPositions(order_dialog_rules::ReplacePosition(Order(), *index, dialog.GetPosition()));
  UpdateControls(true);
}

void CBestellDialog::OnClearList() {
  if (!Ask().AskYesNo("Möchten Sie die Bestellliste jetzt leeren?", "Bestellliste leeren ...")) return;
  order_dialog_rules::ClearPositions(Order());
  ShowPositions(-1);
  UpdateControls(true);
}

// ---- demo stock and printing

void CBestellDialog::OnDemoStock() {
  CDemowarenDialog dialog(set_, 1, order_dialog_rules::DemoStockPreselection(products_, SelectedProduct()),
                          this);
  dialog.DoModal();
  if (dialog.IsSaved()) RefreshProducts();
}

void CBestellDialog::OnBookDemoStock() {
  if (!Ask().AskYesNo("Möchten Sie jetzt den Demowarenbestand um die in der Bestellliste angeführten "
                      "Produkte vergrößern?",
                      "Demowarenbestand aktualisieren ...")) {
    return;
  }
  {
    CWaitCursor wait;
    order_dialog_rules::BookIntoDemoStock(set_, Order());
  }
  RefreshProducts();
}

void CBestellDialog::RefreshProducts() {
  order_dialog_rules::RefreshProducts(set_.Produkte, products_);
  ProductList()->FillList(products_, static_cast<int>(products_.size()), SelectedProduct());
  UpdateControls(true);
}

void CBestellDialog::OnPrint() {
  ExchangeControls(true);
  const bool printed = PrintOrder(Order());
  // A signature file that could not be read was dropped from the order.
  ShowSignature();
  UpdateControls(false);
  if (order_dialog_rules::OffersBookingAfterPrint(printed)) OnBookDemoStock();
}

// ---- files

void CBestellDialog::OnSaveCompleted() {
  ExchangeControls(true);
  const CStr& extension = GlobalConstants::Get().FileExtensions[2];
  CPelkFileDialog dialog(false, this, QStringLiteral("Eledigte Bestellung speichern ..."), ToQString(extension),
                         QString::fromUtf8(kOrderFiles), InFolder(CBestellung::CompletedFolder()),
                         ToQString(order_dialog_rules::CompletedFileName(Order().GetOrderNr(), extension)));
  if (dialog.DoModal() != CPelkFileDialog::kIdOk) return;
  CWaitCursor wait;
  // A failed save has told the user; the order then still counts as unsaved.
  if (!orders_.SaveCompleted(FilePath(dialog.GetPathName()))) return;
  UpdateControls(true);
}

void CBestellDialog::OnLoadCompleted() {
  const QString extension = ToQString(GlobalConstants::Get().FileExtensions[2]);
  CPelkFileDialog dialog(true, this, QString::fromUtf8(kLoadCaption), extension, QString::fromUtf8(kOrderFiles),
                         InFolder(CBestellung::CompletedFolder()), QStringLiteral("*.") + extension,
                         CPelkFileDialog::kMultiSelect);
  if (dialog.DoModal() != CPelkFileDialog::kIdOk) return;
  const LoadChoice choice = order_merge::AskLoadChoice(Order());
  if (choice == LoadChoice::kCancel) return;
  CWaitCursor wait;
  std::vector<std::string> paths;
  for (const QString& path : dialog.GetPathNames()) paths.push_back(FilePath(path));
  order_merge::LoadFiles(Order(), paths, choice == LoadChoice::kReplace);
  RefreshAll();
}

void CBestellDialog::OnRestorePending() {
  if (!Ask().AskYesNo("Sollen die aktuellen Bestelldaten verworfen und die Daten aus\nder unerledigten "
                      "Bestellung wieder hergestellt werden?",
                      "Unerledigte Bestellung wiederherstellen ...")) {
    return;
  }
  orders_.RestorePending();
  RefreshAll();
}

void CBestellDialog::OnSavePending() {
  if (!Ask().AskYesNo("Möchten Sie diese Daten als unerledigte Bestellung speichern und damit\ndie "
                      "bisherige unerledigte Bestellung überschreiben?",
                      "Unerledigte Bestellung speichern ...")) {
    return;
  }
  ExchangeControls(true);
  // A failed save has told the user; nothing counts as saved then.
  if (!orders_.SavePending()) return;
  UpdateControls(true);
}

// ---- signature

void CBestellDialog::OnLoadSignature() {
  const QString folder =
      InFolder(Platform::GetProgramDir()) + ToQString(GlobalConstants::Get().DataFolderNames[4]);
  const FileStart start = order_dialog_rules::SignatureStart(Order().GetSignaturePath(), FromQString(folder));
  CPelkFileDialog dialog(true, this, QStringLiteral("Unterschrift laden..."), QStringLiteral("bmp"),
                         QStringLiteral("Bitmapdateien"), ToQString(start.folder), ToQString(start.name));
  if (dialog.DoModal() != CPelkFileDialog::kIdOk) return;
  Order().SetSignaturePath(FromQString(dialog.GetPathName()));
  ShowSignature();
  UpdateControls(true);
}

void CBestellDialog::OnRemoveSignature() {
  Order().ClearSignaturePath();
  ShowSignature();
  UpdateControls(true);
}

void CBestellDialog::OnCancel() {
  ExchangeControls(true);
  if (orders_.IsDirty() &&
      Ask().Ask("Wenn Sie den Bestelldialog schließen, gehen alle nicht gespeicherten Daten verloren!\n\n"
                "Wählen Sie \"Ok\" um den Bestelldialog jetzt zu schließen ohne die Daten zu speichern.\n"
                "Wählen Sie \"Abbrechen\" um zum Bestelldialog zurückzukehren.",
                "Bestelldialog schließen ...", PromptIcon::Warning,
                PromptButtons::OkCancel) != PromptAnswer::Ok) {
    return;
  }
  ProductList()->SaveLayout(kSection, kProductPrefix);
  PositionList()->SaveLayout(kSection, kPositionPrefix);
  done(QDialog::Rejected);
}
