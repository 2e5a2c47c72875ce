#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "CKaufRows.h"
#include "CRecordView.h"
#include "database/set/CDatabaseSet.h"
#include "database/threads/ParallelChunks.h"
#include "database/slots/RecordKinds.h"
#include "records/CSortKeys.h"
#include "text/CStr.h"
#include "records/RecordTemplates.h"
#include "records/SortThreads.h"

class CColumnLayout;

// Where a list stands: the number of rows in use at the start of its buffer,
// the current row and the other end of the marked range. Either both rows
// are -1, or 0 <= curRow <= rangeEnd < count; the marked rows run from the
// current row to the end.
struct ListState {
  int count = 0;
  int curRow = -1;
  int rangeEnd = -1;

  bool operator==(const ListState&) const = default;
  // True when the state holds a marked range inside the rows of the buffer.
  bool HasMarkedRange(int bufferSize) const {
    return curRow >= 0 && curRow <= rangeEnd && rangeEnd < count && count <= bufferSize;
  }
};

// The operations on the rows of one list, for any of the ten row types: the
// rebuild (fetch, sort, find the current row and marked range again), moving
// and removing the marked rows, and the texts of cells and lines.
namespace list_engine {

// List modes.
inline constexpr int kModeAll = 0;
inline constexpr int kModeSearch = 1;
inline constexpr int kModeExtract = 2;

// The list kind (= record type index) of a row type; -1 for any other type.
template <typename T>
constexpr int GetRecordTypeIndex() {
  if constexpr (requires { T::kRecordType; }) {
    return T::kRecordType;
  } else {
    return -1;
  }
}

// The rows of a list in a mode: all rows under the data filter (mode 0 and
// any unknown mode), the search result (1) or the extraction result (2).
template <typename T>
std::vector<T> FetchRows(const CDatabaseSet& db, int mode, const CSuchParam& search,
                         const CExtraktParam& extract) {
  switch (mode) {
    case kModeSearch: return db.template SearchRecords<T>(search);
    case kModeExtract: return db.template ExtractRecords<T>(extract);
    default: return db.template GetFilteredList<T>();
  }
}

// The same rows as a view of the stored records, none copied.
template <typename T>
CRecordView<T> FetchView(const CDatabaseSet& db, int mode, const CSuchParam& search,
                         const CExtraktParam& extract) {
  const auto& slot = RecordKind<T::kRecordType>::Slot(db);
  switch (mode) {
    case kModeSearch: return {slot, db.template SearchIndexes<T>(search)};
    case kModeExtract: return {slot, db.template ExtractIndexes<T>(extract)};
    default: return {slot, db.template GetFilteredIndexes<T>()};
  }
}

// The purchase rows in a mode, reading their sales where they lie; built in
// the storage given where it has the room (CKaufRows::TakeStorage).
CKaufRows FetchKaufRows(const CDatabaseSet& db, int mode, const CSuchParam& search,
                        const CExtraktParam& extract, std::vector<CKaufListe> storage = {});

// Finds a record again among rows by its field texts: the first row that
// IsEqual to it, as FindRecord gives, but with the record's texts formatted
// once and each row's comparison stopped at its first differing field. A row
// whose number or text fields hold other values than the record's is passed
// over without formatting a text, since those fields show their values.
//
// A finder made from a row of a view also knows the record's slot index.
// Among the rows of a view of the same layout (the same records at the same
// indexes, as after a sort or a fetch without a change of the data) it looks
// there first: the record's row, if it still shows the same texts, or the
// first of the rows equal to it just before it (equal rows sort next to each
// other). Only when the record is not among the rows or changed its texts
// are the rows compared one by one.
template <typename T>
class RecordFinder {
 public:
  explicit RecordFinder(const T& key) : key_(key) {
    const int fields = FieldCount();
    texts_.reserve(static_cast<std::size_t>(std::max(fields - 1, 0)));
    for (int field = 1; field < fields; ++field) {
      texts_.push_back(key.GetFieldText(field));
      if (TextShowsValue(T::FieldDefs()[static_cast<std::size_t>(field)])) valueFields_.push_back(field);
    }
  }
  // The record at a slot index of views of the layout.
  RecordFinder(const T& key, int slotIndex, typename CRecordView<T>::Layout layout)
      : RecordFinder(key) {
    slotIndex_ = slotIndex;
    layout_ = layout;
  }

  // The index of the first of the count rows equal to the record, else -1.
  template <typename Rows>
  int FindIn(const Rows& rows, int count) const {
    count = std::clamp(count, 0, static_cast<int>(rows.size()));
    for (int i = 0; i < count; ++i) {
      if (Matches(rows[i])) return i;
    }
    return -1;
  }
  int FindIn(const CRecordView<T>& rows, int count) const {
    const int row = FindBySlotIndex(rows, count);
    return row >= 0 ? row : FindIn<CRecordView<T>>(rows, count);
  }

  // Whether the row IsEqual the record. Equal texts are what IsEqual asks
  // first; a type that compares more than its texts (the customer's skin
  // and health data) decides then.
  bool Matches(const T& row) const {
    return ValuesMayMatch(row) && TextsEqual(row) && row.IsEqual(key_);
  }

 private:
  static int FieldCount() { return static_cast<int>(T::FieldDefs().size()); }

  // Whether every value of the field shows a text of its own (numbers and
  // texts; not dates, amounts, flags or the record's own fields): then a
  // row with another value shows another text, and its texts need not be
  // formatted to tell it apart.
  template <typename Member>
  static constexpr bool kShowsValue = std::is_same_v<Member, std::int32_t T::*> ||
                                      std::is_same_v<Member, std::int16_t T::*> ||
                                      std::is_same_v<Member, CStr T::*>;
  static bool TextShowsValue(const FieldDef<T>& def) {
    if (def.kind == FieldKind::Custom || def.kind == FieldKind::StatusFlag) return false;
    return std::visit([](auto member) { return kShowsValue<decltype(member)>; }, def.member);
  }

  // False when a field whose text shows its value holds another value than
  // the record's, so the row's texts cannot all be equal to the record's.
  bool ValuesMayMatch(const T& row) const {
    if constexpr (requires { row.MayShowSameTexts(key_); }) {
      if (!row.MayShowSameTexts(key_)) return false;
    }
    for (int field : valueFields_) {
      const FieldDef<T>& def = T::FieldDefs()[static_cast<std::size_t>(field)];
      const bool same = std::visit(
          [&](auto member) {
            if constexpr (kShowsValue<decltype(member)>) {
              return row.*member == key_.*member;
            } else {
              return true;
            }
          },
          def.member);
      if (!same) return false;
    }
    return true;
  }

  bool TextsEqual(const T& row) const {
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      if (row.GetFieldText(static_cast<int>(i) + 1) != texts_[i]) return false;
    }
    return true;
  }

  // The row of the record's slot index among the count rows while the view
  // has the layout it was taken at and the record shows the same texts,
  // moved back over the equal rows before it; else -1.
  int FindBySlotIndex(const CRecordView<T>& rows, int count) const {
    if (slotIndex_ < 0 || !rows.IsInStep() || rows.GetLayout() != layout_) return -1;
    const auto& indexes = rows.Indexes();
    const auto end = indexes.begin() + std::clamp(count, 0, static_cast<int>(indexes.size()));
    const auto found = std::find(indexes.begin(), end, slotIndex_);
    if (found == end) return -1;
    auto row = static_cast<std::size_t>(found - indexes.begin());
    if (!Matches(rows[row])) return -1;
    while (row > 0 && Matches(rows[row - 1])) --row;
    return static_cast<int>(row);
  }

  T key_;
  std::vector<CStr> texts_;
  std::vector<int> valueFields_;  // the fields TextShowsValue takes, ascending
  int slotIndex_ = -1;
  typename CRecordView<T>::Layout layout_;
};

// A finder for the record at the row, or none when the row is -1 (a side
// without a row stays without one) or outside the rows in use.
template <typename T>
std::optional<RecordFinder<T>> FinderAt(const std::vector<T>& rows, int count, int row) {
  if (row < 0 || row >= std::min(count, static_cast<int>(rows.size()))) return std::nullopt;
  return RecordFinder<T>(rows[static_cast<std::size_t>(row)]);
}
// A view finds the record as it kept it (the slot may have changed since),
// first at its slot index while the layout holds.
template <typename T>
std::optional<RecordFinder<T>> FinderAt(const CRecordView<T>& rows, int count, int row) {
  if (row < 0 || row >= std::min(count, static_cast<int>(rows.size()))) return std::nullopt;
  const T* record = rows.RecordToFind(row);
  if (record == nullptr) return std::nullopt;
  return RecordFinder<T>(*record, rows.SlotIndex(row), rows.GetLayout());
}

// The purchase rows find the row as they kept it.
inline std::optional<RecordFinder<CKaufListe>> FinderAt(const CKaufRows& rows, int count, int row) {
  if (row < 0 || row >= std::min(count, static_cast<int>(rows.size()))) return std::nullopt;
  const CKaufListe* record = rows.RecordToFind(row);
  if (record == nullptr) return std::nullopt;
  return RecordFinder<CKaufListe>(*record);
}

// Sorts the first count rows by the keys; a large sort shares its work with
// the shared workers.
template <typename T>
void SortRows(std::vector<T>& rows, int count, const CSortKeys& keys) {
  const SortThreads threads(parallel_chunks::RunParts);
  if (count > 1) QuickSortRecords(rows, 0, count - 1, keys);
}
template <typename T>
void SortRows(CRecordView<T>& rows, int count, const CSortKeys& keys) {
  const SortThreads threads(parallel_chunks::RunParts);
  rows.Sort(count, keys);
}
inline void SortRows(CKaufRows& rows, int count, const CSortKeys& keys) {
  const SortThreads threads(parallel_chunks::RunParts);
  rows.Sort(count, keys);
}

// What moving and removing rows rearranges: the rows themselves, or the
// indexes of a view.
template <typename T>
std::vector<T>& RowItems(std::vector<T>& rows) {
  return rows;
}
template <typename T>
std::vector<int>& RowItems(CRecordView<T>& rows) {
  return rows.Indexes();
}
inline std::vector<CKaufListe>& RowItems(CKaufRows& rows) { return rows.Items(); }

// The marked range completed after a rebuild: a side that was not found
// takes the other one's row, and the current row comes first.
ListState CompleteRange(ListState state);

// The first of the rows equal to the row that stand right before it (equal
// rows sort next to each other); -1 for -1.
template <typename T>
int FirstOfEqualRows(const std::vector<T>& rows, int row) {
  if (row < 0) return -1;
  const RecordFinder<T> finder(rows[static_cast<std::size_t>(row)]);
  while (row > 0 && finder.Matches(rows[static_cast<std::size_t>(row) - 1])) --row;
  return row;
}

// Puts the rows in use into the order (as SortedRecordOrder gives it for the
// first old.count rows) and follows the current row and the end of the
// marked range to where their records land.
template <typename T>
ListState PutKeptRowsInOrder(std::vector<T>& rows, const ListState& old, std::vector<int> order) {
  ListState state;
  state.count = std::clamp(old.count, 0, static_cast<int>(rows.size()));
  const auto landing = [&](int row) {
    if (row < 0 || row >= state.count) return -1;
    return static_cast<int>(std::find(order.begin(), order.end(), row) - order.begin());
  };
  state.curRow = landing(old.curRow);
  state.rangeEnd = landing(old.rangeEnd);
  MoveRecordsIntoOrder(rows, 0, order);
  state.curRow = FirstOfEqualRows(rows, state.curRow);
  state.rangeEnd = FirstOfEqualRows(rows, state.rangeEnd);
  return CompleteRange(state);
}

// Sorts the rows in use of a row buffer kept as it was (no fetch) and
// follows the current row and the end of the marked range to where their
// records land, in the order QuickSortRecords gives; of several equal rows
// the first is taken, as a search by the records' texts finds it.
template <typename T>
ListState SortKeptRows(std::vector<T>& rows, const ListState& old, const CSortKeys& keys) {
  const SortThreads threads(parallel_chunks::RunParts);
  const int count = std::clamp(old.count, 0, static_cast<int>(rows.size()));
  return PutKeptRowsInOrder(rows, old, SortedRecordOrder(rows, 0, count - 1, keys));
}

// The purchase rows sorted as rows kept as they were, while they still read
// their sales; the marks follow the rows themselves.
inline ListState SortKeptRows(CKaufRows& rows, const ListState& old, const CSortKeys& keys) {
  const SortThreads threads(parallel_chunks::RunParts);
  const int count = std::clamp(old.count, 0, static_cast<int>(rows.size()));
  return PutKeptRowsInOrder(rows.Items(), old, rows.SortedOrder(count, keys));
}

// Whether the kept rows can be sorted where they are: rows that no longer
// read their records are found again by the texts kept of them instead.
template <typename T>
bool CanSortKept(const std::vector<T>&) {
  return true;
}
inline bool CanSortKept(const CKaufRows& rows) { return rows.IsInStep(); }

// Rebuilds the rows of a list. Unless keep, the rows are replaced by what
// fetch() returns; with keep they stay as they are (rows removed from the
// list stay out). Then the rows in use are sorted by the keys and the current
// row and the end of the marked range are found again by their records.
template <typename Rows, typename Fetch>
ListState BuildList(Rows& rows, const ListState& old, bool keep, const CSortKeys& keys,
                    Fetch&& fetch) {
  if constexpr (requires { SortKeptRows(rows, old, keys); }) {
    if (keep && CanSortKept(rows)) return SortKeptRows(rows, old, keys);
  }
  const auto current = FinderAt(rows, old.count, old.curRow);
  const auto end = FinderAt(rows, old.count, old.rangeEnd);
  ListState state;
  if (!keep) rows = std::forward<Fetch>(fetch)();
  state.count = keep ? std::clamp(old.count, 0, static_cast<int>(rows.size()))
                     : static_cast<int>(rows.size());
  SortRows(rows, state.count, keys);
  state.curRow = current ? current->FindIn(rows, state.count) : -1;
  state.rangeEnd = end ? end->FindIn(rows, state.count) : -1;
  return CompleteRange(state);
}

// Moves the marked rows so that the first of them lands on the target row
// (limited so that the block stays inside the list); the block stays marked.
// Nothing happens without a current row or when the target is the current row.
template <typename T>
ListState MoveMarkedRows(std::vector<T>& rows, ListState state, int targetRow) {
  if (!state.HasMarkedRange(static_cast<int>(rows.size())) || targetRow == state.curRow) {
    return state;
  }
  const int n = state.rangeEnd - state.curRow + 1;
  targetRow = std::clamp(targetRow, 0, state.count - n);
  const auto row = [&rows](int index) { return rows.begin() + index; };
  if (targetRow < state.curRow) {
    std::rotate(row(targetRow), row(state.curRow), row(state.rangeEnd + 1));
  } else {
    std::rotate(row(state.curRow), row(state.rangeEnd + 1), row(targetRow + n));
  }
  state.curRow = targetRow;
  state.rangeEnd = targetRow + n - 1;
  return state;
}

// Takes the marked rows out of the list (the buffer keeps its size; the rows
// after the block move up). Afterwards the row that followed the block is
// marked, or the new last row, or none in an empty list.
template <typename T>
ListState RemoveMarkedRows(std::vector<T>& rows, ListState state) {
  if (!state.HasMarkedRange(static_cast<int>(rows.size()))) return state;
  RemoveRecordAt(rows, state.count, state.curRow, state.rangeEnd - state.curRow + 1);
  state.curRow = std::min(state.curRow, state.count - 1);
  state.rangeEnd = state.curRow;
  return state;
}

// The text on one line: carriage returns dropped, each line feed shown as "| ".
CStr OneLine(const CStr& text);

// The display text of a field of a row as a cell shows it; empty for a row
// outside the rows in use.
template <typename Rows>
CStr CellText(const Rows& rows, int count, int row, int field) {
  if (row < 0 || row >= std::min(count, static_cast<int>(rows.size()))) return CStr();
  return OneLine(rows[static_cast<std::size_t>(row)].GetFieldText(field));
}

// A copy of a row that holds nothing of the buffer: a row that reads its
// record where it lies reads a copy of its own.
template <typename T>
T OwnCopy(const T& row) {
  if constexpr (requires { row.Detached(); }) {
    return row.Detached();
  } else {
    return row;
  }
}

// A copy of the record of a row; a default record outside the rows in use.
template <typename Rows>
typename Rows::value_type CopyRow(const Rows& rows, int count, int row) {
  if (row < 0 || row >= std::min(count, static_cast<int>(rows.size()))) return {};
  return OwnCopy(rows[static_cast<std::size_t>(row)]);
}

// One line of a list for the text export and the clipboard: the row number
// (row -1: "Zeile") and then the cell text (row -1: the field label) of each
// shown column, separated by tabs and ended by a line feed.
CStr RowText(int kind, const CColumnLayout& layout, int row,
             const std::function<CStr(int field)>& cellText);

// The list kind on a tab of the list register and the tab of a list kind;
// -1 outside 0..9.
int KindOfTab(int tab);
int TabOfKind(int kind);

}  // namespace list_engine
