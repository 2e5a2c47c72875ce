#include "database/derived/StatisticsSnapshot.h"

#include <cstddef>
#include <span>
#include <type_traits>
#include <variant>

#include "database/slots/CDatabaseData.h"
#include "database/threads/ParallelChunks.h"
#include "records/RecordFields.h"

namespace {

// Calls f with each number among the record's statistics fields, in field
// order. Every such number (a count, an amount, a share) fits a double exactly.
template <typename R, typename F>
void ForEachFigure(R& record, F&& f) {
  using Record = std::remove_const_t<R>;
  for (const FieldDef<Record>& def : Record::FieldDefs().subspan(Record::kFirstStatisticsField)) {
    std::visit(
        [&](auto member) {
          if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
            auto& value = record.*member;
            if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(value)>>) f(value);
          }
        },
        def.member);
  }
}

template <typename R>
std::size_t FiguresPerRecord() {
  const R record;
  std::size_t figures = 0;
  ForEachFigure(record, [&](const auto&) { ++figures; });
  return figures;
}

// The slot's records' figures, record after record; the records are taken
// in chunks on several threads when there are many.
template <typename Slot>
std::vector<double> Take(const Slot& slot) {
  using R = std::remove_cvref_t<decltype(slot.At(0))>;
  const std::size_t per = FiguresPerRecord<R>();
  const auto count = static_cast<std::size_t>(slot.GetCount());
  std::vector<double> figures(count * per);
  parallel_chunks::ForEachChunk(count, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      double* out = &figures[i * per];
      ForEachFigure(slot.At(static_cast<int>(i)), [&](const auto& value) { *out++ = value; });
    }
  });
  return figures;
}

template <typename Slot>
void Put(Slot& slot, const std::vector<double>& figures) {
  using R = std::remove_cvref_t<decltype(slot.At(0))>;
  const std::size_t per = FiguresPerRecord<R>();
  const auto count = static_cast<std::size_t>(slot.GetCount());
  parallel_chunks::ForEachChunk(count, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      const double* in = &figures[i * per];
      ForEachFigure(slot.At(static_cast<int>(i)), [&](auto& value) {
        value = static_cast<std::remove_reference_t<decltype(value)>>(*in++);
      });
    }
  });
}

}  // namespace

StatisticsSnapshot::StatisticsSnapshot(const CDatabaseData& set)
    : kunden_(Take(set.Kunden)), produkte_(Take(set.Produkte)), gruppen_(Take(set.Gruppen)) {}

void StatisticsSnapshot::Restore(CDatabaseData& set) const {
  Put(set.Kunden, kunden_);
  Put(set.Produkte, produkte_);
  Put(set.Gruppen, gruppen_);
}
