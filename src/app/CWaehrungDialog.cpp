#include "CWaehrungDialog.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "platform/Platform.h"
#include "platform/Profile.h"
#include "platform/Prompts.h"
#include "desktop/QtText.h"
#include "records/GlobalConstants.h"
#include "text/NumberText.h"
#include "ui/CWaitCursor.h"
#include "ui/CZahlEdit.h"
#include "ui_CWaehrungDialog.h"

namespace {

constexpr const char* kSection = "Waehrung";
constexpr const char* kDivisor = "DivWert";
constexpr const char* kMultiplier = "MulWert";
// The edits hold 8 integer digits; a stored factor beyond them is damage.
constexpr double kFactorLimit = 1e8;

// Windows-1252 bytes that stand for a visible character and may be part of a
// value name: no control characters, no path separators, no undefined bytes.
bool IsNameCharacter(unsigned char c) {
  if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
  return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

const CStr& CurrencySuffix() { return GlobalConstants::Get().CurrencySuffix; }

}  // namespace

CWaehrungDialog::CWaehrungDialog(const CStr& storedCurrency, const CStr& subject, QWidget* parent)
    : CBasisDialog(kTemplateId, parent),
      ui_(std::make_unique<Ui::CWaehrungDialog>()),
      storedCurrency_(storedCurrency),
      subject_(subject) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  ui_->divisorEdit->SetFormat(8, 6, false);
  ui_->multiplierEdit->SetFormat(8, 6, false);
  ui_->currencyIcon->setPixmap(QIcon::fromTheme(QStringLiteral("view-currency-list")).pixmap(32));
  divisor_ = ReadFactor(kDivisor);
  multiplier_ = ReadFactor(kMultiplier);
  SetHelpTopic(QStringLiteral("/waehrungsumrechnung.htm"));
  OnClicked(ui_->okButton, [this] { OnOK(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
}

CWaehrungDialog::~CWaehrungDialog() = default;

CStr CWaehrungDialog::CleanLabel(const CStr& label) {
  std::string clean;
  for (int i = 0; i < label.GetLength() && static_cast<int>(clean.size()) < kMaxLabelLength; ++i) {
    const unsigned char c = label.GetAt(i);
    clean += IsNameCharacter(c) ? static_cast<char>(c) : '_';
  }
  return CStr::FromBytes(clean);
}

std::string CWaehrungDialog::FactorValueName(const CStr& storedCurrency, const char* which) {
  return CurrencySuffix().Bytes() + CleanLabel(storedCurrency).Bytes() + which;
}

// A stored factor in the point or the comma form; a missing, unreadable or
// out-of-range value gives 1.
double CWaehrungDialog::ReadFactor(const char* which) const {
  const CStr stored = Platform::GetProfile().GetString(
      kSection, FactorValueName(storedCurrency_, which), CStr("1"));
  double value = 0;
  if (!ParseNumber(stored.Bytes(), value) || !std::isfinite(value) || value <= 0 ||
      value >= kFactorLimit) {
    return 1.0;
  }
  return value;
}

// Written with the point, whatever the machine's locale.
void CWaehrungDialog::WriteFactor(const char* which, double value) const {
  Platform::GetProfile().WriteString(kSection, FactorValueName(storedCurrency_, which),
                                     CStr::Format("%f", value));
}

bool CWaehrungDialog::OnInitDialog() {
  CWaitCursor wait;
  CBasisDialog::OnInitDialog();
  ui_->storedCurrencyLabel->setText(ToQString(storedCurrency_));
  ui_->currencyLabel->setText(ToQString(CurrencySuffix()));
  ui_->questionLabel->setText(
      ToQString(CStr("Die zu ladende ") + subject_ + CStr(" ist in der Währung ") + storedCurrency_ +
                CStr(" gespeichert, diese Anwendung arbeitet aber ausschließlich "
                     "mit der Währung ") +
                CurrencySuffix() + CStr(".")));
  ui_->okButton->setEnabled(FactorsValid());
  connect(ui_->divisorEdit, &QLineEdit::textChanged, this, [this] { OnFactorChanged(); });
  connect(ui_->multiplierEdit, &QLineEdit::textChanged, this, [this] { OnFactorChanged(); });
  return true;
}

void CWaehrungDialog::DoDataExchange(CDataExchange& dx) {
  DDX_Double(dx, ui_->divisorEdit, divisor_);
  DDX_Double(dx, ui_->multiplierEdit, multiplier_);
}

void CWaehrungDialog::OnFactorChanged() {
  UpdateData(true);
  ui_->okButton->setEnabled(FactorsValid());
}

// Also reached by Enter while "Ok" is disabled: the factors are checked again.
void CWaehrungDialog::OnOK() {
  UpdateData(true);
  if (!FactorsValid()) return;
  WriteFactor(kDivisor, divisor_);
  WriteFactor(kMultiplier, multiplier_);
  done(QDialog::Accepted);
}

void CWaehrungDialog::OnCancel() {
  if (!Platform::GetPrompts().AskYesNo(
          CStr("Möchten Sie die Währungsumrechnung jetzt abbrechen?"),
          CStr("Währungsumrechnung abbrechen ..."))) {
    return;
  }
  // Closing moves the focus, which reformats an edit and reads it back, so
  // the factors are reset only after the dialog is closed.
  done(QDialog::Rejected);
  divisor_ = 1.0;
  multiplier_ = 1.0;
}
