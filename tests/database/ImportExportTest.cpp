#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BackupFixture.h"
#include "ByteWriter.h"
#include "database/backup/DatabaseExport.h"
#include "database/backup/DatabaseImport.h"
#include "database/backup/SafetyCopies.h"
#include "database/files/DatabaseFile.h"
#include "database/slots/DatabaseFlags.h"

namespace {

namespace fs = std::filesystem;

const std::string kEuro("[\x80]");

// The file of an empty database, written by hand.
std::string EmptyFile(std::uint32_t version, const char* magic, const std::string& label) {
  return ByteWriter().U32(version).Str(magic).Str(label).I32(0).Bytes();
}

const std::vector<std::string> kEmptyFiles = {
    EmptyFile(261, "pelk-kundbase", ""),    EmptyFile(260, "pelk-prodbase", kEuro),
    EmptyFile(259, "pelk-umsdbase", kEuro), EmptyFile(257, "pelk-grpdbase", ""),
    EmptyFile(257, "pelk-kindbase", ""),    EmptyFile(257, "pelk-terdbase", ""),
    EmptyFile(256, "pelk-urldbase", ""),    EmptyFile(257, "pelk-zpldbase", kEuro)};

// A container of the parts, written by hand.
std::string Container(const std::string& header, const std::vector<std::string>& parts) {
  std::string bytes = header + "\n";
  for (const std::string& part : parts) {
    bytes += ByteWriter().U32(static_cast<std::uint32_t>(part.size())).Bytes() + part;
  }
  return bytes;
}

class ImportExportTest : public BackupFixture {
 protected:
  // Eight database files, the customers with two records.
  void WriteDatabasesWithCustomers() {
    for (int number : {10001, 10002}) {
      CKunde k;
      k.SetKundenNr(number);
      k.SetStatus(2);
      k.SetNachname(CStr("Müller"));
      set->Kunden.Insert(k);
    }
    ASSERT_TRUE(set->SaveDatabases(kDbAll));
  }
  std::string Export() {
    const std::string target = Path("export.bkm");
    EXPECT_TRUE(database_backup::ExportDatabases(*set, target));
    return ReadFile(target);
  }
  void ForgetCopies(const DatabaseImport& import) {
    if (!import.GetSafetyCopies().GetFolder().empty()) fs::remove_all(import.GetSafetyCopies().GetFolder());
  }
};

}  // namespace

TEST_F(ImportExportTest, EightEmptyDatabasesMakeA240ByteContainer) {
  WriteEmptyDatabases();
  const std::string expected = Container("pelk-extdbase8", kEmptyFiles);
  ASSERT_EQ(expected.size(), 240u);
  const std::string container = Export();
  EXPECT_EQ(container, expected);
  EXPECT_EQ(container.substr(0, 15), "pelk-extdbase8\n");
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST_F(ImportExportTest, AMissingDatabaseTravelsAsAnEmptyOne) {
  WriteEmptyDatabases();
  fs::remove(Path("pelkzpl.dat"));
  const std::string container = Export();
  ASSERT_EQ(container.size(), 240u - 26u);
  EXPECT_EQ(container.substr(container.size() - 4), std::string(4, '\0'));

  ASSERT_TRUE(database_backup::ImportDatabases(*set, Path("export.bkm")));
  EXPECT_EQ(DatabaseFiles(), kEmptyFiles);
}

TEST_F(ImportExportTest, AnExportAndImportGiveTheFilesBackByteForByte) {
  WriteDatabasesWithCustomers();
  const std::vector<std::string> original = DatabaseFiles();
  Export();
  WriteEmptyDatabases();
  ASSERT_NE(DatabaseFiles(), original);

  ASSERT_TRUE(database_backup::ImportDatabases(*set, Path("export.bkm")));
  EXPECT_EQ(DatabaseFiles(), original);
  EXPECT_EQ(Listing(dir_.Path()).size(), 9u);  // the eight files and the container
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST_F(ImportExportTest, AnOldContainerGivesAnEmptyTargetPlanFile) {
  WriteDatabasesWithCustomers();
  const std::vector<std::string> written = DatabaseFiles();
  WriteFile(Path("pelkzpl.dat"), "plans that the old container does not know");
  std::vector<std::string> parts(written.begin(), written.begin() + 7);
  parts[0].clear();  // length 0: an empty customer database
  WriteFile(Path("old.bkm"), Container("pelk-extdbase", parts));

  ASSERT_TRUE(database_backup::ImportDatabases(*set, Path("old.bkm")));
  std::vector<std::string> expected = written;
  expected[0] = kEmptyFiles[0];
  expected[7] = kEmptyFiles[7];
  EXPECT_EQ(DatabaseFiles(), expected);
}

TEST_F(ImportExportTest, AFailedExportKeepsTheOldTarget) {
  WriteEmptyDatabases();
  WriteFile(Path("export.bkm"), "the previous export");
  fs::remove(Path("pelkter.dat"));
  fs::create_directories(Path("pelkter.dat"));
  const auto before = Listing(dir_.Path());

  EXPECT_FALSE(database_backup::ExportDatabases(*set, Path("export.bkm")));
  EXPECT_EQ(ReadFile(Path("export.bkm")), "the previous export");
  EXPECT_EQ(Listing(dir_.Path()), before);
  const auto texts = BoxTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[0].find("pelkter.dat"), std::string::npos);
  EXPECT_EQ(texts[1], "Die Datenbanken konnten nicht ordnungsgemäß exportiert werden!");
}

TEST_F(ImportExportTest, TheDatabaseFilesAndTheSafetyCopiesAreNoExportTarget) {
  WriteDatabasesWithCustomers();
  SafetyCopies copies;
  ASSERT_TRUE(copies.Make(*set));
  fs::create_directories(copies.GetFolder() + "/sub");
  fs::create_symlink(Path("pelkzpl.dat"), Path("link.bkm"));
  const std::vector<std::string> files = DatabaseFiles();
  const std::string dbText =
      "\" ist eine der PELK-Datenbanken und kann nicht als Ziel des Exports verwendet werden!\n\n"
      "Bitte wählen Sie einen anderen Dateinamen.";
  const std::string copyText =
      "\" liegt in einem Verzeichnis der Datensicherung für das Importieren und kann nicht als Ziel "
      "des Exports verwendet werden!\n\nBitte wählen Sie einen anderen Dateinamen.";
  struct Case {
    std::string target;
    std::string text;  // empty when the export is allowed
  };
  const Case cases[] = {
      {Path("pelkkun.dat"), dbText},
      {dir_.Str() + "/./pelkums.dat", dbText},
      {dir_.Str() + "/missing/../pelkgrp.dat", dbText},
      {Path("link.bkm"), dbText},
      {copies.CopyPathOf(0), copyText},
      {copies.GetFolder() + "/export.bkm", copyText},
      {copies.GetFolder() + "/sub/export.bkm", copyText},
      {Path("pelkkun.dat.bkm"), ""},
      {copies.GetFolder() + "-other.bkm", ""},
  };
  for (const Case& c : cases) {
    platform.prompts.Reset();
    const bool written = database_backup::ExportDatabases(*set, c.target);
    EXPECT_EQ(written, c.text.empty()) << c.target;
    if (c.text.empty()) {
      EXPECT_TRUE(platform.prompts.Boxes().empty()) << c.target;
      fs::remove(c.target);
      continue;
    }
    ASSERT_EQ(BoxTexts().size(), 1u) << c.target;
    EXPECT_EQ(BoxTexts()[0], "Die Datei \"" + c.target + c.text);
    EXPECT_EQ(platform.prompts.Boxes()[0].caption.ToUtf8(), "Datenbanken exportieren ...");
  }
  EXPECT_EQ(DatabaseFiles(), files);
  EXPECT_EQ(ReadFile(copies.CopyPathOf(0)), files[0]);
  fs::remove_all(copies.GetFolder());
}

TEST_F(ImportExportTest, ADamagedContainerIsRefusedBeforeAnyFileIsWritten) {
  WriteDatabasesWithCustomers();
  const std::vector<std::string> files = DatabaseFiles();
  const std::string good = Container("pelk-extdbase8", files);
  std::vector<std::string> swapped = files;
  std::swap(swapped[3], swapped[4]);  // groups and children in each other's place
  std::vector<std::string> badMagic = files;
  badMagic[0][5] = 'P';  // "Pelk-kundbase"
  std::vector<std::string> stub = files;
  stub[2] = stub[2].substr(0, 6);  // too short for a database header

  const std::string notContainer = "\" ist keine externe PELK-Datenbank!";
  const std::string failed = "Die Datenbanken konnten nicht ordnungsgemäß importiert werden!";
  struct Case {
    const char* what;
    std::string bytes;
    std::string lastBox;
  };
  const Case cases[] = {
      {"one byte short", good.substr(0, good.size() - 1), failed},
      {"one byte too many", good + "x", failed},
      {"cut inside a length", good.substr(0, 17), failed},
      {"the header only", good.substr(0, 15), failed},
      {"a length beyond the end", "pelk-extdbase8\n" + ByteWriter().U32(0xFFFFFFFF).Bytes() + files[0], failed},
      {"the old header over eight parts", Container("pelk-extdbase", files), failed},
      {"parts in the wrong order", Container("pelk-extdbase8", swapped), notContainer},
      {"a wrong magic", Container("pelk-extdbase8", badMagic), notContainer},
      {"a part too short for its header", Container("pelk-extdbase8", stub), notContainer},
      {"a blank after the header", "pelk-extdbase8 \n" + good.substr(15), notContainer},
      {"a carriage return", "pelk-extdbase8\r\n" + good.substr(15), notContainer},
      {"another header", "pelk-extdbase9\n" + good.substr(15), notContainer},
      {"no line feed", "pelk-extdbase8", notContainer},
      {"no line feed in 16 bytes", std::string(40, 'p'), notContainer},
      {"an empty file", "", notContainer},
  };
  WriteFile(Path("bad.bkm"), "");
  const auto listing = Listing(dir_.Path());
  for (const Case& c : cases) {
    platform.prompts.Reset();
    WriteFile(Path("bad.bkm"), c.bytes);
    EXPECT_FALSE(database_backup::ImportDatabases(*set, Path("bad.bkm"))) << c.what;
    EXPECT_EQ(DatabaseFiles(), files) << c.what;
    EXPECT_EQ(Listing(dir_.Path()), listing) << c.what;
    const auto texts = BoxTexts();
    ASSERT_FALSE(texts.empty()) << c.what;
    if (c.lastBox == notContainer) {
      EXPECT_EQ(texts.back(), "Die Datei \"" + Path("bad.bkm") + notContainer) << c.what;
    } else {
      EXPECT_EQ(texts.size(), 2u) << c.what;
      EXPECT_EQ(texts.back(), failed) << c.what;
    }
    EXPECT_EQ(platform.prompts.Boxes().back().caption.ToUtf8(), "Datenbanken importieren ...");
  }
}

TEST_F(ImportExportTest, ASuccessfulImportReloadsAndDeletesItsCopies) {
  WriteDatabasesWithCustomers();
  Export();
  WriteEmptyDatabases();
  ASSERT_EQ(set->LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
  ASSERT_EQ(set->Kunden.GetCount(), 0);

  DatabaseImport import(*set);
  ASSERT_TRUE(import.MakeSafetyCopies());
  const std::string folder = import.GetSafetyCopies().GetFolder();
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(Listing(folder).size(), 8u);
  EXPECT_EQ(ReadFile(folder + "/pelkkun.dat.tmp"), kEmptyFiles[0]);

  EXPECT_TRUE(set->ImportDatabases(import, Path("export.bkm")));
  EXPECT_EQ(set->Kunden.GetCount(), 2);
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST_F(ImportExportTest, AFailedReloadIsRestoredByteForByteOnYes) {
  WriteDatabasesWithCustomers();
  const std::vector<std::string> original = DatabaseFiles();
  ASSERT_EQ(set->LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
  // A customer database that announces five records and holds none: the
  // container is sound, the reload refuses the file.
  std::vector<std::string> parts = original;
  parts[0] = ByteWriter().U32(261).Str("pelk-kundbase").Str("").I32(5).Bytes();
  WriteFile(Path("broken.bkm"), Container("pelk-extdbase8", parts));

  for (const bool restore : {true, false}) {
    platform.prompts.Reset();
    WriteFile(Path("pelkkun.dat"), original[0]);
    DatabaseImport import(*set);
    ASSERT_TRUE(import.MakeSafetyCopies());
    platform.prompts.Script(PromptAnswer::Ok);  // the reader's two boxes
    platform.prompts.Script(PromptAnswer::Ok);
    platform.prompts.Script(restore ? PromptAnswer::Yes : PromptAnswer::No);

    EXPECT_FALSE(set->ImportDatabases(import, Path("broken.bkm")));
    const auto& boxes = platform.prompts.Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2].text.ToUtf8(),
              "Beim Importieren oder Laden der Datenbanken ist mindestens ein Fehler aufgetreten!\n"
              "Sollen die ursprünglichen Datenbanken wieder hergestellt werden?");
    EXPECT_EQ(boxes[2].caption.ToUtf8(), "Datenbanken importieren ...");
    EXPECT_EQ(boxes[2].buttons, PromptButtons::YesNo);
    EXPECT_EQ(platform.prompts.Pending(), 0);
    if (restore) {
      EXPECT_EQ(DatabaseFiles(), original);
      EXPECT_EQ(set->Kunden.GetCount(), 2);
    } else {
      EXPECT_EQ(ReadFile(Path("pelkkun.dat")), parts[0]);
      EXPECT_EQ(set->Kunden.GetCount(), 0);
    }
    // The copies stay for the user.
    EXPECT_EQ(Listing(import.GetSafetyCopies().GetFolder()).size(), 8u);
    ForgetCopies(import);
  }
}

TEST_F(ImportExportTest, WithoutACompleteSetOfCopiesTheUserDecides) {
  WriteDatabasesWithCustomers();
  fs::remove(Path("pelkgrp.dat"));
  WriteFile(Path("foreign.bkm"), "not a container");

  DatabaseImport stopped(*set);
  platform.prompts.Script(PromptAnswer::Cancel);
  EXPECT_FALSE(stopped.MakeSafetyCopies());
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  const auto& warning = platform.prompts.Boxes()[0];
  EXPECT_EQ(warning.text.ToUtf8(),
            "Die Datensicherung in das temporäre Verzeichnis\n\"" +
                stopped.GetSafetyCopies().GetFolder() +
                "\" ist fehlgeschlagen!\n\nWählen Sie \"Ok\" um den Importiervorgang fortzusetzen.\n"
                "Wählen Sie \"Abbrechen\" um den Importiervorgang abzubrechen.\n\n"
                "Wenn Sie den Importiervorgang fortsetzen, können die Datenbanken\n"
                "im Falle eines Fehlers nicht wieder hergestellt werden.");
  EXPECT_EQ(warning.icon, PromptIcon::Warning);
  EXPECT_EQ(warning.buttons, PromptButtons::OkCancel);
  ForgetCopies(stopped);

  // Going on: a failed import asks, and the restore puts back the seven
  // copies it has but says that it could not restore everything.
  platform.prompts.Reset();
  const std::vector<std::string> before = DatabaseFiles();
  DatabaseImport import(*set);
  platform.prompts.Script(PromptAnswer::Ok);
  EXPECT_TRUE(import.MakeSafetyCopies());
  platform.prompts.Script(PromptAnswer::Ok);   // not a container
  platform.prompts.Script(PromptAnswer::Yes);  // restore
  EXPECT_FALSE(set->ImportDatabases(import, Path("foreign.bkm")));
  const auto texts = BoxTexts();
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(texts[1], "Die Datei \"" + Path("foreign.bkm") + "\" ist keine externe PELK-Datenbank!");
  EXPECT_EQ(texts[3], "Das Wiederherstellen der Datenbanken ist fehlgeschlagen!");
  std::vector<std::string> after = DatabaseFiles();
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[7], before[7]);
  ForgetCopies(import);
}

TEST_F(ImportExportTest, EndingAfterAFailedCheckInsideTheImportGoesToTheRestoreQuestion) {
  WriteDatabasesWithCustomers();
  const std::vector<std::string> original = DatabaseFiles();
  ASSERT_EQ(set->LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
  // A customer whose partner does not exist: the files read, the check fails.
  CKunde lonely;
  lonely.SetKundenNr(10003);
  lonely.SetStatus(2);
  lonely.SetNachname(CStr("Huber"));
  lonely.SetPartnerNr(10099);
  std::vector<CKunde> customers{lonely};
  const std::string part = Path("kunden.part");
  ASSERT_TRUE(WriteDatabase(customers, 1, part, CStr()));
  std::vector<std::string> parts = original;
  parts[0] = ReadFile(part);
  fs::remove(part);
  WriteFile(Path("linked.bkm"), Container("pelk-extdbase8", parts));

  platform.prompts.Reset();
  DatabaseImport import(*set);
  ASSERT_TRUE(import.MakeSafetyCopies());
  platform.prompts.Script(PromptAnswer::Ok);   // the check's finding: go on
  platform.prompts.Script(PromptAnswer::Ok);   // "close the application": not inside the import
  platform.prompts.Script(PromptAnswer::Yes);  // restore
  EXPECT_FALSE(set->ImportDatabases(import, Path("linked.bkm")));
  const auto& boxes = platform.prompts.Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[1].caption.ToUtf8(), "Überprüfung der Datenbanken ...");
  EXPECT_EQ(boxes[2].caption.ToUtf8(), "Datenbanken importieren ...");
  EXPECT_EQ(DatabaseFiles(), original);
  EXPECT_EQ(set->Kunden.GetCount(), 2);
  ForgetCopies(import);
}
