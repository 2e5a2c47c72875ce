#include "records/PackedKeyLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using Codes = PackedKeyLayout::Codes;
constexpr std::uint64_t kAll = std::numeric_limits<std::uint64_t>::max();

int CompareCodes(const Codes& a, const Codes& b) {
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k] != b[k]) return a[k] < b[k] ? -1 : 1;
  }
  return 0;
}

int ComparePacked(const PackedKeyLayout::Packed& a, const PackedKeyLayout::Packed& b, std::uint64_t keyMask) {
  if (a.high != b.high) return a.high < b.high ? -1 : 1;
  const std::uint64_t x = a.low & keyMask;
  const std::uint64_t y = b.low & keyMask;
  return x == y ? 0 : (x < y ? -1 : 1);
}

// Every pair of packed numbers orders as the codes do, key by key; each
// number gives its index back; a number in one word leaves the high word 0.
TEST(PackedKeyLayout, NumbersOrderAsTheCodesAndKeepTheIndex) {
  struct Case {
    const char* name;
    std::vector<Codes> codes;
    std::uint32_t firstIndex;
    bool oneWord;
  };
  const std::uint64_t day = std::uint64_t{1} << 37;  // whole days share their low bits
  const Case cases[] = {
      {"one record", {{5, 6, 7}}, 0, true},
      {"all equal", {{5, 6, 7}, {5, 6, 7}, {5, 6, 7}}, 9, true},
      {"small numbers", {{3, 1, 0}, {2, 9, 0}, {3, 0, 1}, {2, 9, 0}, {0, 0, 0}}, 100, true},
      {"shared low bits", {{40000 * day, 7, 1}, {45000 * day, 7, 0}, {40001 * day, 8, 1}, {40000 * day, 8, 0}},
       1000000, true},
      {"the extremes of a key", {{0, 1, 2}, {kAll, 1, 2}, {kAll, 0, 2}, {0, 1, 1}}, 3, false},
      {"two full keys in two words",
       {{0, 0, 9}, {kAll, 0, 9}, {kAll, kAll >> 20, 9}, {1, 2, 8}}, 0, false},
  };
  for (const Case& c : cases) {
    PackedKeyLayout layout;
    for (const Codes& codes : c.codes) layout.Add(codes);
    const std::uint32_t lastIndex = c.firstIndex + static_cast<std::uint32_t>(c.codes.size()) - 1;
    ASSERT_TRUE(layout.Fix(lastIndex)) << c.name;
    EXPECT_EQ(layout.FitsOneWord(), c.oneWord) << c.name;
    std::vector<PackedKeyLayout::Packed> packed;
    for (std::size_t i = 0; i < c.codes.size(); ++i) {
      packed.push_back(layout.Pack(c.codes[i], c.firstIndex + static_cast<std::uint32_t>(i)));
      EXPECT_EQ(packed.back().low & layout.IndexMask(), c.firstIndex + i) << c.name << " record " << i;
      if (c.oneWord) {
        EXPECT_EQ(packed.back().high, 0U) << c.name << " record " << i;
      }
    }
    for (std::size_t i = 0; i < c.codes.size(); ++i) {
      for (std::size_t j = 0; j < c.codes.size(); ++j) {
        EXPECT_EQ(ComparePacked(packed[i], packed[j], ~layout.IndexMask()), CompareCodes(c.codes[i], c.codes[j]))
            << c.name << ": records " << i << " and " << j;
      }
    }
  }
}

TEST(PackedKeyLayout, KeysBeyondTwoWordsDoNotFit) {
  PackedKeyLayout layout;
  layout.Add({0, 0, 5});
  layout.Add({kAll, kAll, 5});
  EXPECT_TRUE(layout.Fix(0));   // 64 + 64 bits, no index bits
  EXPECT_FALSE(layout.Fix(1));  // one index bit more
  layout.Add({kAll, kAll, 4});
  EXPECT_FALSE(layout.Fix(0));  // one bit for the third key
}

}  // namespace
