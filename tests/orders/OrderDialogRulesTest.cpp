#include "orders/OrderDialogRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "OrderCoreSamples.h"
#include "orders/ListClick.h"
#include "OrderSamples.h"
#include "TempFolder.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"

using order_core_samples::kCreme;
using test_records::Produkt;

namespace rules = order_dialog_rules;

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

// The names of the buttons enabled in the state.
std::set<std::string> EnabledIn(const OrderDialogState& state) {
  const struct {
    const char* name;
    bool OrderDialogControls::*flag;
  } buttons[] = {{"addProduct", &OrderDialogControls::addProduct},
                 {"dropPosition", &OrderDialogControls::dropPosition},
                 {"manualPosition", &OrderDialogControls::manualPosition},
                 {"editPosition", &OrderDialogControls::editPosition},
                 {"clearList", &OrderDialogControls::clearList},
                 {"removeSignature", &OrderDialogControls::removeSignature},
                 {"demoStock", &OrderDialogControls::demoStock},
                 {"bookDemoStock", &OrderDialogControls::bookDemoStock},
                 {"saveCompleted", &OrderDialogControls::saveCompleted},
                 {"print", &OrderDialogControls::print},
                 {"restorePending", &OrderDialogControls::restorePending},
                 {"savePending", &OrderDialogControls::savePending}};
  const OrderDialogControls controls = rules::ControlsFor(state);
  std::set<std::string> enabled;
  for (const auto& button : buttons) {
    if (controls.*button.flag) enabled.insert(button.name);
  }
  return enabled;
}

}  // namespace

TEST(OrderDialogRules, WhichControlsAreEnabled) {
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
    std::set<std::string> enabled;
  };
  const Case cases[] = {
      {"empty", empty, {"manualPosition"}},
      {"full and valid", full,
       {"dropPosition", "editPosition", "clearList", "removeSignature", "demoStock", "bookDemoStock",
        "saveCompleted", "print"}},
      {"changed", changed,
       {"addProduct", "manualPosition", "clearList", "bookDemoStock", "restorePending", "savePending"}},
  };
  for (const Case& c : cases) EXPECT_EQ(EnabledIn(c.state), c.enabled) << c.what;
}

TEST(OrderDialogRules, TheOrderTakesAProductWhileItHasRoomForIt) {
  TestPlatform platform;
  CBestellung order;
  EXPECT_TRUE(rules::CanAddProduct(order, Produkt(kCreme, {.bestellNr = "A", .preis = 10})));
  ASSERT_GE(order.AddPosition(CBestellPosition::CBestellPosition_FromProdukt(
                Produkt(kCreme, {.bestellNr = "A", .preis = 10}), 1)),
            0);
  EXPECT_TRUE(rules::CanAddProduct(
      order, Produkt(kCreme, {.bestellNr = "A", .preis = 10})));  // merged into its position
  EXPECT_FALSE(rules::CanAddProduct(
      order, Produkt(kCreme, {.bestellNr = "A", .preis = 12})));  // the number at another price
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
  set.Produkte.Insert(Produkt(kCreme, {.bestellNr = "A", .preis = 10}));
  CBestellung order;
  ASSERT_GE(order.AddPosition(CBestellPosition::CBestellPosition_FromProdukt(
                Produkt(kCreme, {.bestellNr = "A", .preis = 10}), 3)),
            0);
  rules::BookIntoDemoStock(set, order);
  EXPECT_DOUBLE_EQ(set.Produkte.At(0).GetDemoEinheiten(), 3.0);
  EXPECT_TRUE(folder.Has("pelkpro.dat"));
  EXPECT_TRUE(platform.prompts.Boxes().empty());
  std::vector<CProdukt> shown = {Produkt(kCreme, {.bestellNr = "A", .preis = 10}),
                                 Produkt(kCreme, {.bestellNr = "gone", .preis = 1})};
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

// The dialog acts on the first marked row, and on none without a mark or
// with a mark beyond the rows it holds.
TEST(OrderDialogRules, TheFirstMarkedRowOfTheShownOnesIsActedOn) {
  const struct {
    std::vector<int> marked;
    std::size_t shown;
    int row;
  } cases[] = {
      {{2}, 3, 2}, {{0}, 3, 0}, {{1, 0}, 3, 1}, {{}, 3, -1}, {{3}, 3, -1}, {{0}, 0, -1}, {{-1}, 3, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rules::MarkedRow(c.marked, c.shown), c.row) << c.marked.size() << " marked of " << c.shown;
  }
}

// A row stands for its position wherever the list's sorting shows it; a row
// the order no longer holds, or none marked, stands for none.
TEST(OrderDialogRules, ARowStandsForItsPositionInTheOrder) {
  TestPlatform platform;
  const CBestellung order = OrderOf({"A", "B", "C"});
  std::vector<CBestellPosition> shown = Shown(order);
  std::reverse(shown.begin(), shown.end());
  const std::vector<CBestellPosition> stale = Shown(OrderOf({"X"}));
  struct Case {
    std::span<const CBestellPosition> shown;
    int row;
    std::optional<int> index;
  };
  const Case cases[] = {{shown, 0, 2}, {shown, 2, 0}, {shown, 1, 1},           {shown, -1, std::nullopt},
                        {shown, 3, std::nullopt},     {stale, 0, std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(rules::ShownPositionIndex(order, c.shown, c.row), c.index) << c.row << " of " << c.shown.size();
  }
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

// A product goes in one unit at a time, merged into its own position; the
// same number at another price is refused and the order stays as it was.
TEST(OrderDialogRules, AProductIsAddedOneUnitAtATime) {
  TestPlatform platform;
  CBestellung order = OrderOf({"B"});
  EXPECT_EQ(rules::AddProduct(order, Produkt(kCreme, {.bestellNr = "C", .preis = 10})), 1);
  EXPECT_EQ(rules::AddProduct(order, Produkt(kCreme, {.bestellNr = "A", .preis = 10})), 0);
  EXPECT_EQ(rules::AddProduct(order, Produkt(kCreme, {.bestellNr = "A", .preis = 10})), 0);
  EXPECT_EQ(Numbers(order), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(order.GetPosition(0).GetEinheiten(), 2);
  EXPECT_EQ(order.GetPosition(2).GetEinheiten(), 1);
  EXPECT_EQ(rules::AddProduct(order, Produkt(kCreme, {.bestellNr = "A",
                                                      .preis = 12})), CBestellung::kOtherDetails);
  EXPECT_EQ(order.GetPosition(0).GetEinheiten(), 2);
  EXPECT_DOUBLE_EQ(order.GetPosition(0).GetVK(), 10.0);
}

// A manual position starts with one unit and nothing else, while the order
// has room for another position.
TEST(OrderDialogRules, AManualPositionStartsWithOneUnit) {
  TestPlatform platform;
  CBestellung order = OrderOf({"A"});
  const std::optional<CBestellPosition> position = rules::NewManualPosition(order);
  ASSERT_TRUE(position.has_value());
  EXPECT_EQ(position->GetEinheiten(), 1);
  EXPECT_TRUE(position->GetBestellNr().IsEmpty());
  EXPECT_TRUE(position->GetBezeichnung().IsEmpty());
  EXPECT_DOUBLE_EQ(position->GetVK(), 0.0);
  for (int i = order.GetCount(); i < CBestellung::kMaxPositions - 1; ++i) {
    order.AddPosition(order_samples::Position(CStr::Format("N-%03d", i).c_str(), 1, 1.0));
  }
  EXPECT_TRUE(rules::NewManualPosition(order).has_value());
  order.AddPosition(order_samples::Position("Z", 1, 1.0));
  ASSERT_EQ(order.GetCount(), CBestellung::kMaxPositions);
  EXPECT_FALSE(rules::NewManualPosition(order).has_value());
}

// An edited position takes its place and moves to where its number sorts.
TEST(OrderDialogRules, AnEditedPositionIsSortedIn) {
  TestPlatform platform;
  struct Case {
    const char* what;
    int index;
    const char* number;
    std::vector<std::string> numbers;
    int at;
  };
  const Case cases[] = {
      {"renamed to the end", 0, "D", {"B", "C", "D"}, 2},
      {"renamed to the front", 2, "0", {"0", "A", "B"}, 0},
      {"number kept", 1, "B", {"A", "B", "C"}, 1},
  };
  for (const Case& c : cases) {
    CBestellung order = OrderOf({"A", "B", "C"});
    CBestellPosition edited = order_samples::Position(c.number, 7, 5.0);
    EXPECT_EQ(rules::ReplacePosition(order, c.index, edited), c.at) << c.what;
    EXPECT_EQ(Numbers(order), c.numbers) << c.what;
    EXPECT_EQ(order.GetPosition(c.at).GetEinheiten(), 7) << c.what;
  }
}

// A long signature path shows its end behind "...".
TEST(OrderDialogRules, TheSignatureTipCutsALongPath) {
  const std::string path78 = "/" + std::string(72, 'a') + "/.bmp";
  const std::string path79 = "/b" + path78.substr(1);
  ASSERT_EQ(path78.size(), 78U);
  ASSERT_EQ(path79.size(), 79U);
  struct Case {
    std::string path;
    std::string tip;
  };
  const Case cases[] = {
      {"", ""},
      {path78, path78},
      {path79, "..." + path79.substr(4)},
      {"/home/anna/" + std::string(100, 'x') + ".bmp", "..." + std::string(71, 'x') + ".bmp"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::SignatureTip(CStr::FromBytes(c.path)).Bytes(), c.tip) << c.path;
  }
}

// Only a double click with the left or the right button acts on a row.
TEST(OrderDialogRules, ADoubleClickWithEitherButtonActsOnTheRow) {
  struct Case {
    ListButton button;
    bool doubleClick;
    bool acts;
  };
  const Case cases[] = {
      {ListButton::kLeft, true, true},    {ListButton::kRight, true, true},
      {ListButton::kOther, true, false},  {ListButton::kLeft, false, false},
      {ListButton::kRight, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ActsOnRow(c.button, c.doubleClick), c.acts)
        << static_cast<int>(c.button) << " " << c.doubleClick;
  }
}

// The billing month shows only a month of the list; a choice read back keeps
// the order's code while nothing is chosen.
TEST(OrderDialogRules, TheHeadersChoicesShowAndKeepTheirCodes) {
  struct Shown {
    int month;
    int shown;
  };
  for (const Shown& c : {Shown{0, 0}, Shown{11, 11}, Shown{12, -1}, Shown{-1, -1}, Shown{40, -1}}) {
    EXPECT_EQ(rules::ShownMonth(c.month, 12), c.shown) << c.month;
  }
  struct Taken {
    int chosen;
    std::int32_t kept;
    std::int32_t taken;
  };
  for (const Taken& c : {Taken{2, 0, 2}, Taken{0, 5, 0}, Taken{-1, 5, 5}, Taken{-1, 99, 99}}) {
    EXPECT_EQ(rules::TakenChoice(c.chosen, c.kept), c.taken) << c.chosen << " " << c.kept;
  }
}

// The demo stock opens on the marked product; a printout that went through
// offers to book the order, one that did not asks nothing.
TEST(OrderDialogRules, TheDemoStockFollowsTheMarkedProductAndThePrintout) {
  TestPlatform platform;
  const std::vector<CProdukt> products = {Produkt(kCreme, {.bestellNr = "A", .preis = 10}),
                                          Produkt(kCreme, {.bestellNr = "B", .preis = 12})};
  struct Case {
    int row;
    const char* number;
  };
  for (const Case& c : {Case{0, "A"}, Case{1, "B"}, Case{-1, ""}, Case{2, ""}}) {
    EXPECT_EQ(rules::DemoStockPreselection(products, c.row).ToUtf8(), c.number) << c.row;
  }
  EXPECT_TRUE(rules::DemoStockPreselection({}, 0).IsEmpty());
  EXPECT_TRUE(rules::OffersBookingAfterPrint(true));
  EXPECT_FALSE(rules::OffersBookingAfterPrint(false));
}
