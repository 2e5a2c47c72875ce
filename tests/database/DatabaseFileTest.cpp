#include "database/DatabaseFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ByteWriter.h"
#include "platform/TestPlatform.h"
#include "records/Comparison.h"
#include "records/Rounding.h"

namespace {

namespace fs = std::filesystem;

// A small record standing in for a stored type: a key and an amount.
template <int Type>
struct FakeRecord {
  static constexpr int kRecordType = Type;
  std::int32_t key = 0;
  double amount = 0;

  bool Serialize(CArchive& ar, int version) {
    if (ar.IsLoading() && (version < 250 || version > DatabaseVersions[Type])) return false;
    ar.Transfer(key);
    ar.Transfer(amount);
    return true;
  }
  int CompareField(const FakeRecord& other, int field) const {
    return field == 1 ? CompareInt(key, other.key) : 0;
  }
  void ConvertCurrency(double mul, double div) { ConvertAmount(&amount, mul, div); }
};

using Product = FakeRecord<kProdukt>;
using Customer = FakeRecord<kKunde>;
using Group = FakeRecord<kGruppe>;

std::string Header(std::uint32_t version, const char* magic, std::string_view label, int count) {
  return ByteWriter().U32(version).Str(magic).Str(label).I32(count).Bytes();
}

std::string Records(std::initializer_list<std::pair<int, double>> rows) {
  ByteWriter w;
  for (const auto& [key, amount] : rows) w.I32(key).F64(amount);
  return w.Bytes();
}

class DatabaseFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("pelk-dbfile-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  std::string PathOf(const char* name) const { return (dir_ / name).string(); }
  void WriteBytes(const std::string& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string ReadBytes(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<CStr> Texts() const {
    std::vector<CStr> texts;
    for (const auto& box : platform.prompts.Boxes()) texts.push_back(box.text);
    return texts;
  }

  TestPlatform platform;
  fs::path dir_;
  CSortKeys byKey{1, 0, 0, 1, 1, 1};
};

}  // namespace

TEST_F(DatabaseFileTest, EmptyDatabasesAreTheHeaderOnly) {
  const std::string customers = PathOf("pelkkun.dat");
  std::vector<Customer> none;
  ASSERT_TRUE(WriteDatabase(none, 0, customers, CurrencyLabelOf(kKunde)));
  EXPECT_EQ(ReadBytes(customers), std::string("\x05\x01\x00\x00\x0Dpelk-kundbase\x00\x00\x00\x00\x00", 23));

  const std::string products = PathOf("pelkpro.dat");
  std::vector<Product> nothing;
  ASSERT_TRUE(WriteDatabase(nothing, 0, products, CurrencyLabelOf(kProdukt)));
  EXPECT_EQ(ReadBytes(products),
            std::string("\x04\x01\x00\x00\x0Dpelk-prodbase\x03[\x80]\x00\x00\x00\x00", 26));

  CRecordSlot<Product> slot(byKey);
  EXPECT_TRUE(ReadDatabase(slot, products));
  EXPECT_EQ(slot.GetCount(), 0);
  EXPECT_EQ(slot.GetAllocated(), 50);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST_F(DatabaseFileTest, RecordsComeBackSortedWithFiftySpare) {
  const std::string path = PathOf("pelkpro.dat");
  WriteBytes(path, Header(260, "pelk-prodbase", "[\x80]", 3) +
                       Records({{30, 1.5}, {10, 2.5}, {20, 3.5}}));
  CRecordSlot<Product> slot(byKey);
  ASSERT_TRUE(ReadDatabase(slot, path));
  ASSERT_EQ(slot.GetCount(), 3);
  EXPECT_EQ(slot.GetAllocated(), 53);
  EXPECT_EQ(slot.At(0).key, 10);
  EXPECT_EQ(slot.At(2).key, 30);
  EXPECT_TRUE(platform.prompts.Boxes().empty());

  ASSERT_TRUE(WriteDatabase(slot, path));
  EXPECT_EQ(ReadBytes(path), Header(260, "pelk-prodbase", "[\x80]", 3) +
                                 Records({{10, 2.5}, {20, 3.5}, {30, 1.5}}));
}

TEST_F(DatabaseFileTest, WrongMagicIsRefusedWithTheFileNamed) {
  const std::string path = PathOf("pelkpro.dat");
  WriteBytes(path, Header(260, "pelk-kundbase", "[\x80]", 0));
  CRecordSlot<Product> slot(byKey);
  EXPECT_FALSE(ReadDatabase(slot, path));
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].text.ToUtf8(),
            "Die Datei \"" + path + "\" ist keine PELK-Produktdatenbank!");
  EXPECT_EQ(platform.prompts.Boxes()[0].caption.ToUtf8(), "Produktdatenbank laden ...");
  EXPECT_EQ(slot.GetAllocated(), 0);
}

TEST_F(DatabaseFileTest, TooManyRecordsAreShortenedOnlyWhenTheUserAgrees) {
  const std::string path = PathOf("pelkgrp.dat");
  ByteWriter records;
  for (int i = 10000; i > 0; --i) records.I32(i).F64(0);
  WriteBytes(path, Header(257, "pelk-grpdbase", "", 10000) + records.Bytes());

  CRecordSlot<Group> slot(byKey);
  platform.prompts.Script(PromptAnswer::Cancel);
  EXPECT_FALSE(ReadDatabase(slot, path));
  EXPECT_EQ(slot.GetCount(), 0);
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].text.ToUtf8(),
            "Die zu ladende Produktgruppendatenbank enthält zu viele Datensätze!\n\n"
            "Wählen Sie \"Ok\" um die Datenbank von 10000 auf 9999 Datensätze zu kürzen.\n"
            "Wählen Sie \"Abbrechen\" um den Ladevorgang zu beenden.");

  platform.prompts.Script(PromptAnswer::Ok);
  ASSERT_TRUE(ReadDatabase(slot, path));
  EXPECT_EQ(slot.GetCount(), 9999);
  EXPECT_EQ(slot.At(0).key, 2);  // the first 9999 in file order, then sorted
  EXPECT_EQ(ReadBytes(path).size(), 23u + 10000u * 12u);  // the rest stays in the file
}

TEST_F(DatabaseFileTest, ARefusedVersionEmptiesTheDatabase) {
  const std::string path = PathOf("pelkpro.dat");
  WriteBytes(path, Header(261, "pelk-prodbase", "[\x80]", 1) + Records({{1, 1}}));
  CRecordSlot<Product> slot(byKey);
  EXPECT_FALSE(ReadDatabase(slot, path));
  EXPECT_EQ(Texts(), std::vector<CStr>{CStr("Die zu ladenden Daten der Produktdatenbank haben "
                                            "eine inkompatible Version!")});
  EXPECT_EQ(slot.GetAllocated(), 0);
}

TEST_F(DatabaseFileTest, AnOlderVersionIsWrittenBackOnlyWhenTheUserAgrees) {
  const std::string path = PathOf("pelkpro.dat");
  const std::string old = Header(258, "pelk-prodbase", "[\x80]", 1) + Records({{7, 9.5}});
  const std::string upgraded = Header(260, "pelk-prodbase", "[\x80]", 1) + Records({{7, 9.5}});
  const CStr question(
      "Die Produktdatenbank hat eine ältere Versionsnummer!\n"
      "Die aktualisierte Produktdatenbank wird jetzt gespeichert!");

  WriteBytes(path, old);
  CRecordSlot<Product> slot(byKey);
  platform.prompts.Script(PromptAnswer::Cancel);
  EXPECT_TRUE(ReadDatabase(slot, path));
  EXPECT_EQ(Texts(), std::vector<CStr>{question});
  EXPECT_EQ(platform.prompts.Boxes()[0].caption.ToUtf8(), "Produktdatenbank speichern ...");
  EXPECT_EQ(ReadBytes(path), old);

  platform.prompts.Script(PromptAnswer::Ok);
  EXPECT_TRUE(ReadDatabase(slot, path));
  EXPECT_EQ(ReadBytes(path), upgraded);
  EXPECT_EQ(slot.GetCount(), 1);
}

TEST_F(DatabaseFileTest, AnotherCurrencyIsConvertedWhenTheUserGivesFactors) {
  const std::string path = PathOf("pelkpro.dat");
  WriteBytes(path, Header(260, "pelk-prodbase", "\xF6S", 1) + Records({{7, 100.0}}));
  CRecordSlot<Product> slot(byKey);
  platform.currency.Accept(1.0, 13.7603);
  platform.prompts.Script(PromptAnswer::Ok);
  ASSERT_TRUE(ReadDatabase(slot, path));
  ASSERT_EQ(platform.currency.AskedFor().size(), 1u);
  EXPECT_EQ(platform.currency.AskedFor()[0].storedCurrency.Bytes(), "\xF6S");
  EXPECT_EQ(platform.currency.AskedFor()[0].what.ToUtf8(), "Produktdatenbank");
  EXPECT_DOUBLE_EQ(slot.At(0).amount, 7.27);
  EXPECT_EQ(Texts(), std::vector<CStr>{CStr("Die aktualisierte Produktdatenbank wird jetzt gespeichert!")});
  EXPECT_EQ(ReadBytes(path), Header(260, "pelk-prodbase", "[\x80]", 1) + Records({{7, 7.27}}));
}

TEST_F(DatabaseFileTest, DeclinedConversionKeepsAmountsUnderTheirOwnLabel) {
  const std::string path = PathOf("pelkpro.dat");
  const std::string stored = Header(260, "pelk-prodbase", "", 1) + Records({{7, 100.0}});
  WriteBytes(path, stored);
  CRecordSlot<Product> slot(byKey);
  platform.currency.Decline();
  ASSERT_TRUE(ReadDatabase(slot, path));
  EXPECT_DOUBLE_EQ(slot.At(0).amount, 100.0);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
  // A later save keeps the label the amounts belong to, so the next start asks again.
  ASSERT_TRUE(WriteDatabase(slot, path));
  EXPECT_EQ(ReadBytes(path), stored);
}

TEST_F(DatabaseFileTest, AFileCutAtAnyByteFailsCleanly) {
  const std::string whole = Header(260, "pelk-prodbase", "[\x80]", 2) + Records({{1, 1}, {2, 2}});
  const std::string path = PathOf("pelkpro.dat");
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    platform.prompts.Reset();
    WriteBytes(path, whole.substr(0, cut));
    CRecordSlot<Product> slot(byKey);
    EXPECT_FALSE(ReadDatabase(slot, path)) << cut;
    EXPECT_EQ(slot.GetCount(), 0);
    ASSERT_EQ(platform.prompts.Boxes().size(), 2u) << cut;
    EXPECT_EQ(platform.prompts.Boxes()[1].text.ToUtf8(),
              "Die Produktdatenbank konnte nicht ordnungsgemäß geladen werden!");
  }
}

TEST_F(DatabaseFileTest, DamagedCountsAndMissingFilesAreLoadFailures) {
  const std::string path = PathOf("pelkpro.dat");
  for (int count : {-1, 1000000}) {
    platform.prompts.Reset();
    WriteBytes(path, Header(260, "pelk-prodbase", "[\x80]", count) + Records({{1, 1}}));
    CRecordSlot<Product> slot(byKey);
    EXPECT_FALSE(ReadDatabase(slot, path)) << count;
    EXPECT_EQ(platform.prompts.Boxes().size(), 2u) << count;
  }
  platform.prompts.Reset();
  CRecordSlot<Product> slot(byKey);
  EXPECT_FALSE(ReadDatabase(slot, PathOf("fehlt.dat")));
  EXPECT_EQ(platform.prompts.Boxes().size(), 2u);
}

TEST_F(DatabaseFileTest, AFailedWriteLeavesTheOldFile) {
  const std::string path = PathOf("pelkpro.dat");
  const std::string old = Header(260, "pelk-prodbase", "[\x80]", 1) + Records({{1, 1}});
  WriteBytes(path, old);
  // A full disk, even for root: no file may grow past 64 bytes while writing.
  std::vector<Product> rows(100);
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 64;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const bool written = WriteDatabase(rows, 100, path, CurrencyLabelOf(kProdukt));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  EXPECT_EQ(Texts().back().ToUtf8(), "Die Produktdatenbank konnte nicht ordnungsgemäß gespeichert werden!");
}
