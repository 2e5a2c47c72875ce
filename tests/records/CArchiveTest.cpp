#include "ByteWriter.h"
#include "FileSizeLimit.h"
#include "TempFolder.h"
#include "records/ArchiveFields.h"
#include "records/CArchive.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/SafeFileWriter.h"

namespace {

using Reason = CArchiveException::Reason;

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

template <typename Fn>
Reason FailureOf(Fn&& fn) {
  try {
    fn();
  } catch (const CArchiveException& e) {
    return e.GetReason();
  }
  ADD_FAILURE() << "no CArchiveException";
  return Reason::kReadFailed;
}

TEST(CArchive, NumbersAreLittleEndianAtTheirNaturalWidth) {
  CArchive out = CArchive::StoreToMemory();
  EXPECT_TRUE(out.IsStoring());
  out << std::int8_t{-2} << std::uint8_t{0xAB} << std::int16_t{-2} << std::uint16_t{0x1234}
      << std::int32_t{0x01020304} << std::uint32_t{261} << std::int64_t{-2} << std::uint64_t{0x0102030405060708}
      << 1.0f << -2.5;
  const std::string expected =
      Bytes({0xFE, 0xAB, 0xFE, 0xFF, 0x34, 0x12, 0x04, 0x03, 0x02, 0x01, 0x05, 0x01, 0x00, 0x00}) +
      Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}) +
      Bytes({0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0});
  EXPECT_EQ(out.GetBytes(), expected);

  CArchive in = CArchive::LoadFromBytes(expected);
  EXPECT_TRUE(in.IsLoading());
  EXPECT_EQ(in.Remaining(), expected.size());
  EXPECT_EQ(in.Read<std::int8_t>(), -2);
  EXPECT_EQ(in.Read<std::uint8_t>(), 0xAB);
  EXPECT_EQ(in.Read<std::int16_t>(), -2);
  EXPECT_EQ(in.Read<std::uint16_t>(), 0x1234);
  EXPECT_EQ(in.Read<std::int32_t>(), 0x01020304);
  EXPECT_EQ(in.Read<std::uint32_t>(), 261u);
  EXPECT_EQ(in.Read<std::int64_t>(), -2);
  EXPECT_EQ(in.Read<std::uint64_t>(), 0x0102030405060708u);
  EXPECT_EQ(in.Read<float>(), 1.0f);
  EXPECT_EQ(in.Read<double>(), -2.5);
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST(CArchive, StringPrefixTakesTheFormItsLengthNeeds) {
  struct Case {
    std::size_t length;
    std::string prefix;
  };
  const Case cases[] = {
      {0, Bytes({0x00})},
      {254, Bytes({0xFE})},
      {255, Bytes({0xFF, 0xFF, 0x00})},
      {65533, Bytes({0xFF, 0xFD, 0xFF})},                          // last 16-bit form
      {65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},  // first 32-bit form
  };
  for (const Case& c : cases) {
    std::string body(c.length, 'x');
    if (c.length > 0) body[c.length / 2] = '\0';  // any byte is kept, zero included
    CArchive out = CArchive::StoreToMemory();
    out << CStr::FromBytes(body);
    EXPECT_EQ(out.GetBytes(), c.prefix + body) << c.length;

    CArchive in = CArchive::LoadFromBytes(c.prefix + body + "!");
    EXPECT_EQ(in.ReadString().Bytes(), body) << c.length;
    EXPECT_EQ(in.Remaining(), 1u) << c.length;
  }
}

TEST(CArchive, LongPrefixesAreReadEvenWhenShorterFormsWouldDo) {
  CArchive in = CArchive::LoadFromBytes(Bytes({0xFF, 0x02, 0x00, 'a', 'b', 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 'c'}));
  EXPECT_EQ(in.ReadString(), CStr("ab"));
  EXPECT_EQ(in.ReadString(), CStr("c"));
}

// A memory archive grows its buffer as it goes; asked for its bytes on the
// way, it gives exactly those written and goes on after them.
TEST(CArchive, MemoryArchiveGivesItsBytesAtAnyPoint) {
  CArchive out = CArchive::StoreToMemory();
  EXPECT_EQ(out.GetBytes(), "");
  ByteWriter expected;
  for (int i = 0; i < 3000; ++i) {
    const std::string text(static_cast<std::size_t>(i % 300), 'x');
    out << std::int32_t{i} << CStr::FromBytes(text);
    expected.I32(i).Str(text);
    if (i % 97 == 0) {
      ASSERT_EQ(out.GetBytes(), expected.Bytes()) << i;
    }
  }
  out.WriteBytes("", 0);
  out.Close();
  EXPECT_EQ(out.GetBytes(), expected.Bytes());
}

TEST(CArchive, EmptyDatabaseHeaderHasTheDocumentedBytes) {
  CArchive out = CArchive::StoreToMemory();
  out << std::uint32_t{261} << CStr("pelk-kundbase") << CStr() << std::int32_t{0};
  EXPECT_EQ(out.GetBytes(), Bytes({0x05, 0x01, 0x00, 0x00, 0x0D}) + "pelk-kundbase" + Bytes({0, 0, 0, 0, 0}));

  CArchive product = CArchive::StoreToMemory();
  product << std::uint32_t{260} << CStr("pelk-prodbase") << CStr("[€]") << std::int32_t{0};
  EXPECT_EQ(product.GetBytes().size(), 26u);
  EXPECT_EQ(product.GetBytes().substr(18, 4), Bytes({0x03, 0x5B, 0x80, 0x5D}));
}

TEST(CArchive, WideStringsAreConvertedToTheCodePage) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string expected;
  };
  const std::string marker = Bytes({0xFF, 0xFE, 0xFF});
  const Case cases[] = {
      {"umlaut and euro", marker + Bytes({0x03, 0xC4, 0x00, 0xAC, 0x20, 'x', 0x00}), "\xC4\x80x"},
      {"empty", marker + Bytes({0x00}), ""},
      {"surrogate pair is one character", marker + Bytes({0x03, 'a', 0, 0x3D, 0xD8, 0x00, 0xDE}), "a?"},
      {"lone surrogates", marker + Bytes({0x03, 0x3D, 0xD8, 'b', 0, 0x00, 0xDE}), "?b?"},
      {"outside the code page", marker + Bytes({0x02, 0x2D, 0x4E, 0x80, 0x00}), "??"},
      {"16-bit second prefix", marker + Bytes({0xFF, 0x01, 0x00, 0xFC, 0x00}), "\xFC"},
      {"zero character kept", marker + Bytes({0x02, 0x00, 0x00, 'z', 0x00}), std::string("\0z", 2)},
  };
  for (const Case& c : cases) {
    CArchive in = CArchive::LoadFromBytes(c.bytes);
    EXPECT_EQ(in.ReadString().Bytes(), c.expected) << c.name;
    EXPECT_EQ(in.Remaining(), 0u) << c.name;
  }
}

TEST(CArchive, DamagedInputFailsCleanly) {
  struct Case {
    const char* name;
    std::string bytes;
    Reason reason;
  };
  const Case cases[] = {
      {"truncated string", Bytes({0x05, 'a', 'b'}), Reason::kEndOfFile},
      {"truncated 16-bit prefix", Bytes({0xFF, 0x01}), Reason::kEndOfFile},
      {"over-long 32-bit length", Bytes({0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF, 'a'}), Reason::kEndOfFile},
      {"truncated wide string", Bytes({0xFF, 0xFE, 0xFF, 0x02, 'a', 0x00, 'b'}), Reason::kEndOfFile},
      {"over-long wide string", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
       Reason::kEndOfFile},
      {"wide marker twice", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x00}), Reason::kDamaged},
      {"nothing", "", Reason::kEndOfFile},
  };
  for (const Case& c : cases) {
    CArchive in = CArchive::LoadFromBytes(c.bytes);
    EXPECT_EQ(FailureOf([&] { in.ReadString(); }), c.reason) << c.name;
  }

  CArchive in = CArchive::LoadFromBytes(Bytes({1, 2, 3}));
  EXPECT_EQ(FailureOf([&] { in.Read<std::int32_t>(); }), Reason::kEndOfFile);
  EXPECT_EQ(in.Remaining(), 3u);  // nothing was taken
  EXPECT_EQ(in.Read<std::int16_t>(), 0x0201);
  EXPECT_EQ(FailureOf([&] { in.ReadBytes(2); }), Reason::kEndOfFile);
}

TEST(CArchive, CountsAreCheckedAgainstTheBytesThatRemain) {
  CArchive in = CArchive::LoadFromBytes(std::string(10, '\0'));
  EXPECT_NO_THROW(in.CheckCount(5, 2));
  EXPECT_NO_THROW(in.CheckCount(0, 100));
  EXPECT_EQ(FailureOf([&] { in.CheckCount(6, 2); }), Reason::kDamaged);
  EXPECT_EQ(FailureOf([&] { in.CheckCount(-1, 1); }), Reason::kDamaged);
  EXPECT_EQ(FailureOf([&] { in.CheckCount(INT64_MAX, 8); }), Reason::kDamaged);
}

TEST(CArchive, TransferReadsOrWritesByDirection) {
  std::int32_t number = 42;
  CStr text = "Jänner";
  CArchive out = CArchive::StoreToMemory();
  out.Transfer(number);
  out.Transfer(text);

  std::int32_t readNumber = 0;
  CStr readText;
  CArchive in = CArchive::LoadFromBytes(out.GetBytes());
  in.Transfer(readNumber);
  in.Transfer(readText);
  EXPECT_EQ(readNumber, 42);
  EXPECT_EQ(readText, text);
}

class CArchiveFileTest : public ::testing::Test {
 protected:
  std::string PathOf(const char* name) const { return folder_.PathOf(name); }
  std::string Contents(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  int FilesInFolder() const {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}));
  }

  TempFolder folder_{"archive"};
};

TEST_F(CArchiveFileTest, FileRoundTripCrossesTheBuffer) {
  const std::string path = PathOf("data.dat");
  CArchive memory = CArchive::StoreToMemory();
  {
    CArchive out = CArchive::StoreToFile(path);
    for (int i = 0; i < 3000; ++i) {
      const CStr text = CStr::Format("Zeile %d", i);
      out << std::int32_t{i} << text;
      memory << std::int32_t{i} << text;
    }
    out << CStr::FromBytes(std::string(70000, 'y'));
    memory << CStr::FromBytes(std::string(70000, 'y'));
    out.Close();
  }
  EXPECT_EQ(Contents(path), memory.GetBytes());
  EXPECT_EQ(FilesInFolder(), 1);

  CArchive in = CArchive::LoadFromFile(path);
  EXPECT_EQ(in.Remaining(), memory.GetBytes().size());
  for (int i = 0; i < 3000; ++i) {
    ASSERT_EQ(in.Read<std::int32_t>(), i);
    ASSERT_EQ(in.ReadString(), CStr::Format("Zeile %d", i));
  }
  EXPECT_EQ(in.ReadString().GetLength(), 70000);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_EQ(FailureOf([&] { in.Read<std::uint8_t>(); }), Reason::kEndOfFile);
}

// A part of a file reads as a file of its own: from its first byte to its
// last, texts across the read buffer's edge included; a part past the end of
// the file cannot be opened. Skimmed, texts read as empty at their lengths.
TEST_F(CArchiveFileTest, APartOfAFileReadsAsAFileOfItsOwn) {
  const std::string path = PathOf("parts.dat");
  const CStr longText = CStr::FromBytes(std::string(CArchive::kBufferSize + 10, 'L'));
  CArchive out = CArchive::StoreToFile(path);
  out << std::int32_t{7} << CStr("Serum") << longText << CStr("Maske") << std::int32_t{8};
  out.Close();
  const std::uint64_t size = std::filesystem::file_size(path);

  CArchive skim = CArchive::LoadFromFile(path);
  skim.SkimTexts();
  EXPECT_EQ(skim.Read<std::int32_t>(), 7);
  const std::uint64_t serumAt = skim.Position();
  EXPECT_TRUE(skim.ReadString().IsEmpty());
  EXPECT_TRUE(skim.ReadString().IsEmpty());
  const std::uint64_t maskeAt = skim.Position();
  EXPECT_EQ(maskeAt, serumAt + 6 + 1 + 2 + 4 + longText.GetLength());
  EXPECT_TRUE(skim.ReadString().IsEmpty());
  EXPECT_EQ(skim.Read<std::int32_t>(), 8);

  CArchive middle = CArchive::LoadFromFile(path, serumAt, maskeAt - serumAt);
  EXPECT_EQ(middle.ReadString(), CStr("Serum"));
  EXPECT_EQ(middle.ReadString(), longText);
  EXPECT_EQ(middle.Remaining(), 0u);
  EXPECT_EQ(FailureOf([&] { middle.ReadString(); }), Reason::kEndOfFile);

  CArchive tail = CArchive::LoadFromFile(path, maskeAt, size - maskeAt);
  EXPECT_EQ(tail.ReadString(), CStr("Maske"));
  EXPECT_EQ(tail.Read<std::int32_t>(), 8);
  EXPECT_EQ(tail.Remaining(), 0u);

  EXPECT_EQ(FailureOf([&] { CArchive::LoadFromFile(path, maskeAt, size - maskeAt + 1); }),
            Reason::kEndOfFile);
  EXPECT_EQ(FailureOf([&] { CArchive::LoadFromFile(path, size + 1, 0); }), Reason::kEndOfFile);
}

TEST_F(CArchiveFileTest, UnfinishedStoreLeavesTheOldFileAsItWas) {
  const std::string path = PathOf("data.dat");
  SafeFileWriter::WriteFile(path, "old");
  {
    CArchive out = CArchive::StoreToFile(path);
    out << CStr::FromBytes(std::string(10000, 'n'));
    // destroyed without Close, as when a record's Serialize throws
  }
  EXPECT_EQ(Contents(path), "old");
  EXPECT_EQ(FilesInFolder(), 1);

  CArchive out = CArchive::StoreToFile(path);
  out << std::uint8_t{'N'};
  out.Finish();
  EXPECT_EQ(Contents(path), "old");  // finished but not yet committed
  out.Commit();
  EXPECT_EQ(Contents(path), "N");
  EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(CArchiveFileTest, OpenFailuresNameThePath) {
  const std::string missing = PathOf("missing.dat");
  struct Case {
    const char* name;
    std::function<void()> action;
  };
  const Case cases[] = {
      {"missing file", [&] { CArchive::LoadFromFile(missing); }},
      {"folder instead of file", [&] { CArchive::LoadFromFile(folder_.Str()); }},
      {"missing folder", [&] { CArchive::StoreToFile(PathOf("nowhere/x.dat")); }},
  };
  for (const Case& c : cases) {
    try {
      c.action();
      ADD_FAILURE() << c.name;
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.GetReason(), Reason::kOpenFailed) << c.name;
      EXPECT_NE(e.GetErrorCode(), 0) << c.name;
      EXPECT_NE(std::string(e.what()).find("konnte nicht geöffnet werden"), std::string::npos) << c.name;
    }
  }
}

// Bytes appended after opening are not part of the input.
TEST_F(CArchiveFileTest, ReadingStopsAtTheSizeTheFileHadWhenOpened) {
  const std::string path = PathOf("growing.dat");
  SafeFileWriter::WriteFile(path, Bytes({1, 2, 3}));
  CArchive in = CArchive::LoadFromFile(path);
  std::ofstream(path, std::ios::binary | std::ios::app) << "45678";
  EXPECT_EQ(in.Read<std::uint8_t>(), 1);
  EXPECT_EQ(FailureOf([&] { in.Read<std::int32_t>(); }), Reason::kEndOfFile);
  EXPECT_EQ(in.Read<std::int16_t>(), 0x0302);
  EXPECT_EQ(FailureOf([&] { in.Read<std::uint8_t>(); }), Reason::kEndOfFile);
}

TEST_F(CArchiveFileTest, TruncatedFileEndsInEndOfFile) {
  const std::string path = PathOf("cut.dat");
  SafeFileWriter::WriteFile(path, Bytes({0x0D, 'p', 'e', 'l', 'k'}));
  CArchive in = CArchive::LoadFromFile(path);
  try {
    in.ReadString();
    ADD_FAILURE();
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.GetReason(), Reason::kEndOfFile);
    EXPECT_EQ(e.GetPath(), path);
  }
}

// One value of each width and string form: how the archive writes it, its
// bytes written by hand, and how it is read back.
struct EdgeValue {
  const char* name;
  std::function<void(CArchive&)> store;
  std::function<void(ByteWriter&)> expect;
  std::function<void(CArchive&)> check;
};

const std::vector<EdgeValue>& EdgeValues() {
  static const std::string longText(300, 'z');  // 16-bit length prefix
  static const std::vector<EdgeValue> values = {
      {"u8", [](CArchive& ar) { ar << std::uint8_t{0xA1}; }, [](ByteWriter& w) { w.U8(0xA1); },
       [](CArchive& ar) { EXPECT_EQ(ar.Read<std::uint8_t>(), 0xA1); }},
      {"i16", [](CArchive& ar) { ar << std::int16_t{-2}; }, [](ByteWriter& w) { w.I16(-2); },
       [](CArchive& ar) { EXPECT_EQ(ar.Read<std::int16_t>(), -2); }},
      {"i32", [](CArchive& ar) { ar << std::int32_t{0x01020304}; }, [](ByteWriter& w) { w.I32(0x01020304); },
       [](CArchive& ar) { EXPECT_EQ(ar.Read<std::int32_t>(), 0x01020304); }},
      {"f32", [](CArchive& ar) { ar << 1.5f; }, [](ByteWriter& w) { w.F32(1.5f); },
       [](CArchive& ar) { EXPECT_EQ(ar.Read<float>(), 1.5f); }},
      {"f64", [](CArchive& ar) { ar << -2.5; }, [](ByteWriter& w) { w.F64(-2.5); },
       [](CArchive& ar) { EXPECT_EQ(ar.Read<double>(), -2.5); }},
      {"date", [](CArchive& ar) { CDatum d; d.SetRaw(0, 22404.5); SerializeDatum(ar, d); },
       [](ByteWriter& w) { w.Date(0, 22404.5); },
       [](CArchive& ar) { CDatum d; SerializeDatum(ar, d); EXPECT_EQ(d.GetValue(), 22404.5); }},
      {"short text", [](CArchive& ar) { ar << CStr("Jänner"); }, [](ByteWriter& w) { w.Str("J\xE4nner"); },
       [](CArchive& ar) { EXPECT_EQ(ar.ReadString(), CStr("Jänner")); }},
      {"empty text", [](CArchive& ar) { ar << CStr(); }, [](ByteWriter& w) { w.Str(""); },
       [](CArchive& ar) { EXPECT_EQ(ar.ReadString(), CStr()); }},
      {"long text", [](CArchive& ar) { ar << CStr::FromBytes(longText); }, [](ByteWriter& w) { w.Str(longText); },
       [](CArchive& ar) { EXPECT_EQ(ar.ReadString().Bytes(), longText); }},
  };
  return values;
}

// Where a value may start relative to a buffer edge: every split of its bytes
// up to 8, and one in the middle of a long one.
std::vector<std::size_t> SplitsOf(std::size_t size) {
  std::vector<std::size_t> splits;
  for (std::size_t before = 0; before <= std::min<std::size_t>(size, 8); ++before) splits.push_back(before);
  if (size > 8) splits.push_back(size / 2);
  return splits;
}

// Every value is written with each split across an edge of the store buffer
// (the read buffer's edges fall on the same places); the file grows past the
// size from which a second thread writes.
TEST_F(CArchiveFileTest, ValuesSplitByBufferEdgesKeepTheirBytes) {
  const std::string path = PathOf("edges.dat");
  constexpr std::size_t kEdge = CArchive::kWriteBufferSize;
  static_assert(kEdge % CArchive::kBufferSize == 0);
  struct Placed {
    const EdgeValue* value;
    std::size_t padding;
  };
  std::vector<Placed> placed;
  ByteWriter expected;
  {
    CArchive out = CArchive::StoreToFile(path);
    for (const EdgeValue& value : EdgeValues()) {
      ByteWriter alone;
      value.expect(alone);
      for (const std::size_t before : SplitsOf(alone.Size())) {
        const std::size_t padding = kEdge - (expected.Size() + before) % kEdge;
        out.WriteBytes(std::string(padding, 'p').data(), padding);
        value.store(out);
        expected.Fill(padding, 'p');
        value.expect(expected);
        placed.push_back({&value, padding});
      }
    }
    ASSERT_GT(expected.Size(), CArchive::kWriteBehindFrom);
    out.Close();
  }
  EXPECT_EQ(FilesInFolder(), 1);
  ASSERT_EQ(Contents(path), expected.Bytes());

  CArchive in = CArchive::LoadFromFile(path);
  for (const Placed& p : placed) {
    EXPECT_EQ(in.ReadBytes(p.padding), std::string(p.padding, 'p')) << p.value->name;
    p.value->check(in);
  }
  EXPECT_EQ(in.Remaining(), 0u);
}

TEST_F(CArchiveFileTest, WriteFailuresAreReportedAndKeepTheOldFile) {
  constexpr std::size_t kTextSize = 1000;
  constexpr int kTexts = 3 * 1024;  // about 3 MiB
  constexpr rlim_t kFileSize = rlim_t{kTexts} * (kTextSize + 3);
  struct Case {
    const char* name;
    rlim_t limit;
  };
  const Case cases[] = {
      {"before the second thread takes over", rlim_t{1} << 20},
      {"while the second thread writes", CArchive::kWriteBehindFrom + (rlim_t{1} << 18)},
      {"in the last buffer, found when finishing", kFileSize - 10},
  };
  const std::string path = PathOf("data.dat");
  const CStr text = CStr::FromBytes(std::string(kTextSize, 't'));
  for (const Case& c : cases) {
    SafeFileWriter::WriteFile(path, "old");
    {
      FileSizeLimit limit(c.limit);
      CArchive out = CArchive::StoreToFile(path);
      try {
        for (int i = 0; i < kTexts; ++i) out << text;
        out.Close();
        ADD_FAILURE() << c.name;
      } catch (const CArchiveException& e) {
        EXPECT_EQ(e.GetReason(), Reason::kWriteFailed) << c.name;
        EXPECT_EQ(e.GetErrorCode(), EFBIG) << c.name;
        EXPECT_EQ(e.GetPath(), path) << c.name;
      }
      EXPECT_THROW(out.Close(), CArchiveException) << c.name;  // never published later
    }
    EXPECT_EQ(Contents(path), "old") << c.name;
    EXPECT_EQ(FilesInFolder(), 1) << c.name;
  }
}

// Parts written in one call make the file of their bytes in order, empty
// parts and more parts than one system call takes included; a full disk
// part way through is reported and keeps the old file.
TEST_F(CArchiveFileTest, PartsAreWrittenInOrderAsOneFile) {
  std::vector<std::string> many;
  for (int i = 0; i < 2500; ++i) many.push_back(i % 7 == 0 ? std::string() : std::to_string(i));
  const std::vector<std::string> large = {std::string(300000, 'a'), std::string(5, 'b'),
                                          std::string(400000, 'c')};
  struct Case {
    const char* name;
    std::vector<std::string> parts;
    rlim_t limit;  // 0: none
  };
  const Case cases[] = {
      {"no parts", {}, 0},
      {"empty parts around others", {"", "ab", "", "", "c", ""}, 0},
      {"more parts than one call takes", many, 0},
      {"large parts", large, 0},
      {"the disk full in the second large part", large, 500000},
  };
  const std::string path = PathOf("data.dat");
  for (const Case& c : cases) {
    SafeFileWriter::WriteFile(path, "old");
    std::string whole;
    std::vector<std::string_view> views;
    for (const std::string& part : c.parts) {
      whole += part;
      views.emplace_back(part);
    }
    try {
      std::optional<FileSizeLimit> limit;
      if (c.limit != 0) limit.emplace(c.limit);
      SafeFileWriter writer(path);
      writer.Write(views);
      writer.Commit();
      EXPECT_EQ(c.limit, 0u) << c.name;
      EXPECT_TRUE(Contents(path) == whole) << c.name;
    } catch (const CArchiveException& e) {
      EXPECT_NE(c.limit, 0u) << c.name;
      EXPECT_EQ(e.GetErrorCode(), EFBIG) << c.name;
      EXPECT_EQ(Contents(path), "old") << c.name;
    }
    EXPECT_EQ(FilesInFolder(), 1) << c.name;
  }
}

// A large store is abandoned while the second thread may still be writing:
// destroyed without Close, or replaced by another archive.
TEST_F(CArchiveFileTest, AbandonedLargeStoreLeavesTheOldFile) {
  const std::string path = PathOf("data.dat");
  const std::string other = PathOf("other.dat");
  const std::string block(CArchive::kWriteBufferSize, 'b');
  const auto storeLarge = [&block](CArchive& out) {
    for (std::uint64_t written = 0; written < 2 * CArchive::kWriteBehindFrom; written += block.size()) {
      out.WriteBytes(block.data(), block.size());
    }
  };
  for (const bool replaced : {false, true}) {
    SafeFileWriter::WriteFile(path, "old");
    {
      CArchive out = CArchive::StoreToFile(path);
      storeLarge(out);
      if (replaced) {
        out = CArchive::StoreToFile(other);
        out << std::uint8_t{'O'};
        out.Close();
      }
    }
    EXPECT_EQ(Contents(path), "old") << replaced;
    EXPECT_EQ(FilesInFolder(), replaced ? 2 : 1);
  }
  EXPECT_EQ(Contents(other), "O");
}

}  // namespace

TEST(ArchiveFields, DatesKeepTheirStoredStatusAndValue) {
  const std::string bytes = ByteWriter().Date(0, 22404.5).Date(7, 1e300).NullDate().Bytes();
  CArchive in = CArchive::LoadFromBytes(bytes);
  CDatum valid, damaged;
  CDateWindow window;
  SerializeDatum(in, valid);
  SerializeDatum(in, damaged);
  SerializeDatum(in, window.From);
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_TRUE(valid.IsValid());
  EXPECT_EQ(valid.GetYear(), 1961);
  EXPECT_FALSE(damaged.IsValid());

  CArchive out = CArchive::StoreToMemory();
  SerializeDatum(out, valid);
  SerializeDatum(out, damaged);
  SerializeDatum(out, window.From);
  EXPECT_EQ(out.GetBytes(), bytes);
}
