#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "DerivedSums.h"
#include "bench/DataGenerator.h"
#include "database/slots/DatabaseFlags.h"
#include "database/threads/ParallelChunks.h"
#include "platform/TestPlatform.h"

namespace {

// Runs the derived pass, taking sales and customers in chunks of the given
// size on up to eight threads (size 0: one thread).
void Derive(CDatabaseSet& set, std::size_t chunk) {
  parallel_chunks::SetLimits(chunk == 0 ? 1 : 8, chunk == 0 ? 1'000'000 : chunk);
  set.ComputeObservationPeriods(set.BzrMode, set.BZR1, set.BZR2);
  set.RelinkRecords();
  set.ComputeStatistics();
  parallel_chunks::SetLimits(0, 0);
}

// The pass shares its work among threads by customer runs, products, plans
// and plain chunks; whatever the chunks, every record must come out as one
// thread makes it, sums added in the same order.
TEST(ParallelDerivedPass, GivesWhatOneThreadGives) {
  TestPlatform platform;
  platform.clock.Set({2026, 6, 15, 10, 0, 0});
  CDatabaseSet one;
  DataGenerator(11, DataScale::Small(), CDatum(2026, 6, 15)).Fill(one);
  Derive(one, 0);
  const std::string expected = Dump(one);
  // Odd chunk sizes put edges everywhere, also inside customers' runs.
  for (std::size_t chunk : {1u, 7u, 97u, 1000u}) {
    SCOPED_TRACE(chunk);
    CDatabaseSet many;
    DataGenerator(11, DataScale::Small(), CDatum(2026, 6, 15)).Fill(many);
    Derive(many, chunk);
    EXPECT_EQ(Dump(many), expected);
    ExpectSameSums(one, many);
    // And again over the derived data, as every save does.
    Derive(many, chunk);
    EXPECT_EQ(Dump(many), expected);
  }
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

// Sales out of customer order (only a damaged or half-edited slot has them)
// cannot be cut by customer; the pass then gathers them on one thread.
TEST(ParallelDerivedPass, SalesOutOfCustomerOrderGiveWhatOneThreadGives) {
  TestPlatform platform;
  platform.clock.Set({2026, 6, 15, 10, 0, 0});
  const auto unordered = [] {
    auto set = std::make_unique<CDatabaseSet>();
    DataGenerator(11, DataScale::Small(), CDatum(2026, 6, 15)).Fill(*set);
    std::vector<CUmsatz>& sales = set->Umsaetze.Block();
    std::swap(sales[10], sales[static_cast<std::size_t>(set->Umsaetze.GetCount()) - 10]);
    return set;
  };
  auto one = unordered();
  auto many = unordered();
  ASSERT_NE(one->Umsaetze.At(10).GetKundenNr(), one->Umsaetze.At(11).GetKundenNr());
  Derive(*one, 0);
  Derive(*many, 7);
  EXPECT_EQ(Dump(*many), Dump(*one));
  ExpectSameSums(*one, *many);
}

}  // namespace
