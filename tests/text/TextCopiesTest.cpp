#include "text/TextCopies.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

// The copies count as references of their own: they outlive the source and
// the TextCopies, a change to one leaves the others alone, and when the last
// goes the bytes go (a count left too high shows as a leak under the
// sanitizers, one too low as a use after free).
TEST(TextCopies, CopiesInBlocksAreReferencesOfTheirOwn) {
  std::vector<CStr> copies;
  {
    auto first = std::make_unique<CStr>(CStr::FromBytes("Feuchtigkeitscreme für die Nacht"));
    auto second = std::make_unique<CStr>(CStr::FromBytes("Reinigungsmilch mit Kamille"));
    TextCopies blocks;
    // More than a block of each, switching texts now and then.
    for (int i = 0; i < 300; ++i) copies.push_back(blocks.Copy(i % 7 == 0 ? *second : *first));
    copies.push_back(blocks.Copy(CStr()));
    first.reset();
    second.reset();
  }
  EXPECT_EQ(copies[1].Bytes(), "Feuchtigkeitscreme für die Nacht");
  EXPECT_EQ(copies[0].Bytes(), "Reinigungsmilch mit Kamille");
  EXPECT_TRUE(copies.back().IsEmpty());
  copies[1] += 'X';
  EXPECT_EQ(copies[1].Bytes(), "Feuchtigkeitscreme für die NachtX");
  EXPECT_EQ(copies[2].Bytes(), "Feuchtigkeitscreme für die Nacht");
}

// Threads copying the same texts at once, each through its own TextCopies.
TEST(TextCopies, ThreadsCopyTheSameTextsAtOnce) {
  const std::vector<CStr> texts = {CStr::FromBytes("Pflege"), CStr::FromBytes("Duft"),
                                   CStr::FromBytes("Make-up und Farbe für jeden Tag")};
  std::vector<std::vector<CStr>> made(4);
  std::vector<std::thread> threads;
  for (auto& copies : made) {
    threads.emplace_back([&texts, &copies] {
      TextCopies blocks;
      for (int i = 0; i < 1000; ++i) copies.push_back(blocks.Copy(texts[(i / 10) % 3]));
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const auto& copies : made) {
    ASSERT_EQ(copies.size(), 1000u);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(copies[i], texts[(i / 10) % 3]);
  }
}
