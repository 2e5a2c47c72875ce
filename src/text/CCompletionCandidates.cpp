#include "CCompletionCandidates.h"

#include <algorithm>

namespace {

// Byte order of the Windows-1252 texts.
bool ByteLess(const CStr& a, const CStr& b) { return a.Bytes() < b.Bytes(); }

}  // namespace

void CCompletionCandidates::Add(const CStr& text) {
  if (text.IsEmpty()) return;
  ++counts_[text];
  prepared_ = false;
}

void CCompletionCandidates::Prepare() {
  prepared_ = true;
  sorted_.clear();
  sorted_.reserve(counts_.size());
  for (const auto& entry : counts_) sorted_.push_back(entry.first);
  std::sort(sorted_.begin(), sorted_.end(), ByteLess);
  sortedCounts_.clear();
  sortedCounts_.reserve(sorted_.size());
  for (const CStr& text : sorted_) sortedCounts_.push_back(counts_.find(text)->second);
}

CStr CCompletionCandidates::FindCompletion(const CStr& text) {
  if (!prepared_) Prepare();
  const std::string& prefix = text.Bytes();
  auto it = std::lower_bound(sorted_.begin(), sorted_.end(), text, ByteLess);
  const CStr* best = nullptr;
  int bestCount = 0;
  for (; it != sorted_.end() && it->Bytes().compare(0, prefix.size(), prefix) == 0; ++it) {
    const int count = sortedCounts_[static_cast<std::size_t>(it - sorted_.begin())];
    if (count > bestCount) {
      best = &*it;
      bestCount = count;
    }
  }
  return best == nullptr ? CStr() : *best;
}
