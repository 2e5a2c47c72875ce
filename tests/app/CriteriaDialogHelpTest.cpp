#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>
#include <memory>

#include "DocumentFixture.h"
#include "ModalDriver.h"
#include "app/CBeobachtungszeitraumDialog.h"
#include "app/CDatenFilterDialog.h"
#include "app/CExtraktDialog.h"
#include "app/CSortierDialog.h"
#include "app/CSpaltenLayoutDialog.h"
#include "app/CSuchDialog.h"

namespace {

class CriteriaDialogHelpTest : public DocumentFixture {};

// Without installed help pages, the help button names the dialog's page.
TEST_F(CriteriaDialogHelpTest, EachDialogOpensItsOwnPage) {
  CDatabaseSet set;
  struct Case {
    const char* page;
    std::function<std::unique_ptr<CBasisDialog>()> make;
  };
  const Case cases[] = {
      {"sortierfunktion.htm", [] { return std::make_unique<CSortierDialog>(CSortKeys(1, 0, 0, 1, 1, 1), 0); }},
      {"suchfunktion.htm", [] { return std::make_unique<CSuchDialog>(CSuchParam(), 0); }},
      {"datenfilter.htm", [] { return std::make_unique<CDatenFilterDialog>(CDatFilter(2026)); }},
      {"extrahierfunktion.htm",
       [] { return std::make_unique<CExtraktDialog>(CExtraktDialog::DefaultParams(), 0); }},
      {"beobachtungszeitraum.htm",
       [&set] { return std::make_unique<CBeobachtungszeitraumDialog>(set); }},
      {"spaltenlayout.htm",
       [] { return std::make_unique<CSpaltenLayoutDialog>(0, CColumnLayout(0)); }},
  };
  for (const Case& c : cases) {
    platform.prompts.Reset();
    std::unique_ptr<CBasisDialog> dialog = c.make();
    RunWith(*dialog, [](CBasisDialog* d) { d->HelpButton()->click(); });
    ASSERT_EQ(platform.prompts.Boxes().size(), 1u) << c.page;
    EXPECT_EQ(platform.prompts.Boxes()[0].text,
              CStr("Die Hilfeseite \"") + CStr(c.page) + CStr("\" ist nicht installiert."));
  }
}

}  // namespace
