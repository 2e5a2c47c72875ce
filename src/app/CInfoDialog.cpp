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
  setObjectName(QStringLiteral("d%1").arg(kTemplateId));
  const QIcon picture = QIcon::fromTheme(QStringLiteral("office-address-book"));
  ui_->programPicture->setPixmap(picture.pixmap(96));
  ui_->infoIcon->setPixmap(QIcon::fromTheme(QStringLiteral("help-about")).pixmap(32));
  SetHelpTopic(QStringLiteral("/infodialog.htm"));
  OnClicked(ui_->internetButton, [this] { OnInternet(); });
  OnClicked(ui_->cancelButton, [this] { OnCancel(); });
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
  SetUntinted({ui_->versionLabel});
  SetButtonIcon(ui_->internetButton, 287);
  SetButtonIcon(ui_->cancelButton, 233);
  SetButtonIcon(ui_->helpButton, 251);
  tips_.AddControlTool(ui_->internetButton, QStringLiteral("Internetseite von PELK aufrufen"));
  tips_.AddControlTool(ui_->cancelButton, QStringLiteral("Dialogfenster schließen"));
  tips_.AddControlTool(ui_->helpButton, QStringLiteral("Hilfe zum Infodialog"));
  ui_->versionLabel->setText(ReplacePlaceholders(ui_->versionLabel->text()));
  return true;
}

// The program's web page, opened by the desktop's browser.
void CInfoDialog::OnInternet() { desktop_links::OpenWebPage(); }
