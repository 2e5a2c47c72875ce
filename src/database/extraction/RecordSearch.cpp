#include "database/extraction/RecordSearch.h"

#include <algorithm>

namespace record_search {

CStr UpperCase(CStr text) {
  text.MakeUpper();
  return text;
}

std::vector<int> SelectedFields(std::uint64_t mask, int fieldCount) {
  std::vector<int> fields;
  const int last = std::min(fieldCount, 64);
  for (int field = 1; field < last; ++field) {
    if ((mask >> field) & 1U) fields.push_back(field);
  }
  return fields;
}

ConditionChain::ConditionChain(const CExtraktParam& param) {
  for (int k = 1; k < kCount; ++k) {
    opensGroup_[k] = param.GetPriority(k) != param.GetPriority(k - 1);
  }
  for (int k = 0; k < CExtraktParam::kLinkCount; ++k) links_[k] = param.GetLink(k);
}

bool ConditionChain::Combine(bool value, int link, bool r) {
  switch (link) {
    case CExtraktParam::kAnd: return value && r;
    case CExtraktParam::kOr: return value || r;
    default: return value;
  }
}

// Each bracket keeps its value and the link after its last condition so far;
// the brackets are then folded from left to right by those links.
bool ConditionChain::Evaluate(const std::array<bool, kCount>& results) const {
  std::array<bool, kCount> values{};
  std::array<int, kCount> pendingLinks{};
  int group = 0;
  values[0] = results[0];
  for (int k = 1; k < kCount; ++k) {
    pendingLinks[group] = links_[k - 1];
    if (opensGroup_[k]) {
      values[++group] = results[k];
    } else {
      values[group] = Combine(values[group], pendingLinks[group], results[k]);
    }
  }
  bool acc = values[0];
  for (int g = 1; g <= group; ++g) acc = Combine(acc, pendingLinks[g - 1], values[g]);
  return acc;
}

}  // namespace record_search
