#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ByteWriter.h"
#include "FileSizeLimit.h"
#include "TempFolder.h"
#include "database/orders/CRechnungsLayoutArray.h"
#include "platform/Platform.h"
#include "platform/TestPlatform.h"
#include "records/CArchive.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLoadCaption = "Rechnungslayout laden ...";
constexpr const char* kSaveCaption = "Rechnungslayout speichern ...";
constexpr const char* kDamagedText = "Das Rechnungslayout konnte nicht ordnungsgemäß geladen werden!";

// The layout with values the fixtures hold as layout 1 (name and texts in
// Windows-1252: "ü" is 0xFC).
constexpr const char* kName = "Rechnung K\xFC" "che";
constexpr const char* kText1 = "Vielen Dank f\xFC" "r Ihren Einkauf!";
constexpr const char* kText2 = "Zahlbar sofort";

// One record of the version, byte by byte. Version 257 holds a reserved float
// after the name and two reserved numbers after the total, and neither the VAT
// rate nor the texts; version 258 has no texts. Empty records are all zero.
void WriteRecord(ByteWriter& w, int version, bool filled) {
  const auto n = [filled](std::int32_t value) { return filled ? value : 0; };
  w.Str(filled ? kName : "");
  if (version == 257) w.F32(1.5f);
  w.I32(n(100)).I32(n(200));                       // offset
  w.I32(n(2000)).I32(n(3000)).I32(n(8000));        // customer name
  w.I32(n(2000)).I32(n(3500)).I32(n(8000));        // street
  w.I32(n(2000)).I32(n(4000)).I32(n(6000));        // phone
  w.I32(n(2000)).I32(n(4500)).I32(n(8000));        // postcode and town
  w.I32(n(15000)).I32(n(3000));                    // appointment date
  w.I32(n(15000)).I32(n(3500));                    // purchase date
  w.I32(n(10)).I32(n(500));                        // lines, spacing
  w.I32(n(3000)).I32(n(10000));                    // units
  w.I32(n(3500)).I32(n(10000)).I32(n(9000));       // article
  if (version >= 258) w.I32(n(15000)).I32(n(10000));  // VAT rate
  w.I32(n(19000)).I32(n(10000));                   // total
  if (version == 257) w.I32(77).I32(88);
  w.I32(n(19000)).I32(n(20000));                   // VAT amount
  w.I32(n(19000)).I32(n(20500));                   // net sum
  w.I32(n(19000)).I32(n(21000));                   // gross sum
  if (version == 259) {
    w.Str(filled ? kText1 : "").I32(n(2000)).I32(n(25000));
    w.Str(filled ? kText2 : "").I32(n(2000)).I32(n(25500));
    w.Str("").I32(0).I32(0);
  }
}

std::string FileBytes(int version, bool firstFilled, const char* magic = "pelk-rely") {
  ByteWriter w;
  w.U32(static_cast<std::uint32_t>(version)).Str(magic);
  for (int i = 0; i < CRechnungsLayoutArray::kLayoutCount; ++i) {
    WriteRecord(w, version, firstFilled && i == 0);
  }
  return w.Bytes();
}

// Layout 1 as the program holds it after reading the version.
CRechnungsLayout Expected(int version) {
  CRechnungsLayout l;
  l.SetName(CStr::FromBytes(kName));
  l.Offset = {100, 200};
  l.KundenName = {2000, 3000, 8000};
  l.Strasse = {2000, 3500, 8000};
  l.Telefon = {2000, 4000, 6000};
  l.Wohnort = {2000, 4500, 8000};
  l.TerminDatum = {15000, 3000};
  l.KaufDatum = {15000, 3500};
  l.Zeilen = 10;
  l.ZeilenAbstand = 500;
  l.Einheiten = {3000, 10000};
  l.Artikel = {3500, 10000, 9000};
  if (version >= 258) l.MwstSatz = {15000, 10000};
  l.Gesamtbetrag = {19000, 10000};
  l.MwstBetrag = {19000, 20000};
  l.Nettosumme = {19000, 20500};
  l.Bruttosumme = {19000, 21000};
  if (version == 259) {
    l.SetText(0, CStr::FromBytes(kText1));
    l.Texte[0].pos = {2000, 25000};
    l.SetText(1, CStr::FromBytes(kText2));
    l.Texte[1].pos = {2000, 25500};
  }
  return l;
}

// The version-259 file of what was read from a file of the version.
std::string UpgradedBytes(int version) {
  CRechnungsLayoutArray layouts;
  layouts[0] = Expected(version);
  CArchive ar = CArchive::StoreToMemory();
  layouts.Write(ar);
  return ar.GetBytes();
}

class RechnungsLayoutFileTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform::SetProgramDir(dir_.Str()); }
  void TearDown() override { Platform::SetProgramDir(""); }

  std::string Path() const { return (dir_.Path() / "pelkprgn.dat").string(); }
  void WriteLayoutFile(const std::string& bytes) const {
    std::ofstream(Path(), std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string ReadLayoutFile() const {
    std::ifstream in(Path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A layout array that is not the empty one, to show a refused file changes nothing.
  static CRechnungsLayoutArray Marked() {
    CRechnungsLayoutArray layouts;
    layouts[4].SetName("Vorher");
    layouts[4].Zeilen = 3;
    return layouts;
  }
  // "caption | text" of each box shown.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> boxes;
    for (const auto& box : platform.prompts.Boxes()) {
      boxes.push_back(box.caption.ToUtf8() + " | " + box.text.ToUtf8());
    }
    return boxes;
  }

  TestPlatform platform;
  TempFolder dir_{"layout"};
};

TEST_F(RechnungsLayoutFileTest, EightEmptyLayoutsMakeAFileOf1358Bytes) {
  ASSERT_TRUE(CRechnungsLayoutArray().Save());
  const std::string written = ReadLayoutFile();
  EXPECT_EQ(written.size(), 1358u);
  EXPECT_EQ(written, FileBytes(259, false));
}

// Each version loads layout 1 with the fields it holds and seven empty
// layouts; an older file is offered for saving and, after OK, the file holds
// exactly the current version's bytes.
TEST_F(RechnungsLayoutFileTest, EachVersionLoadsAndOlderOnesAreSavedAsTheCurrentOne) {
  for (const int version : {257, 258, 259}) {
    SCOPED_TRACE(version);
    platform.prompts.Reset();
    WriteLayoutFile(FileBytes(version, true));
    CRechnungsLayoutArray layouts;
    ASSERT_TRUE(layouts.Load());
    EXPECT_EQ(layouts[0], Expected(version));
    EXPECT_EQ(layouts[0].GetName().ToUtf8(), "Rechnung Küche");
    for (int i = 1; i < CRechnungsLayoutArray::kLayoutCount; ++i) EXPECT_TRUE(layouts[i].IsEmpty());
    if (version == 259) {
      EXPECT_TRUE(Boxes().empty());
      EXPECT_EQ(ReadLayoutFile(), FileBytes(259, true));
      continue;
    }
    ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
    const auto& box = platform.prompts.Boxes()[0];
    EXPECT_EQ(box.caption.ToUtf8(), kSaveCaption);
    EXPECT_EQ(box.text.ToUtf8(),
              "Das Rechnungslayout hat eine ältere Versionsnummer!\n"
              "Das aktualisierte Rechnungslayout wird jetzt gespeichert!");
    EXPECT_EQ(box.icon, PromptIcon::Information);
    EXPECT_EQ(box.buttons, PromptButtons::OkCancel);
    EXPECT_EQ(ReadLayoutFile(), UpgradedBytes(version));
  }
}

TEST_F(RechnungsLayoutFileTest, AnOlderFileKeptWhenTheUpgradeIsDeclined) {
  const std::string old = FileBytes(258, true);
  WriteLayoutFile(old);
  platform.prompts.Script(PromptAnswer::Cancel);
  CRechnungsLayoutArray layouts;
  EXPECT_TRUE(layouts.Load());
  EXPECT_EQ(layouts[0], Expected(258));
  EXPECT_EQ(ReadLayoutFile(), old);
}

TEST_F(RechnungsLayoutFileTest, LoadThenSaveGivesTheSameBytes) {
  const std::string original = FileBytes(259, true);
  WriteLayoutFile(original);
  CRechnungsLayoutArray layouts;
  ASSERT_TRUE(layouts.Load());
  fs::remove(Path());
  ASSERT_TRUE(layouts.Save());
  EXPECT_EQ(ReadLayoutFile(), original);
}

// Files the reader refuses, each with its message; the layouts stay as they were.
TEST_F(RechnungsLayoutFileTest, RefusedFilesLeaveTheLayoutsUnchanged) {
  const auto patched = [](std::size_t at, std::int32_t value) {
    std::string bytes = FileBytes(259, true);
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
  };
  // Layout 1 starts after the version (4) and magic (10), its name (15 bytes).
  constexpr std::size_t kFirstNumber = 4 + 10 + 15;
  constexpr std::size_t kLines = kFirstNumber + 4 * 18;
  const struct {
    const char* what;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"version 260", FileBytes(260, true),
       "Die zu ladenden Daten des Rechnungslayouts haben eine inkompatible Version!"},
      {"version 256", FileBytes(257, true).replace(0, 1, "\x00", 1),
       "Die zu ladenden Daten des Rechnungslayouts haben eine inkompatible Version!"},
      {"wrong magic", FileBytes(259, true, "pelk-sply"),
       "Die Datei \"" + Path() + "\" ist kein Pelk-Rechnungslayout!"},
      {"100 lines", patched(kLines, 100), kDamagedText},
      {"position 100000", patched(kFirstNumber + 4 * 3, 100000), kDamagedText},
      {"negative offset", patched(kFirstNumber, -1), kDamagedText},
      {"negative spacing", patched(kLines + 4, -500), kDamagedText},
      {"no file", std::string(), kDamagedText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform.prompts.Reset();
    if (c.bytes.empty()) {
      fs::remove(Path());
    } else {
      WriteLayoutFile(c.bytes);
    }
    CRechnungsLayoutArray layouts = Marked();
    EXPECT_FALSE(layouts.Load());
    EXPECT_FALSE(layouts.IsChanged(Marked()));
    ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], std::string(kLoadCaption) + " | " + c.message);
    EXPECT_EQ(platform.prompts.Boxes()[0].icon, PromptIcon::Error);
  }
}

// A file cut short anywhere, even inside its magic, is a damaged file.
TEST_F(RechnungsLayoutFileTest, AFileCutAtAnyByteIsRefused) {
  const std::string whole = FileBytes(259, true);
  for (std::size_t size = 0; size < whole.size(); ++size) {
    SCOPED_TRACE(size);
    platform.prompts.Reset();
    WriteLayoutFile(whole.substr(0, size));
    CRechnungsLayoutArray layouts = Marked();
    EXPECT_FALSE(layouts.Load());
    EXPECT_FALSE(layouts.IsChanged(Marked()));
    EXPECT_EQ(Boxes(), std::vector<std::string>{std::string(kLoadCaption) + " | " + kDamagedText});
  }
}

// A name over 39 characters or a text over 119 from another file is cut.
TEST_F(RechnungsLayoutFileTest, OverlongNamesAndTextsAreCut) {
  const std::string name(50, 'N');
  const std::string text(130, 'T');
  ByteWriter w;
  w.U32(259).Str("pelk-rely").Str(name).Fill(35 * 4, '\0');
  w.Str(text).I32(0).I32(0).Str("").I32(0).I32(0).Str("").I32(0).I32(0);
  for (int i = 1; i < CRechnungsLayoutArray::kLayoutCount; ++i) WriteRecord(w, 259, false);
  WriteLayoutFile(w.Bytes());
  CRechnungsLayoutArray layouts;
  ASSERT_TRUE(layouts.Load());
  EXPECT_EQ(layouts[0].GetName().Bytes(), name.substr(0, 39));
  EXPECT_EQ(layouts[0].GetText(0).Bytes(), text.substr(0, 119));
  EXPECT_EQ(layouts[0].Name.back(), '\0');
  EXPECT_EQ(layouts[0].Texte[0].text.back(), '\0');
}

// A name holding a zero byte ends there: nothing behind it is kept, so the
// layouts written and read again compare equal to those read.
TEST_F(RechnungsLayoutFileTest, ANameEndsAtItsFirstZeroByte) {
  ByteWriter w;
  w.U32(259).Str("pelk-rely").Str(std::string("Abc\0@x", 6)).Fill(35 * 4, '\0');
  w.Str("").I32(0).I32(0).Str("").I32(0).I32(0).Str("").I32(0).I32(0);
  for (int i = 1; i < CRechnungsLayoutArray::kLayoutCount; ++i) WriteRecord(w, 259, false);
  WriteLayoutFile(w.Bytes());
  CRechnungsLayoutArray layouts;
  ASSERT_TRUE(layouts.Load());
  EXPECT_EQ(layouts[0].GetName().Bytes(), "Abc");
  ASSERT_TRUE(layouts.Save());
  CRechnungsLayoutArray again;
  ASSERT_TRUE(again.Load());
  EXPECT_FALSE(again.IsChanged(layouts));
}

TEST_F(RechnungsLayoutFileTest, AFailedWriteKeepsTheOldFile) {
  const std::string old = FileBytes(259, true);
  WriteLayoutFile(old);
  CRechnungsLayoutArray layouts;
  layouts[2].SetName("Neu");
  {
    // No file may grow: the temporary file cannot take the layouts.
    const FileSizeLimit limit(0);
    EXPECT_FALSE(layouts.Save());
  }
  EXPECT_EQ(ReadLayoutFile(), old);
  EXPECT_EQ(Boxes(), std::vector<std::string>{
                         std::string(kSaveCaption) +
                         " | Das Rechnungslayout konnte nicht ordnungsgemäß gespeichert werden!"});
  for (const auto& entry : fs::directory_iterator(dir_.Path())) {
    EXPECT_EQ(entry.path().filename(), "pelkprgn.dat") << "a temporary file was left";
  }
}

// Setting a shorter name or text clears the bytes of the longer one, so
// layouts that show the same compare equal; swap, empty and changed.
TEST(RechnungsLayoutTest, TextsAreZeroFilledAndLayoutsCompareByTheirBytes) {
  CRechnungsLayout a;
  EXPECT_TRUE(a.IsEmpty());
  a.SetName("Ein langer Name");
  a.SetText(2, "Ein langer Text");
  a.SetName("Kurz");
  a.SetText(2, "Kurz");
  CRechnungsLayout b;
  b.SetName("Kurz");
  b.SetText(2, "Kurz");
  EXPECT_EQ(a, b);
  EXPECT_FALSE(a.IsEmpty());
  a.SetName("");
  a.SetText(2, "");
  EXPECT_TRUE(a.IsEmpty());

  CRechnungsLayoutArray first;
  CRechnungsLayoutArray second;
  EXPECT_FALSE(first.IsChanged(second));
  second[7].Bruttosumme.y = 1;
  EXPECT_TRUE(first.IsChanged(second));
  second[7].Swap(second[0]);
  EXPECT_TRUE(second[7].IsEmpty());
  EXPECT_EQ(second[0].Bruttosumme.y, 1);
}

}  // namespace
