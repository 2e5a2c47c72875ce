#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "ByteWriter.h"
#include "FieldCases.h"
#include "FixtureChecks.h"
#include "RecordBuilders.h"
#include "RecordBytes.h"
#include "records/CArchive.h"
#include "records/CProdukt.h"
#include "records/Rounding.h"
#include "text/Comparison.h"

namespace {

using namespace record_bytes;

// Empty texts and zero numbers: the smallest record of each version.
std::string SmallestBytes(int version) {
  ByteWriter w;
  w.Str("").Str("").Str("").I32(0).I16(0).F64(0).F64(0).F64(0);
  if (version >= 258) w.I32(0);  // rate: integer in 258, float in 259 and 260 (same width)
  if (version >= 260) {
    w.I16(0);
  } else {
    w.I32(0);
  }
  w.F64(0);
  return w.Bytes();
}

CProdukt Read(const std::string& bytes, int version) {
  CArchive in = CArchive::LoadFromBytes(bytes);
  CProdukt p;
  EXPECT_TRUE(p.Serialize(in, version));
  EXPECT_EQ(in.Remaining(), 0u);
  return p;
}

std::string Write(CProdukt& p) {
  CArchive out = CArchive::StoreToMemory();
  EXPECT_TRUE(p.Serialize(out, 0));
  return out.GetBytes();
}

using test_records::Produkt;

// A valid product.
const test_records::ProduktFields kValid{.bestellNr = "7010-1",
                                         .bezeichnung = "Körperlotion",
                                         .status = 1,
                                         .gruppe = 12,
                                         .preis = 24.9,
                                         .basisvolumen = 19.5,
                                         .punktewert = 12.25,
                                         .mwst = 20.0f,
                                         .verbrauchsdauer = 60,
                                         .demoEinheiten = 3.5};

CProdukt Filled() {
  CProdukt p = Produkt(kValid);
  p.SetInhalt("200 ml");
  p.SetGruppenName("Pflege");
  p.SetMwstSatz(7.7f);
  p.SetDemoWert(87.15);
  p.SetEinheitenBzr1(14);
  p.SetEinheitenBzr2(10.5);
  p.SetEinheitenDiff(-3.5);
  p.SetEinheitenSteig(-25);
  p.SetUmsatzBzr1(348.6);
  p.SetUmsatzBzr2(0);
  p.SetUmsatzDiff(348.6);
  p.SetUmsatzSteig(kIncreaseMarker);
  p.SetTerminUmsatzBzr1(1234.5);
  p.SetTerminUmsatzBzr2(1000);
  p.SetTerminUmsatzDiff(234.5);
  p.SetTerminUmsatzSteig(23.5);
  p.SetNachbestellBzr1(7.7f);
  p.SetNachbestellBzr2(12.5f);
  p.SetNachbestellDiff(-4.8f);
  p.SetNachbestellSteig(-38.4);
  p.SetKundenBzr1(4);
  p.SetKundenBzr2(7);
  p.SetKundenDiff(-3);
  p.SetKundenSteig(kIncreaseMarker);
  return p;
}

}  // namespace

// ---- archive

TEST(CProdukt, ReadsEveryOlderVersionAndWritesTheCurrentLayout) {
  struct Case {
    int version;
    float rate;
  };
  for (const Case& c : {Case{257, 0.0f}, Case{258, 20.0f}, Case{259, 20.0f}}) {
    SCOPED_TRACE(c.version);
    CProdukt p = Read(ProductBytes(c.version), c.version);
    fixture_checks::ExpectProductFixture(p, c.rate);

    // Written back: version 260 with the rate the old version had.
    ByteWriter expected;
    ProductHead(expected).F32(c.rate).I16(60).F64(3.5);
    const std::string written = Write(p);
    EXPECT_EQ(written, expected.Bytes());

    const CProdukt again = Read(written, CProdukt::kCurrentVersion);
    EXPECT_TRUE(again.IsEqual(p));
  }
}

TEST(CProdukt, OldUseUpDaysKeepTheLow16BitsAsSigned) {
  ByteWriter w;
  ProductHead(w).I32(20).I32(0x7FFFFFFF).F64(0);
  EXPECT_EQ(Read(w.Bytes(), 258).GetVerbrauchsdauer(), -1);
}

TEST(CProdukt, SmallestRecordOfEachVersionAndTruncation) {
  struct Case {
    int version;
    std::size_t size;
  };
  for (const Case& c : {Case{257, 45}, Case{258, 49}, Case{259, 49}, Case{260, 47}}) {
    SCOPED_TRACE(c.version);
    const std::string smallest = SmallestBytes(c.version);
    ASSERT_EQ(smallest.size(), c.size);
    Read(smallest, c.version);

    // Every shorter prefix of a real record ends in the archive's failure.
    const std::string full = ProductBytes(c.version);
    for (std::size_t n = 0; n < full.size(); ++n) {
      CArchive in = CArchive::LoadFromBytes(full.substr(0, n));
      CProdukt p;
      EXPECT_THROW(p.Serialize(in, c.version), CArchiveException) << "prefix " << n;
    }
  }
  CProdukt p;
  EXPECT_EQ(Write(p).size(), 47u);
}

TEST(CProdukt, DerivedMembersAreNotStored) {
  CProdukt p = Filled();
  const CProdukt back = Read(Write(p), CProdukt::kCurrentVersion);
  EXPECT_EQ(back.GetGruppenName().Bytes(), "");
  EXPECT_EQ(back.GetDemoWert(), 0.0);
  EXPECT_EQ(back.GetUmsatzSteig(), 0.0);
  EXPECT_EQ(back.GetNachbestellBzr1(), 0.0f);
  EXPECT_EQ(back.GetMwstSatz(), 7.7f);
}

// ---- demonstration stock and currency

TEST(CProdukt, SetDemoStockSetsOrAddsClampsAndValuesTheStock) {
  struct Case {
    double units;
    double value;
    bool set;
    double wantUnits;
    double wantWorth;
  };
  const Case cases[] = {
      {3.5, 5, true, 5, 124.5},
      {3.5, 1.234, true, 1.234, 30.73},  // set: taken as given; the value is rounded
      {3.5, 1.25, false, 4.75, 118.28},  // 118.275 rounds half away from zero
      {0.1, 0.2, false, 0.3, 7.47},      // the sum is rounded to the cent
      {3.5, -10, false, -6.5, -161.85},
      {3.5, 100000, true, 99999.99, 2489999.75},
      {99999, 5, false, 99999.99, 2489999.75},
      {3.5, -200000, true, -99999.99, -2489999.75},
      {-99999.99, -0.01, false, -99999.99, -2489999.75},
  };
  for (const Case& c : cases) {
    CProdukt p = Produkt(kValid);
    p.SetDemoEinheiten(c.units);
    p.SetDemoStock(c.value, c.set);
    EXPECT_EQ(p.GetDemoEinheiten(), c.wantUnits) << c.units << (c.set ? " = " : " + ") << c.value;
    EXPECT_EQ(p.GetDemoWert(), c.wantWorth) << c.units << (c.set ? " = " : " + ") << c.value;
    EXPECT_TRUE(p.IsValid());
  }
}

TEST(CProdukt, ConvertCurrencyConvertsSalesPriceAndBaseVolumeOnly) {
  CProdukt p = Filled();
  p.ConvertCurrency(1.0, 13.7603);
  EXPECT_EQ(p.GetVerkaufspreis(), 1.81);  // 24.9 / 13.7603 = 1.8095...
  EXPECT_EQ(p.GetBasisvolumen(), 1.42);   // 19.5 / 13.7603 = 1.4171...
  EXPECT_EQ(p.GetPunktewert(), 12.25);
  EXPECT_EQ(p.GetDemoWert(), 87.15);
  EXPECT_EQ(p.GetUmsatzBzr1(), 348.6);

  p.ConvertCurrency(13.7603, 1.0);
  EXPECT_EQ(p.GetVerkaufspreis(), 24.91);
  EXPECT_EQ(p.GetBasisvolumen(), 19.54);
}

// ---- validity

TEST(CProdukt, Validity) {
  const float aboveLimit = std::nextafter(99.9f, 100.0f);
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::function<void(CProdukt&)> change;
    bool valid;
  };
  const Case cases[] = {
      {"filled", [](CProdukt&) {}, true},
      {"empty order number", [](CProdukt& p) { p.SetBestellNr(""); }, false},
      {"empty article name", [](CProdukt& p) { p.SetBezeichnung(""); }, false},
      {"empty content", [](CProdukt& p) { p.SetInhalt(""); }, true},
      {"inactive", [](CProdukt& p) { p.SetStatus(2); }, true},
      {"status 0", [](CProdukt& p) { p.SetStatus(0); }, false},
      {"status 3", [](CProdukt& p) { p.SetStatus(3); }, false},
      {"status 4", [](CProdukt& p) { p.SetStatus(4); }, false},
      {"group 0", [](CProdukt& p) { p.SetGruppenNr(0); }, false},
      {"group 1", [](CProdukt& p) { p.SetGruppenNr(1); }, true},
      {"group 9999", [](CProdukt& p) { p.SetGruppenNr(9999); }, true},
      {"group 10000", [](CProdukt& p) { p.SetGruppenNr(10000); }, false},
      {"group -1", [](CProdukt& p) { p.SetGruppenNr(-1); }, false},
      {"free", [](CProdukt& p) { p.SetVerkaufspreis(0); p.SetBasisvolumen(0); p.SetPunktewert(0); }, true},
      {"negative price", [](CProdukt& p) { p.SetVerkaufspreis(-0.01); }, false},
      {"negative volume", [](CProdukt& p) { p.SetBasisvolumen(-0.01); }, false},
      {"negative points", [](CProdukt& p) { p.SetPunktewert(-0.01); }, false},
      {"infinite price", [&](CProdukt& p) { p.SetVerkaufspreis(inf); }, false},
      {"price not a number", [&](CProdukt& p) { p.SetVerkaufspreis(nan); }, false},
      {"rate 0", [](CProdukt& p) { p.SetMwstSatz(0.0f); }, true},
      {"rate 99.9", [](CProdukt& p) { p.SetMwstSatz(99.9f); }, true},
      {"rate above 99.9", [&](CProdukt& p) { p.SetMwstSatz(aboveLimit); }, false},
      {"rate 100", [](CProdukt& p) { p.SetMwstSatz(100.0f); }, false},
      {"negative rate", [](CProdukt& p) { p.SetMwstSatz(-0.1f); }, false},
      {"days 0", [](CProdukt& p) { p.SetVerbrauchsdauer(0); }, true},
      {"days 9999", [](CProdukt& p) { p.SetVerbrauchsdauer(9999); }, true},
      {"days 10000", [](CProdukt& p) { p.SetVerbrauchsdauer(10000); }, false},
      {"days -1", [](CProdukt& p) { p.SetVerbrauchsdauer(-1); }, false},
      {"stock 99999.99", [](CProdukt& p) { p.SetDemoEinheiten(99999.99); }, true},
      {"stock -99999.99", [](CProdukt& p) { p.SetDemoEinheiten(-99999.99); }, true},
      {"stock 100000", [](CProdukt& p) { p.SetDemoEinheiten(100000); }, false},
      {"stock -100000", [](CProdukt& p) { p.SetDemoEinheiten(-100000); }, false},
      {"stock not a number", [&](CProdukt& p) { p.SetDemoEinheiten(nan); }, false},
      {"derived fields are not tested", [](CProdukt& p) { p.SetDemoWert(-1e9); p.SetKundenDiff(-5); }, true},
  };
  for (const Case& c : cases) {
    CProdukt p = Produkt(kValid);
    c.change(p);
    EXPECT_EQ(p.IsValid(), c.valid) << c.what;
  }
  EXPECT_FALSE(CProdukt().IsValid());
}

// ---- fields

TEST(CProdukt, FieldTexts) {
  const char* expected[] = {
      "", "7010-1", "Körperlotion", "200 ml", "Aktives Produkt", "12", "Pflege", "24,90",
      "19,50", "12,25", "7,7", "60", "3,50", "87,15",
      "14,00", "10,50", "-3,50", "-25,0",         // units
      "348,60", "0,00", "+348,60", "++",           // turnover
      "1234,50", "1000,00", "+234,50", "+23,5",    // appointment turnover
      "7,7", "12,5", "-4,8", "-38,4",              // reorder share
      "4", "7", "-3", "++",                        // customers
  };
  static_assert(std::size(expected) == CProdukt::kFieldCount);
  const CProdukt p = Filled();
  for (int field = 0; field < CProdukt::kFieldCount; ++field) {
    EXPECT_EQ(p.GetFieldText(field).ToUtf8(), expected[field]) << "field " << field;
  }
  EXPECT_EQ(p.GetFieldText(CProdukt::kFieldCount).Bytes(), "");
  EXPECT_EQ(p.GetFieldText(-1).Bytes(), "");

  CProdukt q = p;
  const std::pair<int, const char*> statuses[] = {{2, "Inaktives Produkt"}, {0, ""}, {3, ""}, {4, ""}};
  for (const auto& [status, text] : statuses) {
    q.SetStatus(status);
    EXPECT_EQ(q.GetFieldText(4).ToUtf8(), text) << status;
  }
  q.SetKundenDiff(0);
  EXPECT_EQ(q.GetFieldText(32).Bytes(), "+0");
}

TEST(CProdukt, CompareField) {
  using Case = CompareCase<CProdukt>;
  const Case cases[] = {
      {1, [](CProdukt& p) { p.SetBestellNr("a-1"); }, [](CProdukt& p) { p.SetBestellNr("B-1"); }, -1},
      {1, [](CProdukt& p) { p.SetBestellNr(""); }, [](CProdukt& p) { p.SetBestellNr("A"); }, 1},
      {1, [](CProdukt& p) { p.SetBestellNr(""); }, [](CProdukt& p) { p.SetBestellNr(""); }, 0},
      {4, [](CProdukt& p) { p.SetStatus(2); }, [](CProdukt& p) { p.SetStatus(1); }, 1},
      {5, [](CProdukt& p) { p.SetGruppenNr(-1); }, [](CProdukt& p) { p.SetGruppenNr(12); }, -1},
      {5, [](CProdukt& p) { p.SetGruppenNr(9999); }, [](CProdukt& p) { p.SetGruppenNr(12); }, 1},
      {7, [](CProdukt& p) { p.SetVerkaufspreis(24.901); }, [](CProdukt& p) { p.SetVerkaufspreis(24.9); }, 1},
      {10, [](CProdukt& p) { p.SetMwstSatz(7.7f); }, [](CProdukt& p) { p.SetMwstSatz(20.0f); }, -1},
      {11, [](CProdukt& p) { p.SetVerbrauchsdauer(60); }, [](CProdukt& p) { p.SetVerbrauchsdauer(60); }, 0},
      {21, [](CProdukt& p) { p.SetUmsatzSteig(kIncreaseMarker); }, [](CProdukt& p) { p.SetUmsatzSteig(1e6); }, 1},
      {28, [](CProdukt& p) { p.SetNachbestellDiff(-4.8f); }, [](CProdukt& p) { p.SetNachbestellDiff(0.0f); }, -1},
      {32, [](CProdukt& p) { p.SetKundenDiff(-3); }, [](CProdukt& p) { p.SetKundenDiff(-4); }, 1},
      {0, [](CProdukt& p) { p.SetBestellNr("A"); }, [](CProdukt& p) { p.SetBestellNr("B"); }, 0},
      {34, [](CProdukt&) {}, [](CProdukt&) {}, 0},
  };
  ExpectComparisons<CProdukt>(Filled(), cases);
}

TEST(CProdukt, MatchesCondition) {
  using Case = ConditionCase<1>;
  const Case cases[] = {
      {0, kOpEqual, "anything", true},
      {34, kOpEqual, "", false},
      {1, kOpEqual, "7010-1", true},
      {2, kOpEqual, "KÖRPERLOTION", true},
      {2, kOpLess, "Lotion", true},
      {4, kOpEqual, "Aktives Produkt", true},
      {4, kOpEqual, "aktives produkt", true},
      {4, kOpEqual, "Inaktives Produkt", false},
      {4, kOpNotEqual, "Inaktives Produkt", true},
      {5, kOpEqual, "12", true},
      {5, kOpEqual, "13", false},
      {5, kOpLess, "13", true},
      {5, kOpGreaterEqual, "12abc", true},
      {7, kOpEqual, "24,9", true},
      {7, kOpEqual, "24.90", true},
      {7, kOpGreater, "24", true},
      {7, kOpEqual, "abc", false},
      {10, kOpEqual, "7,7", true},  // the float 7.7 against the condition's 7.7
      {10, kOpEqual, "7.7", true},
      {10, kOpNotEqual, "7,7", false},
      {10, kOpLessEqual, "7,7", true},
      {10, kOpGreater, "7,7", false},
      {10, kOpLess, "7,8", true},
      {26, kOpEqual, "7,7", true},
      {28, kOpEqual, "-4,8", true},
      {21, kOpGreater, "1000000", true},  // the missing-base marker takes part as a number
      {32, kOpEqual, "-3", true},
      {32, kOpLess, "0", true},
      {11, kOpNone, "60", false},
      {11, kOpContains, "60", false},
      {11, 8, "60", false},
  };
  const CProdukt p = Filled();
  ExpectConditions(p, cases);
  CProdukt inactive = p;
  inactive.SetStatus(2);
  EXPECT_FALSE(inactive.MatchesCondition(4, kOpEqual, "Aktives Produkt"));
}

TEST(CProdukt, EqualityGoesByFieldTexts) {
  const CProdukt p = Filled();
  CProdukt q = p;
  EXPECT_TRUE(p.IsEqual(q));

  q.SetVerkaufspreis(24.901);  // shows as "24,90" like the original
  EXPECT_TRUE(p.IsEqual(q));

  q = p;
  q.SetKundenBzr2(8);  // a derived field counts too
  EXPECT_FALSE(p.IsEqual(q));

  q = p;
  q.SetBezeichnung("körperlotion");
  EXPECT_FALSE(p.IsEqual(q));
}

TEST(CProdukt, ClearStatisticsResetsFields14To33Only) {
  CProdukt p = Filled();
  p.ClearStatistics();
  const CProdukt fresh;
  for (int field = 1; field < CProdukt::kFieldCount; ++field) {
    const CStr want = field >= 14 ? fresh.GetFieldText(field) : Filled().GetFieldText(field);
    EXPECT_EQ(p.GetFieldText(field), want) << "field " << field;
  }
}

TEST(CProdukt, DisplayNameShowsTheContentOnlyWhenAskedAndPresent) {
  CProdukt p;
  p.SetBestellNr("4711");
  p.SetBezeichnung("Creme");
  EXPECT_EQ(p.GetDisplayName(false).ToUtf8(), "4711 / Creme");
  EXPECT_EQ(p.GetDisplayName(true).ToUtf8(), "4711 / Creme");
  p.SetInhalt("50 ml");
  EXPECT_EQ(p.GetDisplayName(false).ToUtf8(), "4711 / Creme");
  EXPECT_EQ(p.GetDisplayName(true).ToUtf8(), "4711 / Creme (50 ml)");
  EXPECT_EQ(CProdukt().GetDisplayName(true).ToUtf8(), " / ");
}
