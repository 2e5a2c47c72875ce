#include "orders/DemoStockRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "OrderCoreSamples.h"
#include "TempFolder.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"

namespace rules = demo_stock_rules;

namespace {

using order_core_samples::kCreme;
using test_records::Produkt;

// Rows ordered by order number: "A" with 2.50 units at 10, "B" with none at
// 4, "C" with 1 unit at 2; each row as the database holds it.
std::vector<CDemowarenRow> Rows() {
  std::vector<CDemowarenRow> rows = {
      {Produkt(kCreme, {.bestellNr = "A", .preis = 10, .demoStock = 2.5}), 250},
      {Produkt(kCreme, {.bestellNr = "B", .preis = 4}), 0},
      {Produkt(kCreme, {.bestellNr = "C", .preis = 2, .demoStock = 1}), 100}};
  return rows;
}

std::vector<double> Units(const std::vector<CDemowarenRow>& rows) {
  std::vector<double> units;
  for (const CDemowarenRow& row : rows) units.push_back(row.Produkt.GetDemoEinheiten());
  return units;
}

}  // namespace

TEST(DemoStockRules, TheOrderNumberPreselectsItsRow) {
  const std::vector<CDemowarenRow> rows = Rows();
  struct Case {
    const char* number;
    int row;
  };
  for (const Case& c : {Case{"A", 0}, Case{"C", 2}, Case{"", -1}, Case{"AB", -1}, Case{"D", -1}}) {
    EXPECT_EQ(rules::FindOrderNumber(rows, CStr(c.number)), c.row) << c.number;
  }
  EXPECT_EQ(rules::FindOrderNumber({}, CStr("A")), -1);
}

// Steps and zero touch only the selected rows; the buttons follow the
// selection and its stock.
TEST(DemoStockRules, StepsAndZeroChangeTheSelectedRows) {
  struct Case {
    const char* what;
    std::vector<int> selected;
    int step;  // 0: set to zero
    std::vector<double> units;
  };
  const Case cases[] = {
      {"in to the next unit", {0, 1}, 100, {3.0, 1.0, 1.0}},
      {"out to the next unit", {0, 2}, -100, {2.0, 0.0, 0.0}},
      {"five at once", {1}, 500, {2.5, 5.0, 1.0}},
      {"below zero", {1}, -100, {2.5, -1.0, 1.0}},
      {"zero", {0, 1}, 0, {0.0, 0.0, 1.0}},
      {"nothing selected", {}, 100, {2.5, 0.0, 1.0}},
  };
  for (const Case& c : cases) {
    std::vector<CDemowarenRow> rows = Rows();
    if (c.step == 0) {
      rules::ZeroStock(rows, c.selected);
    } else {
      rules::BookStep(rows, c.selected, c.step);
    }
    EXPECT_EQ(Units(rows), c.units) << c.what;
  }
}

TEST(DemoStockRules, StepAndZeroButtonsFollowTheSelection) {
  std::vector<CDemowarenRow> rows = Rows();
  rows[2].Produkt.SetDemoStock(0.004, true);  // below a hundredth counts as none
  struct Case {
    std::vector<int> selected;
    bool step;
    bool zero;
  };
  const Case cases[] = {{{}, false, false}, {{1}, true, false}, {{2}, true, false},
                        {{1, 0}, true, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(rules::CanStep(c.selected), c.step) << c.selected.size();
    EXPECT_EQ(rules::CanZero(rows, c.selected), c.zero) << c.selected.size();
  }
}

TEST(DemoStockRules, TotalsSumAllRowsAndSeeAChange) {
  std::vector<CDemowarenRow> rows = Rows();
  DemoStockTotals totals = rules::Totals(rows);
  EXPECT_DOUBLE_EQ(totals.units, 3.5);
  EXPECT_DOUBLE_EQ(totals.value, rows[0].Produkt.GetDemoWert() + rows[2].Produkt.GetDemoWert());
  EXPECT_FALSE(totals.changed);
  rules::BookStep(rows, std::vector<int>{1}, 100);
  rules::BookStep(rows, std::vector<int>{1}, -100);
  EXPECT_FALSE(rules::Totals(rows).changed);  // back where the database is
  rules::ZeroStock(rows, std::vector<int>{2});
  EXPECT_TRUE(rules::Totals(rows).changed);
}

// The demo stock lists the products of the status mask, or of the data
// filter for a negative one, each with the stock the database holds.
TEST(DemoStockRules, TheListedRowsAreTheProductsOfTheMaskWithTheirStock) {
  TestPlatform platform;
  CDatabaseSet set;
  CProdukt inactive = Produkt(kCreme, {.bestellNr = "B", .preis = 4, .demoStock = 3});
  inactive.SetStatus(2);
  set.Produkte.Insert(Produkt(kCreme, {.bestellNr = "A", .preis = 10, .demoStock = 2.5}));
  set.Produkte.Insert(inactive);
  set.Produkte.Insert(Produkt(kCreme, {.bestellNr = "C", .preis = 2}));
  ASSERT_TRUE(set.DatFilter.SetProFilter(2));
  const struct {
    int mask;
    std::string numbers;
  } cases[] = {{1, "A:250 C:0 "}, {2, "B:300 "}, {3, "A:250 B:300 C:0 "}, {-1, "B:300 "}, {-5, "B:300 "}};
  for (const auto& c : cases) {
    std::string numbers;
    for (const CDemowarenRow& row : rules::ListedRows(set, c.mask)) {
      numbers += row.Produkt.GetBestellNr().ToUtf8() + ":" + std::to_string(row.StoredCents) + " ";
    }
    EXPECT_EQ(numbers, c.numbers) << c.mask;
  }
}

// A save writes the rows' stock into the product file and takes it as the
// stored stock; a product the database lacks counts as stored with none.
TEST(DemoStockRules, SaveWritesTheStockAndTakesItAsStored) {
  TestPlatform platform;
  TempFolder folder("demostock");
  CDatabaseSet set;
  order_core_samples::AddGroup(set, folder.Str());
  set.Produkte.Insert(Produkt(kCreme, {.bestellNr = "A", .preis = 10}));
  set.Produkte.Insert(Produkt(kCreme, {.bestellNr = "B", .preis = 4}));
  std::vector<CDemowarenRow> rows = {{Produkt(kCreme, {.bestellNr = "A", .preis = 10}), 0},
                                     {Produkt(kCreme, {.bestellNr = "B", .preis = 4}), 0},
                                     {Produkt(kCreme, {.bestellNr = "gone", .preis = 1}), 700}};
  rules::TakeStoredUnits(set.Produkte, rows);
  EXPECT_EQ(rows[2].StoredCents, 0);
  rules::BookStep(rows, std::vector<int>{0}, 500);
  ASSERT_TRUE(rules::Totals(rows).changed);
  EXPECT_TRUE(rules::Save(set, rows));
  EXPECT_DOUBLE_EQ(set.Produkte.At(set.Produkte.FindByNumber(CStr("A"))).GetDemoEinheiten(), 5.0);
  EXPECT_DOUBLE_EQ(set.Produkte.At(set.Produkte.FindByNumber(CStr("B"))).GetDemoEinheiten(), 0.0);
  EXPECT_EQ(rows[0].StoredCents, 500);
  EXPECT_FALSE(rules::Totals(rows).changed);
  EXPECT_TRUE(folder.Has("pelkpro.dat"));
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

// The keys book whatever has the focus: "+" and "-" by their text or their
// key, Delete sets to zero; with Ctrl or Alt, and for any other key, the
// dialog leaves the key alone.
TEST(DemoStockRules, KeysMapToTheirSteps) {
  const StepKeyCodes codes{1, 2, 3};
  struct Case {
    const char* what;
    int key;
    const char* text;
    bool ctrlOrAlt;
    std::optional<DemoStockStep> step;
  };
  const Case cases[] = {
      {"plus key", 1, "+", false, DemoStockStep::kUnitIn},
      {"plus typed on another key", 9, "+", false, DemoStockStep::kUnitIn},
      {"plus key without text", 1, "", false, DemoStockStep::kUnitIn},
      {"minus key", 2, "-", false, DemoStockStep::kUnitOut},
      {"minus typed on another key", 9, "-", false, DemoStockStep::kUnitOut},
      {"delete", 3, "", false, DemoStockStep::kZero},
      {"plus with Ctrl or Alt", 1, "+", true, std::nullopt},
      {"delete with Ctrl or Alt", 3, "", true, std::nullopt},
      {"a letter", 9, "a", false, std::nullopt},
      {"two characters", 9, "++", false, std::nullopt},
      {"enter", 9, "\r", false, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::KeyStep(c.key, c.text, c.ctrlOrAlt, codes), c.step) << c.what;
  }
}

// A double click books in with the left button and out with the right one,
// five units with Ctrl; a single click or another button books nothing.
TEST(DemoStockRules, DoubleClicksMapToTheirSteps) {
  struct Case {
    ListButton button;
    bool doubleClick;
    bool ctrl;
    std::optional<DemoStockStep> step;
    int hundredths;
  };
  const Case cases[] = {
      {ListButton::kLeft, true, false, DemoStockStep::kUnitIn, 100},
      {ListButton::kLeft, true, true, DemoStockStep::kLargeIn, 500},
      {ListButton::kRight, true, false, DemoStockStep::kUnitOut, -100},
      {ListButton::kRight, true, true, DemoStockStep::kLargeOut, -500},
      {ListButton::kLeft, false, true, std::nullopt, 0},
      {ListButton::kRight, false, false, std::nullopt, 0},
      {ListButton::kOther, true, false, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.button) << " " << c.doubleClick << " " << c.ctrl);
    const std::optional<DemoStockStep> step = rules::ClickStep(c.button, c.doubleClick, c.ctrl);
    EXPECT_EQ(step, c.step);
    if (step) {
      EXPECT_EQ(rules::StepHundredths(*step), c.hundredths);
    }
  }
  EXPECT_EQ(rules::StepHundredths(DemoStockStep::kZero), 0);
}
