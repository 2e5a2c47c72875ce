#include <gtest/gtest.h>

#include "analysis/RegisterAnalysis.h"
#include "app/CommandEntries.h"

TEST(RegisterAnalysis, FillsTheCardsAnalysisEntries) {
  CommandEntries entries;
  RegisterAnalysis(entries);
  EXPECT_TRUE(entries.OpenSkinAnalysis);
  EXPECT_TRUE(entries.OpenNutritionAnalysis);
}
