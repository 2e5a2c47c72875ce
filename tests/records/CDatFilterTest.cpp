#include "records/CDatFilter.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/TestPlatform.h"

namespace {
const char* const kSection = "DatFilter";
}

TEST(CDatFilter, DefaultsCountFromTheCurrentYear) {
  const CDatFilter filter(2026);
  EXPECT_EQ(filter.GetKunFilter(), 31);
  EXPECT_EQ(filter.GetProFilter(), 1);
  EXPECT_EQ(filter.GetGrpFilter(), 1);
  EXPECT_EQ(filter.GetTerFilter(), 7);
  EXPECT_EQ(filter.GetZplFilter(), 3);
  EXPECT_EQ(filter.GetDaltModus(), 1);
  EXPECT_EQ(filter.GetKinderModus(), 0);

  struct Case {
    int from, to;
    const char* text;
  };
  const Case selectors[] = {
      {2026, 2704, "Daten ab dem 01.01.2026"},  {2025, 2704, "Daten ab dem 01.01.2025"},
      {2024, 2704, "Daten ab dem 01.01.2024"},  {2023, 2704, "Daten ab dem 01.01.2023"},
      {1796, 2022, "Daten vor dem 01.01.2023"}, {1796, 2704, "Alle Daten"},
  };
  for (int i = 0; i < CDatFilter::kSelectorCount; ++i) {
    EXPECT_EQ(filter.GetFromYear(i), selectors[i].from) << i;
    EXPECT_EQ(filter.GetToYear(i), selectors[i].to) << i;
    EXPECT_EQ(filter.GetText(i).ToUtf8(), selectors[i].text) << i;
  }
  // -1 stands for the current selector; numbers beyond the table for all data.
  EXPECT_EQ(filter.GetText(-1).ToUtf8(), "Daten ab dem 01.01.2025");
  EXPECT_EQ(filter.GetFromYear(-1), 2025);
  EXPECT_EQ(filter.GetText(6).ToUtf8(), "Alle Daten");
  EXPECT_EQ(filter.GetToYear(99), 2704);
}

TEST(CDatFilter, TheDefaultConstructorTakesTheYearFromTheClock) {
  TestPlatform platform;
  platform.clock.Set({2031, 12, 31, 23, 59, 59});
  const CDatFilter filter;
  EXPECT_EQ(filter, CDatFilter(2031));
  EXPECT_EQ(filter.GetText(4).ToUtf8(), "Daten vor dem 01.01.2028");
}

TEST(CDatFilter, AgeSelectors) {
  const CDatFilter filter(2026);
  struct Case {
    CDatum date;
    int selector;
    bool expected;
  };
  const Case cases[] = {
      {CDatum(2026, 1, 1), 0, true},    {CDatum(2025, 12, 31), 0, false},
      {CDatum(2025, 1, 1), -1, true},   {CDatum(2024, 12, 31), -1, false},
      {CDatum(2023, 1, 1), 3, true},    {CDatum(2023, 1, 1), 4, false},
      {CDatum(2022, 12, 31), 4, true},  {CDatum(1796, 1, 1), 4, true},
      {CDatum(1795, 12, 31), 5, false}, {CDatum(2704, 12, 31), 5, true},
      {CDatum(2030, 6, 1), 0, true},    {CDatum(), 5, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(filter.IsInAgeSelector(c.date, c.selector), c.expected)
        << c.date.Format("%d.%m.%Y").ToUtf8() << " selector " << c.selector;
  }
}

TEST(CDatFilter, SettersKeepTheValueWhenOutOfRange) {
  CDatFilter filter(2026);
  EXPECT_TRUE(filter.SetKunFilter(16383));
  EXPECT_FALSE(filter.SetKunFilter(16384));
  EXPECT_FALSE(filter.SetProFilter(4));
  EXPECT_TRUE(filter.SetTerFilter(15));
  EXPECT_FALSE(filter.SetZplFilter(-1));
  EXPECT_TRUE(filter.SetDaltModus(5));
  EXPECT_FALSE(filter.SetDaltModus(6));
  EXPECT_TRUE(filter.SetKinderModus(2));
  EXPECT_FALSE(filter.SetKinderModus(3));
  EXPECT_EQ(filter.GetKunFilter(), 16383);
  EXPECT_EQ(filter.GetProFilter(), 1);
  EXPECT_EQ(filter.GetTerFilter(), 15);
  EXPECT_EQ(filter.GetZplFilter(), 3);
  EXPECT_EQ(filter.GetDaltModus(), 5);
  EXPECT_EQ(filter.GetKinderModus(), 2);
}

TEST(CDatFilter, ProfileRoundTripStoresOnlyMasksAndSelector) {
  TestPlatform platform;
  CDatFilter saved(2026);
  saved.SetKunFilter(8192 + 4);
  saved.SetProFilter(3);
  saved.SetGrpFilter(2);
  saved.SetTerFilter(8);
  saved.SetZplFilter(4);
  saved.SetDaltModus(4);
  saved.SetKinderModus(1);
  saved.Save(kSection);
  EXPECT_EQ(platform.profile.Count(), 6);
  EXPECT_EQ(platform.profile.GetInt(kSection, "KunFilter", -1), 8196);
  EXPECT_EQ(platform.profile.GetInt(kSection, "DaltModus", -1), 4);

  // After a restart in a later year the selector keeps its number and its
  // years move; the children mode starts again at 0.
  CDatFilter loaded(2027);
  loaded.Load(kSection);
  EXPECT_EQ(loaded.GetKunFilter(), 8196);
  EXPECT_EQ(loaded.GetProFilter(), 3);
  EXPECT_EQ(loaded.GetGrpFilter(), 2);
  EXPECT_EQ(loaded.GetTerFilter(), 8);
  EXPECT_EQ(loaded.GetZplFilter(), 4);
  EXPECT_EQ(loaded.GetDaltModus(), 4);
  EXPECT_EQ(loaded.GetKinderModus(), 0);
  EXPECT_EQ(loaded.GetText(-1).ToUtf8(), "Daten vor dem 01.01.2024");
}

TEST(CDatFilter, ADamagedOrMissingValueKeepsThePreviousOne) {
  struct Case {
    const char* name;
    int stored;
  };
  const Case damaged[] = {
      {"KunFilter", 16384}, {"KunFilter", -1}, {"ProFilter", 4}, {"GrpFilter", 7},
      {"TerFilter", 16},    {"ZplFilter", 8},  {"DaltModus", 6}, {"DaltModus", -1},
  };
  for (const Case& c : damaged) {
    TestPlatform platform;
    CDatFilter good(2026);
    good.SetKunFilter(3);
    good.SetProFilter(2);
    good.SetGrpFilter(3);
    good.SetTerFilter(1);
    good.SetZplFilter(7);
    good.SetDaltModus(2);
    good.Save(kSection);
    platform.profile.WriteInt(kSection, c.name, c.stored);

    CDatFilter loaded(2026);
    loaded.SetKunFilter(5);
    loaded.SetProFilter(0);
    loaded.SetGrpFilter(0);
    loaded.SetTerFilter(2);
    loaded.SetZplFilter(1);
    loaded.SetDaltModus(3);
    CDatFilter expected = good;
    const std::string name = c.name;
    if (name == "KunFilter") expected.SetKunFilter(5);
    if (name == "ProFilter") expected.SetProFilter(0);
    if (name == "GrpFilter") expected.SetGrpFilter(0);
    if (name == "TerFilter") expected.SetTerFilter(2);
    if (name == "ZplFilter") expected.SetZplFilter(1);
    if (name == "DaltModus") expected.SetDaltModus(3);
    loaded.Load(kSection);
    EXPECT_EQ(loaded, expected) << c.name << " = " << c.stored;
  }

  TestPlatform platform;  // nothing stored at all
  CDatFilter untouched(2026);
  untouched.SetDaltModus(5);
  CDatFilter loaded = untouched;
  loaded.Load(kSection);
  EXPECT_EQ(loaded, untouched);
}
