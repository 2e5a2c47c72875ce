#include "lists/CListDocument.h"

#include <gtest/gtest.h>

#include "ListDocumentFixture.h"

namespace {

class CListDocumentTest : public ListDocumentFixture {};

TEST_F(CListDocumentTest, ResetListStateClearsTheStateButKeepsTheRows) {
  const std::size_t customers = doc->Rows.Get<kKunde>().size();
  ASSERT_GT(customers, 1u);
  doc->ShowList(kProdukt, CListDocument::kModeAll, false);
  doc->Lists[kKunde].CurRow = 1;
  doc->Lists[kKunde].RangeEnd = 0;

  doc->ResetListState();

  EXPECT_EQ(doc->ListKind, kKunde);
  EXPECT_EQ(doc->ListMode, CListDocument::kModeAll);
  for (int kind = 0; kind < kRecordTypeCount; ++kind) {
    EXPECT_EQ(doc->Lists[kind].RowCount, 0);
    EXPECT_EQ(doc->Lists[kind].CurRow, -1);
    EXPECT_EQ(doc->Lists[kind].RangeEnd, -1);
  }
  EXPECT_EQ(doc->Rows.Get<kKunde>().size(), customers);
}

}  // namespace
