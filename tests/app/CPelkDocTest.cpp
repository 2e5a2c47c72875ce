#include "app/CPelkDoc.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AppTestFolder.h"
#include "RecordBuilders.h"
#include "database/files/DatabaseFile.h"
#include "database/slots/DatabaseTables.h"
#include "platform/RecordingProgress.h"
#include "records/CKunde.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Texts(const RecordingProgress& progress) {
  std::vector<std::string> texts;
  for (const CStr& step : progress.Steps()) texts.push_back(step.ToUtf8());
  return texts;
}

const std::vector<std::string> kStartUpTexts = {
    "Kundendatenbank laden ...",
    "Produktdatenbank laden ...",
    "Umsatzdatenbank laden ...",
    "Produktgruppendatenbank laden ...",
    "Kinderdatenbank laden ...",
    "Termindatenbank laden ...",
    "Urlaubsdatenbank laden ...",
    "Zielplandatenbank laden ...",
    "Datenbanken überprüfen ...",
    "Datenbanken ergänzen ...",
    "Layouts und Einstellungen initialisieren ...",
    "Hauptfenster initialisieren ...",
    "Automatisches Datenbackup durchführen ...",
    "Anwendung starten ...",
};

using test_records::Kunde;

class CPelkDocTest : public AppTestBase {
 protected:
  CPelkDocTest() { Platform::SetProgress(&progress); }

  // A customer database of the records as they are and the other databases
  // empty, in the program directory.
  void WriteCustomers(std::vector<CKunde> customers) {
    WriteEmptyDatabases();
    const int count = static_cast<int>(customers.size());
    ASSERT_TRUE(WriteDatabase(customers, count, ProgramPath("pelkkun.dat").string(),
                              CurrencyLabelOf(kKunde)));
  }

  std::vector<std::string> CustomerNames(const CPelkDoc& doc) const {
    std::vector<std::string> names;
    for (const CKunde& k : doc.Rows.Get<kKunde>()) {
      names.push_back(k.GetNachname().ToUtf8() + " " + k.GetVorname().ToUtf8() + " " +
                      std::to_string(k.GetKundenNr()));
    }
    return names;
  }

  RecordingProgress progress;
};

// Without the layout file the start says so once and works with eight
// empty invoice layouts.
TEST_F(CPelkDocTest, FirstStartOnAnEmptyFolderWithAnEmptyProfile) {
  fs::remove(ProgramPath("pelkprgn.dat"));
  CPelkDoc doc;

  EXPECT_EQ(Texts(progress), kStartUpTexts);
  EXPECT_EQ(doc.GetLoadOutcome(), CDatabaseSet::LoadOutcome::kLoaded);
  for (const char* name : kDatabaseFileNames) EXPECT_TRUE(fs::exists(ProgramPath(name))) << name;
  doc.WaitForBackup();
  EXPECT_TRUE(fs::exists(ProgramPath("backup/backup0.bkm")));
  EXPECT_TRUE(doc.AutoBkup);
  EXPECT_FALSE(doc.AutoMeld);
  EXPECT_FALSE(doc.AutoZiel);
  EXPECT_EQ(doc.ListKind, kKunde);
  EXPECT_EQ(doc.ListMode, CPelkDoc::kModeAll);
  EXPECT_EQ(doc.Lists[kKunde].SortKeys, CSortKeys(5, 4, 1, 1, 1, 1));
  EXPECT_EQ(doc.Lists[kUrlaub].SortKeys, CSortKeys(6, 7, 0, -1, -1, 1));
  for (int kind = 0; kind < kRecordTypeCount; ++kind) {
    EXPECT_EQ(doc.Lists[kind].Layout, CColumnLayout(kind)) << kind;
    EXPECT_EQ(doc.Lists[kind].CurRow, -1);
    EXPECT_EQ(doc.Lists[kind].RangeEnd, -1);
  }
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].caption.ToUtf8(), "Rechnungslayout laden ...");
  EXPECT_EQ(platform.prompts.Boxes()[0].text.ToUtf8(),
            "Das Rechnungslayout konnte nicht ordnungsgemäß geladen werden!");
  for (int n = 0; n < CRechnungsLayoutArray::kLayoutCount; ++n) {
    EXPECT_TRUE(doc.RechnungsLayouts[n].IsEmpty());
  }
  EXPECT_TRUE(profile.writes.empty());
}

TEST_F(CPelkDocTest, TheCustomerListIsSortedByLastNameFirstNameAndNumber) {
  WriteCustomers({Kunde({.nr = 10004, .status = 2, .vorname = "Anna", .nachname = "Moser"}),
                  Kunde({.nr = 10001, .status = 2, .vorname = "Karl", .nachname = "Huber"}),
                  Kunde({.nr = 10003, .status = 2, .vorname = "Anna", .nachname = "Huber"}),
                  Kunde({.nr = 10002, .status = 2, .vorname = "Anna", .nachname = "Huber"})});
  CPelkDoc doc;

  EXPECT_EQ(doc.Lists[kKunde].RowCount, 4);
  EXPECT_EQ(CustomerNames(doc), (std::vector<std::string>{"Huber Anna 10002", "Huber Anna 10003",
                                                          "Huber Karl 10001", "Moser Anna 10004"}));
}

TEST_F(CPelkDocTest, EachListReadsItsLayoutAndCriteriaFromTheProfile) {
  const CSortKeys sort(11, 0, 0, 1, 1, 1);
  sort.Save("SortKrit", "Ums");
  CSuchParam search;
  search.SetText(CStr("Jänner"));
  search.SetFieldMask(0x16);
  search.SetExact(true);
  search.Save("SuchKrit", "Pro");
  CExtraktParam extract;
  extract.SetCondition(0, 1, 7, 5, CStr("01.01.2024"));
  extract.SetLink(0, CExtraktParam::kOr);
  extract.Save("ExtractKrit", "Ter");
  CColumnLayout layout(kGebListe);
  layout.SetShown(3);
  layout.SaveToProfile("SpLay", kGebListe);
  profile.WriteInt("Setting", "AutoBkup", 0);
  profile.WriteInt("Setting", "AutoMeld", 7);
  profile.WriteInt("Setting", "AutoZiel", -1);
  profile.writes.clear();

  CPelkDoc doc;

  EXPECT_EQ(doc.Lists[kUmsatz].SortKeys, sort);
  EXPECT_EQ(doc.Lists[kKunde].SortKeys, CSortKeys(5, 4, 1, 1, 1, 1));
  EXPECT_EQ(doc.Lists[kProdukt].SuchParam, search);
  EXPECT_EQ(doc.Lists[kKunde].SuchParam, CSuchParam());
  EXPECT_EQ(doc.Lists[kTermin].ExtraktParam, extract);
  EXPECT_EQ(doc.Lists[kUrlaub].ExtraktParam, CExtraktParam());
  EXPECT_EQ(doc.Lists[kGebListe].Layout, layout);
  EXPECT_EQ(doc.Lists[kKunde].Layout, CColumnLayout(kKunde));
  EXPECT_FALSE(doc.AutoBkup);
  EXPECT_TRUE(doc.AutoMeld);
  EXPECT_TRUE(doc.AutoZiel);
  EXPECT_TRUE(profile.writes.empty());
}

// At the end only the options, each as 0 or 1, and the totals bar's pages
// are written: no criteria, no layout, no database.
TEST_F(CPelkDocTest, ClosingWritesTheThreeOptionsAsZeroOrOneAndNothingElse) {
  profile.WriteInt("Setting", "AutoMeld", 7);
  auto doc = std::make_unique<CPelkDoc>();
  doc->Lists[kKunde].SortKeys.SetPrimary(3, -1);
  doc->Lists[kKunde].SuchParam.SetText(CStr("Huber"));
  doc->Lists[kKunde].Layout.SetWidth(0, 300);
  for (const char* name : kDatabaseFileNames) fs::remove(ProgramPath(name));
  profile.writes.clear();

  doc.reset();

  std::vector<std::string> expected = {"Setting/AutoBkup", "Setting/AutoMeld", "Setting/AutoZiel"};
  for (int kind = 0; kind < kRecordTypeCount; ++kind) {
    expected.push_back("StatBar/Param[" + std::to_string(kind) + "]");
  }
  EXPECT_EQ(profile.writes, expected);
  EXPECT_EQ(profile.GetInt("Setting", "AutoBkup", -5), 1);
  EXPECT_EQ(profile.GetInt("Setting", "AutoMeld", -5), 1);
  EXPECT_EQ(profile.GetInt("Setting", "AutoZiel", -5), 0);
  for (const char* name : kDatabaseFileNames) EXPECT_FALSE(fs::exists(ProgramPath(name))) << name;
}

TEST_F(CPelkDocTest, WithoutAutoBkupTheBackupIsSkippedButItsStepStillShows) {
  profile.WriteInt("Setting", "AutoBkup", 0);
  CPelkDoc doc;

  EXPECT_EQ(Texts(progress), kStartUpTexts);
  EXPECT_FALSE(fs::exists(ProgramPath("backup")));
}

TEST_F(CPelkDocTest, EndingAfterAFailedCheckStopsTheStartAndWritesNothing) {
  WriteCustomers({Kunde({.nr = 10005, .status = 2, .vorname = "Anna", .nachname = "Huber"}),
                  Kunde({.nr = 10005, .status = 2, .vorname = "Karl", .nachname = "Moser"})});
  platform.prompts.Script(PromptAnswer::Ok);  // the duplicate number
  platform.prompts.Script(PromptAnswer::Ok);  // end the program
  auto doc = std::make_unique<CPelkDoc>();

  EXPECT_EQ(doc->GetLoadOutcome(), CDatabaseSet::LoadOutcome::kEndProgram);
  EXPECT_EQ(Texts(progress),
            std::vector<std::string>(kStartUpTexts.begin(), kStartUpTexts.begin() + 9));
  EXPECT_EQ(platform.prompts.Pending(), 0);
  EXPECT_FALSE(fs::exists(ProgramPath("backup")));
  doc.reset();
  EXPECT_TRUE(profile.writes.empty());
}

TEST_F(CPelkDocTest, GoingOnAfterAFailedCheckCompletesTheStart) {
  WriteCustomers({Kunde({.nr = 10005, .status = 2, .vorname = "Anna", .nachname = "Huber"}),
                  Kunde({.nr = 10005, .status = 2, .vorname = "Karl", .nachname = "Moser"})});
  platform.prompts.Script(PromptAnswer::Ok);      // the duplicate number
  platform.prompts.Script(PromptAnswer::Cancel);  // go on
  CPelkDoc doc;

  EXPECT_EQ(doc.GetLoadOutcome(), CDatabaseSet::LoadOutcome::kIncomplete);
  EXPECT_EQ(Texts(progress), kStartUpTexts);
  EXPECT_EQ(doc.Lists[kKunde].RowCount, 2);
}

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The backup is written beside the start; a save right after the start
// replaces the customer file, and the backup still holds the files as the
// start loaded them.
TEST_F(CPelkDocTest, TheBackupOfTheStartHoldsTheFilesAsLoadedEvenAfterASave) {
  WriteCustomers({Kunde({.nr = 10005, .status = 2, .vorname = "Anna", .nachname = "Huber"})});
  std::string loaded = "pelk-extdbase8\n";
  for (const char* name : kDatabaseFileNames) {
    const std::string bytes = FileBytes(ProgramPath(name));
    const auto length = static_cast<std::uint32_t>(bytes.size());
    for (int i = 0; i < 4; ++i) loaded += static_cast<char>((length >> (8 * i)) & 0xFF);
    loaded += bytes;
  }
  {
    CPelkDoc doc;
    std::vector<CKunde> saved = {Kunde({.nr = 10005, .status = 2, .vorname = "Anna", .nachname = "Huber"}),
                                 Kunde({.nr = 10006, .status = 2, .vorname = "Karl", .nachname = "Moser"})};
    ASSERT_TRUE(WriteDatabase(saved, 2, ProgramPath("pelkkun.dat").string(), CurrencyLabelOf(kKunde)));
    doc.WaitForBackup();
    EXPECT_EQ(FileBytes(ProgramPath("backup/backup0.bkm")), loaded);
  }
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

// A backup that cannot be written is reported once, with the boxes of a
// backup made at the start, when the document waits for it.
TEST_F(CPelkDocTest, AFailedBackupOfTheStartIsReportedOnce) {
  std::ofstream(ProgramPath("backup")) << "a file where the backup folder belongs";
  {
    CPelkDoc doc;
    EXPECT_EQ(Texts(progress), kStartUpTexts);
    doc.WaitForBackup();
    ASSERT_EQ(platform.prompts.Boxes().size(), 3u);
    EXPECT_EQ(platform.prompts.Boxes()[1].text.ToUtf8(),
              "Die Datenbanken konnten nicht ordnungsgemäß exportiert werden!");
    EXPECT_EQ(platform.prompts.Boxes()[2].text.ToUtf8(), "Das automatische Backup ist fehlgeschlagen!");
    EXPECT_EQ(platform.prompts.Boxes()[2].caption.ToUtf8(), "Automatisches Backup ...");
    doc.WaitForBackup();
  }
  EXPECT_EQ(platform.prompts.Boxes().size(), 3u);
}

// The reminder window deletes itself when closed; the document deletes it only
// while it is still open.
TEST_F(CPelkDocTest, TheReminderWindowIsDeletedOnceWhetherClosedBeforeOrNot) {
  for (bool closedBefore : {false, true}) {
    auto doc = std::make_unique<CPelkDoc>();
    QPointer<QWidget> window = new QWidget;
    doc->MeldDialog = window.data();
    if (closedBefore) delete window.data();
    doc.reset();
    EXPECT_TRUE(window.isNull()) << closedBefore;
  }
}

}  // namespace
