#include "database/derived/ObservationPeriods.h"

#include <gtest/gtest.h>

#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"

namespace {

CStr Text(const CDateWindow& w) {
  return w.From.Format("%d.%m.%Y %H:%M:%S") + CStr(" - ") + w.To.Format("%d.%m.%Y %H:%M:%S");
}

}  // namespace

TEST(ObservationPeriods, EveryModeFromTodayAndTheBusinessYear) {
  struct Case {
    CDatum today;
    int startMonth;
    int mode;
    const char* bzr1;
    const char* bzr2;
  };
  const CDatum march15(2008, 3, 15);
  const Case cases[] = {
      {march15, 1, 1, "01.02.2008 00:00:00 - 29.02.2008 23:59:59",
       "01.02.2007 00:00:00 - 28.02.2007 23:59:59"},
      {march15, 1, 2, "01.02.2008 00:00:00 - 29.02.2008 23:59:59",
       "01.01.2008 00:00:00 - 31.01.2008 23:59:59"},
      {march15, 1, 3, "01.01.2008 00:00:00 - 15.03.2008 23:59:59",
       "01.01.2007 00:00:00 - 15.03.2007 23:59:59"},
      {march15, 1, 5, "16.03.2007 00:00:00 - 15.03.2008 23:59:59",
       "16.03.2006 00:00:00 - 15.03.2007 23:59:59"},
      {march15, 1, 6, "01.03.2007 00:00:00 - 29.02.2008 23:59:59",
       "01.03.2006 00:00:00 - 28.02.2007 23:59:59"},
      {march15, 7, 3, "01.07.2007 00:00:00 - 15.03.2008 23:59:59",
       "01.07.2006 00:00:00 - 15.03.2007 23:59:59"},
      {march15, 7, 4, "01.07.2007 00:00:00 - 29.02.2008 23:59:59",
       "01.07.2006 00:00:00 - 28.02.2007 23:59:59"},
      {CDatum(2008, 1, 10), 1, 4, "01.01.2007 00:00:00 - 31.12.2007 23:59:59",
       "01.01.2006 00:00:00 - 31.12.2006 23:59:59"},
      {CDatum(2008, 2, 29), 1, 5, "01.03.2007 00:00:00 - 29.02.2008 23:59:59",
       "01.03.2006 00:00:00 - 28.02.2007 23:59:59"},
  };
  for (const Case& c : cases) {
    CDateWindow bzr1;
    CDateWindow bzr2;
    observation_periods::Compute(c.mode, c.today, c.startMonth, CDatum(), CDatum(), bzr1, bzr2);
    EXPECT_EQ(Text(bzr1).Bytes(), c.bzr1) << "mode " << c.mode << " month " << c.startMonth;
    EXPECT_EQ(Text(bzr2).Bytes(), c.bzr2) << "mode " << c.mode << " month " << c.startMonth;
  }
}

TEST(ObservationPeriods, AModeOutsideTheSevenChangesNothing) {
  CDateWindow bzr1(CDatum(2000, 1, 1), CDatum(2000, 1, 2));
  CDateWindow bzr2 = bzr1;
  for (int mode : {-1, 7}) {
    observation_periods::Compute(mode, CDatum(2008, 3, 15), 1, CDatum(), CDatum(), bzr1, bzr2);
    EXPECT_EQ(bzr1.From, CDatum(2000, 1, 1));
    EXPECT_EQ(bzr2.To, CDatum(2000, 1, 2));
  }
}

TEST(ObservationPeriods, TheDataRangeCountsPurchasesAndDoneAppointments) {
  TestPlatform platform;
  platform.clock.Set({2008, 3, 15, 14, 0, 0});
  CDatabaseSet set;
  CDateWindow bzr1;
  CDateWindow bzr2;
  set.ComputeObservationPeriods(0, bzr1, bzr2);
  EXPECT_EQ(Text(bzr1).Bytes(), "15.03.2008 00:00:00 - 15.03.2008 23:59:59");
  EXPECT_EQ(Text(bzr2), Text(bzr1));

  CUmsatz sale;
  sale.SetKundenNr(10000);
  sale.SetKaufDatum(CDatum(2005, 6, 1, 10, 0, 0));
  sale.SetTerminDatum(CDatum(2001, 1, 1));  // the appointment date does not count
  set.Umsaetze.Insert(sale);
  CTermin done;
  done.SetKundenNr(10000);
  done.SetStatus(CTermin::kDone);
  done.SetDatum(CDatum(2006, 9, 30, 18, 30, 0));
  set.Termine.Insert(done);
  CTermin planned = done;
  planned.SetStatus(CTermin::kPlanned);
  planned.SetDatum(CDatum(2010, 1, 1));
  set.Termine.Insert(planned);

  set.ComputeObservationPeriods(0, bzr1, bzr2);
  EXPECT_EQ(Text(bzr1).Bytes(), "01.06.2005 00:00:00 - 30.09.2006 23:59:59");
}

TEST(ObservationPeriods, TheSetComputesItsPeriodsWhenConstructed) {
  TestPlatform platform;
  platform.clock.Set({2008, 3, 15, 9, 0, 0});
  platform.profile.WriteInt("Setting", "BzrMode", 3);
  platform.profile.WriteInt("Setting", "GJMonat", 4);
  CDatabaseSet set;
  EXPECT_EQ(Text(set.BZR1).Bytes(), "01.04.2007 00:00:00 - 15.03.2008 23:59:59");
  EXPECT_EQ(Text(set.BZR2).Bytes(), "01.04.2006 00:00:00 - 15.03.2007 23:59:59");
}
