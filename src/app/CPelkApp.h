#pragma once

#include <QTranslator>
#include <memory>
#include <string>

#include "CommandEntries.h"
#include "text/CStr.h"

class CPelkDoc;
class DataFolderLock;
class CPelkFrame;
class CSingleInstance;
class CSplashDialog;
class Clock;
class CurrencyQuestion;
class Profile;
class Prompts;
class StartKeyRelay;

// The application: the program directory, the profile, one running instance
// per account and one program per data folder,
// the start-up behind the splash dialog, the document and the main window.
// The main function creates the QApplication, fills the feature libraries'
// command entries, then creates this object with them and runs it.
class CPelkApp {
 public:
  static constexpr const char* kStartCaption = "Anwendung starten ...";
  // While a window opened at the start is open, the information dialog
  // looks again after this many milliseconds.
  static constexpr int kStartInformationRetryMs = 100;

  // Takes the working directory, case kept, as the program directory. The
  // entries go to the document when it is made.
  explicit CPelkApp(CommandEntries entries = {});
  virtual ~CPelkApp();
  CPelkApp(const CPelkApp&) = delete;
  CPelkApp& operator=(const CPelkApp&) = delete;

  // The application object of the process (the latest one alive), or null.
  static CPelkApp* Get();

  // The start-up up to the main window shown; false when the program ends
  // right away (GetExitCode tells with which code). The information dialog
  // and the start options follow once the event loop runs.
  bool InitInstance();
  // The start-up, the event loop and the end; the process's exit code.
  int Run();
  // Closes the main window and destroys it and the document, in this order.
  void ExitInstance();
  int GetExitCode() const { return exitCode_; }

  CPelkDoc* GetDocument() const { return document_.get(); }
  CPelkFrame* GetMainWindow() const { return frame_.get(); }
  CSplashDialog* GetSplash() const { return splash_.get(); }

  // "PELK - Kontura": the document template's text up to its first line end.
  static CStr GetMainWindowTitle();
  // The program directory, ending in "/".
  static std::string GetProgramDir();
  // The user's private temporary folder, ending in "/"; empty when none
  // could be made.
  static std::string GetTempDir();

  // Brings the main window to the front, maximised when it was, restored
  // otherwise; nothing before it exists.
  void ActivateMainWindow();

 protected:
  // The settings store, the message boxes and the clock of the desktop.
  virtual void InstallPlatform();
  // The database reader's question for files in another currency.
  virtual void InstallCurrencyQuestion();
  virtual std::unique_ptr<CSplashDialog> CreateSplash();
  // The information dialog, shown modal at every start.
  virtual void OnAppAbout();

 private:
  void SetUpLocale();
  bool AcquireSingleInstance();
  bool AcquireDataFolder();
  bool RefuseSecondStart(bool sameAccount);
  void ShowSplash();
  void CloseSplash();
  bool CreateDocument();
  bool CreateMainWindow();
  void ShowStartInformation();
  void RunStartOptions();
  bool EndStart(int exitCode);

  CommandEntries entries_;
  QTranslator translator_;
  std::unique_ptr<Profile> profile_;
  std::unique_ptr<Prompts> prompts_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<CurrencyQuestion> currency_;
  std::unique_ptr<CSingleInstance> instance_;
  std::unique_ptr<DataFolderLock> folderLock_;
  std::unique_ptr<CSplashDialog> splash_;
  std::unique_ptr<StartKeyRelay> startKeys_;  // from the start-up dialog until the start information
  std::unique_ptr<CPelkDoc> document_;
  std::unique_ptr<CPelkFrame> frame_;
  CPelkApp* previous_ = nullptr;  // the application object before this one
  int exitCode_ = 0;
};
