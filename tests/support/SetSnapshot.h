#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "database/set/CDatabaseSet.h"

// Every field text of every record in slot order: equal snapshots mean that
// two sets hold the same records with the same derived data.
inline std::vector<std::string> SetSnapshot(CDatabaseSet& set) {
  std::vector<std::string> rows;
  set.ForEachSlot([&rows](auto& slot) {
    using T = std::decay_t<decltype(slot.At(0))>;
    for (int i = 0; i < slot.GetCount(); ++i) {
      std::string row = std::to_string(T::kRecordType) + ":";
      for (int f = 1; f < static_cast<int>(T::FieldDefs().size()); ++f) {
        row += slot.At(i).GetFieldText(f).Bytes() + "|";
      }
      rows.push_back(row);
    }
  });
  return rows;
}
