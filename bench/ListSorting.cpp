#include "ListSorting.h"

#include <array>

#include "lists/CListRows.h"
#include "lists/ListEngine.h"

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
    using Row = record_kinds::RowOf<k.value>;
    const CSortKeys keys = RecordKind<k.value>::DefaultSortKeys();
    if constexpr (CListRows::kViewed<k.value>) {
      // As the document builds it: a view of the stored records.
      CRecordView<Row> rows =
          list_engine::FetchView<Row>(set, list_engine::kModeAll, CSuchParam(), CExtraktParam());
      count = static_cast<int>(rows.size());
      list_engine::SortRows(rows, count, keys);
    } else if constexpr (k.value == kKaufListe) {
      // As the document builds it: rows reading their sales.
      CKaufRows rows =
          list_engine::FetchKaufRows(set, list_engine::kModeAll, CSuchParam(), CExtraktParam());
      count = static_cast<int>(rows.size());
      list_engine::SortRows(rows, count, keys);
    } else {
      auto rows = RecordKind<k.value>::Fetch(set);
      SortRows(rows, keys);
      count = static_cast<int>(rows.size());
    }
  });
  return count;
}

}  // namespace list_sorting
