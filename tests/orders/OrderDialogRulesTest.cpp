#include "orders/OrderDialogRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "OrderCoreSamples.h"
#include "OrderSamples.h"
#include "TempFolder.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"

namespace rules = order_dialog_rules;
using order_core_samples::Product;

namespace {

// An order of the numbered positions, one unit each.
CBestellung OrderOf(std::initializer_list<const char*> numbers) {
  CBestellung order;
  for (const char* number : numbers) order.AddPosition(order_samples::Position(number, 1, 5.0));
  return order;
}

std::vector<CBestellPosition> Shown(const CBestellung& order) {
  const auto& positions = order.GetPositions();
  return {positions.begin(), positions.begin() + order.GetCount()};
}

std::vector<std::string> Numbers(const CBestellung& order) {
  std::vector<std::string> numbers;
  for (const CBestellPosition& position : Shown(order)) numbers.push_back(position.GetBestellNr().ToUtf8());
  return numbers;
}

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

// The state reads the order's count, validity, signature and whether it
// differs from the unfinished order; the rest comes from the lists.
TEST(OrderDialogRules, TheStateComesFromTheOrderAndTheLists) {
  TestPlatform platform;
  const CBestellung valid = order_samples::ValidOrder();
  CBestellung signedOrder = valid;
  signedOrder.SetSignaturePath(CStr("/tmp/unterschrift.bmp"));
  const OrderDialogState same = rules::StateOf(valid, valid, true, false, true);
  EXPECT_EQ(same.count, 2);
  EXPECT_TRUE(same.valid);
  EXPECT_FALSE(same.differsFromPending);
  EXPECT_FALSE(same.hasSignature);
  EXPECT_TRUE(same.positionMarked);
  EXPECT_FALSE(same.canAddProduct);
  EXPECT_TRUE(same.hasProducts);
  const OrderDialogState other = rules::StateOf(signedOrder, CBestellung(), false, true, false);
  EXPECT_TRUE(other.differsFromPending);
  EXPECT_TRUE(other.hasSignature);
  EXPECT_FALSE(other.positionMarked);
  EXPECT_TRUE(other.canAddProduct);
  EXPECT_FALSE(other.hasProducts);
  const OrderDialogState empty = rules::StateOf(CBestellung(), CBestellung(), false, false, false);
  EXPECT_EQ(empty.count, 0);
  EXPECT_FALSE(empty.valid);
  EXPECT_FALSE(empty.differsFromPending);
}

TEST(OrderDialogRules, ARefusedProductSaysWhy) {
  EXPECT_EQ(rules::ProductRefusal(false).ToUtf8(), "Bitte zuerst ein Produkt markieren");
  EXPECT_EQ(rules::ProductRefusal(true).ToUtf8(), "Die Bestellung hat keinen Platz mehr");
}

// Dropping a row selects the one that followed it; dropping the last row the
// new last one; dropping the only row none.
TEST(OrderDialogRules, DroppingAPositionSelectsItsNeighbour) {
  TestPlatform platform;
  struct Case {
    const char* what;
    std::initializer_list<const char*> numbers;
    int row;
    std::vector<std::string> left;
    int selected;
  };
  const Case cases[] = {
      {"middle", {"A", "B", "C"}, 1, {"A", "C"}, 1},
      {"first", {"A", "B", "C"}, 0, {"B", "C"}, 0},
      {"last", {"A", "B", "C"}, 2, {"A", "B"}, 1},
      {"only", {"A"}, 0, {}, -1},
  };
  for (const Case& c : cases) {
    CBestellung order = OrderOf(c.numbers);
    const std::vector<CBestellPosition> shown = Shown(order);
    EXPECT_EQ(rules::DropPosition(order, shown, c.row), std::optional<int>(c.selected)) << c.what;
    EXPECT_EQ(Numbers(order), c.left) << c.what;
  }
  // A row whose position the order no longer holds drops nothing.
  CBestellung order = OrderOf({"A", "B"});
  const std::vector<CBestellPosition> stale = Shown(OrderOf({"X"}));
  EXPECT_EQ(rules::DropPosition(order, stale, 0), std::nullopt);
  EXPECT_EQ(Numbers(order), (std::vector<std::string>{"A", "B"}));
  rules::ClearPositions(order);
  EXPECT_EQ(order.GetCount(), 0);
}

// A signature's file dialog opens where the signature is, else in the
// signature folder on all bitmaps.
TEST(OrderDialogRules, ChoosingASignatureStartsAtTheCurrentOne) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  };
  const Case cases[] = {
      {"", "/prg/signature/", "*.bmp"},
      {"/home/anna/Unterschrift Müller.bmp", "/home/anna/", "Unterschrift Müller.bmp"},
      {"/sig.bmp", "/", "sig.bmp"},
      {"sig.bmp", "", "sig.bmp"},
  };
  for (const Case& c : cases) {
    const FileStart start = rules::SignatureStart(CStr(c.path), CStr("/prg/signature/"));
    EXPECT_EQ(start.folder.ToUtf8(), c.folder) << c.path;
    EXPECT_EQ(start.name.ToUtf8(), c.name) << c.path;
  }
}
