#include "CInfoDialog.h"

#include <QIcon>
#include <QLabel>

#include "DesktopLinks.h"
#include "desktop/QtText.h"
#include "records/GlobalConstants.h"
#include "ui/CWaitCursor.h"
#include "ui/ControlHelpers.h"
#include "ui_CInfoDialog.h"

CInfoDialog::CInfoDialog(QWidget* parent)
    : CBasisDialog(kTemplateId, parent), ui_(std::make_unique<Ui::CInfoDialog>()) {
  ui_->setupUi(this);
  BindControls(*ui_);
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  ui_->picture160->setPixmap(QIcon::fromTheme(QStringLiteral("office-address-book")).pixmap(96));
  ui_->icon254->setPixmap(QIcon::fromTheme(QStringLiteral("help-about")).pixmap(32));
  SetHelpTopic(QStringLiteral("/infodialog.htm"));
  OnClicked(1524, [this] { OnInternet(); });
  OnClicked(kIdCancel, [this] { OnCancel(); });
}

CInfoDialog::~CInfoDialog() = default;

QString CInfoDialog::ReplacePlaceholders(QString text) {
  const GlobalConstants& constants = GlobalConstants::Get();
  text.replace(QStringLiteral("###WAEHRUNG###"), ToQString(constants.CurrencySuffix));
  text.replace(QStringLiteral("###VERSION###"), ToQString(constants.VersionString));
  return text;
}

bool CInfoDialog::OnInitDialog() {
  CWaitCursor wait;
  CBasisDialog::OnInitDialog();
  SetUntintedIds({1522});
  SetButtonIcon(this, 1524, 287);
  SetButtonIcon(this, kIdCancel, 233);
  SetButtonIcon(this, kHelpButton, 251);
  tips_.Create(this);
  tips_.AddControlTool(1524, QStringLiteral("Internetseite von PELK aufrufen"));
  tips_.AddControlTool(kIdCancel, QStringLiteral("Dialogfenster schließen"));
  tips_.AddControlTool(kHelpButton, QStringLiteral("Hilfe zum Infodialog"));
  text_->setText(ReplacePlaceholders(text_->text()));
  return true;
}

// The program's web page, opened by the desktop's browser.
void CInfoDialog::OnInternet() { desktop_links::OpenWebPage(); }
