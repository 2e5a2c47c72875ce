#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "RecordBuilders.h"
#include "database/slots/CProduktArray.h"
#include "platform/TestPlatform.h"

namespace {

using test_records::Produkt;

const test_records::ProduktFields kCreme{.bezeichnung = "Creme", .status = 1, .gruppe = 1};

CProduktArray Produkte(std::initializer_list<const char*> numbers) {
  CProduktArray produkte;
  for (const char* n : numbers) produkte.Insert(Produkt(kCreme, {.bestellNr = n}));
  return produkte;
}

}  // namespace

TEST(CProduktArray, FindsAnOrderNumberWithoutRegardToCase) {
  TestPlatform platform;
  // Sorted: A-100, b-7, C, öl-2, then the empty order number last.
  const CProduktArray produkte = Produkte({"C", "", "öl-2", "A-100", "b-7"});
  struct Case {
    const char* wanted;
    const char* found;  // nullptr: not found
  };
  const Case cases[] = {
      {"A-100", "A-100"}, {"a-100", "A-100"}, {"B-7", "b-7"}, {"c", "C"},     {"ÖL-2", "öl-2"},
      {"", ""},           {"A-10", nullptr},  {"A-1000", nullptr}, {"0", nullptr}, {"zz", nullptr},
  };
  for (const Case& c : cases) {
    const int index = produkte.FindByNumber(CStr(c.wanted));
    if (c.found == nullptr) {
      EXPECT_EQ(index, -1) << c.wanted;
    } else {
      ASSERT_GE(index, 0) << c.wanted;
      EXPECT_EQ(produkte.At(index).GetBestellNr().Bytes(), CStr(c.found).Bytes());
    }
  }
  EXPECT_EQ(CProduktArray().FindByNumber(CStr("A-100")), -1);
}

TEST(CProduktArray, ACopyGetsTheFirstFreeSuffix) {
  TestPlatform platform;
  struct Case {
    std::vector<const char*> stored;
    const char* expected;
  };
  const Case cases[] = {
      {{"A-100"}, "A-100-0"},
      {{"A-100", "A-100-0"}, "A-100-1"},
      {{"A-100", "a-100-0", "A-100-1", "A-100-3"}, "A-100-2"},  // taken without regard to case
      {{"A-100", "A-100-1"}, "A-100-0"},
  };
  for (const Case& c : cases) {
    CProduktArray produkte;
    for (const char* n : c.stored) produkte.Insert(Produkt(kCreme, {.bestellNr = n}));
    const CProdukt source = produkte.At(produkte.FindByNumber(CStr("A-100")));
    EXPECT_EQ(produkte.NewProdukt(&source).GetBestellNr().Bytes(), CStr(c.expected).Bytes());
    EXPECT_EQ(produkte.GetCount(), static_cast<int>(c.stored.size()));  // left unchanged
  }
}

TEST(CProduktArray, ACopyDropsDemoStockAndStatistics) {
  TestPlatform platform;
  CProdukt source = Produkt(kCreme, {.bestellNr = "A-100", .gruppe = 7});
  source.SetStatus(2);
  source.SetInhalt(CStr("50 ml"));
  source.SetVerkaufspreis(24.9);
  source.SetVerbrauchsdauer(60);
  source.SetDemoStock(3, true);
  source.SetUmsatzBzr1(99);
  source.SetKundenBzr2(4);
  source.SetNachbestellSteig(10);
  const CProduktArray produkte = Produkte({"A-100"});
  const CProdukt made = produkte.NewProdukt(&source);

  CProdukt expected = source;
  expected.SetBestellNr(CStr("A-100-0"));
  expected.SetDemoEinheiten(0);
  expected.SetDemoWert(0);
  expected.ClearStatistics();
  EXPECT_TRUE(made.IsEqual(expected));
  EXPECT_EQ(made.GetDemoWert(), 0);
  EXPECT_EQ(made.GetUmsatzBzr1(), 0);
  EXPECT_EQ(made.GetVerkaufspreis(), 24.9);
  EXPECT_EQ(made.GetGruppenNr(), 7);

  const CProdukt empty = produkte.NewProdukt(nullptr);
  CProdukt active;
  active.SetStatus(1);
  EXPECT_TRUE(empty.IsEqual(active));
  EXPECT_TRUE(empty.GetBestellNr().IsEmpty());
}

TEST(CProduktArray, MovesEveryProductOfAGroup) {
  TestPlatform platform;
  CProduktArray produkte;
  for (const CProdukt& p : {Produkt(kCreme, {.bestellNr = "A", .gruppe = 3}),
                            Produkt(kCreme, {.bestellNr = "B", .gruppe = 4}),
                            Produkt(kCreme, {.bestellNr = "C", .gruppe = 3})})
    produkte.Insert(p);
  EXPECT_TRUE(produkte.RenumberGruppe(3, 9));
  EXPECT_EQ(produkte.At(0).GetGruppenNr(), 9);
  EXPECT_EQ(produkte.At(1).GetGruppenNr(), 4);
  EXPECT_EQ(produkte.At(2).GetGruppenNr(), 9);
  EXPECT_FALSE(produkte.RenumberGruppe(3, 5));
  EXPECT_FALSE(produkte.IsFull());
}

// The content edits complete from the products' contents, a content held by
// more products before one that comes first in byte order; an empty content
// is no candidate.
TEST(CProduktArray, TheContentsAreCountedAsCandidates) {
  TestPlatform platform;
  CProduktArray produkte;
  const std::pair<const char*, const char*> rows[] = {
      {"101100", "55 ml"}, {"101200", "30 ml"}, {"101300", "55 ml"}, {"101400", ""}, {"101500", "50 ml"}};
  for (const auto& [number, inhalt] : rows) {
    CProdukt produkt = Produkt(kCreme, {.bestellNr = number});
    produkt.SetInhalt(CStr(inhalt));
    produkte.Insert(produkt);
  }
  CCompletionCandidates candidates = produkte.ContentCandidates();
  EXPECT_EQ(candidates.FindCompletion(CStr("5")).ToUtf8(), "55 ml");
  EXPECT_EQ(candidates.FindCompletion(CStr("50")).ToUtf8(), "50 ml");
  EXPECT_EQ(candidates.FindCompletion(CStr("3")).ToUtf8(), "30 ml");
  EXPECT_TRUE(candidates.FindCompletion(CStr("1")).IsEmpty());
  EXPECT_TRUE(CProduktArray().ContentCandidates().IsEmpty());
}
