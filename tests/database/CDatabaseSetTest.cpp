#include "database/set/CDatabaseSet.h"

#include <gtest/gtest.h>

#include "platform/TestPlatform.h"

TEST(CDatabaseSet, ANewSetHasEightEmptySlotsAndTheDefaultSettings) {
  TestPlatform platform;
  CDatabaseSet set;
  EXPECT_EQ(set.Kunden.GetAllocated() + set.Produkte.GetAllocated() + set.Umsaetze.GetAllocated() +
                set.Gruppen.GetAllocated() + set.Kinder.GetAllocated() +
                set.Termine.GetAllocated() + set.Urlaube.GetAllocated() +
                set.ZielPlaene.GetAllocated(),
            0);
  EXPECT_EQ(set.Umsaetze.GetCount(), 0);
  EXPECT_EQ(set.BzrMode, 5);
  EXPECT_EQ(set.GJMonat, 1);
  EXPECT_EQ(set.Umsaetze.GetSortKeys(), CSortKeys(1, 6, 11, 1, 1, -1));
  EXPECT_EQ(set.ZielPlaene.GetSortKeys(), CSortKeys(2, 1, 10, 1, 1, 1));
}

TEST(CDatabaseSet, SettingsOutOfRangeFallBackToTheirDefaults) {
  struct Case {
    int bzrMode;
    int gjMonat;
    int expectedMode;
    int expectedMonth;
  };
  const Case cases[] = {{3, 4, 3, 4}, {0, 12, 0, 12}, {6, 1, 6, 1}, {7, 13, 5, 1}, {-1, 0, 5, 1}};
  for (const Case& c : cases) {
    TestPlatform platform;
    platform.profile.WriteInt("Setting", "BzrMode", c.bzrMode);
    platform.profile.WriteInt("Setting", "GJMonat", c.gjMonat);
    platform.profile.WriteInt("DatFilter", "DaltModus", 3);
    CDatabaseSet set;
    EXPECT_EQ(set.BzrMode, c.expectedMode) << c.bzrMode;
    EXPECT_EQ(set.GJMonat, c.expectedMonth) << c.gjMonat;
    EXPECT_EQ(set.DatFilter.GetDaltModus(), 3);
  }
}

TEST(CDatabaseSet, SlotsKeepTheirOrderNewestFirst) {
  TestPlatform platform;
  CDatabaseSet set;
  CTermin older;
  older.SetKundenNr(10001);
  older.SetDatum(CDatum(2024, 3, 1, 10, 0, 0));
  CTermin newer = older;
  newer.SetDatum(CDatum(2025, 1, 5, 9, 0, 0));
  CTermin other = older;
  other.SetKundenNr(10000);
  for (const CTermin& t : {older, other, newer}) set.Termine.Insert(t);
  ASSERT_EQ(set.Termine.GetCount(), 3);
  EXPECT_EQ(set.Termine.At(0).GetKundenNr(), 10000);
  EXPECT_EQ(set.Termine.At(1).GetDatum(), newer.GetDatum());
  EXPECT_EQ(set.Termine.At(2).GetDatum(), older.GetDatum());
  EXPECT_EQ(set.Termine.GetAllocated(), 50);
}
