#include "GruppenListen.h"

#include <algorithm>
#include <cstddef>

bool InsertGruppeSorted(CShortArray& numbers, CStringArrayEx& names, short number,
                        const CStr& name) {
  if (std::find(numbers.begin(), numbers.end(), number) != numbers.end()) return false;
  const auto at = std::find_if(numbers.begin(), numbers.end(),
                               [number](short present) { return present > number; });
  const std::size_t position = static_cast<std::size_t>(at - numbers.begin());
  numbers.insert(at, number);
  if (names.size() < position) names.resize(position);
  names.insert(names.begin() + static_cast<std::ptrdiff_t>(position), name);
  return true;
}

bool RemoveGruppeFromLists(CShortArray& numbers, CStringArrayEx& names, short number) {
  const auto at = std::find(numbers.begin(), numbers.end(), number);
  if (at == numbers.end()) return false;
  const std::ptrdiff_t position = at - numbers.begin();
  numbers.erase(at);
  if (position < static_cast<std::ptrdiff_t>(names.size())) names.erase(names.begin() + position);
  return true;
}
