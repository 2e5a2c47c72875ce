#include "app/CPelkApp.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QRect>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "AppTestFolder.h"
#include "WaitFor.h"
#include "app/CPelkDoc.h"
#include "app/CommandEntries.h"
#include "app/CPelkFrame.h"
#include "app/CSplashDialog.h"
#include "database/files/DatabaseFile.h"
#include "database/slots/DatabaseTables.h"
#include "lists/CommandTable.h"
#include "records/CDatum.h"
#include "ui/ControlHelpers.h"
#include "ui/ProgramIconTheme.h"

namespace {

namespace fs = std::filesystem;

using Log = std::vector<std::string>;

const Log kProgressTexts = {
    "Kundendatenbank laden ...",  "Produktdatenbank laden ...",
    "Umsatzdatenbank laden ...",  "Produktgruppendatenbank laden ...",
    "Kinderdatenbank laden ...",  "Termindatenbank laden ...",
    "Urlaubsdatenbank laden ...", "Zielplandatenbank laden ...",
    "Datenbanken überprüfen ...", "Datenbanken ergänzen ...",
    "Layouts und Einstellungen initialisieren ...", "Hauptfenster initialisieren ...",
    "Automatisches Datenbackup durchführen ...", "Anwendung starten ...",
};

// What happens at the start-up dialog after a step was shown.
using StepHook = std::function<void(CSplashDialog&, const std::string&)>;

// A start-up dialog that logs each step and the bar's position when it closes.
class RecordingSplash : public CSplashDialog {
 public:
  RecordingSplash(Log& log, StepHook afterStep) : log_(log), afterStep_(std::move(afterStep)) {}
  ~RecordingSplash() override { log_.push_back("splash closed at " + std::to_string(GetPosition())); }
  void Step(const CStr& text) override {
    log_.push_back(text.ToUtf8());
    CSplashDialog::Step(text);
    if (afterStep_) afterStep_(*this, text.ToUtf8());
  }

 private:
  Log& log_;
  StepHook afterStep_;
};

// The application on the test platform, logging the start-up dialog's steps
// and the information dialog.
class TestApp : public CPelkApp {
 public:
  explicit TestApp(Log& log, CommandEntries entries = {}) : CPelkApp(std::move(entries)), log_(log) {}

  bool windowShownAtAbout = false;
  StepHook afterStep;

 protected:
  void InstallPlatform() override {}
  std::unique_ptr<CSplashDialog> CreateSplash() override {
    return std::make_unique<RecordingSplash>(log_, afterStep);
  }
  void OnAppAbout() override {
    log_.push_back("about");
    windowShownAtAbout = GetMainWindow() != nullptr && GetMainWindow()->isVisible();
  }

 private:
  Log& log_;
};

// Each test starts in its own program directory as the working directory.
class CPelkAppTest : public AppTestBase {
 protected:
  CPelkAppTest() : oldDir_(fs::current_path()) { fs::current_path(programDir_.Path()); }
  ~CPelkAppTest() override { fs::current_path(oldDir_); }

  void WriteDuplicateCustomers() {
    WriteEmptyDatabases();
    std::vector<CKunde> customers(2);
    for (CKunde& k : customers) {
      k.SetKundenNr(10005);
      k.SetStatus(2);
      k.SetNachname(CStr("Huber"));
    }
    ASSERT_TRUE(WriteDatabase(customers, 2, ProgramPath("pelkkun.dat").string(),
                              CurrencyLabelOf(kKunde)));
  }

  void StorePlacement(int showCmd, int left, int top, int right, int bottom) {
    profile.WriteInt("MainWnd", "ShowCmd", showCmd);
    profile.WriteInt("MainWnd", "Left", left);
    profile.WriteInt("MainWnd", "Top", top);
    profile.WriteInt("MainWnd", "Right", right);
    profile.WriteInt("MainWnd", "Bottom", bottom);
  }

  // The order command's entry: its dialog logs that it opened and closes at
  // once; whether the main window was usable then (shown, the start-up
  // dialog gone) is kept.
  CommandEntries LoggedOrderCommand(bool& windowUsable, const CPelkApp*& running) {
    CommandEntries entries;
    entries.OnBestellungen = [this, &windowUsable, &running](CPelkDoc&) {
      windowUsable = running->GetMainWindow() != nullptr && running->GetMainWindow()->isVisible() &&
                     running->GetSplash() == nullptr;
      QDialog order(running->GetMainWindow());
      QTimer::singleShot(0, &order, [this, &order] {
        log.push_back("order closed");
        order.reject();
      });
      log.push_back("order opened");
      order.exec();
    };
    return entries;
  }

  Log log;

 private:
  fs::path oldDir_;
};

TEST_F(CPelkAppTest, StartsBehindTheSplashThenShowsTheWindowAndTheInformation) {
  TestApp app(log);
  ASSERT_TRUE(app.InitInstance());

  Log expected = kProgressTexts;
  expected.push_back("splash closed at 14");
  EXPECT_EQ(log, expected);
  // The information follows once the event loop runs.
  EXPECT_TRUE(WaitFor([this] { return log.back() == "about"; }));
  expected.push_back("about");
  EXPECT_EQ(log, expected);
  EXPECT_TRUE(app.windowShownAtAbout);
  EXPECT_EQ(CPelkApp::GetProgramDir(), fs::current_path().string() + "/");
  EXPECT_NE(CPelkApp::GetProgramDir().find("Pelk-Daten"), std::string::npos);
  for (const char* name : kDatabaseFileNames) EXPECT_TRUE(fs::exists(ProgramPath(name))) << name;
  ASSERT_NE(app.GetDocument(), nullptr);
  EXPECT_EQ(app.GetDocument()->ListKind, kKunde);
  CPelkFrame* frame = app.GetMainWindow();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("PELK - Kontura"));
  EXPECT_EQ(frame->GetClockText(), QStringLiteral("15.01.2026 10:30"));
  EXPECT_TRUE(frame->IsClockRunning());
  EXPECT_EQ(app.GetSplash(), nullptr);
  EXPECT_EQ(Platform::GetProgress(), nullptr);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
  EXPECT_EQ(app.GetExitCode(), 0);
}

// What the user started at the main window before the information showed
// (here a dialog that opens with the first events handled) runs first; the
// information waits until its window has closed.
TEST_F(CPelkAppTest, TheInformationWaitsForAWindowTheUserOpenedDuringTheStart) {
  TestApp app(log);
  ASSERT_TRUE(app.InitInstance());
  QTimer::singleShot(0, app.GetMainWindow(), [this, &app] {
    QDialog order(app.GetMainWindow());
    QTimer::singleShot(3 * CPelkApp::kStartInformationRetryMs, &order, [this, &order] {
      log.push_back("order closed");
      order.reject();
    });
    log.push_back("order opened");
    order.exec();
  });

  EXPECT_TRUE(WaitFor([this] { return log.back() == "about"; }));
  const Log tail(log.end() - 3, log.end());
  EXPECT_EQ(tail, (Log{"order opened", "order closed", "about"}));
}

// Keys pressed while the program starts wait in the queue; the order
// dialog's Ctrl+B among them opens it as soon as the main window is usable,
// before the information, which follows once it has closed. Also when the
// main window is not yet the active window as the queued keys arrive.
TEST_F(CPelkAppTest, ACtrlBQueuedDuringTheStartOpensTheOrderDialogBeforeTheInformation) {
  for (const bool otherActive : {false, true}) {
    SCOPED_TRACE(otherActive ? "another window active" : "main window active");
    log.clear();
    bool windowUsable = false;
    const CPelkApp* running = nullptr;
    TestApp app(log, LoggedOrderCommand(windowUsable, running));
    running = &app;
    ASSERT_TRUE(app.InitInstance());
    QWidget other;
    if (otherActive) {
      other.show();
      QApplication::setActiveWindow(&other);
    }
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QCoreApplication::postEvent(app.GetMainWindow(),
                                  new QKeyEvent(type, Qt::Key_B, Qt::ControlModifier));
    }

    EXPECT_TRUE(WaitFor([this] { return !log.empty() && log.back() == "about"; }));
    const Log tail(log.end() - std::min<std::ptrdiff_t>(3, std::ssize(log)), log.end());
    EXPECT_EQ(tail, (Log{"order opened", "order closed", "about"}));
    EXPECT_TRUE(windowUsable);
    app.ExitInstance();
  }
}

// On a desktop the keys typed during the load go to the start-up dialog,
// the window shown then, which is gone before the event loop runs. The first
// of them that is a command's key runs it once the main window is usable,
// before the information; a key at the very end of the load (no step of the
// dialog follows) counts as well as an early one. The keys after it were
// typed at a window not there yet: Ctrl+B pressed twice opens one dialog.
TEST_F(CPelkAppTest, KeysTypedAtTheStartUpDialogRunTheirCommandOnceTheWindowIsUsable) {
  const struct {
    std::string step;
    std::vector<QKeyCombination> keys;
  } cases[] = {
      {"Kundendatenbank laden ...", {Qt::ControlModifier | Qt::Key_B}},
      {"Anwendung starten ...", {Qt::ControlModifier | Qt::Key_B}},
      {"Datenbanken überprüfen ...",
       {QKeyCombination(Qt::Key_A), Qt::ControlModifier | Qt::Key_B, Qt::ControlModifier | Qt::Key_B}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    log.clear();
    bool windowUsable = false;
    const CPelkApp* running = nullptr;
    TestApp app(log, LoggedOrderCommand(windowUsable, running));
    running = &app;
    app.afterStep = [&c](CSplashDialog& splash, const std::string& text) {
      if (text != c.step) return;
      for (const QKeyCombination key : c.keys) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
          QCoreApplication::postEvent(&splash, new QKeyEvent(type, key.key(), key.keyboardModifiers()));
        }
      }
    };
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.GetSplash(), nullptr);

    EXPECT_TRUE(WaitFor([this] { return !log.empty() && log.back() == "about"; }));
    const Log tail(log.end() - std::min<std::ptrdiff_t>(4, std::ssize(log)), log.end());
    EXPECT_EQ(tail, (Log{"splash closed at 14", "order opened", "order closed", "about"}));
    EXPECT_TRUE(windowUsable);
    app.ExitInstance();
  }
}

TEST_F(CPelkAppTest, ASecondStartShowsTheMessageBringsTheFirstWindowBackAndEnds) {
  TestApp first(log);
  ASSERT_TRUE(first.InitInstance());
  CPelkFrame* frame = first.GetMainWindow();
  frame->showMaximized();
  frame->showMinimized();
  ASSERT_TRUE(frame->isMinimized());

  Log secondLog;
  {
    TestApp second(secondLog);
    EXPECT_FALSE(second.InitInstance());
    EXPECT_EQ(second.GetExitCode(), 0);
    EXPECT_EQ(second.GetDocument(), nullptr);
  }

  EXPECT_TRUE(secondLog.empty());
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  const auto& box = platform.prompts.Boxes()[0];
  EXPECT_EQ(box.text.ToUtf8(),
            "Diese Anwendung ist bereits geöffnet!\n"
            "Sie können von dieser Anwendung nur eine Instanz laufen lassen!");
  EXPECT_EQ(box.caption.ToUtf8(), "Anwendung starten ...");
  EXPECT_EQ(box.icon, PromptIcon::Error);
  EXPECT_TRUE(WaitFor([frame] { return !frame->isMinimized(); }));
  EXPECT_TRUE(frame->isMaximized());
}

// Every file of a folder with its bytes and its last change.
std::map<std::string, std::pair<std::string, fs::file_time_type>> FolderState(const fs::path& dir) {
  std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().string()] = {
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
        entry.last_write_time()};
  }
  return files;
}

// A program of another account (here: another private temporary folder, so
// the account's own instance lock is free) on the same data folder is
// refused with the same message and ends before it writes anything.
TEST_F(CPelkAppTest, ASecondProgramOfAnotherAccountOnTheSameFolderIsRefusedAndWritesNothing) {
  TestApp first(log);
  ASSERT_TRUE(first.InitInstance());
  EXPECT_TRUE(fs::exists(ProgramPath("pelk.lck")));
  const auto before = FolderState(programDir_.Path());
  profile.writes.clear();

  TempFolder otherAccount("other");
  ::setenv("TMPDIR", otherAccount.Str().c_str(), 1);
  Log secondLog;
  {
    TestApp second(secondLog);
    EXPECT_FALSE(second.InitInstance());
    EXPECT_EQ(second.GetExitCode(), 0);
    EXPECT_EQ(second.GetDocument(), nullptr);
  }
  ::setenv("TMPDIR", tempRoot_.Str().c_str(), 1);

  EXPECT_TRUE(secondLog.empty());
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].text.ToUtf8(),
            "Diese Anwendung ist bereits geöffnet!\n"
            "Sie können von dieser Anwendung nur eine Instanz laufen lassen!");
  EXPECT_EQ(platform.prompts.Boxes()[0].caption.ToUtf8(), "Anwendung starten ...");
  EXPECT_EQ(FolderState(programDir_.Path()), before);
  EXPECT_TRUE(profile.writes.empty());

  // Once the first program has ended, the folder is free again.
  first.ExitInstance();
  TempFolder laterAccount("later");
  ::setenv("TMPDIR", laterAccount.Str().c_str(), 1);
  {
    TestApp third(log);
    EXPECT_TRUE(third.InitInstance());
  }
  ::setenv("TMPDIR", tempRoot_.Str().c_str(), 1);
}

TEST_F(CPelkAppTest, TheStoredPlacementIsUsedOnlyWhereTheWindowShowsWhole) {
  struct Case {
    const char* what;
    bool stored;
    int showCmd;
    QRect rect;  // as stored: left, top, right, bottom
    QRect expected;
    bool maximised;
  };
  const Case cases[] = {
      {"nothing stored", false, 1, {}, QRect(22, 22, 1236, 980), false},
      {"off the screen and minimised", true, 2, QRect(QPoint(-300, 900), QPoint(1699, 1499)),
       QRect(22, 22, 1236, 980), false},
      {"beyond the bottom right", true, 1, QRect(QPoint(1200, 1000), QPoint(1999, 1599)),
       QRect(22, 22, 1236, 980), false},
      {"title bar off the top", true, 1, QRect(QPoint(100, 0), QPoint(899, 599)),
       QRect(22, 22, 1236, 980), false},
      {"inside the screen", true, 1, QRect(QPoint(100, 50), QPoint(899, 649)),
       QRect(100, 50, 800, 600), false},
      {"smaller than the frame allows", true, 1, QRect(QPoint(30, 30), QPoint(129, 79)),
       QRect(30, 30, 640, 400), false},
      {"maximised", true, 3, QRect(QPoint(50, 60), QPoint(849, 659)), QRect(50, 60, 800, 600), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    profile.Clear();
    if (c.stored) {
      StorePlacement(c.showCmd, c.rect.left(), c.rect.top(), c.rect.right() + 1,
                     c.rect.bottom() + 1);
    }
    TestApp app(log);
    ASSERT_TRUE(app.InitInstance());
    CPelkFrame* frame = app.GetMainWindow();
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_EQ(frame->isMaximized(), c.maximised);
    EXPECT_EQ(c.maximised ? frame->normalGeometry() : frame->geometry(), c.expected);
  }
}

TEST_F(CPelkAppTest, ClosingTheWindowStopsTheClockAndSavesBarsAndPlacement) {
  TestApp app(log);
  ASSERT_TRUE(app.InitInstance());
  CPelkFrame* frame = app.GetMainWindow();
  frame->setGeometry(100, 120, 800, 600);
  profile.writes.clear();

  frame->close();
  EXPECT_FALSE(frame->IsClockRunning());
  app.ExitInstance();

  Log expected = {"CtrlBars/BarState", "MainWnd/Flags", "MainWnd/ShowCmd", "MainWnd/Left",
                  "MainWnd/Top", "MainWnd/Right", "MainWnd/Bottom", "Setting/AutoBkup",
                  "Setting/AutoMeld", "Setting/AutoZiel"};
  for (int kind = 0; kind < 10; ++kind) expected.push_back("StatBar/Param[" + std::to_string(kind) + "]");
  EXPECT_EQ(profile.writes, expected);
  const int stored[] = {profile.GetInt("MainWnd", "Flags", -1), profile.GetInt("MainWnd", "ShowCmd", -1),
                        profile.GetInt("MainWnd", "Left", -1),  profile.GetInt("MainWnd", "Top", -1),
                        profile.GetInt("MainWnd", "Right", -1), profile.GetInt("MainWnd", "Bottom", -1)};
  EXPECT_EQ(std::vector<int>(std::begin(stored), std::end(stored)),
            (std::vector<int>{0, 1, 100, 120, 900, 720}));
}

TEST_F(CPelkAppTest, EndingAfterAFailedCheckEndsTheStartWithExitCodeOne) {
  WriteDuplicateCustomers();
  platform.prompts.Script(PromptAnswer::Ok);  // the duplicate number
  platform.prompts.Script(PromptAnswer::Ok);  // end the program
  {
    TestApp app(log);
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.GetExitCode(), 1);
    EXPECT_EQ(app.GetMainWindow(), nullptr);
  }
  Log expected(kProgressTexts.begin(), kProgressTexts.begin() + 9);
  expected.push_back("splash closed at 9");
  EXPECT_EQ(log, expected);
  EXPECT_TRUE(profile.writes.empty());
}

// A wrong clock is reported before anything else of the start; OK starts
// the program with the first of 2001 as today.
TEST_F(CPelkAppTest, AWrongClockIsReportedFirstAndOkStartsWithTheFirstOf2001) {
  CDatum::ResetClockCheck();
  platform.clock.Set({2800, 1, 1, 9, 0, 0});
  platform.prompts.Script(PromptAnswer::Ok);
  TestApp app(log);
  ASSERT_TRUE(app.InitInstance());
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].caption.ToUtf8(), "Fehlerhafte Systemzeit ...");
  EXPECT_EQ(CDatum::GetToday(true), CDatum(2001, 1, 1));
  EXPECT_NE(app.GetMainWindow(), nullptr);
  EXPECT_EQ(app.GetExitCode(), 0);
  CDatum::ResetClockCheck();
}

// Cancel ends the program at once: no splash, no window, nothing written.
TEST_F(CPelkAppTest, CancelAtAWrongClockEndsTheStartWithExitCodeOne) {
  CDatum::ResetClockCheck();
  platform.clock.Set({2800, 1, 1, 9, 0, 0});
  platform.prompts.Script(PromptAnswer::Cancel);
  {
    TestApp app(log);
    EXPECT_THROW(app.InitInstance(), ProgramEnded);
    EXPECT_EQ(app.GetMainWindow(), nullptr);
  }
  EXPECT_EQ(platform.prompts.EndedWith(), 1);
  EXPECT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(profile.writes.empty());
}

// The scripted answers, noting for each box whether the program's icons
// could be found when it was shown.
class IconCheckingPrompts : public Prompts {
 public:
  explicit IconCheckingPrompts(ScriptedPrompts& answers) : answers_(answers) {}
  PromptAnswer Ask(const CStr& text, const CStr& caption, PromptIcon icon,
                   PromptButtons buttons) override {
    iconsAtBox.push_back(!QIcon::fromTheme(QStringLiteral("dialog-warning")).isNull());
    return answers_.Ask(text, caption, icon, buttons);
  }
  [[noreturn]] void EndProgram(int exitCode) override { answers_.ScriptedPrompts::EndProgram(exitCode); }

  std::vector<bool> iconsAtBox;

 private:
  ScriptedPrompts& answers_;
};

// On a desktop without an icon theme, a start whose data folder lacks the
// invoice layouts shows its message while the data load; the program's
// icons are set up before it, so the box, the main window's commands and a
// card's duplicate-number warning (icon 169) all have their images.
TEST_F(CPelkAppTest, IconsShowAfterAStartThatShowedAMessage) {
  fs::remove(ProgramPath("pelkprgn.dat"));
  QIcon::setThemeSearchPaths({});
  QIcon::setThemeName(QStringLiteral("kein-thema"));
  IconCheckingPrompts prompts(platform.prompts);
  platform.InstallInstead(&profile, &prompts);
  platform.prompts.Script(PromptAnswer::Ok);
  TestApp app(log);
  ASSERT_TRUE(app.InitInstance());
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].text.ToUtf8(),
            "Das Rechnungslayout konnte nicht ordnungsgemäß geladen werden!");
  EXPECT_EQ(prompts.iconsAtBox, std::vector<bool>{true});
  EXPECT_EQ(QIcon::themeName(), ProgramIconThemeName());
  CPelkFrame* frame = app.GetMainWindow();
  ASSERT_NE(frame, nullptr);
  for (int id : {CommandId::kNeuerKunde, CommandId::kKundenkartei, CommandId::kHilfe}) {
    ASSERT_NE(frame->GetAction(id), nullptr) << id;
    EXPECT_FALSE(frame->GetAction(id)->icon().isNull()) << id;
  }
  QWidget card;
  auto* warning = new QLabel(&card);
  SetStaticIcon(warning, 169);
  EXPECT_FALSE(warning->pixmap().isNull());
  app.ExitInstance();
  platform.InstallInstead(&profile);
}

TEST(CSplashDialogTest, StepsFillTheBarAndNeitherKeysNorClosingEndIt) {
  CSplashDialog splash;
  splash.ShowModeless();
  splash.setFocus();
  for (int step = 1; step <= 15; ++step) splash.Step(CStr("Schritt ") + CStr::CStr_FromInt(step, "%d"));
  splash.Advance();
  EXPECT_EQ(splash.GetPosition(), CSplashDialog::kStepCount);
  EXPECT_EQ(splash.GetText(), QStringLiteral("Schritt 15"));

  for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&splash, &press);
  }
  splash.close();
  EXPECT_TRUE(splash.isVisible());
}

TEST(CPelkFrameScreenTest, AScreenBelow1024x768Or16BitsIsRefused) {
  const std::string refusal =
      "Für dieses Programm ist eine minimale Auflösung von 1024 x 768 Bildpunkten\n"
      "sowie eine Farbtiefe von mindestens 16 Bit erforderlich!";
  struct Case {
    int width, height, depth;
    bool refused;
  };
  for (const Case& c : {Case{1024, 768, 16, false}, Case{1280, 1024, 32, false},
                        Case{1023, 768, 16, true}, Case{1024, 767, 16, true},
                        Case{1024, 768, 15, true}}) {
    EXPECT_EQ(CPelkFrame::ScreenRefusal(c.width, c.height, c.depth).ToUtf8(),
              c.refused ? refusal : "")
        << c.width << "x" << c.height << "x" << c.depth;
  }
}

}  // namespace
