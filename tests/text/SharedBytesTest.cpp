#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "text/CStr.h"
#include "text/SharedBytes.h"

namespace {

// A text with a zero byte and bytes above 127 that the changes below touch.
constexpr char kSample[] = "  \xC4pfel\0Gr\xFC\xDF \n";
constexpr char kAllOfIt[] = " \n\xC4pfel\0Gr\xFC\xDF";
CStr Sample() { return CStr::FromBytes(std::string_view(kSample, sizeof kSample - 1)); }

struct Change {
  const char* name;
  std::function<void(CStr&)> apply;
};

// Every change of a copy leaves the text it was copied from as it was, and
// the copy changes exactly as a text of its own would.
TEST(SharedBytesTest, ChangingACopyLeavesTheOriginal) {
  const std::vector<Change> changes = {
      {"TrimRight", [](CStr& t) { t.TrimRight(); }},
      {"TrimLeft", [](CStr& t) { t.TrimLeft(); }},
      {"Trim", [](CStr& t) { t.Trim(); }},
      {"Trim all", [](CStr& t) { t.Trim(std::string_view(kAllOfIt, sizeof kAllOfIt - 1)); }},
      {"MakeLower", [](CStr& t) { t.MakeLower(); }},
      {"MakeUpper", [](CStr& t) { t.MakeUpper(); }},
      {"append text", [](CStr& t) { t += CStr("x"); }},
      {"append itself", [](CStr& t) { t += t; }},
      {"append char", [](CStr& t) { t += 'y'; }},
      {"Empty", [](CStr& t) { t.Empty(); }},
      {"AssignCopy", [](CStr& t) { t.AssignCopy(CStr("neu")); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    const CStr original = Sample();
    CStr copy = original;
    CStr own = CStr::FromBytes(Sample().Bytes());
    change.apply(copy);
    change.apply(own);
    EXPECT_EQ(original.Bytes(), Sample().Bytes());
    EXPECT_EQ(copy.Bytes(), own.Bytes());
    EXPECT_EQ(copy, own);
    EXPECT_EQ(copy.IsEmpty(), own.Bytes().empty());
  }
}

TEST(SharedBytesTest, CopiesShareTheBytesAndPrivateCopiesDoNot) {
  const CStr original = Sample();
  const CStr copy = original;  // NOLINT(performance-unnecessary-copy-initialization)
  EXPECT_EQ(copy.Bytes().data(), original.Bytes().data());
  const CStr own = CStr::CStr_FromString(original);
  EXPECT_NE(own.Bytes().data(), original.Bytes().data());
  EXPECT_EQ(own, original);
  CStr assigned;
  assigned.AssignCopy(original);
  EXPECT_NE(assigned.Bytes().data(), original.Bytes().data());
  EXPECT_EQ(assigned, original);
}

// Texts that come to nothing are the empty text, whichever way they got there.
TEST(SharedBytesTest, EmptyTextsAreEqualHoweverMade) {
  CStr trimmed("   ");
  trimmed.Trim();
  CStr emptied("abc");
  emptied.Empty();
  for (const CStr& text : {CStr(), CStr(""), CStr::FromBytes(""), trimmed, emptied, CStr() + CStr()}) {
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(text.GetLength(), 0);
    EXPECT_STREQ(text.c_str(), "");
    EXPECT_EQ(text, CStr());
  }
  EXPECT_NE(CStr::FromBytes(std::string(1, '\0')), CStr());
}

TEST(SharedBytesTest, MovedFromIsEmptyAndSelfAssignmentKeeps) {
  SharedBytes bytes(std::string_view("abc"));
  SharedBytes& same = bytes;
  bytes = same;
  EXPECT_EQ(bytes.Get(), "abc");
  bytes = std::move(same);
  EXPECT_EQ(bytes.Get(), "abc");
  SharedBytes taken(std::move(bytes));
  EXPECT_TRUE(bytes.IsEmpty());  // NOLINT(bugprone-use-after-move): moved-from is empty
  EXPECT_EQ(taken.Get(), "abc");
}

// Threads copy, read, change and drop copies of the same texts at once (the
// thread checks of the sanitizers watch this).
TEST(SharedBytesTest, CopiesOnSeveralThreads) {
  const std::vector<CStr> shared = {CStr("Feuchtigkeitscreme Intensiv"), CStr("Serum"), Sample()};
  std::vector<std::thread> threads;
  std::vector<int> mismatches(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&shared, &mismatches, t] {
      for (int i = 0; i < 2000; ++i) {
        CStr copy = shared[static_cast<std::size_t>(i) % shared.size()];
        CStr other = copy;
        if (i % 3 == 0) other.MakeUpper();
        if (copy != shared[static_cast<std::size_t>(i) % shared.size()]) ++mismatches[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int count : mismatches) EXPECT_EQ(count, 0);
  EXPECT_EQ(shared[1].Bytes(), "Serum");
}

}  // namespace
