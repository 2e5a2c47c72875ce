#include <gtest/gtest.h>

#include "ByteWriter.h"
#include "RecordArchiveChecks.h"
#include "RecordBuilders.h"
#include "RecordBytes.h"
#include "records/CTermin.h"
#include "records/CTerminCardRow.h"
#include "records/Rounding.h"
#include "text/Comparison.h"

namespace {

using namespace record_bytes;

CShortArray Groups(std::initializer_list<short> values) {
  CShortArray list;
  for (short v : values) list.Add(v);
  return list;
}

CStringArrayEx Texts(std::initializer_list<const char*> values) {
  CStringArrayEx list;
  for (const char* v : values) list.Add(CStr(v));
  return list;
}

using test_records::Termin;

// A valid appointment.
const test_records::TerminFields kValid{.kundenNr = 10517,
                                        .status = CTermin::kDone,
                                        .datum = CDatum(2009, 4, 7, 14, 0),
                                        .thema = "Pflege"};

TEST(CTermin, DerivedListsAndTurnoverAreNotStored) {
  CTermin termin;
  const std::string empty = StoreRecord(termin);
  EXPECT_EQ(empty.size(), 4u + 4 + 12 + 1 + 4 + 1);  // the smallest appointment
  termin.SetUmsatz(99.5);
  termin.SetGruppenNamen(Texts({"Pflege"}));
  termin.SetBestellNummern(Texts({"A-1"}));
  termin.SetArtikel(Texts({"Creme"}));
  termin.SetKundenStatus(2);
  EXPECT_EQ(StoreRecord(termin), empty);
}

TEST(CTermin, DamagedGroupCountFails) {
  auto withCount = [](std::int32_t count) {
    return ByteWriter().I32(10517).I32(1).NullDate().Str("x").I32(count).I16(3).Str("").Bytes();
  };
  ExpectDamaged<CTermin>(withCount(-1));
  ExpectDamaged<CTermin>(withCount(0x7FFFFFFF));
}

TEST(CTermin, Validity) {
  struct Case {
    const char* what;
    void (*change)(CTermin&);
    bool valid;
  };
  const Case cases[] = {
      {"complete", [](CTermin&) {}, true},
      {"customer number too small", [](CTermin& t) { t.SetKundenNr(9999); }, false},
      {"expired", [](CTermin& t) { t.SetStatus(CTermin::kExpired); }, true},
      {"status 0", [](CTermin& t) { t.SetStatus(0); }, false},
      {"two flags", [](CTermin& t) { t.SetStatus(3); }, false},
      {"status 16", [](CTermin& t) { t.SetStatus(16); }, false},
      {"no date", [](CTermin& t) { t.SetDatum(CDatum()); }, false},
      {"invalid date", [](CTermin& t) { t.SetDatum(CDatum(2009, 2, 30)); }, false},
      {"date before the first date", [](CTermin& t) { t.SetDatum(CDatum(1700, 1, 1)); }, false},
      {"empty topic", [](CTermin& t) { t.SetThema(""); }, false},
      {"groups 1 and 9999", [](CTermin& t) { t.SetGruppenNummern(Groups({1, 9999})); }, true},
      {"group 0", [](CTermin& t) { t.SetGruppenNummern(Groups({3, 0})); }, false},
      {"group 10000", [](CTermin& t) { t.SetGruppenNummern(Groups({10000})); }, false},
      {"negative group", [](CTermin& t) { t.SetGruppenNummern(Groups({-3})); }, false},
  };
  for (const Case& c : cases) {
    CTermin termin = Termin(kValid);
    c.change(termin);
    EXPECT_EQ(termin.IsValid(), c.valid) << c.what;
  }
}

TEST(CTermin, FieldTexts) {
  CTermin termin = LoadRecord<CTermin>(AppointmentBytes());
  termin.SetKundenStatus(8);
  termin.SetAnrede(1);
  termin.SetVorname("Rado");
  termin.SetNachname("Viduro");
  termin.SetUmsatz(1234.5);
  termin.SetGruppenNamen(Texts({"Pflege", "Düfte"}));
  termin.SetBestellNummern(Texts({"A-1", "B-2"}));
  termin.SetArtikel(Texts({"Creme", "Öl"}));
  const char* expected[CTermin::kFieldCount] = {
      "",          "10517",   "Neukunde", "Herr",          "Rado",     "Viduro",
      "Fixierter Termin", "07.04.2009 14:00", "Pflege", "1234,50", "3, 12", "Pflege, Düfte",
      "A-1, B-2",  "Creme, Öl", "Bem."};
  for (int field = 0; field < CTermin::kFieldCount; ++field) {
    EXPECT_EQ(termin.GetFieldText(field).ToUtf8(), expected[field]) << "field " << field;
  }

  // A planned appointment shows its date without time.
  termin.SetStatus(CTermin::kPlanned);
  EXPECT_EQ(termin.GetFieldText(6).ToUtf8(), "Geplanter Termin");
  EXPECT_EQ(termin.GetFieldText(7).ToUtf8(), "07.04.2009");
  // A status that is no single flag shows nothing.
  termin.SetStatus(5);
  EXPECT_TRUE(termin.GetFieldText(6).IsEmpty());
  EXPECT_EQ(termin.GetFieldText(7).ToUtf8(), "07.04.2009 14:00");
}

TEST(CTermin, ListsSortEmptyLastAndMatchAnyElement) {
  const CTermin filled = LoadRecord<CTermin>(AppointmentBytes());
  const CTermin empty;
  EXPECT_EQ(filled.CompareField(empty, 10), -1);
  EXPECT_EQ(empty.CompareField(filled, 10), 1);
  EXPECT_EQ(empty.CompareField(empty, 11), 0);

  EXPECT_TRUE(filled.MatchesCondition(10, kOpEqual, "12"));
  EXPECT_TRUE(filled.MatchesCondition(10, kOpEqual, "3"));
  EXPECT_FALSE(filled.MatchesCondition(10, kOpEqual, "4"));
  EXPECT_FALSE(empty.MatchesCondition(10, kOpNotEqual, "4"));

  CTermin withNames = filled;
  withNames.SetGruppenNamen(Texts({"Pflege", "Düfte"}));
  EXPECT_TRUE(withNames.MatchesCondition(11, kOpEqual, "düfte"));
  EXPECT_FALSE(withNames.MatchesCondition(11, kOpEqual, "Creme"));
}

TEST(CTermin, DateSortsByValueWithMissingDatesLast) {
  const CTermin early = Termin(kValid);
  CTermin later = Termin(kValid);
  later.SetDatum(CDatum(2009, 4, 7, 15, 0));
  later.SetStatus(CTermin::kPlanned);  // shown without time, still ordered by time
  const CTermin none;
  EXPECT_EQ(early.CompareField(later, 7), -1);
  EXPECT_EQ(later.CompareField(early, 7), 1);
  EXPECT_EQ(later.CompareField(none, 7), -1);
  EXPECT_TRUE(later.MatchesCondition(7, kOpGreater, "7.4.2009 14:30"));
  EXPECT_FALSE(early.MatchesCondition(7, kOpGreater, "7.4.2009 14:30"));
}

TEST(CTermin, StatusAndTurnoverConditions) {
  CTermin termin = Termin(kValid);
  termin.SetUmsatz(250.0);
  EXPECT_TRUE(termin.MatchesCondition(6, kOpEqual, "Durchgeführter Termin"));
  EXPECT_FALSE(termin.MatchesCondition(6, kOpEqual, "Fixierter Termin"));
  EXPECT_TRUE(termin.MatchesCondition(9, kOpGreaterEqual, "249,99"));
  EXPECT_FALSE(termin.MatchesCondition(9, kOpLess, "250"));
  EXPECT_FALSE(termin.MatchesCondition(9, 9, "250"));
}

TEST(CTermin, ClearSalesKeepsTheGroups) {
  CTermin termin = LoadRecord<CTermin>(AppointmentBytes());
  termin.SetUmsatz(10.0);
  termin.SetGruppenNamen(Texts({"Pflege"}));
  termin.SetBestellNummern(Texts({"A-1"}));
  termin.SetArtikel(Texts({"Creme"}));
  termin.ClearSales();
  EXPECT_EQ(termin.GetUmsatz(), 0.0);
  EXPECT_TRUE(termin.GetBestellNummern().empty());
  EXPECT_TRUE(termin.GetArtikel().empty());
  EXPECT_EQ(termin.GetGruppenNamen().GetSize(), 1);
  EXPECT_EQ(termin.GetGruppenNummern().GetSize(), 2);
}

TEST(CTermin, EqualityCoversDerivedFields) {
  const CTermin a = LoadRecord<CTermin>(AppointmentBytes());
  CTermin b = a;
  EXPECT_TRUE(a.IsEqual(b));
  b.SetArtikel(Texts({"Creme"}));
  EXPECT_FALSE(a.IsEqual(b));
}

// ---- rows of presented groups on the cards

CTerminCardRow Row(const CDatum& date, int status, int count, short group, const char* name) {
  CTerminCardRow row;
  row.SetDatum(date);
  row.SetStatus(status);
  row.SetAnzahl(count);
  row.SetGruppenNr(group);
  row.SetGruppenName(name);
  return row;
}

TEST(CTerminCardRow, TextsShowThePlannedDateWithoutTime) {
  const CTerminCardRow fixed = Row(CDatum(2009, 4, 7, 14, 0), CTermin::kFixed, 3, 12, "Pflege");
  const char* expected[] = {"", "07.04.2009 14:00", "Fixierter Termin", "3", "12", "Pflege", ""};
  for (int column = 0; column < 7; ++column) {
    EXPECT_EQ(fixed.GetFieldText(column).ToUtf8(), expected[column]) << "column " << column;
  }
  const CTerminCardRow planned = Row(CDatum(2009, 4, 7, 14, 0), CTermin::kPlanned, 1, 12, "");
  EXPECT_EQ(planned.GetFieldText(1).ToUtf8(), "07.04.2009");
  EXPECT_EQ(planned.GetFieldText(2).ToUtf8(), "Geplanter Termin");

  const CTerminCardRow empty;
  EXPECT_TRUE(empty.GetFieldText(1).IsEmpty());
  EXPECT_TRUE(empty.GetFieldText(2).IsEmpty());
}

TEST(CTerminCardRow, ColumnsCompareByTheirValues) {
  const CTerminCardRow a = Row(CDatum(2009, 4, 7, 14, 0), CTermin::kDone, 2, 3, "Pflege");
  const CTerminCardRow b = Row(CDatum(2009, 4, 7, 15, 0), CTermin::kFixed, 5, 12, "");
  EXPECT_EQ(a.CompareField(b, 1), -1);
  EXPECT_EQ(a.CompareField(b, 2), -1);
  EXPECT_EQ(b.CompareField(a, 3), 1);
  EXPECT_EQ(a.CompareField(b, 4), -1);
  EXPECT_EQ(a.CompareField(b, 5), -1);  // the empty name last
  EXPECT_EQ(a.CompareField(b, 0), 0);
  EXPECT_EQ(a.CompareField(b, 6), 0);
  EXPECT_EQ(CTerminCardRow().CompareField(a, 1), 1);  // no date last
}

}  // namespace
