// Each user action that edits, run as the user runs it (the command, its
// dialog offscreen, the questions answered by the scripted prompts), followed
// down to the files: what it wrote, and what a fresh set loads from the
// folder afterwards; and what it costs the document: one change notice, and
// one rebuild of the shown list when that list shows what changed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLineEdit>
#include <QPushButton>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CardTestFixture.h"
#include "ImportTestSupport.h"
#include "RecordBuilders.h"
#include "SetSnapshot.h"
#include "app/CAuswahlDialog.h"
#include "cards/CKundenImportDialog.h"
#include "cards/CKundenKarteDialog.h"
#include "cards/CUmsatzKarteDialog.h"
#include "cards/CardCommand.h"
#include "database/orders/CBestellung.h"
#include "database/slots/DatabaseTables.h"
#include "orders/BestellCommand.h"
#include "orders/CBestellDialog.h"
#include "planning/CMonthPicker.h"
#include "planning/CZielPlanDialog.h"
#include "planning/PlanningCommands.h"
#include "ui/CSortListCtrl.h"
#include "ui/RequiredChild.h"

namespace {

namespace fs = std::filesystem;
using U = CUmsatzKarteDialog;
using K = CKundenKarteDialog;

// A database file as the folder holds it: a replaced file is a new one.
struct FileState {
  ino_t inode = 0;
  std::string bytes;
  bool operator==(const FileState& other) const = default;
};

class UserActionsTest : public CardTestFixture {
 protected:
  // Products A and B of group 1 with 10 demo units each, customers 10009 and
  // 10042, a sale of 3 units of A to 10042 and a done appointment of 10042,
  // all saved.
  void SetUp() override {
    CardTestFixture::SetUp();
    CDatabaseSet& db = Doc().Databases;
    for (const char* nr : {"A", "B"}) {
      const CProdukt p = test_records::Produkt({.bestellNr = nr,
                                                .bezeichnung = CStr("Artikel ") + CStr(nr),
                                                .status = 1, .gruppe = 1, .preis = 10,
                                                .verbrauchsdauer = 30, .demoStock = 10});
      db.InsertRecord(db.Produkte, p, false, kDbProdukte);
    }
    for (int nr : {10009, 10042}) {
      db.InsertRecord(db.Kunden, test_records::Kunde(nr), false, kDbKunden);
    }
    const CUmsatz sale = test_records::Umsatz({.kundenNr = 10042, .status = 1, .bestellNr = "A",
                                               .kauf = CDatum(2025, 2, 3), .einheiten = 3,
                                               .preis = 10});
    db.InsertRecord(db.Umsaetze, sale, false, kDbUmsaetze);
    const CTermin termin = test_records::Termin({.kundenNr = 10042, .status = CTermin::kDone,
                                                 .datum = CDatum(2025, 2, 3, 18, 0, 0),
                                                 .thema = "Beratung"});
    db.InsertRecord(db.Termine, termin, false, kDbTermine);
    ASSERT_TRUE(db.SaveDatabases(kDbAll));
    Prompts().Reset();
  }

  std::map<std::string, FileState> Files() const {
    std::map<std::string, FileState> files;
    for (const char* name : kDatabaseFileNames) {
      const fs::path path = ProgramPath(name);
      struct stat info {};
      FileState& state = files[name];
      if (::stat(path.c_str(), &info) == 0) state.inode = info.st_ino;
      std::ifstream in(path, std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      state.bytes = bytes.str();
    }
    return files;
  }
  static std::set<std::string> Written(const std::map<std::string, FileState>& before,
                                       const std::map<std::string, FileState>& after) {
    std::set<std::string> written;
    for (const auto& [name, state] : after) {
      if (!(before.at(name) == state)) written.insert(name);
    }
    return written;
  }

  // The sale of A with units, which the sales card opens.
  CUmsatz SaleOfA() {
    const CUmsatzArray& sales = Doc().Databases.Umsaetze;
    for (int i = 0; i < sales.GetCount(); ++i) {
      if (sales.At(i).GetBestellNr() == CStr("A") && sales.At(i).GetEinheiten() > 0) {
        return sales.At(i);
      }
    }
    ADD_FAILURE() << "no sale of A";
    return CUmsatz();
  }
  int HighestKundenNr() {
    const CKundeArray& kunden = Doc().Databases.Kunden;
    return kunden.At(kunden.GetCount() - 1).GetKundenNr();
  }
  // Types into the dialog's edit of that role name as the user would.
  static void Type(const QWidget* dialog, const char* name, const QString& text) {
    auto* edit = RequiredChild<QLineEdit>(dialog, name);
    edit->setText(text);
    emit edit->textEdited(text);
  }

  // Runs the card as its document command does, acting on it while it is open.
  template <typename Card, typename T>
  void RunCard(const T& record, std::function<void(Card*)> act) {
    WhenOpen<Card>([act](Card* card) { act(card); });
    const T current = card_command::RunCard<Card>(Doc(), record, false);
    card_command::ShowListAfterCard(Doc(), current);
  }

  // ---- the actions

  void SaveSaleWithMoreUnits() {
    const CUmsatz sale = SaleOfA();
    Prompts().Script(PromptAnswer::Yes);  // save the sale
    Prompts().Script(PromptAnswer::Ok);   // correct the demo stock
    RunCard<U>(sale, [&](U* card) {
      Type(card, "unitsEdit", QString::number(sale.GetEinheiten() + 2, 'f', 0));
      EXPECT_TRUE(card->QuerySave());
    });
  }
  void GiveSaleAway() {
    Prompts().Script(PromptAnswer::Ok);  // the gift's question
    RunCard<U>(SaleOfA(), [](U* card) {
      WhenOpen<CAuswahlDialog>([](CAuswahlDialog* pick) {
        auto* list = RequiredChild<CSortListCtrl>(pick, "recordList");
        list->SelectRows({0}, 0);
        emit list->ListClicked(Qt::LeftButton, true);
      });
      RequiredChild<QPushButton>(card, "giftButton")->click();
    });
  }
  void RenumberCustomer() {
    const int from = SaleOfA().GetKundenNr();
    const int to = HighestKundenNr() + 1;
    Prompts().Script(PromptAnswer::Yes);
    RunCard<K>(Doc().Databases.Kunden.GetByNumber(from), [to](K* card) {
      Type(card, "customerNumberEdit", QString::number(to));
      EXPECT_TRUE(card->QuerySave());
    });
  }
  void BookOrder() {
    CBestellung order;
    order.StartNew();
    order.AddPosition(CBestellPosition::CBestellPosition_FromProdukt(
        Doc().Databases.Produkte.GetByNumber(CStr("A")), 2));
    ASSERT_TRUE(order.SavePending());
    WhenOpen<CBestellDialog>([this](CBestellDialog* dialog) {
      Prompts().Script(PromptAnswer::Yes);
      RequiredChild<QPushButton>(dialog, "bookDemoStockButton")->click();
    });
    bestell_command::RunBestellDialog(Doc());
  }
  void SavePlan() {
    const QString name = QStringLiteral("Plan %1").arg(++plans_);
    WhenOpen<CZielPlanDialog>([name](CZielPlanDialog* dialog) {
      auto* nameEdit = RequiredChild<QLineEdit>(dialog, "nameEdit");
      nameEdit->setText(name);
      emit nameEdit->textEdited(name);
      auto* to = RequiredChild<CMonthPicker>(dialog, "toPicker");
      to->setDate(RequiredChild<CMonthPicker>(dialog, "fromPicker")->date().addMonths(2));
      RequiredChild<QPushButton>(dialog, "saveButton")->click();
    });
    planning_commands::OnZielplanung(Doc());
  }
  void ImportCustomers() {
    const fs::path path = ProgramPath("fremd.dat");
    const int first = 20000 + 2 * imports_++;
    std::ofstream(path, std::ios::binary) << DatabaseFileBytes(
        std::vector<CKunde>{test_records::Kunde(first), test_records::Kunde(first + 1)},
        CurrencyLabelOf(kKunde));
    Prompts().Script(PromptAnswer::Yes);
    CKundenImportDialog dialog(Doc().Databases, path.string());
    RunWith(dialog, [](CKundenImportDialog* d) { d->OkButton()->click(); });
  }

  struct Action {
    const char* name;
    void (UserActionsTest::*run)();
    std::set<std::string> files;  // what the action writes
    int shows;                     // a list that shows what it changes
    int showsNot;                  // one that does not; -1: every list does
  };
  static const std::vector<Action>& Actions() {
    static const std::vector<Action> actions = {
        {"sales card save with more units", &UserActionsTest::SaveSaleWithMoreUnits,
         {"pelkums.dat", "pelkpro.dat"}, kUmsatz, kUrlaub},
        {"gift", &UserActionsTest::GiveSaleAway, {"pelkums.dat"}, kKaufListe, kUrlaub},
        {"customer renumbering", &UserActionsTest::RenumberCustomer,
         {"pelkkun.dat", "pelkums.dat", "pelkter.dat"}, kTermin, -1},
        {"order booked into the demo stock", &UserActionsTest::BookOrder, {"pelkpro.dat"},
         kProdukt, kKunde},
        {"plan save", &UserActionsTest::SavePlan, {"pelkzpl.dat"}, kZielPlan, kKunde},
        {"customer import", &UserActionsTest::ImportCustomers, {"pelkkun.dat"}, kKunde, kProdukt},
    };
    return actions;
  }

  int plans_ = 0;
  int imports_ = 0;
};

// Each action writes exactly its files, and what the folder then loads is
// what the action left in memory (and showed), derived data included.
TEST_F(UserActionsTest, EachActionWritesItsFilesAndTheFolderLoadsWhatItShowed) {
  for (const Action& action : Actions()) {
    SCOPED_TRACE(action.name);
    const auto before = Files();
    (this->*action.run)();
    EXPECT_EQ(Written(before, Files()), action.files);
    CDatabaseSet reloaded;
    reloaded.SetProgramDir(Doc().Databases.GetProgramDir());
    ASSERT_EQ(reloaded.LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
    EXPECT_EQ(SetSnapshot(reloaded), SetSnapshot(Doc().Databases));
    EXPECT_EQ(Prompts().Unanswered(), 0);
  }
  // What the actions did, as the folder holds it.
  CDatabaseSet disk;
  disk.SetProgramDir(Doc().Databases.GetProgramDir());
  ASSERT_EQ(disk.LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
  const int renumbered = 10043;
  EXPECT_EQ(disk.Kunden.GetCount(), 4);
  EXPECT_EQ(disk.Termine.At(0).GetKundenNr(), renumbered);
  ASSERT_EQ(disk.Umsaetze.GetCount(), 2);
  EXPECT_EQ(disk.Umsaetze.CountRecordsByKey(renumbered), 1);
  EXPECT_EQ(disk.Umsaetze.CountRecordsByKey(10009), 1);
  // 10 at the start, + 3 given back and - 5 taken by the sale's new units, + 2 booked
  EXPECT_EQ(disk.Produkte.GetByNumber(CStr("A")).GetDemoEinheiten(), 10.0);
  EXPECT_EQ(disk.ZielPlaene.GetCount(), 3);
}

// Each action raises one change notice; the shown list is fetched again once
// when it shows what changed and not at all when it does not, closing the
// card or dialog included.
TEST_F(UserActionsTest, EachActionRaisesOneNoticeAndRebuildsOnlyAListThatShowsIt) {
  int notices = 0;
  Doc().Databases.AddChangeListener([&notices](int) { ++notices; });
  for (const Action& action : Actions()) {
    for (const int shown : {action.shows, action.showsNot}) {
      if (shown < 0) continue;
      SCOPED_TRACE(std::string(action.name) + ", list " + std::to_string(shown));
      Doc().ShowList(shown, CPelkDoc::kModeAll, false);
      notices = 0;
      const int fetches = Doc().GetFetchCount();
      (this->*action.run)();
      EXPECT_EQ(notices, 1);
      EXPECT_EQ(Doc().GetFetchCount() - fetches, shown == action.shows ? 1 : 0);
    }
  }
}

}  // namespace
