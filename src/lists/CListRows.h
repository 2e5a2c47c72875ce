#pragma once

#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

#include "database/RecordKinds.h"
#include "records/RecordType.h"

// The row buffers of the ten lists, one vector of the list's row type per
// list kind (kind = record type index). A buffer holds at least the list's
// row count of rows; the document keeps the counts.
class CListRows {
 public:
  // One vector of rows for each kind, in kind order.
  template <std::size_t... Kinds>
  static auto BuffersOf(std::index_sequence<Kinds...>)
      -> std::tuple<std::vector<record_kinds::RowOf<static_cast<int>(Kinds)>>...>;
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
