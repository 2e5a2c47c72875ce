#include "database/backup/BackupRing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BackupFixture.h"
#include "database/backup/DatabaseExport.h"
#include "records/SafeFileWriter.h"

namespace {

namespace fs = std::filesystem;
using database_backup::BackupOutcome;

class BackupTest : public BackupFixture {
 protected:
  std::string Folder() const { return database_backup::BackupFolderOf(*set); }
  std::string Slot(int slot) const { return database_backup::RingSlotPath(Folder(), slot); }
};

const LocalTime kToday{2024, 5, 10, 10, 0, 0};

}  // namespace

TEST_F(BackupTest, TheRingFilesLieInTheBackupFolder) {
  EXPECT_EQ(Folder(), dir_.Str() + "/backup/");
  EXPECT_EQ(Slot(0), dir_.Str() + "/backup/backup0.bkm");
  EXPECT_EQ(Slot(9), dir_.Str() + "/backup/backup9.bkm");
}

TEST_F(BackupTest, TheSlotFollowsTheFileDates) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, LocalTime>> files;
    int expected;
  };
  const LocalTime yesterday{2024, 5, 9, 18, 0, 0};
  const LocalTime lastWeek{2024, 5, 3, 12, 0, 0};
  const LocalTime lastYear{2023, 5, 10, 12, 0, 0};
  std::vector<std::pair<int, LocalTime>> nineOld;
  for (int slot = 0; slot < 10; ++slot) {
    if (slot != 3) nineOld.push_back({slot, {2024, 4, 20 + slot, 12, 0, 0}});
  }
  std::vector<std::pair<int, LocalTime>> allTen;
  for (int slot = 0; slot < 10; ++slot) allTen.push_back({slot, {2024, 4, slot == 7 ? 1 : 20 + slot, 12, 0, 0}});
  const Case cases[] = {
      {"no ring file", {}, 0},
      {"slot 0 dated today", {{0, {2024, 5, 10, 0, 0, 1}}}, -1},
      {"a later slot dated today", {{0, lastYear}, {4, {2024, 5, 10, 23, 59, 59}}}, -1},
      {"the ring fills upwards", {{0, lastWeek}, {1, yesterday}}, 2},
      {"a gap is filled first", nineOld, 3},
      {"the oldest of ten", allTen, 7},
      {"a tie goes to the lower digit", {{0, yesterday}, {1, lastWeek}, {2, lastYear}, {3, yesterday},
                                         {4, lastWeek}, {5, yesterday}, {6, lastYear}, {7, yesterday},
                                         {8, lastWeek}, {9, yesterday}}, 2},
      {"a second earlier wins", {{0, yesterday}, {1, lastWeek}, {2, yesterday}, {3, yesterday},
                                 {4, {2024, 5, 3, 11, 59, 59}}, {5, yesterday}, {6, yesterday},
                                 {7, yesterday}, {8, yesterday}, {9, yesterday}}, 4},
      {"a file dated after today", {{0, {2024, 5, 11, 9, 0, 0}}}, 1},
  };
  for (const Case& c : cases) {
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    for (const auto& [slot, date] : c.files) SetFileDate(Slot(slot), date);
    EXPECT_EQ(database_backup::ChooseRingSlot(Folder(), CDatum(2024, 5, 10)), c.expected) << c.what;
  }
}

TEST_F(BackupTest, ASlotDateIsTheLocalLastWriteTimeOrMinDate) {
  fs::create_directories(Folder());
  SetFileDate(Slot(0), {2021, 2, 3, 4, 5, 6});
  EXPECT_EQ(database_backup::RingSlotDate(Slot(0)), CDatum(2021, 2, 3, 4, 5, 6));
  EXPECT_EQ(database_backup::RingSlotDate(Slot(1)), CDatum(1796, 1, 1));
  fs::create_directories(Slot(2));  // not a file
  EXPECT_EQ(database_backup::RingSlotDate(Slot(2)), CDatum(1796, 1, 1));
}

TEST_F(BackupTest, OneBackupADayGoesToTheNextSlot) {
  WriteEmptyDatabases();
  EXPECT_EQ(database_backup::AutoBackup(*set), BackupOutcome::kWritten);
  EXPECT_EQ(ReadFile(Slot(0)).size(), 240u);
  EXPECT_EQ(Listing(Folder()), std::vector<std::string>{"backup0.bkm"});

  // The real file time is not today's clock date: date it as written today.
  SetFileDate(Slot(0), kToday);
  EXPECT_EQ(database_backup::AutoBackup(*set), BackupOutcome::kNotDue);
  EXPECT_EQ(Listing(Folder()), std::vector<std::string>{"backup0.bkm"});

  platform.clock.Set({2024, 5, 11, 8, 0, 0});
  EXPECT_EQ(database_backup::AutoBackup(*set), BackupOutcome::kWritten);
  EXPECT_EQ(Listing(Folder()), (std::vector<std::string>{"backup0.bkm", "backup1.bkm"}));
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST_F(BackupTest, AFailedBackupKeepsTheOldFileAndSaysSo) {
  WriteEmptyDatabases();
  fs::create_directories(Folder());
  for (int slot = 0; slot < 10; ++slot) SetFileDate(Slot(slot), {2024, 4, 20 + slot, 12, 0, 0});
  WriteFile(Slot(0), "the oldest backup");
  SetFileDate(Slot(0), {2024, 4, 1, 12, 0, 0});
  fs::remove(Path("pelkums.dat"));
  fs::create_directories(Path("pelkums.dat"));  // there, but not readable as a file

  EXPECT_EQ(database_backup::AutoBackup(*set), BackupOutcome::kFailed);
  EXPECT_EQ(ReadFile(Slot(0)), "the oldest backup");
  EXPECT_EQ(Listing(Folder()).size(), 10u);  // no temporary file is left
  const auto texts = BoxTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NE(texts[0].find("pelkums.dat"), std::string::npos);
  EXPECT_EQ(texts[1], "Die Datenbanken konnten nicht ordnungsgemäß exportiert werden!");
  EXPECT_EQ(platform.prompts.Boxes()[1].caption.ToUtf8(), "Datenbanken exportieren ...");
  EXPECT_EQ(texts[2], "Das automatische Backup ist fehlgeschlagen!");
  EXPECT_EQ(platform.prompts.Boxes()[2].caption.ToUtf8(), "Automatisches Backup ...");
  EXPECT_EQ(platform.prompts.Boxes()[2].icon, PromptIcon::Error);
}

// The files are opened when the backup is prepared; a save that replaces one
// before the container is written (as a save right after the start does
// while the backup is written beside it) leaves the container as loaded.
TEST_F(BackupTest, ADueBackupHoldsTheFilesAsTheyWereWhenItWasPrepared) {
  WriteEmptyDatabases();
  const std::vector<std::string> loaded = DatabaseFiles();
  std::optional<database_backup::DueBackup> due = database_backup::PrepareBackup(*set);
  ASSERT_TRUE(due.has_value());
  EXPECT_EQ(due->target, Slot(0));

  SafeFileWriter::WriteFile(Path("pelkkun.dat"), "saved after the start");
  fs::remove(Path("pelkums.dat"));
  EXPECT_FALSE(fs::exists(Slot(0)));

  EXPECT_EQ(database_backup::WriteBackup(*due), std::nullopt);
  std::string expected = "pelk-extdbase8\n";
  for (const std::string& file : loaded) {
    const auto length = static_cast<std::uint32_t>(file.size());
    for (int i = 0; i < 4; ++i) expected += static_cast<char>((length >> (8 * i)) & 0xFF);
    expected += file;
  }
  EXPECT_EQ(ReadFile(Slot(0)), expected);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

// Writing shows nothing (it may run on another thread); the report shows the
// export's two boxes and the backup's own.
TEST_F(BackupTest, AFailedWriteIsDescribedAndReportedLikeTheExport) {
  WriteEmptyDatabases();
  fs::remove(Path("pelkter.dat"));
  fs::create_directories(Path("pelkter.dat"));
  std::optional<database_backup::DueBackup> due = database_backup::PrepareBackup(*set);
  ASSERT_TRUE(due.has_value());

  const std::optional<std::string> failure = database_backup::WriteBackup(*due);
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find("pelkter.dat"), std::string::npos);
  EXPECT_FALSE(fs::exists(Slot(0)));
  EXPECT_TRUE(platform.prompts.Boxes().empty());

  database_backup::ReportBackupFailure(*failure);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                            *failure, "Die Datenbanken konnten nicht ordnungsgemäß exportiert werden!",
                            "Das automatische Backup ist fehlgeschlagen!"}));
}
