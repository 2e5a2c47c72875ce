#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "DerivedTestRecords.h"
#include "RecordBuilders.h"
#include "SetSnapshot.h"
#include "TempFolder.h"
#include "database/backup/DatabaseExport.h"
#include "database/backup/DatabaseImport.h"
#include "database/set/CDatabaseSet.h"
#include "database/set/CEditTransaction.h"
#include "database/slots/DatabaseFlags.h"
#include "platform/TestPlatform.h"
#include "records/CBestellPosition.h"

namespace {

namespace fs = std::filesystem;

using test_records::Gruppe;
using test_records::Kunde;

using test_records::Kind;
using test_records::Produkt;
using test_records::Termin;
using test_records::Urlaub;
using test_records::Umsatz;

const test_records::ProduktFields kCreme{.bezeichnung = "Creme", .status = 1, .preis = 10.0};
const test_records::TerminFields kBeratung{.status = CTermin::kDone, .thema = "Beratung"};
const test_records::UrlaubFields kRom{.reiseziel = "Rom"};


CZielPlan PlanMonth(const char* name, int year, int month) {
  CZielPlan plan;
  plan.SetName(CStr(name));
  plan.SetZeitraum(CDateWindow(CDatum(year, 1, 1), CDatum(year, 3, 31, 23, 59, 59)));
  plan.SetMonat(CDatum(year, month, 1));
  return plan;
}

const CDatum kTen(2025, 3, 4, 10, 0, 0);
const CDatum kEleven(2025, 3, 4, 11, 0, 0);

// Equal snapshots mean that nothing in the set changed.
std::vector<std::string> Snapshot(CDatabaseSet& set) { return SetSnapshot(set); }

// How many places hold the customer number: customers, partner numbers,
// children (parent and own number), sales, appointments and vacations.
int CountReferences(const CDatabaseSet& set, int nr) {
  int n = 0;
  for (int i = 0; i < set.Kunden.GetCount(); ++i) {
    n += (set.Kunden.At(i).GetKundenNr() == nr) + (set.Kunden.At(i).GetPartnerNr() == nr);
  }
  for (int i = 0; i < set.Kinder.GetCount(); ++i) {
    n += (set.Kinder.At(i).GetKundenNr() == nr) + (set.Kinder.At(i).GetKindKundenNr() == nr);
  }
  n += set.Umsaetze.CountRecordsByKey(nr) + set.Termine.CountRecordsByKey(nr) +
       set.Urlaube.CountRecordsByKey(nr);
  return n;
}

template <typename Slot>
bool IsSortedByCustomer(const Slot& slot) {
  for (int i = 1; i < slot.GetCount(); ++i) {
    if (slot.At(i - 1).GetKundenNr() > slot.At(i).GetKundenNr()) return false;
  }
  return true;
}

class RecordEditsTest : public ::testing::Test {
 protected:
  // Every set saves into a folder of its own, so that a save is seen and
  // never lands anywhere else.
  void SetUp() override {
    platform.clock.Set({2025, 6, 1, 9, 0, 0});
    set = std::make_unique<CDatabaseSet>();
    set->SetProgramDir(dir_.Str());
    // 10005 and 10007 are each other's partners; 10009 has an appointment
    // and is the own customer record of one of 10005's children.
    for (const CKunde& k :
         {Kunde({.nr = 10005, .status = 1, .nachname = "Berger", .partnerNr = 10007}),
          Kunde({.nr = 10007, .status = 1, .nachname = "Moser", .partnerNr = 10005}),
          Kunde({.nr = 10009, .status = 1, .nachname = "Wolf"})}) {
      set->Kunden.Insert(k);
    }
    for (const CGruppe& g : {Gruppe({.nr = 1, .name = "Pflege", .status = 1}),
                             Gruppe({.nr = 3, .name = "Duft", .status = 1}),
                             Gruppe({.nr = 15, .name = "Bad", .status = 1})}) {
      set->Gruppen.Insert(g);
    }
    for (const CProdukt& p : {Produkt(kCreme, {.bestellNr = "A-100", .gruppe = 3}),
                              Produkt(kCreme, {.bestellNr = "C-1", .gruppe = 1}),
                              Produkt(kCreme, {.bestellNr = "B-7", .gruppe = 15})}) {
      set->Produkte.Insert(p);
    }
    for (const CUmsatz& u : {Umsatz({.kundenNr = 10005, .bestellNr = "A-100",
                                     .kauf = CDatum(2025, 3, 2), .einheiten = 1}),
                             Umsatz({.kundenNr = 10005, .bestellNr = "B-7",
                                     .kauf = CDatum(2025, 3, 3), .einheiten = 1}),
                             Umsatz({.kundenNr = 10005, .bestellNr = "A-100",
                                     .kauf = CDatum(2025, 3, 5), .einheiten = 1}),
                             Umsatz({.kundenNr = 10009, .bestellNr = "A-100",
                                     .kauf = CDatum(2025, 3, 4), .termin = kTen, .einheiten = 1}),
                             Umsatz({.kundenNr = 10009, .bestellNr = "B-7",
                                     .kauf = CDatum(2025, 3, 6), .termin = kTen, .einheiten = 1}),
                             Umsatz({.kundenNr = 10007, .bestellNr = "C-1",
                                     .kauf = CDatum(2025, 3, 4), .termin = kTen,
                                     .einheiten = 1})}) {
      set->Umsaetze.Insert(u);
    }
    for (const CKinder& k :
         {Kind({.kundenNr = 10005, .kindVorname = "Anna"}),
          Kind({.kundenNr = 10005, .kindKundenNr = 10009, .kindVorname = "Ben"})})
      set->Kinder.Insert(k);
    set->Termine.Insert(
        Termin(kBeratung, {.kundenNr = 10009,
                           .datum = kTen,
                           .addGruppen = {{1, "Gruppe 1"}, {3, "Gruppe 3"}, {15, "Gruppe 15"}}}));
    set->Urlaube.Insert(Urlaub(
        kRom,
        {.kundenNr = 10005, .abreise = CDatum(2025, 7, 1), .rueckkunft = CDatum(2025, 7, 14)}));
  }

  // A consistent set, so that every save and the reload of an import pass
  // the check: 10007's sale is booked at no appointment.
  void MakeConsistent() {
    for (int i = 0; i < set->Umsaetze.GetCount(); ++i) {
      if (set->Umsaetze.At(i).GetKundenNr() == 10007) set->Umsaetze.At(i).SetTerminDatum(CDatum());
    }
  }

  // The files now in the folder; the folder is emptied for the next step.
  std::set<std::string> TakeFiles() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) {
      names.insert(entry.path().filename().string());
    }
    for (const std::string& name : names) fs::remove(dir_.Path() / name);
    return names;
  }

  TestPlatform platform;
  TempFolder dir_{"edits"};
  std::unique_ptr<CDatabaseSet> set;
};

}  // namespace

TEST_F(RecordEditsTest, ACustomerNumberIsCarriedIntoEveryRecordThatRefersToIt) {
  struct Case {
    int from;
    int to;
    int flags;
  };
  const Case cases[] = {
      // partner, two children, three sales, one vacation
      {10005, 10042, kDbKunden | kDbKinder | kDbUmsaetze | kDbUrlaube},
      // a child's own number, two sales, the appointment
      {10009, 10001, kDbKunden | kDbKinder | kDbUmsaetze | kDbTermine},
      // only a partner number in another customer
      {10007, 10070, kDbKunden | kDbUmsaetze},
  };
  for (const Case& c : cases) {
    SetUp();
    const int before = CountReferences(*set, c.from);
    CKunde edited = set->Kunden.GetByNumber(c.from);
    const CKunde old = edited;
    edited.SetKundenNr(c.to);
    EXPECT_EQ(set->ReplaceKunde(old, edited, false), c.flags) << c.from;
    EXPECT_EQ(CountReferences(*set, c.from), 0) << c.from;
    EXPECT_EQ(CountReferences(*set, c.to), before) << c.from;
    EXPECT_EQ(set->Kunden.GetByNumber(c.to).GetNachname(), old.GetNachname());
    EXPECT_TRUE(IsSortedByCustomer(set->Kunden) && IsSortedByCustomer(set->Umsaetze) &&
                IsSortedByCustomer(set->Kinder) && IsSortedByCustomer(set->Termine) &&
                IsSortedByCustomer(set->Urlaube))
        << c.from;
  }
}

TEST_F(RecordEditsTest, ChangingOnlyTheNameOfACustomerTouchesNothingElse) {
  const std::vector<std::string> before = Snapshot(*set);
  CKunde edited = set->Kunden.At(0);
  edited.SetNachname(CStr("Bäcker"));
  EXPECT_EQ(set->ReplaceKunde(set->Kunden.At(0), edited, false), kDbKunden);
  const std::vector<std::string> after = Snapshot(*set);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_NE(after[0], before[0]);
  EXPECT_EQ(std::vector<std::string>(after.begin() + 1, after.end()),
            std::vector<std::string>(before.begin() + 1, before.end()));
}

TEST_F(RecordEditsTest, AnOrderNumberIsCarriedIntoTheSalesOfExactlyThatNumber) {
  struct Case {
    const char* from;
    const char* to;
    int flags;
    int salesWithNewNumber;
  };
  const Case cases[] = {
      {"A-100", "Z-9", kDbProdukte | kDbUmsaetze, 3},
      {"C-1", "C-2", kDbProdukte | kDbUmsaetze, 1},
      {"A-100", "A-100", kDbProdukte, 3},                // other fields only
      {"A-100", "a-100", kDbProdukte | kDbUmsaetze, 3},  // its own number in other case
  };
  for (const Case& c : cases) {
    SetUp();
    set->Umsaetze.Insert(Umsatz({.kundenNr = 10007, .bestellNr = "a-100x",
                                 .kauf = CDatum(2025, 3, 9),
                                 .einheiten = 1}));  // another number: never renamed
    const CProdukt old = set->Produkte.At(set->Produkte.FindByNumber(CStr(c.from)));
    CProdukt edited = old;
    edited.SetBestellNr(CStr(c.to));
    edited.SetBezeichnung(CStr("Lotion"));
    EXPECT_EQ(set->ReplaceProdukt(old, edited, false), c.flags) << c.to;
    int withNew = 0;
    for (int i = 0; i < set->Umsaetze.GetCount(); ++i) {
      withNew += set->Umsaetze.At(i).GetBestellNr() == CStr(c.to);
    }
    EXPECT_EQ(withNew, c.salesWithNewNumber) << c.to;
    EXPECT_EQ(set->Produkte.At(set->Produkte.FindByNumber(CStr(c.to))).GetBezeichnung(),
              CStr("Lotion"));
    EXPECT_EQ(set->Produkte.GetCount(), 3);
    EXPECT_TRUE(IsSortedByCustomer(set->Umsaetze));
  }
}

TEST_F(RecordEditsTest, AGroupNumberIsCarriedIntoProductsAppointmentsAndPlans) {
  CZielPlan plan = PlanMonth("Ziel", 2025, 1);
  plan.SetAlleGruppen(0);
  plan.AddGruppe(3, CStr("Duft"));
  set->ZielPlaene.Insert(plan);
  CGruppe edited = set->Gruppen.At(1);
  edited.SetGruppenNr(12);
  edited.SetName(CStr("Düfte"));

  EXPECT_EQ(set->ReplaceGruppe(set->Gruppen.At(1), edited, false),
            kDbGruppen | kDbProdukte | kDbTermine | kDbZielPlaene);
  EXPECT_EQ(set->Gruppen.At(1).GetGruppenNr(), 12);
  EXPECT_EQ(set->Produkte.At(set->Produkte.FindByNumber(CStr("A-100"))).GetGruppenNr(), 12);
  const CTermin& termin = set->Termine.At(0);
  EXPECT_EQ(termin.GetGruppenNummern().Join().ToUtf8(), "1, 12, 15");
  EXPECT_EQ(termin.GetGruppenNamen().Join().ToUtf8(), "Gruppe 1, Düfte, Gruppe 15");
  EXPECT_EQ(set->ZielPlaene.At(0).GetGruppenNummern().Join().ToUtf8(), "12");

  // A new name alone changes only the group.
  CGruppe renamed = set->Gruppen.At(0);
  renamed.SetName(CStr("Hautpflege"));
  EXPECT_EQ(set->ReplaceGruppe(set->Gruppen.At(0), renamed, false), kDbGruppen);
  EXPECT_EQ(set->Termine.At(0).GetGruppenNamen().Join().ToUtf8(), "Gruppe 1, Düfte, Gruppe 15");
}

TEST_F(RecordEditsTest, MovingAnAppointmentMovesTheSalesBookedAtIt) {
  struct Case {
    CDatum bookedAt;  // the two sales of 10009
    CDatum newDate;
    int flags;
  };
  const Case cases[] = {
      {kTen, kEleven, kDbTermine | kDbUmsaetze},
      {kEleven, CDatum(2025, 3, 4, 12, 0, 0), kDbTermine},  // none booked at 10:00
      {kTen, kTen, kDbTermine},                             // the topic only
  };
  for (const Case& c : cases) {
    SetUp();
    for (int i = 0; i < set->Umsaetze.GetCount(); ++i) {
      if (set->Umsaetze.At(i).GetKundenNr() == 10009)
        set->Umsaetze.At(i).SetTerminDatum(c.bookedAt);
    }
    const CTermin old = set->Termine.At(0);
    CTermin edited = old;
    edited.SetDatum(c.newDate);
    edited.SetThema(CStr("Nachkauf"));
    EXPECT_EQ(set->ReplaceTermin(old, edited, false), c.flags);
    EXPECT_EQ(set->Termine.At(0).GetThema(), CStr("Nachkauf"));
    const CDatum expected = (c.flags & kDbUmsaetze) != 0 ? c.newDate : c.bookedAt;
    for (int i = 0; i < set->Umsaetze.GetCount(); ++i) {
      const CUmsatz& sale = set->Umsaetze.At(i);
      // The sale of 10007 at 10:00 belongs to another customer and stays.
      EXPECT_EQ(sale.GetTerminDatum(), sale.GetKundenNr() == 10009   ? expected
                                       : sale.GetKundenNr() == 10007 ? kTen
                                                                     : CDatum());
    }
  }
}

TEST_F(RecordEditsTest, RecordsOfACustomerAreReplacedAndDeletedWithTheirOwnFlag) {
  struct Case {
    const char* name;
    std::function<int(CDatabaseSet&)> edit;
    int flags;
    std::function<bool(const CDatabaseSet&)> done;
  };
  const Case cases[] = {
      {"replace sale",
       [](CDatabaseSet& s) {
         CUmsatz e = s.Umsaetze.At(1);
         e.SetEinheiten(7);
         return s.ReplaceUmsatz(s.Umsaetze.At(1), e, false);
       },
       kDbUmsaetze,
       [](const CDatabaseSet& s) {
         return s.Umsaetze.GetCount() == 6 && s.Umsaetze.At(1).GetEinheiten() == 7;
       }},
      {"replace child",
       [](CDatabaseSet& s) {
         CKinder e = s.Kinder.At(0);
         e.SetKindVorname(CStr("Zoe"));
         return s.ReplaceKind(s.Kinder.At(0), e, false);
       },
       kDbKinder,
       [](const CDatabaseSet& s) {  // sorted again: Zoe after Ben
         return s.Kinder.At(1).GetKindVorname() == CStr("Zoe");
       }},
      {"replace vacation",
       [](CDatabaseSet& s) {
         CUrlaub e = s.Urlaube.At(0);
         e.SetReiseziel(CStr("Wien"));
         return s.ReplaceUrlaub(s.Urlaube.At(0), e, false);
       },
       kDbUrlaube,
       [](const CDatabaseSet& s) { return s.Urlaube.At(0).GetReiseziel() == CStr("Wien"); }},
      {"delete sale", [](CDatabaseSet& s) { return s.DeleteUmsatz(s.Umsaetze.At(2), false); },
       kDbUmsaetze, [](const CDatabaseSet& s) { return s.Umsaetze.GetCount() == 5; }},
      {"delete child", [](CDatabaseSet& s) { return s.DeleteKind(s.Kinder.At(1), false); },
       kDbKinder,
       [](const CDatabaseSet& s) {
         return s.Kinder.GetCount() == 1 && s.Kinder.At(0).GetKindVorname() == CStr("Anna");
       }},
      {"delete appointment", [](CDatabaseSet& s) { return s.DeleteTermin(s.Termine.At(0), false); },
       kDbTermine, [](const CDatabaseSet& s) { return s.Termine.GetCount() == 0; }},
      {"delete vacation", [](CDatabaseSet& s) { return s.DeleteUrlaub(s.Urlaube.At(0), false); },
       kDbUrlaube, [](const CDatabaseSet& s) { return s.Urlaube.GetCount() == 0; }},
      {"delete product", [](CDatabaseSet& s) { return s.DeleteProdukt(s.Produkte.At(1), false); },
       kDbProdukte,
       [](const CDatabaseSet& s) {
         return s.Produkte.GetCount() == 2 && s.Produkte.FindByNumber(CStr("B-7")) < 0;
       }},
      {"delete group", [](CDatabaseSet& s) { return s.DeleteGruppe(s.Gruppen.At(2), false); },
       kDbGruppen,
       [](const CDatabaseSet& s) {
         return s.Gruppen.GetCount() == 2 && s.Gruppen.FindByNumber(15) < 0;
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    EXPECT_EQ(c.edit(*set), c.flags) << c.name;
    EXPECT_TRUE(c.done(*set)) << c.name;
  }
}

TEST_F(RecordEditsTest, AStoredRecordIsFoundAfterItsDerivedFieldsWereRefilled) {
  // The copies are taken first; then the derived pass refills the stored
  // records' copies of the customer, product and group data.
  const CUmsatz sale = set->Umsaetze.At(0);
  const CKinder customerChild = set->Kinder.At(1);  // names come from 10009
  const CTermin termin = set->Termine.At(0);
  const CUrlaub urlaub = set->Urlaube.At(0);
  set->Umsaetze.At(0).SetNachname(CStr("Neu"));
  set->Umsaetze.At(0).SetArtikelBezeichnung(CStr("Neu"));
  set->Umsaetze.At(0).SetGesamtBetrag(99);
  set->Kinder.At(1).SetKindVorname(CStr("Neu"));
  set->Kinder.At(1).SetAlter(12);
  set->Termine.At(0).SetVorname(CStr("Neu"));
  set->Termine.At(0).SetUmsatz(120);
  set->Termine.At(0).SetGruppenNamen(CStringArrayEx());
  set->Urlaube.At(0).SetKundenStatus(4);

  EXPECT_EQ(set->ReplaceUmsatz(sale, sale, false), kDbUmsaetze);
  EXPECT_EQ(set->ReplaceKind(customerChild, customerChild, false), kDbKinder);
  EXPECT_EQ(set->ReplaceTermin(termin, termin, false), kDbTermine);
  EXPECT_EQ(set->DeleteUrlaub(urlaub, false), kDbUrlaube);
  EXPECT_EQ(set->Umsaetze.At(0).GetNachname(), sale.GetNachname());
  EXPECT_EQ(set->Urlaube.GetCount(), 0);
}

TEST_F(RecordEditsTest, AnEditThatFindsNoRecordOrHitsAnotherRecordsKeyChangesNothing) {
  CZielPlan plan = PlanMonth("Ziel", 2025, 1);
  set->ZielPlaene.Insert(plan);
  struct Case {
    const char* name;
    std::function<int(CDatabaseSet&)> edit;
  };
  const Case cases[] = {
      // the old record is gone or a stored field differs from the copy
      {"customer",
       [](CDatabaseSet& s) {
         return s.ReplaceKunde(Kunde({.nr = 10001, .status = 1, .nachname = "X"}),
                               Kunde({.nr = 10002, .status = 1, .nachname = "X"}), true);
       }},
      {"product",
       [](CDatabaseSet& s) {
         return s.ReplaceProdukt(Produkt(kCreme, {.bestellNr = "a-100", .gruppe = 3}),
                                 Produkt(kCreme, {.bestellNr = "Q", .gruppe = 3}), true);
       }},
      {"sale",
       [](CDatabaseSet& s) {
         CUmsatz old = s.Umsaetze.At(0);
         old.SetEinheiten(2);
         return s.ReplaceUmsatz(old, s.Umsaetze.At(1), true);
       }},
      {"group",
       [](CDatabaseSet& s) {
         return s.ReplaceGruppe(Gruppe({.nr = 2, .name = "X", .status = 1}),
                                Gruppe({.nr = 4, .name = "X", .status = 1}), true);
       }},
      {"child",
       [](CDatabaseSet& s) {
         return s.ReplaceKind(Kind({.kundenNr = 10005, .kindVorname = "Carl"}),
                              Kind({.kundenNr = 10005, .kindVorname = "C"}), true);
       }},
      {"appointment",
       [](CDatabaseSet& s) {
         return s.ReplaceTermin(Termin(kBeratung, {.kundenNr = 10009, .datum = kEleven}),
                                Termin(kBeratung, {.kundenNr = 10009, .datum = kTen}), true);
       }},
      {"vacation",
       [](CDatabaseSet& s) {
         return s.ReplaceUrlaub(Urlaub(kRom, {.kundenNr = 10005,
                                              .abreise = CDatum(2025, 8, 1),
                                              .rueckkunft = CDatum(2025, 8, 14)}),
                                Urlaub(kRom, {.kundenNr = 10005,
                                              .abreise = CDatum(2025, 9, 1),
                                              .rueckkunft = CDatum(2025, 9, 14)}),
                                true);
       }},
      {"delete customer",
       [](CDatabaseSet& s) {
         return s.DeleteKunde(Kunde({.nr = 10010, .status = 1, .nachname = "X"}), true);
       }},
      {"delete product",
       [](CDatabaseSet& s) {
         return s.DeleteProdukt(Produkt(kCreme, {.bestellNr = "b-7", .gruppe = 15}), true);
       }},
      {"delete sale",
       [](CDatabaseSet& s) {
         return s.DeleteUmsatz(Umsatz({.kundenNr = 10007,
                                       .bestellNr = "C-1",
                                       .kauf = CDatum(2025, 3, 4),
                                       .einheiten = 1}),
                               true);
       }},
      {"delete group",
       [](CDatabaseSet& s) {
         return s.DeleteGruppe(Gruppe({.nr = 2, .name = "X", .status = 1}), true);
       }},
      {"delete child",
       [](CDatabaseSet& s) {
         return s.DeleteKind(Kind({.kundenNr = 10009, .kindVorname = "Anna"}), true);
       }},
      {"delete appointment",
       [](CDatabaseSet& s) {
         return s.DeleteTermin(Termin(kBeratung, {.kundenNr = 10005, .datum = kTen}), true);
       }},
      {"delete vacation",
       [](CDatabaseSet& s) {
         return s.DeleteUrlaub(Urlaub(kRom, {.kundenNr = 10007,
                                             .abreise = CDatum(2025, 7, 1),
                                             .rueckkunft = CDatum(2025, 7, 14)}),
                               true);
       }},
      {"delete plan",
       [](CDatabaseSet& s) { return s.DeleteZielPlan(PlanMonth("Ziel 2", 2025, 1), true); }},
      {"adjust stock", [](CDatabaseSet& s) { return s.AdjustDemoStock(CStr("X-1"), 3, true); }},
      {"set stock",
       [](CDatabaseSet& s) {
         const CProdukt copies[] = {Produkt(kCreme, {.bestellNr = "X-1", .gruppe = 1})};
         return s.SetDemoStock(copies, true);
       }},
      {"order to stock",
       [](CDatabaseSet& s) {
         const CBestellPosition positions[] = {{CStr("X-1"), 4}, {CStr("A-1000"), 2}};
         return s.AddOrderToDemoStock(positions, true);
       }},
      // the new key is another record's
      {"customer onto 10007",
       [](CDatabaseSet& s) {
         return s.ReplaceKunde(s.Kunden.At(0), Kunde({.nr = 10007, .status = 1, .nachname = "Berger"}), true);
       }},
      {"product onto B-7 in other case",
       [](CDatabaseSet& s) {
         return s.ReplaceProdukt(s.Produkte.At(0),
                                 Produkt(kCreme, {.bestellNr = "b-7", .gruppe = 3}), true);
       }},
      {"group onto 15",
       [](CDatabaseSet& s) {
         return s.ReplaceGruppe(s.Gruppen.At(1), Gruppe({.nr = 15, .name = "Duft", .status = 1}),
                                true);
       }},
      {"child onto an own number in use",
       [](CDatabaseSet& s) {
         return s.ReplaceKind(
             s.Kinder.At(0),
             Kind({.kundenNr = 10005, .kindKundenNr = 10009, .kindVorname = "Anna"}), true);
       }},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> before = Snapshot(*set);
    EXPECT_EQ(c.edit(*set), kDbNone) << c.name;
    EXPECT_EQ(Snapshot(*set), before) << c.name;
  }
  EXPECT_TRUE(TakeFiles().empty());
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

TEST_F(RecordEditsTest, DeletingACustomerKeepsItsPartnerInlineAndRemovesItsChildrenAndVacations) {
  set->Kunden.At(1).SetPartnerNachname(CStr("Berger"));  // copied at the last relink
  set->Kinder.Insert(Kind({.kundenNr = 10007,
                           .kindKundenNr = 10005,
                           .kindVorname = "Cleo"}));  // 10005 is 10007's child too
  EXPECT_EQ(set->DeleteKunde(set->Kunden.At(0), false), kDbKunden | kDbKinder | kDbUrlaube);

  ASSERT_EQ(set->Kunden.GetCount(), 2);
  EXPECT_EQ(set->Kunden.At(0).GetKundenNr(), 10007);
  EXPECT_EQ(set->Kunden.At(0).GetPartnerNr(), 0);
  EXPECT_EQ(set->Kunden.At(0).GetPartnerNachname(), CStr("Berger"));
  ASSERT_EQ(set->Kinder.GetCount(), 1);
  EXPECT_EQ(set->Kinder.At(0).GetKindVorname(), CStr("Cleo"));
  EXPECT_EQ(set->Kinder.At(0).GetKindKundenNr(), 0);
  EXPECT_EQ(set->Urlaube.GetCount(), 0);
  EXPECT_EQ(set->Umsaetze.CountRecordsByKey(10005), 3);  // sales stay

  // A customer without children or vacations changes the customers only.
  EXPECT_EQ(set->DeleteKunde(set->Kunden.At(1), false), kDbKunden);
}

TEST_F(RecordEditsTest, DeletingAPlanRemovesExactlyItsMonths) {
  struct Case {
    const char* plans;  // one letter per month record, in insertion order
    const char* name;   // of the record handed to the delete
    std::vector<std::string> remaining;
  };
  // A = "Alpha" 2024, Z = "Ziel" 2025, B = "Beta" 2026, z = "ZIEL" 2027.
  const Case cases[] = {
      {"AAAZZZBBB", "Ziel", {"Alpha", "Alpha", "Alpha", "Beta", "Beta", "Beta"}},
      {"AAAZZZBBB", "zIEL", {"Alpha", "Alpha", "Alpha", "Beta", "Beta", "Beta"}},
      // a later plan of the same name in another case stays: only the run goes
      {"ZZZBBBzzz", "Ziel", {"Beta", "Beta", "Beta", "ZIEL", "ZIEL", "ZIEL"}},
      {"AAAZZZ", "Ziel", {"Alpha", "Alpha", "Alpha"}},  // the run ends with the array
  };
  for (const Case& c : cases) {
    SetUp();
    std::vector<int> monthOf(128, 0);
    for (const char* p = c.plans; *p != '\0'; ++p) {
      const int month = ++monthOf[static_cast<unsigned char>(*p)];
      switch (*p) {
        case 'A':
          set->ZielPlaene.Insert(PlanMonth("Alpha", 2024, month));
          break;
        case 'Z':
          set->ZielPlaene.Insert(PlanMonth("Ziel", 2025, month));
          break;
        case 'B':
          set->ZielPlaene.Insert(PlanMonth("Beta", 2026, month));
          break;
        default:
          set->ZielPlaene.Insert(PlanMonth("ZIEL", 2027, month));
          break;
      }
    }
    EXPECT_EQ(set->DeleteZielPlan(PlanMonth(c.name, 2025, 2), false), kDbZielPlaene) << c.plans;
    std::vector<std::string> names;
    for (int i = 0; i < set->ZielPlaene.GetCount(); ++i) {
      names.push_back(set->ZielPlaene.At(i).GetName().ToUtf8());
    }
    EXPECT_EQ(names, c.remaining) << c.plans << " " << c.name;
  }
}

TEST_F(RecordEditsTest, DemoStockIsSetAddedAndClamped) {
  struct Case {
    double stock;
    double change;
    double expected;
  };
  const Case cases[] = {{99999.00, 5, 99999.99}, {-99999.00, -5, -99999.99}, {2.5, -0.25, 2.25}};
  for (const Case& c : cases) {
    set->Produkte.At(0).SetDemoStock(c.stock, true);
    EXPECT_EQ(set->AdjustDemoStock(CStr("A-100"), c.change, false), kDbProdukte);
    EXPECT_DOUBLE_EQ(set->Produkte.At(0).GetDemoEinheiten(), c.expected) << c.stock;
    EXPECT_DOUBLE_EQ(set->Produkte.At(0).GetDemoWert(), c.expected * 10) << c.stock;
  }

  CProdukt copyA = set->Produkte.At(0);
  copyA.SetDemoEinheiten(4);
  CProdukt copyC = set->Produkte.At(2);
  copyC.SetDemoEinheiten(-1.5);
  const CProdukt copies[] = {copyA, copyC, Produkt(kCreme, {.bestellNr = "X-1", .gruppe = 1})};
  EXPECT_EQ(set->SetDemoStock(copies, false), kDbProdukte);
  EXPECT_DOUBLE_EQ(set->Produkte.At(0).GetDemoEinheiten(), 4);
  EXPECT_DOUBLE_EQ(set->Produkte.At(2).GetDemoEinheiten(), -1.5);
  EXPECT_DOUBLE_EQ(set->Produkte.At(2).GetDemoWert(), -15);

  // Positions name products exactly or in another case; unknown ones are skipped.
  const CBestellPosition order[] = {
      {CStr("A-100"), 3}, {CStr("x-1"), 9}, {CStr("c-1"), 2}, {CStr("A-100"), 1}};
  EXPECT_EQ(set->AddOrderToDemoStock(order, false), kDbProdukte);
  EXPECT_DOUBLE_EQ(set->Produkte.At(0).GetDemoEinheiten(), 8);
  EXPECT_DOUBLE_EQ(set->Produkte.At(2).GetDemoEinheiten(), 0.5);
  EXPECT_DOUBLE_EQ(set->Produkte.At(1).GetDemoEinheiten(), 0);
}

TEST_F(RecordEditsTest, AnEditWithSaveWritesExactlyItsFlaggedFiles) {
  // The save checks the databases first: 10007 has no appointment for its sale.
  for (int i = 0; i < set->Umsaetze.GetCount(); ++i) {
    if (set->Umsaetze.At(i).GetKundenNr() == 10007) set->Umsaetze.At(i).SetTerminDatum(CDatum());
  }
  CKunde edited = set->Kunden.At(0);
  const CKunde old = edited;
  edited.SetKundenNr(10042);

  CKunde renamed = old;
  renamed.SetNachname(CStr("Bauer"));
  EXPECT_EQ(set->ReplaceKunde(old, renamed, false), kDbKunden);
  EXPECT_TRUE(TakeFiles().empty());

  EXPECT_EQ(set->ReplaceKunde(renamed, edited, true),
            kDbKunden | kDbKinder | kDbUmsaetze | kDbUrlaube);
  EXPECT_EQ(TakeFiles(),
            (std::set<std::string>{"pelkkun.dat", "pelkkin.dat", "pelkums.dat", "pelkurl.dat"}));

  CTermin topic = set->Termine.At(0);
  topic.SetThema(CStr("Nachkauf"));
  EXPECT_EQ(set->ReplaceTermin(set->Termine.At(0), topic, true), kDbTermine);
  EXPECT_EQ(TakeFiles(), (std::set<std::string>{"pelkter.dat"}));

  EXPECT_EQ(set->AdjustDemoStock(CStr("C-1"), 2, true), kDbProdukte);
  EXPECT_EQ(TakeFiles(), (std::set<std::string>{"pelkpro.dat"}));

  // Refused edits write nothing.
  EXPECT_EQ(set->ReplaceKunde(old, edited, true), kDbNone);
  EXPECT_EQ(set->AdjustDemoStock(CStr("X-1"), 2, true), kDbNone);
  EXPECT_TRUE(TakeFiles().empty());
}

TEST_F(RecordEditsTest, EveryOperationRaisesTheChangeNoticeOnceWithItsFlagsAfterTheChange) {
  MakeConsistent();
  ASSERT_TRUE(set->SaveDatabases(kDbAll));
  const std::string container = (dir_.Path() / "export.bkm").string();
  ASSERT_TRUE(database_backup::ExportDatabases(*set, container));

  struct Notice {
    int flags;
    bool changedBefore;  // the set differed from before the operation when the listener ran
  };
  std::vector<Notice> notices;
  std::vector<std::string> before;
  set->AddChangeListener([&](int flags) { notices.push_back({flags, Snapshot(*set) != before}); });

  CKunde renamed = Kunde({.nr = 10009, .status = 1, .nachname = "Weiss"});
  CKunde renumbered = Kunde({.nr = 10010, .status = 1, .nachname = "Weiss"});
  struct Case {
    const char* what;
    std::function<void(CDatabaseSet&)> operation;
    int flags;
    bool changes;
  };
  const Case cases[] = {
      {"insert",
       [](CDatabaseSet& s) {
         s.InsertRecord(s.Gruppen, Gruppe({.nr = 7, .name = "Neu", .status = 1}), false,
                        kDbGruppen);
       },
       kDbGruppen, true},
      {"insert and save",
       [](CDatabaseSet& s) {
         s.InsertRecord(s.Gruppen, Gruppe({.nr = 8, .name = "Neu", .status = 1}), true, kDbGruppen);
       },
       kDbGruppen, true},
      {"replace", [&](CDatabaseSet& s) { s.ReplaceKunde(s.Kunden.At(2), renamed, false); },
       kDbKunden, true},
      {"replace with a cascade and save",
       [&](CDatabaseSet& s) { s.ReplaceKunde(renamed, renumbered, true); },
       kDbKunden | kDbKinder | kDbUmsaetze | kDbTermine, true},
      {"replace of a missing record",
       [&](CDatabaseSet& s) {
         s.ReplaceKunde(Kunde({.nr = 10999, .status = 1, .nachname = "Niemand"}), renamed, true);
       },
       kDbNone, false},
      {"delete", [](CDatabaseSet& s) { s.DeleteUrlaub(s.Urlaube.At(0), false); }, kDbUrlaube, true},
      {"delete with save", [](CDatabaseSet& s) { s.DeleteKind(s.Kinder.At(0), true); }, kDbKinder,
       true},
      {"demo stock", [](CDatabaseSet& s) { s.AdjustDemoStock(CStr("C-1"), 2, false); }, kDbProdukte,
       true},
      {"save", [](CDatabaseSet& s) { s.SaveDatabases(kDbTermine); }, kDbTermine, false},
      {"import",
       [&](CDatabaseSet& s) {
         DatabaseImport import(s);
         EXPECT_TRUE(s.ImportDatabases(import, container));
       },
       kDbAll, true},
  };
  for (const Case& c : cases) {
    notices.clear();
    before = Snapshot(*set);
    c.operation(*set);
    ASSERT_EQ(notices.size(), 1u) << c.what;
    EXPECT_EQ(notices[0].flags, c.flags) << c.what;
    EXPECT_EQ(notices[0].changedBefore, c.changes) << c.what;
  }
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

// Inside a transaction the edits raise no notice and write nothing; its
// commit writes every file asked for as one save and raises one notice with
// every database changed or saved. A transaction opened inside another joins
// it; one left without Commit commits at its end; one without an edit is
// silent.
TEST_F(RecordEditsTest, ATransactionSavesItsEditsOnceWithOneNotice) {
  MakeConsistent();
  std::vector<int> notices;
  set->AddChangeListener([&notices](int flags) { notices.push_back(flags); });
  const struct {
    const char* what;
    std::function<void(CDatabaseSet&)> edits;
    bool commit;
    std::vector<int> notices;
    std::set<std::string> files;
  } cases[] = {
      {"edits without save, then a save",
       [](CDatabaseSet& s) {
         int flags = s.AdjustDemoStock(CStr("A-100"), 1, false);
         flags |= s.AdjustDemoStock(CStr("C-1"), -1, false);
         CUmsatz edited = s.Umsaetze.At(0);
         edited.SetEinheiten(4);
         flags |= s.ReplaceUmsatz(s.Umsaetze.At(0), edited, false);
         EXPECT_TRUE(s.SaveDatabases(flags));
       },
       true,
       {kDbProdukte | kDbUmsaetze},
       {"pelkpro.dat", "pelkums.dat"}},
      {"edits that each save",
       [](CDatabaseSet& s) {
         CTermin topic = s.Termine.At(0);
         topic.SetThema(CStr("Nachkauf"));
         s.ReplaceTermin(s.Termine.At(0), topic, true);
         s.AdjustDemoStock(CStr("C-1"), 2, true);
       },
       true,
       {kDbTermine | kDbProdukte},
       {"pelkter.dat", "pelkpro.dat"}},
      {"a helper's own transaction",
       [this](CDatabaseSet& s) {
         CEditTransaction inner(s);
         s.DeleteUrlaub(s.Urlaube.At(0), true);
         EXPECT_TRUE(inner.IsJoined());
         EXPECT_TRUE(inner.Commit());
         EXPECT_EQ(inner.GetWrittenFlags(), kDbUrlaube);
         EXPECT_TRUE(TakeFiles().empty());
       },
       true,
       {kDbUrlaube},
       {"pelkurl.dat"}},
      {"ended without Commit",
       [](CDatabaseSet& s) {
         s.InsertRecord(s.Gruppen, Gruppe({.nr = 9, .name = "Neu", .status = 1}), true, kDbGruppen);
       },
       false,
       {kDbGruppen},
       {"pelkgrp.dat"}},
      {"an edit that finds nothing",
       [](CDatabaseSet& s) {
         s.ReplaceKunde(Kunde({.nr = 10999, .status = 1, .nachname = "Niemand"}),
                        Kunde({.nr = 10998, .status = 1, .nachname = "X"}), true);
       },
       true,
       {kDbNone},
       {}},
      {"no edit", [](CDatabaseSet&) {}, true, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    notices.clear();
    {
      CEditTransaction edit(*set);
      EXPECT_FALSE(edit.IsJoined());
      c.edits(*set);
      EXPECT_TRUE(notices.empty());
      EXPECT_TRUE(TakeFiles().empty());
      if (c.commit) { EXPECT_TRUE(edit.Commit()); }
    }
    EXPECT_EQ(notices, c.notices);
    EXPECT_EQ(TakeFiles(), c.files);
  }
  EXPECT_TRUE(platform.prompts.Boxes().empty());
}

// A refused save at the commit puts the databases it was to write back to
// their files and still raises the one notice; the next edit is a
// transaction of its own again.
TEST_F(RecordEditsTest, ARefusedCommitPutsTheDatabasesBackAndRaisesOneNotice) {
  MakeConsistent();
  ASSERT_TRUE(set->SaveDatabases(kDbAll));
  const double stock = set->Produkte.GetByNumber(CStr("C-1")).GetDemoEinheiten();
  const double units = set->Umsaetze.At(0).GetEinheiten();
  std::vector<int> notices;
  set->AddChangeListener([&notices](int flags) { notices.push_back(flags); });
  const CKinder orphan =
      Kind({.kundenNr = 10999, .kindVorname = "Waise"});  // no such parent: the check refuses
  set->Kinder.Insert(orphan);
  {
    CEditTransaction edit(*set);
    set->AdjustDemoStock(CStr("C-1"), 5, true);
    CUmsatz edited = set->Umsaetze.At(0);
    edited.SetEinheiten(units + 6);
    set->ReplaceUmsatz(set->Umsaetze.At(0), edited, false);
    set->SaveDatabases(kDbUmsaetze);
    EXPECT_FALSE(edit.Commit());
    EXPECT_EQ(edit.GetWrittenFlags(), kDbNone);
  }
  EXPECT_EQ(notices, std::vector<int>{kDbProdukte | kDbUmsaetze});
  EXPECT_EQ(set->Produkte.GetByNumber(CStr("C-1")).GetDemoEinheiten(), stock);
  EXPECT_EQ(set->Umsaetze.At(0).GetEinheiten(), units);
  EXPECT_FALSE(platform.prompts.Boxes().empty());

  set->DeleteKind(orphan, false);
  EXPECT_EQ(notices.back(), kDbKinder);
  EXPECT_TRUE(set->SaveDatabases(kDbKinder));
  EXPECT_EQ(notices.size(), 3u);
}

TEST_F(RecordEditsTest, ACopyOfTheSetTakesTheDataButNotTheListeners) {
  int heard = 0;
  set->AddChangeListener([&heard](int) { ++heard; });
  CDatabaseSet copy(*set);
  CDatabaseSet assigned;
  assigned = *set;
  EXPECT_EQ(Snapshot(copy), Snapshot(*set));
  EXPECT_EQ(Snapshot(assigned), Snapshot(*set));

  copy.NotifyChanged(kDbKunden);
  assigned.NotifyChanged(kDbKunden);
  EXPECT_EQ(heard, 0);
  // Assigning keeps the target's own listeners.
  *set = copy;
  set->NotifyChanged(kDbKunden);
  EXPECT_EQ(heard, 1);
}
