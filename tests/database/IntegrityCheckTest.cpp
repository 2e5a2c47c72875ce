#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "DatabaseFileNames.h"
#include "RecordBuilders.h"
#include "TempFolder.h"
#include "database/integrity/IntegrityCheck.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"

namespace {

namespace fs = std::filesystem;

const std::string kContinue =
    "\n\nWählen Sie \"Ok\" um den Überprüfungsvorgang fortzusetzen.\n"
    "Wählen Sie \"Abbrechen\" um den Überprüfungsvorgang abzubrechen.";

// One box of the check: its caption and its text without the continuation text.
struct Finding {
  std::string caption;
  std::string text;
  bool operator==(const Finding&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Finding& f) {
  return out << "[" << f.caption << "] " << f.text;
}

Finding Box(const std::string& db, const std::string& text) {
  return {"Überprüfung der " + db + " ...", text};
}

Finding Link(int n, const std::string& db, const std::string& label, const std::string& value,
             const std::string& target) {
  return Box(db, "Der " + std::to_string(n) + ". Datensatz der " + db + " enthält im Datenfeld \"" +
                     label + "\" mit\ndem Wert \"" + value + "\" eine ungültige Verknüpfung zur " +
                     target + "!");
}

Finding Duplicate(const std::string& db, const std::string& label, const std::string& value) {
  return Box(db, "Der Wert \"" + value + "\" im Datenfeld \"" + label + "\" der " + db +
                     "\nist mehrfach vergeben!");
}

Finding Invalid(int n, const std::string& db) {
  return Box(db,
             "Der " + std::to_string(n) + ". Datensatz der " + db + " enthält unzulässige Daten!");
}

Finding MonthPlan(int n) {
  return Box("Zielplandatenbank", "Die Monatsplanung im " + std::to_string(n) +
                                      ". Datensatz der Zielplandatenbank ist unzulässig oder\n"
                                      "der Zielname doppelt vergeben!");
}

// ---- valid records

using test_records::Gruppe;
using test_records::Kunde;

// The care group of the number named.
const test_records::GruppeFields kPflege{.name = "Pflege", .status = 1};

using test_records::Kind;
using test_records::Produkt;
using test_records::Termin;
using test_records::Umsatz;
using test_records::Urlaub;

const test_records::ProduktFields kCreme{.bezeichnung = "Creme", .status = 1, .gruppe = 1};
const test_records::UmsatzFields kBoughtJune30{.kauf = CDatum(2024, 6, 30)};
const test_records::TerminFields kBeratung{.status = 1, .thema = "Beratung"};
const test_records::UrlaubFields kJuly1To14{.abreise = CDatum(2024, 7, 1),
                                            .rueckkunft = CDatum(2024, 7, 14)};

// The month records of a plan over `months` months from the first of the start month.
std::vector<CZielPlan> Plan(const char* name, int year, int month, int months) {
  const CDatum from(year, month, 1);
  const CDatum to = from.AddMonths(months - 1).LastOfMonth();
  CZielPlan plan;
  plan.SetName(CStr(name));
  plan.SetZeitraum(CDateWindow(from, CDatum(to.GetYear(), to.GetMonth(), to.GetDay(), 23, 59, 59)));
  std::vector<CZielPlan> records;
  for (int m = 0; m < months; ++m) {
    plan.SetMonat(from.AddMonths(m));
    records.push_back(plan);
  }
  return records;
}

CShortArray Groups(std::initializer_list<short> numbers) {
  CShortArray list;
  for (short n : numbers) list.Add(n);
  return list;
}

class IntegrityCheckTest : public ::testing::Test {
 protected:
  // Runs the check; every box must be an error box with OK and Cancel and
  // end in the continuation text.
  bool Check() { return Collect(set.CheckDatabases()); }
  // The same over chunks of that many records, on worker threads.
  bool CheckInChunks(int chunkRecords) {
    return Collect(IntegrityCheck(set, chunkRecords, 0).Run());
  }
  bool Collect(bool passed) {
    findings.clear();
    for (const ScriptedPrompts::Shown& box : platform.prompts.Boxes()) {
      EXPECT_EQ(box.icon, PromptIcon::Error);
      EXPECT_EQ(box.buttons, PromptButtons::OkCancel);
      std::string text = box.text.ToUtf8();
      const bool ends =
          text.size() >= kContinue.size() &&
          text.compare(text.size() - kContinue.size(), kContinue.size(), kContinue) == 0;
      EXPECT_TRUE(ends) << text;
      if (ends) text.resize(text.size() - kContinue.size());
      findings.push_back({box.caption.ToUtf8(), text});
    }
    return passed;
  }
  // Runs the check and expects exactly these findings (each answered with OK).
  void ExpectFindings(const std::vector<Finding>& expected) {
    EXPECT_EQ(Check(), expected.empty());
    EXPECT_EQ(findings, expected);
  }
  void AddPlan(const std::vector<CZielPlan>& records) {
    for (const CZielPlan& r : records) set.ZielPlaene.Insert(r);
  }
  // Customer 10000, group 1 and product "A-1" of group 1.
  void AddBasics() {
    set.Kunden.Insert(Kunde({.nr = 10000, .status = 2, .nachname = "Huber"}));
    set.Gruppen.Insert(Gruppe(kPflege, {.nr = 1}));
    set.Produkte.Insert(Produkt(kCreme, {.bestellNr = "A-1"}));
  }

  TestPlatform platform;
  CDatabaseSet set;
  std::vector<Finding> findings;
};

}  // namespace

TEST_F(IntegrityCheckTest, EmptyDatabasesPass) {
  EXPECT_TRUE(Check());
  EXPECT_TRUE(findings.empty());
}

TEST_F(IntegrityCheckTest, AFullyLinkedSetPassesWithoutABox) {
  AddBasics();
  set.Kunden.Insert(Kunde({.nr = 10001, .status = 2, .nachname = "Huber", .partnerNr = 10000}));
  set.Kunden.Insert(Kunde({.nr = 10002, .status = 2, .nachname = "Huber"}));
  set.Gruppen.Insert(Gruppe(kPflege, {.nr = 2}));
  set.Produkte.Insert(Produkt(kCreme, {.bestellNr = "B-2", .gruppe = 2}));
  set.Termine.Insert(
      Termin(kBeratung,
             {.kundenNr = 10000, .datum = CDatum(2024, 6, 3, 9, 0, 0), .gruppenNummern = {1, 2}}));
  set.Termine.Insert(Termin(kBeratung, {.kundenNr = 10000, .datum = CDatum(2024, 6, 4, 9, 0, 0)}));
  set.Termine.Insert(Termin(kBeratung, {.kundenNr = 10001, .datum = CDatum(2024, 6, 3, 9, 0, 0)}));
  // Booked at 17:00 on the day of the 09:00 appointment.
  set.Umsaetze.Insert(
      Umsatz(kBoughtJune30,
             {.kundenNr = 10000, .bestellNr = "A-1", .termin = CDatum(2024, 6, 3, 17, 0, 0)}));
  // Order numbers are looked up without regard to case.
  set.Umsaetze.Insert(Umsatz(kBoughtJune30, {.kundenNr = 10001, .bestellNr = "b-2"}));
  set.Kinder.Insert(Kind({.kundenNr = 10000, .kindKundenNr = 10002, .kindVorname = "Lena"}));
  set.Kinder.Insert(Kind({.kundenNr = 10000, .kindVorname = "Max"}));
  set.Kinder.Insert(Kind({.kundenNr = 10001, .kindVorname = "Max"}));
  set.Urlaube.Insert(Urlaub(kJuly1To14, {.kundenNr = 10001}));
  AddPlan(Plan("Umsatz", 2024, 1, 3));
  std::vector<CZielPlan> groups = Plan("Gruppen", 2024, 11, 3);
  for (CZielPlan& r : groups) {
    r.SetAlleGruppen(0);
    r.SetGruppenNummern(Groups({2, 1}));
  }
  AddPlan(groups);
  ExpectFindings({});
}

TEST_F(IntegrityCheckTest, CapacityIsExceededAboveTheLimitAndTheRecordsAreStillTested) {
  const std::string db = "Produktgruppendatenbank";
  for (int count : {9999, 10000}) {
    SCOPED_TRACE(count);
    platform.prompts.Reset();
    std::vector<CGruppe> block;
    for (int nr = 1; nr <= count; ++nr)
      block.push_back(Gruppe(kPflege, {.nr = static_cast<short>(nr)}));
    set.Gruppen.Adopt(std::move(block), count);
    if (count == 9999) {
      ExpectFindings({});
    } else {
      // Group number 10000 is no valid group number.
      ExpectFindings({Box(db, "Die Kapazität der Produktgruppendatenbank ist überschritten!"),
                      Invalid(10000, db)});
    }
  }
}

TEST_F(IntegrityCheckTest, AnInvalidRecordIsReportedWithItsPositionAndItsOtherTestsStillRun) {
  AddBasics();
  CKunde nameless = Kunde({.nr = 10001, .status = 2, .nachname = "Huber", .partnerNr = 10009});
  nameless.SetNachname(CStr());
  set.Kunden.Insert(nameless);
  set.Urlaube.Insert(Urlaub(kJuly1To14, {.kundenNr = 10000}));
  CUrlaub backwards =
      Urlaub(kJuly1To14, {.kundenNr = 10000});  // newest departure, so the first record
  backwards.SetAbreise(CDatum(2024, 8, 1));
  backwards.SetRueckkunft(CDatum(2024, 7, 20));
  set.Urlaube.Insert(backwards);
  ExpectFindings({Invalid(2, "Kundendatenbank"),
                  Link(2, "Kundendatenbank", "Kundennummer Partner", "10009", "Kundendatenbank"),
                  Invalid(1, "Urlaubsdatenbank")});
}

TEST_F(IntegrityCheckTest, EqualNeighbouringKeysAreDuplicates) {
  set.Gruppen.Insert(Gruppe(kPflege, {.nr = 1}));
  // three give two findings
  for (int i = 0; i < 3; ++i) set.Kunden.Insert(Kunde({.nr = 10005, .status = 2, .nachname = "Huber"}));
  set.Kunden.Insert(Kunde({.nr = 10006, .status = 2, .nachname = "Huber"}));
  for (const char* nr : {"X-1", "X-1", "ab-7", "AB-7"})
    set.Produkte.Insert(Produkt(kCreme, {.bestellNr = nr}));
  set.Gruppen.Insert(Gruppe(kPflege, {.nr = 1}));
  ExpectFindings({Duplicate("Kundendatenbank", "Kundennummer", "10005"),
                  Duplicate("Kundendatenbank", "Kundennummer", "10005"),
                  Duplicate("Produktdatenbank", "Bestellnummer", "X-1"),
                  Duplicate("Produktgruppendatenbank", "Produktgruppennummer", "1")});
}

TEST_F(IntegrityCheckTest, APartnerThatIsNoCustomerIsABrokenLink) {
  set.Kunden.Insert(Kunde({.nr = 10000, .status = 2, .nachname = "Huber"}));
  set.Kunden.Insert(Kunde({.nr = 10001, .status = 2, .nachname = "Huber"}));
  set.Kunden.Insert(Kunde({.nr = 10002, .status = 2, .nachname = "Huber", .partnerNr = 10007}));
  ASSERT_TRUE(Check() == false);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].caption.ToUtf8(), "Überprüfung der Kundendatenbank ...");
  EXPECT_EQ(
      platform.prompts.Boxes()[0].text.ToUtf8(),
      "Der 3. Datensatz der Kundendatenbank enthält im Datenfeld \"Kundennummer Partner\" mit\n"
      "dem Wert \"10007\" eine ungültige Verknüpfung zur Kundendatenbank!\n\n"
      "Wählen Sie \"Ok\" um den Überprüfungsvorgang fortzusetzen.\n"
      "Wählen Sie \"Abbrechen\" um den Überprüfungsvorgang abzubrechen.");
}

TEST_F(IntegrityCheckTest, ACustomerNamingItselfAsPartnerIsInvalidButNoBrokenLink) {
  set.Kunden.Insert(Kunde({.nr = 10000, .status = 2, .nachname = "Huber", .partnerNr = 10000}));
  ExpectFindings({Invalid(1, "Kundendatenbank")});
}

TEST_F(IntegrityCheckTest, EveryReferenceToAMissingRecordIsABrokenLink) {
  AddBasics();
  set.Produkte.Insert(Produkt(kCreme, {.bestellNr = "B-2", .gruppe = 5}));
  set.Umsaetze.Insert(Umsatz(kBoughtJune30, {.kundenNr = 10000, .bestellNr = "Z-9"}));
  set.Umsaetze.Insert(Umsatz(kBoughtJune30, {.kundenNr = 10004, .bestellNr = "A-1"}));
  set.Kinder.Insert(Kind({.kundenNr = 10000, .kindKundenNr = 10003, .kindVorname = "Lena"}));
  set.Kinder.Insert(Kind({.kundenNr = 10008, .kindVorname = "Lena"}));
  set.Termine.Insert(Termin(
      kBeratung,
      {.kundenNr = 10000, .datum = CDatum(2024, 5, 2, 10, 0, 0), .gruppenNummern = {1, 77, 78}}));
  set.Termine.Insert(Termin(kBeratung, {.kundenNr = 10006, .datum = CDatum(2024, 5, 2, 10, 0, 0)}));
  set.Urlaube.Insert(Urlaub(kJuly1To14, {.kundenNr = 10002}));
  std::vector<CZielPlan> plan = Plan("Ziel", 2024, 1, 1);
  plan[0].SetAlleGruppen(0);
  plan[0].SetGruppenNummern(Groups({66, 1}));
  AddPlan(plan);
  const std::string kunden = "Kundendatenbank";
  const std::string gruppen = "Produktgruppendatenbank";
  ExpectFindings({
      Link(2, "Produktdatenbank", "Produktgruppenummer", "5", gruppen),
      Link(1, "Umsatzdatenbank", "Bestellnummer", "Z-9", "Produktdatenbank"),
      Link(2, "Umsatzdatenbank", "Kundennummer", "10004", kunden),
      Link(1, "Kinderdatenbank", "Kundennummer Kind", "10003", kunden),
      Link(2, "Kinderdatenbank", "Kundennummer", "10008", kunden),
      Link(1, "Termindatenbank", "Vorgestellte Produktgruppennummern", "77", gruppen),
      Link(1, "Termindatenbank", "Vorgestellte Produktgruppennummern", "78", gruppen),
      Link(2, "Termindatenbank", "Kundennummer", "10006", kunden),
      Link(1, "Urlaubsdatenbank", "Kundennummer", "10002", kunden),
      Link(1, "Zielplandatenbank", "Betroffene Produktgruppennummern", "66", gruppen),
  });
}

TEST_F(IntegrityCheckTest, ASaleIsTestedAgainstTheAppointmentsOnlyWithAValidAppointmentDate) {
  AddBasics();
  set.Termine.Insert(Termin(kBeratung, {.kundenNr = 10000, .datum = CDatum(2024, 6, 3, 9, 0, 0)}));
  CDatum broken;
  broken.SetRaw(CDatum::kInvalid, 45000.0);
  struct Case {
    const char* name;
    CDatum termin;
    bool finding;
  };
  const Case cases[] = {
      {"no appointment date", CDatum(), false},
      {"invalid appointment date", broken, false},
      {"other time on the appointment's day", CDatum(2024, 6, 3, 18, 30, 0), false},
      {"a day without appointment", CDatum(2024, 6, 4, 9, 0, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.prompts.Reset();
    set.Umsaetze.Clear();
    set.Umsaetze.Insert(
        Umsatz(kBoughtJune30, {.kundenNr = 10000, .bestellNr = "A-1", .termin = c.termin}));
    const bool passed = Check();
    if (!c.finding) {
      EXPECT_TRUE(findings.empty());
      continue;
    }
    EXPECT_FALSE(passed);
    EXPECT_EQ(findings, (std::vector<Finding>{Link(1, "Umsatzdatenbank", "Termindatum",
                                                   "04.06.2024 09:00", "Termindatenbank")}));
  }
}

TEST_F(IntegrityCheckTest, AChildsOwnNumberHeldByKChildrenGivesKFindingsAndZeroIsSkipped) {
  set.Kunden.Insert(Kunde({.nr = 10000, .status = 2, .nachname = "Huber"}));
  set.Kunden.Insert(Kunde({.nr = 10001, .status = 2, .nachname = "Huber"}));
  set.Kunden.Insert(Kunde({.nr = 10002, .status = 2, .nachname = "Huber"}));
  set.Kinder.Insert(Kind({.kundenNr = 10000, .kindKundenNr = 10002, .kindVorname = "Anna"}));
  set.Kinder.Insert(Kind({.kundenNr = 10000, .kindVorname = "Ben"}));
  set.Kinder.Insert(Kind({.kundenNr = 10000, .kindVorname = "Carl"}));
  set.Kinder.Insert(Kind({.kundenNr = 10001, .kindKundenNr = 10002, .kindVorname = "Dora"}));
  set.Kinder.Insert(Kind({.kundenNr = 10001, .kindVorname = "Emil"}));
  set.Kinder.Insert(Kind({.kundenNr = 10001, .kindKundenNr = 10002, .kindVorname = "Fritz"}));
  const Finding twice = Duplicate("Kinderdatenbank", "Kundennummer Kind", "10002");
  ExpectFindings({twice, twice, twice});
}

TEST_F(IntegrityCheckTest, AppointmentsOfOneCustomerOnOneDayAreReportedPerNeighbour) {
  set.Kunden.Insert(Kunde({.nr = 10000, .status = 2, .nachname = "Huber"}));
  set.Kunden.Insert(Kunde({.nr = 10001, .status = 2, .nachname = "Huber"}));
  const auto sameDay = [](const char* nr, const char* day) {
    return Box("Termindatenbank", std::string("Für die Kundennummer \"") + nr + "\" sind am " +
                                      day + " mehrfach Termine vorhanden!");
  };
  struct Case {
    const char* name;
    std::vector<CTermin> termine;
    std::vector<Finding> expected;
  };
  const Case cases[] = {
      {"two on one day",
       {Termin(kBeratung, {.kundenNr = 10000, .datum = CDatum(2024, 3, 5, 9, 0, 0)}),
        Termin(kBeratung, {.kundenNr = 10000, .datum = CDatum(2024, 3, 5, 17, 0, 0)})},
       {sameDay("10000", "05.03.2024")}},
      {"three on one day",
       {Termin(kBeratung, {.kundenNr = 10001, .datum = CDatum(2024, 3, 5, 9, 0, 0)}),
        Termin(kBeratung, {.kundenNr = 10001, .datum = CDatum(2024, 3, 5, 12, 0, 0)}),
        Termin(kBeratung, {.kundenNr = 10001, .datum = CDatum(2024, 3, 5, 17, 0, 0)})},
       {sameDay("10001", "05.03.2024"), sameDay("10001", "05.03.2024")}},
      {"two customers on one day",
       {Termin(kBeratung, {.kundenNr = 10000, .datum = CDatum(2024, 3, 5, 9, 0, 0)}),
        Termin(kBeratung, {.kundenNr = 10001, .datum = CDatum(2024, 3, 5, 9, 0, 0)})},
       {}},
      {"one customer on two days",
       {Termin(kBeratung, {.kundenNr = 10000, .datum = CDatum(2024, 3, 5, 23, 0, 0)}),
        Termin(kBeratung, {.kundenNr = 10000, .datum = CDatum(2024, 3, 6, 1, 0, 0)})},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.prompts.Reset();
    set.Termine.Clear();
    for (const CTermin& t : c.termine) set.Termine.Insert(t);
    ExpectFindings(c.expected);
  }
}

TEST_F(IntegrityCheckTest, PlanMonthsMustFollowThePeriodStartOfTheFirstPlanOfTheirName) {
  struct Case {
    const char* name;
    std::vector<std::vector<CZielPlan>> plans;
    std::vector<Finding> expected;
  };
  std::vector<CZielPlan> gap = Plan("Ziel", 2024, 1, 3);
  gap.erase(gap.begin() + 1);  // January, March: the second record should be February
  std::vector<CZielPlan> lateStart = Plan("Ziel", 2024, 1, 3);
  lateStart.erase(lateStart.begin());  // February and March of a plan from January
  const Case cases[] = {
      {"complete plans", {Plan("Ziel", 2024, 1, 3), Plan("Anderes", 2025, 1, 2)}, {}},
      {"a missing month", {gap}, {MonthPlan(2)}},
      {"months not from the period start", {lateStart}, {MonthPlan(1), MonthPlan(2)}},
      // The later plan of the same name (ignoring case) is measured from the earlier start.
      {"name used by an earlier plan",
       {Plan("Ziel", 2024, 1, 3), Plan("ZIEL", 2025, 1, 2)},
       {MonthPlan(4), MonthPlan(5)}},
      {"name used earlier, continuing its months",
       {Plan("Ziel", 2024, 1, 3), Plan("ziel", 2024, 4, 2)},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.prompts.Reset();
    set.ZielPlaene.Clear();
    for (const auto& plan : c.plans) AddPlan(plan);
    ExpectFindings(c.expected);
  }
}

TEST_F(IntegrityCheckTest, APlanForAllGroupsIsNotTestedAgainstTheGroups) {
  std::vector<CZielPlan> plan = Plan("Ziel", 2024, 1, 1);
  plan[0].SetGruppenNummern(Groups({55, 56}));
  ASSERT_TRUE(plan[0].HasAlleGruppen());
  AddPlan(plan);
  ExpectFindings({});
}

TEST_F(IntegrityCheckTest, AnyAnswerButOkStopsTheCheckAtOnce) {
  set.Kunden.Insert(Kunde({.nr = 10000, .status = 2, .nachname = "Huber", .partnerNr = 10009}));
  set.Kunden.Insert(Kunde({.nr = 10001, .status = 2, .nachname = "Huber", .partnerNr = 10009}));
  set.Kunden.Insert(Kunde({.nr = 10001, .status = 2, .nachname = "Huber", .partnerNr = 10009}));
  set.Urlaube.Insert(Urlaub(kJuly1To14, {.kundenNr = 10009}));
  for (PromptAnswer stop : {PromptAnswer::Cancel, PromptAnswer::No}) {
    // The second record's partner link is answered with OK; the check stops
    // at the third record's duplicate: neither its partner link nor the
    // vacation's link is shown.
    const Finding partner =
        Link(2, "Kundendatenbank", "Kundennummer Partner", "10009", "Kundendatenbank");
    platform.prompts.Reset();
    platform.prompts.Script(PromptAnswer::Ok);
    platform.prompts.Script(PromptAnswer::Ok);
    platform.prompts.Script(stop);
    EXPECT_FALSE(Check());
    EXPECT_EQ(findings,
              (std::vector<Finding>{
                  Link(1, "Kundendatenbank", "Kundennummer Partner", "10009", "Kundendatenbank"),
                  partner, Duplicate("Kundendatenbank", "Kundennummer", "10001")}));
  }
}

// Each fault lies at the edge of a chunk for some chunk size; the run over
// chunks on threads must show exactly the boxes of the whole run.
TEST_F(IntegrityCheckTest, ChunksOnThreadsFindEveryFaultAndShowTheSameBoxes) {
  const auto day = [](int k, int hour = 9) { return CDatum(2024, 6, 1 + k, hour, 0, 0); };
  const auto addBase = [&] {
    for (short nr = 1; nr <= 3; ++nr) set.Gruppen.Insert(Gruppe(kPflege, {.nr = nr}));
    for (const char* nr : {"A-1", "A-2", "A-3"})
      set.Produkte.Insert(Produkt(kCreme, {.bestellNr = nr}));
    for (int k = 0; k < 6; ++k) {
      set.Kunden.Insert(Kunde({.nr = 10000 + k, .status = 2, .nachname = "Huber"}));
      set.Termine.Insert(
          Termin(kBeratung, {.kundenNr = 10000 + k, .datum = day(k), .gruppenNummern = {1, 3}}));
      set.Umsaetze.Insert(Umsatz(kBoughtJune30, {.kundenNr = 10000 + k,
                                                 .bestellNr = "A-1",
                                                 .termin = day(k)}));  // the appointment's own date
    }
    set.Kinder.Insert(Kind({.kundenNr = 10000, .kindVorname = "Lena"}));
    set.Kinder.Insert(Kind({.kundenNr = 10001, .kindVorname = "Max"}));
    set.Urlaube.Insert(Urlaub(kJuly1To14, {.kundenNr = 10000}));
    set.Urlaube.Insert(Urlaub(kJuly1To14, {.kundenNr = 10002}));
    AddPlan(Plan("Ziel", 2024, 1, 3));
  };
  CUrlaub backwards = Urlaub(kJuly1To14, {.kundenNr = 10000});
  backwards.SetAbreise(CDatum(2024, 8, 1));
  backwards.SetRueckkunft(CDatum(2024, 7, 20));
  const std::string kinder = "Kinderdatenbank";
  struct Case {
    const char* name;
    std::function<void()> fault;
    std::vector<Finding> expected;
  };
  const Case cases[] = {
      {"no fault", [] {}, {}},
      {"the last customer number twice",
       [&] { set.Kunden.Insert(Kunde({.nr = 10005, .status = 2, .nachname = "Huber"})); },
       {Duplicate("Kundendatenbank", "Kundennummer", "10005")}},
      {"the last sale without its product",
       [&] {
         set.Umsaetze.Insert(
             Umsatz(kBoughtJune30, {.kundenNr = 10005, .bestellNr = "Z-9", .termin = day(5)}));
       },
       {Link(7, "Umsatzdatenbank", "Bestellnummer", "Z-9", "Produktdatenbank")}},
      {"a sale on a day without appointment",
       [&] {
         set.Umsaetze.Insert(Umsatz(
             kBoughtJune30,
             {.kundenNr = 10000, .bestellNr = "A-2", .termin = CDatum(2024, 6, 20, 9, 0, 0)}));
       },
       {Link(2, "Umsatzdatenbank", "Termindatum", "20.06.2024 09:00", "Termindatenbank")}},
      {"two appointments on one day",
       [&] { set.Termine.Insert(Termin(kBeratung, {.kundenNr = 10003, .datum = day(3, 17)})); },
       {Box("Termindatenbank",
            "Für die Kundennummer \"10003\" sind am 04.06.2024 mehrfach Termine vorhanden!")}},
      {"the first vacation invalid",
       [&] { set.Urlaube.Insert(backwards); },
       {Invalid(1, "Urlaubsdatenbank")}},
      {"an own number of two children",
       [&] {
         set.Kinder.Insert(Kind({.kundenNr = 10004, .kindKundenNr = 10001, .kindVorname = "Anna"}));
         set.Kinder.Insert(Kind({.kundenNr = 10005, .kindKundenNr = 10001, .kindVorname = "Ben"}));
       },
       {Duplicate(kinder, "Kundennummer Kind", "10001"),
        Duplicate(kinder, "Kundennummer Kind", "10001")}},
      {"the last plan month out of line",
       [&] { AddPlan(Plan("ZIEL", 2025, 1, 1)); },
       {MonthPlan(4)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set.ForEachSlot([](auto& slot) { slot.Clear(); });
    addBase();
    c.fault();
    platform.prompts.Reset();
    ExpectFindings(c.expected);
    for (int chunkRecords : {1, 2, 3}) {
      SCOPED_TRACE(chunkRecords);
      platform.prompts.Reset();
      EXPECT_EQ(CheckInChunks(chunkRecords), c.expected.empty());
      EXPECT_EQ(findings, c.expected);
    }
  }
}

TEST(IntegrityCheckSave, AFailedCheckRefusesTheSaveAndLeavesTheFiles) {
  const TempFolder dir("check");
  const auto read = [&](const char* name) { return dir.Read(name); };
  const auto& files = kDatabaseFileNames;

  TestPlatform platform;
  platform.clock.Set({2024, 6, 1, 9, 0, 0});
  CDatabaseSet set;
  set.SetProgramDir(dir.Str());
  set.Kunden.Insert(Kunde({.nr = 10000, .status = 2, .nachname = "Huber"}));
  ASSERT_TRUE(set.SaveDatabases(kDbAll));
  ASSERT_TRUE(platform.prompts.Boxes().empty());
  std::vector<std::string> before;
  for (const char* f : files) before.push_back(read(f));

  // The customer added in memory is not written either; after the refusal
  // memory holds what the files hold.
  for (PromptAnswer answer : {PromptAnswer::Ok, PromptAnswer::Cancel}) {
    set.Kunden.Insert(Kunde({.nr = 10001, .status = 2, .nachname = "Huber"}));
    set.Kinder.Insert(Kind({.kundenNr = 10005, .kindVorname = "Lena"}));
    platform.prompts.Reset();
    platform.prompts.Script(answer);
    EXPECT_FALSE(set.SaveDatabases(kDbAll));
    const auto& boxes = platform.prompts.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption.ToUtf8(), "Überprüfung der Kinderdatenbank ...");
    EXPECT_EQ(
        boxes[0].text.ToUtf8(),
        Link(1, "Kinderdatenbank", "Kundennummer", "10005", "Kundendatenbank").text + kContinue);
    EXPECT_EQ(boxes[1].caption.ToUtf8(), "Überprüfung der Datenbanken ...");
    EXPECT_EQ(boxes[1].text.ToUtf8(),
              "Bei der Überprüfung der Datenbanken ist mindestens ein Fehler aufgetreten!\n\n"
              "Die Datenbanken werden deshalb aus Sicherheitsgründen nicht gespeichert!\n"
              "Es wird empfohlen, die Anwendung neu zu starten und den Vorgang zu\n"
              "wiederholen!");
    EXPECT_EQ(boxes[1].icon, PromptIcon::Error);
    EXPECT_EQ(boxes[1].buttons, PromptButtons::Ok);
    for (std::size_t i = 0; i < std::size(files); ++i)
      EXPECT_EQ(read(files[i]), before[i]) << files[i];
    EXPECT_EQ(set.GetLastWrittenFlags(), kDbNone);
    EXPECT_EQ(set.Kunden.GetCount(), 1);
    EXPECT_EQ(set.Kinder.GetCount(), 0);
  }
}
