#pragma once

#include "database/slots/CRecordSlot.h"
#include "records/CKinder.h"
#include "records/CKunde.h"

#include <vector>

// The database of customers, by customer number.
class CKundeArray : public CRecordSlot<CKunde> {
 public:
  // New customers are numbered from here on.
  static constexpr int kFirstKundenNr = 10000;
  // The status a new customer starts with ("Potential").
  static constexpr int kNewKundeStatus = 128;

  CKundeArray();

  // The index of the first customer with that number; -1 when none has it.
  int FindByNumber(int kundenNr) const;
  // A copy of the customer with that number; an empty record when none has it.
  CKunde GetByNumber(int kundenNr) const;

  // Gives every customer whose partner is the old number the new one; true
  // when any had it.
  bool RenumberPartner(int oldNr, int newNr);

  // A new customer with the first free number. Without a source it is an
  // empty prospective customer. With a source and partnerAsCustomer the
  // source's partner becomes a customer of its own, living at the source's
  // address, with the source as its partner. With a source and without the
  // flag it is a copy of the source without its derived dates, statistics
  // and analyses. The database is not changed.
  CKunde NewKunde(const CKunde* source, bool partnerAsCustomer) const;
  // A new customer for a child: names, birthday and remarks of the child.
  CKunde NewKundeFromKind(const CKinder& kind) const;

  // The first number from 10000 on that no customer has: the first gap in
  // the sorted numbers, else the one after the last.
  int NextFreeNumber() const;
  // The count first numbers from 10000 on that no customer has, ascending,
  // from one walk over the sorted numbers: the numbers that count customers
  // inserted one after another with NextFreeNumber would get.
  std::vector<int> NextFreeNumbers(int count) const;
};
