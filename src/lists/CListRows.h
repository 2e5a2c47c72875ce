#pragma once

#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

#include "records/CGebListe.h"
#include "records/CGruppe.h"
#include "records/CKaufListe.h"
#include "records/CKinder.h"
#include "records/CKunde.h"
#include "records/CProdukt.h"
#include "records/CTermin.h"
#include "records/CUmsatz.h"
#include "records/CUrlaub.h"
#include "records/CZielPlan.h"
#include "records/RecordType.h"

// The row buffers of the ten lists, one vector of the list's row type per
// list kind (kind = record type index). A buffer holds at least the list's
// row count of rows; the document keeps the counts.
class CListRows {
 public:
  using Buffers =
      std::tuple<std::vector<CKunde>, std::vector<CProdukt>, std::vector<CUmsatz>,
                 std::vector<CGebListe>, std::vector<CGruppe>, std::vector<CKaufListe>,
                 std::vector<CKinder>, std::vector<CTermin>, std::vector<CUrlaub>,
                 std::vector<CZielPlan>>;
  static_assert(std::tuple_size_v<Buffers> == kRecordTypeCount);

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
    VisitIn(buffers_, kind, f, std::make_index_sequence<kRecordTypeCount>());
  }
  template <typename F>
  void Visit(int kind, F&& f) const {
    VisitIn(buffers_, kind, f, std::make_index_sequence<kRecordTypeCount>());
  }

 private:
  template <typename Tuple, typename F, std::size_t... Kinds>
  static void VisitIn(Tuple& buffers, int kind, F& f, std::index_sequence<Kinds...>) {
    ((kind == static_cast<int>(Kinds) ? (f(std::get<Kinds>(buffers)), true) : false) || ...);
  }

  Buffers buffers_;
};
