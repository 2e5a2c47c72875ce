#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "RecordBuilders.h"
#include "database/slots/CGruppeArray.h"
#include "platform/TestPlatform.h"

namespace {

using test_records::Gruppe;

CGruppeArray Gruppen(std::initializer_list<short> numbers) {
  CGruppeArray gruppen;
  for (short n : numbers) gruppen.Insert(Gruppe(n));
  return gruppen;
}

}  // namespace

TEST(CGruppeArray, FindsAGroupByItsNumber) {
  TestPlatform platform;
  const CGruppeArray gruppen = Gruppen({300, 2, 1, 4});
  struct Case {
    short number;
    int index;
  };
  const Case cases[] = {{1, 0}, {2, 1}, {4, 2}, {300, 3}, {3, -1}, {0, -1}, {-1, -1}, {301, -1}};
  for (const Case& c : cases) EXPECT_EQ(gruppen.FindByNumber(c.number), c.index) << c.number;
  EXPECT_EQ(CGruppeArray().FindByNumber(1), -1);
}

TEST(CGruppeArray, NewNumbersFillTheFirstGapFromOne) {
  TestPlatform platform;
  struct Case {
    std::vector<short> numbers;
    int expected;
  };
  const Case cases[] = {
      {{1, 2, 4}, 3}, {{}, 1}, {{2}, 1}, {{3, 1, 2}, 4}, {{1, 5, 9}, 2},
  };
  for (const Case& c : cases) {
    CGruppeArray gruppen;
    for (short n : c.numbers) gruppen.Insert(Gruppe(n));
    EXPECT_EQ(gruppen.NextFreeNumber(), c.expected) << c.numbers.size();
    EXPECT_EQ(gruppen.NewGruppe(nullptr).GetGruppenNr(), c.expected);
    EXPECT_EQ(gruppen.GetCount(), static_cast<int>(c.numbers.size()));  // left unchanged
  }
}

TEST(CGruppeArray, ANewGroupIsEmptyOrACopyWithoutStatistics) {
  TestPlatform platform;
  const CGruppeArray gruppen = Gruppen({1, 2, 4});
  CGruppe source = Gruppe(2);
  source.SetStatus(2);
  source.SetUmsatzBzr1(150);
  source.SetTerminAnzahlBzr2(6);
  source.SetKundenSteig(25);

  const CGruppe copy = gruppen.NewGruppe(&source);
  CGruppe expected = source;
  expected.ClearStatistics();
  expected.SetGruppenNr(3);
  EXPECT_TRUE(copy.IsEqual(expected));
  EXPECT_EQ(copy.GetName().Bytes(), "Gruppe 2");
  EXPECT_EQ(copy.GetUmsatzBzr1(), 0);

  CGruppe empty;
  empty.SetStatus(1);
  empty.SetGruppenNr(3);
  EXPECT_TRUE(gruppen.NewGruppe(nullptr).IsEqual(empty));
}

TEST(CGruppeArray, IsFullAt9999Groups) {
  TestPlatform platform;
  struct Case {
    int count;
    bool full;
  };
  const Case cases[] = {{0, false}, {9998, false}, {9999, true}};
  for (const Case& c : cases) {
    CGruppeArray gruppen;
    gruppen.Adopt(std::vector<CGruppe>(9999), c.count);
    EXPECT_EQ(gruppen.IsFull(), c.full) << c.count;
  }
}
