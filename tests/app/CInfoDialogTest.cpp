#include "app/CInfoDialog.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "RecordingOpener.h"
#include "TempFolder.h"
#include "platform/Platform.h"
#include "platform/TestPlatform.h"
#include "records/GlobalConstants.h"
#include "desktop/QtText.h"
#include "ui/RequiredChild.h"

namespace {

// Takes the web pages the program asks the desktop to open.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  explicit UrlCatcher(const QString& scheme) : scheme_(scheme) {
    QDesktopServices::setUrlHandler(scheme_, this, "Open");
  }
  ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(scheme_); }
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.append(url); }

 private:
  QString scheme_;
};

}  // namespace

TEST(CInfoDialog, PlaceholdersBecomeVersionAndCurrency) {
  EXPECT_EQ(CInfoDialog::ReplacePlaceholders(
                QStringLiteral("Version ###VERSION###  ###WAEHRUNG###\n###VERSION###")),
            QStringLiteral("Version 3.2.1.0  [€]\n3.2.1.0"));
  EXPECT_EQ(CInfoDialog::ReplacePlaceholders(QStringLiteral("ohne")), QStringLiteral("ohne"));
}

TEST(CInfoDialog, ShowsTheVersionLineAndItsButtonsWork) {
  TestPlatform platform;
  const TempFolder programDir("program");
  Platform::SetProgramDir(programDir.Str());
  UrlCatcher web(QStringLiteral("https"));
  CInfoDialog dialog;
  QString title;
  QString versionLine;
  QString closeTip;
  QTimer::singleShot(0, &dialog, [&] {
    title = dialog.windowTitle();
    const QString version = RequiredChild<QLabel>(&dialog, "versionLabel")->text();
    versionLine = version.section(QLatin1Char('\n'), 0, 0);
    closeTip = dialog.CancelButton()->toolTip();
    RequiredChild<QPushButton>(&dialog, "internetButton")->click();
    dialog.HelpButton()->click();
    dialog.CancelButton()->click();
  });
  EXPECT_EQ(dialog.DoModal(), CBasisDialog::kIdCancel);
  EXPECT_EQ(title, QStringLiteral("Informationen über PELK ..."));
  EXPECT_EQ(versionLine, QStringLiteral("Version 3.2.1.0  [€]"));
  EXPECT_EQ(closeTip, QStringLiteral("Dialogfenster schließen"));
  ASSERT_EQ(web.opened.size(), 1);
  EXPECT_EQ(web.opened[0], QUrl(ToQString(GlobalConstants::Get().WebPageAddress)));
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].text,
            CStr("Die Hilfeseite \"infodialog.htm\" ist nicht installiert."));
}

TEST(CInfoDialog, TheInternetButtonSaysSoWhenTheDesktopCannotOpenThePage) {
  TestPlatform platform;
  RecordingOpener opener(false);
  CInfoDialog dialog;
  QTimer::singleShot(0, &dialog, [&] {
    RequiredChild<QPushButton>(&dialog, "internetButton")->click();
    dialog.CancelButton()->click();
  });
  EXPECT_EQ(dialog.DoModal(), CBasisDialog::kIdCancel);
  const CStr& address = GlobalConstants::Get().WebPageAddress;
  EXPECT_EQ(opener.urls, QStringList{ToQString(address)});
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].text,
            CStr("Die Internetseite \"") + address + CStr("\" kann nicht aufgerufen werden."));
  EXPECT_EQ(platform.prompts.Boxes()[0].icon, PromptIcon::Warning);
}

#include "CInfoDialogTest.moc"
