#include "database/edits/StoredRecordMatch.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace {

// Bitwise, so that a copy always equals its original, whatever the value.
bool SameValue(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// As the file holds it, so that a date that is not valid still equals its copy.
bool SameDate(const CDatum& a, const CDatum& b) {
  return a.GetStatus() == b.GetStatus() && SameValue(a.GetValue(), b.GetValue());
}

bool SameNumbers(const CShortArray& a, const CShortArray& b) {
  return static_cast<const std::vector<short>&>(a) == static_cast<const std::vector<short>&>(b);
}

}  // namespace

bool HasSameStoredFields(const CUmsatz& a, const CUmsatz& b) {
  return a.GetKundenNr() == b.GetKundenNr() && SameDate(a.GetTerminDatum(), b.GetTerminDatum()) &&
         SameDate(a.GetKaufDatum(), b.GetKaufDatum()) && a.GetBestellNr() == b.GetBestellNr() &&
         SameValue(a.GetEinheiten(), b.GetEinheiten()) &&
         SameValue(a.GetVerkaufsPreis(), b.GetVerkaufsPreis()) &&
         a.GetVerbrauchsDauer() == b.GetVerbrauchsDauer() &&
         a.GetBetragErhalten() == b.GetBetragErhalten() && a.GetBemerkungen() == b.GetBemerkungen();
}

bool HasSameStoredFields(const CKinder& a, const CKinder& b) {
  if (a.GetKundenNr() != b.GetKundenNr() || a.GetKindKundenNr() != b.GetKindKundenNr()) {
    return false;
  }
  if (a.GetKindKundenNr() != 0) return true;
  return a.GetKindVorname() == b.GetKindVorname() && a.GetKindNachname() == b.GetKindNachname() &&
         SameDate(a.GetGeburtsdatum(), b.GetGeburtsdatum()) &&
         a.GetBemerkungen() == b.GetBemerkungen();
}

bool HasSameStoredFields(const CTermin& a, const CTermin& b) {
  return a.GetKundenNr() == b.GetKundenNr() && a.GetStatus() == b.GetStatus() &&
         SameDate(a.GetDatum(), b.GetDatum()) && a.GetThema() == b.GetThema() &&
         SameNumbers(a.GetGruppenNummern(), b.GetGruppenNummern()) &&
         a.GetBemerkungen() == b.GetBemerkungen();
}

bool HasSameStoredFields(const CUrlaub& a, const CUrlaub& b) {
  return a.GetKundenNr() == b.GetKundenNr() && SameDate(a.GetAbreise(), b.GetAbreise()) &&
         SameDate(a.GetRueckkunft(), b.GetRueckkunft()) && a.GetReiseziel() == b.GetReiseziel() &&
         a.GetBemerkungen() == b.GetBemerkungen();
}

KeyRun ProduktRunOf(const CProduktArray& produkte, const CStr& bestellNr) {
  const int hit = produkte.FindByNumber(bestellNr);
  if (hit < 0) return {};
  const auto matches = [&](int i) {
    return i >= 0 && i < produkte.GetCount() &&
           produkte.At(i).GetBestellNr().CompareEmptyLast(bestellNr) == 0;
  };
  KeyRun run{hit, hit + 1};
  while (matches(run.first - 1)) --run.first;
  while (matches(run.end)) ++run.end;
  return run;
}

int FindStoredProdukt(const CProduktArray& produkte, const CStr& bestellNr) {
  const KeyRun run = ProduktRunOf(produkte, bestellNr);
  for (int i = run.first; i < run.end; ++i) {
    if (produkte.At(i).GetBestellNr() == bestellNr) return i;
  }
  return -1;
}

int FindProduktForNumber(const CProduktArray& produkte, const CStr& bestellNr) {
  const int exact = FindStoredProdukt(produkte, bestellNr);
  if (exact >= 0) return exact;
  const KeyRun run = ProduktRunOf(produkte, bestellNr);
  return run.first < run.end ? run.first : -1;
}

bool IsBestellNrTaken(const CProduktArray& produkte, const CStr& bestellNr, int exceptIndex) {
  const KeyRun run = ProduktRunOf(produkte, bestellNr);
  for (int i = run.first; i < run.end; ++i) {
    if (i != exceptIndex) return true;
  }
  return false;
}
