// Files the user picks that are no regular files: a FIFO (a plain open of
// one waits for a writer for good) and a link to a device. Every reader
// refuses them at once, naming the cause, and nothing is changed. These tests
// carry a short CTest timeout (see CMakeLists.txt): a reader that waits again
// fails them instead of hanging the run.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BackupFixture.h"
#include "database/backup/DatabaseExport.h"
#include "database/backup/DatabaseImport.h"
#include "database/orders/CBestellung.h"
#include "database/slots/DatabaseFlags.h"
#include "platform/Platform.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCause = " konnte nicht geöffnet werden. (keine gewöhnliche Datei)";

class NoRegularFile : public BackupFixture {
 protected:
  void SetUp() override {
    BackupFixture::SetUp();
    WriteEmptyDatabases();
    files_ = DatabaseFiles();
  }

  // The kinds of file that are refused, each made at the path.
  struct Kind {
    const char* what;
    void (*make)(const std::string& path);
  };
  static constexpr Kind kKinds[] = {
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
  };

  // The database files and the folder's names are as they were.
  void ExpectNothingChanged(const std::vector<std::string>& listing) const {
    EXPECT_EQ(DatabaseFiles(), files_);
    EXPECT_EQ(Listing(dir_.Path()), listing);
  }

  std::vector<std::string> files_;
};

}  // namespace

TEST_F(NoRegularFile, AsImportContainerItIsRefusedWithItsCause) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.what);
    platform.prompts.Reset();
    const std::string path = Path("picked.bkm");
    kind.make(path);
    const auto listing = Listing(dir_.Path());
    EXPECT_FALSE(database_backup::ImportDatabases(*set, path));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "Die Datei \"" + path + "\"" + kCause,
                              "Die Datenbanken konnten nicht ordnungsgemäß importiert werden!"}));
    ExpectNothingChanged(listing);
    fs::remove(path);
  }
}

// The export writes nothing in the place of a FIFO or a link to a device
// (replacing it would change what the user keeps there).
TEST_F(NoRegularFile, AsExportTargetItIsRefusedWithItsCauseAndStays) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.what);
    platform.prompts.Reset();
    const std::string path = Path("picked.bkm");
    kind.make(path);
    const auto status = fs::symlink_status(path).type();
    const auto listing = Listing(dir_.Path());
    EXPECT_FALSE(database_backup::ExportDatabases(*set, path));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "Die Datei \"" + path + "\"" + kCause,
                              "Die Datenbanken konnten nicht ordnungsgemäß exportiert werden!"}));
    EXPECT_EQ(fs::symlink_status(path).type(), status);
    ExpectNothingChanged(listing);
    fs::remove(path);
  }
}

// The customer and product imports read their file with the database files'
// reader: its load message names the cause, and the records stay empty.
TEST_F(NoRegularFile, AsCustomerOrProductImportFileItIsRefusedWithItsCause) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.what);
    const std::string path = Path("picked.dat");
    kind.make(path);
    const auto listing = Listing(dir_.Path());
    const auto expectCauseTold = [&] {
      ASSERT_FALSE(platform.prompts.Boxes().empty());
      EXPECT_NE(BoxTexts().front().find("Die Datei \"" + path + "\"" + kCause), std::string::npos)
          << BoxTexts().front();
    };
    platform.prompts.Reset();
    std::vector<CKunde> kunden(1);
    EXPECT_FALSE(set->ReadKundenFile(path, kunden));
    EXPECT_TRUE(kunden.empty());
    expectCauseTold();
    platform.prompts.Reset();
    std::vector<CProdukt> produkte(1);
    EXPECT_FALSE(set->ReadProdukteFile(path, produkte));
    EXPECT_TRUE(produkte.empty());
    expectCauseTold();
    ExpectNothingChanged(listing);
    fs::remove(path);
  }
}

// A completed order file to load says why before the order's own message,
// and the order stays as it was.
TEST_F(NoRegularFile, AsOrderFileToLoadItIsRefusedWithItsCause) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.what);
    platform.prompts.Reset();
    const std::string path = Path("picked.bst");
    kind.make(path);
    CBestellung order;
    const CBestellung before = order;
    EXPECT_FALSE(order.Load(path, true));
    EXPECT_TRUE(order.IsEqual(before));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "Die Datei \"" + path + "\"" + kCause,
                              "Die Bestellung konnte nicht ordnungsgemäß geladen werden!"}));
    fs::remove(path);
  }
}

// A FIFO under a completed order's name takes that name: a new order is
// offered the next number, at once.
TEST_F(NoRegularFile, AFifoAmongTheCompletedOrdersTakesItsNumber) {
  Platform::SetProgramDir(dir_.Str() + "/");
  const std::string folder = CBestellung::CompletedFolder();
  fs::create_directories(folder);
  ASSERT_EQ(::mkfifo((folder + "202405_01.bst").c_str(), 0600), 0);
  CBestellung order;
  order.StartNew();
  EXPECT_EQ(order.GetOrderNr(), CStr("202405_02"));
  Platform::SetProgramDir("");
}
