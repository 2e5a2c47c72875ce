#include "CPelkApp.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QThread>
#include <QTimer>
#include <clocale>
#include <filesystem>
#include <system_error>
#include <utility>

#include "CInfoDialog.h"
#include "CPelkDoc.h"
#include "CPelkFrame.h"
#include "CPelkView.h"
#include "CSingleInstance.h"
#include "CSplashDialog.h"
#include "CTotalsBar.h"
#include "DocumentCommands.h"
#include "PrivateTempFolder.h"
#include "QtCurrencyQuestion.h"
#include "StartKeyRelay.h"
#include "SystemClockCheck.h"
#include "WindowPlacement.h"
#include "database/files/DataFolderLock.h"
#include "desktop/QtClock.h"
#include "desktop/QtProfile.h"
#include "desktop/QtPrompts.h"
#include "platform/Platform.h"
#include "ui/AppPrinter.h"
#include "ui/AppTitle.h"
#include "ui/ProgramIconTheme.h"
#include "ui/ScreenFit.h"

namespace {

CPelkApp* gApp = nullptr;

std::string WorkingDirectory() {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  return error ? std::string("./") : current.string();
}

// The last step's text stays readable for a moment before the window opens.
void PauseAfterLoading() { QThread::msleep(100); }

}  // namespace

CPelkApp::CPelkApp(CommandEntries entries) : entries_(std::move(entries)), previous_(gApp) {
  gApp = this;
  Platform::SetProgramDir(WorkingDirectory());
}

CPelkApp::~CPelkApp() {
  ExitInstance();
  CloseSplash();
  instance_.reset();
  if (profile_) Platform::Uninstall();
  if (gApp == this) gApp = previous_;
}

CPelkApp* CPelkApp::Get() { return gApp; }

bool CPelkApp::InitInstance() {
  // Before the first window or message box: every later icon lookup, also
  // of a box shown while the data load, finds the program's images.
  UseProgramIconTheme();
  SetUpLocale();
  QCoreApplication::setOrganizationName(QStringLiteral("Wendax"));
  QCoreApplication::setApplicationName(QStringLiteral("Pelk"));
  InstallPlatform();
  CheckSystemClock();
  if (!AcquireSingleInstance()) return false;
  ShowSplash();
  InstallCurrencyQuestion();
  SetPrintTitle(GetMainWindowTitle());
  if (!CreateDocument()) return EndStart(1);
  if (!CreateMainWindow()) return EndStart(1);
  LoadWindowPlacement(frame_.get(), CPelkFrame::kPlacementSection);
  frame_->repaint();
  startKeys_->HandOver(frame_.get());
  CloseSplash();
  QTimer::singleShot(0, frame_.get(), [this] { ShowStartInformation(); });
  return true;
}

int CPelkApp::Run() {
  if (InitInstance()) exitCode_ = QApplication::exec();
  ExitInstance();
  return exitCode_;
}

void CPelkApp::ExitInstance() {
  startKeys_.reset();
  if (frame_ && frame_->isVisible()) frame_->close();
  frame_.reset();
  document_.reset();
  folderLock_.reset();  // nothing is written any more
}

// Files and stored settings never depend on the machine's number format; Qt's
// own buttons and dialogs speak German.
void CPelkApp::SetUpLocale() {
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria));
  if (translator_.isEmpty() &&
      translator_.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translator_);
  }
}

void CPelkApp::InstallPlatform() {
  profile_ = std::make_unique<QtProfile>();
  prompts_ = std::make_unique<QtPrompts>(&screen_fit::PlaceWindow);
  clock_ = std::make_unique<QtClock>();
  Platform::Install(profile_.get(), prompts_.get(), clock_.get());
}

// Files in another currency are converted through the currency dialog.
void CPelkApp::InstallCurrencyQuestion() {
  currency_ = std::make_unique<QtCurrencyQuestion>();
  Platform::SetCurrencyQuestion(currency_.get());
}

std::unique_ptr<CSplashDialog> CPelkApp::CreateSplash() { return std::make_unique<CSplashDialog>(); }

void CPelkApp::OnAppAbout() {
  CInfoDialog dialog(frame_.get());
  dialog.DoModal();
}

bool CPelkApp::AcquireSingleInstance() {
  instance_ = std::make_unique<CSingleInstance>(QString::fromStdString(GetTempDir()));
  switch (instance_->Acquire()) {
    case CSingleInstance::Result::kFirst:
      if (!AcquireDataFolder()) return RefuseSecondStart(false);
      QObject::connect(instance_.get(), &CSingleInstance::ShowRequested,
                       [this] { ActivateMainWindow(); });
      return true;
    case CSingleInstance::Result::kRunning:
      return RefuseSecondStart(true);
    case CSingleInstance::Result::kFailed:
      break;
  }
  Platform::GetPrompts().ShowError(CStr("Fehler beim Anlegen des Map-Files!"), CStr("PELK"));
  instance_.reset();
  exitCode_ = 1;
  return false;
}

// One program per data folder, from whatever account: a folder that allows
// no lock at all (read-only, no locks on its file system) is opened without.
bool CPelkApp::AcquireDataFolder() {
  folderLock_ = std::make_unique<DataFolderLock>(GetProgramDir());
  if (folderLock_->Acquire() != DataFolderLock::Result::kTaken) return true;
  folderLock_.reset();
  return false;
}

// Another program runs for this account (whose window comes forward) or on
// this data folder (another account's or machine's, out of reach): this one
// ends before it touched anything.
bool CPelkApp::RefuseSecondStart(bool sameAccount) {
  Platform::GetPrompts().ShowError(
      CStr("Diese Anwendung ist bereits geöffnet!\n"
           "Sie können von dieser Anwendung nur eine Instanz laufen lassen!"),
      CStr(kStartCaption));
  if (sameAccount) instance_->RequestShow();
  instance_.reset();
  exitCode_ = 0;
  return false;
}

void CPelkApp::ShowSplash() {
  splash_ = CreateSplash();
  splash_->ShowModeless();
  startKeys_ = std::make_unique<StartKeyRelay>(splash_.get());
  Platform::SetProgress(splash_.get());
}

void CPelkApp::CloseSplash() {
  if (!splash_) return;
  if (Platform::GetProgress() == splash_.get()) Platform::SetProgress(nullptr);
  splash_->hide();
  splash_.reset();
}

bool CPelkApp::CreateDocument() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  document_ = std::make_unique<CPelkDoc>();
  document_->Entries = entries_;
  QApplication::restoreOverrideCursor();
  if (document_->GetLoadOutcome() == CDatabaseSet::LoadOutcome::kEndProgram) return false;
  PauseAfterLoading();
  return true;
}

bool CPelkApp::CreateMainWindow() {
  frame_ = std::make_unique<CPelkFrame>(document_.get());
  auto* view = new CPelkView(*document_);
  CPelkFrame* frame = frame_.get();
  view->SetCommandLookup([frame](int id) { return frame->GetAction(id); });
  frame_->SetView(view);
  frame_->SetTotalsBar(new CTotalsBar(*document_));
  RegisterDocumentCommands(*frame_, *document_);
  return frame_->CheckScreen();
}

// Once the event loop runs: what the user typed at the main window while it
// was still busy is handled first, and a window that opened (a command's
// dialog) is closed before the information dialog shows.
// The keys pressed during the start run their commands first (the relay
// takes them while the main window is not yet the active one).
void CPelkApp::ShowStartInformation() {
  QCoreApplication::processEvents();
  if (!frame_ || !frame_->isVisible()) return;  // the user closed the program meanwhile
  if (QApplication::activeModalWidget() != nullptr) {
    QTimer::singleShot(kStartInformationRetryMs, frame_.get(), [this] { ShowStartInformation(); });
    return;
  }
  startKeys_.reset();
  OnAppAbout();
  RunStartOptions();
}

void CPelkApp::RunStartOptions() {
  if (document_->AutoZiel) document_->OnZielverfolgung();
  if (document_->AutoMeld) document_->OnMeldefunktionen();
}

// The program ends before it ran: nothing is written at the end.
bool CPelkApp::EndStart(int exitCode) {
  exitCode_ = exitCode;
  startKeys_.reset();
  CloseSplash();
  if (document_) document_->DiscardAtExit();
  frame_.reset();
  return false;
}

CStr CPelkApp::GetMainWindowTitle() { return GetAppTitle(); }

std::string CPelkApp::GetProgramDir() { return Platform::GetProgramDir(); }

std::string CPelkApp::GetTempDir() { return PrivateTempFolder(); }

void CPelkApp::ActivateMainWindow() {
  if (!frame_ || !frame_->isVisible()) return;
  if (frame_->isMinimized()) {
    if (frame_->WasMaximized()) {
      frame_->showMaximized();
    } else {
      frame_->showNormal();
    }
  }
  frame_->raise();
  frame_->activateWindow();
}
