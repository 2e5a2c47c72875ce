#include "database/slots/CRecordSlot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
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
// stable sort gives from the same start, record for record.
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
      StableSortRecords(expected, 0, static_cast<int>(expected.size()) - 1, keys);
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

// A slot that knows its records are in strict order skips the pass over the
// others when a replaced record stays between its neighbours. Each replace
// is made on a slot that knows and on one that has to check everything: both
// end in the order the full stable sort gives from the same start.
TEST(CRecordSlot, AReplaceBetweenItsNeighboursGivesWhatTheWholePathGives) {
  TestPlatform platform;
  const CSortKeys keys(1, 6, 0, 1, -1, 1);
  // By customer, departure newest first: 10001 (2023, 2021, 2019), 10002
  // (2022), 10005 (2020, 2018), 10007 (2024).
  const std::vector<CUrlaub> start = {
      Vacation(10001, 2023, "A"), Vacation(10001, 2021, "B"), Vacation(10001, 2019, "C"),
      Vacation(10002, 2022, "D"), Vacation(10005, 2020, "E"), Vacation(10005, 2018, "F"),
      Vacation(10007, 2024, "G")};
  struct Case {
    const char* name;
    int index;
    CUrlaub record;
  };
  const Case cases[] = {
      {"same keys, another destination", 3, Vacation(10002, 2022, "X")},
      {"the first record stays first", 0, Vacation(10001, 2025, "X")},
      {"the last record stays last", 6, Vacation(10009, 2000, "X")},
      {"new keys between the same neighbours", 4, Vacation(10004, 2000, "X")},
      {"moves one to the left", 2, Vacation(10001, 2022, "X")},
      {"moves to the front", 5, Vacation(10000, 2020, "X")},
      {"moves one to the right", 1, Vacation(10001, 2018, "X")},
      {"moves to the end", 0, Vacation(10008, 2020, "X")},
      {"the first record moves behind the last", 0, Vacation(10010, 2020, "X")},
      {"the last record moves before the first", 6, Vacation(10000, 2020, "X")},
      {"the keys of its left neighbour", 2, Vacation(10001, 2021, "X")},
      {"the keys of its right neighbour", 4, Vacation(10005, 2018, "X")},
      {"the keys of a far record", 6, Vacation(10001, 2019, "X")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRecordSlot<CUrlaub> knowing(keys);
    for (const CUrlaub& u : start) knowing.Insert(u);
    CRecordSlot<CUrlaub> checking = knowing;
    checking.ForgetOrder();
    std::vector<CUrlaub> expected = start;
    expected[static_cast<std::size_t>(c.index)] = c.record;
    StableSortRecords(expected, 0, static_cast<int>(expected.size()) - 1, keys);
    ASSERT_TRUE(knowing.ReplaceAt(c.index, c.record));
    ASSERT_TRUE(checking.ReplaceAt(c.index, c.record));
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const int at = static_cast<int>(i);
      EXPECT_TRUE(knowing.At(at).IsEqual(expected[i])) << i;
      EXPECT_TRUE(checking.At(at).IsEqual(knowing.At(at))) << i;
    }
  }
}

// Records with equal keys anywhere, or keys changed in place and announced,
// leave the slot without the knowledge: the next replace sorts everything,
// even when the replaced record stays between its neighbours.
TEST(CRecordSlot, EqualOrChangedKeysElsewhereStillSortTheWholeSlot) {
  TestPlatform platform;
  const CSortKeys keys(1, 6, 0, 1, -1, 1);
  struct Case {
    const char* name;
    std::vector<CUrlaub> records;
    int changedInPlace;  // -1: none; else this record moves to customer 10009
  };
  const Case cases[] = {
      {"two records with equal keys",
       {Vacation(10001, 2023, "A"), Vacation(10002, 2022, "B"), Vacation(10002, 2022, "C"),
        Vacation(10003, 2021, "D"), Vacation(10004, 2020, "E")},
       -1},
      {"keys changed in place",
       {Vacation(10001, 2023, "A"), Vacation(10002, 2022, "B"), Vacation(10003, 2021, "C"),
        Vacation(10004, 2021, "D"), Vacation(10005, 2020, "E")},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRecordSlot<CUrlaub> slot(keys);
    for (const CUrlaub& u : c.records) slot.Insert(u);
    std::vector<CUrlaub> expected(std::as_const(slot).Block().begin(),
                                  std::as_const(slot).Block().begin() + slot.GetCount());
    if (c.changedInPlace >= 0) {
      slot.At(c.changedInPlace).SetKundenNr(10009);
      slot.ForgetOrder();
      expected[static_cast<std::size_t>(c.changedInPlace)].SetKundenNr(10009);
    }
    const CUrlaub record = Vacation(10004, 2020, "X");  // between 10003 and 10005 alike
    const int index = slot.GetCount() - 1;
    expected[static_cast<std::size_t>(index)] = record;
    StableSortRecords(expected, 0, static_cast<int>(expected.size()) - 1, keys);
    ASSERT_TRUE(slot.ReplaceAt(index, record));
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_TRUE(slot.At(static_cast<int>(i)).IsEqual(expected[i])) << i;
    }
  }
}
