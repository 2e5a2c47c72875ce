#include <gtest/gtest.h>

#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"

// The period line shows both periods by their dates only; a period that is
// not valid (missing dates, or ending before it starts) leaves its place empty.
TEST(PeriodText, ShowsBothPeriodsByDate) {
  TestPlatform platform;
  struct Case {
    CDateWindow bzr1;
    CDateWindow bzr2;
    const char* expected;
  };
  const CDateWindow year2008(CDatum(2008, 1, 1), CDatum(2008, 12, 31, 23, 59, 59));
  const CDateWindow march2007(CDatum(2007, 3, 1), CDatum(2007, 3, 31, 23, 59, 59));
  const Case cases[] = {
      {year2008, march2007,
       "Beobachtungszeitraum BZR1:  01.01.2008 bis 31.12.2008  /  "
       "Vergleichszeitraum BZR2:  01.03.2007 bis 31.03.2007"},
      {CDateWindow(), march2007,
       "Beobachtungszeitraum BZR1:    /  Vergleichszeitraum BZR2:  01.03.2007 bis 31.03.2007"},
      {year2008, CDateWindow(march2007.To, march2007.From),
       "Beobachtungszeitraum BZR1:  01.01.2008 bis 31.12.2008  /  Vergleichszeitraum BZR2:  "},
  };
  for (const Case& c : cases) {
    CDatabaseSet set;
    set.BZR1 = c.bzr1;
    set.BZR2 = c.bzr2;
    EXPECT_EQ(set.GetPeriodText(), CStr(c.expected)) << c.expected;
  }
}
