#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "DerivedTestRecords.h"
#include "analysis/ReminderLists.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"

using derived_test::kPartyTermin;
using derived_test::Text;
using test_records::Kind;
using test_records::Kunde;
using test_records::Termin;
using test_records::Umsatz;
using test_records::Urlaub;

namespace {

// The customer numbers of the rows (field 1 of every row type), in order.
std::vector<int> Numbers(const ReminderRows& rows) {
  std::vector<int> numbers;
  std::visit(
      [&](const auto& r) {
        for (const auto& row : r) numbers.push_back(std::stoi(row.GetFieldText(1).ToUtf8()));
      },
      rows);
  return numbers;
}

// Today is 15 January 2026. Anna (10000, regular customer) has her birthday
// on 20 January, a partner kept in her record born on 10 January, is a
// customer since 18 January, married on 22 January, is to be contacted on
// 12 January, has a child born on 19 January, a product used up today and no
// appointment. Berta (10001) is a business partner with birthday, contact
// date and a child on 16 January. Carla (10002) has no birthday, her partner
// is Anna (whose birthday her record copies), and her only appointment in
// the window expired. Dora (10003) has a planned appointment at 18:00 on
// 22 January, a fixed one on 16 January and leaves on vacation on 25 January.
// Anna's product is used up today; of the products bought twice, Carla's
// later sale is used up on 10 January, Dora's only in April.
class ReminderListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CKunde anna = Kunde({.nr = 10000, .status = 2, .anrede = 0, .vorname = "Anna",
                         .nachname = "Berger"});
    anna.SetGeburtsdatum(CDatum(1970, 1, 20));
    anna.SetPartnerVorname(CStr("Paul"));
    anna.SetPartnerGeburtsdatum(CDatum(1968, 1, 10));
    anna.SetKundeSeit(CDatum(2015, 1, 18));
    anna.SetHochzeitsdatum(CDatum(1995, 1, 22));
    anna.SetNaechsterKontakt(CDatum(2026, 1, 12));
    CKunde berta =
        Kunde({.nr = 10001, .status = 1, .anrede = 0, .vorname = "Berta", .nachname = "Cerny"});
    berta.SetGeburtsdatum(CDatum(1980, 1, 16));
    berta.SetNaechsterKontakt(CDatum(2026, 1, 16));
    CKunde carla = Kunde({.nr = 10002, .status = 2, .anrede = 0, .vorname = "Carla",
                          .nachname = "Dorn"});
    carla.SetPartnerNr(10000);
    carla.SetPartnerGeburtsdatum(CDatum(1970, 1, 20));
    const CKunde dora = Kunde({.nr = 10003, .status = 2, .anrede = 0, .vorname = "Dora",
                               .nachname = "Eder"});
    for (const CKunde& k : {anna, berta, carla, dora}) set.Kunden.Insert(k);

    set.Kinder.Insert(Kind({.kundenNr = 10000, .kundenStatus = 2, .kindVorname = "Kind",
                            .geburtsdatum = CDatum(2010, 1, 19)}));
    set.Kinder.Insert(Kind({.kundenNr = 10001, .kundenStatus = 1, .kindVorname = "Kind",
                            .geburtsdatum = CDatum(2012, 1, 16)}));
    set.Urlaube.Insert(Urlaub({.kundenNr = 10003, .kundenStatus = 2, .abreise = CDatum(2026, 1, 25),
                               .rueckkunft = CDatum(2026, 1, 25).AddDays(10)}));
    set.Urlaube.Insert(Urlaub({.kundenNr = 10000, .kundenStatus = 2, .abreise = CDatum(2026, 3, 1),
                               .rueckkunft = CDatum(2026, 3, 1).AddDays(10)}));
    set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = 10002, .kundenStatus = 2,
                                             .status = CTermin::kExpired,
                                             .datum = CDatum(2026, 1, 20, 9, 0, 0)}));
    set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = 10002, .kundenStatus = 2,
                                             .status = CTermin::kDone,
                                             .datum = CDatum(2025, 6, 1, 9, 0, 0)}));
    set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = 10003, .kundenStatus = 2,
                                             .status = CTermin::kPlanned,
                                             .datum = CDatum(2026, 1, 22, 18, 0, 0)}));
    set.Termine.Insert(Termin(kPartyTermin, {.kundenNr = 10003, .kundenStatus = 2,
                                             .status = CTermin::kFixed,
                                             .datum = CDatum(2026, 1, 16, 10, 0, 0)}));
    set.Umsaetze.Insert(Umsatz({.kundenNr = 10000, .status = 2, .bestellNr = "A",
                                .kauf = CDatum(2025, 12, 1), .einheiten = 1, .preis = 10,
                                .verbrauchsDauer = 45}));
    set.Umsaetze.Insert(Umsatz({.kundenNr = 10003, .status = 2, .bestellNr = "B",
                                .kauf = CDatum(2026, 1, 1), .einheiten = 1, .preis = 10,
                                .verbrauchsDauer = 90}));
    set.Umsaetze.Insert(Umsatz({.kundenNr = 10003, .status = 2, .bestellNr = "B",
                                .kauf = CDatum(2025, 12, 1), .einheiten = 1, .preis = 10,
                                .verbrauchsDauer = 45}));
    set.Umsaetze.Insert(Umsatz({.kundenNr = 10002, .status = 2, .bestellNr = "C",
                                .kauf = CDatum(2025, 10, 1), .einheiten = 1, .preis = 10,
                                .verbrauchsDauer = 30}));
    set.Umsaetze.Insert(Umsatz({.kundenNr = 10002, .status = 2, .bestellNr = "C",
                                .kauf = CDatum(2025, 12, 1), .einheiten = 1, .preis = 10,
                                .verbrauchsDauer = 40}));
  }

  std::vector<int> Select(int kind, int before, int after, int mask) const {
    return Numbers(SelectReminderRows(set, kind, before, after, mask, today));
  }

  TestPlatform platform;
  CDatabaseSet set;
  const CDatum today{2026, 1, 15};
};

}  // namespace

TEST(ReminderDayWindow, RunsFromTheFirstDaysStartToTheLastDaysEnd) {
  struct Case {
    CDatum today;
    int before, after;
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {CDatum(2026, 1, 15), 0, 0, "15.01.2026 00:00:00", "15.01.2026 23:59:59"},
      {CDatum(2026, 12, 28), 0, 7, "28.12.2026 00:00:00", "04.01.2027 23:59:59"},
      {CDatum(2027, 1, 3), 7, 0, "27.12.2026 00:00:00", "03.01.2027 23:59:59"},
      {CDatum(2028, 2, 28), 999, 1, "04.06.2025 00:00:00", "29.02.2028 23:59:59"},
  };
  for (const Case& c : cases) {
    const CDateWindow window = ReminderDayWindow(c.today, c.before, c.after);
    EXPECT_EQ(Text(window.From), c.from) << Text(c.today);
    EXPECT_EQ(Text(window.To), c.to) << Text(c.today);
  }
}

// One customer with one date in the field a kind tests: the yearly kinds
// find its anniversaries, in the next or last year too; the contact date
// counts only as it is.
TEST(ReminderSelection, YearlyKindsTryEveryYearTheWindowTouches) {
  TestPlatform platform;
  struct Case {
    int kind;
    CDatum date;
    CDatum today;
    int before, after;
    bool listed;
  };
  const Case cases[] = {
      {0, CDatum(1980, 1, 15), CDatum(2026, 1, 15), 0, 0, true},
      {0, CDatum(1980, 1, 16), CDatum(2026, 1, 15), 0, 0, false},
      {0, CDatum(1990, 1, 3), CDatum(2026, 12, 28), 0, 7, true},
      {0, CDatum(1990, 1, 5), CDatum(2026, 12, 28), 0, 7, false},
      {0, CDatum(1990, 12, 30), CDatum(2027, 1, 3), 7, 0, true},
      {0, CDatum(1980, 2, 29), CDatum(2027, 3, 1), 0, 0, true},
      {0, CDatum(1980, 2, 29), CDatum(2027, 2, 28), 0, 0, false},
      {0, CDatum(1980, 2, 29), CDatum(2028, 2, 29), 0, 0, true},
      {0, CDatum(), CDatum(2026, 1, 15), 999, 999, false},
      {4, CDatum(2020, 1, 2), CDatum(2026, 12, 30), 0, 3, true},
      {5, CDatum(1984, 2, 29), CDatum(2026, 2, 27), 0, 2, true},
      {7, CDatum(2025, 1, 15), CDatum(2026, 1, 15), 0, 0, false},
      {7, CDatum(2026, 1, 22), CDatum(2026, 1, 15), 0, 7, true},
  };
  for (const Case& c : cases) {
    CDatabaseSet set;
    CKunde k = Kunde({.nr = 10000, .status = 2, .anrede = 0, .vorname = "Anna",
                      .nachname = "Berger"});
    if (c.kind == 0) k.SetGeburtsdatum(c.date);
    if (c.kind == 4) k.SetKundeSeit(c.date);
    if (c.kind == 5) k.SetHochzeitsdatum(c.date);
    if (c.kind == 7) k.SetNaechsterKontakt(c.date);
    set.Kunden.Insert(k);
    const ReminderRows rows = SelectReminderRows(set, c.kind, c.before, c.after, 0x3FFF, c.today);
    EXPECT_EQ(ReminderRowCount(rows), c.listed ? 1 : 0)
        << "kind " << c.kind << " date " << Text(c.date) << " today " << Text(c.today);
  }
}

TEST_F(ReminderListsTest, EachKindListsTheCustomersOfItsEventInTheWindow) {
  struct Case {
    int kind, before, after, mask;
    std::vector<int> numbers;
  };
  const Case cases[] = {
      {0, 0, 7, 0x1F, {10000, 10001}},
      {0, 0, 7, 0x1E, {10000}},                // the business partner is masked out
      {0, 0, 4, 0x1F, {10001}},                // Anna's birthday lies after the window
      {1, 7, 7, 0x1F, {10000}},                // Paul; Carla's partner is a customer
      {1, 0, 7, 0x1F, {}},                     // Paul's birthday lies before the window
      {2, 0, 7, 0x1E, {10000}},
      {2, 0, 7, 0x1F, {10000, 10001}},
      {3, 21, 21, 0x1F, {10003}},
      {4, 0, 14, 0x1E, {10000}},
      {5, 0, 14, 0x1E, {10000}},
      {5, 0, 6, 0x1E, {}},
      {6, 7, 7, 0x1E, {10000, 10002}},         // by the latest sale: Dora's lasts until April
      {7, 7, 7, 0x3FFF, {10000, 10001}},
      {8, 0, 7, 0x1E, {10003}},                // 18:00 on the window's last day; not the fixed one
      {8, 0, 6, 0x1E, {}},
      {9, 60, 90, 0x3FFF, {10000, 10001, 10002}},  // an expired appointment does not count
      {9, 60, 90, 0x1E, {10000, 10002}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Select(c.kind, c.before, c.after, c.mask), c.numbers)
        << "kind " << c.kind << " " << c.before << "/" << c.after << " mask " << c.mask;
  }
}

TEST_F(ReminderListsTest, RowsCarryTheirKindsDataAndStatusMaskZeroListsNothing) {
  const ReminderRows partners = SelectReminderRows(set, 1, 7, 7, 0x1F, today);
  const auto& rows = std::get<std::vector<CGebListe>>(partners);
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_EQ(rows[0].GetVorname().ToUtf8(), "Paul");
  EXPECT_EQ(rows[0].GetAlter(), 58);
  EXPECT_EQ(rows[0].GetBemerkungen().ToUtf8().rfind("Partner von ", 0), 0U);

  const ReminderRows used = SelectReminderRows(set, 6, 7, 7, 0x1E, today);
  const auto& purchases = std::get<std::vector<CKaufListe>>(used);
  ASSERT_EQ(purchases.size(), 2U);
  EXPECT_EQ(purchases[0].GetFieldText(13).ToUtf8(), "»15.01.2026«");  // due today
  EXPECT_EQ(purchases[1].GetEinheiten(), 2.0);  // both of Carla's sales
  EXPECT_EQ(purchases[1].GetFieldText(13).ToUtf8(), "»10.01.2026«");

  for (int kind = 0; kind < kReminderKindCount; ++kind) {
    EXPECT_EQ(ReminderRowCount(SelectReminderRows(set, kind, 999, 999, 0, today)), 0) << kind;
    EXPECT_EQ(SelectReminderRows(set, kind, 0, 0, 0, today).index(),
              SelectReminderRows(set, kind, 0, 0, 0x3FFF, today).index())
        << kind;
  }
}

// The kinds that list customers by their own record hold what their lists
// show of it: each field shows and orders as the customer's own, the status
// and the last appointment's time of day included.
TEST(ReminderCustomerRows, ShowAndOrderTheirFieldsAsTheCustomerRecord) {
  TestPlatform platform;
  CDatabaseSet set;
  const CDatum today(2026, 1, 15);
  struct Customer {
    int nr, status;
    const char* vorname;
    const char* nachname;
    CDatum date;
  };
  const Customer customers[] = {
      {10000, 2, "Anna", "Öhler", CDatum(2015, 1, 16, 9, 30, 0)},
      {10001, 1, "berta", "Ohler", CDatum(2015, 1, 16, 17, 5, 0)},
      {10002, 8, "Ännchen", "Aigner", CDatum(1999, 1, 17)},
      {10003, 4, "", "aigner", CDatum()},
  };
  for (const Customer& c : customers) {
    CKunde k = Kunde({.nr = c.nr, .status = 2, .anrede = 0, .vorname = c.vorname,
                      .nachname = c.nachname});
    k.SetStatus(c.status);
    k.SetKundeSeit(c.date);
    k.SetHochzeitsdatum(c.date);
    k.SetNaechsterKontakt(c.date.AddDays(11 * 365));
    k.SetLetzterTermin(c.date);
    set.Kunden.Insert(k);
  }
  const int fields[] = {1, 2, 4, 5, 22, 25, 26, 27};
  for (const int kind : {4, 5, 7, 9}) {
    const ReminderRows selected = SelectReminderRows(set, kind, 999, 999, kReminderAllStatuses, today);
    const auto& rows = std::get<std::vector<ReminderCustomerRow>>(selected);
    std::vector<CKunde> sources;
    for (const ReminderCustomerRow& row : rows) sources.push_back(set.Kunden.GetByNumber(row.GetKundenNr()));
    ASSERT_GE(rows.size(), 2U) << kind;
    for (std::size_t a = 0; a < rows.size(); ++a) {
      for (const int field : fields) {
        EXPECT_EQ(rows[a].GetFieldText(field), sources[a].GetFieldText(field)) << kind << " " << field;
        for (std::size_t b = 0; b < rows.size(); ++b) {
          const int rowOrder = rows[a].CompareField(rows[b], field);
          const int customerOrder = sources[a].CompareField(sources[b], field);
          EXPECT_EQ((rowOrder > 0) - (rowOrder < 0), (customerOrder > 0) - (customerOrder < 0))
              << kind << " field " << field << " rows " << a << "/" << b;
        }
      }
    }
  }
}

TEST(ReminderHeadings, OneDayOrAPeriodEachBeginningWithABlank) {
  struct Case {
    int kind, before, after;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, 0, " Kunden, die am 15.01.2026 Geburtstag haben:"},
      {4, 7, 14,
       " Kunden, die zwischen dem 08.01.2026 und dem 29.01.2026 Jubiläum in der "
       "Beratungsstelle haben:"},
      {8, 0, 3,
       " Kundentermine, die zwischen dem 15.01.2026 und dem 18.01.2026 geplant aber nicht "
       "fixiert sind:"},
      {9, 0, 0, " Kunden, mit denen am 15.01.2026 keine Termine vorgesehen sind:"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReminderHeading(c.kind, CDatum(2026, 1, 15), c.before, c.after).ToUtf8(), c.text);
  }
  for (int kind = 0; kind < kReminderKindCount; ++kind) {
    const auto k = static_cast<std::size_t>(kind);
    EXPECT_EQ(ReminderDayHeadings()[k].ToUtf8().rfind(" ", 0), 0U) << kind;
    EXPECT_NE(ReminderDayHeadings()[k].ToUtf8().find(" am %s "), std::string::npos) << kind;
    EXPECT_EQ(ReminderPeriodHeadings()[k].ToUtf8().rfind(" ", 0), 0U) << kind;
    EXPECT_NE(ReminderPeriodHeadings()[k].ToUtf8().find(" zwischen dem %s und dem %s "),
              std::string::npos)
        << kind;
  }
  EXPECT_EQ(ReminderKinds()[4].ToUtf8(), "Beratungsjubiläen");
  EXPECT_EQ(ReminderKinds()[9].ToUtf8(), "Terminplanungen");
}

TEST(ReminderSettingsTest, DefaultsAndValuesOutOfRangeReadAsTheDefaults) {
  TestPlatform platform;
  const ReminderSettings defaults = ReminderSettings::Load();
  EXPECT_EQ(defaults.kind, 0);
  EXPECT_EQ(defaults.daysBefore, (std::array<int, 10>{0, 0, 0, 21, 0, 0, 7, 7, 30, 60}));
  EXPECT_EQ(defaults.daysAfter, (std::array<int, 10>{7, 7, 7, 21, 14, 14, 7, 7, 30, 90}));
  EXPECT_EQ(defaults.statusMask, (std::array<int, 10>{0x1F, 0x1F, 0x1E, 0x1F, 0x1E, 0x1E, 0x1E,
                                                      0x3FFF, 0x1E, 0x1E}));
  EXPECT_EQ(defaults.x, 22);
  EXPECT_EQ(defaults.y, 22);

  struct Case {
    const char* name;
    int stored;
    int read;
  };
  const Case cases[] = {
      {"AktReg", 9, 9},           {"AktReg", 10, 0},           {"AktReg", -1, 0},
      {"VTimeSpan[3]", 999, 999}, {"VTimeSpan[3]", 1000, 21},  {"VTimeSpan[3]", -1, 21},
      {"NTimeSpan[9]", 0, 0},     {"NTimeSpan[9]", 1000, 90},  {"StatusBox[1]", 0, 0},
      {"StatusBox[1]", 0x3FFF, 0x3FFF}, {"StatusBox[1]", 0x4000, 0x1F}, {"StatusBox[1]", -1, 0x1F},
  };
  for (const Case& c : cases) {
    platform.profile.WriteInt("MeldDlg", c.name, c.stored);
    const ReminderSettings s = ReminderSettings::Load();
    const std::string name = c.name;
    const int read = name == "AktReg"             ? s.kind
                     : name == "VTimeSpan[3]"     ? s.daysBefore[3]
                     : name == "NTimeSpan[9]"     ? s.daysAfter[9]
                                                  : s.statusMask[1];
    EXPECT_EQ(read, c.read) << c.name << " = " << c.stored;
  }
}

TEST(ReminderSettingsTest, SavedSettingsReadBack) {
  TestPlatform platform;
  ReminderSettings s;
  s.kind = 6;
  s.daysBefore[6] = 123;
  s.daysAfter[0] = 999;
  s.statusMask[9] = 0x2001;
  s.x = 300;
  s.y = -5;
  s.Save();
  s.SavePosition();
  const ReminderSettings read = ReminderSettings::Load();
  EXPECT_EQ(read.kind, 6);
  EXPECT_EQ(read.daysBefore, s.daysBefore);
  EXPECT_EQ(read.daysAfter, s.daysAfter);
  EXPECT_EQ(read.statusMask, s.statusMask);
  EXPECT_EQ(read.x, 300);
  EXPECT_EQ(read.y, -5);
}
