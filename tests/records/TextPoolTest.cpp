#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/CArchive.h"
#include "records/TextPool.h"

namespace {

TEST(TextPoolTest, EqualShortTextsShareTheirBytes) {
  TextPool pool;
  const std::string longText(TextPool::kMaxLength + 1, 'x');
  const CStr first = pool.Take("Serum");
  const CStr second = pool.Take(std::string("Serum"));
  const CStr other = pool.Take("Serum ");
  const CStr longFirst = pool.Take(longText);
  const CStr longSecond = pool.Take(longText);
  EXPECT_EQ(first.Bytes().data(), second.Bytes().data());
  EXPECT_NE(first.Bytes().data(), other.Bytes().data());
  EXPECT_EQ(other.Bytes(), "Serum ");
  EXPECT_EQ(longFirst.Bytes(), longText);
  EXPECT_NE(longFirst.Bytes().data(), longSecond.Bytes().data());
  EXPECT_TRUE(pool.Take("").IsEmpty());
}

// The pool keeps every text as it grows past its first size.
TEST(TextPoolTest, ManyTextsStayShared) {
  TextPool pool;
  std::vector<CStr> first;
  for (int i = 0; i < 5000; ++i) first.push_back(pool.Take(std::to_string(i)));
  for (int i = 0; i < 5000; ++i) {
    const CStr again = pool.Take(std::to_string(i));
    ASSERT_EQ(again.Bytes(), std::to_string(i));
    ASSERT_EQ(again.Bytes().data(), first[static_cast<std::size_t>(i)].Bytes().data());
  }
}

// A text given out may be changed like any other: the pool and the texts
// taken from it keep their bytes.
TEST(TextPoolTest, ChangingATakenTextLeavesThePool) {
  TextPool pool;
  CStr changed = pool.Take("Wien");
  changed.MakeUpper();
  EXPECT_EQ(changed.Bytes(), "WIEN");
  EXPECT_EQ(pool.Take("Wien").Bytes(), "Wien");
}

// Texts read while the archive shares them come out as read, equal ones with
// one copy of their bytes, and outlive the archive.
TEST(TextPoolTest, ArchiveSharesEqualTextsOnlyWhenAsked) {
  CArchive out = CArchive::StoreToMemory();
  for (const char* text : {"Graz", "Graz", "", "Linz", "Graz"}) out.WriteString(CStr(text));
  const std::string bytes = out.GetBytes();

  CArchive plain = CArchive::LoadFromBytes(bytes);
  const CStr a = plain.ReadString();
  const CStr b = plain.ReadString();
  EXPECT_EQ(a, b);
  EXPECT_NE(a.Bytes().data(), b.Bytes().data());

  CStr texts[5];
  {
    CArchive shared = CArchive::LoadFromBytes(bytes);
    shared.ShareEqualTexts();
    for (CStr& text : texts) text = shared.ReadString();
  }
  EXPECT_EQ(texts[0].Bytes(), "Graz");
  EXPECT_EQ(texts[0].Bytes().data(), texts[1].Bytes().data());
  EXPECT_EQ(texts[0].Bytes().data(), texts[4].Bytes().data());
  EXPECT_TRUE(texts[2].IsEmpty());
  EXPECT_EQ(texts[3].Bytes(), "Linz");
}

}  // namespace
