#pragma once

#include <vector>

#include "database/set/CDatabaseSet.h"
#include "records/CSortKeys.h"
#include "records/RecordTemplates.h"

// The ten main lists as the program builds them: the rows under the data
// filter, sorted by the list's default sort keys.
namespace list_sorting {

// The list names, by list kind 0..9 (short, for benchmark names).
const char* ListName(int kind);

// The default sort keys of a list kind 0..9, as a new document sets them.
CSortKeys DefaultSortKeys(int kind);

// Builds the list of a kind under the set's data filter as the document does
// (a view of the stored records where the list is one) and sorts it by the
// kind's default keys; the number of rows.
int BuildSortedList(const CDatabaseSet& set, int kind);

// Sorts rows by the keys.
template <typename T>
void SortRows(std::vector<T>& rows, const CSortKeys& keys) {
  if (rows.size() > 1) QuickSortRecords(rows, 0, static_cast<int>(rows.size()) - 1, keys);
}

}  // namespace list_sorting
