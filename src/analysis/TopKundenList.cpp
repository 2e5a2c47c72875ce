#include "TopKundenList.h"

#include "database/derived/DerivedValues.h"
#include "database/set/CDatabaseSet.h"
#include "records/RecordType.h"

namespace top_kunden {

namespace {

bool IsOfSubject(const CUmsatz& sale, const Subject& subject) {
  if (subject.kind == kProdukt) return sale.GetBestellNr() == subject.produkt.GetBestellNr();
  if (subject.kind == kGruppe) return sale.GetGruppenNr() == subject.gruppe.GetGruppenNr();
  return false;
}

bool IsInWindow(const CDatum& date, const CDateWindow& window) {
  return date.IsValid() && window.From <= date && date <= window.To;
}

}  // namespace

std::vector<CTopKundenEntry> BuildEntries(const CDatabaseSet& set, const Subject& subject) {
  std::vector<CTopKundenEntry> entries;
  for (int i = 0; i < set.Umsaetze.GetCount(); ++i) {
    const CUmsatz& sale = set.Umsaetze.At(i);
    if (sale.GetEinheiten() <= 0 || !IsOfSubject(sale, subject)) continue;
    if (!IsInWindow(GetEffectiveDate(sale), set.BZR1)) continue;
    if (!entries.empty() && entries.back().kundenNr == sale.GetKundenNr()) {
      entries.back().AddUmsatz(sale);
    } else {
      entries.emplace_back().InitFromUmsatz(sale);
    }
  }
  return entries;
}

bool Reload(const CDatabaseSet& set, Subject& subject) {
  if (subject.kind == kProdukt) {
    const CProdukt stored = set.Produkte.GetByNumber(subject.produkt.GetBestellNr());
    // The look-up ignores the letter case, as the product card's renaming may.
    if (stored.GetBestellNr().IsEmpty()) return false;
    subject.produkt = stored;
    return true;
  }
  if (subject.kind == kGruppe) {
    const CGruppe stored = set.Gruppen.GetByNumber(subject.gruppe.GetGruppenNr());
    if (stored.GetGruppenNr() != subject.gruppe.GetGruppenNr()) return false;
    subject.gruppe = stored;
    return true;
  }
  return false;
}

}  // namespace top_kunden
