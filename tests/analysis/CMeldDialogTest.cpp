#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "DerivedTestRecords.h"
#include "DocumentFixture.h"
#include "InputEvents.h"
#include "WaitFor.h"
#include "analysis/CMeldDialog.h"
#include "analysis/RegisterAnalysis.h"
#include "app/CPelkApp.h"
#include "app/CPelkFrame.h"
#include "lists/CommandState.h"
#include "lists/CommandTable.h"
#include "ui/CSortListCtrl.h"
#include "ui/CSpinButtons.h"
#include "ui/ProgramColumnScale.h"
#include "ui/RequiredChild.h"

using namespace derived_test;

namespace {

using Dialog = CMeldDialog;
using test_records::Kunde;

// Today is 15 January 2026: Anna (10000) has her birthday tomorrow, Berta
// (10001) on 20 January; Carla (10002) is to be contacted tomorrow.
class CMeldDialogTest : public DocumentFixture {
 protected:
  void SetUp() override {
    RegisterAnalysis(Doc().Entries);
    CKunde anna = Kunde({.nr = 10000, .status = 2, .anrede = 0, .vorname = "Anna",
                         .nachname = "Berger"});
    anna.SetGeburtsdatum(CDatum(1970, 1, 16));
    CKunde berta = Kunde({.nr = 10001, .status = 2, .anrede = 0, .vorname = "Berta",
                          .nachname = "Cerny"});
    berta.SetGeburtsdatum(CDatum(1980, 1, 20));
    CKunde carla = Kunde({.nr = 10002, .status = 2, .anrede = 0, .vorname = "Carla",
                          .nachname = "Dorn"});
    carla.SetNaechsterKontakt(CDatum(2026, 1, 16));
    for (const CKunde& k : {anna, berta, carla}) Doc().Databases.Kunden.Insert(k);
  }

  Dialog* Open() {
    Doc().OnMeldefunktionen();
    return qobject_cast<Dialog*>(Doc().MeldDialog.data());
  }
  static void DeleteClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  static CSortListCtrl* List(Dialog* d) { return RequiredChild<CSortListCtrl>(d, "reminderList"); }
  static QTabBar* Tabs(Dialog* d) { return RequiredChild<QTabBar>(d, "kindTabs"); }
  static QString Heading(Dialog* d) { return RequiredChild<QLabel>(d, "headingLabel")->text(); }
  static QLineEdit* Edit(Dialog* d, const char* name) { return RequiredChild<QLineEdit>(d, name); }
  static std::vector<std::string> Column(Dialog* d, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < List(d)->GetItemCount(); ++row) {
      texts.push_back(List(d)->GetItemText(row, column).ToUtf8());
    }
    return texts;
  }
  static void Activate(Dialog* d) {
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(d, &activate);
  }
  static void DoubleClickRow(Dialog* d, int row, Qt::MouseButton button) {
    CSortListCtrl* list = List(d);
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    DoubleClickMouse(list->viewport(), at, button);
  }
  bool Wrote(const std::string& value) const {
    const std::vector<std::string> writes = Writes();
    return std::find(writes.begin(), writes.end(), "MeldDlg/" + value) != writes.end();
  }
  bool WroteAnyMeldDlg() const {
    const std::vector<std::string> writes = Writes();
    return std::any_of(writes.begin(), writes.end(),
                       [](const std::string& w) { return w.rfind("MeldDlg/", 0) == 0; });
  }
};

}  // namespace

// The command opens one window without a parent and is disabled while it
// exists; Enter closes nothing; "Schließen" writes the settings and the
// window goes, which enables the command again.
TEST_F(CMeldDialogTest, OneWindowAtATimeThatKeepsItsSettingsWhenClosed) {
  EXPECT_TRUE(CommandRuleHolds(CommandId::kMeldefunktionen, Doc()));
  Dialog* d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(d->isModal());
  EXPECT_EQ(d->parentWidget(), nullptr);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Meldefunktionen und Meldungslisten (To-Do-Listen) ..."));
  EXPECT_FALSE(CommandRuleHolds(CommandId::kMeldefunktionen, Doc()));
  Doc().OnMeldefunktionen();
  EXPECT_EQ(Doc().MeldDialog.data(), d);

  PressKey(d, Qt::Key_Return);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(Tabs(d)->count(), 10);
  EXPECT_EQ(Tabs(d)->tabText(6), QStringLiteral("Verbrauchte Produkte"));
  EXPECT_EQ(Column(d, 0), (std::vector<std::string>{"10000", "10001"}));
  EXPECT_EQ(Heading(d),
            QStringLiteral(" Kunden, die zwischen dem 15.01.2026 und dem 22.01.2026 Geburtstag haben:"));

  d->HelpButton()->click();
  ASSERT_EQ(platform.prompts.Boxes().size(), 1U);
  EXPECT_EQ(platform.prompts.Boxes()[0].text,
            CStr("Die Hilfeseite \"meldefunktionen.htm\" ist nicht installiert."));

  d->CancelButton()->click();
  EXPECT_FALSE(d->isVisible());
  DeleteClosed();
  EXPECT_TRUE(Doc().MeldDialog.isNull());
  EXPECT_TRUE(CommandRuleHolds(CommandId::kMeldefunktionen, Doc()));
  for (const char* value : {"XWndPos", "YWndPos", "MeldList[0]_Width[0]", "AktReg", "VTimeSpan[9]",
                            "NTimeSpan[9]", "StatusBox[9]"}) {
    EXPECT_TRUE(Wrote(value)) << value;
  }
}

// Escape and the caption's close box close as "Schließen" does: the kind is
// kept and the window goes.
TEST_F(CMeldDialogTest, EscapeAndTheCloseBoxCloseAndDeleteTheWindow) {
  const std::function<void(Dialog*)> ways[] = {
      [](Dialog* d) { PressKey(d, Qt::Key_Escape); },
      [](Dialog* d) { d->close(); },
  };
  int tab = 3;
  for (const auto& close : ways) {
    Dialog* d = Open();
    ASSERT_NE(d, nullptr);
    Tabs(d)->setCurrentIndex(tab);
    close(d);
    DeleteClosed();
    EXPECT_TRUE(Doc().MeldDialog.isNull()) << tab;
    EXPECT_EQ(profile.GetInt("MeldDlg", "AktReg", -1), tab);
    ++tab;
  }
}

// A tab shows its kind's columns and rows; the layout of the kind left is
// kept; the stored kind and position open again, the position kept on the
// screen.
TEST_F(CMeldDialogTest, KindsSwitchWithTheirColumnsAndTheStoredKindAndPositionOpen) {
  profile.WriteInt("MeldDlg", "AktReg", 7);
  profile.WriteInt("MeldDlg", "XWndPos", 100);
  profile.WriteInt("MeldDlg", "YWndPos", 80);
  Dialog* d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Tabs(d)->currentIndex(), 7);
  EXPECT_EQ(d->pos(), QPoint(100, 80));
  EXPECT_EQ(Column(d, 0), std::vector<std::string>{"10002"});
  EXPECT_EQ(List(d)->model()->headerData(3, Qt::Horizontal).toString(),
            QStringLiteral("Nächster Kontakttermin"));

  List(d)->setColumnWidth(1, 123);
  Tabs(d)->setCurrentIndex(0);
  EXPECT_TRUE(Wrote("MeldList[7]_Width[1]"));
  // Stored in reference pixels, it opens again at the width the user left.
  EXPECT_EQ(profile.GetInt("MeldDlg", "MeldList[7]_Width[1]", -1),
            ProgramColumnScale().ToReference(123));
  EXPECT_EQ(List(d)->GetColumnCount(), 6);
  EXPECT_EQ(Column(d, 0), (std::vector<std::string>{"10000", "10001"}));
  emit List(d)->horizontalHeader()->sectionClicked(0);  // by number, ascending
  emit List(d)->horizontalHeader()->sectionClicked(0);  // descending
  EXPECT_EQ(Column(d, 0), (std::vector<std::string>{"10001", "10000"}));
  Tabs(d)->setCurrentIndex(7);
  EXPECT_EQ(List(d)->columnWidth(1), 123);
  d->close();
  DeleteClosed();

  profile.WriteInt("MeldDlg", "XWndPos", 5000);
  profile.WriteInt("MeldDlg", "YWndPos", -300);
  d = Open();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(area.contains(d->frameGeometry())) << d->pos().x() << "," << d->pos().y();
}

// Each activation lists anew in list mode; in settings mode the day values
// change the heading at once and the list when settings mode ends.
TEST_F(CMeldDialogTest, ActivationRebuildsAndSettingsModeChangesTheHeadingFirst) {
  Dialog* d = Open();
  ASSERT_NE(d, nullptr);
  CKunde dora = Kunde({.nr = 10003, .status = 2, .anrede = 0, .vorname = "Dora",
                       .nachname = "Eder"});
  dora.SetGeburtsdatum(CDatum(1990, 1, 15));
  Doc().Databases.InsertKunde(dora, false);
  EXPECT_EQ(List(d)->GetItemCount(), 2);
  Activate(d);
  EXPECT_EQ(Column(d, 0), (std::vector<std::string>{"10003", "10000", "10001"}));

  RequiredChild<QPushButton>(d, "settingsButton")->click();
  EXPECT_TRUE(d->IsSettingsMode());
  EXPECT_TRUE(List(d)->isHidden());
  EXPECT_FALSE(RequiredChild<QGroupBox>(d, "settingsBox")->isHidden());
  EXPECT_EQ(Edit(d, "daysAfterEdit")->text(), QStringLiteral("7"));
  Edit(d, "daysAfterEdit")->setText(QStringLiteral("2"));
  EXPECT_EQ(d->GetSettings().daysAfter[0], 2);
  EXPECT_EQ(Heading(d),
            QStringLiteral(" Kunden, die zwischen dem 15.01.2026 und dem 17.01.2026 Geburtstag haben:"));
  auto* spin = RequiredChild<CSpinButtons>(d, "daysAfterSpin");
  spin->Press(-1);
  spin->Release();
  spin->Press(-1);
  spin->Release();
  spin->Press(-1);
  spin->Release();
  EXPECT_EQ(Edit(d, "daysAfterEdit")->text(), QStringLiteral("0"));
  EXPECT_EQ(Heading(d), QStringLiteral(" Kunden, die am 15.01.2026 Geburtstag haben:"));
  Edit(d, "daysAfterEdit")->setText(QStringLiteral("1"));
  Activate(d);
  EXPECT_EQ(List(d)->GetItemCount(), 3);  // not rebuilt yet

  RequiredChild<QPushButton>(d, "settingsButton")->click();
  EXPECT_FALSE(List(d)->isHidden());
  EXPECT_EQ(Column(d, 0), (std::vector<std::string>{"10003", "10000"}));
}

// A double click toggles the status with the selection mark; with no mark it
// changes nothing. The list shows the new mask after settings mode.
TEST_F(CMeldDialogTest, StatusDoubleClickTogglesTheMarkedStatus) {
  Dialog* d = Open();
  ASSERT_NE(d, nullptr);
  RequiredChild<QPushButton>(d, "settingsButton")->click();
  QListWidget* statuses = RequiredChild<QListWidget>(d, "statusList");
  ASSERT_EQ(statuses->count(), 14);
  EXPECT_EQ(statuses->item(1)->text(), QStringLiteral("Stammkunde"));
  const QPoint second = statuses->visualItemRect(statuses->item(1)).center();
  SendMouse(statuses->viewport(), QEvent::MouseButtonDblClick, second, Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
  EXPECT_EQ(d->GetSettings().statusMask[0], 0x1F);

  DoubleClickMouse(statuses->viewport(), second, Qt::LeftButton);
  EXPECT_EQ(d->GetSettings().statusMask[0], 0x1D);
  DoubleClickMouse(statuses->viewport(), second, Qt::LeftButton);
  EXPECT_EQ(d->GetSettings().statusMask[0], 0x1F);
  DoubleClickMouse(statuses->viewport(), second, Qt::LeftButton);
  RequiredChild<QPushButton>(d, "settingsButton")->click();
  EXPECT_EQ(List(d)->GetItemCount(), 0);  // all three are regular customers
}

// Left and right double clicks open the card of the row's customer; without
// a selected row nothing opens.
TEST_F(CMeldDialogTest, DoubleClicksOpenTheCustomerCard) {
  std::vector<std::pair<bool, int>> opened;
  Doc().Entries.OpenKundenKarte = [&opened](CPelkDoc&, bool isNew, const CKunde& kunde) {
    opened.emplace_back(isNew, kunde.GetKundenNr());
  };
  Dialog* d = Open();
  ASSERT_NE(d, nullptr);
  emit List(d)->ListClicked(Qt::LeftButton, true);
  EXPECT_TRUE(opened.empty());

  DoubleClickRow(d, 1, Qt::LeftButton);
  DoubleClickRow(d, 0, Qt::RightButton);
  EXPECT_EQ(opened, (std::vector<std::pair<bool, int>>{{false, 10001}, {false, 10000}}));
}

// Destroying the document deletes an open window without writing its
// settings.
TEST_F(CMeldDialogTest, TheDocumentDeletesAnOpenWindowWithoutWritingSettings) {
  Dialog* d = Open();
  ASSERT_NE(d, nullptr);
  QPointer<Dialog> window(d);
  TearDown();
  EXPECT_TRUE(window.isNull());
  EXPECT_FALSE(WroteAnyMeldDlg());
}

namespace {

// The application on the test platform without the information dialog.
class QuietApp : public CPelkApp {
 public:
  explicit QuietApp(CommandEntries entries) : CPelkApp(std::move(entries)) {}

 protected:
  void InstallPlatform() override {}
  void OnAppAbout() override {}
};

// The start runs in the program directory as the working directory.
class MeldStartTest : public AppTestBase {
 protected:
  MeldStartTest() : oldDir_(std::filesystem::current_path()) {
    std::filesystem::current_path(programDir_.Path());
  }
  ~MeldStartTest() override { std::filesystem::current_path(oldDir_); }

 private:
  std::filesystem::path oldDir_;
};

}  // namespace

// With "AutoMeld" the start opens the reminder window; closing the main
// window then ends the program, and the window goes without writing its
// settings.
TEST_F(MeldStartTest, AutoMeldOpensTheWindowAndClosingTheMainWindowEnds) {
  WriteEmptyDatabases();
  profile.WriteInt("Setting", "AutoMeld", 1);
  CommandEntries entries;
  RegisterAnalysis(entries);
  QuietApp app(entries);
  ASSERT_TRUE(app.InitInstance());
  EXPECT_TRUE(WaitFor([&app] { return !app.GetDocument()->MeldDialog.isNull(); }));
  QPointer<QWidget> window = app.GetDocument()->MeldDialog;
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->isVisible());
  profile.writes.clear();

  bool ended = true;
  QTimer::singleShot(0, app.GetMainWindow(), [&app] { app.GetMainWindow()->close(); });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&ended] {
    ended = false;
    QApplication::quit();
  });
  guard.start(5000);
  QApplication::exec();
  EXPECT_TRUE(ended);
  app.ExitInstance();
  EXPECT_TRUE(window.isNull());
  for (const std::string& write : profile.writes) EXPECT_NE(write.rfind("MeldDlg/", 0), 0U) << write;
}
