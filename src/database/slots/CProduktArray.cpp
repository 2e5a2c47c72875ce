#include "database/slots/CProduktArray.h"

#include "database/slots/SlotQueries.h"

CProduktArray::CProduktArray() : CRecordSlot<CProdukt>(CSortKeys(1, 0, 0, 1, 1, 1)) {}

int CProduktArray::FindByNumber(const CStr& bestellNr) const {
  int lo = 0;
  int hi = GetCount() - 1;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    const int c = At(mid).GetBestellNr().CompareEmptyLast(bestellNr);
    if (c == 0) return mid;
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return -1;
}

CProdukt CProduktArray::GetByNumber(const CStr& bestellNr) const {
  return GetAt(FindByNumber(bestellNr));
}

CProdukt CProduktArray::GetAt(int index) const { return CopyRecordAt(Block(), GetCount(), index); }

int CProduktArray::CountOfGruppe(short gruppenNr) const {
  return CountRecordsIf(
      *this, [gruppenNr](const CProdukt& produkt) { return produkt.GetGruppenNr() == gruppenNr; });
}

CCompletionCandidates CProduktArray::ContentCandidates() const {
  CCompletionCandidates candidates;
  for (int i = 0; i < GetCount(); ++i) candidates.Add(At(i).GetInhalt());
  return candidates;
}

bool CProduktArray::RenumberGruppe(short oldNr, short newNr) {
  bool any = false;
  for (int i = 0; i < GetCount(); ++i) {
    if (At(i).GetGruppenNr() != oldNr) continue;
    At(i).SetGruppenNr(newNr);
    any = true;
  }
  return any;
}

CProdukt CProduktArray::NewProdukt(const CProdukt* source) const {
  CProdukt produkt;
  if (source == nullptr) {
    produkt.SetStatus(kNewProduktStatus);
    return produkt;
  }
  produkt = *source;
  produkt.SetDemoEinheiten(0);
  produkt.SetDemoWert(0);
  produkt.ClearStatistics();
  produkt.SetBestellNr(FreeCopyNumber(source->GetBestellNr()));
  return produkt;
}

CStr CProduktArray::FreeCopyNumber(const CStr& base) const {
  // At most GetCount() numbers can be taken, so the loop ends.
  for (int n = 0;; ++n) {
    CStr candidate = base + CStr::Format("-%d", n);
    if (FindByNumber(candidate) < 0) return candidate;
  }
}
