// A save after sale edits tests only the sales the edits stored; it must
// refuse every such edit the whole check refuses, with the same boxes, and
// anything changed past the edits must bring back the whole check and the
// whole derived pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DerivedTestRecords.h"
#include "RecordBuilders.h"
#include "SetSnapshot.h"
#include "TempFolder.h"
#include "database/integrity/IntegrityCheck.h"
#include "database/set/CDatabaseSet.h"
#include "database/slots/DatabaseFlags.h"
#include "platform/TestPlatform.h"

namespace {

const CDatum kAppointment(2025, 3, 4, 10, 0, 0);

using test_records::Kunde;
using test_records::Umsatz;


// The boxes shown, caption and text.
std::vector<std::string> Boxes(const TestPlatform& platform) {
  std::vector<std::string> boxes;
  for (const ScriptedPrompts::Shown& box : platform.prompts.Boxes()) {
    boxes.push_back(box.caption.ToUtf8() + "|" + box.text.ToUtf8());
  }
  return boxes;
}

class SaveCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { platform.clock.Set({2025, 6, 1, 9, 0, 0}); }

  // A clean set, saved once (the whole check and the whole derived pass).
  void MakeSet() {
    set = CDatabaseSet();
    set.SetProgramDir(dir.Str());
    set.Kunden.Insert(Kunde({.nr = 10005, .status = 1, .nachname = "Berger"}));
    set.Kunden.Insert(Kunde({.nr = 10007, .status = 1, .nachname = "Moser"}));
    CGruppe gruppe;
    gruppe.SetGruppenNr(1);
    gruppe.SetName(CStr("Pflege"));
    gruppe.SetStatus(1);
    set.Gruppen.Insert(gruppe);
    for (const char* nr : {"A-100", "B-7"}) {
      CProdukt p;
      p.SetBestellNr(CStr(nr));
      p.SetBezeichnung(CStr("Creme"));
      p.SetStatus(1);
      p.SetGruppenNr(1);
      set.Produkte.Insert(p);
    }
    CTermin termin;
    termin.SetKundenNr(10005);
    termin.SetStatus(CTermin::kDone);
    termin.SetDatum(kAppointment);
    termin.SetThema(CStr("Beratung"));
    set.Termine.Insert(termin);
    set.Umsaetze.Insert(Umsatz({.kundenNr = 10005, .bestellNr = "A-100", .kauf = CDatum(2025, 3, 2),
                                .einheiten = 1}));
    set.Umsaetze.Insert(Umsatz({.kundenNr = 10005, .bestellNr = "B-7", .kauf = CDatum(2025, 3, 4),
                                .termin = kAppointment, .einheiten = 1}));
    set.Umsaetze.Insert(Umsatz({.kundenNr = 10007, .bestellNr = "B-7", .kauf = CDatum(2025, 3, 5),
                                .einheiten = 1}));
    platform.prompts.Reset();
    EXPECT_TRUE(set.SaveDatabases(kDbAll));
    EXPECT_TRUE(platform.prompts.Boxes().empty());
  }

  // The boxes of the whole check of a copy of the set as it is now.
  std::vector<std::string> WholeCheckBoxes() {
    CDatabaseSet copy(set);
    platform.prompts.Reset();
    IntegrityCheck(copy).Run();
    std::vector<std::string> boxes = Boxes(platform);
    platform.prompts.Reset();
    return boxes;
  }

  // The check's boxes of a save, without the refusal that follows them.
  std::vector<std::string> SaveBoxes(int flags, bool& saved) {
    platform.prompts.Reset();
    saved = set.SaveDatabases(flags);
    std::vector<std::string> boxes = Boxes(platform);
    if (!saved && !boxes.empty()) boxes.pop_back();
    return boxes;
  }

  // The set with the whole derived pass run on a copy.
  std::vector<std::string> WholeDerived() {
    CDatabaseSet whole(set);
    whole.ComputeObservationPeriods(whole.BzrMode, whole.BZR1, whole.BZR2);
    whole.RelinkRecords();
    whole.ComputeStatistics();
    whole.ComputeObservationPeriods(whole.BzrMode, whole.BZR1, whole.BZR2);
    return SetSnapshot(whole);
  }

  TestPlatform platform;
  TempFolder dir{"savecheck"};
  CDatabaseSet set;
};

// A sale of the set changed by the function.
CUmsatz Changed(const CUmsatz& sale, const std::function<void(CUmsatz&)>& change) {
  CUmsatz changed = sale;
  change(changed);
  return changed;
}

}  // namespace

TEST_F(SaveCheckTest, ASaveAfterSaleEditsRefusesWhatTheWholeCheckRefuses) {
  struct Case {
    const char* name;
    std::function<void(CUmsatz&)> change;  // of the first sale; none: a clean edit
    bool insert;                           // a new sale instead of the replaced one
  };
  const Case cases[] = {
      {"more units", [](CUmsatz& s) { s.SetEinheiten(5); }, false},
      {"a customer that does not exist", [](CUmsatz& s) { s.SetKundenNr(10099); }, false},
      {"a product that does not exist", [](CUmsatz& s) { s.SetBestellNr(CStr("Z-9")); }, false},
      {"booked on a day without appointment",
       [](CUmsatz& s) { s.SetTerminDatum(CDatum(2025, 3, 2, 9, 0, 0)); }, false},
      {"negative units", [](CUmsatz& s) { s.SetEinheiten(-1); }, false},
      {"inserted for a customer that does not exist", [](CUmsatz& s) { s.SetKundenNr(10099); },
       true},
      {"inserted of a product that does not exist",
       [](CUmsatz& s) { s.SetBestellNr(CStr("Z-9")); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeSet();
    const CUmsatz sale = set.Umsaetze.At(0);
    const CUmsatz changed = Changed(sale, c.change);
    ASSERT_EQ(c.insert ? set.InsertUmsatz(changed, false) : set.ReplaceUmsatz(sale, changed, false),
              kDbUmsaetze);
    const std::vector<std::string> whole = WholeCheckBoxes();
    bool saved = false;
    EXPECT_EQ(SaveBoxes(kDbUmsaetze, saved), whole);
    EXPECT_EQ(saved, whole.empty());
    EXPECT_EQ(SetSnapshot(set), WholeDerived());
  }
}

// The customer and product imports add their records to the slot itself; an
// edit of the same database before them must not make the save take them for
// the edit's records alone.
TEST_F(SaveCheckTest, RecordsAddedPastTheEditsBringBackTheWholePasses) {
  struct Case {
    const char* name;
    CUmsatz added;
    bool clean;
  };
  const Case cases[] = {
      {"a sale of another customer", Umsatz({.kundenNr = 10007, .bestellNr = "A-100",
                                             .kauf = CDatum(2025, 3, 9), .einheiten = 1}), true},
      {"a sale of no customer", Umsatz({.kundenNr = 10099, .bestellNr = "A-100",
                                        .kauf = CDatum(2025, 3, 9), .einheiten = 1}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeSet();
    const CUmsatz sale = set.Umsaetze.At(0);
    ASSERT_EQ(set.ReplaceUmsatz(sale, Changed(sale, [](CUmsatz& s) { s.SetEinheiten(2); }), false),
              kDbUmsaetze);
    set.Umsaetze.InsertAll({c.added});
    const std::vector<std::string> whole = WholeCheckBoxes();
    bool saved = false;
    EXPECT_EQ(SaveBoxes(kDbUmsaetze, saved), whole);
    EXPECT_EQ(saved, c.clean);
    EXPECT_EQ(whole.empty(), c.clean);
    EXPECT_EQ(SetSnapshot(set), WholeDerived());
  }
}
