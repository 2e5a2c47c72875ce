#include "database/derived/DerivedChanges.h"

#include <algorithm>

#include "database/derived/DerivedValues.h"
#include "records/CKinder.h"
#include "records/CKunde.h"
#include "records/CTermin.h"
#include "records/CUmsatz.h"
#include "records/CUrlaub.h"

namespace {

// Adds the value to the ascending vector unless it holds it.
template <typename T, typename Less = std::less<>>
void AddSorted(std::vector<T>& values, const T& value, Less less = {}) {
  const auto at = std::lower_bound(values.begin(), values.end(), value, less);
  if (at == values.end() || less(value, *at)) values.insert(at, value);
}

}  // namespace

void DerivedChanges::Clear() {
  whole_ = false;
  flags_ = 0;
  kunden_.clear();
  kundenRecords_.clear();
  produkte_.clear();
  gruppen_.clear();
  months_.clear();
}

void DerivedChanges::AddKunde(int kundenNr) { AddSorted(kunden_, kundenNr); }

void DerivedChanges::AddMonth(int month) {
  if (month >= 0) AddSorted(months_, month);
}

void DerivedChanges::NoteUmsatz(const CUmsatz& sale) {
  AddKunde(sale.GetKundenNr());
  NoteProdukt(sale.GetBestellNr());
  AddMonth(GetEffectiveDate(sale).GetMonthNumber());
}

void DerivedChanges::NoteKunde(const CKunde& kunde) {
  AddKunde(kunde.GetKundenNr());
  AddSorted(kundenRecords_, kunde.GetKundenNr());
  AddMonth(kunde.GetKundeSeit().GetMonthNumber());
  AddMonth(kunde.GetGpDatum().GetMonthNumber());
}

void DerivedChanges::NoteTermin(const CTermin& termin) {
  AddKunde(termin.GetKundenNr());
  for (short nr : termin.GetGruppenNummern()) NoteGruppe(nr);
  AddMonth(termin.GetDatum().GetDatePart().GetMonthNumber());
}

void DerivedChanges::NoteProdukt(const CStr& bestellNr) {
  AddSorted(produkte_, bestellNr,
            [](const CStr& a, const CStr& b) { return a.Compare(b) < 0; });
}

void DerivedChanges::NoteGruppe(short gruppenNr) { AddSorted(gruppen_, gruppenNr); }

void DerivedChanges::NoteKind(const CKinder& kind) {
  AddKunde(kind.GetKundenNr());
}

void DerivedChanges::NoteUrlaub(const CUrlaub& urlaub) { AddKunde(urlaub.GetKundenNr()); }
