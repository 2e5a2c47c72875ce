#pragma once

#include "database/slots/CRecordSlot.h"
#include "records/CProdukt.h"
#include "text/CCompletionCandidates.h"

// The database of products, by order number.
class CProduktArray : public CRecordSlot<CProdukt> {
 public:
  // The status a new product starts with (active).
  static constexpr int kNewProduktStatus = 1;

  CProduktArray();

  // The index of the product with that order number, compared without
  // regard to case; -1 when none has it.
  int FindByNumber(const CStr& bestellNr) const;
  // A copy of the product with that order number (case ignored); an empty
  // product when none has it.
  CProdukt GetByNumber(const CStr& bestellNr) const;
  // A copy of the product at index; an empty product outside the records in use.
  CProdukt GetAt(int index) const;
  // The number of products of the group.
  int CountOfGruppe(short gruppenNr) const;
  // The contents of the products, which the content edits complete from,
  // each counted as often as products hold it.
  CCompletionCandidates ContentCandidates() const;

  // Moves every product of the old group to the new one; true when any was.
  bool RenumberGruppe(short oldNr, short newNr);

  // A new product. Without a source it is an empty active product. With a
  // source it is a copy without demonstration stock and statistics whose
  // order number is the source's followed by "-0", "-1", ..., the first that
  // no product has. The database is not changed.
  CProdukt NewProdukt(const CProdukt* source) const;

 private:
  // base + "-n" for the smallest n from 0 on that no product has.
  CStr FreeCopyNumber(const CStr& base) const;
};
