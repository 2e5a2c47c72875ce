#include "CKaufRows.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "records/RecordTemplates.h"

CKaufRows::CKaufRows(const CRecordSlot<CUmsatz>& sales, std::vector<CKaufListe> rows)
    : slot_(&sales), rows_(std::move(rows)), stamp_(sales.GetLayoutStamp()) {}

const CKaufListe& CKaufRows::operator[](std::size_t row) const {
  static const CKaufListe empty;
  return IsInStep() ? rows_[row] : empty;
}

bool CKaufRows::IsInStep() const { return slot_ != nullptr && slot_->GetLayoutStamp() == stamp_; }

std::vector<CKaufListe> CKaufRows::TakeStorage() {
  rows_.clear();
  return std::exchange(rows_, {});
}

void CKaufRows::Resync() {
  if (slot_ != nullptr) stamp_ = slot_->GetLayoutStamp();
}

namespace {

// How many rows ahead of the row coded its sale is fetched; its texts are
// fetched half as far ahead, once the sale is there.
constexpr std::size_t kSaleAhead = 16;
constexpr std::size_t kTextAhead = kSaleAhead / 2;

// The sale's text a key field of the row shows, else null.
const CStr* SaleText(const CUmsatz& sale, int field) {
  switch (field) {
    case CKaufListe::kFieldVorname: return &sale.GetVorname();
    case CKaufListe::kFieldNachname: return &sale.GetNachname();
    case CKaufListe::kFieldBestellNr: return &sale.GetBestellNr();
    case CKaufListe::kFieldArtikel: return &sale.GetArtikelBezeichnung();
    case CKaufListe::kFieldGruppe: return &sale.GetGruppenBezeichnung();
    default: return nullptr;
  }
}

void PrefetchKeyTexts(const CUmsatz& sale, const CSortKeys& keys) {
  for (int k = 0; k < 3; ++k) {
    if (const CStr* text = SaleText(sale, keys.key[k])) __builtin_prefetch(text->c_str());
  }
}

}  // namespace

void CKaufRows::Sort(int count, const CSortKeys& keys) {
  count = std::clamp(count, 0, static_cast<int>(size()));
  if (count < 2 || !IsInStep()) return;
  std::vector<int> order = SortedOrder(count, keys);
  MoveRecordsIntoOrder(rows_, 0, order);
}

// The steps of SortedRecordOrder: the rows' coded references in row order,
// sorted by the same quicksort, its parts side by side where SortThreads
// lets them.
std::vector<int> CKaufRows::SortedOrder(int count, const CSortKeys& keys) const {
  namespace detail = record_templates_detail;
  const auto n = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(size())));
  using Ref = detail::CodedRecordRef<1, 1, 1>;
  std::vector<Ref> refs;
  refs.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kSaleAhead < n) detail::PrefetchRecord(rows_[i + kSaleAhead].Sale());
    if (i + kTextAhead < n) PrefetchKeyTexts(rows_[i + kTextAhead].Sale(), keys);
    refs.push_back(detail::CodedRefOf<Ref>(rows_[i], static_cast<std::uint32_t>(i), keys));
  }
  detail::QuickSortShared(refs, detail::CodedKeys<CKaufListe, CSortKeys>{rows_.data(), keys});
  std::vector<int> order(n);
  for (std::size_t k = 0; k < n; ++k) order[k] = static_cast<int>(refs[k].index);
  return order;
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
