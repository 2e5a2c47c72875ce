#include "CardRecords.h"

#include "CCardPosition.h"
#include "database/edits/StoredRecordMatch.h"

namespace card_records {

namespace {

constexpr bool kSaveAtOnce = true;

template <typename T, typename Slot, typename Key>
T CopyFound(const Slot& slot, const Key& key) {
  const int index = slot.FindByNumber(key);
  return slot.IsIndex(index) ? slot.At(index) : T();
}

}  // namespace

int Replace(CDatabaseSet& db, const CKunde& stored, const CKunde& edited) {
  return db.ReplaceKunde(stored, edited, kSaveAtOnce);
}
int Replace(CDatabaseSet& db, const CProdukt& stored, const CProdukt& edited) {
  return db.ReplaceProdukt(stored, edited, kSaveAtOnce);
}
int Replace(CDatabaseSet& db, const CUmsatz& stored, const CUmsatz& edited) {
  return db.ReplaceUmsatz(stored, edited, kSaveAtOnce);
}
int Replace(CDatabaseSet& db, const CGruppe& stored, const CGruppe& edited) {
  return db.ReplaceGruppe(stored, edited, kSaveAtOnce);
}

bool IsStored(const CDatabaseSet& db, const CKunde& record) {
  return db.Kunden.FindByNumber(record.GetKundenNr()) >= 0;
}
bool IsStored(const CDatabaseSet& db, const CProdukt& record) {
  return FindStoredProdukt(db.Produkte, record.GetBestellNr()) >= 0;
}
bool IsStored(const CDatabaseSet& db, const CUmsatz& record) {
  return FindStoredRecord(db.Umsaetze, record) >= 0;
}
bool IsStored(const CDatabaseSet& db, const CGruppe& record) {
  return db.Gruppen.FindByNumber(record.GetGruppenNr()) >= 0;
}

CProdukt NewRecord(const CDatabaseSet& db, int mode, const CProdukt& working) {
  return db.Produkte.NewProdukt(mode == card_new::kCopy ? &working : nullptr);
}
CUmsatz NewRecord(const CDatabaseSet&, int mode, const CUmsatz& working) {
  if (mode == card_new::kEmpty) return CUmsatzArray::NewUmsatz(nullptr, false);
  return CUmsatzArray::NewUmsatz(&working, mode == card_new::kContinued);
}
CGruppe NewRecord(const CDatabaseSet& db, int mode, const CGruppe& working) {
  return db.Gruppen.NewGruppe(mode == card_new::kCopy ? &working : nullptr);
}

CKunde StoredByKey(const CDatabaseSet& db, const CKunde& record) {
  return CopyFound<CKunde>(db.Kunden, record.GetKundenNr());
}
CProdukt StoredByKey(const CDatabaseSet& db, const CProdukt& record) {
  return CopyFound<CProdukt>(db.Produkte, record.GetBestellNr());
}
CUmsatz StoredByKey(const CDatabaseSet&, const CUmsatz&) { return CUmsatz(); }
CGruppe StoredByKey(const CDatabaseSet& db, const CGruppe& record) {
  return CopyFound<CGruppe>(db.Gruppen, record.GetGruppenNr());
}

bool IsSameRecord(const CKunde& a, const CKunde& b) { return a.GetKundenNr() == b.GetKundenNr(); }
bool IsSameRecord(const CProdukt& a, const CProdukt& b) {
  return a.GetBestellNr() == b.GetBestellNr();
}
bool IsSameRecord(const CUmsatz& a, const CUmsatz& b) { return HasSameStoredFields(a, b); }
bool IsSameRecord(const CGruppe& a, const CGruppe& b) { return a.GetGruppenNr() == b.GetGruppenNr(); }

}  // namespace card_records
