#pragma once

#include <algorithm>
#include <vector>

#include "CShortArray.h"
#include "text/CStr.h"
#include "text/CStringArrayEx.h"

// The product-group lists of appointments and target-plan months: group
// numbers in ascending order and, at the same positions, the group names.

// Inserts the number before the first larger one (or at the end) and the name
// at the same position; false, and nothing changes, when the number is already
// in the list. A name list shorter than that position is first filled up with
// empty names, so the two lists stay parallel.
bool InsertGruppeSorted(CShortArray& numbers, CStringArrayEx& names, short number,
                        const CStr& name);

// Removes the first occurrence of the number and the name at its position (when
// the name list reaches that far); false when the number is not in the list.
bool RemoveGruppeFromLists(CShortArray& numbers, CStringArrayEx& names, short number);

// In every record of rows 0..count-1 whose group list holds the old number,
// replaces it by the new number and name, kept in ascending order (the new one
// is not inserted twice). True when any record changed. T offers
// RemoveGruppe(short) and AddGruppe(short, const CStr&).
template <typename T>
bool RenumberGruppeInRecords(std::vector<T>& rows, int count, short oldNumber, short newNumber,
                             const CStr& newName) {
  const int used = std::clamp(count, 0, static_cast<int>(rows.size()));
  bool changed = false;
  for (int i = 0; i < used; ++i) {
    if (!rows[i].RemoveGruppe(oldNumber)) continue;
    rows[i].AddGruppe(newNumber, newName);
    changed = true;
  }
  return changed;
}

// The number of records of rows 0..count-1 whose group list holds the number;
// each record counts once however often the number occurs in it.
template <typename T>
int CountGroupLinks(const std::vector<T>& rows, int count, short gruppenNr) {
  const int used = std::clamp(count, 0, static_cast<int>(rows.size()));
  const auto linked = [gruppenNr](const T& row) {
    const CShortArray& numbers = row.GetGruppenNummern();
    return std::find(numbers.begin(), numbers.end(), gruppenNr) != numbers.end();
  };
  return static_cast<int>(std::count_if(rows.begin(), rows.begin() + used, linked));
}
