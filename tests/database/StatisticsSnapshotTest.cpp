#include "database/derived/StatisticsSnapshot.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "database/slots/CDatabaseData.h"
#include "database/threads/ParallelChunks.h"
#include "platform/TestPlatform.h"
#include "records/RecordFields.h"

namespace {

// Gives every number among the record's fields a value of its own, the
// statistics and everything before them alike.
template <typename R>
R Numbered(int seed) {
  R record;
  double next = seed;
  for (const FieldDef<R>& def : R::FieldDefs()) {
    std::visit(
        [&](auto member) {
          if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
            auto& value = record.*member;
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_arithmetic_v<Value>) value = static_cast<Value>(next += 1.25);
          }
        },
        def.member);
  }
  return record;
}

template <typename Slot>
void FillNumbered(Slot& slot, int count) {
  using R = std::remove_cvref_t<decltype(slot.At(0))>;
  std::vector<R> block;
  for (int i = 0; i < count; ++i) block.push_back(Numbered<R>(i % 40));
  slot.Adopt(std::move(block), count);
}

// Every field's text of every record, one string per record.
template <typename Slot>
std::vector<std::string> Texts(const Slot& slot) {
  using R = std::remove_cvref_t<decltype(slot.At(0))>;
  std::vector<std::string> texts;
  for (int i = 0; i < slot.GetCount(); ++i) {
    std::string text;
    for (int field = 1; field < R::kFieldCount; ++field) {
      text += slot.At(i).GetFieldText(field).ToUtf8() + "|";
    }
    texts.push_back(text);
  }
  return texts;
}

template <typename Slot>
void ClearStatistics(Slot& slot) {
  for (int i = 0; i < slot.GetCount(); ++i) slot.At(i).ClearStatistics();
}

// Whatever a statistics run clears comes back as it was, exactly, on one
// thread and in chunks on several.
TEST(StatisticsSnapshot, PutsBackEveryFigureTheStatisticsClear) {
  const TestPlatform platform;
  for (const int threads : {1, 3}) {
    parallel_chunks::SetLimits(threads, 2);
    CDatabaseData set;
    FillNumbered(set.Kunden, 7);
    FillNumbered(set.Produkte, 5);
    FillNumbered(set.Gruppen, 3);
    const auto kunden = Texts(set.Kunden);
    const auto produkte = Texts(set.Produkte);
    const auto gruppen = Texts(set.Gruppen);

    const StatisticsSnapshot snapshot(set);
    ClearStatistics(set.Kunden);
    ClearStatistics(set.Produkte);
    ClearStatistics(set.Gruppen);
    ASSERT_NE(Texts(set.Kunden), kunden);
    ASSERT_NE(Texts(set.Produkte), produkte);
    ASSERT_NE(Texts(set.Gruppen), gruppen);
    snapshot.Restore(set);

    EXPECT_EQ(Texts(set.Kunden), kunden) << threads;
    EXPECT_EQ(Texts(set.Produkte), produkte) << threads;
    EXPECT_EQ(Texts(set.Gruppen), gruppen) << threads;
  }
  parallel_chunks::SetLimits(0, 0);
}

}  // namespace
