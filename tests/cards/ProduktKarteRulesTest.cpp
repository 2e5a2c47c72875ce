#include "cards/ProduktKarteRules.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "RecordBuilders.h"
#include "database/slots/CGruppeArray.h"
#include "database/slots/CProduktArray.h"
#include "database/slots/CUmsatzArray.h"

namespace {

namespace rules = produkt_karte_rules;

using test_records::Produkt;

const test_records::ProduktFields kTagescreme{
    .bezeichnung = "Tagescreme", .status = 1, .gruppe = 1};

CProduktArray Produkte(std::initializer_list<const char*> numbers) {
  CProduktArray produkte;
  for (const char* number : numbers) produkte.Insert(Produkt(kTagescreme, {.bestellNr = number}));
  return produkte;
}

}  // namespace

// The shown product keeps its number in any letter case; another stored
// product's number is taken in any letter case.
TEST(ProduktKarteRules, ANumberIsTakenWhenAnotherStoredProductHasIt) {
  const CProduktArray produkte = Produkte({"101100", "AB-1"});
  struct Case {
    const char* working;
    const char* shown;
    bool duplicate;
  };
  const Case cases[] = {
      {"101100", "101100", false}, {"AB-1", "101100", true}, {"ab-1", "101100", true},
      {"ab-1", "AB-1", false},     {"303300", "101100", false}, {"101100", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::IsDuplicateNumber(produkte, Produkt(kTagescreme, {.bestellNr = c.working}),
                                       Produkt(kTagescreme, {.bestellNr = c.shown})),
              c.duplicate)
        << c.working << " " << c.shown;
    EXPECT_EQ(rules::MaySave(produkte, Produkt(kTagescreme, {.bestellNr = c.working}),
                             Produkt(kTagescreme, {.bestellNr = c.shown})),
              !c.duplicate)
        << c.working << " " << c.shown;
  }
}

// The own controls want a stored product that may be saved; the top list
// also a product that was bought, both lists the program's offer.
TEST(ProduktKarteRules, TheOwnControlsFollowTheWorkingProduct) {
  const CProduktArray produkte = Produkte({"101100", "202200"});
  struct Case {
    const char* what;
    const char* working;
    const char* name;
    int bought;
    bool isNew;
    bool offered;
    rules::ProductControls expected;  // valid, warning, top list, demo stock, periods
  };
  const Case cases[] = {
      {"stored", "101100", "Tagescreme", 3, false, true, {true, false, true, true, true}},
      {"not bought", "101100", "Tagescreme", 0, false, true, {true, false, false, true, true}},
      {"not offered", "101100", "Tagescreme", 3, false, false, {true, false, false, false, true}},
      {"new", "101100", "Tagescreme", 3, true, true, {true, false, false, false, false}},
      {"no name", "101100", "", 3, false, true, {false, false, false, false, false}},
      {"number taken", "202200", "Tagescreme", 3, false, true, {false, true, false, false, false}},
  };
  for (const Case& c : cases) {
    CProdukt working = Produkt(kTagescreme, {.bestellNr = c.working});
    working.SetBezeichnung(CStr(c.name));
    working.SetKundenBzr1(c.bought);
    const rules::ProductControls got =
        rules::ControlsFor(produkte, working, Produkt(kTagescreme, {.bestellNr = "101100"}),
                           c.isNew, c.offered, c.offered);
    EXPECT_EQ(got.valid, c.expected.valid) << c.what;
    EXPECT_EQ(got.warning, c.expected.warning) << c.what;
    EXPECT_EQ(got.topList, c.expected.topList) << c.what;
    EXPECT_EQ(got.demoStock, c.expected.demoStock) << c.what;
    EXPECT_EQ(got.periods, c.expected.periods) << c.what;
  }
}

// A stored product whose number changes, also only in its letter case,
// renames its sales; a new product has none.
TEST(ProduktKarteRules, AChangedNumberRenamesTheSales) {
  struct Case {
    const char* working;
    bool isNew;
    bool renames;
  };
  for (const Case& c : {Case{"AB-1", false, false}, Case{"ab-1", false, true},
                        Case{"303300", false, true}, Case{"303300", true, false}}) {
    EXPECT_EQ(rules::RenamesSales(Produkt(kTagescreme, {.bestellNr = c.working}),
                                  Produkt(kTagescreme, {.bestellNr = "AB-1"}), c.isNew),
              c.renames)
        << c.working << " " << c.isNew;
  }
}

// The sales are counted per order number; a product without sales has none.
TEST(ProduktKarteRules, TheSalesLinksAreCountedPerOrderNumber) {
  CUmsatzArray sales;
  for (const char* number : {"101100", "202200", "101100"}) {
    sales.Insert(test_records::Umsatz({.kundenNr = 10001,
                                       .status = 1,
                                       .bestellNr = number,
                                       .kauf = CDatum(2026, 3, 10),
                                       .einheiten = 1}));
  }
  const rules::SalesCounts counts = rules::CountSales(sales);
  EXPECT_EQ(rules::SalesOf(counts, Produkt(kTagescreme, {.bestellNr = "101100"})), 2);
  EXPECT_EQ(rules::SalesOf(counts, Produkt(kTagescreme, {.bestellNr = "202200"})), 1);
  EXPECT_EQ(rules::SalesOf(counts, Produkt(kTagescreme, {.bestellNr = "303300"})), 0);
  EXPECT_EQ(rules::SalesLinkText(0).ToUtf8(), "0 Umsatzdatenlinks");
  EXPECT_EQ(rules::SalesLinkText(1).ToUtf8(), "1 Umsatzdatenlink");
  EXPECT_EQ(rules::SalesLinkText(1200).ToUtf8(), "1200 Umsatzdatenlinks");
}

// A new card has its own title; a shown product's names it with its
// content. A chosen group number gives its group's number and name, one not
// stored group 0 without a name.
TEST(ProduktKarteRules, TheTitleAndTheChosenGroup) {
  CProdukt produkt = Produkt(kTagescreme, {.bestellNr = "101100"});
  produkt.SetInhalt(CStr("50 ml"));
  EXPECT_EQ(rules::CardCaption(produkt, true).ToUtf8(), "Neue Produktkarteikarte");
  EXPECT_EQ(rules::CardCaption(produkt, false).ToUtf8(),
            "Produktkarteikarte für Produkt " + produkt.GetDisplayName(true).ToUtf8());
  EXPECT_EQ(rules::PrintTitle(produkt).ToUtf8(), "Produktkarteikarte Nr. 101100");

  CGruppeArray gruppen;
  CGruppe pflege;
  pflege.SetGruppenNr(7);
  pflege.SetName(CStr("Pflege"));
  pflege.SetStatus(1);
  gruppen.Insert(pflege);
  struct Case {
    short chosen;
    short number;
    const char* name;
  };
  const Case cases[] = {{7, 7, "Pflege"}, {9, 0, ""}};
  for (const Case& c : cases) {
    CProdukt working = produkt;
    working.SetGruppenName(CStr("alt"));
    rules::ChooseGruppe(working, gruppen, c.chosen);
    EXPECT_EQ(working.GetGruppenNr(), c.number) << c.chosen;
    EXPECT_EQ(working.GetGruppenName().ToUtf8(), c.name) << c.chosen;
  }
}
