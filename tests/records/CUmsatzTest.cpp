#include "records/CUmsatz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "ByteWriter.h"
#include "FieldCases.h"
#include "FixtureChecks.h"
#include "RecordBuilders.h"
#include "RecordBytes.h"
#include "records/CArchive.h"
#include "text/Comparison.h"

namespace {

using namespace record_bytes;

CUmsatz Load(const std::string& bytes, int version) {
  CArchive ar = CArchive::LoadFromBytes(bytes);
  CUmsatz sale;
  EXPECT_TRUE(sale.Serialize(ar, version));
  EXPECT_EQ(ar.Remaining(), 0u);
  return sale;
}

std::string Store(CUmsatz sale) {
  CArchive ar = CArchive::StoreToMemory();
  EXPECT_TRUE(sale.Serialize(ar, 0));
  return ar.GetBytes();
}

using test_records::FilledSale;

}  // namespace

TEST(CUmsatz, DefaultsAreThoseOfANewSale) {
  const CUmsatz s;
  EXPECT_EQ(s.GetKundenNr(), 0);
  EXPECT_EQ(s.GetStatus(), 0);
  EXPECT_EQ(s.GetAnrede(), 2);
  EXPECT_EQ(s.GetGruppenNr(), 0);
  EXPECT_TRUE(s.GetTerminDatum().IsNull());
  EXPECT_TRUE(s.GetKaufDatum().IsNull());
  EXPECT_EQ(s.GetEinheiten(), 0.0);
  EXPECT_EQ(s.GetVerkaufsPreis(), 0.0);
  EXPECT_EQ(s.GetGesamtBetrag(), 0.0);
  EXPECT_EQ(s.GetVerbrauchsDauer(), 0);
  EXPECT_FALSE(s.GetBetragErhalten());
  EXPECT_TRUE(s.GetBemerkungen().IsEmpty());
  EXPECT_FALSE(s.IsValid());
  const char* expected[] = {"", "0", "", "", "", "", "", "", "0", "",
                            "", "", "0,00", "0,00", "0,00", "0", "Nein", ""};
  for (int field = 0; field < CUmsatz::kFieldCount; ++field) {
    EXPECT_EQ(s.GetFieldText(field).Bytes(), expected[field]) << "field " << field;
  }
}

TEST(CUmsatz, TheOlderVersionReadsAndIsWrittenBackAsTheCurrentOne) {
  const CUmsatz sale = Load(SaleBytes(258), 258);
  fixture_checks::ExpectSaleFixture(sale);

  const std::string written = Store(sale);
  EXPECT_EQ(written, SaleBytes(259));
  const CUmsatz again = Load(written, CUmsatz::kCurrentVersion);
  EXPECT_TRUE(again.IsEqual(sale));
  EXPECT_EQ(Store(again), written);
}

TEST(CUmsatz, SmallestRecordsHaveTheSizeOfTheirLayout) {
  // number 4, two dates 12 each, empty text 1, two doubles 16, days, flag, empty text 1
  EXPECT_EQ(Store(CUmsatz()).size(), 4u + 24u + 1u + 16u + 2u + 1u + 1u);
  ByteWriter old;
  old.I32(0).NullDate().NullDate().Str("").F64(0).F64(0).I32(0).I32(0).Str("");
  EXPECT_EQ(old.Size(), 54u);
  const CUmsatz sale = Load(old.Bytes(), 258);
  EXPECT_TRUE(sale.IsEqual(CUmsatz()));
}

// Another version is refused even when there is nothing to read.
TEST(CUmsatz, AnotherVersionIsRefusedWithNothingToRead) {
  CArchive empty = CArchive::LoadFromBytes("");
  CUmsatz sale;
  EXPECT_FALSE(sale.Serialize(empty, 257));
}

TEST(CUmsatz, TruncatedRecordOfTheOlderVersionFailsCleanly) {
  const std::string bytes = SaleBytes(258);
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    CArchive ar = CArchive::LoadFromBytes(bytes.substr(0, cut));
    CUmsatz sale;
    EXPECT_THROW(sale.Serialize(ar, 258), CArchiveException) << "cut at " << cut;
  }
}

TEST(CUmsatz, Validity) {
  struct Case {
    const char* what;
    std::function<void(CUmsatz&)> change;
    bool valid;
  };
  const Case cases[] = {
      {"as filled", [](CUmsatz&) {}, true},
      {"customer 9999", [](CUmsatz& s) { s.SetKundenNr(9999); }, false},
      {"customer 10000", [](CUmsatz& s) { s.SetKundenNr(10000); }, true},
      {"customer 99999", [](CUmsatz& s) { s.SetKundenNr(99999); }, true},
      {"customer 100000", [](CUmsatz& s) { s.SetKundenNr(100000); }, false},
      {"no order number", [](CUmsatz& s) { s.SetBestellNr(CStr()); }, false},
      {"no appointment", [](CUmsatz& s) { s.SetTerminDatum(CDatum()); }, true},
      {"appointment at 18:30 on the purchase day",
       [](CUmsatz& s) { s.SetKaufDatum(CDatum(2009, 3, 5)); }, true},
      {"purchase the day before the appointment",
       [](CUmsatz& s) { s.SetKaufDatum(CDatum(2009, 3, 4, 23, 59)); }, false},
      {"appointment out of range", [](CUmsatz& s) { s.SetTerminDatum(CDatum(1795, 12, 31)); },
       false},
      // An appointment date that is not valid counts as none, as for every
      // optional date.
      {"appointment not valid", [](CUmsatz& s) { s.SetTerminDatum(CDatum(2009, 2, 30)); }, true},
      {"no purchase date", [](CUmsatz& s) { s.SetKaufDatum(CDatum()); }, false},
      {"purchase date not valid", [](CUmsatz& s) { s.SetKaufDatum(CDatum(2009, 2, 30)); }, false},
      {"purchase out of range", [](CUmsatz& s) { s.SetKaufDatum(CDatum(2705, 1, 1)); }, false},
      {"units 0", [](CUmsatz& s) { s.SetEinheiten(0); }, true},
      {"units negative", [](CUmsatz& s) { s.SetEinheiten(-1); }, false},
      {"units not a number",
       [](CUmsatz& s) { s.SetEinheiten(std::numeric_limits<double>::quiet_NaN()); }, false},
      {"price 0", [](CUmsatz& s) { s.SetVerkaufsPreis(0); }, true},
      {"price negative", [](CUmsatz& s) { s.SetVerkaufsPreis(-0.01); }, false},
      {"use-up days -1", [](CUmsatz& s) { s.SetVerbrauchsDauer(-1); }, false},
      {"use-up days 0", [](CUmsatz& s) { s.SetVerbrauchsDauer(0); }, true},
      {"use-up days 9999", [](CUmsatz& s) { s.SetVerbrauchsDauer(9999); }, true},
      {"use-up days 10000", [](CUmsatz& s) { s.SetVerbrauchsDauer(10000); }, false},
      {"derived fields are not tested", [](CUmsatz& s) { s.SetStatus(3); s.SetAnrede(9); }, true},
  };
  for (const Case& c : cases) {
    CUmsatz sale = FilledSale();
    c.change(sale);
    EXPECT_EQ(sale.IsValid(), c.valid) << c.what;
  }
}

TEST(CUmsatz, FieldTexts) {
  const CUmsatz s = FilledSale();
  const char* expected[] = {"",           "10517",      "Stammkunde", "Herr",
                            "Jörg",       "Weiß",       "A-1234",     "Tagescreme",
                            "4",          "Pflege",     "05.03.2009 18:30", "06.03.2009",
                            "3,00",       "12,50",      "37,50",      "30",
                            "Ja",         "bar bezahlt"};
  for (int field = 0; field < CUmsatz::kFieldCount; ++field) {
    EXPECT_EQ(s.GetFieldText(field).ToUtf8(), expected[field]) << "field " << field;
  }
  EXPECT_TRUE(s.GetFieldText(CUmsatz::kFieldCount).IsEmpty());
  EXPECT_TRUE(s.GetFieldText(-1).IsEmpty());

  CUmsatz other = s;
  other.SetStatus(3);  // no single flag
  other.SetAnrede(2);
  other.SetTerminDatum(CDatum());
  other.SetBetragErhalten(false);
  other.SetEinheiten(-1.005);
  EXPECT_TRUE(other.GetFieldText(CUmsatz::kFieldStatus).IsEmpty());
  EXPECT_TRUE(other.GetFieldText(CUmsatz::kFieldAnrede).IsEmpty());
  EXPECT_TRUE(other.GetFieldText(CUmsatz::kFieldTermin).IsEmpty());
  EXPECT_EQ(other.GetFieldText(CUmsatz::kFieldBetragErhalten).Bytes(), "Nein");
  EXPECT_EQ(other.GetFieldText(CUmsatz::kFieldEinheiten).Bytes(), "-1,00");
}

TEST(CUmsatz, ComparisonPutsEmptyValuesLast) {
  const CUmsatz filled = FilledSale();
  CUmsatz later = FilledSale();
  later.SetTerminDatum(CDatum(2009, 3, 5, 18, 31));
  later.SetEinheiten(10);
  later.SetBemerkungen(CStr("z"));
  later.SetGruppenNr(-1);
  CUmsatz empty = FilledSale();
  empty.SetTerminDatum(CDatum());
  empty.SetBemerkungen(CStr());
  empty.SetBetragErhalten(false);

  struct Case {
    const CUmsatz* a;
    const CUmsatz* b;
    int field;
    int expected;
  };
  const Case cases[] = {
      {&filled, &later, CUmsatz::kFieldTermin, -1},          // by the time too
      {&empty, &filled, CUmsatz::kFieldTermin, 1},           // no appointment last
      {&empty, &empty, CUmsatz::kFieldTermin, 0},
      {&filled, &empty, CUmsatz::kFieldBemerkungen, -1},     // empty text last
      {&later, &filled, CUmsatz::kFieldBemerkungen, 1},
      {&filled, &later, CUmsatz::kFieldEinheiten, -1},       // 3 before 10, not by text
      {&filled, &later, CUmsatz::kFieldGruppenNr, 1},        // a short number
      {&empty, &filled, CUmsatz::kFieldBetragErhalten, -1},  // no before yes
      {&filled, &later, 0, 0},
      {&filled, &later, CUmsatz::kFieldCount, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a->CompareField(*c.b, c.field), c.expected) << "field " << c.field;
  }
}

TEST(CUmsatz, Conditions) {
  const CUmsatz received = FilledSale();
  CUmsatz open = FilledSale();
  open.SetBetragErhalten(false);
  open.SetTerminDatum(CDatum());

  using Case = ConditionCase<2>;  // received, open
  const Case cases[] = {
      {CUmsatz::kFieldBetragErhalten, kOpEqual, "Ja", true, false},
      {CUmsatz::kFieldBetragErhalten, kOpEqual, "j", true, false},
      {CUmsatz::kFieldBetragErhalten, kOpEqual, "Nein", false, true},
      {CUmsatz::kFieldBetragErhalten, kOpContains, "Ja", false, false},
      {CUmsatz::kFieldStatus, kOpEqual, "Stammkunde", true, true},
      {CUmsatz::kFieldStatus, kOpEqual, "2", false, false},
      {CUmsatz::kFieldAnrede, kOpEqual, "herr", true, true},
      {CUmsatz::kFieldKundenNr, kOpGreaterEqual, "10517", true, true},
      {CUmsatz::kFieldGruppenNr, kOpEqual, "4", true, true},
      {CUmsatz::kFieldEinheiten, kOpEqual, "3,00", true, true},
      {CUmsatz::kFieldVerkaufsPreis, kOpLess, "12.51", true, true},
      {CUmsatz::kFieldTermin, kOpGreater, "5.3.2009 18:29", true, false},
      {CUmsatz::kFieldTermin, kOpLess, "6.3.2009", true, true},  // none counts as earliest
      {CUmsatz::kFieldKaufDatum, kOpEqual, "06.03.2009", true, true},
      {CUmsatz::kFieldBestellNr, kOpEqual, "a-1234", true, true},
      {0, kOpNone, "", true, true},
      {CUmsatz::kFieldCount, kOpEqual, "", false, false},
  };
  ExpectConditions(received, open, cases);
}

TEST(CUmsatz, EqualityByTheShownTexts) {
  const CUmsatz a = FilledSale();
  CUmsatz b = a;
  EXPECT_TRUE(a.IsEqual(b));
  b.SetKaufDatum(CDatum(2009, 3, 6, 10, 0));  // the purchase date shows no time
  EXPECT_TRUE(a.IsEqual(b));
  b.SetGesamtBetrag(37.51);  // derived fields count too
  EXPECT_FALSE(a.IsEqual(b));
}

TEST(CUmsatz, CurrencyConversionTouchesTheUnitPriceOnly) {
  CUmsatz s = FilledSale();
  s.ConvertCurrency(1.0, 1.95583);
  EXPECT_DOUBLE_EQ(s.GetVerkaufsPreis(), 6.39);
  EXPECT_DOUBLE_EQ(s.GetGesamtBetrag(), 37.5);
  EXPECT_DOUBLE_EQ(s.GetEinheiten(), 3.0);
  s.ConvertCurrency(1.0, 0.0);  // no divisor: unchanged
  EXPECT_DOUBLE_EQ(s.GetVerkaufsPreis(), 6.39);
}

TEST(CUmsatz, TotalIsUnitsTimesPriceRoundedToTheCent) {
  CUmsatz s;
  s.SetEinheiten(1.5);
  s.SetVerkaufsPreis(2.25);  // 3.375
  EXPECT_DOUBLE_EQ(s.CalcGesamtBetrag(), 3.38);
  s.SetEinheiten(3);
  s.SetVerkaufsPreis(0.335);  // 1.005 held slightly too small
  EXPECT_DOUBLE_EQ(s.CalcGesamtBetrag(), 1.01);
}
