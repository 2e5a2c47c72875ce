#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

#include "ByteWriter.h"
#include "FileSizeLimit.h"
#include "OrderSamples.h"
#include "TempFolder.h"
#include "database/orders/CBestellung.h"
#include "platform/Platform.h"
#include "platform/TestPlatform.h"

namespace {

namespace fs = std::filesystem;

const CStr kLoadFailed("Die Bestellung konnte nicht ordnungsgemäß geladen werden!");
const CStr kSaveFailed("Die Bestellung konnte nicht ordnungsgemäß gespeichert werden!");

struct FilePosition {
  const char* nr;
  const char* name;  // Windows-1252 bytes
  std::int32_t units;
  double vk;
  double bv;
  double points;
  const char* remarks;
};

const FilePosition kDuschgel{"A-100", "Duschgel", 1, 12.5, 5.0, 0.0, ""};
const FilePosition kCreme{"B-200", "Creme \x80 Spezial", 3, 100.0, 40.0, 10.0, "Geschenk f\xFCr Oma"};

// The header of an order file up to its body.
ByteWriter Head(std::uint32_t version, const char* magic, const char* currency) {
  ByteWriter w;
  w.U32(version).Str(magic).Str(currency);
  return w;
}

// The body up to the count: supplier, address, date, header, codes.
ByteWriter& Body(ByteWriter& w, std::int32_t dateStatus = 0) {
  w.Str("Kontura GmbH").Str("Vertrieb").Str("Ringstra\xDF" "e 1").Str("1010 Wien").Str("01 999 88");
  w.Str("M\xFCller, Anna").Str("Hauptplatz 3").Str("8010 Graz");
  w.Date(dateStatus, 39886.0);  // 14 March 2009
  w.I32(2).Str("M\xFCller, Anna").Str("P-4711").Str("01 234 56").Str("200903_01");
  w.Str("%%DEFAULT%%Sig.BMP").I32(0).I32(1);
  return w;
}

ByteWriter& Add(ByteWriter& w, const FilePosition& p) {
  w.Str(p.nr).Str(p.name).Str("50 ml").I32(p.units).F64(p.vk).F64(p.bv).F64(p.points).Str(p.remarks);
  return w;
}

// The fixture: two positions in order, an umlaut and the euro sign in the texts.
std::string OrderBytes(const char* currency = "[\x80]", std::uint32_t version = 257) {
  ByteWriter w = Head(version, "pelk-bestellung", currency);
  Body(w).I32(2);
  Add(w, kDuschgel);
  Add(w, kCreme);
  return w.Bytes();
}

class CBestellungFileTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform::SetProgramDir(dir_.Str()); }
  void TearDown() override { Platform::SetProgramDir(""); }
  std::string PathOf(const char* name) const { return dir_.PathOf(name); }
  void WriteBytes(const std::string& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string ReadBytes(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The only box shown, with its caption and an error icon.
  void ExpectOneError(const CStr& text, const CStr& caption) {
    ASSERT_EQ(platform.prompts.Boxes().size(), 1U);
    EXPECT_EQ(platform.prompts.Boxes()[0].text, text);
    EXPECT_EQ(platform.prompts.Boxes()[0].caption, caption);
    EXPECT_EQ(platform.prompts.Boxes()[0].icon, PromptIcon::Error);
    platform.prompts.Reset();
  }

  TestPlatform platform;
  TempFolder dir_{"orderfile"};
};

}  // namespace

TEST_F(CBestellungFileTest, ReadsTheFieldsAmountsAndTotals) {
  const std::string path = PathOf("200903_01.bst");
  WriteBytes(path, OrderBytes());
  CBestellung order;
  ASSERT_TRUE(order.Load(path, true));
  EXPECT_TRUE(platform.prompts.Boxes().empty());

  EXPECT_EQ(order.GetLieferant(0), CStr("Kontura GmbH"));
  EXPECT_EQ(order.GetLieferant(2), CStr("Ringstraße 1"));
  EXPECT_EQ(order.GetLieferant(3), CStr("1010 Wien"));
  EXPECT_EQ(order.GetLieferantFax(), CStr("01 999 88"));
  EXPECT_EQ(order.GetLieferAdresse(0), CStr("Müller, Anna"));
  EXPECT_EQ(order.GetLieferAdresse(2), CStr("8010 Graz"));
  EXPECT_EQ(order.GetBestellDatum(), CDatum(2009, 3, 14));
  EXPECT_EQ(order.GetAbrechnungsMonat(), 2);
  EXPECT_EQ(order.GetBestellerName(), CStr("Müller, Anna"));
  EXPECT_EQ(order.GetPartnerNr(), CStr("P-4711"));
  EXPECT_EQ(order.GetBestellerFax(), CStr("01 234 56"));
  EXPECT_EQ(order.GetOrderNr(), CStr("200903_01"));
  EXPECT_EQ(order.GetStoredSignaturePath(), CStr("%%DEFAULT%%Sig.BMP"));
  EXPECT_EQ(order.GetLieferart(), CBestellung::kVersand);
  EXPECT_EQ(order.GetZahlungsart(), CBestellung::kAbbuchung);

  ASSERT_EQ(order.GetCount(), 2);
  const CBestellPosition creme = order.GetPosition(1);
  EXPECT_EQ(creme.GetBestellNr(), CStr("B-200"));
  EXPECT_EQ(creme.GetBezeichnung(), CStr("Creme € Spezial"));
  EXPECT_EQ(creme.GetBemerkungen(), CStr("Geschenk für Oma"));
  EXPECT_EQ(creme.GetEinheiten(), 3);
  EXPECT_DOUBLE_EQ(creme.GetBetrag(), 300.0);
  EXPECT_DOUBLE_EQ(order.GetPosition(0).GetBetrag(), 12.5);
  EXPECT_DOUBLE_EQ(order.GetSummeVK(), 300.0);
  EXPECT_DOUBLE_EQ(order.GetSummeBV(), 125.0);
  EXPECT_DOUBLE_EQ(order.GetSummePunkte(), 30.0);
  EXPECT_DOUBLE_EQ(order.GetGesamtBetrag(), 312.5);
}

TEST_F(CBestellungFileTest, WritingGivesTheSameBytesAndReadsBackEqual) {
  const std::string path = PathOf("in.bst");
  WriteBytes(path, OrderBytes());
  CBestellung order;
  ASSERT_TRUE(order.Load(path, true));
  ASSERT_TRUE(order.Save(PathOf("out.bst"), true));
  EXPECT_EQ(ReadBytes(PathOf("out.bst")), OrderBytes());

  const CBestellung sample = order_samples::ValidOrder();
  ASSERT_TRUE(sample.Save(PathOf("sample.bst"), true));
  CBestellung again;
  ASSERT_TRUE(again.Load(PathOf("sample.bst"), true));
  EXPECT_TRUE(again.IsEqual(sample));
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST_F(CBestellungFileTest, PositionsOutOfOrderAreSortedOnReading) {
  ByteWriter w = Head(257, "pelk-bestellung", "[\x80]");
  Body(w).I32(3);
  Add(w, kCreme);
  Add(w, FilePosition{"C-1", "Seife", 2, 3.0, 1.0, 1.0, ""});
  Add(w, kDuschgel);
  WriteBytes(PathOf("o.bst"), w.Bytes());
  CBestellung order;
  ASSERT_TRUE(order.Load(PathOf("o.bst"), true));
  ASSERT_EQ(order.GetCount(), 3);
  EXPECT_EQ(order.GetPosition(0).GetBestellNr(), CStr("A-100"));
  EXPECT_EQ(order.GetPosition(1).GetBestellNr(), CStr("B-200"));
  EXPECT_EQ(order.GetPosition(2).GetBestellNr(), CStr("C-1"));
}

TEST_F(CBestellungFileTest, AFileTruncatedAnywhereFailsAndLeavesTheOrder) {
  const std::string bytes = OrderBytes();
  const CBestellung before = order_samples::ValidOrder();
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    SCOPED_TRACE(size);
    WriteBytes(PathOf("t.bst"), bytes.substr(0, size));
    CBestellung order = before;
    EXPECT_FALSE(order.Load(PathOf("t.bst"), false));
    EXPECT_TRUE(order.IsEqual(before));
    ExpectOneError(kLoadFailed, "Bestellung laden ...");
  }
}

TEST_F(CBestellungFileTest, DamagedCountsAndLengthsFailAndLeaveTheOrder) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  ByteWriter count106 = Head(257, "pelk-bestellung", "[\x80]");
  Body(count106).I32(106);
  for (int i = 0; i < 106; ++i) Add(count106, FilePosition{"X", "Y", 1, 1.0, 1.0, 1.0, ""});
  ByteWriter countMinus1 = Head(257, "pelk-bestellung", "[\x80]");
  Body(countMinus1).I32(-1);
  ByteWriter countTooLarge = Head(257, "pelk-bestellung", "[\x80]");
  Body(countTooLarge).I32(3);
  Add(countTooLarge, kDuschgel);
  ByteWriter longString = Head(257, "pelk-bestellung", "[\x80]");
  longString.U8(0xFF).I16(-1).U32(0x7FFFFFF0).Str("abc");
  const Case cases[] = {
      {"count 106", count106.Bytes()},
      {"count -1", countMinus1.Bytes()},
      {"count beyond the positions", countTooLarge.Bytes()},
      {"a 32-bit length past the end", longString.Bytes()},
      {"missing file", ""},
  };
  for (const Case& c : cases) {
    const std::string path = PathOf("d.bst");
    fs::remove(path);
    if (!c.bytes.empty()) WriteBytes(path, c.bytes);
    CBestellung order = order_samples::ValidOrder();
    const CBestellung before = order;
    EXPECT_FALSE(order.Load(path, false)) << c.what;
    EXPECT_TRUE(order.IsEqual(before)) << c.what;
    ExpectOneError(kLoadFailed, "Bestellung laden ...");
  }
}

// An unfinished order is read without validation: an amount that is no
// number must still not reach the order (it would show as "nan" in the
// positions and totals).
TEST_F(CBestellungFileTest, AmountsThatAreNoNumberAreDamage) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const FilePosition cases[] = {
      {"C-1", "VK NaN", 2, nan, 1.0, 1.0, ""},
      {"C-2", "VK unendlich", 2, inf, 1.0, 1.0, ""},
      {"C-3", "BV minus unendlich", 2, 5.0, -inf, 1.0, ""},
      {"C-4", "Punkte NaN", 2, 5.0, 1.0, nan, ""},
  };
  const std::string path = CBestellung::PendingPath();
  for (const FilePosition& damaged : cases) {
    ByteWriter w = Head(257, "pelk-bestellung", "[\x80]");
    Body(w).I32(2);
    Add(w, kDuschgel);
    Add(w, damaged);
    WriteBytes(path, w.Bytes());
    for (bool validate : {false, true}) {
      CBestellung order = order_samples::ValidOrder();
      const CBestellung before = order;
      EXPECT_FALSE(order.Load(path, validate)) << damaged.name;
      EXPECT_TRUE(order.IsEqual(before)) << damaged.name;
      ExpectOneError(kLoadFailed, "Bestellung laden ...");
    }
    CBestellung pending;
    pending.StartNew();
    EXPECT_EQ(pending.GetCount(), 0) << damaged.name;  // the new order starts empty
    ExpectOneError(kLoadFailed, "Bestellung laden ...");
  }
}

TEST_F(CBestellungFileTest, OtherVersionsAndOtherFilesAreRefusedWithTheirMessages) {
  const std::string path = PathOf("v.bst");
  struct Case {
    std::string bytes;
    CStr message;
  };
  ByteWriter wrongMagic = Head(257, "pelk-kunden", "[\x80]");
  Body(wrongMagic).I32(0);
  const Case cases[] = {
      {OrderBytes("[\x80]", 258), "Die zu ladenden Daten der Bestellung haben eine inkompatible Version!"},
      {OrderBytes("[\x80]", 256), "Die zu ladenden Daten der Bestellung haben eine inkompatible Version!"},
      {wrongMagic.Bytes(), CStr("Die Datei \"") + CStr(path.c_str()) + CStr("\" ist keine Pelk-Bestellung!")},
  };
  for (const Case& c : cases) {
    WriteBytes(path, c.bytes);
    CBestellung order = order_samples::ValidOrder();
    const CBestellung before = order;
    EXPECT_FALSE(order.Load(path, true));
    EXPECT_TRUE(order.IsEqual(before));
    ExpectOneError(c.message, "Bestellung laden ...");
  }
}

TEST_F(CBestellungFileTest, AnOrderInAnotherCurrencyIsConvertedAndSavedAgain) {
  const std::string path = PathOf("s.bst");
  WriteBytes(path, OrderBytes("[\xF6S]"));
  platform.currency.Accept(1, 2);
  platform.prompts.Script(PromptAnswer::Ok);
  CBestellung order;
  ASSERT_TRUE(order.Load(path, true));

  ASSERT_EQ(platform.currency.AskedFor().size(), 1U);
  EXPECT_EQ(platform.currency.AskedFor()[0].storedCurrency, CStr("[öS]"));
  EXPECT_EQ(platform.currency.AskedFor()[0].what, CStr("Bestellung"));
  const CBestellPosition creme = order.GetPosition(1);
  EXPECT_DOUBLE_EQ(creme.GetVK(), 50.0);
  EXPECT_DOUBLE_EQ(creme.GetBV(), 20.0);
  EXPECT_DOUBLE_EQ(creme.GetBetrag(), 150.0);
  EXPECT_DOUBLE_EQ(creme.GetPunkte(), 10.0);
  EXPECT_DOUBLE_EQ(order.GetGesamtBetrag(), 156.25);
  EXPECT_DOUBLE_EQ(order.GetSummePunkte(), 30.0);

  ASSERT_EQ(platform.prompts.Boxes().size(), 1U);
  const ScriptedPrompts::Shown& asked = platform.prompts.Boxes()[0];
  EXPECT_EQ(asked.text, CStr("Die aktualisierte Bestellung wird jetzt gespeichert!"));
  EXPECT_EQ(asked.caption, CStr("Bestellung speichern ..."));
  EXPECT_EQ(asked.icon, PromptIcon::Information);
  EXPECT_EQ(asked.buttons, PromptButtons::OkCancel);

  // Saved in the program's currency: read again, nothing more is asked.
  CBestellung again;
  ASSERT_TRUE(again.Load(path, true));
  EXPECT_TRUE(again.IsEqual(order));
  EXPECT_EQ(platform.currency.AskedFor().size(), 1U);
}

TEST_F(CBestellungFileTest, DeclinedConversionsAndSavesChangeNothingOnDisk) {
  const std::string path = PathOf("s.bst");
  const std::string bytes = OrderBytes("[\xF6S]");
  // The currency question declined: nothing converted, nothing asked.
  WriteBytes(path, bytes);
  platform.currency.Decline();
  CBestellung order;
  ASSERT_TRUE(order.Load(path, true));
  EXPECT_DOUBLE_EQ(order.GetPosition(1).GetVK(), 100.0);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
  EXPECT_EQ(ReadBytes(path), bytes);
  // Converted, but the save declined: the file stays as it was.
  platform.currency.Accept(1, 2);
  platform.prompts.Script(PromptAnswer::Cancel);
  ASSERT_TRUE(order.Load(path, true));
  EXPECT_DOUBLE_EQ(order.GetPosition(1).GetVK(), 50.0);
  EXPECT_EQ(platform.prompts.Boxes().size(), 1U);
  EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(CBestellungFileTest, AnOrderWithoutPositionsLoadsOnlyWithoutValidation) {
  CBestellung empty;
  ASSERT_TRUE(empty.SavePending());
  EXPECT_TRUE(fs::exists(dir_.Path() / "pelkbest.dat"));
  CBestellung order = order_samples::ValidOrder();
  EXPECT_FALSE(order.Load(CBestellung::PendingPath(), true));
  ExpectOneError("Die Daten der gespeicherten Bestellung sind fehlerhaft!", "Bestellung laden ...");
  EXPECT_EQ(order.GetCount(), 2);
  ASSERT_TRUE(order.Load(CBestellung::PendingPath(), false));
  EXPECT_EQ(order.GetCount(), 0);
  EXPECT_TRUE(order.IsEqual(empty));
}

TEST_F(CBestellungFileTest, ADateTheRulesCountAsNotValidFailsValidation) {
  for (const std::int32_t status : {1, 2, 5}) {
    ByteWriter w = Head(257, "pelk-bestellung", "[\x80]");
    Body(w, status).I32(1);
    Add(w, kDuschgel);
    WriteBytes(PathOf("d.bst"), w.Bytes());
    CBestellung order;
    EXPECT_FALSE(order.Load(PathOf("d.bst"), true)) << status;
    ExpectOneError("Die Daten der gespeicherten Bestellung sind fehlerhaft!", "Bestellung laden ...");
    ASSERT_TRUE(order.Load(PathOf("d.bst"), false));
    EXPECT_EQ(order.GetBestellDatum().GetStatus(), status);
    EXPECT_FALSE(order.GetBestellDatum().IsValid());
    // Written back unchanged.
    ASSERT_TRUE(order.Save(PathOf("e.bst"), false));
    EXPECT_EQ(ReadBytes(PathOf("e.bst")), w.Bytes());
  }
}

TEST_F(CBestellungFileTest, ASaveThatFailsKeepsTheOldFile) {
  const std::string path = PathOf("200903_01.bst");
  const std::string old = OrderBytes();
  WriteBytes(path, old);
  CBestellung order = order_samples::ValidOrder();

  // Not valid: refused before the file is touched.
  order.SetLieferantFax("");
  EXPECT_FALSE(order.Save(path, true));
  ExpectOneError(
      "Die aktuelle Bestellung enthält unzulässige Daten und kann deshalb nicht gespeichert werden!\n"
      "Es wird empfohlen, die Anwendung neu zu starten und den Vorgang zu wiederholen!",
      "Bestellung speichern ...");
  EXPECT_EQ(ReadBytes(path), old);

  // The temporary file cannot be written: the old file stays byte for byte.
  order.SetLieferantFax("01 999 88");
  {
    ::chmod(dir_.Path().c_str(), 0555);
    std::optional<FileSizeLimit> limit;
    if (::geteuid() == 0) limit.emplace(0);
    EXPECT_FALSE(order.Save(path, true));
    ::chmod(dir_.Path().c_str(), 0755);
  }
  ExpectOneError(kSaveFailed, "Bestellung speichern ...");
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 1);
}

TEST_F(CBestellungFileTest, BytesAfterTheLastPositionAreIgnored) {
  WriteBytes(PathOf("x.bst"), OrderBytes() + "Rest");
  CBestellung order;
  ASSERT_TRUE(order.Load(PathOf("x.bst"), true));
  EXPECT_EQ(order.GetCount(), 2);
}
