// The commit record of a save of several files, byte by byte, and what the
// load does with what a stopped save left in the data folder.
#include "database/files/SaveJournal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "ByteWriter.h"
#include "RecordBuilders.h"
#include "TempFolder.h"
#include "Unprivileged.h"
#include "database/files/CommitRecord.h"
#include "database/files/DatabaseMessages.h"
#include "database/set/CDatabaseSet.h"
#include "database/slots/DatabaseFlags.h"
#include "platform/TestPlatform.h"

namespace {

namespace fs = std::filesystem;
using State = CommitRecord::State;

const std::vector<CommitRename> kTwoRenames = {{"pelkkun.dat.tmp42-0", "pelkkun.dat"},
                                               {"pelkums.dat.tmp42-1", "pelkums.dat"}};

// The record of kTwoRenames as the layout lays it down.
std::string TwoRenamesRecord() {
  ByteWriter w;
  w.Str("pelk-commit").U32(1).U32(96).U32(2);
  w.Str("pelkkun.dat").Str("pelkkun.dat.tmp42-0").Str("pelkums.dat").Str("pelkums.dat.tmp42-1");
  w.U32(0xBF8C585Cu);  // CRC-32 of the 88 bytes before it
  return w.Bytes() + "ENDE";
}

TEST(CommitRecordTest, TheRecordIsLaidDownByteByByteAndReadBack) {
  const std::string fixture = TwoRenamesRecord();
  ASSERT_EQ(fixture.size(), 96u);
  EXPECT_EQ(CommitRecord::Encode(kTwoRenames), fixture);
  const CommitRecord record = CommitRecord::Decode(fixture);
  EXPECT_EQ(record.GetState(), State::kComplete);
  EXPECT_EQ(record.GetRenames(), kTwoRenames);
}

// A record of this program that is cut, changed or names files it must not
// is damaged; a file that is no record of this program is foreign. Neither
// gives any rename.
TEST(CommitRecordTest, DamagedAndForeignRecordsGiveNoRenames) {
  const std::string good = TwoRenamesRecord();
  const auto encode = [](std::vector<CommitRename> renames) { return CommitRecord::Encode(renames); };
  const auto flip = [&good](std::size_t at) {
    std::string bytes = good;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
    State expected;
  };
  const Case cases[] = {
      {"empty", "", State::kDamaged},
      {"cut within the magic", good.substr(0, 7), State::kDamaged},
      {"cut before the end marker", good.substr(0, good.size() - 4), State::kDamaged},
      {"cut in the end marker", good.substr(0, good.size() - 1), State::kDamaged},
      {"one byte more", good + "E", State::kDamaged},
      {"end marker changed", good.substr(0, good.size() - 1) + "X", State::kDamaged},
      {"length one less", flip(16), State::kDamaged},
      {"a name's byte changed", flip(30), State::kDamaged},
      {"checksum changed", flip(88), State::kDamaged},
      {"count one more", encode(kTwoRenames).replace(20, 1, "\x03"), State::kDamaged},
      {"larger than any record", good + std::string(CommitRecord::kMaxSize, 'x'), State::kDamaged},
      {"no rename", encode({}), State::kDamaged},
      {"nine renames", encode(std::vector<CommitRename>(9, kTwoRenames[0])), State::kDamaged},
      {"a database twice", encode({kTwoRenames[0], {"pelkkun.dat.tmp42-3", "pelkkun.dat"}}), State::kDamaged},
      {"a folder above", encode({{"../pelkkun.dat.tmp1-1", "../pelkkun.dat"}}), State::kDamaged},
      {"a full path", encode({{"/etc/passwd.tmp1-1", "/etc/passwd"}}), State::kDamaged},
      {"a separator in the temporary name", encode({{"pelkkun.dat.tmp1-1/../../x", "pelkkun.dat"}}),
       State::kDamaged},
      {"another file of the folder", encode({{"pelkprgn.dat.tmp1-1", "pelkprgn.dat"}}), State::kDamaged},
      {"the record itself", encode({{"pelksave.jnl.tmp1-1", "pelksave.jnl"}}), State::kDamaged},
      {"another database's temporary", encode({{"pelkums.dat.tmp1-1", "pelkkun.dat"}}), State::kDamaged},
      {"the database over itself", encode({{"pelkkun.dat", "pelkkun.dat"}}), State::kDamaged},
      {"no number after .tmp", encode({{"pelkkun.dat.tmp-1", "pelkkun.dat"}}), State::kDamaged},
      {"eleven digits", encode({{"pelkkun.dat.tmp12345678901-1", "pelkkun.dat"}}), State::kDamaged},
      {"a database file", std::string("\x05\x01\0\0\x0Dpelk-kundbase\0\0\0\0\0", 23), State::kForeign},
      {"text", "Einkaufsliste\r\n", State::kForeign},
      {"another version", good.substr(0, 12) + std::string("\x02\0\0\0", 4) + good.substr(16),
       State::kForeign},
  };
  for (const Case& c : cases) {
    const CommitRecord record = CommitRecord::Decode(c.bytes);
    EXPECT_EQ(record.GetState(), c.expected) << c.what;
    EXPECT_TRUE(record.GetRenames().empty()) << c.what;
  }
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every plain file of a folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    files[entry.path().filename().string()] =
        entry.is_regular_file() ? ReadBytes(entry.path()) : std::string("(no file)");
  }
  return files;
}

using test_records::Kind;
using test_records::Kunde;

// A data folder with the customers and children of an older save, and the
// files of a newer save of both: the newer customer "Neumann" has a child.
class SaveJournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.clock.Set({2008, 3, 15, 9, 0, 0});
    CDatabaseSet set;
    set.SetProgramDir(dir_.Str());
    set.LoadDatabases();
    set.Kunden.Insert(Kunde({.nr = 10002, .status = 2, .nachname = "Neumann"}));
    set.Kinder.Insert(Kind({.kundenNr = 10002, .kindVorname = "Nina"}));
    ASSERT_TRUE(set.SaveDatabases(kDbKunden | kDbKinder));
    newCustomers_ = ReadBytes(dir_.Path() / "pelkkun.dat");
    newChildren_ = ReadBytes(dir_.Path() / "pelkkin.dat");
    set.Kunden.Clear();
    set.Kinder.Clear();
    set.Kunden.Insert(Kunde({.nr = 10001, .status = 2, .nachname = "Altmann"}));
    ASSERT_TRUE(set.SaveDatabases(kDbKunden | kDbKinder));
    ASSERT_TRUE(platform.prompts.Boxes().empty());
  }

  // The newer files as a save left them before its renames.
  void LeaveTemporaries() const {
    WriteBytes(dir_.Path() / kTwoRenamesHere[0].temporary, newCustomers_);
    WriteBytes(dir_.Path() / kTwoRenamesHere[1].temporary, newChildren_);
  }
  void LeaveRecord() const { WriteBytes(dir_.Path() / CommitRecord::kFileName, CommitRecord::Encode(kTwoRenamesHere)); }

  // Loads the folder as the program starts; the last name of the customers.
  std::string Load(CDatabaseSet& set) const {
    set.SetProgramDir(dir_.Str());
    set.LoadDatabases();
    return set.Kunden.GetCount() == 1 ? set.Kunden.At(0).GetNachname().ToUtf8() : "?";
  }

  const std::vector<CommitRename> kTwoRenamesHere = {{"pelkkun.dat.tmp7-0", "pelkkun.dat"},
                                                     {"pelkkin.dat.tmp7-1", "pelkkin.dat"}};
  TestPlatform platform;
  TempFolder dir_{"journal"};
  std::string newCustomers_;
  std::string newChildren_;
};

}  // namespace

// A complete record means the save reached its commit point: the load does
// the renames still to do (also when some were done before the stop) and
// removes the record and every other temporary file.
TEST_F(SaveJournalTest, ACompleteRecordIsFinishedBeforeTheLoad) {
  for (const bool firstDone : {false, true}) {
    SCOPED_TRACE(firstDone);
    LeaveTemporaries();
    LeaveRecord();
    if (firstDone) fs::rename(dir_.Path() / kTwoRenamesHere[0].temporary, dir_.Path() / "pelkkun.dat");
    WriteBytes(dir_.Path() / "pelksave.jnl.tmp9-4", "a record never put in place");
    WriteBytes(dir_.Path() / "pelkums.dat.tmp9-5", "an older stopped save");
    CDatabaseSet set;
    EXPECT_EQ(Load(set), "Neumann");
    EXPECT_EQ(set.Kinder.GetCount(), 1);
    EXPECT_TRUE(platform.prompts.Boxes().empty());
    EXPECT_EQ(ReadBytes(dir_.Path() / "pelkkun.dat"), newCustomers_);
    EXPECT_EQ(ReadBytes(dir_.Path() / "pelkkin.dat"), newChildren_);
    EXPECT_TRUE(save_journal::LeftoverNames(dir_.Str() + "/").empty());
  }
}

// Without a complete record the save had not reached its commit point: its
// temporary files go and the older files stay. Files that are no temporary
// file of a database or of the record are left alone.
TEST_F(SaveJournalTest, TemporariesWithoutARecordAreRemoved) {
  LeaveTemporaries();
  WriteBytes(dir_.Path() / "pelksave.jnl.tmp7-2", "half a record");
  const std::vector<std::string> others = {"pelkprgn.dat.tmp7-3", "pelkkun.dat.tmp", "notiz.txt",
                                           "pelkkun.dat.bak"};
  for (const std::string& name : others) WriteBytes(dir_.Path() / name, name);
  CDatabaseSet set;
  EXPECT_EQ(Load(set), "Altmann");
  EXPECT_EQ(set.Kinder.GetCount(), 0);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
  EXPECT_TRUE(save_journal::LeftoverNames(dir_.Str() + "/").empty());
  for (const std::string& name : others) EXPECT_EQ(ReadBytes(dir_.Path() / name), name);
}

// A record that is damaged, foreign or whose files cannot be renamed safely
// is reported, the files are loaded as they lie and nothing in the folder
// changes.
TEST_F(SaveJournalTest, ADamagedOrForeignRecordIsReportedAndChangesNothing) {
  const std::string good = CommitRecord::Encode(kTwoRenamesHere);
  const std::string path = (dir_.Path() / CommitRecord::kFileName).string();
  const std::string tail =
      "\n\nDas letzte Speichern der Datenbanken kann daher nicht abgeschlossen werden.\n"
      "Die Datenbanken werden so geladen, wie sie im Datenordner liegen;\n"
      "die Dateien im Datenordner bleiben dabei unverändert.";
  const std::string damaged = "Das PELK-Speicherprotokoll \"" + path + "\" ist beschädigt!" + tail;
  const std::string foreign = "Die Datei \"" + path + "\" ist kein PELK-Speicherprotokoll!" + tail;
  struct Case {
    const char* what;
    std::function<void()> leave;
    std::string message;
  };
  const Case cases[] = {
      {"cut short", [&] { WriteBytes(path, good.substr(0, good.size() - 2)); }, damaged},
      {"a changed byte",
       [&] {
         std::string bytes = good;
         bytes[40] = 'X';
         WriteBytes(path, bytes);
       },
       damaged},
      {"a name outside the folder",
       [&] { WriteBytes(path, CommitRecord::Encode({{"../pelkkun.dat.tmp7-0", "../pelkkun.dat"}})); }, damaged},
      {"a temporary file that is a folder",
       [&] {
         fs::remove(dir_.Path() / kTwoRenamesHere[1].temporary);
         fs::create_directory(dir_.Path() / kTwoRenamesHere[1].temporary);
         WriteBytes(path, good);
       },
       damaged},
      {"a temporary file that is a link",
       [&] {
         fs::remove(dir_.Path() / kTwoRenamesHere[0].temporary);
         fs::create_symlink("pelkkun.dat", dir_.Path() / kTwoRenamesHere[0].temporary);
         WriteBytes(path, good);
       },
       damaged},
      {"another program's file", [&] { WriteBytes(path, "[Einstellungen]\nA=1\n"); }, foreign},
      {"a folder", [&] { fs::create_directory(path); }, foreign},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_.Path() / kTwoRenamesHere[0].temporary);
    fs::remove_all(dir_.Path() / kTwoRenamesHere[1].temporary);
    fs::remove_all(path);
    LeaveTemporaries();
    c.leave();
    const auto before = Snapshot(dir_.Path());
    platform.prompts.Reset();
    CDatabaseSet set;
    EXPECT_EQ(Load(set), "Altmann");
    ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
    EXPECT_EQ(platform.prompts.Boxes()[0].text.ToUtf8(), c.message);
    EXPECT_EQ(platform.prompts.Boxes()[0].caption.ToUtf8(), "Datenbanken laden ...");
    EXPECT_EQ(platform.prompts.Boxes()[0].icon, PromptIcon::Error);
    EXPECT_EQ(Snapshot(dir_.Path()), before);
  }
}

// A record that cannot be read is told with the system's cause, not as
// damage, and nothing in the folder changes: what the load shows before it
// reads the databases (finishing or undoing a stopped save), as a user who
// may not read the record meets it.
TEST_F(SaveJournalTest, AnUnreadableRecordIsToldWithItsCauseNotAsDamage) {
  LeaveTemporaries();
  LeaveRecord();
  const std::string folder = dir_.Str() + "/";
  const std::string path = save_journal::RecordPath(folder);
  ASSERT_TRUE(unprivileged::OpenToEveryone(dir_.Path()));
  ::chmod(path.c_str(), 0);
  const auto before = Snapshot(dir_.Path());
  // As a user who may not read the record (root reads every file).
  const std::string shown = unprivileged::RunForText([&] {
    platform.prompts.Reset();
    ReportRecovery(save_journal::Recover(folder), path);
    std::string boxes;
    for (const auto& box : platform.prompts.Boxes()) boxes += box.caption.ToUtf8() + ": " + box.text.ToUtf8() + "\n";
    return boxes;
  });
  ::chmod(path.c_str(), 0644);
  EXPECT_EQ(shown, "Datenbanken laden ...: Die Datei \"" + path +
                       "\" konnte nicht geöffnet werden. (Zugriff verweigert)\n\n"
                       "Das letzte Speichern der Datenbanken kann daher nicht abgeschlossen werden.\n"
                       "Die Datenbanken werden so geladen, wie sie im Datenordner liegen;\n"
                       "die Dateien im Datenordner bleiben dabei unverändert.\n");
  EXPECT_EQ(Snapshot(dir_.Path()), before);
}

// The next save puts its own record in place of a damaged or foreign one
// (also one that is no plain file: a FIFO, a link) and removes it; what a
// link pointed to stays as it was; the damaged save's temporary files go at
// the next load.
TEST_F(SaveJournalTest, TheNextSaveReplacesADamagedOrForeignRecord) {
  const fs::path record = dir_.Path() / CommitRecord::kFileName;
  const TempFolder elsewhere("elsewhere");
  const fs::path linked = elsewhere.Path() / "linked";
  struct Case {
    const char* what;
    std::function<void()> leave;
  };
  const Case cases[] = {
      {"damaged", [&] { WriteBytes(record, CommitRecord::Encode(kTwoRenamesHere).substr(0, 50)); }},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0); }},
      {"a link to a device", [&] { fs::create_symlink("/dev/zero", record); }},
      {"a link to a file elsewhere", [&] {
         WriteBytes(linked, "kept");
         fs::create_symlink(linked, record);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    LeaveTemporaries();
    c.leave();
    CDatabaseSet set;
    EXPECT_EQ(Load(set), "Altmann");
    platform.prompts.Reset();
    set.Kunden.Insert(Kunde({.nr = 10003, .status = 2, .nachname = "Drittmann"}));
    set.Kinder.Insert(Kind({.kundenNr = 10003, .kindVorname = "Dora"}));
    EXPECT_TRUE(set.SaveDatabases(kDbKunden | kDbKinder));
    EXPECT_TRUE(platform.prompts.Boxes().empty());
    EXPECT_FALSE(fs::exists(fs::symlink_status(record)));
    CDatabaseSet again;
    again.SetProgramDir(dir_.Str());
    again.LoadDatabases();
    EXPECT_TRUE(platform.prompts.Boxes().empty());
    EXPECT_EQ(again.Kunden.GetCount(), 2);
    EXPECT_EQ(again.Kinder.GetCount(), 1);
    EXPECT_TRUE(save_journal::LeftoverNames(dir_.Str() + "/").empty());
  }
  EXPECT_EQ(ReadBytes(linked), "kept");
}
