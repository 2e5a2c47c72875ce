#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "bench/DatabaseDump.h"
#include "database/set/CDatabaseSet.h"

// What the tests of the derived pass compare: the dump of every field text,
// and the sums the pass adds up, to the last bit (the texts round them).

inline std::string Dump(CDatabaseSet& set) {
  std::ostringstream out;
  database_dump::WriteDatabases(out, set);
  return out.str();
}

inline void ExpectSameSums(const CDatabaseSet& a, const CDatabaseSet& b) {
  for (int i = 0; i < a.Kunden.GetCount(); ++i) {
    const CKunde& x = a.Kunden.At(i);
    const CKunde& y = b.Kunden.At(i);
    EXPECT_EQ(x.GetUmsatzBzr1(), y.GetUmsatzBzr1()) << "customer " << i;
    EXPECT_EQ(x.GetUmsatzBzr2(), y.GetUmsatzBzr2()) << "customer " << i;
    EXPECT_EQ(x.GetTerminUmsatzBzr1(), y.GetTerminUmsatzBzr1()) << "customer " << i;
    EXPECT_EQ(x.GetTerminUmsatzBzr2(), y.GetTerminUmsatzBzr2()) << "customer " << i;
    EXPECT_EQ(x.GetMittlTerminUmsatzBzr2(), y.GetMittlTerminUmsatzBzr2()) << "customer " << i;
  }
  for (int i = 0; i < a.Produkte.GetCount(); ++i) {
    EXPECT_EQ(a.Produkte.At(i).GetUmsatzBzr1(), b.Produkte.At(i).GetUmsatzBzr1()) << i;
    EXPECT_EQ(a.Produkte.At(i).GetEinheitenBzr2(), b.Produkte.At(i).GetEinheitenBzr2()) << i;
  }
  for (int i = 0; i < a.Gruppen.GetCount(); ++i) {
    EXPECT_EQ(a.Gruppen.At(i).GetUmsatzBzr1(), b.Gruppen.At(i).GetUmsatzBzr1()) << i;
    EXPECT_EQ(a.Gruppen.At(i).GetTerminUmsatzBzr2(), b.Gruppen.At(i).GetTerminUmsatzBzr2()) << i;
  }
  for (int i = 0; i < a.Termine.GetCount(); ++i) {
    EXPECT_EQ(a.Termine.At(i).GetUmsatz(), b.Termine.At(i).GetUmsatz()) << i;
  }
  for (int i = 0; i < a.ZielPlaene.GetCount(); ++i) {
    EXPECT_EQ(a.ZielPlaene.At(i).GetUmsatz(CZielPlan::kIst),
              b.ZielPlaene.At(i).GetUmsatz(CZielPlan::kIst))
        << i;
    EXPECT_EQ(a.ZielPlaene.At(i).GetUmsatz(CZielPlan::kIstSumme),
              b.ZielPlaene.At(i).GetUmsatz(CZielPlan::kIstSumme))
        << i;
  }
}
