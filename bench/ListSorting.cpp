#include "ListSorting.h"

#include <array>

namespace list_sorting {
namespace {

constexpr std::array<const char*, kRecordTypeCount> kNames = {
    "Kunden", "Produkte", "Umsaetze", "Geburtstage", "Gruppen",
    "Kaeufe", "Kinder",   "Termine",  "Urlaube",     "Zielplaene",
};

}  // namespace

const char* ListName(int kind) { return kNames[static_cast<std::size_t>(kind)]; }

CSortKeys DefaultSortKeys(int kind) { return record_kinds::DefaultSortKeys(kind); }

int BuildSortedList(const CDatabaseSet& set, int kind) {
  int count = 0;
  record_kinds::Visit(kind, [&](auto k) {
    auto rows = RecordKind<k.value>::Fetch(set);
    SortRows(rows, RecordKind<k.value>::DefaultSortKeys());
    count = static_cast<int>(rows.size());
  });
  return count;
}

}  // namespace list_sorting
