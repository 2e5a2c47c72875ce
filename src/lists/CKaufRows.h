#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "CRowIterator.h"
#include "database/slots/CRecordSlot.h"
#include "records/CKaufListe.h"
#include "records/CSortKeys.h"
#include "records/CUmsatz.h"

// The rows of the purchase list: rows that read their sale where the sales'
// slot holds it (CKaufListe::Linked), so that a row is no bigger than its
// sums and dates. They hold while the slot's layout stamp is the one they
// were built at; a change that moves or removes sales changes the stamp, and
// its notice has the list built anew (or marked stale until it is shown).
// Until then every row reads as an empty row, never as another sale or one
// no longer there. The rows at the current row and at the end of the marked
// range are kept as rows of their own (Keep), so that the rebuild finds them
// again by what they held.
class CKaufRows {
 public:
  using value_type = CKaufListe;
  using const_iterator = CRowIterator<CKaufRows>;
  using iterator = const_iterator;

  CKaufRows() = default;
  // Rows reading sales of the slot.
  CKaufRows(const CRecordSlot<CUmsatz>& sales, std::vector<CKaufListe> rows);

  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  // The row while the rows hold, else an empty row.
  const CKaufListe& operator[](std::size_t row) const;
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, static_cast<std::ptrdiff_t>(size())}; }

  // Whether the rows still read the sales they were built from.
  bool IsInStep() const;
  // Takes the slot's layout as the one the rows hold for: after changes that
  // left the sales where they were.
  void Resync();

  // The rows, for moving and removing them.
  std::vector<CKaufListe>& Items() { return rows_; }
  // The rows' storage, emptied, for the next build of the list to fill, so
  // that hundreds of thousands of rows take no new memory. The rows are left
  // empty; the rows kept by Keep stay.
  std::vector<CKaufListe> TakeStorage();

  // Puts the first count rows into the order QuickSortRecords gives them.
  void Sort(int count, const CSortKeys& keys);
  // That order of the first count rows, as SortedRecordOrder gives it; the
  // sales are fetched ahead while the rows' sort codes are taken.
  std::vector<int> SortedOrder(int count, const CSortKeys& keys) const;

  // Keeps rows of their own for the two rows (-1: none), which a later
  // rebuild finds again.
  void Keep(int curRow, int rangeEnd);
  // The row as it was kept, else the row while the rows hold; none outside
  // the rows.
  const CKaufListe* RecordToFind(int row) const;

 private:
  struct Kept {
    int row = -1;
    std::optional<CKaufListe> record;
  };
  void KeepAt(Kept& kept, int row);
  bool IsRow(int row) const { return row >= 0 && row < static_cast<int>(size()); }

  const CRecordSlot<CUmsatz>* slot_ = nullptr;
  std::vector<CKaufListe> rows_;
  unsigned stamp_ = 0;
  Kept kept_[2];
};
