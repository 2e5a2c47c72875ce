#pragma once

#include <cstdint>
#include <vector>

#include "records/CDatum.h"

// Pairs of a customer number and a date of valid status as stored (its
// value bit for bit), found in about constant time. Two dates stored alike
// are the same date in every respect, so a hit answers any question about
// the date that was asked of the stored one. An open-addressing table.
class ExactDateSet {
 public:
  // Room for that many pairs before the table grows.
  explicit ExactDateSet(std::size_t capacity);

  // Keeps the pair; a date whose status is not valid is not kept.
  void Insert(int kundenNr, const CDatum& date);
  bool Contains(int kundenNr, const CDatum& date) const;

 private:
  struct Entry {
    std::uint64_t value = 0;  // the bits of the stored value
    std::int32_t kundenNr = 0;
    std::int32_t used = 0;
  };

  // The entry that holds the pair, or the free entry where it would go.
  std::size_t EntryOf(int kundenNr, std::uint64_t value) const;
  // An empty table of that many entries (a power of two).
  void Reset(std::size_t size);
  // Twice the entries, the pairs moved over.
  void Grow();

  std::vector<Entry> table_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
};
