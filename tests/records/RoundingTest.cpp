#include "records/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <random>
#include <vector>

#include "text/Comparison.h"

TEST(Comparison, ThreeWayAndOperatorTests) {
  EXPECT_EQ(CompareInt(3, 5), -1);
  EXPECT_EQ(CompareInt(5, 3), 1);
  EXPECT_EQ(CompareShort(7, 7), 0);
  EXPECT_EQ(CompareChar(-1, 1), -1);
  EXPECT_EQ(CompareUChar(200, 100), 1);
  EXPECT_EQ(CompareDouble(2.5, 2.5), 0);
  EXPECT_EQ(CompareFloat(1.5f, 2.5f), -1);
  EXPECT_EQ(MinInt(4, 4), 4);
  EXPECT_EQ(MinInt(-4, 4), -4);

  // a = b = 5 under every code.
  const bool expected[] = {false, true, false, false, true, false, true, false};
  for (int op = 0; op <= 7; ++op) {
    EXPECT_EQ(MatchInt(5, op, 5), expected[op]) << op;
    EXPECT_EQ(MatchDouble(5.0, op, 5.0), expected[op]) << op;
  }
  EXPECT_TRUE(MatchInt(3, kOpLess, 5));
  EXPECT_TRUE(MatchInt(3, kOpNotEqual, 5));
  EXPECT_TRUE(MatchDouble(6.5, kOpGreater, 5));
  EXPECT_FALSE(MatchInt(3, 99, 5));
}

TEST(Rounding, HalvesRoundAwayFromZero) {
  struct Case {
    double x;
    int n;
    double expected;
  };
  const Case cases[] = {
      {2.675, 2, 2.68},  {-2.675, 2, -2.68}, {1.005, 2, 1.01}, {0.285, 2, 0.29},
      {-0.004, 2, 0.0},  {2.5, 0, 3.0},      {-2.5, 0, -3.0},  {1.2345, 3, 1.235},
      {12.5, 2, 12.5},   {0.0, 2, 0.0},      {-1.005, 2, -1.01},
      {30000000.125, 2, 30000000.13},  // beyond the old 32-bit limit of hundredths
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(Round(c.x, c.n), c.expected) << c.x << " to " << c.n;
  }
  EXPECT_FALSE(std::signbit(Round(-0.004, 2)));
}

TEST(Rounding, ValuesBeyondExactRangeOrNotFiniteStayUnchanged) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Round(inf, 2), inf);
  EXPECT_TRUE(std::isnan(Round(std::nan(""), 2)));
  EXPECT_EQ(Round(1e300, 2), 1e300);
  EXPECT_EQ(Round(1.7e308, 2), 1.7e308);
  EXPECT_EQ(Round(1e14 + 0.3, 2), 1e14 + 0.3);  // scaled beyond 2^53
}

TEST(Rounding, TruncateReadsTheSixDecimalText) {
  struct Case {
    double x;
    std::int32_t expected;
  };
  const Case cases[] = {
      {-0.9, 0},
      {2.9999999, 3},
      {100.99999999999999, 101},
      {7.5, 7},
      {-7.5, -7},
      {3e9, std::numeric_limits<std::int32_t>::max()},
      {-3e9, std::numeric_limits<std::int32_t>::min()},
      {1e300, std::numeric_limits<std::int32_t>::max()},
  };
  for (const Case& c : cases) EXPECT_EQ(Truncate(c.x), c.expected) << c.x;
  EXPECT_EQ(Truncate(std::nan("")), 0);
}

// The integer part of the "%f" text, as the program once read it.
std::int64_t IntegerOfSixDecimalText(double x) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%f", x);
  return std::strtoll(buffer, nullptr, 10);
}

// Truncation and rounding take the integer part of the six-decimal text
// without making the text; they must agree with it on both sides of the
// bound where the fraction rounds up to the next integer.
TEST(Rounding, IntegerPartAgreesWithTheSixDecimalText) {
  std::vector<double> values;
  for (const double whole : {0.0, 1.0, 2.0, 99.0, 12345.0, 2147483646.0, 4503599627370495.0}) {
    for (const double fraction : {0.9999995, 0.999999, 0.9999994999999, 0.49999995, 0.5, 0.0}) {
      double x = whole + fraction;
      for (int step = 0; step < 4; ++step) x = std::nextafter(x, 0.0);
      for (int step = 0; step < 8; ++step) {
        values.push_back(x);
        values.push_back(-x);
        x = std::nextafter(x, 1e300);
      }
    }
  }
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int i = 0; i < 20000; ++i) {
    const double magnitude = std::pow(10.0, unit(random) * 15.0 - 3.0);
    values.push_back((unit(random) - 0.5) * 2.0 * magnitude);
  }
  for (const double x : values) {
    const std::int64_t text = IntegerOfSixDecimalText(x);
    if (text >= INT32_MIN && text <= INT32_MAX) {
      ASSERT_EQ(Truncate(x), text) << std::setprecision(17) << x;
    }
    for (const int n : {0, 2}) {
      const double scaled = x * std::pow(10.0, n);
      if (std::fabs(scaled) >= 9007199254740992.0) continue;
      const double t = x >= 0 ? scaled + 0.5 : scaled - 0.5;
      const double expected = static_cast<double>(IntegerOfSixDecimalText(t)) / std::pow(10.0, n);
      ASSERT_EQ(Round(x, n), expected) << std::setprecision(17) << x << " to " << n;
    }
  }
}

TEST(Rounding, TextToIntFollowsTheRuntimeRule) {
  struct Case {
    const char* text;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"12", 12},         {"  -7x", -7},       {"+5", 5},
      {"abc", 0},         {"", 0},             {"12,5", 12},
      {"- 3", 0},         {"99999999999", std::numeric_limits<std::int32_t>::max()},
      {"-99999999999", std::numeric_limits<std::int32_t>::min()},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToInt(c.text), c.expected) << c.text;
}

TEST(Rounding, AmountsAndConversion) {
  EXPECT_DOUBLE_EQ(RoundAmount(3, 19.99), 59.97);
  EXPECT_DOUBLE_EQ(RoundAmount(1.5, 0.67), 1.01);

  double amount = 100.0;
  ConvertAmount(&amount, 1.0, 13.7603);  // schilling to euro
  EXPECT_DOUBLE_EQ(amount, 7.27);
  double unchanged = 55.5;
  ConvertAmount(&unchanged, 1.0, 0.0);
  EXPECT_EQ(unchanged, 55.5);
  ConvertAmount(&unchanged, std::numeric_limits<double>::infinity(), 1.0);
  EXPECT_EQ(unchanged, 55.5);
  ConvertAmount(nullptr, 1.0, 1.0);
}

TEST(Rounding, PercentAndIncrease) {
  struct Case {
    double a;
    double b;
    double percent;
    double increase;
  };
  const Case cases[] = {
      {50, 200, 0.25, -75},
      {5000, 200, 25, 2400},
      {1, 3, 0.33, -66.67},
      {2, 3, 0.67, -33.33},
      {-2, 3, -0.67, -166.67},
      {150, 100, 1.5, 50},
      {50, 100, 0.5, -50},
      {5, -10, 0, -150},  // a negative base counts; the percent of it is 0
      {12.5, 12.5, 1, 0},
      {0, 0, 0, 0},
      {5, 0, 0, kIncreaseMarker},
      {-5, 0, 0, kIncreaseMarker},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(CalcPercent(c.a, c.b), c.percent) << c.a << "/" << c.b;
    EXPECT_DOUBLE_EQ(CalcIncrease(c.a, c.b), c.increase) << c.a << "/" << c.b;
  }
  EXPECT_EQ(CalcPercent(1, std::nan("")), 0);
}
