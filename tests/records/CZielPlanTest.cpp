#include "records/CZielPlan.h"

#include <gtest/gtest.h>

#include "ByteWriter.h"
#include "RecordArchiveChecks.h"
#include "RecordBytes.h"
#include "platform/TestPlatform.h"
#include "text/Comparison.h"
#include "records/Rounding.h"

namespace {

using namespace record_bytes;

CShortArray Groups(std::initializer_list<short> values) {
  CShortArray list;
  for (short v : values) list.Add(v);
  return list;
}

CDateWindow Months(int fromYear, int fromMonth, int toYear, int toMonth) {
  const CDatum from(fromYear, fromMonth, 1);
  return CDateWindow(from, CDatum(toYear, toMonth, 1).LastOfMonth());
}

class CZielPlanTest : public ::testing::Test {
 protected:
  CZielPlanTest() { platform.clock.Set(LocalTime{2009, 4, 16, 10, 30, 0}); }

  // A valid plan for 2009 covering groups 3 and 12, month April, made on the
  // clock's day.
  CZielPlan ValidPlan() const {
    CZielPlan plan(CDatum(2009, 4, 16));
    plan.SetName("Ziel 2009");
    plan.SetZeitraum(Months(2009, 1, 2009, 12));
    plan.SetAlleGruppen(0);
    plan.SetGruppenNummern(Groups({3, 12}));
    plan.SetMonat(CDatum(2009, 4, 1));
    return plan;
  }

  TestPlatform platform;
};

TEST_F(CZielPlanTest, APlanForAllGroupsStoresNoGroupList) {
  const std::string bytes = AllGroupsPlanBytes();
  ASSERT_EQ(bytes.size(), GroupPlanBytes().size() - 8);
  const CZielPlan plan = LoadRecord<CZielPlan>(bytes);
  EXPECT_TRUE(plan.HasAlleGruppen());
  EXPECT_EQ(plan.GetUmsatzZiel(), 50000.0);  // follows the flag byte directly
  EXPECT_EQ(plan.GetFieldText(4).ToUtf8(), "Alle Produktgruppennummern");
  EXPECT_EQ(plan.GetFieldText(5).ToUtf8(), "Alle Produktgruppenbezeichnungen");
  for (int op = kOpEqual; op <= kOpGreaterEqual; ++op) {
    EXPECT_TRUE(plan.MatchesCondition(4, op, "77")) << op;
    EXPECT_TRUE(plan.MatchesCondition(5, op, "Pflege")) << op;
  }
  EXPECT_FALSE(plan.MatchesCondition(4, kOpNone, "77"));

  // A group list left over in memory is neither written nor kept on reading.
  CZielPlan stale = plan;
  stale.SetGruppenNummern(Groups({3}));
  EXPECT_EQ(StoreRecord(stale), bytes);
  CZielPlan reloaded = stale;
  CArchive in = CArchive::LoadFromBytes(bytes);
  ASSERT_TRUE(reloaded.Serialize(in, 257));
  EXPECT_TRUE(reloaded.GetGruppenNummern().empty());
}

TEST_F(CZielPlanTest, ANewPlanIsTheMonthOfTodayForAllGroups) {
  const CZielPlan plan(CDatum(2009, 4, 16));
  EXPECT_TRUE(plan.GetName().IsEmpty());
  EXPECT_EQ(plan.GetZeitraum().From, CDatum(2009, 4, 1));
  EXPECT_EQ(plan.GetZeitraum().To, CDatum(2009, 4, 30, 23, 59, 59));
  EXPECT_EQ(plan.GetStatus(), CZielPlan::kCurrent);
  EXPECT_TRUE(plan.HasAlleGruppen());
  EXPECT_EQ(plan.GetMonat(), CDatum(2009, 4, 1));
  EXPECT_EQ(plan.GetAbgelaufen(), 50.0);  // 16 April, date only
  EXPECT_EQ(plan.GetMonthCount(), 1);
  // The smallest plan record: empty texts, no group list.
  EXPECT_EQ(StoreRecord(plan).size(), 1u + 24 + 1 + 8 + 12 + 12 + 8 + 12 + 3);
}

TEST_F(CZielPlanTest, TheDefaultPlanHasNoMonthWhateverTheClockSays) {
  const CZielPlan plan;
  EXPECT_TRUE(plan.GetName().IsEmpty());
  EXPECT_FALSE(plan.GetMonat().IsValid());
  EXPECT_FALSE(plan.GetZeitraum().IsValid());
  EXPECT_EQ(plan.GetAbgelaufen(), 0.0);
  EXPECT_EQ(plan.GetStatus(), CZielPlan::kCurrent);
  EXPECT_TRUE(plan.HasAlleGruppen());
  EXPECT_EQ(plan.GetMonthCount(), 0);
}

TEST_F(CZielPlanTest, TruncatedOrDamagedRecordFails) {
  ExpectEveryTruncationFails<CZielPlan>(AllGroupsPlanBytes());
  for (std::int32_t count : {-1, 0x7FFFFFFF}) {
    ByteWriter w = PlanHead(0);
    w.I32(count).I16(3);
    ExpectDamaged<CZielPlan>(PlanTail(w).Bytes());
  }
}

TEST_F(CZielPlanTest, Validity) {
  struct Case {
    const char* what;
    void (*change)(CZielPlan&);
    bool valid;
  };
  const Case cases[] = {
      {"complete", [](CZielPlan&) {}, true},
      {"no name", [](CZielPlan& p) { p.SetName(""); }, false},
      {"all groups without list",
       [](CZielPlan& p) {
         p.SetAlleGruppen(1);
         p.SetGruppenNummern(CShortArray());
       },
       true},
      {"empty group list", [](CZielPlan& p) { p.SetGruppenNummern(CShortArray()); }, false},
      {"group 0", [](CZielPlan& p) { p.SetGruppenNummern(Groups({3, 0})); }, false},
      {"group 10000", [](CZielPlan& p) { p.SetGruppenNummern(Groups({10000})); }, false},
      {"group 9999", [](CZielPlan& p) { p.SetGruppenNummern(Groups({9999})); }, true},
      {"negative turnover target", [](CZielPlan& p) { p.SetUmsatzZiel(-0.01); }, false},
      {"negative appointment target", [](CZielPlan& p) { p.SetTerminZiel(-1); }, false},
      {"negative partner target", [](CZielPlan& p) { p.SetPartnerZiel(-1); }, false},
      {"month not on day 1", [](CZielPlan& p) { p.SetMonat(CDatum(2009, 4, 2)); }, false},
      {"month before the period", [](CZielPlan& p) { p.SetMonat(CDatum(2008, 12, 1)); }, false},
      {"month after the period", [](CZielPlan& p) { p.SetMonat(CDatum(2010, 1, 1)); }, false},
      {"last month", [](CZielPlan& p) { p.SetMonat(CDatum(2009, 12, 1)); }, true},
      {"no month", [](CZielPlan& p) { p.SetMonat(CDatum()); }, false},
      {"negative plan turnover", [](CZielPlan& p) { p.SetUmsatz(CZielPlan::kPlan, -1.0); }, false},
      {"negative plan count",
       [](CZielPlan& p) { p.SetAnzahl(CZielPlan::kNeukunden, CZielPlan::kPlan, -1); }, false},
      {"negative actual value is derived",
       [](CZielPlan& p) { p.SetAnzahl(CZielPlan::kTermine, CZielPlan::kIst, -1); }, true},
  };
  for (const Case& c : cases) {
    CZielPlan plan = ValidPlan();
    c.change(plan);
    EXPECT_EQ(plan.IsValid(), c.valid) << c.what;
  }
}

TEST_F(CZielPlanTest, ThePeriodIsOneToSixtyWholeMonths) {
  struct Case {
    const char* what;
    CDatum from, to;
    bool valid;
  };
  const CDatum endOf2009(2009, 12, 31, 23, 59, 59);
  const Case cases[] = {
      {"one year", CDatum(2009, 1, 1), endOf2009, true},
      {"one month", CDatum(2009, 2, 1), CDatum(2009, 2, 28, 23, 59, 59), true},
      {"sixty months", CDatum(2009, 1, 1), CDatum(2013, 12, 31, 23, 59, 59), true},
      {"sixty-one months", CDatum(2009, 1, 1), CDatum(2014, 1, 31, 23, 59, 59), false},
      {"end before start", CDatum(2009, 5, 1), CDatum(2009, 4, 30, 23, 59, 59), false},
      {"no period", CDatum(), CDatum(), false},
      {"start not on day 1", CDatum(2009, 1, 2), endOf2009, false},
      {"end a day early", CDatum(2009, 1, 1), CDatum(2009, 12, 30, 23, 59, 59), false},
      {"end at midnight", CDatum(2009, 1, 1), CDatum(2009, 12, 31), false},
      {"end a second early", CDatum(2009, 1, 1), CDatum(2009, 12, 31, 23, 59, 58), false},
  };
  for (const Case& c : cases) {
    CZielPlan plan = ValidPlan();
    plan.SetZeitraum(CDateWindow(c.from, c.to));
    plan.SetMonat(c.from.FirstOfMonth());
    EXPECT_EQ(plan.IsValid(), c.valid) << c.what;
  }
}

TEST_F(CZielPlanTest, MonthsOfThePeriod) {
  CZielPlan plan = ValidPlan();
  plan.SetZeitraum(Months(2009, 1, 2013, 12));
  EXPECT_EQ(plan.GetMonthCount(), 60);
  plan.SetZeitraum(Months(2009, 1, 2014, 1));
  EXPECT_EQ(plan.GetMonthCount(), 61);

  plan.SetZeitraum(Months(2009, 11, 2010, 12));
  EXPECT_EQ(plan.MonthsFromStart(CDatum(2010, 3, 15)), 4);
  EXPECT_EQ(plan.MonthsFromStart(CDatum(2009, 11, 30, 23, 0)), 0);
  EXPECT_EQ(plan.MonthsFromStart(CDatum(2009, 10, 31)), -1);
  EXPECT_EQ(plan.MonthsFromStart(CDatum(2008, 11, 1)), -12);
  EXPECT_EQ(plan.MonthsFromStart(CDatum()), -1);

  plan.SetZeitraum(CDateWindow());
  EXPECT_EQ(plan.GetMonthCount(), 0);
}

TEST_F(CZielPlanTest, ElapsedShareOfThePlanningMonth) {
  struct Case {
    CDatum date;
    double share;
  };
  const Case cases[] = {
      {CDatum(2009, 4, 16), 50.0},
      {CDatum(2009, 4, 1), 0.0},
      {CDatum(2009, 3, 31), 0.0},
      {CDatum(2009, 5, 1), 100.0},
      {CDatum(2010, 1, 1), 100.0},
      {CDatum(2009, 4, 4, 12, 0), 3.5 / 30 * 100},
  };
  CZielPlan plan = ValidPlan();
  for (const Case& c : cases) {
    plan.UpdateElapsed(c.date);
    EXPECT_DOUBLE_EQ(plan.GetAbgelaufen(), c.share) << c.date.Format("%d.%m.%Y %H:%M").ToUtf8();
  }
  plan.UpdateElapsed(CDatum());
  EXPECT_EQ(plan.GetAbgelaufen(), 0.0);

  // Also before 30 December 1899, where the stored values count backwards.
  plan.SetMonat(CDatum(1850, 2, 1));
  plan.UpdateElapsed(CDatum(1850, 2, 8, 12, 0));
  EXPECT_DOUBLE_EQ(plan.GetAbgelaufen(), 7.5 / 28 * 100);
}

TEST_F(CZielPlanTest, DifferencesAndAchievedPercentages) {
  EXPECT_EQ(PercentOf(333.333, 1000.0), 33.33);
  EXPECT_EQ(PercentOf(3.0, 0.0), kIncreaseMarker);
  EXPECT_EQ(PercentOf(0.0, 0.0), kIncreaseMarker);

  CZielPlan plan = ValidPlan();
  plan.SetUmsatz(CZielPlan::kPlan, 1000.0);
  plan.SetUmsatz(CZielPlan::kIst, 333.333);
  plan.SetAnzahl(CZielPlan::kTermine, CZielPlan::kPlan, 8);
  plan.SetAnzahl(CZielPlan::kTermine, CZielPlan::kIst, 11);
  plan.SetAnzahl(CZielPlan::kNeukunden, CZielPlan::kIst, 3);
  plan.SetAnzahl(CZielPlan::kPartner, CZielPlan::kPlan, 4);
  plan.SetUmsatz(CZielPlan::kPlanSumme, 7.0);  // sums are left alone
  plan.UpdateDifferences();

  EXPECT_DOUBLE_EQ(plan.GetUmsatz(CZielPlan::kDiff), 333.333 - 1000.0);  // not rounded
  EXPECT_EQ(plan.GetErreicht(CZielPlan::kUmsatz), 33.33);
  EXPECT_EQ(plan.GetFieldText(15).ToUtf8(), "33,3");
  EXPECT_EQ(plan.GetFieldText(14).ToUtf8(), "-666,67");
  EXPECT_EQ(plan.GetAnzahl(CZielPlan::kTermine, CZielPlan::kDiff), 3);
  EXPECT_EQ(plan.GetFieldText(22).ToUtf8(), "+3");
  EXPECT_EQ(plan.GetFieldText(23).ToUtf8(), "137,5");
  EXPECT_EQ(plan.GetErreicht(CZielPlan::kNeukunden), kIncreaseMarker);
  EXPECT_EQ(plan.GetFieldText(31).ToUtf8(), "++");
  EXPECT_EQ(plan.GetFieldText(38).ToUtf8(), "-4");
  EXPECT_EQ(plan.GetFieldText(39).ToUtf8(), "0,0");
  EXPECT_EQ(plan.GetUmsatz(CZielPlan::kPlanSumme), 7.0);

  // Plan turnover 0, actual 250: difference 250, "++", sorted after numeric percentages.
  CZielPlan unplanned = ValidPlan();
  unplanned.SetUmsatz(CZielPlan::kIst, 250.0);
  unplanned.UpdateDifferences();
  EXPECT_EQ(unplanned.GetFieldText(14).ToUtf8(), "+250,00");
  EXPECT_EQ(unplanned.GetFieldText(15).ToUtf8(), "++");
  EXPECT_EQ(unplanned.CompareField(plan, 15), 1);
  EXPECT_EQ(plan.CompareField(unplanned, 15), -1);
  EXPECT_TRUE(unplanned.MatchesCondition(15, kOpGreater, "1000000"));
}

TEST_F(CZielPlanTest, CountDifferencesStayWithin32Bits) {
  CZielPlan plan = ValidPlan();
  plan.SetAnzahl(CZielPlan::kTermine, CZielPlan::kPlan, -2147483647 - 1);
  plan.SetAnzahl(CZielPlan::kTermine, CZielPlan::kIst, 5);
  plan.UpdateDifferences();
  EXPECT_EQ(plan.GetAnzahl(CZielPlan::kTermine, CZielPlan::kDiff), 2147483647);
}

TEST_F(CZielPlanTest, FieldTexts) {
  CZielPlan plan = LoadRecord<CZielPlan>(GroupPlanBytes());
  plan.SetStatus(CZielPlan::kExpired);
  CStringArrayEx names;
  names.Add("Pflege");
  names.Add("Düfte");
  plan.SetGruppenNamen(names);
  plan.SetAbgelaufen(50.0);
  for (int kind = 0; kind < CZielPlan::kKindCount; ++kind) {
    for (int wert = 0; wert < CZielPlan::kWertCount; ++wert) {
      const auto w = static_cast<CZielPlan::Wert>(wert);
      if (kind == CZielPlan::kUmsatz) {
        plan.SetUmsatz(w, wert == CZielPlan::kPlan ? 1000.0 : 10.5 * (wert + 1));
      } else {
        plan.SetAnzahl(kind, w, wert == CZielPlan::kPlan ? plan.GetAnzahl(kind, w) : wert + kind);
      }
    }
    plan.SetErreicht(kind, 12.26 + kind);
    plan.SetErreichtSumme(kind, kIncreaseMarker);
  }
  const char* expected[CZielPlan::kFieldCount] = {
      "",           "Ziel 2009",   "01.01.09 bis 31.12.13", "Abgelaufene Zielplanung", "3, 12",
      "Pflege, Düfte", "50000,00", "100",   "20",     "5",     "04/2009", "50,0",
      // turnover: plan, actual, difference, achieved, plan sum, actual sum, difference, achieved
      "1000,00", "21,00", "+31,50", "12,3", "42,00", "52,50", "+63,00", "++",
      // appointments
      "8", "2", "+3", "13,3", "4", "5", "+6", "++",
      // new customers
      "2", "3", "+4", "14,3", "5", "6", "+7", "++",
      // business partners
      "1", "4", "+5", "15,3", "6", "7", "+8", "++",
      "Messe", "Bem. Monat", "Bem. Plan"};
  for (int field = 0; field < CZielPlan::kFieldCount; ++field) {
    EXPECT_EQ(plan.GetFieldText(field).ToUtf8(), expected[field]) << "field " << field;
  }
  EXPECT_TRUE(plan.GetFieldText(CZielPlan::kFieldCount).IsEmpty());

  // A period that is no valid window shows nothing; neither does a status of two flags.
  plan.SetZeitraum(CDateWindow(CDatum(2009, 5, 1), CDatum(2009, 4, 1)));
  plan.SetStatus(3);
  EXPECT_TRUE(plan.GetFieldText(2).IsEmpty());
  EXPECT_TRUE(plan.GetFieldText(3).IsEmpty());
}

TEST_F(CZielPlanTest, PeriodAndMonthOrderAndConditions) {
  const CZielPlan a = ValidPlan();
  CZielPlan b = ValidPlan();
  b.SetZeitraum(Months(2009, 2, 2009, 12));
  b.SetMonat(CDatum(2009, 5, 1));
  EXPECT_EQ(a.CompareField(b, 2), -1);
  EXPECT_EQ(a.CompareField(b, 10), -1);
  EXPECT_EQ(b.CompareField(a, 10), 1);
  CZielPlan noMonth = ValidPlan();
  noMonth.SetMonat(CDatum());
  EXPECT_EQ(a.CompareField(noMonth, 10), -1);

  EXPECT_TRUE(a.MatchesCondition(2, kOpEqual, "1.1.2009"));  // the period start
  EXPECT_FALSE(a.MatchesCondition(2, kOpEqual, "31.12.2009"));
  EXPECT_TRUE(a.MatchesCondition(10, kOpEqual, "1.4.2009"));
  EXPECT_TRUE(a.MatchesCondition(3, kOpEqual, "Aktuelle Zielplanung"));
  EXPECT_TRUE(a.MatchesCondition(11, kOpGreaterEqual, "50"));
}

TEST_F(CZielPlanTest, GroupFieldsOrderAllGroupsLastAndMatchAnyElement) {
  CZielPlan listed = ValidPlan();
  CStringArrayEx names;
  names.Add("Pflege");
  listed.SetGruppenNamen(names);
  CZielPlan other = ValidPlan();
  other.SetGruppenNummern(Groups({2}));
  CZielPlan all = ValidPlan();
  all.SetAlleGruppen(1);
  all.SetGruppenNummern(Groups({1}));  // ignored while the flag is set
  const CZielPlan allToo = all;

  for (int field : {4, 5}) {
    EXPECT_EQ(listed.CompareField(all, field), -1) << field;
    EXPECT_EQ(all.CompareField(listed, field), 1) << field;
    EXPECT_EQ(all.CompareField(allToo, field), 0) << field;
  }
  EXPECT_EQ(listed.CompareField(other, 4), 1);  // 3, 12 after 2
  EXPECT_EQ(listed.CompareField(other, 5), -1);  // the empty name list last

  EXPECT_TRUE(listed.MatchesCondition(4, kOpEqual, "12"));
  EXPECT_FALSE(listed.MatchesCondition(4, kOpEqual, "4"));
  EXPECT_TRUE(listed.MatchesCondition(5, kOpEqual, "pflege"));
  EXPECT_FALSE(other.MatchesCondition(5, kOpEqual, "pflege"));
}

TEST_F(CZielPlanTest, GroupMembership) {
  const CZielPlan plan = ValidPlan();
  EXPECT_TRUE(plan.HasGruppe(12));
  EXPECT_FALSE(plan.HasGruppe(4));
  EXPECT_TRUE(plan.HasAnyGruppe(Groups({4, 3})));
  EXPECT_FALSE(plan.HasAnyGruppe(Groups({4, 5})));
  EXPECT_FALSE(plan.HasAnyGruppe(CShortArray()));
}

TEST_F(CZielPlanTest, TargetsByKindCurrencyAndActuals) {
  CZielPlan plan = LoadRecord<CZielPlan>(GroupPlanBytes());
  EXPECT_EQ(plan.GetTargetValue(CZielPlan::kUmsatz), 50000.0);
  EXPECT_EQ(plan.GetTargetValue(CZielPlan::kTermine), 100.0);
  EXPECT_EQ(plan.GetTargetValue(CZielPlan::kNeukunden), 20.0);
  EXPECT_EQ(plan.GetTargetValue(CZielPlan::kPartner), 5.0);
  EXPECT_EQ(plan.GetTargetValue(4), 0.0);
  EXPECT_EQ(plan.GetTargetValue(-1), 0.0);
  EXPECT_EQ(plan.GetWert(CZielPlan::kTermine, CZielPlan::kPlan), 8.0);
  EXPECT_EQ(plan.GetAnzahl(CZielPlan::kUmsatz, CZielPlan::kPlan), 0);
  EXPECT_EQ(plan.GetErreicht(7), 0.0);

  // Only the target and the month's plan turnover are money converted.
  plan.SetUmsatz(CZielPlan::kIst, 100.0);
  plan.ConvertCurrency(1.0, 13.7603);
  EXPECT_EQ(plan.GetUmsatzZiel(), Round(50000.0 / 13.7603, 2));
  EXPECT_EQ(plan.GetUmsatz(CZielPlan::kPlan), 72.67);
  EXPECT_EQ(plan.GetUmsatz(CZielPlan::kIst), 100.0);
  EXPECT_EQ(plan.GetTerminZiel(), 100);

  plan.SetAnzahl(CZielPlan::kTermine, CZielPlan::kIst, 4);
  plan.SetAnzahl(CZielPlan::kPartner, CZielPlan::kIst, 2);
  plan.ClearActuals();
  for (int kind = 0; kind < CZielPlan::kKindCount; ++kind) {
    EXPECT_EQ(plan.GetWert(kind, CZielPlan::kIst), 0.0) << kind;
  }
}

TEST_F(CZielPlanTest, EqualityCoversDerivedFields) {
  const CZielPlan a = LoadRecord<CZielPlan>(GroupPlanBytes());
  CZielPlan b = a;
  EXPECT_TRUE(a.IsEqual(b));
  b.SetAnzahl(CZielPlan::kPartner, CZielPlan::kIstSumme, 1);
  EXPECT_FALSE(a.IsEqual(b));
}

TEST_F(CZielPlanTest, CopyPlanFieldsTakesThePlanWideValuesOnly) {
  CZielPlan first = ValidPlan();
  first.AddGruppe(3, CStr("Pflege"));
  first.SetStatus(CZielPlan::kFuture);
  first.SetUmsatzZiel(1200.0);
  first.SetTerminZiel(24);
  first.SetNeukundenZiel(6);
  first.SetPartnerZiel(2);
  first.SetPlanBemerkungen(CStr("Jahresziel"));
  first.SetUmsatz(CZielPlan::kPlan, 100.0);
  first.SetEvents(CStr("Messe"));

  CZielPlan month;
  month.SetMonat(CDatum(2009, 5, 1));
  month.SetUmsatz(CZielPlan::kPlan, 80.0);
  month.SetAnzahl(CZielPlan::kTermine, CZielPlan::kPlan, 3);
  month.SetEvents(CStr("Party"));
  month.SetMonatsBemerkungen(CStr("Urlaub"));
  month.CopyPlanFields(first);

  for (int field = 1; field <= 9; ++field) {
    EXPECT_EQ(month.GetFieldText(field), first.GetFieldText(field)) << field;
  }
  EXPECT_EQ(month.GetFieldText(46), first.GetFieldText(46));
  EXPECT_EQ(month.GetMonat(), CDatum(2009, 5, 1));
  EXPECT_EQ(month.GetUmsatz(CZielPlan::kPlan), 80.0);
  EXPECT_EQ(month.GetAnzahl(CZielPlan::kTermine, CZielPlan::kPlan), 3);
  EXPECT_EQ(month.GetEvents(), CStr("Party"));
  EXPECT_EQ(month.GetMonatsBemerkungen(), CStr("Urlaub"));
}

}  // namespace
