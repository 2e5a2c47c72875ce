#include "lists/CListRebuildBatch.h"

#include <gtest/gtest.h>

#include <optional>

#include "ListDocumentFixture.h"
#include "database/DatabaseFlags.h"

namespace {

using AtEnd = CListRebuildBatch::AtEnd;

// Counts the rebuilds of the shown list by the view updates they end with.
class CListRebuildBatchTest : public ListDocumentFixture {
 protected:
  CListRebuildBatchTest() {
    doc->AddViewListener([this](bool, bool) { ++rebuilds; });
  }

  void Notify() { doc->Databases.NotifyChanged(kDbKunden); }

  int rebuilds = 0;
};

// A change notice fetches the shown list again in its mode and counts the
// filtered rows again.
TEST_F(CListRebuildBatchTest, ANoticeRebuildsTheShownListAndItsCounts) {
  const int before = doc->Lists[kKunde].RowCount;
  ASSERT_EQ(doc->Counts.ListCount(doc->Databases, kKunde), before);
  doc->Databases.Kunden.Insert(list_sample::Kunde(10010, 1, 1, "Anna", "Berger", "Ring 1", "Linz",
                                                  CDatum(1980, 2, 2)));
  rebuilds = 0;
  Notify();
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(doc->ListKind, kKunde);
  EXPECT_EQ(doc->Lists[kKunde].RowCount, before + 1);
  EXPECT_EQ(doc->Counts.ListCount(doc->Databases, kKunde), before + 1);
}

// Inside a batch nothing is rebuilt; at its end the list is rebuilt at most
// once, as the batch says.
TEST_F(CListRebuildBatchTest, ABatchRebuildsAtMostOnceAtItsEnd) {
  const struct {
    const char* name;
    std::optional<AtEnd> atEnd;  // none: no batch
    int notices;
    int rebuilds;
  } cases[] = {
      {"no batch, one notice", std::nullopt, 1, 1},
      {"no batch, two notices", std::nullopt, 2, 2},
      {"if changed, two notices", AtEnd::kRebuildIfChanged, 2, 1},
      {"if changed, no notice", AtEnd::kRebuildIfChanged, 0, 0},
      {"rebuild, no notice", AtEnd::kRebuild, 0, 1},
      {"rebuild, two notices", AtEnd::kRebuild, 2, 1},
      {"keep, two notices", AtEnd::kKeep, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rebuilds = 0;
    {
      std::optional<CListRebuildBatch> batch;
      if (c.atEnd) batch.emplace(*doc, *c.atEnd);
      for (int i = 0; i < c.notices; ++i) Notify();
      if (c.atEnd) {
        EXPECT_EQ(rebuilds, 0);
      }
    }
    EXPECT_EQ(rebuilds, c.rebuilds);
  }
}

// A batch inside another leaves the rebuild to the outer one.
TEST_F(CListRebuildBatchTest, AnInnerBatchLeavesTheRebuildToTheOuterOne) {
  {
    const CListRebuildBatch outer(*doc);
    {
      const CListRebuildBatch keep(*doc, AtEnd::kKeep);
      Notify();
    }
    EXPECT_EQ(rebuilds, 0);
    {
      const CListRebuildBatch inner(*doc);
      Notify();
    }
    EXPECT_EQ(rebuilds, 0);
  }
  EXPECT_EQ(rebuilds, 1);
  {
    const CListRebuildBatch outer(*doc);
    const CListRebuildBatch keep(*doc, AtEnd::kKeep);
    Notify();
  }
  EXPECT_EQ(rebuilds, 1);
}

}  // namespace
