#pragma once

#include <vector>

// The entries of the sales card's customer list: the customer numbers given,
// in their ascending order, and after them at most one more number (the
// shown sale's own customer where the data filter leaves it out). A
// number's row is found without a walk over the entries.
class CUmsatzKundenListe {
 public:
  // The customer numbers, ascending; the extra number goes.
  void SetNumbers(std::vector<int> numbers);
  const std::vector<int>& Numbers() const { return numbers_; }
  // The number after the others; 0 for none.
  int Extra() const { return extra_; }
  void SetExtra(int number) { extra_ = number; }
  // The extra number while a sale of the customer is shown: the customer's
  // own number when the numbers leave it out, else none (0).
  int ExtraFor(int kundenNr) const;

  int Count() const;
  // The number shown in the row; 0 for a row outside the list (nothing
  // chosen).
  int NumberAt(int row) const;
  // The first row showing the number; -1 when none does.
  int RowOfNumber(int number) const;
  // The number of characters of the longest entry.
  int LongestText() const;

 private:
  std::vector<int> numbers_;
  int extra_ = 0;
};
