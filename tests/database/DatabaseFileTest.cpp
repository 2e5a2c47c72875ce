#include "database/files/DatabaseFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <optional>

#include "ByteWriter.h"
#include "FileSizeLimit.h"
#include "TempFolder.h"
#include "database/threads/ParallelChunks.h"
#include "platform/TestPlatform.h"
#include "text/Comparison.h"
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
  std::string PathOf(const char* name) const { return dir_.PathOf(name); }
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
  TempFolder dir_{"dbfile"};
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

// The quiet read at loading takes only a current file in the program's
// currency; everything the user is to hear of is left to ReadDatabase.
TEST_F(DatabaseFileTest, AQuietReadTakesOnlyWhatNeedsNoWordToTheUser) {
  const std::string path = PathOf("pelkpro.dat");
  const std::string records = Records({{30, 1.5}, {10, 2.5}});
  struct Case {
    const char* what;
    std::string bytes;
    bool read;
  };
  const Case cases[] = {
      {"current", Header(260, "pelk-prodbase", "[\x80]", 2) + records, true},
      {"wrong magic", Header(260, "pelk-kundbase", "[\x80]", 2) + records, false},
      {"refused version", Header(261, "pelk-prodbase", "[\x80]", 2) + records, false},
      {"older version", Header(258, "pelk-prodbase", "[\x80]", 2) + records, false},
      {"other currency", Header(260, "pelk-prodbase", "\xF6S", 2) + records, false},
      {"over the capacity", Header(260, "pelk-prodbase", "[\x80]", 1000000) + records, false},
      {"cut short", (Header(260, "pelk-prodbase", "[\x80]", 2) + records).substr(0, 40), false},
  };
  for (const Case& c : cases) {
    WriteBytes(path, c.bytes);
    CRecordSlot<Product> slot(byKey);
    EXPECT_EQ(ReadDatabaseQuietly(slot, path), c.read) << c.what;
    EXPECT_TRUE(platform.prompts.Boxes().empty()) << c.what;
    EXPECT_TRUE(platform.currency.AskedFor().empty()) << c.what;
    EXPECT_EQ(ReadBytes(path), c.bytes) << c.what;
    if (c.read) {
      ASSERT_EQ(slot.GetCount(), 2);
      EXPECT_EQ(slot.At(0).key, 10);
      EXPECT_EQ(slot.GetAllocated(), 52);
    }
  }
  CRecordSlot<Product> slot(byKey);
  EXPECT_FALSE(ReadDatabaseQuietly(slot, PathOf("fehlt.dat")));
  EXPECT_TRUE(platform.prompts.Boxes().empty());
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
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 1);
  EXPECT_EQ(Texts().back().ToUtf8(), "Die Produktdatenbank konnte nicht ordnungsgemäß gespeichert werden!");
}

namespace {

// A record with a text of any length, standing in for the large stored
// types; storing it may fail as a record can: with a damaged archive or
// without memory.
struct TextRecord {
  enum class Failure { kNone, kArchive, kMemory };
  static constexpr int kRecordType = kUmsatz;
  std::int32_t key = 0;
  CStr text;
  Failure failure = Failure::kNone;

  bool Serialize(CArchive& ar, int) {
    if (ar.IsStoring() && failure == Failure::kArchive) {
      throw CArchiveException(CArchiveException::Reason::kDamaged);
    }
    if (ar.IsStoring() && failure == Failure::kMemory) throw std::bad_alloc();
    ar.Transfer(key);
    ar.Transfer(text);
    return true;
  }
  int CompareField(const TextRecord& other, int field) const {
    return field == 1 ? CompareInt(key, other.key) : 0;
  }
};

// Texts of every length prefix, short and long, some as long as a good part
// of the store buffer: nine rows take about 500 KB.
std::vector<TextRecord> TextRows(std::size_t count) {
  constexpr std::size_t kLengths[] = {0, 1, 254, 255, 65533, 65534, 65535, 300000, 7};
  std::vector<TextRecord> rows(count);
  for (std::size_t i = 0; i < count; ++i) {
    rows[i].key = static_cast<std::int32_t>(i);
    rows[i].text = CStr::FromBytes(std::string(kLengths[i % 9], static_cast<char>('a' + i % 26)));
  }
  return rows;
}

// One thread, whatever the count, or a thread for each three records, four
// at most.
void OnOneThread() { parallel_chunks::SetLimits(1, 1); }
void InSmallPieces() { parallel_chunks::SetLimits(4, 3); }

}  // namespace

// Written in small pieces on several threads, a file has the bytes written
// on one: counts around the edges (one thread up to 5 records, two from 6,
// three from 9, four from 12; pieces of one record up to seven), texts
// across the store buffer and past the size from which a second thread
// writes.
TEST_F(DatabaseFileTest, PiecesOnManyThreadsWriteTheBytesOfOne) {
  const std::string path = PathOf("pelkums.dat");
  const CStr label = CurrencyLabelOf(kUmsatz);
  std::size_t largest = 0;
  for (const std::size_t count : {0u, 1u, 2u, 5u, 6u, 7u, 11u, 12u, 13u, 101u}) {
    std::vector<TextRecord> rows = TextRows(count);
    OnOneThread();
    ASSERT_TRUE(WriteDatabase(rows, static_cast<int>(count), path, label));
    const std::string alone = ReadBytes(path);
    InSmallPieces();
    ASSERT_TRUE(WriteDatabase(rows, static_cast<int>(count), path, label));
    EXPECT_TRUE(ReadBytes(path) == alone) << count;  // not printed: megabytes
    largest = std::max(largest, alone.size());
  }
  parallel_chunks::SetLimits(0, 0);
  EXPECT_GT(largest, CArchive::kWriteBehindFrom);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

// A failure while the pieces are stored, of the file early on or while later
// pieces are added (by the second thread writing), or of a record in any
// piece, is told as on one thread (that of the first record in order when
// several fail) and leaves the old file.
TEST_F(DatabaseFileTest, AFailingPieceLeavesTheOldFile) {
  using Failure = TextRecord::Failure;
  const std::string damaged = CArchiveException(CArchiveException::Reason::kDamaged).what();
  struct Case {
    const char* name;
    rlim_t fileLimit;  // 0: none
    std::vector<std::pair<std::size_t, Failure>> failing;
    std::string told;  // empty: the write failure, whatever its words
  };
  const Case cases[] = {
      {"the file is full at once", 64, {}, ""},
      {"the file is full while later pieces are added", 3u << 20, {}, ""},
      {"a record of the first piece", 0, {{3, Failure::kArchive}}, damaged},
      {"a record of a later piece", 0, {{60, Failure::kArchive}}, damaged},
      {"no memory in the last piece", 0, {{100, Failure::kMemory}}, kOutOfMemoryText},
      {"two pieces fail", 0, {{30, Failure::kArchive}, {80, Failure::kMemory}}, damaged},
      {"two pieces fail, the other way", 0, {{30, Failure::kMemory}, {80, Failure::kArchive}},
       kOutOfMemoryText},
  };
  const std::string path = PathOf("pelkums.dat");
  const std::string old = Header(259, "pelk-umsdbase", "", 0);
  InSmallPieces();
  for (const Case& c : cases) {
    WriteBytes(path, old);
    platform.prompts.Reset();
    std::vector<TextRecord> rows = TextRows(101);
    for (const auto& [index, failure] : c.failing) rows[index].failure = failure;
    bool written = true;
    {
      std::optional<FileSizeLimit> limit;
      if (c.fileLimit != 0) limit.emplace(c.fileLimit);
      written = WriteDatabase(rows, 101, path, CurrencyLabelOf(kUmsatz));
    }
    EXPECT_FALSE(written) << c.name;
    EXPECT_EQ(ReadBytes(path), old) << c.name;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 1) << c.name;
    const std::vector<CStr> texts = Texts();
    ASSERT_EQ(texts.size(), 2u) << c.name;
    if (!c.told.empty()) {
      EXPECT_EQ(texts[0].ToUtf8(), c.told) << c.name;
    }
    EXPECT_EQ(texts[1].ToUtf8(), "Die Umsatzdatenbank konnte nicht ordnungsgemäß gespeichert werden!")
        << c.name;
  }
  parallel_chunks::SetLimits(0, 0);
}

// Read in pieces on several threads, a file gives the records it holds, as on
// one thread: counts around the edges (pieces of one record up to seven),
// texts of every length prefix across the read buffer, a wide text, and bytes
// after the last record, which no read takes in.
TEST_F(DatabaseFileTest, AQuietReadInPiecesGivesTheRecordsOfTheFile) {
  const std::string path = PathOf("pelkums.dat");
  const CStr label = CurrencyLabelOf(kUmsatz);
  InSmallPieces();
  for (const std::size_t count : {1u, 2u, 5u, 6u, 7u, 11u, 12u, 13u, 101u}) {
    std::vector<TextRecord> rows = TextRows(count);
    ASSERT_TRUE(WriteDatabase(rows, static_cast<int>(count), path, label));
    WriteBytes(path, ReadBytes(path) + "danach");
    CRecordSlot<TextRecord> slot(byKey);
    ASSERT_TRUE(ReadDatabaseQuietly(slot, path)) << count;
    ASSERT_EQ(slot.GetCount(), static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_EQ(slot.At(static_cast<int>(i)).key, rows[i].key) << count;
      EXPECT_TRUE(slot.At(static_cast<int>(i)).text == rows[i].text) << count << " " << i;
    }
  }
  ByteWriter wide;  // the second record's text in UTF-16: "A\xE4"
  wide.I32(1).Str("a").I32(2).U8(0xFF).U8(0xFE).U8(0xFF).U8(2).U8('A').U8(0).U8(0xE4).U8(0);
  wide.I32(3).Str("c").I32(4).Str("d");
  WriteBytes(path, Header(DatabaseVersions[kUmsatz], "pelk-umsdbase", label.Bytes(), 4) + wide.Bytes());
  CRecordSlot<TextRecord> slot(byKey);
  ASSERT_TRUE(ReadDatabaseQuietly(slot, path));
  ASSERT_EQ(slot.GetCount(), 4);
  EXPECT_EQ(slot.At(1).text.Bytes(), "A\xE4");
  EXPECT_EQ(slot.At(3).text.Bytes(), "d");
  parallel_chunks::SetLimits(0, 0);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

// In pieces as on one thread, a quiet read of a file cut anywhere in its
// records, or of one whose count promises more records than it holds, fails
// without a word.
TEST_F(DatabaseFileTest, AQuietReadInPiecesFailsWhereOneFails) {
  const std::string path = PathOf("pelkums.dat");
  const CStr label = CurrencyLabelOf(kUmsatz);
  std::vector<TextRecord> rows(13);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].key = static_cast<std::int32_t>(i);
    rows[i].text = CStr::FromBytes(std::string(i % 4, 't'));
  }
  ASSERT_TRUE(WriteDatabase(rows, 13, path, label));
  const std::string whole = ReadBytes(path);
  const std::size_t header = Header(DatabaseVersions[kUmsatz], "pelk-umsdbase", label.Bytes(), 13).size();
  std::vector<std::string> damaged;
  for (std::size_t cut = header; cut < whole.size(); ++cut) damaged.push_back(whole.substr(0, cut));
  damaged.push_back(Header(DatabaseVersions[kUmsatz], "pelk-umsdbase", label.Bytes(), 14) +
                    whole.substr(header));
  for (const auto& threads : {OnOneThread, InSmallPieces}) {
    threads();
    for (const std::string& bytes : damaged) {
      WriteBytes(path, bytes);
      CRecordSlot<TextRecord> slot(byKey);
      EXPECT_FALSE(ReadDatabaseQuietly(slot, path)) << bytes.size();
    }
  }
  parallel_chunks::SetLimits(0, 0);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}
