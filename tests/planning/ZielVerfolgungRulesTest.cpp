#include "planning/ZielVerfolgungRules.h"

#include <gtest/gtest.h>

#include "records/Rounding.h"

namespace {

namespace rules = ziel_verfolgung_rules;
using L = ToleranceLevel;

// Green while on course within the tolerance (or without any shortfall),
// red when ahead of the plan by more, yellow when behind it by more.
TEST(ZielVerfolgungRules, TheLevelFollowsTheDeviationAroundTheTolerance) {
  struct Case {
    double shortfall;
    double deviation;
    L level;
  };
  const Case cases[] = {
      {0.0, 80.0, L::kGreen},      // no shortfall at all
      {0.0, -80.0, L::kGreen},
      {5.0, 10.0, L::kGreen},      // exactly the tolerance
      {5.0, 10.01, L::kRed},       // ahead by more
      {-5.0, -10.0, L::kGreen},
      {-5.0, -10.01, L::kYellow},  // behind by more
      {-0.01, -3.0, L::kGreen},
      {50.0, kIncreaseMarker - 100.0, L::kRed},  // achieved without a plan
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::LevelOf(c.shortfall, c.deviation, 10), c.level)
        << c.shortfall << " / " << c.deviation;
  }
  EXPECT_EQ(rules::LevelOf(5.0, 1.5, 1), L::kRed);
  EXPECT_EQ(rules::LevelOf(-5.0, -25.5, 25), L::kYellow);
}

TEST(ZielVerfolgungRules, ATypedToleranceStaysWithinOneToTwentyFive) {
  struct Case {
    int typed;
    int kept;
  };
  for (const Case c : {Case{-9, 1}, Case{0, 1}, Case{1, 1}, Case{17, 17}, Case{25, 25},
                       Case{26, 25}, Case{99, 25}}) {
    EXPECT_EQ(rules::ClampTolerance(c.typed), c.kept) << c.typed;
  }
}

}  // namespace
