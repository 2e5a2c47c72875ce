#include <gtest/gtest.h>

#include "RecordBuilders.h"
#include "platform/TestPlatform.h"
#include "records/CGebListe.h"
#include "records/CKaufListe.h"
#include "text/Comparison.h"

namespace {

CGebListe Birthday(int year, int month, int day) {
  CGebListe row;
  test_records::SetKundeHead(row, 2, 0);
  row.SetGeburtsDatum(CDatum(year, month, day));
  row.SetAlter(47);
  row.SetSternzeichen(CStr("Stier"));
  row.SetBemerkungen(CStr("Partner von 10518 / Herr Udo Weiß"));
  return row;
}

// A row built on 10 March 2009.
CKaufListe Purchase(const CDatum& useUp) {
  CKaufListe row;
  row.SetToday(CDatum(2009, 3, 10, 15, 45, 0));
  test_records::SetKundeHead(row, 8, 1);
  row.SetBestellNr(CStr("A-1234"));
  row.SetArtikelBezeichnung(CStr("Tagescreme"));
  row.SetGruppenNr(4);
  row.SetGruppenBezeichnung(CStr("Pflege"));
  row.SetEinheiten(2.5);
  row.SetUmsatz(1234.5);
  row.SetLetzterKauf(CDatum(2009, 2, 1));
  row.SetAufbrauchDatum(useUp);
  row.SetBemerkungen(CStr("Nachkauf"));
  return row;
}

// The clock says 10 March 2009, in the afternoon; the rows do not read it.
class CKaufListeTest : public ::testing::Test {
 protected:
  CKaufListeTest() { platform_.clock.Set(LocalTime{2009, 3, 10, 15, 45, 0}); }
  TestPlatform platform_;
};

}  // namespace

TEST(CGebListe, DefaultsAndFieldTexts) {
  const CGebListe empty;
  EXPECT_EQ(empty.GetKundenNr(), 0);
  EXPECT_EQ(empty.GetAnrede(), 2);
  EXPECT_TRUE(empty.GetGeburtsDatum().IsNull());
  EXPECT_EQ(empty.GetAlter(), 0);
  EXPECT_TRUE(empty.GetFieldText(CGebListe::kFieldAnrede).IsEmpty());
  EXPECT_TRUE(empty.GetFieldText(CGebListe::kFieldGeburtsDatum).IsEmpty());

  const CGebListe row = Birthday(1961, 5, 3);
  const char* expected[] = {"",      "10517",          "Stammkunde", "Frau", "Jörg",
                            "Weiß",  "03. Mai. 1961", "47",         "Stier",
                            "Partner von 10518 / Herr Udo Weiß"};
  for (int field = 0; field < CGebListe::kFieldCount; ++field) {
    EXPECT_EQ(row.GetFieldText(field).ToUtf8(), expected[field]) << "field " << field;
  }
  EXPECT_TRUE(row.GetFieldText(CGebListe::kFieldCount).IsEmpty());

  CGebListe unborn = row;
  unborn.SetAlter(-3);
  EXPECT_EQ(unborn.GetFieldText(CGebListe::kFieldAlter).Bytes(), "-3");
}

TEST(CGebListe, BirthdaysSortThroughTheCalendarYear) {
  const CGebListe december = Birthday(1950, 12, 31);
  const CGebListe january = Birthday(1990, 1, 1);
  const CGebListe sameDayLater = Birthday(1991, 1, 1);
  CGebListe none = Birthday(1990, 1, 1);
  none.SetGeburtsDatum(CDatum());
  CGebListe younger = Birthday(1990, 1, 1);
  younger.SetAlter(19);

  const int field = CGebListe::kFieldGeburtsDatum;
  EXPECT_EQ(january.CompareField(december, field), -1);
  EXPECT_EQ(december.CompareField(january, field), 1);
  EXPECT_EQ(january.CompareField(sameDayLater, field), -1);  // then by year
  EXPECT_EQ(none.CompareField(december, field), 1);          // no birthday last
  EXPECT_EQ(none.CompareField(none, field), 0);
  EXPECT_EQ(younger.CompareField(january, CGebListe::kFieldAlter), -1);  // 19 before 47
}

TEST(CGebListe, Conditions) {
  CGebListe herr = Birthday(1961, 5, 3);
  herr.SetAnrede(1);
  CGebListe none = Birthday(1961, 5, 3);
  none.SetAnrede(2);
  EXPECT_TRUE(herr.MatchesCondition(CGebListe::kFieldAnrede, kOpEqual, CStr("Herr")));
  EXPECT_FALSE(none.MatchesCondition(CGebListe::kFieldAnrede, kOpEqual, CStr("Herr")));
  EXPECT_FALSE(Birthday(1961, 5, 3).MatchesCondition(CGebListe::kFieldAnrede, kOpEqual,
                                                      CStr("Herr")));

  const CGebListe row = Birthday(1961, 5, 3);
  struct Case {
    int field;
    int op;
    const char* text;
    bool expected;
  };
  const Case cases[] = {
      {CGebListe::kFieldGeburtsDatum, kOpEqual, "3.5.1961", true},  // the date, not its text
      {CGebListe::kFieldGeburtsDatum, kOpLess, "1.1.1962", true},
      {CGebListe::kFieldAlter, kOpGreaterEqual, "18", true},
      {CGebListe::kFieldAlter, kOpLess, "47", false},
      {CGebListe::kFieldStatus, kOpEqual, "stammkunde", true},
      {CGebListe::kFieldSternzeichen, kOpEqual, "STIER", true},
      {0, kOpNone, "", true},
      {CGebListe::kFieldCount, kOpEqual, "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(row.MatchesCondition(c.field, c.op, CStr(c.text)), c.expected)
        << "field " << c.field << " " << c.text;
  }
}

TEST(CGebListe, EqualityByTheShownTexts) {
  const CGebListe a = Birthday(1961, 5, 3);
  CGebListe b = a;
  EXPECT_TRUE(a.IsEqual(b));
  b.SetAlter(48);
  EXPECT_FALSE(a.IsEqual(b));
}

TEST_F(CKaufListeTest, DefaultsAndFieldTexts) {
  const CKaufListe empty;
  EXPECT_EQ(empty.GetAnrede(), 2);
  EXPECT_EQ(empty.GetUmsatz(), 0.0);
  EXPECT_TRUE(empty.GetLetzterKauf().IsNull());
  EXPECT_TRUE(empty.GetAufbrauchDatum().IsNull());

  const CKaufListe row = Purchase(CDatum(2009, 3, 11));
  const char* expected[] = {"",           "10517",      "Neukunde",   "Herr",     "Jörg",
                            "Weiß",       "A-1234",     "Tagescreme", "4",        "Pflege",
                            "2,50",       "1234,50",    "01.02.2009", "11.03.2009", "Nachkauf"};
  for (int field = 0; field < CKaufListe::kFieldCount; ++field) {
    EXPECT_EQ(row.GetFieldText(field).ToUtf8(), expected[field]) << "field " << field;
  }
  EXPECT_TRUE(row.GetFieldText(CKaufListe::kFieldCount).IsEmpty());
}

TEST_F(CKaufListeTest, ReachedUseUpDatesAreMarked) {
  struct Case {
    CDatum useUp;
    const char* expected;
  };
  const Case cases[] = {
      {CDatum(2009, 3, 11), "11.03.2009"},
      {CDatum(2009, 3, 10), "»10.03.2009«"},
      {CDatum(2009, 3, 10, 23, 0), "»10.03.2009«"},  // today, whatever the time
      {CDatum(2009, 3, 1), "»01.03.2009«"},
      {CDatum(), ""},
      {CDatum(2009, 2, 30), ""},  // not valid: no marks around nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Purchase(c.useUp).GetFieldText(CKaufListe::kFieldAufbrauchDatum).ToUtf8(),
              c.expected);
  }
  // The day the row was built decides, not the clock; a row without it marks nothing.
  CKaufListe row = Purchase(CDatum(2009, 3, 1));
  row.SetToday(CDatum(2009, 2, 28));
  EXPECT_EQ(row.GetFieldText(CKaufListe::kFieldAufbrauchDatum).ToUtf8(), "01.03.2009");
  row.SetToday(CDatum());
  EXPECT_EQ(row.GetFieldText(CKaufListe::kFieldAufbrauchDatum).ToUtf8(), "01.03.2009");
}

TEST_F(CKaufListeTest, UseUpDateOrdersAndMatchesByTheDate) {
  const CKaufListe reached = Purchase(CDatum(2009, 3, 1));
  const CKaufListe ahead = Purchase(CDatum(2009, 3, 11));
  const CKaufListe none = Purchase(CDatum());
  const int field = CKaufListe::kFieldAufbrauchDatum;
  EXPECT_EQ(reached.CompareField(ahead, field), -1);
  EXPECT_EQ(ahead.CompareField(reached, field), 1);
  EXPECT_EQ(none.CompareField(reached, field), 1);  // no date last
  EXPECT_EQ(none.CompareField(none, field), 0);

  EXPECT_TRUE(reached.MatchesCondition(field, kOpLess, CStr("11.03.2009")));
  EXPECT_FALSE(ahead.MatchesCondition(field, kOpLess, CStr("11.03.2009")));
  EXPECT_TRUE(reached.MatchesCondition(field, kOpEqual, CStr("1.3.2009")));
  EXPECT_FALSE(reached.MatchesCondition(field, kOpEqual, CStr("»01.03.2009«")));
  EXPECT_FALSE(reached.MatchesCondition(field, kOpContains, CStr("1.3.2009")));
}

TEST_F(CKaufListeTest, OtherFieldsFollowTheirKinds) {
  const CKaufListe a = Purchase(CDatum(2009, 3, 11));
  CKaufListe b = a;
  b.SetUmsatz(99.5);
  b.SetNachname(CStr());
  b.SetGruppenNr(12);
  EXPECT_EQ(a.CompareField(b, CKaufListe::kFieldUmsatz), 1);  // by value, not text
  EXPECT_EQ(a.CompareField(b, CKaufListe::kFieldNachname), -1);
  EXPECT_EQ(a.CompareField(b, CKaufListe::kFieldGruppenNr), -1);
  EXPECT_TRUE(a.MatchesCondition(CKaufListe::kFieldUmsatz, kOpGreater, CStr("1234,49")));
  EXPECT_TRUE(a.MatchesCondition(CKaufListe::kFieldLetzterKauf, kOpEqual, CStr("1.2.2009")));
  EXPECT_TRUE(a.MatchesCondition(CKaufListe::kFieldStatus, kOpEqual, CStr("Neukunde")));
}

TEST_F(CKaufListeTest, EqualityByTheShownTexts) {
  const CKaufListe a = Purchase(CDatum(2009, 3, 1));
  CKaufListe b = a;
  EXPECT_TRUE(a.IsEqual(b));
  b.SetUmsatz(1234.51);
  EXPECT_FALSE(a.IsEqual(b));
  b = a;
  b.SetAufbrauchDatum(CDatum(2009, 3, 1, 12, 0));  // shows the same text
  EXPECT_TRUE(a.IsEqual(b));
}

// A linked row reads its sale where it lies; a detached row and its copies
// share one copy of their own, which a setter copies again for that row
// alone; a setter that changes nothing leaves the row linked.
TEST_F(CKaufListeTest, RowsReadTheirSaleInPlaceUntilTheyHoldACopyOfTheirOwn) {
  CUmsatz sale = test_records::FilledSale();
  CKaufListe linked = CKaufListe::Linked(sale);
  linked.SetLetzterKauf(sale.GetKaufDatum());  // the same date: still reads the sale
  const CKaufListe detached = linked.Detached();
  sale.SetNachname(CStr("Ohm"));
  sale.SetKaufDatum(CDatum(2009, 4, 1));
  EXPECT_EQ(linked.GetNachname().ToUtf8(), "Ohm");
  EXPECT_EQ(linked.GetFieldText(CKaufListe::kFieldLetzterKauf).ToUtf8(), "01.04.2009");
  EXPECT_EQ(detached.GetNachname().ToUtf8(), "Weiß");
  EXPECT_EQ(detached.GetFieldText(CKaufListe::kFieldLetzterKauf).ToUtf8(), "06.03.2009");
  EXPECT_EQ(detached.GetBemerkungen().ToUtf8(), "bar bezahlt (3,00 Einh.)");

  CKaufListe copy = detached;
  copy.SetNachname(CStr("Kern"));
  copy.SetBemerkungen(CStr("Nachkauf"));
  CKaufListe moved = std::move(copy);
  moved = moved;  // a row assigned to itself keeps its copy
  EXPECT_EQ(moved.GetNachname().ToUtf8(), "Kern");
  EXPECT_EQ(moved.GetBemerkungen().ToUtf8(), "Nachkauf");
  EXPECT_EQ(detached.GetNachname().ToUtf8(), "Weiß");
  EXPECT_EQ(detached.GetBemerkungen().ToUtf8(), "bar bezahlt (3,00 Einh.)");

  linked.SetLetzterKauf(CDatum(2009, 5, 2));  // another date: a copy of its own
  EXPECT_EQ(linked.GetLetzterKauf(), CDatum(2009, 5, 2));
  EXPECT_EQ(sale.GetKaufDatum(), CDatum(2009, 4, 1));
  sale.SetNachname(CStr("Rau"));
  EXPECT_EQ(linked.GetNachname().ToUtf8(), "Ohm");
}
