#include "ProduktIndex.h"

#include "records/Cp1252.h"

ProduktIndex::ProduktIndex(const CProduktArray& produkte) : produkte_(produkte) {
  const auto count = static_cast<std::size_t>(produkte.GetCount());
  std::size_t size = 16;
  while (size < count * 2) size *= 2;
  table_.resize(size);
  mask_ = size - 1;
  folded_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint64_t hash = Fold(produkte.At(static_cast<int>(i)).GetBestellNr(), folded_[i]);
    Entry& entry = table_[EntryOf(folded_[i], hash)];
    if (entry.first < 0) {
      entry = {hash, static_cast<int>(i), false};
    } else {
      entry.ambiguous = true;
    }
  }
}

int ProduktIndex::Find(const CStr& bestellNr) const {
  std::string folded;
  const Entry& entry = table_[EntryOf(folded, Fold(bestellNr, folded))];
  return entry.ambiguous ? produkte_.FindByNumber(bestellNr) : entry.first;
}

// Texts that compare equal ignoring case have the same folded bytes. The hash
// is FNV-1a over them.
std::uint64_t ProduktIndex::Fold(const CStr& text, std::string& folded) {
  folded.resize(text.Bytes().size());
  std::uint64_t hash = 14695981039346656037ull;
  for (std::size_t i = 0; i < folded.size(); ++i) {
    const unsigned char c = cp1252::FoldLower(static_cast<unsigned char>(text.Bytes()[i]));
    folded[i] = static_cast<char>(c);
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// Linear probing; the table is at most half full, so a free entry is near.
std::size_t ProduktIndex::EntryOf(const std::string& folded, std::uint64_t hash) const {
  std::size_t at = static_cast<std::size_t>(hash) & mask_;
  while (table_[at].first >= 0 &&
         (table_[at].hash != hash || folded_[static_cast<std::size_t>(table_[at].first)] != folded)) {
    at = (at + 1) & mask_;
  }
  return at;
}
