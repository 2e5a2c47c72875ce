#include "CKaufRows.h"

#include <algorithm>
#include <utility>

#include "records/RecordTemplates.h"

CKaufRows::CKaufRows(const CRecordSlot<CUmsatz>& sales, std::vector<CKaufListe> rows)
    : slot_(&sales), rows_(std::move(rows)), stamp_(sales.GetLayoutStamp()) {}

const CKaufListe& CKaufRows::operator[](std::size_t row) const {
  static const CKaufListe empty;
  return IsInStep() ? rows_[row] : empty;
}

bool CKaufRows::IsInStep() const { return slot_ != nullptr && slot_->GetLayoutStamp() == stamp_; }

void CKaufRows::Resync() {
  if (slot_ != nullptr) stamp_ = slot_->GetLayoutStamp();
}

void CKaufRows::Sort(int count, const CSortKeys& keys) {
  count = std::clamp(count, 0, static_cast<int>(size()));
  if (count > 1 && IsInStep()) QuickSortRecords(rows_, 0, count - 1, keys);
}

void CKaufRows::Keep(int curRow, int rangeEnd) {
  KeepAt(kept_[0], curRow);
  KeepAt(kept_[1], rangeEnd);
}

// While the rows do not hold, a row kept for the same row stays.
void CKaufRows::KeepAt(Kept& kept, int row) {
  if (!IsInStep() && row >= 0 && kept.row == row) return;
  kept.row = row;
  kept.record.reset();
  if (IsInStep() && IsRow(row)) kept.record = rows_[static_cast<std::size_t>(row)].Detached();
}

const CKaufListe* CKaufRows::RecordToFind(int row) const {
  for (const Kept& kept : kept_) {
    if (kept.record && kept.row == row) return &*kept.record;
  }
  return IsInStep() && IsRow(row) ? &rows_[static_cast<std::size_t>(row)] : nullptr;
}
