#include "database/orders/CBestellung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "OrderSamples.h"
#include "TempFolder.h"
#include "platform/Platform.h"
#include "platform/TestPlatform.h"
#include "records/CProdukt.h"
#include "records/GlobalConstants.h"

namespace {

namespace fs = std::filesystem;
using order_samples::Position;
using order_samples::ValidOrder;

std::vector<std::string> Numbers(const CBestellung& order) {
  std::vector<std::string> numbers;
  for (int i = 0; i < order.GetCount(); ++i) numbers.push_back(order.GetPosition(i).GetBestellNr().Bytes());
  return numbers;
}

// A program directory of its own for each test.
class CBestellungTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_.Path() / "bestellungen");
    fs::create_directories(dir_.Path() / "signature");
    Platform::SetProgramDir(dir_.Str());
  }
  void TearDown() override { Platform::SetProgramDir(""); }
  void Touch(const fs::path& path) const { std::ofstream(path) << "x"; }

  TestPlatform platform;
  TempFolder dir_{"order"};
};

}  // namespace

TEST(CBestellPositionTest, FromProduktTakesTheProductAndComputesTheAmount) {
  CProdukt produkt;
  produkt.SetBestellNr("N-1");
  produkt.SetBezeichnung("Creme");
  produkt.SetInhalt("30 ml");
  produkt.SetVerkaufspreis(19.99);
  produkt.SetBasisvolumen(8.5);
  produkt.SetPunktewert(3.25);
  const CBestellPosition p = CBestellPosition::CBestellPosition_FromProdukt(produkt, 3);
  EXPECT_EQ(p.GetBestellNr(), CStr("N-1"));
  EXPECT_EQ(p.GetBezeichnung(), CStr("Creme"));
  EXPECT_EQ(p.GetInhalt(), CStr("30 ml"));
  EXPECT_EQ(p.GetEinheiten(), 3);
  EXPECT_DOUBLE_EQ(p.GetVK(), 19.99);
  EXPECT_DOUBLE_EQ(p.GetBV(), 8.5);
  EXPECT_DOUBLE_EQ(p.GetPunkte(), 3.25);
  EXPECT_DOUBLE_EQ(p.GetBetrag(), 59.97);
  EXPECT_TRUE(p.GetBemerkungen().IsEmpty());
}

TEST(CBestellPositionTest, FieldTextsAndOrder) {
  const CBestellPosition p = Position("A-1", 12, 1234.5, 0.25, 7.0, "eilig");
  const char* texts[] = {"", "A-1", "Artikel A-1", "50 ml", "12", "1234,50", "0,25", "7,00", "14814,00", "eilig", ""};
  for (int field = 0; field <= 10; ++field) EXPECT_EQ(p.GetFieldText(field), CStr(texts[field])) << field;

  // Texts ignore case and put empty ones last; numbers compare as numbers.
  const CBestellPosition lower = Position("a-1", 9, 200.0);
  const CBestellPosition empty = Position("", 1, 1.0);
  EXPECT_EQ(p.CompareField(lower, 1), 0);
  EXPECT_LT(p.CompareField(empty, 1), 0);
  EXPECT_GT(p.CompareField(lower, 4), 0);
  EXPECT_GT(p.CompareField(lower, 5), 0);
  EXPECT_EQ(p.CompareField(lower, 0), 0);
  EXPECT_EQ(p.CompareField(lower, 11), 0);
}

TEST(CBestellPositionTest, Validity) {
  struct Case {
    const char* what;
    std::function<void(CBestellPosition&)> change;
    bool valid;
  };
  const Case cases[] = {
      {"as made", [](CBestellPosition&) {}, true},
      {"no content or remarks", [](CBestellPosition& p) { p.SetInhalt(""); p.SetBemerkungen(""); }, true},
      {"no number", [](CBestellPosition& p) { p.SetBestellNr(""); }, false},
      {"no name", [](CBestellPosition& p) { p.SetBezeichnung(""); }, false},
      {"0 units", [](CBestellPosition& p) { p.SetEinheiten(0); }, false},
      {"9999 units", [](CBestellPosition& p) { p.SetEinheiten(9999); }, true},
      {"10000 units", [](CBestellPosition& p) { p.SetEinheiten(10000); }, false},
      {"negative VK", [](CBestellPosition& p) { p.SetVK(-0.01); }, false},
      {"negative BV", [](CBestellPosition& p) { p.SetBV(-1); }, false},
      {"negative points", [](CBestellPosition& p) { p.SetPunkte(-1); }, false},
      {"VK not a number", [](CBestellPosition& p) { p.SetVK(std::nan("")); }, false},
      {"all zero prices", [](CBestellPosition& p) { p.SetVK(0); p.SetBV(0); p.SetPunkte(0); }, true},
  };
  for (const Case& c : cases) {
    CBestellPosition p = Position("A-1", 2, 10.0);
    c.change(p);
    EXPECT_EQ(p.IsValid(), c.valid) << c.what;
  }
}

TEST(CBestellungModel, AddingKeepsTheOrderAndReturnsTheAffectedIndex) {
  CBestellung order;
  struct Step {
    CBestellPosition position;
    int index;
    std::vector<std::string> numbers;
  };
  const Step steps[] = {
      {Position("M-5", 1, 10.0), 0, {"M-5"}},
      {Position("C-2", 1, 20.0), 0, {"C-2", "M-5"}},
      {Position("X-9", 2, 30.0), 2, {"C-2", "M-5", "X-9"}},
      {Position("M-5", 4, 10.0), 1, {"C-2", "M-5", "X-9"}},  // merged
      {Position("A-1", 1, 5.0), 0, {"A-1", "C-2", "M-5", "X-9"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.position.GetBestellNr().Bytes());
    EXPECT_EQ(order.AddPosition(step.position), step.index);
    EXPECT_EQ(Numbers(order), step.numbers);
    EXPECT_EQ(order.GetPosition(step.index).GetBestellNr(), step.position.GetBestellNr());
  }
  EXPECT_EQ(order.GetPosition(2).GetEinheiten(), 5);

  // Another case is another number; it sorts beside the first, and the index
  // returned is its own.
  const int index = order.AddPosition(Position("m-5", 1, 10.0));
  ASSERT_TRUE(index == 2 || index == 3) << index;
  EXPECT_EQ(order.GetPosition(index).GetBestellNr(), CStr("m-5"));
  EXPECT_EQ(order.GetPosition(5 - index).GetBestellNr(), CStr("M-5"));
  EXPECT_EQ(order.GetCount(), 5);
}

TEST(CBestellungModel, MergingAddsUnitsAndJoinsRemarks) {
  struct Case {
    const char* first;
    const char* second;
    const char* joined;
  };
  const Case cases[] = {
      {"", "", ""}, {"rot", "", "rot"}, {"", "blau", "blau"}, {"rot", "blau", "rot, blau"}};
  for (const Case& c : cases) {
    CBestellung order;
    ASSERT_EQ(order.AddPosition(Position("A-1", 1, 19.99, 1.0, 2.0, c.first)), 0);
    ASSERT_EQ(order.AddPosition(Position("A-1", 2, 19.99, 1.0, 2.0, c.second)), 0);
    ASSERT_EQ(order.GetCount(), 1);
    const CBestellPosition merged = order.GetPosition(0);
    EXPECT_EQ(merged.GetEinheiten(), 3);
    EXPECT_DOUBLE_EQ(merged.GetBetrag(), 59.97);
    EXPECT_EQ(merged.GetBemerkungen(), CStr(c.joined));
  }
}

TEST(CBestellungModel, RefusalsLeaveTheOrderUnchanged) {
  struct Case {
    const char* what;
    CBestellPosition position;
    int code;
  };
  CBestellPosition otherName = Position("A-100", 1, 12.5, 5.0, 0.0);
  otherName.SetBezeichnung("Anders");
  CBestellPosition otherContent = Position("A-100", 1, 12.5, 5.0, 0.0);
  otherContent.SetInhalt("100 ml");
  const Case cases[] = {
      {"other name", otherName, CBestellung::kOtherDetails},
      {"other content", otherContent, CBestellung::kOtherDetails},
      {"other VK", Position("A-100", 1, 12.6, 5.0, 0.0), CBestellung::kOtherDetails},
      {"other BV", Position("A-100", 1, 12.5, 5.5, 0.0), CBestellung::kOtherDetails},
      {"other points", Position("A-100", 1, 12.5, 5.0, 1.0), CBestellung::kOtherDetails},
      {"beyond 9999 units", Position("A-100", 9999, 12.5, 5.0, 0.0), CBestellung::kTooManyUnits},
  };
  for (const Case& c : cases) {
    CBestellung order = ValidOrder();
    const CBestellung before = order;
    EXPECT_EQ(order.FindSlot(c.position), c.code) << c.what;
    EXPECT_EQ(order.AddPosition(c.position), c.code) << c.what;
    EXPECT_TRUE(order.IsEqual(before)) << c.what;
  }
  // Up to 9999 units in all are taken.
  CBestellung order = ValidOrder();
  EXPECT_EQ(order.AddPosition(Position("A-100", 9998, 12.5, 5.0, 0.0)), 0);
  EXPECT_EQ(order.GetPosition(0).GetEinheiten(), 9999);
  EXPECT_EQ(order.AddPosition(Position("A-100", 1, 12.5, 5.0, 0.0)), CBestellung::kTooManyUnits);
}

TEST(CBestellungModel, AFullOrderTakesNoNewNumberButMoreUnits) {
  CBestellung order;
  for (int i = CBestellung::kMaxPositions; i >= 1; --i) {
    ASSERT_GE(order.AddPosition(Position(CStr::Format("N-%03d", i).c_str(), 1, 1.0)), 0);
  }
  ASSERT_EQ(order.GetCount(), 105);
  EXPECT_EQ(order.GetPosition(0).GetBestellNr(), CStr("N-001"));
  EXPECT_EQ(order.GetPosition(104).GetBestellNr(), CStr("N-105"));
  const CBestellung full = order;
  EXPECT_EQ(order.AddPosition(Position("N-106", 1, 1.0)), CBestellung::kListFull);
  EXPECT_TRUE(order.IsEqual(full));
  EXPECT_EQ(order.AddPosition(Position("N-050", 5, 1.0)), 49);
  EXPECT_EQ(order.GetPosition(49).GetEinheiten(), 6);
  EXPECT_EQ(order.GetCount(), 105);
}

TEST(CBestellungModel, TotalsCountAZeroPointPositionInTheTotalAmountOnly) {
  CBestellung order;
  order.AddPosition(Position("A", 3, 10.005, 2.345, 1.115));  // amount 30.02, BV 7.04, points 3.35
  order.AddPosition(Position("B", 2, 50.0, 20.0, 0.0));       // no points: not in the VK total
  order.ComputeTotals();
  EXPECT_DOUBLE_EQ(order.GetSummeVK(), 30.02);
  EXPECT_DOUBLE_EQ(order.GetSummeBV(), 7.04 + 40.0);
  EXPECT_DOUBLE_EQ(order.GetSummePunkte(), 3.35);
  EXPECT_DOUBLE_EQ(order.GetGesamtBetrag(), 30.02 + 100.0);

  CBestellung empty;
  empty.ComputeTotals();
  EXPECT_EQ(empty.GetGesamtBetrag(), 0.0);
}

TEST(CBestellungModel, Validity) {
  struct Case {
    const char* what;
    std::function<void(CBestellung&)> change;
    bool valid;
  };
  const Case cases[] = {
      {"complete", [](CBestellung&) {}, true},
      {"no signature", [](CBestellung& o) { o.ClearSignaturePath(); }, true},
      {"null date", [](CBestellung& o) { o.SetBestellDatum(CDatum()); }, false},
      {"date before the range", [](CBestellung& o) { o.SetBestellDatum(CDatum(1700, 1, 1)); }, false},
      {"billing month 12", [](CBestellung& o) { o.SetAbrechnungsMonat(12); }, false},
      {"billing month -1", [](CBestellung& o) { o.SetAbrechnungsMonat(-1); }, false},
      {"billing month 11", [](CBestellung& o) { o.SetAbrechnungsMonat(11); }, true},
      {"no orderer", [](CBestellung& o) { o.SetBestellerName(""); }, false},
      {"no partner number", [](CBestellung& o) { o.SetPartnerNr(""); }, false},
      {"no orderer fax", [](CBestellung& o) { o.SetBestellerFax(""); }, false},
      {"no order number", [](CBestellung& o) { o.SetOrderNr(""); }, false},
      {"delivery 2", [](CBestellung& o) { o.SetLieferart(2); }, false},
      {"collection", [](CBestellung& o) { o.SetLieferart(CBestellung::kAbholer); }, true},
      {"payment 3", [](CBestellung& o) { o.SetZahlungsart(3); }, false},
      {"payment -1", [](CBestellung& o) { o.SetZahlungsart(-1); }, false},
      {"natural credit", [](CBestellung& o) { o.SetZahlungsart(CBestellung::kNaturalGuthaben); }, true},
      {"no supplier line 4", [](CBestellung& o) { o.SetLieferant(3, ""); }, false},
      {"no supplier fax", [](CBestellung& o) { o.SetLieferantFax(""); }, false},
      {"no delivery street", [](CBestellung& o) { o.SetLieferAdresse(1, ""); }, false},
      {"no positions", [](CBestellung& o) { while (o.GetCount() > 0) o.RemovePosition(0); }, false},
      {"an invalid position",
       [](CBestellung& o) {
         CBestellPosition p = o.GetPosition(0);
         p.SetEinheiten(0);
         o.SetPosition(0, p);
       },
       false},
      {"a number twice",
       [](CBestellung& o) {
         CBestellPosition p = o.GetPosition(0);
         p.SetBestellNr(o.GetPosition(1).GetBestellNr());
         o.SetPosition(0, p);
       },
       false},
  };
  for (const Case& c : cases) {
    CBestellung order = ValidOrder();
    order.SetSignaturePath("/irgendwo/sig.bmp");
    c.change(order);
    EXPECT_EQ(order.IsValid(), c.valid) << c.what;
  }
}

TEST(CBestellungModel, EqualityComparesHeaderPositionsAndCopies) {
  const CBestellung order = ValidOrder();
  CBestellung copy;
  copy = order;
  EXPECT_TRUE(copy.IsEqual(order));
  EXPECT_FALSE(copy != order);

  const std::function<void(CBestellung&)> changes[] = {
      [](CBestellung& o) { o.SetBestellDatum(CDatum(2009, 3, 15)); },
      [](CBestellung& o) { o.SetOrderNr("200903_02"); },
      [](CBestellung& o) { o.SetSignaturePath("/a.bmp"); },
      [](CBestellung& o) { o.SetLieferAdresse(2, "8020 Graz"); },
      [](CBestellung& o) {
        CBestellPosition p = o.GetPosition(1);
        p.SetBemerkungen("anders");
        o.SetPosition(1, p);
      },
      [](CBestellung& o) { o.RemovePosition(0); },
  };
  for (const auto& change : changes) {
    CBestellung changed = order;
    change(changed);
    EXPECT_TRUE(changed != order);
  }
  // A date the file held as not valid equals its copy.
  CBestellung broken = order;
  CDatum unreadable;
  unreadable.SetRaw(7, 1.0);
  broken.SetBestellDatum(unreadable);
  const CBestellung brokenCopy = broken;
  EXPECT_TRUE(brokenCopy.IsEqual(broken));
}

TEST(CBestellungModel, RemovingAndReplacingPositions) {
  CBestellung order = ValidOrder();
  EXPECT_FALSE(order.RemovePosition(2));
  EXPECT_FALSE(order.SetPosition(2, Position("Z", 1, 1.0)));
  CBestellPosition changed = Position("0-1", 4, 2.5);
  changed.ComputeAmount();
  changed.SetBemerkungen("neu");
  ASSERT_TRUE(order.SetPosition(1, changed));
  EXPECT_DOUBLE_EQ(order.GetPosition(1).GetBetrag(), 10.0);
  EXPECT_EQ(order.SortPositions(1), 0);
  EXPECT_EQ(order.SortPositions(-1), -1);
  EXPECT_EQ(order.SortPositions(7), 7);
  ASSERT_TRUE(order.RemovePosition(0));
  EXPECT_EQ(Numbers(order), std::vector<std::string>{"A-100"});
  EXPECT_TRUE(order.GetPosition(1).GetBestellNr().IsEmpty());
}

TEST_F(CBestellungTest, StartNewTakesTheFirstFreeNumberOfTheMonth) {
  platform.clock.Set({2009, 3, 14, 16, 45, 0});
  struct Case {
    std::vector<const char*> present;
    const char* expected;
  };
  const Case cases[] = {
      {{}, "200903_01"},
      {{"200903_01.bst", "200903_03.bst"}, "200903_02"},
      {{"200903_01.bst", "200902_02.bst", "200903_2.bst"}, "200903_02"},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir_.Path() / "bestellungen");
    fs::create_directories(dir_.Path() / "bestellungen");
    for (const char* name : c.present) Touch(dir_.Path() / "bestellungen" / name);
    CBestellung order;
    order.StartNew();
    EXPECT_EQ(order.GetOrderNr(), CStr(c.expected));
  }
  for (int k = 1; k <= 99; ++k) Touch(dir_.Path() / "bestellungen" / CStr::Format("200903_%02d.bst", k).Bytes());
  CBestellung order;
  order.StartNew();
  EXPECT_EQ(order.GetOrderNr(), CStr("200903_100"));
  EXPECT_EQ(order.GetBestellDatum(), CDatum(2009, 3, 14));
  EXPECT_EQ(order.GetAbrechnungsMonat(), 2);
}

TEST_F(CBestellungTest, StartNewInheritsTheUnfinishedOrder) {
  platform.clock.Set({2010, 12, 1, 8, 0, 0});
  CBestellung pending = ValidOrder();
  pending.SetSignaturePath((dir_.Path() / "signature" / "Sig.bmp").string().c_str());
  ASSERT_TRUE(pending.SavePending());

  CBestellung order;
  order.StartNew();
  EXPECT_EQ(order.GetOrderNr(), CStr("201012_01"));
  EXPECT_EQ(order.GetBestellDatum(), CDatum(2010, 12, 1));
  EXPECT_EQ(order.GetAbrechnungsMonat(), 11);
  EXPECT_EQ(order.GetBestellerName(), pending.GetBestellerName());
  EXPECT_EQ(order.GetLieferant(2), pending.GetLieferant(2));
  EXPECT_EQ(order.GetStoredSignaturePath(), pending.GetStoredSignaturePath());
  EXPECT_EQ(order.GetZahlungsart(), pending.GetZahlungsart());
  EXPECT_EQ(Numbers(order), Numbers(pending));
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST_F(CBestellungTest, StartNewWithoutAnUnfinishedOrderSaysSoAndStartsEmpty) {
  platform.clock.Set({2009, 3, 14, 0, 0, 0});
  CBestellung order = ValidOrder();
  order.StartNew();
  ASSERT_EQ(platform.prompts.Boxes().size(), 1U);
  EXPECT_EQ(platform.prompts.Boxes()[0].text, CStr("Die Bestellung konnte nicht ordnungsgemäß geladen werden!"));
  EXPECT_EQ(platform.prompts.Boxes()[0].caption, CStr("Bestellung laden ..."));
  EXPECT_EQ(order.GetCount(), 0);
  EXPECT_TRUE(order.GetBestellerName().IsEmpty());
  EXPECT_EQ(order.GetOrderNr(), CStr("200903_01"));
}

TEST_F(CBestellungTest, SignaturePathsInTheSignatureFolderAreStoredWithTheMarker) {
  const CStr dir(dir_.Str().c_str());
  Touch(dir_.Path() / "signature" / "Sig.BMP");
  struct Case {
    CStr chosen;
    CStr stored;
    CStr resolved;
  };
  const Case cases[] = {
      {dir + "/signature/Sig.BMP", "%%DEFAULT%%Sig.BMP", dir + "/signature/Sig.BMP"},
      {dir + "/signature/sub/Ä.bmp"_c, "%%DEFAULT%%sub/Ä.bmp"_c, dir + "/signature/sub/Ä.bmp"_c},
      {dir + "/Signature/x.bmp", dir + "/Signature/x.bmp", dir + "/Signature/x.bmp"},
      {"/home/anna/Sig.bmp", "/home/anna/Sig.bmp", "/home/anna/Sig.bmp"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    CBestellung order;
    order.SetSignaturePath(c.chosen);
    EXPECT_EQ(order.GetStoredSignaturePath(), c.stored) << c.chosen.ToUtf8();
    EXPECT_EQ(order.GetSignaturePath(), c.resolved) << c.chosen.ToUtf8();
  }
}

TEST_F(CBestellungTest, OlderStoredPathsFindTheirFileInAnyCase) {
  const CStr dir(dir_.Str().c_str());
  Touch(dir_.Path() / "signature" / "Sig.BMP");
  struct Case {
    CStr stored;
    CStr resolved;
  };
  const Case cases[] = {
      {"%%DEFAULT%%sig.bmp", dir + "/signature/Sig.BMP"},
      {"%%default%%sig.bmp", dir + "/signature/Sig.BMP"},
      {"%%DEFAULT%%..\\signature\\sig.bmp", dir + "/signature/../signature/Sig.BMP"},
      {"%%DEFAULT%%fehlt.bmp", dir + "/signature/fehlt.bmp"},
      {dir + "/signature/SIG.bmp", dir + "/signature/Sig.BMP"},
  };
  for (const Case& c : cases) {
    CBestellung order;
    order.SetSignaturePath(c.stored);
    EXPECT_EQ(order.GetSignaturePath(), c.resolved) << c.stored.ToUtf8();
  }
}
