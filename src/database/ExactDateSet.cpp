#include "ExactDateSet.h"

#include <bit>

namespace {

std::uint64_t ValueBits(const CDatum& date) { return std::bit_cast<std::uint64_t>(date.GetValue()); }

std::uint64_t Hash(int kundenNr, std::uint64_t value) {
  std::uint64_t h = value ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(kundenNr)) << 29;
  // The finaliser of a 64-bit mixer: every input bit reaches the low bits.
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  h ^= h >> 33;
  return h;
}

}  // namespace

ExactDateSet::ExactDateSet(std::size_t capacity) {
  std::size_t size = 16;
  while (size < capacity * 2) size *= 2;  // at most half full
  Reset(size);
}

void ExactDateSet::Insert(int kundenNr, const CDatum& date) {
  if (date.GetStatus() != CDatum::kValid) return;
  const std::uint64_t value = ValueBits(date);
  Entry& entry = table_[EntryOf(kundenNr, value)];
  if (entry.used != 0) return;
  entry = {value, kundenNr, 1};
  if (++count_ * 2 > table_.size()) Grow();
}

bool ExactDateSet::Contains(int kundenNr, const CDatum& date) const {
  return date.GetStatus() == CDatum::kValid && table_[EntryOf(kundenNr, ValueBits(date))].used != 0;
}

// Linear probing; the table is at most half full, so a free entry is near.
std::size_t ExactDateSet::EntryOf(int kundenNr, std::uint64_t value) const {
  std::size_t at = static_cast<std::size_t>(Hash(kundenNr, value)) & mask_;
  while (table_[at].used != 0 && (table_[at].value != value || table_[at].kundenNr != kundenNr)) {
    at = (at + 1) & mask_;
  }
  return at;
}

void ExactDateSet::Reset(std::size_t size) {
  table_.assign(size, Entry{});
  mask_ = size - 1;
  count_ = 0;
}

void ExactDateSet::Grow() {
  std::vector<Entry> old;
  old.swap(table_);
  Reset(old.size() * 2);
  for (const Entry& entry : old) {
    if (entry.used != 0) {
      table_[EntryOf(entry.kundenNr, entry.value)] = entry;
      ++count_;
    }
  }
}
