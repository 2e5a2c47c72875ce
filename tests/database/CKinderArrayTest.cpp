#include <gtest/gtest.h>

#include "RecordBuilders.h"
#include "database/slots/CKinderArray.h"
#include "platform/TestPlatform.h"

namespace {

using test_records::Kind;

const test_records::KindFields kBerger{.kindNachname = "Berger"};

// Five children of three parents; two are customers themselves (10007 twice:
// a damaged database may hold a number twice, the check reports it).
class CKinderArrayTest : public ::testing::Test {
 protected:
  CKinderArrayTest() {
    for (const CKinder& child :
         {Kind(kBerger, {.kundenNr = 10003, .kundenStatus = 4, .kindVorname = "Lea"}),
          Kind(kBerger,
               {.kundenNr = 10001, .kundenStatus = 1, .kindKundenNr = 10007, .kindVorname = "Tim"}),
          Kind(kBerger, {.kundenNr = 10001, .kundenStatus = 1, .kindVorname = "Anna"}),
          Kind(kBerger,
               {.kundenNr = 10002, .kundenStatus = 2, .kindKundenNr = 10009, .kindVorname = "Max"}),
          Kind(kBerger, {.kundenNr = 10001,
                        .kundenStatus = 1,
                        .kindKundenNr = 10007,
                        .kindVorname = "Ben"})}) {
      kinder.Insert(child);
    }
  }

  TestPlatform platform;
  CKinderArray kinder;
};

}  // namespace

TEST_F(CKinderArrayTest, ChildrenLieByParentAndFirstName) {
  const char* expected[] = {"Anna", "Ben", "Tim", "Max", "Lea"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(kinder.At(i).GetKindVorname().Bytes(), expected[i]);
  EXPECT_EQ(kinder.FindFirstByKey(10001), 0);
  EXPECT_EQ(kinder.CountRecordsByKey(10001), 3);
  EXPECT_EQ(
      kinder.FindEqualRecord(Kind(
          kBerger,
          {.kundenNr = 10001, .kundenStatus = 1, .kindKundenNr = 10007, .kindVorname = "Tim"})),
      2);
}

TEST_F(CKinderArrayTest, CountsByOwnNumberAndByFilter) {
  EXPECT_EQ(kinder.CountByOwnKundenNr(10007), 2);
  EXPECT_EQ(kinder.CountByOwnKundenNr(10009), 1);
  EXPECT_EQ(kinder.CountByOwnKundenNr(10001), 0);

  struct Case {
    int mode;
    int mask;
    int count;
  };
  const Case cases[] = {
      {CKinderArray::kOhneKundenNr, 0xFFFF, 2},
      {CKinderArray::kMitKundenNr, 0xFFFF, 3},
      {2, 0xFFFF, 5},
      {-1, 0xFFFF, 5},
      {CKinderArray::kMitKundenNr, 1, 2},
      {CKinderArray::kOhneKundenNr, 4, 1},
      {2, 2 | 4, 2},
      {2, 8, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kinder.CountFiltered(c.mode, c.mask), c.count) << c.mode << " " << c.mask;
  }
}

TEST_F(CKinderArrayTest, RenumberingTheOwnNumber) {
  EXPECT_TRUE(kinder.RenumberOwnNumber(10007, 10008));
  EXPECT_FALSE(kinder.RenumberOwnNumber(10007, 10008));
  EXPECT_EQ(kinder.CountByOwnKundenNr(10008), 2);
  EXPECT_EQ(kinder.At(1).GetKindVorname().Bytes(), "Ben");  // not a sort key: order kept

  // A deleted customer's children become children without a number ...
  EXPECT_TRUE(kinder.RenumberOwnNumber(10009, 0));
  EXPECT_EQ(kinder.CountByOwnKundenNr(0), 3);
  // ... but 0 is no customer number: those children are never renumbered.
  EXPECT_FALSE(kinder.RenumberOwnNumber(0, 10010));
  EXPECT_EQ(kinder.CountByOwnKundenNr(10010), 0);
}

TEST_F(CKinderArrayTest, CopyRecordAtChecksTheIndex) {
  EXPECT_EQ(kinder.CopyRecordAt(2).GetKindVorname().Bytes(), "Tim");
  for (int index : {-1, 5, 49, 50}) {
    EXPECT_TRUE(kinder.CopyRecordAt(index).IsEqual(CKinder())) << index;
  }
  EXPECT_TRUE(CKinderArray().CopyRecordAt(0).IsEqual(CKinder()));
}
