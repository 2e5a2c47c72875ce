#include "CodeRanks.h"

#include <algorithm>

namespace {

bool SameCode(const CodeRanks::Code& a, const CodeRanks::Code& b) {
  return a.high == b.high && a.low == b.low;
}

bool Earlier(const CodeRanks::Code& a, const CodeRanks::Code& b) {
  return a.high != b.high ? a.high < b.high : a.low < b.low;
}

}  // namespace

// Open addressing in a table of a power of two entries, at most half used.
std::size_t CodeRanks::SlotOf(const Code& code) const {
  const std::size_t mask = table_.size() - 1;
  const std::uint64_t mixed = (code.high * 0x9E3779B97F4A7C15ULL) ^ (code.low * 0xC2B2AE3D27D4EB4FULL);
  std::size_t slot = static_cast<std::size_t>(mixed ^ (mixed >> 29)) & mask;
  while (table_[slot].used && !SameCode(table_[slot].code, code)) slot = (slot + 1) & mask;
  return slot;
}

void CodeRanks::Grow() {
  std::vector<Entry> old(table_.size() * 2);
  old.swap(table_);
  for (const Entry& entry : old) {
    if (entry.used) table_[SlotOf(entry.code)] = entry;
  }
}

void CodeRanks::Add(const Code& code) {
  Entry& entry = table_[SlotOf(code)];
  if (entry.used) return;
  entry = {code, 0, true};
  if (++used_ * 2 > table_.size()) Grow();
}

void CodeRanks::Fix() {
  std::vector<Entry*> distinct;
  distinct.reserve(used_);
  for (Entry& entry : table_) {
    if (entry.used) distinct.push_back(&entry);
  }
  std::sort(distinct.begin(), distinct.end(),
            [](const Entry* a, const Entry* b) { return Earlier(a->code, b->code); });
  for (std::size_t rank = 0; rank < distinct.size(); ++rank) distinct[rank]->rank = rank;
}

std::uint64_t CodeRanks::RankOf(const Code& code) const { return table_[SlotOf(code)].rank; }
