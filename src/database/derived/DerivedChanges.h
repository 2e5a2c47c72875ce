#pragma once

#include <vector>

#include "text/CStr.h"

class CKinder;
class CKunde;
class CProdukt;
class CTermin;
class CUmsatz;
class CUrlaub;

// What the record edits changed since the derived data were last computed,
// so that a save recomputes only what depends on it. Each edit names the
// records it changed, before and after; an edit whose effects reach too far
// (a renumbering, a deleted customer, an import, anything not named here)
// asks for the whole pass. A new set, a copy and a load start whole.
class DerivedChanges {
 public:
  // Whether the whole derived pass is due.
  bool IsWhole() const { return whole_; }
  void MarkWhole() { whole_ = true; }
  // After a derived pass: nothing has changed since.
  void Clear();

  // The databases the named edits changed; a save of any other database asks
  // for the whole pass.
  void NoteFlags(int flags) { flags_ |= flags; }
  bool CoversFlags(int flags) const { return (flags & ~flags_) == 0; }

  // A sale: its customer's figures and links, its product and the month of
  // its plan actuals.
  void NoteUmsatz(const CUmsatz& sale);
  // A customer's own record: what copies its data, and the months of its
  // first purchase and partnership.
  void NoteKunde(const CKunde& kunde);
  // An appointment: its customer, the groups it presents and its month.
  void NoteTermin(const CTermin& termin);
  // A product (the order number names it) and its sales' totals.
  void NoteProdukt(const CStr& bestellNr);
  // A product group: its totals and its appointment counts.
  void NoteGruppe(short gruppenNr);
  // A child or a vacation: the records of its customer.
  void NoteKind(const CKinder& kind);
  void NoteUrlaub(const CUrlaub& urlaub);

  // Ascending, each once.
  const std::vector<int>& Kunden() const { return kunden_; }
  const std::vector<int>& KundenRecords() const { return kundenRecords_; }
  const std::vector<CStr>& Produkte() const { return produkte_; }
  const std::vector<short>& Gruppen() const { return gruppen_; }
  const std::vector<int>& Months() const { return months_; }

 private:
  void AddKunde(int kundenNr);
  void AddMonth(int month);

  bool whole_ = true;
  int flags_ = 0;
  std::vector<int> kunden_;         // customers whose linked records and figures change
  std::vector<int> kundenRecords_;  // customers whose own record changed
  std::vector<CStr> produkte_;      // order numbers
  std::vector<short> gruppen_;      // groups whose appointment counts change
  std::vector<int> months_;         // month numbers (CDatum::GetMonthNumber)
};
