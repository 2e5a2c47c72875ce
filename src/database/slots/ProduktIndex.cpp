#include "database/slots/ProduktIndex.h"

#include <algorithm>

#include "text/Cp1252.h"

ProduktIndex::ProduktIndex(const CProduktArray& produkte) : produkte_(produkte) {
  const auto count = static_cast<std::size_t>(produkte.GetCount());
  std::size_t size = 16;
  while (size < count * 2) size *= 2;
  table_.assign(size, kFree);
  ambiguous_.assign(count, 0);
  mask_ = size - 1;
  offsets_.reserve(count + 1);
  offsets_.push_back(0);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& bytes = produkte.At(static_cast<int>(i)).GetBestellNr().Bytes();
    for (const char c : bytes) {
      folded_ += static_cast<char>(cp1252::FoldLower(static_cast<unsigned char>(c)));
    }
    offsets_.push_back(folded_.size());
    const std::uint64_t hash = HashFolded(bytes);
    Entry& entry = table_[EntryOf(bytes, hash)];
    if (entry == kFree) {
      entry = EntryFor(hash, static_cast<int>(i));
    } else {
      ambiguous_[static_cast<std::size_t>(FirstOf(entry))] = 1;
    }
  }
}

int ProduktIndex::Find(const CStr& bestellNr) const {
  const std::string& bytes = bestellNr.Bytes();
  const int first = FirstOf(table_[EntryOf(bytes, HashFolded(bytes))]);
  if (first >= 0 && ambiguous_[static_cast<std::size_t>(first)] != 0) {
    return produkte_.FindByNumber(bestellNr);
  }
  return first;
}

// FNV-1a over the folded bytes.
std::uint64_t ProduktIndex::HashFolded(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    hash ^= cp1252::FoldLower(static_cast<unsigned char>(c));
    hash *= 1099511628211ull;
  }
  return hash;
}

bool ProduktIndex::FoldsTo(const std::string& bytes, int product) const {
  const std::size_t begin = offsets_[static_cast<std::size_t>(product)];
  const std::size_t end = offsets_[static_cast<std::size_t>(product) + 1];
  return bytes.size() == end - begin &&
         std::equal(bytes.begin(), bytes.end(), folded_.begin() + static_cast<std::ptrdiff_t>(begin),
                    [](char c, char f) {
                      return cp1252::FoldLower(static_cast<unsigned char>(c)) ==
                             static_cast<unsigned char>(f);
                    });
}

// Linear probing; the table is at most half full, so a free entry is near.
// An entry is only taken once its product's folded number is stored.
std::size_t ProduktIndex::EntryOf(const std::string& bytes, std::uint64_t hash) const {
  std::size_t at = static_cast<std::size_t>(hash) & mask_;
  while (table_[at] != kFree &&
         (!SameHash(table_[at], hash) || !FoldsTo(bytes, FirstOf(table_[at])))) {
    at = (at + 1) & mask_;
  }
  return at;
}
