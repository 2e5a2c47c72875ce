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

inline CKunde Kunde(int nr, const char* vorname, const char* nachname) {
  CKunde k;
  k.SetKundenNr(nr);
  k.SetStatus(2);
  k.SetAnrede(0);
  k.SetVorname(CStr(vorname));
  k.SetNachname(CStr(nachname));
  return k;
}

inline CGruppe Gruppe(short nr, const char* name) {
  CGruppe g;
  g.SetGruppenNr(nr);
  g.SetName(CStr(name));
  g.SetStatus(1);
  return g;
}

// The calls of the analysis tests, each the same as the shared builder with
// these fields.
inline CProdukt Produkt(const char* bestellNr, const char* name, short gruppe, double preis) {
  return test_records::Produkt(
      {.bestellNr = bestellNr, .bezeichnung = name, .status = 1, .gruppe = gruppe, .preis = preis});
}

inline CUmsatz Umsatz(int kunde, const char* bestellNr, const CDatum& kauf, double einheiten,
                      double preis, const CDatum& termin = CDatum()) {
  return test_records::Umsatz({.kundenNr = kunde,
                               .bestellNr = bestellNr,
                               .kauf = kauf,
                               .termin = termin,
                               .einheiten = einheiten,
                               .preis = preis});
}

// One unit of the product bought by the customer on a day of March 2025.
inline CUmsatz OneUnitSale(int kunde, const char* bestellNr, int marchDay,
                           const CDatum& termin = CDatum()) {
  return test_records::Umsatz({.kundenNr = kunde,
                               .bestellNr = bestellNr,
                               .kauf = CDatum(2025, 3, marchDay),
                               .termin = termin,
                               .einheiten = 1});
}

inline CTermin Termin(int kunde, const CDatum& datum, int status,
                      std::initializer_list<short> gruppen = {}) {
  return test_records::Termin({.kundenNr = kunde,
                               .status = status,
                               .datum = datum,
                               .thema = "Party",
                               .gruppenNummern = std::vector<short>(gruppen)});
}

inline CUrlaub Urlaub(int kunde, const CDatum& abreise, const CDatum& rueckkunft) {
  return test_records::Urlaub({.kundenNr = kunde, .abreise = abreise, .rueckkunft = rueckkunft});
}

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
