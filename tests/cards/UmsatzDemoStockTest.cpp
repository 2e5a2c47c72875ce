#include "cards/UmsatzDemoStock.h"

#include <gtest/gtest.h>

#include "RecordBuilders.h"
#include "database/set/CDatabaseSet.h"
#include "database/slots/DatabaseFlags.h"
#include "platform/TestPlatform.h"

namespace {

constexpr const char* kQuestion =
    "Da das Produkt bzw. die Anzahl der vermittelten Einheiten im bestehenden Umsatz-\n"
    "datensatz geändert wurden, muss der Demowarenbestand korrigiert werden!\n\n"
    "Wählen Sie \"Ok\" um den Demowarenbestand jetzt automatisch zu korrigieren.\n"
    "Wählen Sie \"Abbrechen\" um den Demowarenbestand zu belassen.";

// Products "A" and "B" with 10 demo units each; a stored sale of 3 units of "A".
class UmsatzDemoStockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* nr : {"A", "B"}) {
      CProdukt p;
      p.SetBestellNr(CStr(nr));
      p.SetStatus(1);
      p.SetVerkaufspreis(10);
      p.SetDemoStock(10, true);
      set.Produkte.Insert(p);
    }
  }
  double Units(const char* nr) const {
    return set.Produkte.At(set.Produkte.FindByNumber(CStr(nr))).GetDemoEinheiten();
  }

  TestPlatform platform;
  CDatabaseSet set;
  const CUmsatz stored = test_records::Umsatz({.kundenNr = 10001, .status = 1, .bestellNr = "A",
                                               .kauf = CDatum(2009, 3, 6), .einheiten = 3});
};

TEST_F(UmsatzDemoStockTest, ANewSaleTakesItsUnitsWithoutAsking) {
  EXPECT_EQ(umsatz_demo_stock::Correct(set, nullptr, stored), kDbProdukte);
  EXPECT_DOUBLE_EQ(Units("A"), 7);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST_F(UmsatzDemoStockTest, AnUnchangedProductAndUnitsBookNothing) {
  CUmsatz working = stored;
  working.SetBemerkungen(CStr("bar"));
  EXPECT_EQ(umsatz_demo_stock::Correct(set, &stored, working), kDbNone);
  EXPECT_DOUBLE_EQ(Units("A"), 10);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

// A changed sale gives the stored units back and takes the new ones on "Ok";
// "Abbrechen" leaves the stock.
TEST_F(UmsatzDemoStockTest, AChangedSaleIsCorrectedWhenTheUserAgrees) {
  struct Case {
    const char* nr;
    double units;
    PromptAnswer answer;
    int flags;
    double a;
    double b;
  };
  const Case cases[] = {
      {"A", 5, PromptAnswer::Ok, kDbProdukte, 8, 10},
      {"B", 3, PromptAnswer::Ok, kDbProdukte, 13, 7},
      {"B", 2, PromptAnswer::Cancel, kDbNone, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nr);
    set.Produkte.At(0).SetDemoStock(10, true);
    set.Produkte.At(1).SetDemoStock(10, true);
    platform.prompts.Reset();
    CUmsatz working = stored;
    working.SetBestellNr(CStr(c.nr));
    working.SetEinheiten(c.units);
    platform.prompts.Script(c.answer);
    EXPECT_EQ(umsatz_demo_stock::Correct(set, &stored, working), c.flags);
    EXPECT_DOUBLE_EQ(Units("A"), c.a);
    EXPECT_DOUBLE_EQ(Units("B"), c.b);
    ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
    const auto& box = platform.prompts.Boxes()[0];
    EXPECT_EQ(box.text.ToUtf8(), kQuestion);
    EXPECT_EQ(box.caption.ToUtf8(), "Demowarenbestand korrigieren ...");
    EXPECT_EQ(box.icon, PromptIcon::Information);
    EXPECT_EQ(box.buttons, PromptButtons::OkCancel);
  }
}

}  // namespace
