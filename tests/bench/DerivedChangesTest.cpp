// A save derives only what its edits reach; every derived value must come
// out as the whole pass makes it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DerivedSums.h"
#include "TempFolder.h"
#include "bench/DataGenerator.h"
#include "database/set/CEditTransaction.h"
#include "database/slots/DatabaseFlags.h"
#include "platform/TestPlatform.h"

namespace {

// The whole pass over a copy, as a load runs it.
CDatabaseSet Recomputed(const CDatabaseSet& set) {
  CDatabaseSet whole(set);
  whole.ComputeObservationPeriods(whole.BzrMode, whole.BZR1, whole.BZR2);
  whole.RelinkRecords();
  whole.ComputeStatistics();
  whole.ComputeObservationPeriods(whole.BzrMode, whole.BZR1, whole.BZR2);
  return whole;
}

// The first record of the slot (from the middle on) that passes the test.
template <typename Slot, typename Test>
int FindFrom(const Slot& slot, Test test) {
  for (int k = 0; k < slot.GetCount(); ++k) {
    const int i = (slot.GetCount() / 2 + k) % slot.GetCount();
    if (test(slot.At(i))) return i;
  }
  return -1;
}

const CUmsatz& MiddleSale(const CDatabaseSet& set) {
  return set.Umsaetze.At(FindFrom(set.Umsaetze, [](const CUmsatz& s) {
    return s.GetEinheiten() > 0 && !s.GetTerminDatum().IsValid();
  }));
}

// A sale booked at an appointment: changing it changes the appointment's turnover.
const CUmsatz& BookedSale(const CDatabaseSet& set) {
  return set.Umsaetze.At(FindFrom(set.Umsaetze, [](const CUmsatz& s) {
    return s.GetEinheiten() > 0 && s.GetTerminDatum().IsValid();
  }));
}

// A customer other than the sale's with no appointment on any day.
int OtherKunde(const CDatabaseSet& set, int kundenNr) {
  return set.Kunden.At(FindFrom(set.Kunden, [&](const CKunde& k) {
    return k.GetKundenNr() != kundenNr && set.Termine.CountRecordsByKey(k.GetKundenNr()) == 0;
  })).GetKundenNr();
}

struct Edit {
  const char* name;
  std::function<bool(CDatabaseSet&)> apply;  // true when the edit was made
};

const std::vector<Edit>& Edits() {
  static const std::vector<Edit> edits = {
      {"sale's units", [](CDatabaseSet& set) {
         const CUmsatz sale = BookedSale(set);
         CUmsatz changed = sale;
         changed.SetEinheiten(sale.GetEinheiten() + 3);
         return set.ReplaceUmsatz(sale, changed, true) != 0;
       }},
      {"sale moves to another customer", [](CDatabaseSet& set) {
         const CUmsatz sale = MiddleSale(set);
         CUmsatz changed = sale;
         changed.SetKundenNr(OtherKunde(set, sale.GetKundenNr()));
         return set.ReplaceUmsatz(sale, changed, true) != 0;
       }},
      {"sale of another product", [](CDatabaseSet& set) {
         const CUmsatz sale = MiddleSale(set);
         CUmsatz changed = sale;
         const int other = FindFrom(set.Produkte, [&](const CProdukt& p) {
           return p.GetGruppenNr() != sale.GetGruppenNr();
         });
         changed.SetBestellNr(set.Produkte.At(other).GetBestellNr());
         return set.ReplaceUmsatz(sale, changed, true) != 0;
       }},
      {"sale dated a year earlier", [](CDatabaseSet& set) {
         const CUmsatz sale = MiddleSale(set);
         CUmsatz changed = sale;
         changed.SetKaufDatum(sale.GetKaufDatum().AddMonths(-13));
         return set.ReplaceUmsatz(sale, changed, true) != 0;
       }},
      {"new sale", [](CDatabaseSet& set) {
         CUmsatz sale = MiddleSale(set);
         sale.SetKaufDatum(sale.GetKaufDatum().AddDays(1));
         sale.SetEinheiten(2);
         return set.InsertUmsatz(sale, true) != 0;
       }},
      {"deleted sale", [](CDatabaseSet& set) {
         return set.DeleteUmsatz(CUmsatz(BookedSale(set)), true) != 0;
       }},
      {"customer's names and dates", [](CDatabaseSet& set) {
         // A partner of another customer, so that the copies change too.
         const int at = FindFrom(set.Kunden, [](const CKunde& k) { return k.GetPartnerNr() != 0; });
         const CKunde kunde = set.Kunden.GetByNumber(set.Kunden.At(at).GetPartnerNr());
         CKunde changed = kunde;
         changed.SetNachname(CStr("Neuname"));
         changed.SetKundeSeit(kunde.GetKundeSeit().AddMonths(-2));
         return set.ReplaceKunde(kunde, changed, true) != 0;
       }},
      {"appointment undone, other groups", [](CDatabaseSet& set) {
         const int at = FindFrom(set.Termine, [](const CTermin& t) {
           return (t.GetStatus() & CTermin::kDone) != 0 && t.GetUmsatz() > 0;
         });
         const CTermin termin = set.Termine.At(at);
         CTermin changed = termin;
         changed.SetStatus(CTermin::kPlanned);
         CShortArray gruppen;
         gruppen.push_back(set.Gruppen.At(0).GetGruppenNr());
         changed.SetGruppenNummern(gruppen);
         return set.ReplaceTermin(termin, changed, true) != 0;
       }},
      {"deleted appointment", [](CDatabaseSet& set) {
         const int at = FindFrom(set.Termine, [](const CTermin& t) {
           return (t.GetStatus() & CTermin::kDone) != 0 && t.GetBestellNummern().empty();
         });
         return set.DeleteTermin(CTermin(set.Termine.At(at)), true) != 0;
       }},
      {"product's price and demo stock", [](CDatabaseSet& set) {
         const CProdukt produkt = set.Produkte.At(set.Produkte.GetCount() / 2);
         CProdukt changed = produkt;
         changed.SetVerkaufspreis(produkt.GetVerkaufspreis() + 1.5);
         changed.SetDemoEinheiten(7);
         changed.SetUmsatzBzr1(-1);  // what a caller leaves in a derived field
         return set.ReplaceProdukt(produkt, changed, true) != 0;
       }},
      {"group with stale figures", [](CDatabaseSet& set) {
         const CGruppe gruppe = set.Gruppen.At(set.Gruppen.GetCount() / 2);
         CGruppe changed = gruppe;
         changed.SetEinheitenBzr1(-1);
         return set.ReplaceGruppe(gruppe, changed, true) != 0;
       }},
      {"customer renumbered", [](CDatabaseSet& set) {
         const CUmsatz& sale = MiddleSale(set);
         const CKunde kunde = set.Kunden.GetByNumber(sale.GetKundenNr());
         CKunde changed = kunde;
         changed.SetKundenNr(set.Kunden.At(set.Kunden.GetCount() - 1).GetKundenNr() + 1);
         return set.ReplaceKunde(kunde, changed, true) != 0;
       }},
      {"sale and demo stock in one save", [](CDatabaseSet& set) {
         const CUmsatz sale = MiddleSale(set);
         CUmsatz changed = sale;
         changed.SetEinheiten(sale.GetEinheiten() + 1);
         CEditTransaction edit(set);
         int flags = set.AdjustDemoStock(sale.GetBestellNr(), -1, false);
         flags |= set.ReplaceUmsatz(sale, changed, false);
         set.SaveDatabases(flags);
         return edit.Commit();
       }},
  };
  return edits;
}

class DerivedChangesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform_.clock.Set({2026, 6, 15, 10, 0, 0});
    ASSERT_TRUE(DataGenerator(5, DataScale::Small(), CDatum(2026, 6, 15)).WriteFiles(dir_.Str()));
    set_.SetProgramDir(dir_.Str());
    ASSERT_EQ(set_.LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
  }

  TestPlatform platform_;
  TempFolder dir_{"data"};
  CDatabaseSet set_;
};

// The edits one after the other on the same data, as a user makes them: after
// each, every derived value equals the whole pass's.
TEST_F(DerivedChangesTest, EachSaveGivesWhatTheWholePassGives) {
  for (const Edit& edit : Edits()) {
    SCOPED_TRACE(edit.name);
    ASSERT_TRUE(edit.apply(set_));
    CDatabaseSet whole = Recomputed(set_);
    EXPECT_EQ(Dump(set_), Dump(whole));
    ExpectSameSums(set_, whole);
  }
  EXPECT_TRUE(platform_.prompts.Boxes().empty());
}

// A sale's save leaves alone what it does not reach: a figure of another
// customer spoiled by hand stays spoiled, until a save that derives all.
TEST_F(DerivedChangesTest, ASaleReachesOnlyItsOwnRecords) {
  const CUmsatz sale = MiddleSale(set_);
  const int other = FindFrom(set_.Kunden, [&](const CKunde& k) {
    return k.GetKundenNr() != sale.GetKundenNr() && k.GetPartnerNr() == 0;
  });
  set_.Kunden.At(other).SetUmsatzBzr1(-1);
  CUmsatz changed = sale;
  changed.SetEinheiten(sale.GetEinheiten() + 1);
  ASSERT_NE(set_.ReplaceUmsatz(sale, changed, true), 0);
  EXPECT_EQ(set_.Kunden.At(other).GetUmsatzBzr1(), -1);
  // A save of every database is not one the edits named: the whole pass.
  ASSERT_TRUE(set_.SaveDatabases(kDbAll));
  CDatabaseSet whole = Recomputed(set_);
  EXPECT_EQ(Dump(set_), Dump(whole));
  EXPECT_NE(set_.Kunden.At(other).GetUmsatzBzr1(), -1);
}

// A new day moves the periods and the ages: the whole pass runs.
TEST_F(DerivedChangesTest, ANewDayDerivesEverything) {
  platform_.clock.Set({2026, 7, 20, 10, 0, 0});
  const CUmsatz sale = MiddleSale(set_);
  CUmsatz changed = sale;
  changed.SetEinheiten(sale.GetEinheiten() + 1);
  ASSERT_NE(set_.ReplaceUmsatz(sale, changed, true), 0);
  CDatabaseSet whole = Recomputed(set_);
  EXPECT_EQ(Dump(set_), Dump(whole));
  ExpectSameSums(set_, whole);
}

}  // namespace
