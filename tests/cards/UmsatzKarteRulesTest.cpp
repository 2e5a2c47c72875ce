#include "cards/UmsatzKarteRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RecordBuilders.h"
#include "TempFolder.h"
#include "database/set/CDatabaseSet.h"
#include "database/set/CEditTransaction.h"
#include "database/slots/CUmsatzArray.h"
#include "platform/Platform.h"
#include "platform/TestPlatform.h"

namespace rules = umsatz_karte_rules;

namespace {

using test_records::Kunde;

using test_records::Produkt;

const test_records::ProduktFields kTagescreme{
    .bestellNr = "101100", .bezeichnung = "Tagescreme", .inhalt = "50 ml", .status = 1};

std::string Name(const CKunde& kunde) { return kunde.GetDisplayName(true, false).ToUtf8(); }

// The unfinished order lies in a folder of its own.
class ReorderTest : public ::testing::Test {
 protected:
  void SetUp() override { Platform::SetProgramDir(folder.Str()); }
  void TearDown() override { Platform::SetProgramDir(""); }

  // A set in the folder with a group, its product, the customer and
  // another one; gives a sale of the customer that is not yet stored.
  CUmsatz FillSet(CDatabaseSet& db) const {
    db.SetProgramDir(folder.Str());
    CGruppe gruppe;
    gruppe.SetGruppenNr(1);
    gruppe.SetName(CStr("Pflege"));
    gruppe.SetStatus(1);
    db.Gruppen.Insert(gruppe);
    CProdukt produkt = Produkt(kTagescreme, {.preis = 10});
    produkt.SetGruppenNr(1);
    db.Produkte.Insert(produkt);
    db.Kunden.Insert(kunde);
    db.Kunden.Insert(receiver);
    CUmsatz sale = CUmsatzArray::NewUmsatzForKunde(kunde, nullptr);
    sale.SetBestellNr(CStr("101100"));
    sale.SetArtikelBezeichnung(CStr("Tagescreme"));
    sale.SetGruppenNr(1);
    sale.SetKaufDatum(CDatum(2026, 3, 10));
    sale.SetEinheiten(2);
    return sale;
  }

  TestPlatform platform;
  TempFolder folder{"reorder"};
  const CKunde kunde = Kunde({.nr = 10000, .status = 1, .vorname = "Anna", .nachname = "Berger"});
  const CKunde receiver = Kunde({.nr = 10001, .status = 1, .vorname = "Eva", .nachname = "Moser"});
};

}  // namespace

// The sale's units, rounded to whole units of at least one, go into the
// unfinished order remarked with the customer; a second reorder merges.
TEST_F(ReorderTest, TheUnitsGoIntoTheUnfinishedOrderAndMerge) {
  struct Case {
    double einheiten;
    int units;
  };
  for (const Case& c : {Case{0.3, 1}, Case{2.5, 3}, Case{1e9, int{CBestellPosition::kMaxEinheiten}}}) {
    const rules::Reorder reorder =
        rules::PrepareReorder(Produkt(kTagescreme, {.preis = 10}), kunde, c.einheiten);
    ASSERT_TRUE(reorder.taken) << c.einheiten;
    ASSERT_EQ(reorder.order.GetCount(), 1);
    EXPECT_EQ(reorder.order.GetPosition(0).GetEinheiten(), c.units) << c.einheiten;
  }
  const rules::Reorder first = rules::PrepareReorder(Produkt(kTagescreme, {.preis = 10}), kunde, 1);
  EXPECT_EQ(first.order.GetPosition(0).GetBemerkungen().ToUtf8(), "1 Einh. für " + Name(kunde));
  const std::string product = Produkt(kTagescreme, {.preis = 10}).GetDisplayName(true).ToUtf8();
  EXPECT_EQ(first.message.ToUtf8(),
            "1 Einheit vom Produkt \"" + product +
                "\"\nwurde in die unerledigte Bestellung aufgenommen!\n\nVon diesem Produkt ist "
                "jetzt insgesamt 1 Einheit in der unerledigten Bestellung vorgemerkt.");
  ASSERT_TRUE(first.order.SavePending());
  const rules::Reorder second =
      rules::PrepareReorder(Produkt(kTagescreme, {.preis = 10}), kunde, 2);
  ASSERT_TRUE(second.taken);
  EXPECT_EQ(second.order.GetPosition(0).GetEinheiten(), 3);
  EXPECT_NE(second.message.ToUtf8().find("2 Einheiten vom Produkt"), std::string::npos);
  EXPECT_NE(second.message.ToUtf8().find("\"\nwurden in die"), std::string::npos);
  EXPECT_NE(second.message.ToUtf8().find("sind jetzt insgesamt 3 Einheiten"), std::string::npos);
}

// The same number at another price is refused with the message that says why.
TEST_F(ReorderTest, TheSameNumberWithOtherDetailsIsRefused) {
  ASSERT_TRUE(
      rules::PrepareReorder(Produkt(kTagescreme, {.preis = 10}), kunde, 1).order.SavePending());
  const rules::Reorder refused =
      rules::PrepareReorder(Produkt(kTagescreme, {.preis = 12}), kunde, 1);
  EXPECT_FALSE(refused.taken);
  EXPECT_EQ(
      refused.message.ToUtf8(),
      "Das Produkt \"" + Produkt(kTagescreme, {.preis = 12}).GetDisplayName(true).ToUtf8() +
          "\"\nkonnte nicht in die unerledigte Bestellung aufgenommen werden!\n\nEntweder die "
          "Bestellliste der unerledigten Bestellung ist voll oder sie enthält\nbereits ein "
          "Produkt mit dieser Bestellnummer aber anderer Spezifikation!");
}

// The sales card's own controls follow the working sale: the reorder wants a
// customer and an order number, the appointment card a customer on a new or
// valid sale, continuation and gift a valid stored sale with room beside it;
// the warning shows an appointment on a later day than the purchase.
TEST(UmsatzKarteRules, TheOwnControlsFollowTheWorkingSale) {
  struct Case {
    const char* what;
    int kundenNr;
    const char* bestellNr;
    CDatum termin;
    bool isNew;
    bool full;
    rules::SaleControls expected;  // warning, reorder, appointment card, orders, continue, gift
  };
  const CDatum none;
  const Case cases[] = {
      {"stored", 10000, "101100", none, false, false, {false, true, true, true, true, true}},
      {"new", 10000, "101100", none, true, false, {false, true, true, true, false, false}},
      {"full", 10000, "101100", none, false, true, {false, true, true, true, false, false}},
      {"no customer", 0, "101100", none, false, false, {false, false, false, true, false, false}},
      {"no product", 10000, "", none, false, false, {false, false, false, true, false, false}},
      {"new without product", 10000, "", none, true, false, {false, false, true, true, false, false}},
      {"appointment later", 10000, "101100", CDatum(2026, 3, 11, 9, 0, 0), false, false,
       {true, true, false, true, false, false}},
      {"appointment that day", 10000, "101100", CDatum(2026, 3, 10, 9, 0, 0), false, false,
       {false, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    CUmsatz sale;
    sale.SetKundenNr(c.kundenNr);
    sale.SetBestellNr(CStr(c.bestellNr));
    sale.SetKaufDatum(CDatum(2026, 3, 10, 17, 0, 0));
    sale.SetTerminDatum(c.termin);
    for (const bool offered : {true, false}) {
      const rules::SaleControls got = rules::ControlsFor(sale, c.isNew, c.full, offered);
      EXPECT_EQ(got.warning, c.expected.warning) << c.what;
      EXPECT_EQ(got.reorder, c.expected.reorder) << c.what;
      EXPECT_EQ(got.appointmentCard, c.expected.appointmentCard) << c.what;
      EXPECT_EQ(got.orders, offered) << c.what;
      EXPECT_EQ(got.continueSale, c.expected.continueSale) << c.what;
      EXPECT_EQ(got.gift, c.expected.gift) << c.what;
    }
  }
}

// A chosen product changes the sale's figures when its price or its use-up
// days differ; another name alone does not.
TEST(UmsatzKarteRules, AProductDiffersByPriceOrUseUpDays) {
  CUmsatz sale;
  sale.SetVerkaufsPreis(10);
  sale.SetVerbrauchsDauer(30);
  CProdukt same = Produkt(kTagescreme, {.preis = 10});
  same.SetVerbrauchsdauer(30);
  same.SetBezeichnung(CStr("Nachtcreme"));
  EXPECT_FALSE(rules::ProductDiffers(same, sale));
  CProdukt dearer = same;
  dearer.SetVerkaufspreis(12);
  EXPECT_TRUE(rules::ProductDiffers(dearer, sale));
  CProdukt longer = same;
  longer.SetVerbrauchsdauer(60);
  EXPECT_TRUE(rules::ProductDiffers(longer, sale));
}

// A chosen number other than the sale's takes that product's number,
// article name and group into the sale (an empty product's for a number no
// product has); the sale's own number keeps the sale as it is, also when
// the product changed since; the figures are left to the figures' rule.
TEST(UmsatzKarteRules, TheSaleTakesTheChosenProduct) {
  TestPlatform platform;
  CDatabaseSet db;
  CProdukt cream = Produkt(kTagescreme, {.preis = 10});
  cream.SetGruppenNr(1);
  cream.SetGruppenName(CStr("Pflege"));
  CProdukt mask = Produkt(kTagescreme, {.preis = 20});
  mask.SetBestellNr(CStr("202200"));
  mask.SetBezeichnung(CStr("Maske"));
  mask.SetGruppenNr(2);
  mask.SetGruppenName(CStr("Masken"));
  db.Produkte.Insert(cream);
  db.Produkte.Insert(mask);

  CUmsatz shown;
  shown.SetBestellNr(CStr("101100"));
  shown.SetArtikelBezeichnung(CStr("Tagescreme alt"));
  shown.SetGruppenNr(1);
  shown.SetGruppenBezeichnung(CStr("Pflege alt"));
  shown.SetVerkaufsPreis(9);
  const struct {
    const char* number;
    const char* bestellNr;
    const char* article;
    int gruppenNr;
    const char* gruppe;
  } cases[] = {
      {"202200", "202200", "Maske", 2, "Masken"},
      {"101100", "101100", "Tagescreme alt", 1, "Pflege alt"},
      {"999999", "", "", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    CUmsatz sale = shown;
    rules::ChooseProduct(sale, db.Produkte, CStr(c.number));
    EXPECT_EQ(sale.GetBestellNr().ToUtf8(), c.bestellNr);
    EXPECT_EQ(sale.GetArtikelBezeichnung().ToUtf8(), c.article);
    EXPECT_EQ(sale.GetGruppenNr(), c.gruppenNr);
    EXPECT_EQ(sale.GetGruppenBezeichnung().ToUtf8(), c.gruppe);
    EXPECT_EQ(sale.GetVerkaufsPreis(), 9);
  }
}

// A new sale takes the chosen product's price and use-up days at once; a
// stored one asks only when either differs from its own. The edits take
// them as the product shows them.
TEST(UmsatzKarteRules, AChosenProductsFiguresAreTakenAskedForOrKept) {
  CUmsatz sale;
  sale.SetVerkaufsPreis(10);
  sale.SetVerbrauchsDauer(30);
  CProdukt same = Produkt(kTagescreme, {.preis = 10});
  same.SetVerbrauchsdauer(30);
  CProdukt dearer = same;
  dearer.SetVerkaufspreis(12.5);
  CProdukt longer = same;
  longer.SetVerbrauchsdauer(45);
  const struct {
    const char* what;
    const CProdukt* produkt;
    bool isNew;
    rules::ProductFigures figures;
  } cases[] = {
      {"new, same figures", &same, true, rules::ProductFigures::kTake},
      {"new, dearer", &dearer, true, rules::ProductFigures::kTake},
      {"stored, same figures", &same, false, rules::ProductFigures::kKeep},
      {"stored, dearer", &dearer, false, rules::ProductFigures::kAsk},
      {"stored, longer in use", &longer, false, rules::ProductFigures::kAsk},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rules::FiguresOfChosenProduct(*c.produkt, sale, c.isNew), c.figures) << c.what;
  }
  const rules::FigureTexts texts = rules::ProductFigureTexts(dearer);
  EXPECT_EQ(texts.price.ToUtf8(), "12,50");
  EXPECT_EQ(texts.useUpDays.ToUtf8(), "30");
}

// A gift: the receiver's sale without units, remarked with the giver; the
// given sale remarked with the receiver before its own remark.
TEST(UmsatzKarteRules, AGiftMakesTwoRemarkedSales) {
  const CKunde giver = Kunde({.nr = 10000, .status = 1, .vorname = "Anna", .nachname = "Berger"});
  const CKunde receiver = Kunde({.nr = 10001, .status = 1, .vorname = "Eva", .nachname = "Moser"});
  CUmsatz sale;
  sale.SetKundenNr(10000);
  sale.SetBestellNr(CStr("101100"));
  sale.SetKaufDatum(CDatum(2026, 3, 10));
  sale.SetEinheiten(2);
  for (const char* remark : {"", "bar bezahlt"}) {
    sale.SetBemerkungen(CStr(remark));
    const rules::Gift gift = rules::MakeGift(sale, giver, receiver);
    EXPECT_EQ(gift.received.GetKundenNr(), 10001);
    EXPECT_EQ(gift.received.GetEinheiten(), 0);
    EXPECT_EQ(gift.received.GetKaufDatum(), CDatum(2026, 3, 10));
    EXPECT_EQ(gift.received.GetBemerkungen().ToUtf8(), "Geschenk von " + Name(giver));
    const std::string given = "Verschenkt an " + Name(receiver) + (*remark ? ", bar bezahlt" : "");
    EXPECT_EQ(gift.given.GetBemerkungen().ToUtf8(), given);
    EXPECT_EQ(gift.given.GetEinheiten(), 2);
  }
  EXPECT_EQ(
      rules::GiftQuestion(sale, giver, Produkt(kTagescreme, {.preis = 10}), receiver).ToUtf8(),
      "Der Kunde \"" + Name(giver) + "\" hat " + sale.GetFieldText(12).ToUtf8() +
          " Einheiten\nvom Produkt \"" +
          Produkt(kTagescreme, {.preis = 10}).GetDisplayName(true).ToUtf8() +
          "\"\nan den Kunden \"" + Name(receiver) +
          "\" verschenkt!\n\nFür den beschenkten Kunden wird jetzt ein entsprechender "
          "Umsatzdatensatz angelegt!");
}

// The gift's two sales reach the databases in one save.
TEST_F(ReorderTest, AGiftIsStoredInOneSave) {
  CDatabaseSet db;
  const CUmsatz sale = FillSet(db);
  db.Umsaetze.Insert(sale);
  const rules::Gift gift = rules::MakeGift(sale, kunde, receiver);
  {
    CEditTransaction edit(db);
    rules::StoreGift(db, sale, gift);
    EXPECT_TRUE(edit.Commit());
  }
  EXPECT_TRUE(platform.prompts.Boxes().empty());
  ASSERT_EQ(db.Umsaetze.GetCount(), 2);
  int received = 0;
  for (int i = 0; i < 2; ++i) {
    const CUmsatz& stored = db.Umsaetze.At(i);
    if (stored.GetKundenNr() == 10001) {
      ++received;
      EXPECT_EQ(stored.GetBemerkungen(), gift.received.GetBemerkungen());
    } else {
      EXPECT_EQ(stored.GetBemerkungen(), gift.given.GetBemerkungen());
    }
  }
  EXPECT_EQ(received, 1);
  EXPECT_TRUE(folder.Has("pelkums.dat"));
}

// A new sale is inserted, a stored one replaced; each save writes the
// sales file.
TEST_F(ReorderTest, ASaleIsInsertedOrReplacedAndSaved) {
  CDatabaseSet db;
  const CUmsatz sale = FillSet(db);
  {
    CEditTransaction edit(db);
    rules::StoreSale(db, nullptr, sale, 0);
    EXPECT_TRUE(edit.Commit());
  }
  ASSERT_EQ(db.Umsaetze.GetCount(), 1);
  EXPECT_TRUE(folder.Has("pelkums.dat"));
  CUmsatz changed = db.Umsaetze.At(0);
  changed.SetBemerkungen(CStr("bar bezahlt"));
  changed.SetEinheiten(3);
  std::filesystem::remove(folder.PathOf("pelkums.dat"));
  {
    CEditTransaction edit(db);
    const CUmsatz stored = db.Umsaetze.At(0);
    rules::StoreSale(db, &stored, changed, 0);
    EXPECT_TRUE(edit.Commit());
  }
  ASSERT_EQ(db.Umsaetze.GetCount(), 1);
  EXPECT_EQ(db.Umsaetze.At(0).GetBemerkungen().ToUtf8(), "bar bezahlt");
  EXPECT_EQ(db.Umsaetze.At(0).GetEinheiten(), 3);
  EXPECT_TRUE(folder.Has("pelkums.dat"));
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

// The sale's appointments: the customer's done ones, latest first, and the
// one the shown sale is booked at while its customer is chosen.
TEST_F(ReorderTest, ASaleIsBookedAtTheCustomersDoneAppointments) {
  CDatabaseSet db;
  CUmsatz shown = FillSet(db);
  struct Row {
    int kundenNr;
    int status;
    CDatum datum;
  };
  for (const Row& r : {Row{10000, CTermin::kDone, CDatum(2026, 3, 1, 10, 0, 0)},
                       Row{10000, CTermin::kDone, CDatum(2026, 3, 5, 10, 0, 0)},
                       Row{10000, CTermin::kPlanned, CDatum(2026, 3, 8, 10, 0, 0)},
                       Row{10001, CTermin::kDone, CDatum(2026, 3, 2, 10, 0, 0)}}) {
    CTermin termin;
    termin.SetKundenNr(r.kundenNr);
    termin.SetStatus(r.status);
    termin.SetDatum(r.datum);
    db.Termine.Insert(termin);
  }
  struct Case {
    const char* what;
    int kundenNr;
    CDatum booked;
    std::vector<CDatum> dates;
    bool anyDone;
  };
  const Case cases[] = {
      {"booked at a planned one", 10000, CDatum(2026, 3, 8, 10, 0, 0),
       {CDatum(2026, 3, 8, 10, 0, 0), CDatum(2026, 3, 5, 10, 0, 0), CDatum(2026, 3, 1, 10, 0, 0)},
       true},
      {"booked at a done one", 10000, CDatum(2026, 3, 5, 10, 0, 0),
       {CDatum(2026, 3, 5, 10, 0, 0), CDatum(2026, 3, 1, 10, 0, 0)}, true},
      {"another customer", 10001, CDatum(2026, 3, 8, 10, 0, 0), {CDatum(2026, 3, 2, 10, 0, 0)},
       true},
      {"none done", 10002, CDatum(), {}, false},
  };
  for (const Case& c : cases) {
    shown.SetTerminDatum(c.booked);
    const rules::AppointmentChoice choice = rules::AppointmentsOf(db, c.kundenNr, shown);
    EXPECT_EQ(choice.dates, c.dates) << c.what;
    EXPECT_EQ(choice.anyDone, c.anyDone) << c.what;
  }
}

// What the customer bought of the product so far, or nothing while one of
// them is not chosen.
TEST_F(ReorderTest, ThePurchaseHistorySumsTheCustomersUnits) {
  CDatabaseSet db;
  CUmsatz sale = FillSet(db);
  db.Umsaetze.Insert(sale);
  sale.SetKaufDatum(CDatum(2026, 2, 1));
  sale.SetEinheiten(1.5);
  db.Umsaetze.Insert(sale);
  EXPECT_EQ(rules::PurchaseHistoryText(db, 10000, CStr("101100")).ToUtf8(),
            "(3,50 Einheiten seit 01.02.2026 bezogen)");
  EXPECT_EQ(rules::PurchaseHistoryText(db, 10001, CStr("101100")).ToUtf8(),
            "(Bisher noch nicht bezogen)");
  EXPECT_TRUE(rules::PurchaseHistoryText(db, 0, CStr("101100")).IsEmpty());
  EXPECT_TRUE(rules::PurchaseHistoryText(db, 10000, CStr("")).IsEmpty());
}

// The customer list holds the customers the data filter passes, by number;
// a chosen number takes that customer's part into the sale (an empty one
// for a number no customer has); the sale's own number keeps the sale as
// it is, and a gift goes to any other customer.
TEST(UmsatzKarteRules, TheSaleTakesTheChosenCustomer) {
  TestPlatform platform;
  CDatabaseSet db;
  CKunde former = Kunde({.nr = 10007, .status = 1, .vorname = "Lena", .nachname = "Huber"});
  former.SetStatus(2);
  for (const CKunde& kunde :
       {Kunde({.nr = 10042, .status = 1, .vorname = "Eva", .nachname = "Moser"}),
        former,
        Kunde({.nr = 10003, .status = 1, .vorname = "Anna", .nachname = "Berger"})}) {
    db.Kunden.Insert(kunde);
  }
  db.DatFilter.SetKunFilter(1);
  EXPECT_EQ(rules::FilteredCustomerNumbers(db), (std::vector<int>{10003, 10042}));
  db.DatFilter.SetKunFilter(3);
  EXPECT_EQ(rules::FilteredCustomerNumbers(db), (std::vector<int>{10003, 10007, 10042}));

  CUmsatz shown = CUmsatzArray::NewUmsatzForKunde(
      Kunde({.nr = 10003, .status = 1, .vorname = "Anna", .nachname = "Alt"}), nullptr);
  shown.SetBestellNr(CStr("101100"));
  const struct {
    int number;
    int kundenNr;
    int status;
    const char* last;
  } cases[] = {
      {10007, 10007, 2, "Huber"},
      {10003, 10003, 1, "Alt"},
      {555, 0, 0, ""},
      {0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    CUmsatz sale = shown;
    rules::ChooseCustomer(sale, db.Kunden, c.number);
    EXPECT_EQ(sale.GetKundenNr(), c.kundenNr);
    EXPECT_EQ(sale.GetStatus(), c.status);
    EXPECT_EQ(sale.GetNachname().ToUtf8(), c.last);
    EXPECT_EQ(sale.GetBestellNr().ToUtf8(), "101100");
  }

  std::vector<int> receivers;
  for (const CKunde& kunde : rules::GiftReceivers(db.Kunden, 10007)) {
    receivers.push_back(kunde.GetKundenNr());
  }
  EXPECT_EQ(receivers, (std::vector<int>{10003, 10042}));
}

// A shown sale's title names its stored customer, its order number and its
// day; a new card has its own.
TEST(UmsatzKarteRules, TheTitleNamesTheSaleWithItsCustomer) {
  TestPlatform platform;
  CDatabaseSet db;
  const CKunde kunde = Kunde({.nr = 10001, .status = 1, .vorname = "Anna", .nachname = "Berger"});
  db.Kunden.Insert(kunde);
  CUmsatz sale = CUmsatzArray::NewUmsatzForKunde(kunde, nullptr);
  sale.SetBestellNr(CStr("101100"));
  sale.SetKaufDatum(CDatum(2026, 3, 7));
  EXPECT_EQ(rules::CardCaption(db, sale, true).ToUtf8(), "Neue Umsatzdatenkarteikarte");
  EXPECT_EQ(rules::CardCaption(db, sale, false).ToUtf8(),
            "Umsatzdatenkarteikarte für Kunde " + Name(kunde) + " mit Artikel 101100 am 07.03.2026");
}

// The total is the units at the price, rounded to the cent; the remark edit
// completes from the stored sales' remarks.
TEST(UmsatzKarteRules, TheTotalAndTheRemarksOfTheSales) {
  TestPlatform platform;
  struct Case {
    double units;
    double price;
    double total;
  };
  const Case cases[] = {{3, 12.5, 37.5}, {0.5, 9.99, 5.0}, {1.5, 3.33, 5.0}, {0, 20, 0}};
  for (const Case& c : cases) {
    CUmsatz sale;
    sale.SetEinheiten(c.units);
    sale.SetVerkaufsPreis(c.price);
    rules::TakeTotal(sale);
    EXPECT_DOUBLE_EQ(sale.GetGesamtBetrag(), c.total) << c.units << " x " << c.price;
  }
  CUmsatzArray umsaetze;
  for (const char* remark : {"bar bezahlt", "Geschenk"}) {
    CUmsatz sale = CUmsatzArray::NewUmsatzForKunde(
        Kunde({.nr = 10001, .status = 1, .vorname = "Anna", .nachname = "Berger"}), nullptr);
    sale.SetBestellNr(CStr(remark));
    sale.SetBemerkungen(CStr(remark));
    umsaetze.Insert(sale);
  }
  CCompletionCandidates remarks = rules::Remarks(umsaetze);
  EXPECT_EQ(remarks.FindCompletion(CStr("ba")).ToUtf8(), "bar bezahlt");
  EXPECT_EQ(remarks.FindCompletion(CStr("Ge")).ToUtf8(), "Geschenk");
  EXPECT_TRUE(remarks.FindCompletion(CStr("x")).IsEmpty());
}

// Entry 0 is "no appointment"; each date has the entry after it, found by
// its exact date-time only.
TEST(UmsatzKarteRules, TheAppointmentEntriesStandForTheirExactDates) {
  const std::vector<CDatum> dates = {CDatum(2026, 3, 10, 18, 30, 15), CDatum(2026, 2, 1, 9, 0, 0)};
  struct Case {
    const char* what;
    CDatum date;
    int entry;
  };
  const Case cases[] = {
      {"the latest", CDatum(2026, 3, 10, 18, 30, 15), 1},
      {"the second", CDatum(2026, 2, 1, 9, 0, 0), 2},
      {"the day without its seconds", CDatum(2026, 3, 10, 18, 30, 0), 0},
      {"none", CDatum(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(rules::AppointmentEntry(dates, c.date), c.entry) << c.what;
  EXPECT_EQ(rules::AppointmentOfEntry(dates, 1), dates[0]);
  EXPECT_EQ(rules::AppointmentOfEntry(dates, 2), dates[1]);
  for (int entry : {-1, 0, 3}) EXPECT_FALSE(rules::AppointmentOfEntry(dates, entry).IsValid()) << entry;
  EXPECT_EQ(rules::AppointmentEntry({}, dates[0]), 0);
}
