#include "orders/DemoStockSteps.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoStockSteps, ToCentsRoundsToTheNearestHundredth) {
  struct Case {
    double units;
    std::int64_t cents;
  };
  const Case cases[] = {{2.30, 230}, {0.29, 29}, {-1.15, -115}, {0.004, 0}, {9999.99, 999999}};
  for (const Case& c : cases) EXPECT_EQ(demo_stock::ToCents(c.units), c.cents) << c.units;
}

// A step goes to the next multiple of its size in its direction, from
// above and below zero alike.
TEST(DemoStockSteps, StepChangeReachesTheNextMultipleInTheStepsDirection) {
  struct Case {
    std::int64_t cents;
    int step;
    std::int64_t change;
  };
  const Case cases[] = {
      {250, 100, 50},  {250, -100, -50}, {-50, 100, 50},  {-50, -100, -50}, {-250, 100, 50},
      {-250, -100, -50}, {300, 100, 100}, {300, -100, -100}, {0, -10, -10},  {1, 1, 1},
      {7, 10, 3},      {7, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(demo_stock::StepChange(c.cents, c.step), c.change) << c.cents << " " << c.step;
  }
}

}  // namespace
