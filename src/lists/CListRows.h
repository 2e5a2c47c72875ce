#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "CKaufRows.h"
#include "CRecordView.h"
#include "database/slots/RecordKinds.h"
#include "records/RecordType.h"

// The row buffers of the ten lists, one per list kind (kind = record type
// index). A list of stored records is a view of them (CRecordView: the
// records' indexes in their slot); a list whose rows no database holds
// is a vector of its rows (birthdays) or rows that read the records they
// stand for (purchases: CKaufRows). A buffer holds at least
// the list's row count of rows; the document keeps the counts.
class CListRows {
 public:
  // Whether the list of the kind is a view of stored records.
  template <int Kind>
  static constexpr bool kViewed = record_kinds::kStored<Kind>;
  // The buffer type of a kind.
  template <int Kind>
  using BufferOf = std::conditional_t<
      kViewed<Kind>, CRecordView<record_kinds::RowOf<Kind>>,
      std::conditional_t<Kind == kKaufListe, CKaufRows, std::vector<record_kinds::RowOf<Kind>>>>;

  // One buffer for each kind, in kind order.
  template <std::size_t... Kinds>
  static auto BuffersOf(std::index_sequence<Kinds...>)
      -> std::tuple<BufferOf<static_cast<int>(Kinds)>...>;
  using Buffers = decltype(BuffersOf(std::make_index_sequence<kRecordTypeCount>()));

  // The buffer of a kind known at compile time.
  template <int Kind>
  auto& Get() {
    return std::get<Kind>(buffers_);
  }
  template <int Kind>
  const auto& Get() const {
    return std::get<Kind>(buffers_);
  }

  // Calls f with the buffer of the kind; a kind outside 0..9 calls nothing.
  template <typename F>
  void Visit(int kind, F&& f) {
    record_kinds::Visit(kind, [&](auto k) { f(std::get<k.value>(buffers_)); });
  }
  template <typename F>
  void Visit(int kind, F&& f) const {
    record_kinds::Visit(kind, [&](auto k) { f(std::get<k.value>(buffers_)); });
  }

 private:
  Buffers buffers_;
};
