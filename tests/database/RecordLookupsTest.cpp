// The look-ups and counts the record cards make in the databases.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RecordBuilders.h"
#include "database/slots/CGruppeArray.h"
#include "database/slots/CKinderArray.h"
#include "database/slots/CProduktArray.h"
#include "database/slots/CTerminArray.h"
#include "database/slots/CUmsatzArray.h"
#include "database/slots/CUrlaubArray.h"
#include "database/slots/CZielPlanArray.h"
#include "records/GruppenListen.h"

namespace {

CShortArray Numbers(std::initializer_list<short> values) {
  CShortArray numbers;
  for (const short value : values) numbers.push_back(value);
  return numbers;
}

using test_records::Gruppe;
using test_records::Kind;
using test_records::Produkt;
using test_records::Termin;
using test_records::Umsatz;
using test_records::Urlaub;

CZielPlan PlanMonat(int month, CShortArray gruppen) {
  CZielPlan z;
  z.SetName(CStr("Plan"));
  z.SetMonat(CDatum(2024, month, 1));
  z.SetGruppenNummern(gruppen);
  return z;
}

class RecordLookupsTest : public ::testing::Test {
 protected:
  RecordLookupsTest() {
    gruppen.Insert(Gruppe({.nr = 3, .name = "Pflege"}));
    gruppen.Insert(Gruppe({.nr = 1, .name = "Duft"}));
    produkte.Insert(Produkt({.bestellNr = "b-2", .bezeichnung = "b-2 Creme", .gruppe = 3}));
    produkte.Insert(Produkt({.bestellNr = "A-1", .bezeichnung = "A-1 Creme", .gruppe = 1}));
    produkte.Insert(Produkt({.bestellNr = "C-3", .bezeichnung = "C-3 Creme", .gruppe = 3}));
    umsaetze.Insert(Umsatz({.kundenNr = 10001, .bestellNr = "A-1", .kauf = CDatum(2024, 6, 5)}));
    umsaetze.Insert(Umsatz({.kundenNr = 10000, .bestellNr = "A-1", .kauf = CDatum(2024, 6, 3)}));
    umsaetze.Insert(Umsatz({.kundenNr = 10000, .bestellNr = "A-1", .kauf = CDatum(2024, 6, 9)}));
    umsaetze.Insert(Umsatz({.kundenNr = 10000, .bestellNr = "a-1", .kauf = CDatum(2024, 6, 4)}));
    termine.Insert(Termin(
        {.kundenNr = 10000, .datum = CDatum(2024, 6, 2, 10, 0, 0), .gruppenNummern = {1, 3}}));
    termine.Insert(
        Termin({.kundenNr = 10000, .datum = CDatum(2024, 6, 8, 10, 0, 0), .gruppenNummern = {3}}));
    termine.Insert(Termin({.kundenNr = 10001, .datum = CDatum(2024, 6, 4, 10, 0, 0)}));
    urlaube.Insert(Urlaub({.kundenNr = 10000, .abreise = CDatum(2024, 7, 1)}));
    urlaube.Insert(Urlaub({.kundenNr = 10000, .abreise = CDatum(2024, 7, 20)}));
    plaene.Insert(PlanMonat(1, Numbers({3})));
    plaene.Insert(PlanMonat(2, Numbers({1, 3})));
    plaene.Insert(PlanMonat(3, Numbers({})));
    kinder.Insert(Kind({.kundenNr = 10000, .kindKundenNr = 10005, .kindVorname = "Lena"}));
    kinder.Insert(Kind({.kundenNr = 10000, .kindVorname = "Max"}));
    kinder.Insert(Kind({.kundenNr = 10001, .kindKundenNr = 10007, .kindVorname = "Mia"}));
  }

  CGruppeArray gruppen;
  CProduktArray produkte;
  CUmsatzArray umsaetze;
  CTerminArray termine;
  CUrlaubArray urlaube;
  CZielPlanArray plaene;
  CKinderArray kinder;
};

}  // namespace

// Each look-up gives a copy of the record, or an empty record of its type
// for a key or index that has none (an empty array included).
TEST_F(RecordLookupsTest, LookUpsGiveACopyOrAnEmptyRecord) {
  const CGruppeArray noGruppen;
  const CProduktArray noProdukte;
  const struct {
    const char* name;
    std::function<CStr()> found;
    const char* expected;  // "" for an empty record
  } cases[] = {
      {"group by number", [&] { return gruppen.GetByNumber(3).GetName(); }, "Pflege"},
      {"group by absent number", [&] { return gruppen.GetByNumber(2).GetName(); }, ""},
      {"group of an empty array", [&] { return noGruppen.GetByNumber(1).GetName(); }, ""},
      {"group at index", [&] { return gruppen.GetAt(0).GetName(); }, "Duft"},
      {"group past the end", [&] { return gruppen.GetAt(2).GetName(); }, ""},
      {"group at -1", [&] { return gruppen.GetAt(-1).GetName(); }, ""},
      {"product by number", [&] { return produkte.GetByNumber("C-3").GetBezeichnung(); },
       "C-3 Creme"},
      {"product by number, other case", [&] { return produkte.GetByNumber("B-2").GetBezeichnung(); },
       "b-2 Creme"},
      {"product by absent number", [&] { return produkte.GetByNumber("D-4").GetBezeichnung(); }, ""},
      {"product of an empty array", [&] { return noProdukte.GetByNumber("A-1").GetBezeichnung(); },
       ""},
      {"product at index", [&] { return produkte.GetAt(0).GetBestellNr(); }, "A-1"},
      {"product past the end", [&] { return produkte.GetAt(3).GetBestellNr(); }, ""},
      {"sale at index", [&] { return umsaetze.GetAt(3).GetBestellNr(); }, "A-1"},
      {"sale past the end", [&] { return umsaetze.GetAt(4).GetBestellNr(); }, ""},
      {"appointment at index", [&] { return termine.GetAt(0).GetDatum().Format("%d"); }, "08"},
      {"appointment past the end", [&] { return termine.GetAt(3).GetDatum().Format("%d"); }, ""},
      {"vacation at index", [&] { return urlaube.GetAt(1).GetAbreise().Format("%d"); }, "01"},
      {"vacation at -1", [&] { return urlaube.GetAt(-1).GetAbreise().Format("%d"); }, ""},
      // The first of the customer's sales with exactly that order number:
      // the newest purchase first.
      {"sale by customer and product",
       [&] { return umsaetze.GetByKundeProdukt(10000, "A-1").GetKaufDatum().Format("%d"); }, "09"},
      {"sale by customer and product, other case",
       [&] { return umsaetze.GetByKundeProdukt(10000, "a-1").GetKaufDatum().Format("%d"); }, "04"},
      {"sale of another customer's product",
       [&] { return umsaetze.GetByKundeProdukt(10002, "A-1").GetBestellNr(); }, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.found().ToUtf8(), c.expected) << c.name;
}

TEST_F(RecordLookupsTest, CountsCountEachRecordOnce) {
  const std::vector<int> own = kinder.GetOwnNumbers();
  const struct {
    const char* name;
    std::function<int()> count;
    int expected;
  } cases[] = {
      {"products of group 3", [&] { return produkte.CountOfGruppe(3); }, 2},
      {"products of group 2", [&] { return produkte.CountOfGruppe(2); }, 0},
      {"sales of A-1 (case counts)", [&] { return umsaetze.CountByOrderNumber("A-1"); }, 3},
      {"sales of a-1", [&] { return umsaetze.CountByOrderNumber("a-1"); }, 1},
      {"sales of D-4", [&] { return umsaetze.CountByOrderNumber("D-4"); }, 0},
      {"appointments presenting group 3",
       [&] { return CountGroupLinks(termine.Block(), termine.GetCount(), short{3}); }, 2},
      {"appointments presenting group 1",
       [&] { return CountGroupLinks(termine.Block(), termine.GetCount(), short{1}); }, 1},
      {"appointments presenting group 2",
       [&] { return CountGroupLinks(termine.Block(), termine.GetCount(), short{2}); }, 0},
      {"plan months of group 3",
       [&] { return CountGroupLinks(plaene.Block(), plaene.GetCount(), short{3}); }, 2},
      {"plan months of group 1, count 1",
       [&] { return CountGroupLinks(plaene.Block(), 1, short{1}); }, 0},
      {"own number 10005 taken", [&] { return kinder.IsFreeOwnNumber(10005, own) ? 1 : 0; }, 0},
      {"own number 10007 taken", [&] { return kinder.IsFreeOwnNumber(10007, own) ? 1 : 0; }, 0},
      {"own number 10006 free", [&] { return kinder.IsFreeOwnNumber(10006, own) ? 1 : 0; }, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.count(), c.expected) << c.name;
}

// A number repeated in an appointment's list still counts the appointment once.
TEST(CountGroupLinks, ARepeatedNumberCountsItsRecordOnce) {
  std::vector<CTermin> rows(2);
  rows[0].SetGruppenNummern(Numbers({4, 4}));
  rows[1].SetGruppenNummern(Numbers({4}));
  EXPECT_EQ(CountGroupLinks(rows, 2, short{4}), 2);
  EXPECT_EQ(CountGroupLinks(rows, 5, short{4}), 2);  // a count past the rows
}
