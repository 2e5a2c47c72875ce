#include "lists/CColumnLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ByteWriter.h"
#include "TempFolder.h"
#include "platform/TestPlatform.h"
#include "text/CStr.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLeft = CColumnLayout::kAlignLeft;
constexpr int kRight = CColumnLayout::kAlignRight;
constexpr int kCentre = CColumnLayout::kAlignCentre;

// The birthday list (10 fields) keeps the fixtures small: its default widths
// and alignments of fields 1 .. 9.
const std::vector<int> kBirthdayWidths = {56, 132, 50, 105, 105, 90, 47, 86, 275};
const std::vector<int> kBirthdayAligns = {kCentre, kLeft, kLeft, kLeft, kLeft, kCentre, kCentre, kLeft, kLeft};

// The 948-byte block, element by element: shown, 59 fields, 59 right edges,
// 59 alignments, 59 print pages.
std::string Block(int shown, const std::vector<int>& fields, const std::vector<int>& widths,
                  const std::vector<int>& aligns) {
  ByteWriter w;
  w.I32(shown);
  for (int slot = 0; slot < 59; ++slot) w.I32(slot < static_cast<int>(fields.size()) ? fields[slot] : slot + 1);
  int right = 0;
  for (int slot = 0; slot < 59; ++slot) {
    right += slot < static_cast<int>(widths.size()) ? widths[slot] : 100;
    w.I32(right);
  }
  for (int slot = 0; slot < 59; ++slot) w.I32(slot < static_cast<int>(aligns.size()) ? aligns[slot] : kLeft);
  for (int slot = 0; slot < 59; ++slot) w.I32(0);
  return w.Bytes();
}

std::vector<unsigned char> Unsigned(const std::string& bytes) { return {bytes.begin(), bytes.end()}; }

// The head of a layout file up to the count.
ByteWriter FileHead(std::int32_t version, const char* magic, int kind) {
  ByteWriter w;
  w.I32(version).Str(magic).I32(kind);
  return w;
}

// A birthday-list file with the given count, shown and pairs (field, width).
std::string BirthdayFile(int count, int shown, const std::vector<std::pair<int, int>>& pairs,
                         std::int32_t version = 259) {
  ByteWriter w = FileHead(version, "pelk-sply", 3);
  w.I32(count).I32(shown);
  for (const auto& [field, width] : pairs) w.I32(field).I32(width);
  return w.Bytes();
}

std::vector<std::pair<int, int>> BirthdayPairs() {
  std::vector<std::pair<int, int>> pairs;
  for (int field = 1; field <= 9; ++field) pairs.push_back({field, kBirthdayWidths[field - 1]});
  return pairs;
}

class ColumnLayoutTest : public ::testing::Test {
 protected:
  std::string PathOf(const char* name) const { return dir_.PathOf(name); }
  static void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<CStr> Texts() const {
    std::vector<CStr> texts;
    for (const auto& box : platform.prompts.Boxes()) texts.push_back(box.text);
    return texts;
  }
  void ExpectOnlyErrorsWithCaption(const char* caption) const {
    for (const auto& box : platform.prompts.Boxes()) {
      EXPECT_EQ(box.caption, CStr(caption));
      EXPECT_EQ(box.icon, PromptIcon::Error);
      EXPECT_EQ(box.buttons, PromptButtons::Ok);
    }
  }

  TestPlatform platform;
  TempFolder dir_{"layout"};
};

}  // namespace

TEST(ColumnLayout, FreshLayoutHasEveryFieldAtWidth100AndNothingShown) {
  const CColumnLayout fresh;
  EXPECT_EQ(fresh.GetShown(), 0);
  for (int slot = 0; slot < 59; ++slot) {
    EXPECT_EQ(fresh.GetFieldId(slot), slot + 1);
    EXPECT_EQ(fresh.GetRight(slot), 100 * (slot + 1));
    EXPECT_EQ(fresh.GetAlign(slot), kLeft);
    EXPECT_EQ(fresh.GetPrintPage(slot), 0);
  }
  EXPECT_EQ(fresh.GetTotalWidth(), 0);
  for (int kind = 0; kind < 10; ++kind) EXPECT_FALSE(fresh.IsValid(kind)) << kind;
}

TEST(ColumnLayout, DefaultLayoutsShowEveryFieldInOrderAndAreValid) {
  struct Case {
    int kind;
    int shown;
    int firstWidth, firstAlign;
    int lastWidth, lastAlign;
    int totalWidth;
  };
  const Case cases[] = {
      {0, 59, 56, kCentre, 94, kRight, 5806}, {1, 33, 55, kLeft, 78, kRight, 2830},
      {2, 17, 56, kCentre, 275, kLeft, 1866}, {3, 9, 56, kCentre, 275, kLeft, 946},
      {4, 27, 69, kCentre, 78, kRight, 2188}, {5, 14, 56, kCentre, 275, kLeft, 1611},
      {6, 16, 56, kCentre, 275, kLeft, 1550}, {7, 14, 56, kCentre, 275, kLeft, 2217},
      {8, 9, 56, kCentre, 275, kLeft, 1051},  {9, 46, 140, kLeft, 275, kLeft, 4609},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const CColumnLayout layout(c.kind);
    EXPECT_TRUE(layout.IsValid(c.kind));
    EXPECT_EQ(layout.GetShown(), c.shown);
    EXPECT_EQ(layout.GetWidth(0), c.firstWidth);
    EXPECT_EQ(layout.GetAlign(0), c.firstAlign);
    EXPECT_EQ(layout.GetWidth(c.shown - 1), c.lastWidth);
    EXPECT_EQ(layout.GetAlign(c.shown - 1), c.lastAlign);
    EXPECT_EQ(layout.GetTotalWidth(), c.totalWidth);
    for (int slot = 0; slot < 59; ++slot) {
      EXPECT_EQ(layout.GetFieldId(slot), slot + 1);
      EXPECT_EQ(layout.GetPrintPage(slot), 0);
      if (slot >= c.shown) {
        EXPECT_EQ(layout.GetWidth(slot), 100);
        EXPECT_EQ(layout.GetAlign(slot), kLeft);
      }
    }
    CColumnLayout reset;
    reset.SetDefault(c.kind);
    EXPECT_EQ(reset, layout);
  }
}

TEST(ColumnLayout, DefaultAlignmentOnlyForTheListsOwnFields) {
  struct Case {
    int kind, field, align;
  };
  const Case cases[] = {
      {0, 1, kCentre}, {0, 2, kLeft}, {0, 36, kRight}, {0, 59, kRight}, {0, 0, -1},
      {0, 60, -1},     {3, 9, kLeft}, {3, 10, -1},     {9, 6, kRight},  {9, 47, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CColumnLayout::GetDefaultAlign(c.kind, c.field), c.align) << c.kind << "/" << c.field;
  }
}

TEST(ColumnLayout, WidthsLiveAsRightEdges) {
  CColumnLayout layout(3);
  EXPECT_EQ(layout.GetLeft(0), 0);
  EXPECT_EQ(layout.GetRight(0), 56);
  EXPECT_EQ(layout.GetLeft(1), 56);
  EXPECT_EQ(layout.GetRight(1), 188);

  layout.SetWidth(1, 100);  // 32 narrower: every later edge moves with it
  EXPECT_EQ(layout.GetWidth(1), 100);
  EXPECT_EQ(layout.GetRight(1), 156);
  EXPECT_EQ(layout.GetWidth(2), 50);
  EXPECT_EQ(layout.GetTotalWidth(), 946 - 32);
  EXPECT_EQ(layout.GetRight(58), CColumnLayout(3).GetRight(58) - 32);

  layout.SetColumn(0, 5, 40, kRight);
  EXPECT_EQ(layout.GetFieldId(0), 5);
  EXPECT_EQ(layout.GetAlign(0), kRight);
  EXPECT_EQ(layout.GetWidth(0), 40);
  EXPECT_EQ(layout.GetRight(1), 140);
}

TEST(ColumnLayout, ScaleTruncatesEveryRightEdgeTowardZero) {
  CColumnLayout layout(3);  // edges 56, 188, 238, ...
  layout.Scale(0.5f);
  EXPECT_EQ(layout.GetRight(0), 28);
  EXPECT_EQ(layout.GetRight(1), 94);
  EXPECT_EQ(layout.GetRight(8), 473);
  layout.Scale(1.0f / 3.0f);
  EXPECT_EQ(layout.GetRight(0), 9);  // 9.33
  EXPECT_EQ(layout.GetRight(1), 31);  // 31.33

  CColumnLayout huge(3);
  huge.Scale(1e30f);  // far beyond 32 bits: ends at the limit instead of undefined
  EXPECT_EQ(huge.GetRight(0), 2147483647);
}

TEST(ColumnLayout, ValidityRule) {
  using Change = std::function<void(CColumnLayout&)>;
  const auto swapFields = [](int a, int b) {
    return [a, b](CColumnLayout& l) {
      const int fa = l.GetFieldId(a);
      const int fb = l.GetFieldId(b);
      l.SetColumn(a, fb, l.GetWidth(a), l.GetAlign(a));
      l.SetColumn(b, fa, l.GetWidth(b), l.GetAlign(b));
    };
  };
  const auto field = [](int slot, int f) {
    return [slot, f](CColumnLayout& l) { l.SetColumn(slot, f, l.GetWidth(slot), l.GetAlign(slot)); };
  };
  const auto width = [](int slot, int w) { return [slot, w](CColumnLayout& l) { l.SetWidth(slot, w); }; };
  const auto align = [](int slot, int a) {
    return [slot, a](CColumnLayout& l) { l.SetColumn(slot, l.GetFieldId(slot), l.GetWidth(slot), a); };
  };
  const auto shown = [](int s) { return [s](CColumnLayout& l) { l.SetShown(s); }; };
  struct Case {
    const char* name;
    Change change;
    bool valid;
  };
  // On the birthday list: n = 10, fields 1 .. 9 in slots 0 .. 8.
  const Case cases[] = {
      {"default", [](CColumnLayout&) {}, true},
      {"one shown", shown(1), true},
      {"nothing shown", shown(0), false},
      {"more shown than fields", shown(10), false},
      {"negative shown", shown(-1), false},
      {"reordered columns", swapFields(0, 8), true},
      {"hidden field shown in a list slot", swapFields(8, 9), false},
      {"reordered never-shown slots", swapFields(20, 40), true},
      {"field twice", field(1, 1), false},
      {"field 0", field(0, 0), false},
      {"field 60", field(58, 60), false},
      {"narrowest width", width(0, 20), true},
      {"too narrow", width(0, 19), false},
      {"widest width", width(8, 960), true},
      {"too wide", width(8, 961), false},
      {"too narrow beyond the list", width(58, 19), false},
      {"negative width", width(3, -100), false},
      {"right aligned", align(2, kRight), true},
      {"centred", align(2, kCentre), true},
      {"alignment 1", align(2, 1), false},
      {"alignment 4 beyond the list", align(50, 4), false},
  };
  for (const Case& c : cases) {
    CColumnLayout layout(3);
    c.change(layout);
    EXPECT_EQ(layout.IsValid(3), c.valid) << c.name;
  }
  EXPECT_FALSE(CColumnLayout(0).IsValid(3)) << "another list's layout";
}

TEST(ColumnLayout, PrintPagesPackShownColumns) {
  struct Case {
    int shown;
    int available;
    int pages;
    std::vector<int> pageOfSlot;
    std::vector<int> widths;  // afterwards
  };
  const Case cases[] = {
      {9, 1000, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1}, kBirthdayWidths},
      {9, 946, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1}, kBirthdayWidths},
      // 56+132+50 | 105+105+90 (exactly full) | 47+86 | 275
      {9, 300, 4, {1, 1, 1, 2, 2, 2, 3, 3, 4}, kBirthdayWidths},
      // the last column is narrowed to the page
      {9, 200, 5, {1, 1, 2, 2, 3, 3, 4, 4, 5}, {56, 132, 50, 105, 105, 90, 47, 86, 200}},
      // a page narrower than the first column: every column on its own page
      {3, 50, 3, {1, 2, 3}, {50, 50, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.available);
    CColumnLayout layout(3);
    layout.SetShown(c.shown);
    EXPECT_EQ(layout.AssignPrintPages(c.available), c.pages);
    for (int slot = 0; slot < c.shown; ++slot) {
      EXPECT_EQ(layout.GetPrintPage(slot), c.pageOfSlot[slot]) << slot;
      EXPECT_EQ(layout.GetWidth(slot), c.widths[slot]) << slot;
    }
    for (int slot = c.shown; slot < 59; ++slot) EXPECT_EQ(layout.GetPrintPage(slot), 0) << slot;
  }
}

TEST_F(ColumnLayoutTest, ProfileValueIsThe948ByteBlock) {
  CColumnLayout layout(3);
  layout.SaveToProfile("SpLay", 3);
  std::vector<unsigned char> stored;
  ASSERT_TRUE(platform.profile.GetBinary("SpLay", "Geb_SpLay", stored));
  EXPECT_EQ(stored, Unsigned(Block(9, {}, kBirthdayWidths, kBirthdayAligns)));

  // A changed layout comes back byte for byte.
  CColumnLayout custom(0);
  custom.SetShown(3);
  custom.SetColumn(0, 40, 77, kRight);
  custom.SetColumn(39, 1, 56, kCentre);
  custom.SetWidth(58, 960);
  custom.SaveToProfile("SpLay", 0);
  ASSERT_TRUE(platform.profile.GetBinary("SpLay", "Kun_SpLay", stored));
  ASSERT_EQ(stored.size(), 948u);
  CColumnLayout loaded;
  loaded.LoadFromProfile("SpLay", 0);
  EXPECT_EQ(loaded, custom);
  EXPECT_EQ(loaded.ToBytes(), stored);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST_F(ColumnLayoutTest, MissingOrWrongSizedProfileValueGivesTheDefaultSilently) {
  const std::string valid = Block(2, {}, kBirthdayWidths, kBirthdayAligns);
  const std::vector<std::string> values = {"", valid.substr(0, 947), valid + '\0'};
  CColumnLayout layout;
  layout.LoadFromProfile("SpLay", 3);
  EXPECT_EQ(layout, CColumnLayout(3));
  for (const std::string& value : values) {
    platform.profile.WriteBinary("SpLay", "Geb_SpLay", Unsigned(value));
    CColumnLayout other(0);
    other.LoadFromProfile("SpLay", 3);
    EXPECT_EQ(other, CColumnLayout(3)) << value.size();
  }
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST_F(ColumnLayoutTest, InvalidProfileValueIsReportedAndGivesTheDefault) {
  // Shown 10 on a list of 9 columns.
  platform.profile.WriteBinary("SpLay", "Geb_SpLay", Unsigned(Block(10, {}, kBirthdayWidths, kBirthdayAligns)));
  CColumnLayout layout;
  layout.LoadFromProfile("SpLay", 3);
  EXPECT_EQ(layout, CColumnLayout(3));
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(Texts()[0],
            CStr("Die Daten des in der Registrierungsdatenbank gespeicherten Spaltenlayouts sind fehlerhaft!"));
  ExpectOnlyErrorsWithCaption("Fehlerhaftes Spaltenlayout ...");
}

TEST_F(ColumnLayoutTest, LayoutFileRoundTripsByteForByte) {
  CColumnLayout layout(0);
  layout.SetShown(4);
  layout.SetColumn(0, 36, 80, kRight);
  layout.SetColumn(35, 1, 56, kCentre);
  const std::string path = PathOf("mine.lay0");
  ASSERT_TRUE(layout.SaveToFile(path, 0));

  // Head: version, magic, kind, count 59, shown; then 59 pairs (field, width).
  ByteWriter expected = FileHead(259, "pelk-sply", 0);
  expected.I32(59).I32(4);
  for (int slot = 0; slot < 59; ++slot) expected.I32(layout.GetFieldId(slot)).I32(layout.GetWidth(slot));
  const std::string bytes = ReadBytes(path);
  EXPECT_EQ(bytes.size(), 498u);
  EXPECT_EQ(bytes, expected.Bytes());
  EXPECT_EQ(bytes.substr(0, 26), std::string("\x03\x01\x00\x00\x09pelk-sply\x00\x00\x00\x00\x3B\x00\x00\x00\x04\x00\x00\x00", 26));
  EXPECT_EQ(bytes.substr(26, 8), std::string("\x24\x00\x00\x00\x50\x00\x00\x00", 8));

  CColumnLayout loaded(1);
  ASSERT_TRUE(loaded.LoadFromFile(path, 0));
  EXPECT_EQ(loaded, layout);
  ASSERT_TRUE(loaded.SaveToFile(path, 0));
  EXPECT_EQ(ReadBytes(path), expected.Bytes());
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST_F(ColumnLayoutTest, LoadedFieldsTakeTheirDefaultAlignment) {
  // Fields 9, 1, 6 shown (with their own widths), the rest hidden.
  const std::string path = PathOf("birthday.lay3");
  WriteBytes(path, BirthdayFile(9, 3,
                                {{9, 300}, {1, 60}, {6, 91}, {2, 132}, {3, 50}, {4, 105}, {5, 105},
                                 {7, 47}, {8, 86}}));
  CColumnLayout layout;
  ASSERT_TRUE(layout.LoadFromFile(path, 3));
  EXPECT_EQ(layout.GetShown(), 3);
  EXPECT_EQ(layout.GetFieldId(0), 9);
  EXPECT_EQ(layout.GetAlign(0), kLeft);
  EXPECT_EQ(layout.GetFieldId(1), 1);
  EXPECT_EQ(layout.GetAlign(1), kCentre);
  EXPECT_EQ(layout.GetWidth(2), 91);
  EXPECT_EQ(layout.GetAlign(2), kCentre);
  EXPECT_EQ(layout.GetTotalWidth(), 451);
  EXPECT_EQ(layout.GetFieldId(9), 10);
  EXPECT_EQ(layout.GetWidth(9), 100);

  // An alignment changed before saving does not survive the file.
  CColumnLayout changed(3);
  changed.SetColumn(0, 1, 56, kRight);
  ASSERT_TRUE(changed.SaveToFile(path, 3));
  ASSERT_TRUE(layout.LoadFromFile(path, 3));
  EXPECT_EQ(layout, CColumnLayout(3));
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST_F(ColumnLayoutTest, RefusedFilesLeaveTheLayoutAsItWas) {
  const char* const damaged = "Die Daten des gespeicherten Spaltenlayouts sind fehlerhaft!";
  const char* const incompatible = "Die zu ladenden Daten des Spaltenlayouts haben eine inkompatible Version!";
  auto pairs = BirthdayPairs();
  auto repeated = pairs;
  repeated[4].first = 2;
  auto foreignField = pairs;
  foreignField[0].first = 10;
  auto narrow = pairs;
  narrow[2].second = 19;
  struct Case {
    const char* name;
    std::string bytes;
    const char* text;  // nullptr: the message names the file
  };
  const Case cases[] = {
      {"version 258", BirthdayFile(9, 9, pairs, 258), incompatible},
      {"repeated field", BirthdayFile(9, 9, repeated), damaged},
      {"field of no list column", BirthdayFile(9, 9, foreignField), damaged},
      {"width below 20", BirthdayFile(9, 9, narrow), damaged},
      {"nothing shown", BirthdayFile(9, 0, pairs), damaged},
      {"shown beyond the list", BirthdayFile(9, 10, pairs), damaged},
      {"count 0", BirthdayFile(0, 9, {}), damaged},
      {"count beyond the list", BirthdayFile(10, 9, pairs), damaged},
      {"huge count", BirthdayFile(0x7FFFFFFF, 9, pairs), damaged},
      {"negative count", BirthdayFile(-1, 9, pairs), damaged},
      {"wrong magic", FileHead(259, "pelk-kundbase", 3).I32(9).I32(9).Bytes(), nullptr},
      {"wrong kind", FileHead(259, "pelk-sply", 1).I32(33).I32(33).Bytes(), nullptr},
  };
  const std::string path = PathOf("x.lay3");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.prompts.Reset();
    WriteBytes(path, c.bytes);
    CColumnLayout layout(3);
    layout.SetWidth(0, 77);
    const CColumnLayout before = layout;
    EXPECT_FALSE(layout.LoadFromFile(path, 3));
    EXPECT_EQ(layout, before);
    const CStr expected = c.text ? CStr(c.text)
                                 : CStr("Die Datei \"") + CStr(path.c_str()) +
                                       CStr("\" ist kein PELK-Spaltenlayout für die Geburtstagsliste!");
    EXPECT_EQ(Texts(), std::vector<CStr>{expected});
    ExpectOnlyErrorsWithCaption("Spaltenlayout laden ...");
  }
}

TEST_F(ColumnLayoutTest, ProductLayoutOfferedToTheCustomerList) {
  const std::string path = PathOf("products.lay1");
  ASSERT_TRUE(CColumnLayout(1).SaveToFile(path, 1));
  CColumnLayout layout(0);
  EXPECT_FALSE(layout.LoadFromFile(path, 0));
  EXPECT_EQ(layout, CColumnLayout(0));
  EXPECT_EQ(Texts(), std::vector<CStr>{CStr("Die Datei \"") + CStr(path.c_str()) +
                                       CStr("\" ist kein PELK-Spaltenlayout für die Kundenliste!")});
}

TEST_F(ColumnLayoutTest, FileFailuresShowTheirOwnReportFirst) {
  struct Case {
    const char* name;
    std::string path;
    std::string bytes;  // written first unless empty
  };
  const Case cases[] = {
      {"missing file", PathOf("missing.lay3"), ""},
      {"pairs cut short", PathOf("short.lay3"), BirthdayFile(9, 9, {{1, 56}, {2, 132}})},
      // Cuts before and inside the magic fail as a cut after it does.
      {"nothing after the version", PathOf("version.lay3"), ByteWriter().I32(259).Bytes()},
      {"cut inside the magic", PathOf("magic.lay3"), FileHead(259, "pelk-sply", 3).Bytes().substr(0, 9)},
      {"magic longer than the file", PathOf("long.lay3"),
       ByteWriter().I32(259).U8(200).Bytes() + "pelk-sply"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.prompts.Reset();
    if (!c.bytes.empty()) WriteBytes(c.path, c.bytes);
    CColumnLayout layout(3);
    EXPECT_FALSE(layout.LoadFromFile(c.path, 3));
    EXPECT_EQ(layout, CColumnLayout(3));
    const std::vector<CStr> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].Find(CStr(c.path.c_str())), -1) << texts[0].ToUtf8();
    EXPECT_EQ(texts[1], CStr("Das Spaltenlayout konnte nicht ordnungsgemäß geladen werden!"));
    ExpectOnlyErrorsWithCaption("Spaltenlayout laden ...");
  }
}

TEST_F(ColumnLayoutTest, InvalidLayoutIsNotSavedAndTheOldFileStays) {
  const std::string path = PathOf("kept.lay3");
  WriteBytes(path, "old");
  CColumnLayout layout(3);
  layout.SetShown(0);
  EXPECT_FALSE(layout.SaveToFile(path, 3));
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(Texts(), std::vector<CStr>{CStr(
                         "Das aktuelle Spaltenlayout enthält unzulässige Daten und kann deshalb nicht "
                         "gespeichert werden!\nEs wird empfohlen, die Anwendung neu zu starten und den "
                         "Vorgang zu wiederholen!")});
  ExpectOnlyErrorsWithCaption("Spaltenlayout speichern ...");
}

TEST_F(ColumnLayoutTest, WriteFailureIsReported) {
  const std::string path = PathOf("no-such-folder/x.lay3");
  EXPECT_FALSE(CColumnLayout(3).SaveToFile(path, 3));
  const std::vector<CStr> texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1], CStr("Das Spaltenlayout konnte nicht ordnungsgemäß gespeichert werden!"));
  ExpectOnlyErrorsWithCaption("Spaltenlayout speichern ...");
  EXPECT_FALSE(fs::exists(path));
}

TEST(ColumnLayout, NamesOfProfileValuesAndFiles) {
  EXPECT_EQ(CColumnLayout::ProfileValueName(0), "Kun_SpLay");
  EXPECT_EQ(CColumnLayout::ProfileValueName(9), "Zpl_SpLay");
  EXPECT_EQ(CColumnLayout::FileExtension(0), "lay0");
  EXPECT_EQ(CColumnLayout::FileExtension(9), "lay9");
  EXPECT_EQ(CColumnLayout::LayoutFolder("/opt/pelk"), "/opt/pelk/layouts/");
  EXPECT_EQ(CColumnLayout::LayoutFolder("/opt/pelk/"), "/opt/pelk/layouts/");
}
