#include "database/files/DatabaseStorage.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "DatabaseFileNames.h"
#include "RecordBuilders.h"
#include "TempFolder.h"
#include "database/set/CDatabaseSet.h"
#include "database/slots/DatabaseFlags.h"
#include "database/slots/DatabaseTables.h"
#include "platform/Platform.h"
#include "platform/RecordingProgress.h"
#include "platform/TestPlatform.h"
#include "records/FileFaults.h"

namespace {

namespace fs = std::filesystem;
using test_records::Kunde;

class DatabaseStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.clock.Set({2008, 3, 15, 9, 0, 0});
    Platform::SetProgress(&progress);
  }

  std::unique_ptr<CDatabaseSet> NewSet() {
    auto set = std::make_unique<CDatabaseSet>();
    set->SetProgramDir(dir_.Str());
    return set;
  }
  std::string Read(const char* name) const { return dir_.Read(name); }
  void Write(const char* name, const std::string& bytes) const { dir_.Write(name, bytes); }
  // A sale of the customer that passes the integrity check, with its product
  // and product group in memory.
  static void AddSale(CDatabaseSet& set, int kundenNr) {
    CGruppe group;
    group.SetGruppenNr(1);
    group.SetName(CStr("Pflege"));
    group.SetStatus(1);
    set.Gruppen.Insert(group);
    CProdukt product;
    product.SetBestellNr(CStr("A-1"));
    product.SetBezeichnung(CStr("Creme"));
    product.SetStatus(1);
    product.SetGruppenNr(1);
    set.Produkte.Insert(product);
    CUmsatz sale;
    sale.SetKundenNr(kundenNr);
    sale.SetBestellNr(CStr("A-1"));
    sale.SetKaufDatum(CDatum(2008, 3, 1));
    set.Umsaetze.Insert(sale);
  }

  TestPlatform platform;
  RecordingProgress progress;
  TempFolder dir_{"storage"};
};

}  // namespace

TEST_F(DatabaseStorageTest, AFirstStartCreatesEightEmptyFilesWithoutABox) {
  auto set = NewSet();
  EXPECT_EQ(set->LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
  const std::size_t sizes[] = {23, 26, 26, 23, 23, 23, 23, 26};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Read(kDatabaseFileNames[i]).size(), sizes[i]) << kDatabaseFileNames[i];
  }

  std::vector<std::string> steps;
  for (const CStr& step : progress.Steps()) steps.push_back(step.ToUtf8());
  EXPECT_EQ(steps, (std::vector<std::string>{
                       "Kundendatenbank laden ...", "Produktdatenbank laden ...",
                       "Umsatzdatenbank laden ...", "Produktgruppendatenbank laden ...",
                       "Kinderdatenbank laden ...", "Termindatenbank laden ...",
                       "Urlaubsdatenbank laden ...", "Zielplandatenbank laden ...",
                       "Datenbanken überprüfen ...", "Datenbanken ergänzen ..."}));
}

TEST_F(DatabaseStorageTest, OneMissingFileAmongOthersIsReportedAndLeftEmpty) {
  NewSet()->LoadDatabases();
  fs::remove(dir_.Path() / "pelkurl.dat");
  platform.prompts.Reset();
  auto set = NewSet();
  EXPECT_EQ(set->LoadDatabases(), CDatabaseSet::LoadOutcome::kIncomplete);
  ASSERT_EQ(platform.prompts.Boxes().size(), 2u);
  EXPECT_EQ(platform.prompts.Boxes()[1].text.ToUtf8(),
            "Die Urlaubsdatenbank konnte nicht ordnungsgemäß geladen werden!");
  EXPECT_FALSE(set->Urlaube.IsUnreadable());  // there was no file to protect
  EXPECT_FALSE(fs::exists(dir_.Path() / "pelkurl.dat"));
}

// The files are read side by side; what the user hears of still comes file
// after file, and the files read cleanly keep their records.
TEST_F(DatabaseStorageTest, FaultsOfSeveralFilesAreToldInTheOrderOfTheFiles) {
  {
    auto set = NewSet();
    set->LoadDatabases();
    set->Kunden.Insert(Kunde({.nr = 10000, .status = 2, .nachname = "Huber"}));
    AddSale(*set, 10000);
    ASSERT_TRUE(set->SaveDatabases(kDbAll));
  }
  Write("pelkter.dat", Read("pelkurl.dat"));  // the vacations' magic
  fs::remove(dir_.Path() / "pelkkin.dat");
  platform.prompts.Reset();
  auto set = NewSet();
  EXPECT_EQ(set->LoadDatabases(), CDatabaseSet::LoadOutcome::kIncomplete);
  std::vector<std::string> texts;
  for (const auto& box : platform.prompts.Boxes()) texts.push_back(box.text.ToUtf8());
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1], "Die Kinderdatenbank konnte nicht ordnungsgemäß geladen werden!");
  EXPECT_EQ(texts[2], "Die Datei \"" + (dir_.Path() / "pelkter.dat").string() +
                          "\" ist keine PELK-Termindatenbank!");
  EXPECT_EQ(set->Kunden.GetCount(), 1);
  EXPECT_EQ(set->Termine.GetCount(), 0);
  EXPECT_EQ(set->Umsaetze.GetCount(), 1);
  EXPECT_EQ(set->Produkte.GetCount(), 1);
  EXPECT_EQ(set->Gruppen.GetCount(), 1);
}

TEST_F(DatabaseStorageTest, SavingWritesExactlyTheFlaggedDatabases) {
  auto set = NewSet();
  set->LoadDatabases();
  set->Kunden.Insert(Kunde({.nr = 10000, .status = 2, .nachname = "Huber"}));
  AddSale(*set, 10000);
  const std::string emptyCustomers = Read("pelkkun.dat");

  EXPECT_TRUE(set->SaveDatabases(kDbNone));
  EXPECT_EQ(Read("pelkkun.dat"), emptyCustomers);

  EXPECT_TRUE(set->SaveDatabases(kDbKunden | kDbUmsaetze));
  EXPECT_GT(Read("pelkkun.dat").size(), 23u);
  EXPECT_GT(Read("pelkums.dat").size(), 26u);
  EXPECT_EQ(Read("pelkpro.dat").size(), 26u);

  EXPECT_TRUE(set->SaveDatabases(kDbProdukte | kDbGruppen));
  auto again = NewSet();
  EXPECT_EQ(again->LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
  EXPECT_EQ(again->Kunden.GetCount(), 1);
  EXPECT_EQ(again->Umsaetze.GetCount(), 1);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST_F(DatabaseStorageTest, AnUnreadableDatabaseIsNeverOverwritten) {
  NewSet()->LoadDatabases();
  const std::string damaged = std::string("\x05\x01\x00\x00\x0Dpelk-kundbase\x00\x05\x00\x00\x00", 23);
  Write("pelkkun.dat", damaged);
  auto set = NewSet();
  EXPECT_EQ(set->LoadDatabases(), CDatabaseSet::LoadOutcome::kIncomplete);
  EXPECT_TRUE(set->Kunden.IsUnreadable());
  platform.prompts.Reset();

  set->Kunden.Insert(Kunde({.nr = 10000, .status = 2, .nachname = "Huber"}));
  AddSale(*set, 10000);
  EXPECT_FALSE(set->SaveDatabases(kDbKunden | kDbUmsaetze));
  EXPECT_EQ(Read("pelkkun.dat"), damaged);
  EXPECT_GT(Read("pelkums.dat").size(), 26u);  // the others are still saved
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].text.ToUtf8(),
            "Die Kundendatenbank konnte beim Start nicht geladen werden und wird daher nicht "
            "gespeichert,\ndamit die Datei \"" + (dir_.Path() / "pelkkun.dat").string() +
                "\" erhalten bleibt.");
  EXPECT_EQ(platform.prompts.Boxes()[0].caption.ToUtf8(), "Kundendatenbank speichern ...");
}

TEST_F(DatabaseStorageTest, FilesThatBelongTogetherAreReplacedTogetherOrNotAtAll) {
  auto set = NewSet();
  set->LoadDatabases();
  for (int n = 10000; n < 10100; ++n) set->Kunden.Insert(Kunde({.nr = n, .status = 2, .nachname = "Huber"}));
  AddSale(*set, 10000);
  const std::string customers = Read("pelkkun.dat");
  const std::string sales = Read("pelkums.dat");

  // The customers no longer fit on the "disk"; the small sales file would.
  bool saved_ok = false;
  {
    const FileSizeLimit limit(1000);
    saved_ok = set->SaveDatabases(kDbKunden | kDbUmsaetze);
  }

  EXPECT_FALSE(saved_ok);
  EXPECT_EQ(Read("pelkkun.dat"), customers);
  EXPECT_EQ(Read("pelkums.dat"), sales);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 8);
  // Told once, after the derived data were computed: the cause for the
  // customers, then both databases the save left unsaved.
  ASSERT_EQ(platform.prompts.Boxes().size(), 2u);
  EXPECT_EQ(platform.prompts.Boxes()[0].caption.ToUtf8(), "Kundendatenbank speichern ...");
  EXPECT_EQ(platform.prompts.Boxes()[1].text.ToUtf8(),
            "Die Kundendatenbank und die Umsatzdatenbank konnten nicht ordnungsgemäß gespeichert werden!");
  EXPECT_EQ(platform.prompts.Boxes()[1].caption.ToUtf8(), "Datenbanken speichern ...");
  // Neither file was written: both databases hold again what their files
  // hold; the products and groups, not to be saved, keep their records.
  EXPECT_EQ(set->GetLastWrittenFlags(), kDbNone);
  EXPECT_EQ(set->Kunden.GetCount(), 0);
  EXPECT_EQ(set->Umsaetze.GetCount(), 0);
  EXPECT_EQ(set->Produkte.GetCount(), 1);
}

// The sales file alone, as an edit of a sale saves it: it is saved, or on a
// full disk kept as it was and told once, and either way the derived data are
// there afterwards.
TEST_F(DatabaseStorageTest, TheSalesAloneAreSavedOrKeptAndTheDataDerived) {
  for (const bool diskFull : {false, true}) {
    SCOPED_TRACE(diskFull ? "disk full" : "saved");
    fs::remove_all(dir_.Path());
    fs::create_directories(dir_.Path());
    platform.prompts.Reset();
    auto set = NewSet();
    set->LoadDatabases();
    set->Kunden.Insert(Kunde({.nr = 10000, .status = 2, .nachname = "Huber"}));
    AddSale(*set, 10000);
    const std::string customers = Read("pelkkun.dat");
    const std::string sales = Read("pelkums.dat");

    bool savedOk = false;
    {
      const FileSizeLimit limit(diskFull ? static_cast<rlim_t>(sales.size()) : RLIM_INFINITY);
      savedOk = set->SaveDatabases(kDbUmsaetze);
    }

    EXPECT_EQ(savedOk, !diskFull);
    EXPECT_EQ(Read("pelkkun.dat"), customers);
    EXPECT_EQ(Read("pelkums.dat") == sales, diskFull);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 8);
    EXPECT_EQ(set->GetLastWrittenFlags(), diskFull ? kDbNone : kDbUmsaetze);
    // The customer, not to be saved, stays in memory either way.
    EXPECT_EQ(set->Kunden.GetCount(), 1);
    if (diskFull) {
      EXPECT_EQ(set->Umsaetze.GetCount(), 0);  // as its file holds it
    } else {
      EXPECT_EQ(set->Umsaetze.At(0).GetArtikelBezeichnung().ToUtf8(), "Creme");
      EXPECT_EQ(set->Umsaetze.At(0).GetNachname().ToUtf8(), "Huber");
    }
    if (diskFull) {
      ASSERT_EQ(platform.prompts.Boxes().size(), 2u);
      EXPECT_EQ(platform.prompts.Boxes()[1].text.ToUtf8(),
                "Die " + DatabaseName(kUmsatz).ToUtf8() +
                    " konnte nicht ordnungsgemäß gespeichert werden!");
      EXPECT_EQ(platform.prompts.Boxes()[1].caption.ToUtf8(), SaveCaption(kUmsatz).ToUtf8());
    } else {
      EXPECT_TRUE(platform.prompts.Boxes().empty());
      EXPECT_GT(Read("pelkums.dat").size(), sales.size());
    }
  }
}

TEST_F(DatabaseStorageTest, EmptyDatabasesOnlyForTheEightStoredKinds) {
  auto set = NewSet();
  EXPECT_FALSE(set->WriteEmptyDatabase(kGebListe));
  EXPECT_FALSE(set->WriteEmptyDatabase(kKaufListe));
  EXPECT_FALSE(set->WriteEmptyDatabase(10));
  EXPECT_TRUE(set->WriteEmptyDatabase(kZielPlan));
  EXPECT_EQ(Read("pelkzpl.dat").size(), 26u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 1);
}

TEST_F(DatabaseStorageTest, AnInsertSavesItsDatabaseWhenAsked) {
  auto set = NewSet();
  set->LoadDatabases();
  EXPECT_EQ(set->InsertRecord(set->Kunden, Kunde({.nr = 10000, .status = 2, .nachname = "Huber"}), false,
                              kDbKunden),
            kDbKunden);
  EXPECT_EQ(Read("pelkkun.dat").size(), 23u);
  set->InsertRecord(set->Kunden, Kunde({.nr = 10001, .status = 2, .nachname = "Huber"}), true, kDbKunden);
  auto again = NewSet();
  again->LoadDatabases();
  EXPECT_EQ(again->Kunden.GetCount(), 2);
}

// A save that fails tells why in German, whatever languages the machine has
// (read here under the "C" locale, whose system texts are English), and only
// once: each cause in one box, however many files it hit, under the caption
// of the first database it hit (the save's own for its commit record), then
// one box that names every database of the save left unsaved. Before the
// commit point no file is replaced. A folder the user may not write into
// fails the creation of every file with "no permission" (the fault point
// stands in for it: root may write anywhere); of a folder that is gone, the
// files read back afterwards are missing too.
TEST_F(DatabaseStorageTest, AFailedSaveTellsEachCauseOnceInGermanAndNamesEveryUnsavedDatabase) {
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  using file_faults::Decision;
  using file_faults::Step;
  const auto failAt = [](Step failing, Decision decision, std::string name) -> file_faults::Hook {
    return [=](Step step, const std::string& path) {
      return step == failing && path.find(name) != std::string::npos ? decision : Decision::kGoOn;
    };
  };
  const auto file = [&](const char* name) { return "Die Datei \"" + dir_.Str() + "/" + name + "\""; };
  const std::string noSpace = " konnte nicht geschrieben werden. (Kein Speicherplatz auf dem Gerät)";
  const std::string notFound = " konnte nicht geöffnet werden. (Datei oder Ordner nicht gefunden)";
  const std::string notSaved = " nicht ordnungsgemäß gespeichert werden!";
  const std::string threeNotSaved =
      "Die Kundendatenbank, die Umsatzdatenbank und die Kinderdatenbank konnten" + notSaved;
  const int three = kDbKunden | kDbUmsaetze | kDbKinder;
  struct Box {
    std::string caption;
    std::string text;
    bool operator==(const Box&) const = default;
  };
  enum class Files { kKept, kChanged, kGone };
  struct Case {
    const char* what;
    file_faults::Hook hook;
    int flags;
    Files files;
    std::vector<Box> boxes;
  };
  const Case cases[] = {
      {"disk full writing the customers", failAt(Step::kWrite, Decision::kDiskFull, "pelkkun.dat.tmp"),
       three, Files::kKept,
       {{"Kundendatenbank speichern ...", file("pelkkun.dat") + noSpace}, {"Datenbanken speichern ...", threeNotSaved}}},
      {"disk full writing every file", failAt(Step::kWrite, Decision::kDiskFull, ".tmp"), three, Files::kKept,
       {{"Kundendatenbank speichern ...", file("pelkkun.dat") + noSpace}, {"Datenbanken speichern ...", threeNotSaved}}},
      {"disk full syncing the children", failAt(Step::kSync, Decision::kDiskFull, "pelkkin.dat.tmp"), three,
       Files::kKept,
       {{"Kinderdatenbank speichern ...", file("pelkkin.dat") + noSpace}, {"Datenbanken speichern ...", threeNotSaved}}},
      {"a folder that takes no new file", failAt(Step::kCreate, Decision::kNoPermission, ".tmp"), kDbAll,
       Files::kKept,
       {{"Kundendatenbank speichern ...", file("pelkkun.dat") + " konnte nicht geöffnet werden. (Zugriff verweigert)"},
        {"Datenbanken speichern ...",
         "Die Kundendatenbank, die Produktdatenbank, die Umsatzdatenbank, die Produktgruppendatenbank, "
         "die Kinderdatenbank, die Termindatenbank, die Urlaubsdatenbank und die Zielplandatenbank konnten" +
             notSaved}}},
      {"disk full writing the commit record", failAt(Step::kWrite, Decision::kDiskFull, "pelksave.jnl"), three,
       Files::kKept,
       {{"Datenbanken speichern ...", file("pelksave.jnl") + noSpace}, {"Datenbanken speichern ...", threeNotSaved}}},
      // Past the commit point: the customers and children are in place, the
      // sales' file is put in place by the next load.
      {"the sales' file not put in place", failAt(Step::kRename, Decision::kFail, "pelkums.dat"), three,
       Files::kChanged,
       {{"Umsatzdatenbank speichern ...", file("pelkums.dat") + " konnte nicht geschrieben werden. (Ein-/Ausgabefehler)"},
        {"Umsatzdatenbank speichern ...", "Die Umsatzdatenbank konnte" + notSaved}}},
      {"the folder gone", {}, kDbKunden, Files::kGone,
       {{"Kundendatenbank speichern ...", file("pelkkun.dat") + notFound},
        {"Kundendatenbank speichern ...", "Die Kundendatenbank konnte" + notSaved},
        {"Kundendatenbank laden ...", file("pelkkun.dat") + notFound},
        {"Kundendatenbank laden ...", "Die Kundendatenbank konnte nicht ordnungsgemäß geladen werden!"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_.Path());
    fs::create_directories(dir_.Path());
    auto set = NewSet();
    set->LoadDatabases();
    std::vector<std::string> before;
    for (const char* name : kDatabaseFileNames) before.push_back(Read(name));
    if (c.files == Files::kGone) fs::remove_all(dir_.Path());
    set->Kunden.Insert(Kunde({.nr = 10000, .status = 2, .nachname = "Huber"}));
    AddSale(*set, 10000);
    CKinder child;
    child.SetKundenNr(10000);
    child.SetKindVorname(CStr("Nina"));
    set->Kinder.Insert(child);
    platform.prompts.Reset();
    file_faults::SetHook(c.hook);
    EXPECT_FALSE(set->SaveDatabases(c.flags));
    file_faults::SetHook({});
    std::vector<Box> boxes;
    std::string shown;
    for (const auto& box : platform.prompts.Boxes()) {
      boxes.push_back({box.caption.ToUtf8(), box.text.ToUtf8()});
      shown += boxes.back().caption + ": " + boxes.back().text + "\n";
    }
    EXPECT_TRUE(boxes == c.boxes) << shown;
    if (c.files != Files::kKept) continue;
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Read(kDatabaseFileNames[i]), before[i]) << i;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 8);
    EXPECT_EQ(set->GetLastWrittenFlags(), kDbNone);
  }
}

// Records whose sort keys are equal keep the order their file stored them
// in: children of one customer with the same name ("Anna" and "ANNA" compare
// equal), sales of one product on one day, vacations of one customer from
// one day, told apart by their remarks. Loaded and written again without an
// edit, twice, every file keeps its bytes.
TEST_F(DatabaseStorageTest, ALoadAndASaveWithoutEditsKeepEveryFileByteForByte) {
  {
    auto set = NewSet();
    set->LoadDatabases();
    set->Kunden.Insert(Kunde({.nr = 10000, .status = 2, .nachname = "Huber"}));
    AddSale(*set, 10000);
    std::vector<CKinder> children;
    std::vector<CUmsatz> sales;
    std::vector<CUrlaub> vacations;
    for (const char* remark : {"erstes", "zweites", "drittes"}) {
      CKinder child;
      child.SetKundenNr(10000);
      child.SetKindVorname(CStr(children.size() == 1 ? "ANNA" : "Anna"));
      child.SetBemerkungen(CStr(remark));
      children.push_back(child);
      CUmsatz sale = set->Umsaetze.At(0);
      sale.SetBemerkungen(CStr(remark));
      sales.push_back(sale);
      CUrlaub vacation;
      vacation.SetKundenNr(10000);
      vacation.SetAbreise(CDatum(2008, 7, 1));
      vacation.SetRueckkunft(CDatum(2008, 7, 14));
      vacation.SetBemerkungen(CStr(remark));
      vacations.push_back(vacation);
    }
    set->Umsaetze.Clear();
    set->Kinder.InsertAll(children);
    set->Umsaetze.InsertAll(sales);
    set->Urlaube.InsertAll(vacations);
    ASSERT_TRUE(set->SaveDatabases(kDbAll))
        << (platform.prompts.Boxes().empty() ? "" : platform.prompts.Boxes().front().text.ToUtf8());
  }
  std::vector<std::string> stored;
  for (const char* name : kDatabaseFileNames) stored.push_back(Read(name));
  for (const int round : {1, 2}) {
    SCOPED_TRACE(round);
    auto set = NewSet();
    ASSERT_EQ(set->LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
    const char* const inOrder[] = {"erstes", "zweites", "drittes"};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(set->Kinder.At(i).GetBemerkungen().ToUtf8(), inOrder[i]);
      EXPECT_EQ(set->Umsaetze.At(i).GetBemerkungen().ToUtf8(), inOrder[i]);
      EXPECT_EQ(set->Urlaube.At(i).GetBemerkungen().ToUtf8(), inOrder[i]);
    }
    ASSERT_TRUE(set->SaveDatabases(kDbAll));
    for (std::size_t i = 0; i < stored.size(); ++i) EXPECT_EQ(Read(kDatabaseFileNames[i]), stored[i]) << i;
  }
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}
