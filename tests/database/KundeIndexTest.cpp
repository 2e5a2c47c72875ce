#include "database/slots/KundeIndex.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/TestPlatform.h"

namespace {

// The slot's own search is the reference, also on a block that is not in
// order (only a damaged or half-edited slot is), where both miss alike.
TEST(KundeIndex, FindsWhatTheSlotsOwnSearchFinds) {
  TestPlatform platform;
  const std::vector<std::vector<int>> blocks = {
      {},
      {10000},
      {10000, 10001, 10005, 10009, 10020},
      {10000, 10003, 10003, 10003, 10007},  // a number held three times
      {10009, 10001, 10005, 10000, 10020},  // out of order
      {-5, 0, 7, 99999, 2147483647},
  };
  for (const std::vector<int>& numbers : blocks) {
    std::vector<CKunde> block;
    for (int n : numbers) {
      CKunde kunde;
      kunde.SetKundenNr(n);
      block.push_back(kunde);
    }
    CKundeArray kunden;
    kunden.Adopt(std::move(block), static_cast<int>(numbers.size()));
    const KundeIndex index(kunden);
    for (int wanted : {-5, 0, 7, 9999, 10000, 10001, 10003, 10005, 10007, 10009, 10020, 10021,
                       99999, 2147483647}) {
      EXPECT_EQ(index.Find(wanted), kunden.FindByNumber(wanted)) << wanted;
    }
  }
}

}  // namespace
