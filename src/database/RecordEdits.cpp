#include "RecordEdits.h"

#include "CDatabaseSet.h"
#include "DatabaseFlags.h"
#include "StoredRecordMatch.h"
#include "records/CBestellPosition.h"

namespace record_edits {

namespace {

// Saves the changed databases when asked; an edit that changed nothing saves
// nothing.
int Finish(CDatabaseSet& set, int flags, bool save) {
  if (save && flags != kDbNone) set.SaveDatabases(flags);
  return flags;
}

template <typename Slot, typename T>
int ReplaceFound(Slot& slot, int index, const T& newRecord, int flag) {
  return slot.ReplaceAt(index, newRecord) ? flag : kDbNone;
}

template <typename Slot>
int RemoveFound(Slot& slot, int index, int flag) {
  return index >= 0 && slot.RemoveAt(index, 1) ? flag : kDbNone;
}

// The customer number o becomes n in every record that refers to it.
int RenumberKunde(CDatabaseSet& set, int o, int n) {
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
int RenumberGruppe(CDatabaseSet& set, short o, short n, const CStr& name) {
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

int ReplaceKunde(CDatabaseSet& set, const CKunde& oldRecord, const CKunde& newRecord, bool save) {
  const int index = set.Kunden.FindByNumber(oldRecord.GetKundenNr());
  const int o = oldRecord.GetKundenNr();
  const int n = newRecord.GetKundenNr();
  if (index < 0 || (o != n && set.Kunden.FindByNumber(n) >= 0)) return kDbNone;
  int flags = ReplaceFound(set.Kunden, index, newRecord, kDbKunden);
  if (o != n) flags |= RenumberKunde(set, o, n);
  return Finish(set, flags, save);
}

int ReplaceProdukt(CDatabaseSet& set, const CProdukt& oldRecord, const CProdukt& newRecord,
                   bool save) {
  const int index = FindStoredProdukt(set.Produkte, oldRecord.GetBestellNr());
  if (index < 0 || IsBestellNrTaken(set.Produkte, newRecord.GetBestellNr(), index)) return kDbNone;
  int flags = ReplaceFound(set.Produkte, index, newRecord, kDbProdukte);
  if (oldRecord.GetBestellNr() != newRecord.GetBestellNr() &&
      set.Umsaetze.RenameProdukt(oldRecord.GetBestellNr(), newRecord.GetBestellNr())) {
    flags |= kDbUmsaetze;
  }
  return Finish(set, flags, save);
}

int ReplaceUmsatz(CDatabaseSet& set, const CUmsatz& oldRecord, const CUmsatz& newRecord,
                  bool save) {
  const int index = FindStoredRecord(set.Umsaetze, oldRecord);
  return Finish(set, ReplaceFound(set.Umsaetze, index, newRecord, kDbUmsaetze), save);
}

int ReplaceGruppe(CDatabaseSet& set, const CGruppe& oldRecord, const CGruppe& newRecord,
                  bool save) {
  const int index = set.Gruppen.FindByNumber(oldRecord.GetGruppenNr());
  const short o = oldRecord.GetGruppenNr();
  const short n = newRecord.GetGruppenNr();
  if (index < 0 || (o != n && set.Gruppen.FindByNumber(n) >= 0)) return kDbNone;
  int flags = ReplaceFound(set.Gruppen, index, newRecord, kDbGruppen);
  if (o != n) flags |= RenumberGruppe(set, o, n, newRecord.GetName());
  return Finish(set, flags, save);
}

int ReplaceKind(CDatabaseSet& set, const CKinder& oldRecord, const CKinder& newRecord, bool save) {
  const int index = FindStoredRecord(set.Kinder, oldRecord);
  if (index < 0 || IsOwnNumberTaken(set.Kinder, index, newRecord)) return kDbNone;
  return Finish(set, ReplaceFound(set.Kinder, index, newRecord, kDbKinder), save);
}

int ReplaceTermin(CDatabaseSet& set, const CTermin& oldRecord, const CTermin& newRecord,
                  bool save) {
  const int index = FindStoredRecord(set.Termine, oldRecord);
  int flags = ReplaceFound(set.Termine, index, newRecord, kDbTermine);
  if (flags != kDbNone && oldRecord.GetDatum() != newRecord.GetDatum() &&
      set.Umsaetze.MoveTerminDate(oldRecord.GetKundenNr(), oldRecord.GetDatum(),
                                  newRecord.GetDatum())) {
    flags |= kDbUmsaetze;
  }
  return Finish(set, flags, save);
}

int ReplaceUrlaub(CDatabaseSet& set, const CUrlaub& oldRecord, const CUrlaub& newRecord,
                  bool save) {
  const int index = FindStoredRecord(set.Urlaube, oldRecord);
  return Finish(set, ReplaceFound(set.Urlaube, index, newRecord, kDbUrlaube), save);
}

int DeleteKunde(CDatabaseSet& set, const CKunde& record, bool save) {
  const int k = record.GetKundenNr();
  int flags = RemoveFound(set.Kunden, set.Kunden.FindByNumber(k), kDbKunden);
  if (flags == kDbNone) return kDbNone;
  set.Kunden.RenumberPartner(k, 0);
  if (set.Kinder.RenumberOwnNumber(k, 0)) flags |= kDbKinder;
  if (set.Kinder.DeleteAllWithKey(k)) flags |= kDbKinder;
  if (set.Urlaube.DeleteAllWithKey(k)) flags |= kDbUrlaube;
  return Finish(set, flags, save);
}

int DeleteProdukt(CDatabaseSet& set, const CProdukt& record, bool save) {
  const int index = FindStoredProdukt(set.Produkte, record.GetBestellNr());
  return Finish(set, RemoveFound(set.Produkte, index, kDbProdukte), save);
}

int DeleteUmsatz(CDatabaseSet& set, const CUmsatz& record, bool save) {
  return Finish(set, RemoveFound(set.Umsaetze, FindStoredRecord(set.Umsaetze, record), kDbUmsaetze),
                save);
}

int DeleteGruppe(CDatabaseSet& set, const CGruppe& record, bool save) {
  const int index = set.Gruppen.FindByNumber(record.GetGruppenNr());
  return Finish(set, RemoveFound(set.Gruppen, index, kDbGruppen), save);
}

int DeleteKind(CDatabaseSet& set, const CKinder& record, bool save) {
  return Finish(set, RemoveFound(set.Kinder, FindStoredRecord(set.Kinder, record), kDbKinder),
                save);
}

int DeleteTermin(CDatabaseSet& set, const CTermin& record, bool save) {
  return Finish(set, RemoveFound(set.Termine, FindStoredRecord(set.Termine, record), kDbTermine),
                save);
}

int DeleteUrlaub(CDatabaseSet& set, const CUrlaub& record, bool save) {
  return Finish(set, RemoveFound(set.Urlaube, FindStoredRecord(set.Urlaube, record), kDbUrlaube),
                save);
}

int DeleteZielPlan(CDatabaseSet& set, const CZielPlan& record, bool save) {
  CZielPlanArray& plans = set.ZielPlaene;
  const CStr& name = record.GetName();
  const int first = plans.FindFirstByName(name);
  if (first < 0) return kDbNone;
  int end = first + 1;
  while (end < plans.GetCount() && plans.At(end).GetName().CompareEmptyLast(name) == 0) ++end;
  plans.RemoveAt(first, end - first);
  return Finish(set, kDbZielPlaene, save);
}

int SetDemoStock(CDatabaseSet& set, std::span<const CProdukt> products, bool save) {
  bool any = false;
  for (const CProdukt& product : products) {
    any |= ChangeDemoStock(set.Produkte, product.GetBestellNr(), product.GetDemoEinheiten(), true);
  }
  return Finish(set, any ? kDbProdukte : kDbNone, save);
}

int AddOrderToDemoStock(CDatabaseSet& set, std::span<const CBestellPosition> positions, bool save) {
  bool any = false;
  for (const CBestellPosition& position : positions) {
    any |= ChangeDemoStock(set.Produkte, position.GetBestellNr(), position.GetEinheiten(), false);
  }
  return Finish(set, any ? kDbProdukte : kDbNone, save);
}

int AdjustDemoStock(CDatabaseSet& set, const CStr& bestellNr, double quantity, bool save) {
  const bool found = ChangeDemoStock(set.Produkte, bestellNr, quantity, false);
  return Finish(set, found ? kDbProdukte : kDbNone, save);
}

}  // namespace record_edits
