#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CProduktArray.h"

// Finds products by order number, ignoring case, in about constant time: a
// hash table over the products of a slot, built once for a pass over many
// records. It gives exactly what CProduktArray::FindByNumber gives; an order
// number that more than one product holds (in another case) is left to
// FindByNumber. Holds a reference to the slot: use it while the slot is
// unchanged.
class ProduktIndex {
 public:
  explicit ProduktIndex(const CProduktArray& produkte);

  // The index of the product with that order number; -1 when none has it.
  int Find(const CStr& bestellNr) const;

 private:
  struct Entry {
    std::uint64_t hash = 0;
    int first = -1;          // the first product with the number; -1: a free entry
    bool ambiguous = false;  // further products have it too
  };

  // The hash of the number folded to lower case: equal for numbers that
  // compare equal ignoring case.
  static std::uint64_t HashFolded(const std::string& bytes);
  // Whether the number folds to the folded text.
  static bool FoldsTo(const std::string& bytes, const std::string& folded);
  // The entry that holds the number, or the free entry where it would go.
  std::size_t EntryOf(const std::string& bytes, std::uint64_t hash) const;

  const CProduktArray& produkte_;
  std::vector<Entry> table_;
  std::vector<std::string> folded_;  // per product, its folded number
  std::size_t mask_ = 0;
};
