#pragma once

#include <vector>

#include "database/slots/CTerminArray.h"

// Finds the appointment a customer had on a day without walking the
// customer's appointments: every dated appointment by customer number, day
// and slot index, ordered. Gives what CTerminArray::FindByKundeDate gives.
// Built once for a pass over many records; use it while the appointments are
// unchanged.
class TerminDayIndex {
  struct Entry;

 public:
  explicit TerminDayIndex(const CTerminArray& termine);

  // The first appointment in slot order of the customer on the day of the
  // date; -1 when there is none or the date is not valid.
  int Find(int kundenNr, const CDatum& date) const;

  // For a pass over records that lie by customer number: the entries of the
  // last customer asked for are kept, so that the same customer's next
  // questions search only those. Gives what the index gives.
  class Cursor {
   public:
    explicit Cursor(const TerminDayIndex& index) : index_(index) {}
    int Find(int kundenNr, const CDatum& date);

   private:
    const TerminDayIndex& index_;
    bool known_ = false;
    int kundenNr_ = 0;
    const Entry* first_ = nullptr;  // the customer's entries: [first_, last_)
    const Entry* last_ = nullptr;
  };

 private:
  struct Entry {
    int kundenNr;
    double day;
    int index;
    auto operator<=>(const Entry&) const = default;
  };

  static Entry Key(int kundenNr, const CDatum& date, int index);
  // The first entry of [first, last) not before the customer's day; -1 when
  // it is not that customer's appointment on that day.
  static int FindIn(const Entry* first, const Entry* last, const Entry& key);

  std::vector<Entry> entries_;
};
