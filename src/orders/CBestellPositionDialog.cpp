#include "CBestellPositionDialog.h"

#include <QIcon>
#include <QLabel>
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
  BindControls(*ui_);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  unitsEdit_->SetFormat(4, 0, false);
  for (CZahlEdit* edit : {priceEdit_, bvEdit_, pointsEdit_}) edit->SetFormat(9, 2, false);
  numberWarning_->setPixmap(
      QIcon::fromTheme(QStringLiteral("dialog-warning")).pixmap(kWarningSize));
  numberWarning_->hide();
  SetUntintedIds({1151});
  SetHelpTopic(QStringLiteral("/bestellposition.htm"));
  OnClicked(kIdOk, [this] { OnOK(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
}

CBestellPositionDialog::~CBestellPositionDialog() = default;

bool CBestellPositionDialog::OnInitDialog() {
  CBasisDialog::OnInitDialog();
  contentEdit_->SetCandidates(database_.Produkte.ContentCandidates());
  const QString suffix = ToQString(GlobalConstants::Get().CurrencySuffix);
  for (QLabel* label : {priceCurrency_, bvCurrency_, pointsCurrency_}) label->setText(suffix);
  if (!title_.IsEmpty()) setWindowTitle(ToQString(title_));
  UpdateOkButton(false);
  ConnectChanges();
  return true;
}

void CBestellPositionDialog::ConnectChanges() {
  for (QLineEdit* edit :
       {static_cast<QLineEdit*>(orderNumberEdit_), static_cast<QLineEdit*>(nameEdit_),
        static_cast<QLineEdit*>(unitsEdit_), static_cast<QLineEdit*>(priceEdit_),
        static_cast<QLineEdit*>(bvEdit_), static_cast<QLineEdit*>(pointsEdit_)}) {
    connect(edit, &QLineEdit::textChanged, this, [this] { UpdateOkButton(true); });
  }
  connect(contentEdit_, &CAutoEdit::Completed, this, [this] { UpdateOkButton(true); });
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
  DDX_TextTrim(dx, this, 1133, number, kMaxTextChars);
  DDX_TextTrim(dx, this, 1134, name, kMaxTextChars);
  DDX_TextTrim(dx, this, 1135, content, kMaxTextChars);
  DDX_Int(dx, unitsEdit_, units);
  DDX_Double(dx, priceEdit_, vk);
  DDX_Double(dx, bvEdit_, bv);
  DDX_Double(dx, pointsEdit_, points);
  DDX_TextTrim(dx, this, 1132, remarks, kMaxRemarkChars);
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
  amountText_->setText(ToQString(position_.GetFieldText(8)));
}

void CBestellPositionDialog::UpdateOkButton(bool fromControls) {
  if (fromControls) UpdateData(true);
  const PositionCheck check =
      bestell_position_rules::Check(database_.Produkte, order_, initialNumber_, position_);
  numberWarning_->setVisible(!check.numberFree);
  okButton_->setEnabled(check.okEnabled);
}
