#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>
#include <memory>

#include "ModalDriver.h"
#include "analysis/CErnaehrungDialog.h"
#include "analysis/CHautAnalyseSheet.h"
#include "analysis/RegisterAnalysis.h"
#include "app/CommandEntries.h"
#include "platform/TestPlatform.h"

TEST(RegisterAnalysis, FillsTheCardsAnalysisEntries) {
  CommandEntries entries;
  RegisterAnalysis(entries);
  EXPECT_TRUE(entries.OpenSkinAnalysis);
  EXPECT_TRUE(entries.OpenNutritionAnalysis);
  EXPECT_TRUE(entries.RunKundenAnalyse);
}

// Without installed help pages, the help button names each dialog's page.
TEST(AnalysisHelp, EachDialogOpensItsOwnPage) {
  TestPlatform platform;
  struct Case {
    const char* page;
    std::function<std::unique_ptr<CBasisDialog>()> make;
  };
  const Case cases[] = {
      {"hautbildanalyse.htm",
       [] { return std::make_unique<CHautAnalyseSheet>(QStringLiteral("Hautbildanalyse")); }},
      {"ernaehrungsanalyse.htm",
       [] { return std::make_unique<CErnaehrungDialog>(CKunde(), CKundeHealthData()); }},
  };
  for (const Case& c : cases) {
    platform.prompts.Reset();
    std::unique_ptr<CBasisDialog> dialog = c.make();
    RunWith(*dialog, [](CBasisDialog* d) { d->HelpButton()->click(); });
    ASSERT_EQ(platform.prompts.Boxes().size(), 1U) << c.page;
    EXPECT_EQ(platform.prompts.Boxes()[0].text,
              CStr("Die Hilfeseite \"") + CStr(c.page) + CStr("\" ist nicht installiert."));
  }
}
