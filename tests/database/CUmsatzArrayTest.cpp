#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordBuilders.h"
#include "database/slots/CUmsatzArray.h"
#include "platform/TestPlatform.h"
#include "records/CKunde.h"

using test_records::Umsatz;

namespace {

const CDatum kAppointment(2024, 3, 1, 10, 0);


// Inserted out of order; the slot sorts by customer, order number and
// purchase date, newest first.
class CUmsatzArrayTest : public ::testing::Test {
 protected:
  CUmsatzArrayTest() {
    for (const CUmsatz& sale : {
             Umsatz({.kundenNr = 10002, .status = 8, .bestellNr = "A-1", .kauf = CDatum(2024, 1, 1),
                     .einheiten = 4}),
             Umsatz({.kundenNr = 10001, .status = 2, .bestellNr = "A-1",
                     .kauf = CDatum(2022, 1, 20), .einheiten = 1}),
             Umsatz({.kundenNr = 10001, .status = 2, .bestellNr = "B-7", .kauf = CDatum(2024, 3, 2),
                     .termin = kAppointment, .einheiten = 3}),
             Umsatz({.kundenNr = 10000, .status = 1, .bestellNr = "C-3", .kauf = CDatum(2021, 4, 4),
                     .einheiten = 1}),
             Umsatz({.kundenNr = 10001, .status = 2, .bestellNr = "A-1", .kauf = CDatum(2024, 3, 1),
                     .termin = kAppointment, .einheiten = 2}),
             Umsatz({.kundenNr = 10000, .status = 1, .bestellNr = "C-3", .kauf = CDatum(2023, 4, 4),
                     .einheiten = 1}),
             Umsatz({.kundenNr = 10001, .status = 2, .bestellNr = "A-1",
                     .kauf = CDatum(2023, 5, 10), .einheiten = 1.5}),
             Umsatz({.kundenNr = 10000, .status = 1, .bestellNr = "C-3", .kauf = CDatum(2022, 4, 4),
                     .einheiten = 1}),
         }) {
      sales.Insert(sale);
    }
  }

  std::vector<std::string> Layout() const {
    std::vector<std::string> rows;
    for (int i = 0; i < sales.GetCount(); ++i) {
      const CUmsatz& s = sales.At(i);
      rows.push_back(std::to_string(s.GetKundenNr()) + " " + s.GetBestellNr().Bytes() + " " +
                     s.GetKaufDatum().Format("%Y-%m-%d").Bytes());
    }
    return rows;
  }

  TestPlatform platform;
  CUmsatzArray sales;
};

}  // namespace

TEST_F(CUmsatzArrayTest, SalesLieByCustomerAndProductNewestPurchaseFirst) {
  EXPECT_EQ(Layout(), (std::vector<std::string>{"10000 C-3 2023-04-04", "10000 C-3 2022-04-04",
                                                "10000 C-3 2021-04-04", "10001 A-1 2024-03-01",
                                                "10001 A-1 2023-05-10", "10001 A-1 2022-01-20",
                                                "10001 B-7 2024-03-02", "10002 A-1 2024-01-01"}));
  EXPECT_EQ(sales.FindFirstByKey(10000), 0);  // a run of three: its first record
  EXPECT_EQ(sales.CountRecordsByKey(10000), 3);
  EXPECT_EQ(sales.FindFirstByKey(10001), 3);
}

TEST_F(CUmsatzArrayTest, ProductLookupsStayInsideTheCustomersRun) {
  struct Case {
    int customer;
    const char* bestellNr;
    int index;
    int indexAtTermin;
  };
  const Case cases[] = {
      {10001, "A-1", 3, 3},   {10001, "B-7", 6, 6},   {10002, "A-1", 7, -1},
      {10000, "A-1", -1, -1}, {10001, "a-1", -1, -1},  // order numbers match with their case
      {10003, "A-1", -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sales.FindByKundeProdukt(c.customer, CStr(c.bestellNr)), c.index)
        << c.customer << c.bestellNr;
    EXPECT_EQ(sales.FindByKundeProduktDate(c.customer, CStr(c.bestellNr), kAppointment),
              c.indexAtTermin)
        << c.customer << c.bestellNr;
  }
  // Sales without an appointment are never found by a missing appointment date.
  EXPECT_EQ(sales.FindByKundeProduktDate(10000, CStr("C-3"), CDatum()), -1);
  EXPECT_EQ(sales.FindByKundeProduktDate(10001, CStr("A-1"), CDatum(2024, 3, 1, 10, 1)), -1);
}

TEST_F(CUmsatzArrayTest, TheSumOfAProductGivesTheEarliestPurchase) {
  CDatum earliest(2000, 1, 1);
  EXPECT_DOUBLE_EQ(sales.SumForKundeProdukt(10001, CStr("A-1"), earliest), 4.5);
  EXPECT_EQ(earliest, CDatum(2022, 1, 20));
  EXPECT_DOUBLE_EQ(sales.SumForKundeProdukt(10000, CStr("C-3"), earliest), 3);
  EXPECT_EQ(earliest, CDatum(2021, 4, 4));
  EXPECT_DOUBLE_EQ(sales.SumForKundeProdukt(10001, CStr("Z-0"), earliest), 0);
  EXPECT_TRUE(earliest.IsNull());
  EXPECT_DOUBLE_EQ(sales.SumForKundeProdukt(10009, CStr("A-1"), earliest), 0);
  EXPECT_TRUE(earliest.IsNull());
}

TEST_F(CUmsatzArrayTest, TheLastPurchaseAtAnAppointmentIsTheLatestOfItsSales) {
  EXPECT_EQ(sales.GetLastPurchaseDate(10001, kAppointment), CDatum(2024, 3, 2));
  EXPECT_TRUE(sales.GetLastPurchaseDate(10002, kAppointment).IsNull());
  EXPECT_TRUE(sales.GetLastPurchaseDate(10000, CDatum()).IsNull());
  EXPECT_TRUE(sales.GetLastPurchaseDate(10001, CDatum(2024, 3, 1)).IsNull());
}

TEST_F(CUmsatzArrayTest, CountFilteredTakesCustomerStatusAndPurchaseYear) {
  struct Case {
    int mask;
    int fromYear;
    int toYear;
    int count;
  };
  const Case cases[] = {{0xFFFF, 1900, 2100, 8}, {2, 1900, 2100, 4}, {2 | 8, 2024, 2024, 3},
                        {1, 2022, 2023, 2},      {4, 1900, 2100, 0}, {0xFFFF, 2025, 2030, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(sales.CountFiltered(c.mask, c.fromYear, c.toYear), c.count)
        << c.mask << " " << c.fromYear;
  }
}

TEST_F(CUmsatzArrayTest, RenamingAProductResortsTheSales) {
  sales.Insert(Umsatz({.kundenNr = 10001, .status = 2, .bestellNr = "a-1",
                       .kauf = CDatum(2020, 1, 1), .einheiten = 1}));
  EXPECT_TRUE(sales.RenameProdukt(CStr("A-1"), CStr("Z-9")));
  EXPECT_FALSE(sales.RenameProdukt(CStr("A-1"), CStr("Z-9")));
  EXPECT_EQ(Layout(), (std::vector<std::string>{
                          "10000 C-3 2023-04-04", "10000 C-3 2022-04-04", "10000 C-3 2021-04-04",
                          "10001 a-1 2020-01-01", "10001 B-7 2024-03-02", "10001 Z-9 2024-03-01",
                          "10001 Z-9 2023-05-10", "10001 Z-9 2022-01-20", "10002 Z-9 2024-01-01"}));
}

TEST_F(CUmsatzArrayTest, MovingAnAppointmentRebooksOnlyThatCustomersSales) {
  sales.Insert(Umsatz({.kundenNr = 10002, .status = 8, .bestellNr = "B-7",
                       .kauf = CDatum(2024, 3, 1), .termin = kAppointment, .einheiten = 1}));
  const CDatum moved(2024, 3, 5, 9, 30);
  EXPECT_TRUE(sales.MoveTerminDate(10001, kAppointment, moved));
  EXPECT_FALSE(sales.MoveTerminDate(10001, kAppointment, moved));
  EXPECT_EQ(sales.GetLastPurchaseDate(10001, moved), CDatum(2024, 3, 2));
  EXPECT_EQ(sales.FindByKundeProduktDate(10002, CStr("B-7"), kAppointment), 8);

  // A missing old date would bind every sale without an appointment.
  EXPECT_FALSE(sales.MoveTerminDate(10000, CDatum(), moved));
  EXPECT_TRUE(sales.At(0).GetTerminDatum().IsNull());
}

TEST_F(CUmsatzArrayTest, FindLooksForAnEqualSale) {
  EXPECT_EQ(sales.Find(Umsatz({.kundenNr = 10001, .status = 2, .bestellNr = "A-1",
                               .kauf = CDatum(2023, 5, 10), .einheiten = 1.5})), 4);
  EXPECT_EQ(sales.Find(Umsatz({.kundenNr = 10001, .status = 2, .bestellNr = "A-1",
                               .kauf = CDatum(2023, 5, 10), .einheiten = 2})), -1);
  EXPECT_EQ(sales.Find(Umsatz({.kundenNr = 10005, .status = 2, .bestellNr = "A-1",
                               .kauf = CDatum(2023, 5, 10), .einheiten = 1.5})), -1);
  EXPECT_EQ(CUmsatzArray().Find(Umsatz({.kundenNr = 10001, .status = 2, .bestellNr = "A-1",
                                        .kauf = CDatum(2023, 5, 10), .einheiten = 1.5})), -1);
}

TEST(CUmsatzArrayNew, NewSalesInTheirModes) {
  TestPlatform platform;
  platform.clock.Set({2025, 7, 4, 15, 45, 10});
  const CDatum today(2025, 7, 4);

  CUmsatz source = Umsatz({.kundenNr = 10001, .status = 16, .bestellNr = "A-1",
                           .kauf = CDatum(2024, 2, 2), .termin = kAppointment, .einheiten = 3});
  source.SetAnrede(0);
  source.SetVorname(CStr("Jörg"));
  source.SetNachname(CStr("Maier"));
  source.SetArtikelBezeichnung(CStr("Creme"));
  source.SetVerkaufsPreis(12.5);
  source.SetBemerkungen(CStr("Notiz"));
  source.SetBetragErhalten(false);

  const CUmsatz empty = CUmsatzArray::NewUmsatz(nullptr, true);
  EXPECT_EQ(empty.GetKaufDatum(), today);
  EXPECT_DOUBLE_EQ(empty.GetEinheiten(), 1);
  EXPECT_TRUE(empty.GetBetragErhalten());
  EXPECT_EQ(empty.GetKundenNr(), 0);
  EXPECT_TRUE(CUmsatzArray::NewUmsatz(nullptr, false).IsEqual(empty));

  const CUmsatz next = CUmsatzArray::NewUmsatz(&source, true);
  CUmsatz expected;
  expected.SetKundenNr(10001);
  expected.SetStatus(16);
  expected.SetAnrede(0);
  expected.SetVorname(CStr("Jörg"));
  expected.SetNachname(CStr("Maier"));
  expected.SetKaufDatum(CDatum(2024, 2, 2));
  expected.SetBetragErhalten(false);
  expected.SetEinheiten(1);
  EXPECT_TRUE(next.IsEqual(expected));

  EXPECT_TRUE(CUmsatzArray::NewUmsatz(&source, false).IsEqual(source));
}

TEST(CUmsatzArrayNew, NewSalesOfACustomer) {
  TestPlatform platform;
  platform.clock.Set({2025, 7, 4, 15, 45, 10});
  CKunde kunde;
  kunde.SetKundenNr(10042);
  kunde.SetStatus(4);
  kunde.SetAnrede(1);
  kunde.SetVorname(CStr("Ötzi"));
  kunde.SetNachname(CStr("Huber"));

  CUmsatz expected;
  expected.SetKundenNr(10042);
  expected.SetStatus(4);
  expected.SetAnrede(1);
  expected.SetVorname(CStr("Ötzi"));
  expected.SetNachname(CStr("Huber"));
  expected.SetKaufDatum(CDatum(2025, 7, 4));
  expected.SetEinheiten(1);
  expected.SetBetragErhalten(true);
  EXPECT_TRUE(CUmsatzArray::NewUmsatzForKunde(kunde, nullptr).IsEqual(expected));
  expected.SetTerminDatum(kAppointment);
  EXPECT_TRUE(CUmsatzArray::NewUmsatzForKunde(kunde, &kAppointment).IsEqual(expected));

  CUmsatz gift = Umsatz({.kundenNr = 10001, .status = 2, .bestellNr = "A-1",
                         .kauf = CDatum(2024, 2, 2), .termin = kAppointment, .einheiten = 3});
  gift.SetArtikelBezeichnung(CStr("Creme"));
  gift.SetGruppenNr(7);
  gift.SetGruppenBezeichnung(CStr("Pflege"));
  gift.SetVerbrauchsDauer(30);
  gift.SetVerkaufsPreis(12.5);
  gift.SetBetragErhalten(false);
  const CUmsatz received = CUmsatzArray::NewUmsatzFromKundeUmsatz(kunde, gift);
  expected = CUmsatz();
  expected.SetKundenNr(10042);
  expected.SetStatus(4);
  expected.SetAnrede(1);
  expected.SetVorname(CStr("Ötzi"));
  expected.SetNachname(CStr("Huber"));
  expected.SetBestellNr(CStr("A-1"));
  expected.SetArtikelBezeichnung(CStr("Creme"));
  expected.SetGruppenNr(7);
  expected.SetGruppenBezeichnung(CStr("Pflege"));
  expected.SetKaufDatum(CDatum(2024, 2, 2));
  expected.SetVerbrauchsDauer(30);
  expected.SetBetragErhalten(true);
  EXPECT_TRUE(received.IsEqual(expected));
  EXPECT_DOUBLE_EQ(received.GetEinheiten(), 0);
  EXPECT_TRUE(received.GetTerminDatum().IsNull());
}
