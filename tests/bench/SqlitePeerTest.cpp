#include <gtest/gtest.h>

#include <vector>

#include "bench/DataGenerator.h"
#include "bench/ListSorting.h"
#include "bench/SqlitePeer.h"
#include "platform/TestPlatform.h"

namespace {

// The peer is only a fair comparison when its query gives the rows our sales
// list gives, in the same order of the three sort keys.
class SqlitePeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.clock.Set({2026, 6, 15, 0, 0, 0});
    DataGenerator(7, DataScale::Small(), CDatum(2026, 6, 15)).Fill(set);
    set.RelinkRecords();
  }

  void ExpectSameRows(int kundenMask, int selector) {
    std::vector<CUmsatz> rows = set.GetUmsatzListe(kundenMask, selector);
    list_sorting::SortRows(rows, list_sorting::DefaultSortKeys(kUmsatz));
    ASSERT_GT(rows.size(), 100u);
    std::vector<SqlitePeer::OrderKey> keys;
    SqlitePeer peer(set);
    peer.ForEachOrderKey(kundenMask, set.DatFilter.GetFromYear(selector),
                         set.DatFilter.GetToYear(selector),
                         [&](const SqlitePeer::OrderKey& key) { keys.push_back(key); });
    ASSERT_EQ(keys.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_EQ(keys[i].kaufDatum, rows[i].GetKaufDatum().GetValue());
      ASSERT_EQ(keys[i].kundenNr, rows[i].GetKundenNr());
      ASSERT_EQ(CStr::FromBytes(keys[i].bestellNr).CompareNoCase(rows[i].GetBestellNr()), 0);
    }
    const SqlitePeer::Result result = peer.QueryUmsatzListe(
        kundenMask, set.DatFilter.GetFromYear(selector), set.DatFilter.GetToYear(selector));
    EXPECT_EQ(result.rows, static_cast<int>(rows.size()));
  }

  TestPlatform platform;
  CDatabaseSet set;
};

}  // namespace

TEST_F(SqlitePeerTest, QueryGivesTheSalesListInItsOrder) {
  ExpectSameRows(16383, CDatFilter::kAllData);  // every sale
  ExpectSameRows(1 | 2 | 8, 1);                 // some statuses, from last year on
}
