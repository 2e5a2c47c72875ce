#include "orders/BestellPositionRules.h"

#include <gtest/gtest.h>

#include <string>

#include "OrderCoreSamples.h"
#include "OrderSamples.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"

namespace rules = bestell_position_rules;
using order_samples::Position;

// A changed number may be no product's, in any case, and no position's of
// the order, exactly; OK wants that and a valid position.
TEST(BestellPositionRules, ANumberTakenByAProductOrAPositionRefusesOk) {
  TestPlatform platform;
  CDatabaseSet set;
  set.Produkte.Insert(test_records::Produkt(order_core_samples::kCreme, {.bestellNr = "P-1",
                                                                         .preis = 10}));
  set.Produkte.Insert(test_records::Produkt(order_core_samples::kCreme, {.bestellNr = "P-2",
                                                                         .preis = 10}));
  const CBestellung order = order_samples::ValidOrder();  // positions B-200 and A-100
  struct Case {
    const char* initial;
    const char* number;
    bool free;
  };
  const Case cases[] = {
      {"", "NEU-1", true},      {"", "P-1", false},       {"", "p-2", false},
      {"", "A-100", false},     {"", "a-100", true},      {"A-100", "A-100", true},
      {"A-100", "B-200", false}, {"A-100", "A-101", true}, {"P-1", "P-1", true},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.initial) + " -> " + c.number;
    const PositionCheck check =
        rules::Check(set.Produkte, order, CStr(c.initial), Position(c.number, 1, 5.0));
    EXPECT_EQ(check.numberFree, c.free) << what;
    EXPECT_EQ(check.okEnabled, c.free) << what;
  }
  // A free number with an invalid position: no warning, no OK.
  const PositionCheck none = rules::Check(set.Produkte, order, CStr(), Position("NEU-1", 0, 5.0));
  EXPECT_TRUE(none.numberFree);
  EXPECT_FALSE(none.okEnabled);
}
