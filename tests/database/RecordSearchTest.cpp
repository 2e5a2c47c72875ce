#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ListSampleData.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"

namespace {

using record_search::ConditionChain;
using record_search::ExtractRows;
using record_search::SearchRows;
using record_search::UpperCase;

// Calls f.template operator()<T>() for each of the ten row types.
template <typename F>
void ForEachRowType(F&& f) {
  f.template operator()<CKunde>();
  f.template operator()<CProdukt>();
  f.template operator()<CUmsatz>();
  f.template operator()<CGebListe>();
  f.template operator()<CGruppe>();
  f.template operator()<CKaufListe>();
  f.template operator()<CKinder>();
  f.template operator()<CTermin>();
  f.template operator()<CUrlaub>();
  f.template operator()<CZielPlan>();
}

// The rows of a list kept where keep says so, in order.
template <typename T>
std::vector<T> RowsWhere(const std::vector<T>& rows, const std::function<bool(const T&)>& keep) {
  std::vector<T> kept;
  for (const T& row : rows) {
    if (keep(row)) kept.push_back(row);
  }
  return kept;
}

template <typename T>
bool SameRows(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!a[i].IsEqual(b[i])) return false;
  }
  return true;
}

std::vector<int> Numbers(const std::vector<CKunde>& rows) {
  std::vector<int> numbers;
  for (const CKunde& k : rows) numbers.push_back(k.GetKundenNr());
  return numbers;
}

std::uint64_t Bits(std::initializer_list<int> fields) {
  std::uint64_t mask = 0;
  for (int field : fields) mask |= std::uint64_t{1} << field;
  return mask;
}

CSuchParam Search(const char* term, std::uint64_t mask, bool exact) {
  CSuchParam param;
  param.SetText(CStr(term));
  param.SetFieldMask(mask);
  param.SetExact(exact);
  return param;
}

// Customer fields.
constexpr int kNr = 1;
constexpr int kAnrede = 3;
constexpr int kVorname = 4;
constexpr int kNachname = 5;
constexpr int kGeburtsname = 6;
constexpr int kStrasse = 7;
constexpr int kOrt = 9;
constexpr int kGeburtsdatum = 15;

// Today is 10 March 2009; the data filter shows all years.
class ListSearchTest : public ::testing::Test {
 protected:
  ListSearchTest() {
    platform.clock.Set({2009, 3, 10, 12, 0, 0});
    set = std::make_unique<CDatabaseSet>();
    list_sample::Fill(*set);
  }

  std::vector<CKunde> Kunden() const { return set->GetFilteredList<CKunde>(); }

  TestPlatform platform;
  std::unique_ptr<CDatabaseSet> set;
};

// ---- search

TEST_F(ListSearchTest, SearchIgnoresLetterCaseAndLooksOnlyInTheSelectedFields) {
  struct Case {
    const char* term;
    std::uint64_t mask;
    bool exact;
    std::vector<int> hits;
  };
  const Case cases[] = {
      {"müller", Bits({kNachname, kStrasse}), false, {10001, 10002, 10003}},
      {"müller", Bits({kNachname, kStrasse}), true, {10001, 10003}},
      {"MÜLLER", Bits({kNachname}), false, {10001, 10003}},
      {"müller", Bits({kVorname, kOrt}), false, {}},
      {"STRASSE", Bits({kStrasse}), false, {}},  // ß has no capital of its own
      {"straße", Bits({kStrasse}), false, {10000, 10002}},
      {"graz", Bits({kOrt}), true, {10000, 10003}},
      {"müller", 0, false, {}},
      {"müller", Bits({0}), false, {}},  // bit 0 is never consulted
      {"", Bits({kVorname}), false, {10000, 10001, 10002, 10003}},
      {"", Bits({kVorname}), true, {}},
      {"", Bits({kVorname, kGeburtsname}), true, {10000, 10001, 10002, 10003}},
      // A row that matches in several fields is there once, in list order.
      {"a", ~std::uint64_t{0}, false, {10000, 10001, 10002, 10003}},
      {"1961", Bits({kGeburtsdatum}), false, {10000}},
      {"frau", Bits({kAnrede}), true, {10000, 10002, 10003}},
  };
  const std::vector<CKunde> rows = Kunden();
  ASSERT_EQ(Numbers(rows), (std::vector<int>{10000, 10001, 10002, 10003}));
  for (const Case& c : cases) {
    EXPECT_EQ(Numbers(SearchRows(rows, Search(c.term, c.mask, c.exact))), c.hits)
        << c.term << " mask " << c.mask << " exact " << c.exact;
  }
}

// On every list, each row is found through each of its non-empty field
// texts, in lower case, by that field's bit alone: exactly, and not exactly
// by a part of the text; the hits are the rows whose field reads so.
TEST_F(ListSearchTest, SearchFindsEveryRowOfEveryListByEachOfItsFieldTexts) {
  ForEachRowType([&]<typename T>() {
    const std::vector<T> rows = set->GetFilteredList<T>();
    ASSERT_GE(rows.size(), 2u) << T::kRecordType;
    for (int field = 1; field < T::kFieldCount; ++field) {
      for (const T& row : rows) {
        const CStr text = row.GetFieldText(field);
        if (text.IsEmpty()) continue;
        CStr lower = text;
        lower.MakeLower();
        const CStr part = lower.Mid(lower.GetLength() / 2);
        for (const bool exact : {true, false}) {
          const CStr term = exact ? lower : part;
          CSuchParam param = Search("", Bits({field}), exact);
          param.SetText(term);
          const std::vector<T> expected = RowsWhere<T>(rows, [&](const T& r) {
            const CStr upper = UpperCase(r.GetFieldText(field));
            return exact ? upper == UpperCase(term) : upper.Find(UpperCase(term)) >= 0;
          });
          const std::vector<T> hits = SearchRows(rows, param);
          EXPECT_TRUE(SameRows(hits, expected))
              << "kind " << T::kRecordType << " field " << field << " term " << term.ToUtf8();
          EXPECT_FALSE(hits.empty()) << "kind " << T::kRecordType << " field " << field;
        }
      }
    }
  });
}

TEST_F(ListSearchTest, SearchAndExtractionOfAnEmptyListFindNothing) {
  CDatabaseSet empty;
  EXPECT_TRUE(
      empty.SearchRecords<CKunde>(Search("", ~std::uint64_t{0}, false)).empty());
  EXPECT_TRUE(empty.ExtractRecords<CUmsatz>(CExtraktParam()).empty());
}

// ---- extraction: the chain of conditions

// The priorities and links of the eight conditions; the conditions 4 to 7
// hold, c0 .. c3 run through all 16 combinations.
struct ChainCase {
  const char* name;
  std::array<int, 8> priorities;
  std::array<int, 7> links;
  std::function<bool(bool, bool, bool, bool)> expected;
};

constexpr int A = CExtraktParam::kAnd;
constexpr int O = CExtraktParam::kOr;

TEST(ConditionChainTest, BracketsRunsOfEqualPriorityAndEvaluatesFromLeftToRight) {
  const ChainCase cases[] = {
      {"1,1,2,2 AND OR AND",
       {1, 1, 2, 2, 2, 2, 2, 2},
       {A, O, A, A, A, A, A},
       [](bool c0, bool c1, bool c2, bool c3) { return (c0 && c1) || (c2 && c3); }},
      {"1,2,2 OR AND",
       {1, 2, 2, 2, 2, 2, 2, 2},
       {O, A, A, A, A, A, A},
       [](bool c0, bool c1, bool c2, bool c3) { return c0 || (c1 && c2 && c3); }},
      {"equal OR AND",
       {3, 3, 3, 3, 3, 3, 3, 3},
       {O, A, A, A, A, A, A},
       [](bool c0, bool c1, bool c2, bool c3) { return (c0 || c1) && c2 && c3; }},
      {"equal OR AND OR",
       {0, 0, 0, 0, 0, 0, 0, 0},
       {O, A, O, A, A, A, A},
       [](bool c0, bool c1, bool c2, bool c3) { return ((c0 || c1) && c2) || c3; }},
      {"own priorities OR AND OR",
       {0, 1, 2, 3, 4, 5, 6, 7},
       {O, A, O, A, A, A, A},
       [](bool c0, bool c1, bool c2, bool c3) { return ((c0 || c1) && c2) || c3; }},
      {"AND has no precedence",
       {0, 0, 0, 0, 0, 0, 0, 0},
       {A, O, A, A, A, A, A},
       [](bool c0, bool c1, bool c2, bool c3) { return ((c0 && c1) || c2) && c3; }},
      {"1,1,2,2 OR, AND, OR",
       {1, 1, 2, 2, 2, 2, 2, 2},
       {O, A, O, A, A, A, A},
       [](bool c0, bool c1, bool c2, bool c3) { return (c0 || c1) && (c2 || c3); }},
      {"link 2 drops the condition after it",
       {0, 0, 0, 0, 0, 0, 0, 0},
       {A, 2, A, A, A, A, A},
       [](bool c0, bool c1, bool, bool c3) { return c0 && c1 && c3; }},
      {"link 5 drops the group after it",
       {0, 0, 1, 1, 1, 1, 1, 1},
       {A, 5, A, A, A, A, A},
       [](bool c0, bool c1, bool, bool) { return c0 && c1; }},
  };
  for (const ChainCase& c : cases) {
    CExtraktParam param;
    for (int i = 0; i < 8; ++i) param.SetPriority(i, c.priorities[i]);
    for (int i = 0; i < 7; ++i) param.SetLink(i, c.links[i]);
    const ConditionChain chain(param);
    for (int bits = 0; bits < 16; ++bits) {
      const bool c0 = bits & 1, c1 = bits & 2, c2 = bits & 4, c3 = bits & 8;
      const std::array<bool, 8> results{c0, c1, c2, c3, true, true, true, true};
      EXPECT_EQ(chain.Evaluate(results), c.expected(c0, c1, c2, c3)) << c.name << " " << bits;
    }
  }
}

// c0 AND c1, then OR an empty condition (which always holds), then AND c3:
// everything left of the empty condition counts as true, so c3 decides.
TEST(ConditionChainTest, AnEmptyConditionJoinedByOrMakesEverythingBeforeItTrue) {
  CExtraktParam param;
  param.SetLink(1, CExtraktParam::kOr);
  for (int i = 0; i < 8; ++i) param.SetPriority(i, 4);
  const ConditionChain chain(param);
  for (int bits = 0; bits < 8; ++bits) {
    const bool c0 = bits & 1, c1 = bits & 2, c3 = bits & 4;
    EXPECT_EQ(chain.Evaluate({c0, c1, true, c3, true, true, true, true}), c3) << bits;
  }
}

TEST(ConditionChainTest, AFalseConditionAnywhereInAnAndChainFailsIt) {
  const ConditionChain chain{CExtraktParam()};
  for (int k = 0; k < 8; ++k) {
    std::array<bool, 8> results{};
    results.fill(true);
    EXPECT_TRUE(chain.Evaluate(results));
    results[k] = false;
    EXPECT_FALSE(chain.Evaluate(results)) << k;
  }
}

// ---- extraction: the conditions

// A prepared condition gives for every field of every list, every operator
// and a range of reference texts (numbers, dates, yes/no, names and the rows'
// own texts) exactly the record's MatchesCondition; operator 7 looks for the
// reference in the display text, letter case ignored.
TEST_F(ListSearchTest, EveryOperatorOnEveryFieldOfEveryListGivesTheRecordsOwnResult) {
  const std::vector<CStr> fixed = {
      "",         "0",          "1",      "2",        "-1",       "10,5",
      "10.5",     "7,7",        "20",     "12 Stück", "1.2.2009", "01.02.2009 18:00",
      "31.12.60", "1.1.2010",   "Ja",     "nein",     "Frau",     "herr",
      "graz",     "Stammkunde", "Plan A", "str",      "abc"};
  ForEachRowType([&]<typename T>() {
    const std::vector<T> rows = set->GetFilteredList<T>();
    ASSERT_GE(rows.size(), 2u) << T::kRecordType;
    for (int field = 0; field <= T::kFieldCount; ++field) {
      std::vector<CStr> references = fixed;
      for (const T& row : rows) references.push_back(row.GetFieldText(field));
      for (int op = kOpNone; op <= kOpContains; ++op) {
        for (const CStr& reference : references) {
          CExtraktParam param;
          param.SetCondition(0, 0, field, op, reference);
          const std::vector<T> expected = RowsWhere<T>(rows, [&](const T& row) {
            if (op == kOpContains) {
              return UpperCase(row.GetFieldText(field)).Find(UpperCase(reference)) >= 0;
            }
            return row.MatchesCondition(field, op, reference);
          });
          EXPECT_TRUE(SameRows(ExtractRows(rows, param), expected))
              << "kind " << T::kRecordType << " field " << field << " op " << op << " ref "
              << reference.ToUtf8();
        }
      }
    }
  });
}

TEST_F(ListSearchTest, ExtractionCombinesRealConditionsByPriorityAndLinks) {
  struct Condition {
    int priority, field, op;
    const char* reference;
  };
  struct Case {
    const char* name;
    std::vector<Condition> conditions;  // the rest stay empty, with the last priority
    std::vector<int> links;             // the rest AND
    std::vector<int> hits;
  };
  const Case cases[] = {
      {"(Graz OR number >= 10002) AND street contains str",
       {{0, kOrt, kOpEqual, "GRAZ"},
        {0, kNr, kOpGreaterEqual, "10002"},
        {1, kStrasse, kOpContains, "STR"}},
       {O, A},
       {10000, 10002}},
      {"Graz OR (number >= 10002 AND street contains str)",
       {{0, kOrt, kOpEqual, "GRAZ"},
        {1, kNr, kOpGreaterEqual, "10002"},
        {1, kStrasse, kOpContains, "STR"}},
       {O, A},
       {10000, 10002, 10003}},
      {"salutation contains rau (the display text)",
       {{0, kAnrede, kOpContains, "rau"}},
       {},
       {10000, 10002, 10003}},
      {"birthday before 1975",
       {{0, kGeburtsdatum, kOpLess, "1.1.1975"}},
       {},
       {10000, 10001, 10003}},
      {"birthday from 1975", {{0, kGeburtsdatum, kOpGreaterEqual, "1.1.1975"}}, {}, {10002}},
      {"name not Müller", {{0, kNachname, kOpNotEqual, "MÜLLER"}}, {}, {10000, 10002}},
      {"no condition", {}, {}, {10000, 10001, 10002, 10003}},
  };
  const std::vector<CKunde> rows = Kunden();
  for (const Case& c : cases) {
    CExtraktParam param;
    int priority = 0;
    for (int i = 0; i < 8; ++i) {
      if (i < static_cast<int>(c.conditions.size())) {
        const Condition& k = c.conditions[static_cast<std::size_t>(i)];
        priority = k.priority;
        param.SetCondition(i, k.priority, k.field, k.op, CStr(k.reference));
      } else {
        param.SetCondition(i, priority, 0, kOpNone, CStr());
      }
    }
    for (std::size_t i = 0; i < c.links.size(); ++i) param.SetLink(static_cast<int>(i), c.links[i]);
    EXPECT_EQ(Numbers(ExtractRows(rows, param)), c.hits) << c.name;
  }
}

TEST_F(ListSearchTest, ContainsHoldsForHauptstrasseAndStrandAndNotForOtherTexts) {
  CExtraktParam param;
  param.SetCondition(0, 0, kStrasse, kOpContains, CStr("str"));
  EXPECT_EQ(Numbers(ExtractRows(Kunden(), param)), (std::vector<int>{10000, 10001, 10002}));
  // The vacation destination "Strand" and the field text of an amount.
  const std::vector<CUrlaub> urlaube = set->GetFilteredList<CUrlaub>();
  param.SetCondition(0, 0, 8, kOpContains, CStr("STR"));
  ASSERT_EQ(ExtractRows(urlaube, param).size(), 1u);
  EXPECT_EQ(ExtractRows(urlaube, param)[0].GetReiseziel(), CStr("Strand"));
  const std::vector<CProdukt> produkte = set->GetFilteredList<CProdukt>();
  CExtraktParam price;
  price.SetCondition(0, 0, 0, kOpNone, CStr());
  int field = 0;
  for (int f = 1; f < CProdukt::kFieldCount; ++f) {
    if (produkte[0].GetFieldText(f) == CStr("10,50")) field = f;
  }
  ASSERT_NE(field, 0);
  price.SetCondition(0, 0, field, kOpContains, CStr(",5"));
  EXPECT_EQ(ExtractRows(produkte, price).size(), 1u);
}

}  // namespace

namespace {

// A search's and an extraction's rows come in a vector of their exact size:
// a large result grown row by row would take about three times its memory.
TEST_F(ListSearchTest, SearchAndExtractionRowsHoldNoSpareRoom) {
  const std::vector<CKunde> rows = Kunden();
  CExtraktParam param;
  param.SetCondition(0, 0, kStrasse, kOpContains, CStr("str"));
  const std::vector<CKunde> extracted = ExtractRows(rows, param);
  const std::vector<CKunde> found = SearchRows(rows, Search("str", Bits({kStrasse}), false));
  // Three of the four customers: a vector grown row by row would hold four.
  for (const auto* result : {&extracted, &found}) {
    ASSERT_EQ(result->size(), 3u);
    EXPECT_EQ(result->capacity(), result->size());
  }
}

}  // namespace
