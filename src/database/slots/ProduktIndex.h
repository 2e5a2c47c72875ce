#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "database/slots/CProduktArray.h"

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
  // An entry of the table: the upper half of the number's hash and one more
  // than the index of the first product with the number; 0: a free entry.
  using Entry = std::uint64_t;
  static constexpr Entry kFree = 0;
  static Entry EntryFor(std::uint64_t hash, int first) {
    return (hash & 0xFFFFFFFF00000000ull) | static_cast<std::uint32_t>(first + 1);
  }
  static int FirstOf(Entry entry) { return static_cast<int>(entry & 0xFFFFFFFFu) - 1; }
  static bool SameHash(Entry entry, std::uint64_t hash) {
    return (entry & 0xFFFFFFFF00000000ull) == (hash & 0xFFFFFFFF00000000ull);
  }

  // The hash of the number folded to lower case: equal for numbers that
  // compare equal ignoring case.
  static std::uint64_t HashFolded(const std::string& bytes);
  // Whether the number folds to the folded number of the product.
  bool FoldsTo(const std::string& bytes, int product) const;
  // The entry that holds the number, or the free entry where it would go.
  std::size_t EntryOf(const std::string& bytes, std::uint64_t hash) const;

  const CProduktArray& produkte_;
  std::vector<Entry> table_;
  // Per product: whether further products hold its number (in another case).
  std::vector<unsigned char> ambiguous_;
  // The folded numbers one after the other, product i's from offsets_[i] to
  // offsets_[i + 1]: small enough to stay in the cache beside the table.
  std::string folded_;
  std::vector<std::size_t> offsets_;
  std::size_t mask_ = 0;
};
