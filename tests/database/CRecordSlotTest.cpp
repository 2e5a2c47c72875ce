#include "database/CRecordSlot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/TestPlatform.h"
#include "records/CUrlaub.h"

namespace {

CUrlaub Vacation(int customer, int year, const char* destination) {
  CUrlaub u;
  u.SetKundenNr(customer);
  u.SetAbreise(CDatum(year, 7, 1));
  u.SetRueckkunft(CDatum(year, 7, 14));
  u.SetReiseziel(CStr(destination));
  return u;
}

// Customers 10001 (three vacations), 10002 (one), 10005 (one), sorted as the
// vacation database: by customer, departure newest first.
CRecordSlot<CUrlaub> Vacations() {
  CRecordSlot<CUrlaub> slot(CSortKeys(1, 6, 0, 1, -1, 1));
  for (const CUrlaub& u : {Vacation(10005, 2020, "Rom"), Vacation(10001, 2021, "Wien"),
                           Vacation(10002, 2022, "Graz"), Vacation(10001, 2023, "Linz"),
                           Vacation(10001, 2019, "Bled")}) {
    slot.Insert(u);
  }
  return slot;
}

}  // namespace

TEST(CRecordSlot, RunsOfOneCustomerAreFoundFromTheirFirstRecord) {
  TestPlatform platform;
  const CRecordSlot<CUrlaub> slot = Vacations();
  struct Case {
    int key;
    int first;
    int count;
  };
  const Case cases[] = {{10001, 0, 3}, {10002, 3, 1}, {10005, 4, 1}, {10003, -1, 0}, {9999, -1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(slot.FindFirstByKey(c.key), c.first) << c.key;
    EXPECT_EQ(slot.CountRecordsByKey(c.key), c.count) << c.key;
  }
  EXPECT_EQ(slot.At(0).GetReiseziel().Bytes(), "Linz");  // newest first
  EXPECT_EQ(slot.FindEqualRecord(Vacation(10001, 2019, "Bled")), 2);
  EXPECT_EQ(slot.FindEqualRecord(Vacation(10001, 2019, "Bad Ischl")), -1);
  const CRecordSlot<CUrlaub> empty(CSortKeys(1, 6, 0, 1, -1, 1));
  EXPECT_EQ(empty.FindFirstByKey(10001), -1);
}

TEST(CRecordSlot, RenumberingAndDeletingARunKeepTheOrder) {
  TestPlatform platform;
  CRecordSlot<CUrlaub> slot = Vacations();
  EXPECT_TRUE(slot.RenumberKey(10001, 10004));
  EXPECT_FALSE(slot.RenumberKey(10001, 10006));
  EXPECT_EQ(slot.FindFirstByKey(10004), 1);
  EXPECT_EQ(slot.CountRecordsByKey(10004), 3);
  EXPECT_EQ(slot.At(4).GetKundenNr(), 10005);

  EXPECT_TRUE(slot.DeleteAllWithKey(10004));
  EXPECT_FALSE(slot.DeleteAllWithKey(10004));
  ASSERT_EQ(slot.GetCount(), 2);
  EXPECT_EQ(slot.At(1).GetKundenNr(), 10005);
  EXPECT_EQ(slot.GetAllocated(), 50);  // deleting only lowers the count
}

TEST(CRecordSlot, GrowsByFiftyAndReplacesInOrder) {
  TestPlatform platform;
  CRecordSlot<CUrlaub> slot(CSortKeys(1, 6, 0, 1, -1, 1));
  for (int i = 0; i < 51; ++i) slot.Insert(Vacation(10000 + (i * 37) % 51, 2020, "X"));
  EXPECT_EQ(slot.GetCount(), 51);
  EXPECT_EQ(slot.GetAllocated(), 100);
  for (int i = 1; i < 51; ++i) EXPECT_LE(slot.At(i - 1).GetKundenNr(), slot.At(i).GetKundenNr());

  EXPECT_TRUE(slot.ReplaceAt(0, Vacation(99999, 2020, "Ende")));
  EXPECT_EQ(slot.At(50).GetKundenNr(), 99999);
  EXPECT_FALSE(slot.ReplaceAt(51, Vacation(10000, 2020, "X")));
  EXPECT_FALSE(slot.RemoveAt(50, 2));
  EXPECT_TRUE(slot.RemoveAt(50, 1));
  EXPECT_EQ(slot.GetCount(), 50);
}

// Inserting and replacing move a record to its place when the others are in
// strict order; whatever the records, the result must be the order the full
// sort gives from the same start, record for record.
TEST(CRecordSlot, InsertAndReplaceGiveWhatTheFullSortGives) {
  TestPlatform platform;
  const CSortKeys keys(1, 6, 0, 1, -1, 1);
  std::uint32_t random = 12345;
  const auto next = [&](std::uint32_t n) {
    random = random * 1103515245u + 12345u;
    return static_cast<int>((random >> 8) % n);
  };
  // Few customers and years make records with equal keys; many make none.
  // The order test also runs in chunks with edges everywhere.
  for (const int spread : {3, 1000, -3, -1000}) {
    parallel_chunks::SetLimits(spread < 0 ? 3 : 0, 2);
    CRecordSlot<CUrlaub> slot(keys);
    std::vector<CUrlaub> expected;
    for (int step = 0; step < 400; ++step) {
      SCOPED_TRACE(step);
      const auto n = static_cast<std::uint32_t>(std::abs(spread));
      const CUrlaub record = Vacation(10000 + next(n), 2000 + next(n),
                                      std::to_string(step).c_str());
      if (slot.GetCount() < 5 || next(2) == 0) {
        expected.assign(slot.Block().begin(), slot.Block().begin() + slot.GetCount());
        expected.push_back(record);
        slot.Insert(record);
      } else {
        const int index = next(static_cast<std::uint32_t>(slot.GetCount()));
        expected.assign(slot.Block().begin(), slot.Block().begin() + slot.GetCount());
        expected[static_cast<std::size_t>(index)] = record;
        ASSERT_TRUE(slot.ReplaceAt(index, record));
      }
      QuickSortRecords(expected, 0, static_cast<int>(expected.size()) - 1, keys);
      ASSERT_EQ(slot.GetCount(), static_cast<int>(expected.size()));
      for (int i = 0; i < slot.GetCount(); ++i) {
        ASSERT_TRUE(slot.At(i).IsEqual(expected[static_cast<std::size_t>(i)])) << i;
      }
    }
  }
  parallel_chunks::SetLimits(0, 0);
}

// The order test compares the pairs in chunks; a pair across a chunk edge
// counts as much as any other.
TEST(CRecordSlot, ARecordOutOfPlaceAtAChunkEdgeIsSorted) {
  TestPlatform platform;
  parallel_chunks::SetLimits(3, 2);  // six records: edges at 2 and 4
  for (int edge : {2, 4}) {
    std::vector<int> numbers{10001, 10002, 10003, 10004, 10005, 10006};
    std::swap(numbers[static_cast<std::size_t>(edge - 1)], numbers[static_cast<std::size_t>(edge)]);
    std::vector<CUrlaub> block;
    for (int n : numbers) block.push_back(Vacation(n, 2020, "Rom"));
    CRecordSlot<CUrlaub> slot(CSortKeys(1, 6, 0, 1, -1, 1));
    slot.Adopt(std::move(block), 6);
    slot.Sort();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(slot.At(i).GetKundenNr(), 10001 + i) << edge;
  }
  parallel_chunks::SetLimits(0, 0);
}
