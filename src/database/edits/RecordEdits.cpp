#include "database/edits/RecordEdits.h"

#include "database/edits/StoredRecordMatch.h"
#include "database/slots/CDatabaseData.h"
#include "database/slots/DatabaseFlags.h"
#include "records/CBestellPosition.h"

namespace record_edits {

namespace {

template <typename Slot, typename T>
int ReplaceFound(Slot& slot, int index, const T& newRecord, int flag) {
  return slot.ReplaceAt(index, newRecord) ? flag : kDbNone;
}

template <typename Slot>
int RemoveFound(Slot& slot, int index, int flag) {
  return index >= 0 && slot.RemoveAt(index, 1) ? flag : kDbNone;
}

// The customer number o becomes n in every record that refers to it.
int RenumberKunde(CDatabaseData& set, int o, int n) {
  int flags = kDbNone;
  set.Kunden.RenumberPartner(o, n);
  if (set.Kinder.RenumberOwnNumber(o, n)) flags |= kDbKinder;
  if (set.Umsaetze.RenumberKey(o, n)) flags |= kDbUmsaetze;
  if (set.Kinder.RenumberKey(o, n)) flags |= kDbKinder;
  if (set.Termine.RenumberKey(o, n)) flags |= kDbTermine;
  if (set.Urlaube.RenumberKey(o, n)) flags |= kDbUrlaube;
  return flags;
}

// The group number o becomes n (named name) in every record that refers to it.
int RenumberGruppe(CDatabaseData& set, short o, short n, const CStr& name) {
  int flags = kDbNone;
  if (set.Produkte.RenumberGruppe(o, n)) flags |= kDbProdukte;
  if (set.Termine.RenumberGruppe(o, n, name)) flags |= kDbTermine;
  if (set.ZielPlaene.RenumberGruppe(o, n, name)) flags |= kDbZielPlaene;
  return flags;
}

// Whether the child's new own customer number is held by a child other than
// the one at index.
bool IsOwnNumberTaken(const CKinderArray& kinder, int index, const CKinder& newRecord) {
  const int n = newRecord.GetKindKundenNr();
  if (n == 0 || n == kinder.At(index).GetKindKundenNr()) return false;
  return kinder.CountByOwnKundenNr(n) > 0;
}

// Changes the stock of the product the order number names; false when it
// names none.
bool ChangeDemoStock(CProduktArray& produkte, const CStr& bestellNr, double value, bool absolute) {
  const int index = FindProduktForNumber(produkte, bestellNr);
  if (index < 0) return false;
  produkte.At(index).SetDemoStock(value, absolute);
  return true;
}

}  // namespace

int ReplaceKunde(CDatabaseData& set, const CKunde& oldRecord, const CKunde& newRecord) {
  const int index = set.Kunden.FindByNumber(oldRecord.GetKundenNr());
  const int o = oldRecord.GetKundenNr();
  const int n = newRecord.GetKundenNr();
  if (index < 0 || (o != n && set.Kunden.FindByNumber(n) >= 0)) return kDbNone;
  int flags = ReplaceFound(set.Kunden, index, newRecord, kDbKunden);
  if (o != n) flags |= RenumberKunde(set, o, n);
  return flags;
}

int ReplaceProdukt(CDatabaseData& set, const CProdukt& oldRecord, const CProdukt& newRecord) {
  const int index = FindStoredProdukt(set.Produkte, oldRecord.GetBestellNr());
  if (index < 0 || IsBestellNrTaken(set.Produkte, newRecord.GetBestellNr(), index)) return kDbNone;
  int flags = ReplaceFound(set.Produkte, index, newRecord, kDbProdukte);
  if (oldRecord.GetBestellNr() != newRecord.GetBestellNr() &&
      set.Umsaetze.RenameProdukt(oldRecord.GetBestellNr(), newRecord.GetBestellNr())) {
    flags |= kDbUmsaetze;
  }
  return flags;
}

int ReplaceUmsatz(CDatabaseData& set, const CUmsatz& oldRecord, const CUmsatz& newRecord) {
  const int index = FindStoredRecord(set.Umsaetze, oldRecord);
  return ReplaceFound(set.Umsaetze, index, newRecord, kDbUmsaetze);
}

int ReplaceGruppe(CDatabaseData& set, const CGruppe& oldRecord, const CGruppe& newRecord) {
  const int index = set.Gruppen.FindByNumber(oldRecord.GetGruppenNr());
  const short o = oldRecord.GetGruppenNr();
  const short n = newRecord.GetGruppenNr();
  if (index < 0 || (o != n && set.Gruppen.FindByNumber(n) >= 0)) return kDbNone;
  int flags = ReplaceFound(set.Gruppen, index, newRecord, kDbGruppen);
  if (o != n) flags |= RenumberGruppe(set, o, n, newRecord.GetName());
  return flags;
}

int ReplaceKind(CDatabaseData& set, const CKinder& oldRecord, const CKinder& newRecord) {
  const int index = FindStoredRecord(set.Kinder, oldRecord);
  if (index < 0 || IsOwnNumberTaken(set.Kinder, index, newRecord)) return kDbNone;
  return ReplaceFound(set.Kinder, index, newRecord, kDbKinder);
}

int ReplaceTermin(CDatabaseData& set, const CTermin& oldRecord, const CTermin& newRecord) {
  const int index = FindStoredRecord(set.Termine, oldRecord);
  int flags = ReplaceFound(set.Termine, index, newRecord, kDbTermine);
  if (flags != kDbNone && oldRecord.GetDatum() != newRecord.GetDatum() &&
      set.Umsaetze.MoveTerminDate(oldRecord.GetKundenNr(), oldRecord.GetDatum(),
                                  newRecord.GetDatum())) {
    flags |= kDbUmsaetze;
  }
  return flags;
}

int ReplaceUrlaub(CDatabaseData& set, const CUrlaub& oldRecord, const CUrlaub& newRecord) {
  const int index = FindStoredRecord(set.Urlaube, oldRecord);
  return ReplaceFound(set.Urlaube, index, newRecord, kDbUrlaube);
}

int DeleteKunde(CDatabaseData& set, const CKunde& record) {
  const int k = record.GetKundenNr();
  int flags = RemoveFound(set.Kunden, set.Kunden.FindByNumber(k), kDbKunden);
  if (flags == kDbNone) return kDbNone;
  set.Kunden.RenumberPartner(k, 0);
  if (set.Kinder.RenumberOwnNumber(k, 0)) flags |= kDbKinder;
  if (set.Kinder.DeleteAllWithKey(k)) flags |= kDbKinder;
  if (set.Urlaube.DeleteAllWithKey(k)) flags |= kDbUrlaube;
  return flags;
}

int DeleteProdukt(CDatabaseData& set, const CProdukt& record) {
  const int index = FindStoredProdukt(set.Produkte, record.GetBestellNr());
  return RemoveFound(set.Produkte, index, kDbProdukte);
}

int DeleteUmsatz(CDatabaseData& set, const CUmsatz& record) {
  return RemoveFound(set.Umsaetze, FindStoredRecord(set.Umsaetze, record), kDbUmsaetze);
}

int DeleteGruppe(CDatabaseData& set, const CGruppe& record) {
  const int index = set.Gruppen.FindByNumber(record.GetGruppenNr());
  return RemoveFound(set.Gruppen, index, kDbGruppen);
}

int DeleteKind(CDatabaseData& set, const CKinder& record) {
  return RemoveFound(set.Kinder, FindStoredRecord(set.Kinder, record), kDbKinder);
}

int DeleteTermin(CDatabaseData& set, const CTermin& record) {
  return RemoveFound(set.Termine, FindStoredRecord(set.Termine, record), kDbTermine);
}

int DeleteUrlaub(CDatabaseData& set, const CUrlaub& record) {
  return RemoveFound(set.Urlaube, FindStoredRecord(set.Urlaube, record), kDbUrlaube);
}

int DeleteZielPlan(CDatabaseData& set, const CZielPlan& record) {
  CZielPlanArray& plans = set.ZielPlaene;
  const CStr& name = record.GetName();
  const int first = plans.FindFirstByName(name);
  if (first < 0) return kDbNone;
  int end = first + 1;
  while (end < plans.GetCount() && plans.At(end).GetName().CompareEmptyLast(name) == 0) ++end;
  plans.RemoveAt(first, end - first);
  return kDbZielPlaene;
}

int SetDemoStock(CDatabaseData& set, std::span<const CProdukt> products) {
  bool any = false;
  for (const CProdukt& product : products) {
    any |= ChangeDemoStock(set.Produkte, product.GetBestellNr(), product.GetDemoEinheiten(), true);
  }
  return any ? kDbProdukte : kDbNone;
}

int AddOrderToDemoStock(CDatabaseData& set, std::span<const CBestellPosition> positions) {
  bool any = false;
  for (const CBestellPosition& position : positions) {
    any |= ChangeDemoStock(set.Produkte, position.GetBestellNr(), position.GetEinheiten(), false);
  }
  return any ? kDbProdukte : kDbNone;
}

int AdjustDemoStock(CDatabaseData& set, const CStr& bestellNr, double quantity) {
  const bool found = ChangeDemoStock(set.Produkte, bestellNr, quantity, false);
  return found ? kDbProdukte : kDbNone;
}

}  // namespace record_edits
