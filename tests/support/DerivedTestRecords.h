#pragma once

#include <initializer_list>
#include <string>

#include "RecordBuilders.h"
#include "records/CDatum.h"
#include "records/CGruppe.h"
#include "records/CKunde.h"
#include "records/CProdukt.h"
#include "records/CTermin.h"
#include "records/CUmsatz.h"
#include "records/CUrlaub.h"
#include "records/CZielPlan.h"

// Small valid records for the tests of the derived data.
namespace derived_test {

using test_records::Gruppe;

// The appointments of the analysis tests are parties, as in
// Termin(kPartyTermin, {.kundenNr = 10000, .status = CTermin::kDone, .datum = ...}).
inline const test_records::TerminFields kPartyTermin{.thema = "Party"};

// A sale of one unit at 10,00, as in Umsatz(kUnitAt10, {.kundenNr = 10000, ...}).
inline const test_records::UmsatzFields kUnitAt10{.einheiten = 1, .preis = 10};

// Month `index` of a plan of `months` months from the first of the month of
// `from`; an empty group list means all groups.
inline CZielPlan PlanMonat(const char* name, const CDatum& from, int months, int index,
                           std::initializer_list<short> gruppen = {}) {
  CZielPlan z;
  z.SetName(CStr(name));
  const CDatum last = from.AddMonths(months - 1);
  z.SetZeitraum(CDateWindow(from, CDatum(last.GetYear(), last.GetMonth(), last.GetDaysInMonth(),
                                         23, 59, 59)));
  z.SetAlleGruppen(gruppen.size() == 0 ? 1 : 0);
  for (short nr : gruppen) z.AddGruppe(nr, CStr());
  z.SetMonat(from.AddMonths(index));
  return z;
}

// A date as text for readable failures: "null", "invalid" or the date-time.
inline std::string Text(const CDatum& d) {
  if (d.IsNull()) return "null";
  if (!d.IsValid()) return "invalid";
  return d.Format("%d.%m.%Y %H:%M:%S").ToUtf8();
}

inline std::string Text(const CDateWindow& w) { return Text(w.From) + " - " + Text(w.To); }

}  // namespace derived_test
