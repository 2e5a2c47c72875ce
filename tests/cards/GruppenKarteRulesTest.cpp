#include <gtest/gtest.h>

#include <initializer_list>

#include "RecordBuilders.h"
#include "cards/GruppenKarteRules.h"
#include "database/set/CDatabaseSet.h"
#include "database/slots/CGruppeArray.h"
#include "platform/TestPlatform.h"

namespace {

namespace rules = gruppen_karte_rules;
using test_records::Gruppe;

// The care group of the number named.
const test_records::GruppeFields kPflege{.name = "Pflege", .status = 1};

CShortArray Numbers(std::initializer_list<short> numbers) {
  CShortArray array;
  for (short number : numbers) array.Add(number);
  return array;
}

}  // namespace

// A number is taken when another stored group has it; the shown group keeps
// its own, and a group without a name may never be saved.
TEST(GruppenKarteRules, ANumberIsTakenWhenAnotherStoredGroupHasIt) {
  CGruppeArray gruppen;
  for (short number : {1, 2}) gruppen.Insert(Gruppe(kPflege, {.nr = number}));
  struct Case {
    short working;
    short shown;
    bool duplicate;
  };
  for (const Case& c : {Case{1, 1, false}, Case{2, 1, true}, Case{3, 1, false}, Case{1, 0, true}}) {
    EXPECT_EQ(rules::IsDuplicateNumber(gruppen, Gruppe(kPflege, {.nr = c.working}),
                                       Gruppe(kPflege, {.nr = c.shown})),
              c.duplicate)
        << c.working << " " << c.shown;
    EXPECT_EQ(rules::MaySave(gruppen, Gruppe(kPflege, {.nr = c.working}),
                             Gruppe(kPflege, {.nr = c.shown})),
              !c.duplicate)
        << c.working << " " << c.shown;
  }
  CGruppe unnamed = Gruppe(kPflege, {.nr = 1});
  unnamed.SetName(CStr(""));
  EXPECT_FALSE(rules::MaySave(gruppen, unnamed, Gruppe(kPflege, {.nr = 1})));
}

// The own controls want a stored group that may be saved; the top list also
// a group that was bought and the program's offer of the list.
TEST(GruppenKarteRules, TheOwnControlsFollowTheWorkingGroup) {
  CGruppeArray gruppen;
  for (short number : {1, 2}) gruppen.Insert(Gruppe(kPflege, {.nr = number}));
  struct Case {
    const char* what;
    short working;
    int bought;
    bool isNew;
    bool offered;
    rules::GroupControls expected;  // valid, warning, top list, periods
  };
  const Case cases[] = {
      {"stored", 1, 3, false, true, {true, false, true, true}},
      {"not bought", 1, 0, false, true, {true, false, false, true}},
      {"not offered", 1, 3, false, false, {true, false, false, true}},
      {"new", 1, 3, true, true, {true, false, false, false}},
      {"number taken", 2, 3, false, true, {false, true, false, false}},
  };
  for (const Case& c : cases) {
    CGruppe working = Gruppe(kPflege, {.nr = c.working});
    working.SetKundenBzr1(c.bought);
    const rules::GroupControls got =
        rules::ControlsFor(gruppen, working, Gruppe(kPflege, {.nr = 1}), c.isNew, c.offered);
    EXPECT_EQ(got.valid, c.expected.valid) << c.what;
    EXPECT_EQ(got.warning, c.expected.warning) << c.what;
    EXPECT_EQ(got.topList, c.expected.topList) << c.what;
    EXPECT_EQ(got.periods, c.expected.periods) << c.what;
  }
}

// Products, appointments and plans of the group are counted, each record
// once however often it lists the group.
TEST(GruppenKarteRules, TheLinksCountTheRecordsOfTheGroup) {
  TestPlatform platform;
  CDatabaseSet db;
  for (const auto& [number, gruppe] : {std::pair{"101100", 1}, {"101200", 1}, {"202200", 2}}) {
    CProdukt produkt;
    produkt.SetBestellNr(CStr(number));
    produkt.SetGruppenNr(static_cast<short>(gruppe));
    db.Produkte.Insert(produkt);
  }
  int day = 1;
  for (const CShortArray& numbers : {Numbers({1, 2}), Numbers({2}), Numbers({1, 1})}) {
    CTermin termin;
    termin.SetKundenNr(10001);
    termin.SetDatum(CDatum(2026, 3, day++, 10, 0, 0));
    termin.SetGruppenNummern(numbers);
    db.Termine.Insert(termin);
  }
  CZielPlan plan;
  plan.SetGruppenNummern(Numbers({2, 3}));
  db.ZielPlaene.Insert(plan);
  struct Case {
    short gruppe;
    int products, appointments, plans;
  };
  for (const Case& c : {Case{1, 2, 2, 0}, Case{2, 1, 2, 1}, Case{4, 0, 0, 0}}) {
    const rules::GroupLinks links = rules::CountLinks(db, c.gruppe);
    EXPECT_EQ(links.products, c.products) << c.gruppe;
    EXPECT_EQ(links.appointments, c.appointments) << c.gruppe;
    EXPECT_EQ(links.plans, c.plans) << c.gruppe;
    EXPECT_EQ(links.Total(), c.products + c.appointments + c.plans) << c.gruppe;
  }
}

TEST(GruppenKarteRules, TheTitlesNameTheGroup) {
  const CGruppe gruppe = Gruppe(kPflege, {.nr = 7});
  EXPECT_EQ(rules::CardCaption(gruppe, true).ToUtf8(), "Neue Produktgruppenkarteikarte");
  EXPECT_EQ(rules::CardCaption(gruppe, false).ToUtf8(),
            "Produktgruppenkarteikarte für Produktgruppe " + gruppe.GetDisplayName().ToUtf8());
  EXPECT_EQ(rules::PrintTitle(gruppe).ToUtf8(), "Produktgruppenkarteikarte Nr. 7");
}
