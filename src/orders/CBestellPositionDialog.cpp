#include "CBestellPositionDialog.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "BestellPositionRules.h"
#include "database/orders/CBestellung.h"
#include "database/set/CDatabaseSet.h"
#include "desktop/QtText.h"
#include "records/GlobalConstants.h"
#include "ui/CAutoEdit.h"
#include "ui/CZahlEdit.h"
#include "ui/DdxHelpers.h"
#include "ui_CBestellPositionDialog.h"

namespace {

constexpr int kMaxTextChars = 10000;
constexpr int kMaxRemarkChars = 10000000;
constexpr int kWarningSize = 16;

}  // namespace

CBestellPositionDialog::CBestellPositionDialog(const CDatabaseSet& database, const CBestellung& order,
                                               const CBestellPosition& position, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CBestellPositionDialog>()),
      database_(database),
      order_(order),
      initialNumber_(position.GetBestellNr()),
      position_(position) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  ui_->unitsEdit->SetFormat(4, 0, false);
  for (CZahlEdit* edit : {ui_->priceEdit, ui_->bvEdit, ui_->pointsEdit}) edit->SetFormat(9, 2, false);
  ui_->numberWarningIcon->setPixmap(
      QIcon::fromTheme(QStringLiteral("dialog-warning")).pixmap(kWarningSize));
  ui_->numberWarningIcon->hide();
  SetUntinted({ui_->amountEdit});
  SetHelpTopic(QStringLiteral("/bestellposition.htm"));
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
}

CBestellPositionDialog::~CBestellPositionDialog() = default;

bool CBestellPositionDialog::OnInitDialog() {
  CBasisDialog::OnInitDialog();
  ui_->contentEdit->SetCandidates(database_.Produkte.ContentCandidates());
  const QString suffix = ToQString(GlobalConstants::Get().CurrencySuffix);
  for (QLabel* label : {ui_->priceCurrencyLabel, ui_->bvCurrencyLabel, ui_->pointsCurrencyLabel}) {
    label->setText(suffix);
  }
  if (!title_.IsEmpty()) setWindowTitle(ToQString(title_));
  UpdateOkButton(false);
  ConnectChanges();
  return true;
}

void CBestellPositionDialog::ConnectChanges() {
  for (QLineEdit* edit : {ui_->orderNumberEdit, ui_->nameEdit, static_cast<QLineEdit*>(ui_->unitsEdit),
                          static_cast<QLineEdit*>(ui_->priceEdit), static_cast<QLineEdit*>(ui_->bvEdit),
                          static_cast<QLineEdit*>(ui_->pointsEdit)}) {
    connect(edit, &QLineEdit::textChanged, this, [this] { UpdateOkButton(true); });
  }
  connect(ui_->contentEdit, &CAutoEdit::Completed, this, [this] { UpdateOkButton(true); });
}

void CBestellPositionDialog::DoDataExchange(CDataExchange& dx) {
  CStr number = position_.GetBestellNr();
  CStr name = position_.GetBezeichnung();
  CStr content = position_.GetInhalt();
  int units = position_.GetEinheiten();
  double vk = position_.GetVK();
  double bv = position_.GetBV();
  double points = position_.GetPunkte();
  CStr remarks = position_.GetBemerkungen();
  DDX_TextTrim(dx, ui_->orderNumberEdit, number, kMaxTextChars);
  DDX_TextTrim(dx, ui_->nameEdit, name, kMaxTextChars);
  DDX_TextTrim(dx, ui_->contentEdit, content, kMaxTextChars);
  DDX_Int(dx, ui_->unitsEdit, units);
  DDX_Double(dx, ui_->priceEdit, vk);
  DDX_Double(dx, ui_->bvEdit, bv);
  DDX_Double(dx, ui_->pointsEdit, points);
  DDX_TextTrim(dx, ui_->remarksEdit, remarks, kMaxRemarkChars);
  if (dx.save) {
    position_.SetBestellNr(number);
    position_.SetBezeichnung(name);
    position_.SetInhalt(content);
    position_.SetEinheiten(units);
    position_.SetVK(vk);
    position_.SetBV(bv);
    position_.SetPunkte(points);
    position_.SetBemerkungen(remarks);
  }
  position_.ComputeAmount();
  ui_->amountEdit->setText(ToQString(position_.GetFieldText(8)));
}

void CBestellPositionDialog::UpdateOkButton(bool fromControls) {
  if (fromControls) UpdateData(true);
  const PositionCheck check =
      bestell_position_rules::Check(database_.Produkte, order_, initialNumber_, position_);
  ui_->numberWarningIcon->setVisible(!check.numberFree);
  ui_->okButton->setEnabled(check.okEnabled);
}
