#include "records/RecordTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <span>
#include <thread>
#include <vector>

#include "RecordBuilders.h"
#include "records/CKunde.h"
#include "records/CodeRanks.h"
#include "records/CSortKeys.h"
#include "records/SortThreads.h"
#include "text/CStr.h"
#include "records/CUmsatz.h"
#include "text/Comparison.h"

namespace {

// A small record with the interface the templates rely on.
struct Row {
  int nr = 0;
  CStr name;
  short group = 0;
  int status = 0;
  int tag = 0;  // not compared: tells equal rows apart

  bool IsEqual(const Row& other) const { return nr == other.nr && name == other.name; }
  int CompareField(const Row& other, int field) const {
    switch (field) {
      case 1: return CompareInt(nr, other.nr);
      case 2: return name.CompareEmptyLast(other.name);
      case 3: return CompareShort(group, other.group);
      default: return 0;
    }
  }
  int GetKundenNr() const { return nr; }
  short GetGruppenNr() const { return group; }
  int GetStatus() const { return status; }
};

struct Keys {
  int key[3];
  int dir[3];
};

std::vector<Row> RowsWithNumbers(std::initializer_list<int> numbers) {
  std::vector<Row> rows;
  for (int n : numbers) rows.push_back(Row{n, CStr::Format("R%d", n), static_cast<short>(n), 0, 0});
  return rows;
}

// Whether rows lo..hi are ordered by the keys (equal neighbours in any order).
bool IsOrdered(const std::vector<Row>& rows, const Keys& keys) {
  for (std::size_t i = 1; i < rows.size(); ++i) {
    for (int k = 0; k < 3; ++k) {
      const int c = rows[i - 1].CompareField(rows[i], keys.key[k]) * keys.dir[k];
      if (c < 0) break;
      if (c > 0) return false;
    }
  }
  return true;
}

TEST(RecordTemplates, FindRecordGivesTheFirstEqualRecordWithinTheCount) {
  std::vector<Row> rows = RowsWithNumbers({4, 7, 7, 9});
  rows[2].tag = 1;
  EXPECT_EQ(FindRecord(rows, 4, rows[2]), 1);
  EXPECT_EQ(FindRecord(rows, 4, RowsWithNumbers({5})[0]), -1);
  EXPECT_EQ(FindRecord(rows, 3, rows[3]), -1);  // beyond the count
  EXPECT_EQ(FindRecord(rows, 0, rows[0]), -1);
  EXPECT_EQ(FindRecord(std::vector<Row>{}, 5, rows[0]), -1);  // count larger than the array
}

TEST(RecordTemplates, QuickSortOrdersByThreeKeysAndDirections) {
  std::vector<Row> rows;
  const char* names[] = {"b", "", "a", "C", "", "a", "b"};
  for (int i = 0; i < 7; ++i) rows.push_back(Row{i % 3, names[i], static_cast<short>(i), 0, i});

  const Keys byNameAscending{{2, 1, 0}, {1, 1, 1}};
  QuickSortRecords(rows, 0, 6, byNameAscending);
  EXPECT_TRUE(IsOrdered(rows, byNameAscending));
  EXPECT_TRUE(rows[5].name.IsEmpty() && rows[6].name.IsEmpty());

  const Keys byNameDescending{{2, 1, 0}, {-1, 1, 1}};
  QuickSortRecords(rows, 0, 6, byNameDescending);
  EXPECT_TRUE(IsOrdered(rows, byNameDescending));
  EXPECT_TRUE(rows[0].name.IsEmpty() && rows[1].name.IsEmpty());  // empties first
  EXPECT_EQ(rows[2].name, CStr("C"));

  const Keys byNumberThenGroupDescending{{1, 3, 0}, {1, -1, 1}};
  QuickSortRecords(rows, 0, 6, byNumberThenGroupDescending);
  EXPECT_TRUE(IsOrdered(rows, byNumberThenGroupDescending));
  EXPECT_EQ(rows[0].group, 6);
}

TEST(RecordTemplates, QuickSortTouchesOnlyTheRange) {
  std::vector<Row> rows = RowsWithNumbers({9, 5, 3, 1, 0});
  QuickSortRecords(rows, 1, 3, Keys{{1, 0, 0}, {1, 1, 1}});
  const int expected[] = {9, 1, 3, 5, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[i].nr, expected[i]);
  QuickSortRecords(rows, -3, 99, Keys{{1, 0, 0}, {1, 1, 1}});  // clamped to the array
  EXPECT_TRUE(IsOrdered(rows, Keys{{1, 0, 0}, {1, 1, 1}}));
}

TEST(RecordTemplates, QuickSortHandlesLargeSortedAndEqualInputs) {
  // A deep recursion would overflow the stack of the sanitizer build.
  constexpr int kRows = 100000;
  const Keys ascending{{1, 0, 0}, {1, 1, 1}};
  const Keys descending{{1, 0, 0}, {-1, 1, 1}};
  struct Case {
    const char* name;
    int (*number)(int);
    Keys keys;
  };
  const Case cases[] = {
      {"sorted", [](int i) { return i; }, ascending},
      {"reversed", [](int i) { return kRows - i; }, ascending},
      {"sorted, descending keys", [](int i) { return i; }, descending},
      {"all equal", [](int) { return 7; }, ascending},
      {"few distinct", [](int i) { return (i * 7919) % 5; }, descending},
  };
  for (const Case& c : cases) {
    std::vector<Row> rows(kRows);
    for (int i = 0; i < kRows; ++i) rows[i].nr = c.number(i);
    QuickSortRecords(rows, 0, kRows - 1, c.keys);
    EXPECT_TRUE(IsOrdered(rows, c.keys)) << c.name;
  }
}

// A record large enough to be sorted through references; its names are too
// long for a string's inner buffer, so a record moved wrongly loses them.
struct WideRow : Row {
  char padding[kSortThroughRefsFromBytes] = {};
};
static_assert(DefaultRecordSortPath<WideRow>() == RecordSortPath::kThroughRefs);
static_assert(DefaultRecordSortPath<Row>() == RecordSortPath::kDirect);

CStr LongNameOf(int tag) { return CStr::Format("Kundin mit einem langen Namen Nr. %06d", tag); }

// count wide rows tagged 0..count-1 in order, with the numbers the case gives.
std::vector<WideRow> WideRows(int count, int (*number)(int)) {
  std::vector<WideRow> rows(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    rows[i].nr = number(i);
    rows[i].group = static_cast<short>(number(i * 31 + 7) % 3);
    rows[i].tag = i;
    rows[i].name = LongNameOf(i);
  }
  return rows;
}

std::vector<int> TagsOf(const std::vector<WideRow>& rows) {
  std::vector<int> tags;
  for (const WideRow& row : rows) tags.push_back(row.tag);
  return tags;
}

TEST(RecordTemplates, QuickSortThroughRefsGivesExactlyTheDirectOrder) {
  constexpr int kRows = 2000;
  const Keys byNumber{{1, 0, 0}, {1, 1, 1}};
  const Keys byNumberDescThenGroup{{1, 3, 0}, {-1, 1, 1}};
  const Keys byGroupThenNumberDesc{{3, 1, 0}, {1, -1, 1}};
  struct Case {
    const char* name;
    int (*number)(int);
    Keys keys;
    int lo;
    int hi;
  };
  const Case cases[] = {
      {"random, many duplicates", [](int i) { return static_cast<int>((i * 2654435761u) >> 7) % 13; }, byNumber, 0,
       kRows - 1},
      {"random, two keys", [](int i) { return static_cast<int>((i * 40503u) ^ 0x5bd1) % 29; },
       byNumberDescThenGroup, 0, kRows - 1},
      {"random, group first", [](int i) { return static_cast<int>((i * 69069u) >> 3) % 101; },
       byGroupThenNumberDesc, 0, kRows - 1},
      {"all equal", [](int) { return 7; }, byNumber, 0, kRows - 1},
      {"sorted", [](int i) { return i; }, byNumber, 0, kRows - 1},
      {"reverse sorted", [](int i) { return kRows - i; }, byNumber, 0, kRows - 1},
      {"sorted, descending keys", [](int i) { return i / 3; }, byNumberDescThenGroup, 0, kRows - 1},
      {"sub-range", [](int i) { return static_cast<int>((i * 2654435761u) >> 9) % 17; }, byNumber, 311, 1204},
      {"sub-range of equal keys", [](int) { return 3; }, byNumberDescThenGroup, 5, 1500},
      {"range clamped to the vector", [](int i) { return (i * 7919) % 50; }, byNumber, -4, kRows + 9},
      {"two rows", [](int i) { return -i; }, byNumber, 40, 41},
      {"one row", [](int i) { return -i; }, byNumber, 40, 40},
      {"empty range", [](int i) { return -i; }, byNumber, 41, 40},
  };
  for (const Case& c : cases) {
    const std::vector<WideRow> original = WideRows(kRows, c.number);
    std::vector<WideRow> direct = original;
    std::vector<WideRow> throughRefs = original;
    std::vector<WideRow> byDefault = original;
    QuickSortRecordsVia(RecordSortPath::kDirect, direct, c.lo, c.hi, c.keys);
    QuickSortRecordsVia(RecordSortPath::kThroughRefs, throughRefs, c.lo, c.hi, c.keys);
    QuickSortRecords(byDefault, c.lo, c.hi, c.keys);

    EXPECT_EQ(TagsOf(throughRefs), TagsOf(direct)) << c.name;
    EXPECT_EQ(TagsOf(byDefault), TagsOf(direct)) << c.name;
    const int lo = std::max(c.lo, 0);
    const int hi = std::min(c.hi, kRows - 1);
    const std::vector<int> order = SortedRecordOrder(original, c.lo, c.hi, c.keys);
    ASSERT_EQ(static_cast<int>(order.size()), std::max(hi - lo + 1, 0)) << c.name;
    for (std::size_t k = 0; k < order.size(); ++k) {
      EXPECT_EQ(order[k] + lo, direct[lo + k].tag) << c.name << " at " << k;
    }
    for (int i = 0; i < kRows; ++i) {
      const WideRow& row = throughRefs[i];
      if (i < lo || i > hi) {
        EXPECT_EQ(row.tag, i) << c.name << ": row outside the range moved";
      }
      EXPECT_EQ(row.name, LongNameOf(row.tag)) << c.name << " at " << i;
      EXPECT_EQ(row.nr, original[row.tag].nr) << c.name << " at " << i;
      EXPECT_EQ(row.group, original[row.tag].group) << c.name << " at " << i;
    }
  }
}

// Indexes of some rows, in an order of their own, sort into exactly the
// order that copies of those rows taken in that order sort into; identity
// tells the rows apart where their keys are equal.
template <typename T, typename KeyList, typename Identity>
void ExpectIndexesSortLikeCopies(const std::vector<T>& rows, std::vector<int> indexes,
                                 const KeyList& keys, Identity identity) {
  std::vector<T> copies;
  for (int i : indexes) copies.push_back(rows[static_cast<std::size_t>(i)]);
  QuickSortRecords(copies, 0, static_cast<int>(copies.size()) - 1, keys);
  SortRecordIndexes(rows, indexes, keys);
  ASSERT_EQ(indexes.size(), copies.size());
  for (std::size_t k = 0; k < copies.size(); ++k) {
    EXPECT_EQ(identity(rows[static_cast<std::size_t>(indexes[k])]), identity(copies[k])) << "at " << k;
  }
}

// Every third row from the back: a start order unlike the rows' own.
std::vector<int> EveryThirdBackwards(int count) {
  std::vector<int> indexes;
  for (int i = count - 1; i >= 0; i -= 3) indexes.push_back(i);
  return indexes;
}

TEST(RecordTemplates, SortedIndexesFollowTheSortOfCopies) {
  constexpr int kRows = 900;
  {
    SCOPED_TRACE("plain references");
    const std::vector<WideRow> rows = WideRows(kRows, [](int i) { return (i * 7919) % 23; });
    ExpectIndexesSortLikeCopies(rows, EveryThirdBackwards(kRows), Keys{{1, 3, 0}, {-1, 1, 1}},
                                [](const WideRow& row) { return row.tag; });
  }
  {
    SCOPED_TRACE("coded references");
    std::vector<CUmsatz> sales;
    for (int i = 0; i < kRows; ++i) {
      CUmsatz sale = test_records::Umsatz({.kundenNr = 10000 + i % 7, .status = 1,
                                           .bestellNr = i % 2 == 0 ? "A" : "B",
                                           .kauf = CDatum(2025, 1 + i % 3, 1), .einheiten = 1});
      sale.SetBemerkungen(CStr::Format("%d", i));
      sales.push_back(sale);
    }
    ExpectIndexesSortLikeCopies(sales, EveryThirdBackwards(kRows), CSortKeys(1, 6, 11, 1, 1, -1),
                                [](const CUmsatz& sale) { return sale.GetBemerkungen().ToUtf8(); });
  }
}

// The indexes of customers sort into the order the direct sort (records
// swapped, each comparison the records' own) gives copies taken in the
// indexes' order; the street tells the customers apart.
void ExpectIndexesSortAsDirect(const std::vector<CKunde>& rows, std::vector<int> indexes,
                               const CSortKeys& keys, const char* name) {
  std::vector<CKunde> direct;
  for (int i : indexes) direct.push_back(rows[static_cast<std::size_t>(i)]);
  QuickSortRecordsVia(RecordSortPath::kDirect, direct, 0, static_cast<int>(direct.size()) - 1, keys);
  SortRecordIndexes(rows, indexes, keys);
  ASSERT_EQ(indexes.size(), direct.size()) << name;
  for (std::size_t k = 0; k < direct.size(); ++k) {
    ASSERT_EQ(rows[static_cast<std::size_t>(indexes[k])].GetStrasse(), direct[k].GetStrasse())
        << name << " at " << k;
  }
}

// Customers sorted by last name, first name and number as the customer list
// sorts them: through references with ranked codes where every name fits its
// code, through the records where some do not, and both exactly as the
// direct sort of the records, also in the order of rows whose keys are equal
// (the street tells them apart).
TEST(RecordTemplates, CustomerSortsThroughRankedCodesGiveTheDirectOrder) {
  constexpr int kRows = 1500;
  const char* const shortNames[] = {"Auer", "Öhler", "auer", "Brückner", "", "Zimmermann-Hub"};
  const char* const longNames[] = {"Hohenberger-Lindenau", "Hohenberger-Lindenthal", "Hohenberger-Linden",
                                   "Auer", ""};
  struct Case {
    const char* name;
    std::span<const char* const> lastNames;
    std::span<const char* const> firstNames;
    int numbers;  // the count of distinct customer numbers: fewer than rows gives equal keys
    CSortKeys keys;
  };
  const Case cases[] = {
      {"short names, distinct numbers", shortNames, shortNames, kRows, CSortKeys(5, 4, 1, 1, 1, 1)},
      {"short names, equal keys", shortNames, shortNames, 3, CSortKeys(5, 4, 1, 1, 1, 1)},
      {"short names descending", shortNames, shortNames, 7, CSortKeys(5, 4, 1, -1, 1, -1)},
      {"number first", shortNames, shortNames, 11, CSortKeys(1, 5, 4, 1, -1, 1)},
      {"long names, equal keys", longNames, shortNames, 5, CSortKeys(5, 4, 1, 1, 1, 1)},
      {"long first names", shortNames, longNames, kRows, CSortKeys(5, 4, 1, 1, -1, 1)},
  };
  for (const Case& c : cases) {
    std::vector<CKunde> rows;
    for (int i = 0; i < kRows; ++i) {
      CKunde kunde = test_records::Kunde(10000 + static_cast<int>((i * 2654435761u) % c.numbers));
      kunde.SetNachname(CStr(c.lastNames[(i * 7) % c.lastNames.size()]));
      kunde.SetVorname(CStr(c.firstNames[(i * 13 / 3) % c.firstNames.size()]));
      kunde.SetStrasse(CStr::Format("%d", i));
      rows.push_back(kunde);
    }
    std::vector<int> all(kRows);
    for (int i = 0; i < kRows; ++i) all[static_cast<std::size_t>(i)] = i;
    ExpectIndexesSortAsDirect(rows, all, c.keys, c.name);
    ExpectIndexesSortAsDirect(rows, EveryThirdBackwards(kRows), c.keys, c.name);
  }
}

// Runs the parts on four threads of its own, each taking the next part.
void RunOnFourThreads(std::size_t count, const SortThreads::Part& part) {
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (std::size_t p = next++; p < count; p = next++) part(p);
    });
  }
  for (std::thread& thread : threads) thread.join();
}

// The shared sort takes the same partition steps as the sort on one thread,
// on disjoint rows: the order, also of numbers equal under the key mask (the
// index bits below it tell them apart), is the same for inputs that split
// evenly, unevenly and not at all.
TEST(RecordTemplates, ASharedSortOfPackedNumbersGivesTheOrderOfOneThread) {
  namespace detail = record_templates_detail;
  constexpr int kRows = 200000;
  const detail::PackedKeys keys{~std::uint64_t{0xFFFFF}};
  struct Case {
    const char* name;
    std::uint64_t (*key)(std::uint64_t i);
  };
  const Case cases[] = {
      {"spread keys, many equal", [](std::uint64_t i) { return (i * 2654435761u) % 997; }},
      {"ascending", [](std::uint64_t i) { return i; }},
      {"descending", [](std::uint64_t i) { return kRows - i; }},
      {"all equal", [](std::uint64_t) { return std::uint64_t{7}; }},
      {"one large key, the rest small", [](std::uint64_t i) { return i == kRows / 2 ? 1u << 30 : i % 3; }},
  };
  for (const Case& c : cases) {
    std::vector<detail::PackedRecordRef> rows;
    for (std::uint64_t i = 0; i < kRows; ++i) rows.push_back({c.key(i) << 20 | i});
    std::vector<detail::PackedRecordRef> alone = rows;
    detail::QuickSortRange(alone, 0, kRows - 1, keys);
    {
      const SortThreads threads(RunOnFourThreads);
      ASSERT_TRUE(SortThreads::Shared());
      detail::QuickSortShared(rows, keys);
    }
    EXPECT_FALSE(SortThreads::Shared()) << c.name;
    ASSERT_EQ(rows.size(), alone.size());
    EXPECT_TRUE(std::equal(rows.begin(), rows.end(), alone.begin(),
                           [](const auto& a, const auto& b) { return a.low == b.low; }))
        << c.name;
  }
}

// The order std::stable_sort gives the rows by the keys: what the stable
// sort must give, also with equal keys, whatever path it takes.
template <typename T, typename KeyList>
std::vector<T> StableBySTL(std::vector<T> rows, const KeyList& keys) {
  std::stable_sort(rows.begin(), rows.end(), [&](const T& a, const T& b) {
    return record_templates_detail::CompareByKeys(a, b, keys) < 0;
  });
  return rows;
}

// The stable sort keeps rows of equal keys in their order, on each path the
// sort takes: plain references (wide rows), coded references (sales), codes
// packed into numbers, and a sort shared with other threads; also for a
// sub-range, and for rows already in order but for a run of equal keys.
TEST(RecordTemplates, TheStableSortKeepsTheOrderOfEqualKeysOnEveryPath) {
  const auto tagsOfSales = [](const std::vector<CUmsatz>& sales) {
    std::vector<std::string> tags;
    for (const CUmsatz& sale : sales) tags.push_back(sale.GetBemerkungen().ToUtf8());
    return tags;
  };
  const auto sales = [](int count, int customers, int dates) {
    std::vector<CUmsatz> rows;
    for (int i = 0; i < count; ++i) {
      const int spread = static_cast<int>((static_cast<unsigned>(i) * 2654435761u) >> 8);
      CUmsatz sale = test_records::Umsatz({.kundenNr = 10000 + spread % customers, .status = 1,
                                           .bestellNr = spread % 2 == 0 ? "A" : "B",
                                           .kauf = CDatum(2025, 1 + spread % dates, 1),
                                           .einheiten = 1});
      sale.SetBemerkungen(CStr::Format("%d", i));
      rows.push_back(sale);
    }
    return rows;
  };
  const CSortKeys salesKeys(1, 6, 11, 1, 1, -1);
  struct Case {
    const char* name;
    std::vector<CUmsatz> rows;
  };
  const Case saleCases[] = {
      {"coded references, many equal", sales(3000, 7, 3)},
      {"all equal", sales(500, 1, 1)},
      {"shared with other threads", sales(record_templates_detail::kSharedSortFrom + 1000, 50, 12)},
  };
  for (const Case& c : saleCases) {
    SCOPED_TRACE(c.name);
    std::vector<CUmsatz> rows = c.rows;
    const SortThreads threads(RunOnFourThreads);
    StableSortRecords(rows, 0, static_cast<int>(rows.size()) - 1, salesKeys);
    EXPECT_EQ(tagsOfSales(rows), tagsOfSales(StableBySTL(c.rows, salesKeys)));
  }
  {
    SCOPED_TRACE("plain references, a sub-range");
    const std::vector<WideRow> original = WideRows(2000, [](int i) { return (i * 7919) % 23; });
    const Keys keys{{1, 3, 0}, {-1, 1, 1}};
    std::vector<WideRow> rows = original;
    StableSortRecords(rows, 100, 1799, keys);
    std::vector<WideRow> expected(original.begin() + 100, original.begin() + 1800);
    expected = StableBySTL(expected, keys);
    expected.insert(expected.begin(), original.begin(), original.begin() + 100);
    expected.insert(expected.end(), original.begin() + 1800, original.end());
    EXPECT_EQ(TagsOf(rows), TagsOf(expected));
  }
  {
    SCOPED_TRACE("in order but for a run of equal keys");
    std::vector<WideRow> rows = WideRows(9, [](int i) { return i < 3 || i > 5 ? i : 4; });
    StableSortRecords(rows, 0, 8, Keys{{1, 0, 0}, {1, 1, 1}});
    EXPECT_EQ(TagsOf(rows), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  }
}

// Only the thread that made a SortThreads shares its sorts, and only while it
// lives; an inner one gives the outer back when it goes.
TEST(SortThreads, SharesTheSortsOfItsOwnThreadWhileItLives) {
  int runs = 0;
  const SortThreads::Runner counting = [&](std::size_t count, const SortThreads::Part& part) {
    ++runs;
    for (std::size_t p = 0; p < count; ++p) part(p);
  };
  std::vector<int> seen;
  SortThreads::Run(2, [&](std::size_t p) { seen.push_back(static_cast<int>(p)); });
  EXPECT_EQ(runs, 0);
  {
    const SortThreads outer(counting);
    bool sharedElsewhere = true;
    std::thread([&] { sharedElsewhere = SortThreads::Shared(); }).join();
    EXPECT_FALSE(sharedElsewhere);
    {
      const SortThreads inner(nullptr);
      EXPECT_FALSE(SortThreads::Shared());
      SortThreads::Run(1, [&](std::size_t p) { seen.push_back(static_cast<int>(p)); });
    }
    EXPECT_TRUE(SortThreads::Shared());
    SortThreads::Run(3, [&](std::size_t p) { seen.push_back(static_cast<int>(p)); });
  }
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 0, 0, 1, 2}));
}

TEST(CodeRanks, RanksOrderAsTheCodesAndEqualCodesShareTheirRank) {
  CodeRanks ranks;
  // Enough distinct codes that the table grows several times, each added twice.
  std::vector<CodeRanks::Code> codes;
  for (std::uint64_t i = 0; i < 700; ++i) codes.push_back({(i * 0x9E3779B97F4A7C15ULL) >> 62, i * 7919 % 1000});
  for (const CodeRanks::Code& code : codes) ranks.Add(code);
  for (const CodeRanks::Code& code : codes) ranks.Add(code);
  ranks.Fix();
  const auto earlier = [](const CodeRanks::Code& a, const CodeRanks::Code& b) {
    return a.high != b.high ? a.high < b.high : a.low < b.low;
  };
  for (std::size_t a = 0; a < codes.size(); a += 7) {
    for (std::size_t b = 0; b < codes.size(); b += 5) {
      const bool same = codes[a].high == codes[b].high && codes[a].low == codes[b].low;
      EXPECT_EQ(ranks.RankOf(codes[a]) == ranks.RankOf(codes[b]), same) << a << " " << b;
      EXPECT_EQ(ranks.RankOf(codes[a]) < ranks.RankOf(codes[b]), earlier(codes[a], codes[b])) << a << " " << b;
    }
  }
}

TEST(RecordTemplates, RemoveRecordAtShiftsAndLowersTheCount) {
  std::vector<Row> rows = RowsWithNumbers({1, 2, 3, 4, 5, 6});
  int count = 5;  // the sixth row is a spare beyond the count
  EXPECT_TRUE(RemoveRecordAt(rows, count, 1, 2));
  EXPECT_EQ(count, 3);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].nr, 1);
  EXPECT_EQ(rows[1].nr, 4);
  EXPECT_EQ(rows[2].nr, 5);
  EXPECT_EQ(rows[5].nr, 6);

  struct Bad {
    int index;
    int n;
  };
  for (const Bad& bad : {Bad{-1, 1}, Bad{3, 1}, Bad{2, 2}, Bad{0, 0}, Bad{0, -1}}) {
    EXPECT_FALSE(RemoveRecordAt(rows, count, bad.index, bad.n)) << bad.index << "," << bad.n;
    EXPECT_EQ(count, 3);
  }

  std::vector<Row> sized = RowsWithNumbers({1, 2, 3});
  EXPECT_TRUE(RemoveRecordAt(sized, 2, 1));
  ASSERT_EQ(sized.size(), 2u);
  EXPECT_EQ(sized[1].nr, 2);
  EXPECT_FALSE(RemoveRecordAt(sized, 2, 1));
}

TEST(RecordTemplates, CopyRecordAtGivesADefaultRecordOutsideTheCount) {
  const std::vector<Row> rows = RowsWithNumbers({10, 20, 30});
  EXPECT_EQ(CopyRecordAt(rows, 3, 1).nr, 20);
  EXPECT_EQ(CopyRecordAt(rows, 2, 2).nr, 0);
  EXPECT_EQ(CopyRecordAt(rows, 3, -1).nr, 0);
  EXPECT_EQ(CopyRecordAt(rows, 9, 3).nr, 0);
}

TEST(RecordTemplates, FindFirstByKeyStepsBackToTheFirstEqualNumber) {
  const std::vector<Row> rows = RowsWithNumbers({10001, 10002, 10002, 10005});
  EXPECT_EQ(FindFirstByKey(rows, 4, 10002, 0, 3), 1);
  EXPECT_EQ(FindFirstByKey(rows, 4, 10003, 0, 3), -1);
  EXPECT_EQ(FindFirstByKey(rows, 4, 10001, 0, 3), 0);
  EXPECT_EQ(FindFirstByKey(rows, 4, 10005, 0, 3), 3);
  EXPECT_EQ(FindFirstByKey(rows, 0, 10001, 0, -1), -1);
  EXPECT_EQ(FindFirstByKey(rows, 3, 10005, 0, 3), -1);  // hi clamped to the count

  const std::vector<Row> same = RowsWithNumbers({5, 5, 5, 5, 5, 5, 5});
  EXPECT_EQ(FindFirstByKey(same, 7, 5, 0, 6), 0);
}

TEST(RecordTemplates, FindByShortKeyFindsTheGroup) {
  const std::vector<Row> rows = RowsWithNumbers({-3, 1, 4, 200, 32767});
  EXPECT_EQ(FindByShortKey(rows, 5, short{4}, 0, 4), 2);
  EXPECT_EQ(FindByShortKey(rows, 5, short{-3}, 0, 4), 0);
  EXPECT_EQ(FindByShortKey(rows, 5, short{32767}, 0, 4), 4);
  EXPECT_EQ(FindByShortKey(rows, 5, short{5}, 0, 4), -1);
  EXPECT_EQ(FindByShortKey(rows, 0, short{4}, 0, 4), -1);
}

TEST(RecordTemplates, CountRecordsByStatusCountsSharedBits) {
  std::vector<Row> rows = RowsWithNumbers({1, 2, 3, 4, 5});
  const int status[] = {1, 2, 4, 2, 1};
  for (int i = 0; i < 5; ++i) rows[i].status = status[i];
  EXPECT_EQ(CountRecordsByStatus(rows, 5, 2), 2);
  EXPECT_EQ(CountRecordsByStatus(rows, 5, 1 | 4), 3);
  EXPECT_EQ(CountRecordsByStatus(rows, 4, 1), 1);
  EXPECT_EQ(CountRecordsByStatus(rows, 5, 0), 0);
}

TEST(RecordTemplates, ClampDoubleKeepsValuesInRange) {
  EXPECT_EQ(ClampDouble(-1.5, 0.0, 12.0), 0.0);
  EXPECT_EQ(ClampDouble(12.5, 0.0, 12.0), 12.0);
  EXPECT_EQ(ClampDouble(3.25, 0.0, 12.0), 3.25);
  EXPECT_EQ(ClampDouble(12.0, 0.0, 12.0), 12.0);
}

TEST(RecordTemplates, SwapRecordsExchangesWholeRecords) {
  Row a{1, "eins", 1, 1, 1};
  Row b{2, "zwei", 2, 2, 2};
  SwapRecords(a, b);
  EXPECT_EQ(a.name, CStr("zwei"));
  EXPECT_EQ(b.nr, 1);
  EXPECT_EQ(b.tag, 1);
}

}  // namespace
