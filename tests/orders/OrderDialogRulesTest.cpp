#include "orders/OrderDialogRules.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "OrderCoreSamples.h"
#include "TempFolder.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"

namespace rules = order_dialog_rules;
using order_core_samples::Product;

namespace {

std::set<int> EnabledIn(const OrderDialogState& state) {
  std::set<int> enabled;
  for (int id : rules::kRuledControls) {
    if (rules::IsEnabled(id, state)) enabled.insert(id);
  }
  return enabled;
}

}  // namespace

TEST(OrderDialogRules, WhichControlsAreEnabled) {
  using namespace rules;
  OrderDialogState empty;
  OrderDialogState full;
  full.count = CBestellung::kMaxPositions;
  full.valid = true;
  full.positionMarked = true;
  full.hasSignature = true;
  full.hasProducts = true;
  OrderDialogState changed;
  changed.count = 1;
  changed.differsFromPending = true;
  changed.canAddProduct = true;
  struct Case {
    const char* what;
    OrderDialogState state;
    std::set<int> enabled;
  };
  const Case cases[] = {
      {"empty", empty, {kManualPosition}},
      {"full and valid", full,
       {kDropPosition, kEditPosition, kClearList, kRemoveSignature, kDemoStock, kBookDemoStock,
        kSaveCompleted, kPrint}},
      {"changed", changed,
       {kAddProduct, kManualPosition, kClearList, kBookDemoStock, kRestorePending, kSavePending}},
  };
  for (const Case& c : cases) EXPECT_EQ(EnabledIn(c.state), c.enabled) << c.what;
}

TEST(OrderDialogRules, TheOrderTakesAProductWhileItHasRoomForIt) {
  TestPlatform platform;
  CBestellung order;
  EXPECT_TRUE(rules::CanAddProduct(order, Product("A", 10)));
  ASSERT_GE(order.AddPosition(CBestellPosition::CBestellPosition_FromProdukt(Product("A", 10), 1)), 0);
  EXPECT_TRUE(rules::CanAddProduct(order, Product("A", 10)));   // merged into its position
  EXPECT_FALSE(rules::CanAddProduct(order, Product("A", 12)));  // the number at another price
}

TEST(OrderDialogRules, CompletedOrdersAreOfferedUnderTheirNumber) {
  struct Case {
    const char* number;
    const char* name;
  };
  for (const Case& c : {Case{"2026/12-3", "2026_12-3.bst"}, Case{"A\\B/C", "A_B_C.bst"}, Case{"", ".bst"}}) {
    EXPECT_EQ(rules::CompletedFileName(CStr(c.number), CStr("bst")).ToUtf8(), c.name) << c.number;
  }
}

// The order's units go into the demo stock and are saved; the products shown
// take the stored ones again.
TEST(OrderDialogRules, BookingAddsTheUnitsToTheDemoStock) {
  TestPlatform platform;
  TempFolder folder("orderbook");
  CDatabaseSet set;
  order_core_samples::AddGroup(set, folder.Str());
  set.Produkte.Insert(Product("A", 10));
  CBestellung order;
  ASSERT_GE(order.AddPosition(CBestellPosition::CBestellPosition_FromProdukt(Product("A", 10), 3)), 0);
  rules::BookIntoDemoStock(set, order);
  EXPECT_DOUBLE_EQ(set.Produkte.At(0).GetDemoEinheiten(), 3.0);
  EXPECT_TRUE(folder.Has("pelkpro.dat"));
  EXPECT_TRUE(platform.prompts.Boxes().empty());
  std::vector<CProdukt> shown = {Product("A", 10), Product("gone", 1)};
  rules::RefreshProducts(set.Produkte, shown);
  EXPECT_DOUBLE_EQ(shown[0].GetDemoEinheiten(), 3.0);
  EXPECT_EQ(shown[1].GetBestellNr(), CStr("gone"));
}
