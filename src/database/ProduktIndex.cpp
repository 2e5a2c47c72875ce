#include "ProduktIndex.h"

#include "records/Cp1252.h"

ProduktIndex::ProduktIndex(const CProduktArray& produkte) : produkte_(produkte) {
  std::size_t size = 16;
  while (size < static_cast<std::size_t>(produkte.GetCount()) * 2) size *= 2;
  table_.resize(size);
  mask_ = size - 1;
  for (int i = 0; i < produkte.GetCount(); ++i) {
    Entry& entry = table_[EntryOf(produkte.At(i).GetBestellNr())];
    if (entry.first < 0) {
      entry.first = i;
    } else {
      entry.ambiguous = true;
    }
  }
}

int ProduktIndex::Find(const CStr& bestellNr) const {
  const Entry& entry = table_[EntryOf(bestellNr)];
  return entry.ambiguous ? produkte_.FindByNumber(bestellNr) : entry.first;
}

// FNV-1a over the bytes folded to lower case, so that numbers which compare
// equal ignoring case hash equal.
std::uint64_t ProduktIndex::Hash(const CStr& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text.Bytes()) {
    hash ^= cp1252::FoldLower(static_cast<unsigned char>(c));
    hash *= 1099511628211ull;
  }
  return hash;
}

// Linear probing; the table is at most half full, so a free entry is near.
std::size_t ProduktIndex::EntryOf(const CStr& bestellNr) const {
  std::size_t at = static_cast<std::size_t>(Hash(bestellNr)) & mask_;
  while (table_[at].first >= 0 &&
         produkte_.At(table_[at].first).GetBestellNr().CompareNoCase(bestellNr) != 0) {
    at = (at + 1) & mask_;
  }
  return at;
}
