#include "database/slots/CUmsatzArray.h"

#include "database/slots/SlotQueries.h"
#include "records/CKunde.h"

namespace {

// The customer number, status, salutation and names of a customer or a sale.
template <typename Source>
void CopyKundenTeil(CUmsatz& sale, const Source& source) {
  sale.SetKundenNr(source.GetKundenNr());
  sale.SetStatus(source.GetStatus());
  sale.SetAnrede(source.GetAnrede());
  sale.SetVorname(source.GetVorname());
  sale.SetNachname(source.GetNachname());
}

bool IsBookedAt(const CUmsatz& sale, const CDatum& termin) {
  return sale.GetTerminDatum().IsValid() && sale.GetTerminDatum() == termin;
}

}  // namespace

CUmsatzArray::CUmsatzArray() : CRecordSlot<CUmsatz>(CSortKeys(1, 6, 11, 1, 1, -1)) {}

int CUmsatzArray::CountFiltered(int kundenMask, int fromYear, int toYear) const {
  return CountRecordsIf(*this, [&](const CUmsatz& sale) {
    return (sale.GetStatus() & kundenMask) != 0 &&
           sale.GetKaufDatum().IsYearInRange(fromYear, toYear);
  });
}

int CUmsatzArray::Find(const CUmsatz& sale) const { return FindEqualRecord(sale); }

int CUmsatzArray::FindByKundeProdukt(int kundenNr, const CStr& bestellNr) const {
  const KeyRun run = RunOfKey(*this, kundenNr);
  for (int i = run.first; i < run.end; ++i) {
    if (At(i).GetBestellNr() == bestellNr) return i;
  }
  return -1;
}

CUmsatz CUmsatzArray::GetByKundeProdukt(int kundenNr, const CStr& bestellNr) const {
  return GetAt(FindByKundeProdukt(kundenNr, bestellNr));
}

CUmsatz CUmsatzArray::GetAt(int index) const { return CopyRecordAt(Block(), GetCount(), index); }

int CUmsatzArray::CountByOrderNumber(const CStr& bestellNr) const {
  return CountRecordsIf(
      *this, [&bestellNr](const CUmsatz& sale) { return sale.GetBestellNr() == bestellNr; });
}

int CUmsatzArray::FindByKundeProduktDate(int kundenNr, const CStr& bestellNr,
                                         const CDatum& termin) const {
  const KeyRun run = RunOfKey(*this, kundenNr);
  for (int i = run.first; i < run.end; ++i) {
    if (At(i).GetBestellNr() == bestellNr && IsBookedAt(At(i), termin)) return i;
  }
  return -1;
}

double CUmsatzArray::SumForKundeProdukt(int kundenNr, const CStr& bestellNr,
                                        CDatum& purchaseDate) const {
  purchaseDate = CDatum();
  double units = 0;
  const KeyRun run = RunOfKey(*this, kundenNr);
  for (int i = run.first; i < run.end; ++i) {
    if (At(i).GetBestellNr() != bestellNr) continue;
    units += At(i).GetEinheiten();
    purchaseDate = At(i).GetKaufDatum();
  }
  return units;
}

CDatum CUmsatzArray::GetLastPurchaseDate(int kundenNr, const CDatum& termin) const {
  CDatum latest;
  const KeyRun run = RunOfKey(*this, kundenNr);
  for (int i = run.first; i < run.end; ++i) {
    const CDatum& bought = At(i).GetKaufDatum();
    if (!IsBookedAt(At(i), termin) || !bought.IsValid()) continue;
    if (!latest.IsValid() || bought > latest) latest = bought;
  }
  return latest;
}

CDatum CUmsatzArray::GetFirstPurchaseDate(int kundenNr, const CDatum& termin) const {
  CDatum earliest;
  const KeyRun run = RunOfKey(*this, kundenNr);
  for (int i = run.first; i < run.end; ++i) {
    const CDatum& bought = At(i).GetKaufDatum();
    if (!IsBookedAt(At(i), termin) || !bought.IsValid()) continue;
    if (!earliest.IsValid() || bought < earliest) earliest = bought;
  }
  return earliest;
}

bool CUmsatzArray::RenameProdukt(const CStr& oldBestellNr, const CStr& newBestellNr) {
  bool changed = false;
  for (int i = 0; i < GetCount(); ++i) {
    if (At(i).GetBestellNr() != oldBestellNr) continue;
    At(i).SetBestellNr(newBestellNr);
    changed = true;
  }
  if (changed) Sort();
  return changed;
}

bool CUmsatzArray::MoveTerminDate(int kundenNr, const CDatum& oldTermin, const CDatum& newTermin) {
  if (!oldTermin.IsValid()) return false;
  bool changed = false;
  const KeyRun run = RunOfKey(*this, kundenNr);
  for (int i = run.first; i < run.end; ++i) {
    if (At(i).GetTerminDatum() != oldTermin) continue;
    At(i).SetTerminDatum(newTermin);
    changed = true;
  }
  return changed;
}

CUmsatz CUmsatzArray::NewUmsatz(const CUmsatz* source, bool continueCustomer) {
  if (source != nullptr && !continueCustomer) return *source;
  CUmsatz sale;
  if (source != nullptr) {
    CopyKundenTeil(sale, *source);
    sale.SetKaufDatum(source->GetKaufDatum());
    sale.SetBetragErhalten(source->GetBetragErhalten());
  } else {
    sale.SetKaufDatum(CDatum::GetToday(true));
    sale.SetBetragErhalten(true);
  }
  sale.SetEinheiten(1);
  return sale;
}

CUmsatz CUmsatzArray::NewUmsatzForKunde(const CKunde& kunde, const CDatum* termin) {
  CUmsatz sale;
  CopyKundenTeil(sale, kunde);
  if (termin != nullptr) sale.SetTerminDatum(*termin);
  sale.SetKaufDatum(CDatum::GetToday(true));
  sale.SetEinheiten(1);
  sale.SetBetragErhalten(true);
  return sale;
}

CUmsatz CUmsatzArray::NewUmsatzFromKundeUmsatz(const CKunde& kunde, const CUmsatz& source) {
  CUmsatz sale;
  CopyKundenTeil(sale, kunde);
  sale.SetBestellNr(source.GetBestellNr());
  sale.SetArtikelBezeichnung(source.GetArtikelBezeichnung());
  sale.SetGruppenNr(source.GetGruppenNr());
  sale.SetGruppenBezeichnung(source.GetGruppenBezeichnung());
  sale.SetKaufDatum(source.GetKaufDatum());
  sale.SetVerbrauchsDauer(source.GetVerbrauchsDauer());
  sale.SetBetragErhalten(true);
  sale.SetEinheiten(0);
  return sale;
}
