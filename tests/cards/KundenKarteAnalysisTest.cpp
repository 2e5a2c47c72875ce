#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KundenKarteFixture.h"

namespace {

const char* const kSaveQuestion =
    "Kundendaten speichern ... | Möchten Sie diesen Kundendatensatz jetzt speichern?";

class KundenKarteAnalysisTest : public KundenKarteFixture {
 protected:
  // The analysis as a double: it records the customer it was given and runs
  // the step of the case before it ends on the customer the case names.
  void FakeAnalysis(std::function<CKunde(CDatabaseSet& db)> run) {
    Doc().Entries.RunKundenAnalyse = [this, run](CPelkDoc& doc, QWidget*, const CKunde& kunde) {
      analysed_.push_back(kunde.GetKundenNr());
      return run(doc.Databases);
    };
  }
  std::vector<int> analysed_;
};

}  // namespace

// The button opens the analysis on a stored card only, and never on a new one.
TEST_F(KundenKarteAnalysisTest, ButtonNeedsTheAnalysisAndAStoredCard) {
  AddKunden(2);
  {
    CKundenKarteDialog card(&Doc(), Stored(10000), false);
    RunWith(card,
            [](CKundenKarteDialog* c) { EXPECT_FALSE(IsEnabled(c, "customerAnalysisButton")); });
  }
  FakeAnalysis([](CDatabaseSet& db) { return db.Kunden.GetByNumber(10000); });
  CKundenKarteDialog stored(&Doc(), Stored(10000), false);
  RunWith(stored,
          [](CKundenKarteDialog* c) { EXPECT_TRUE(IsEnabled(c, "customerAnalysisButton")); });
  CKundenKarteDialog fresh(&Doc(), Doc().Databases.Kunden.NewKunde(nullptr, false), true);
  RunWith(fresh,
          [](CKundenKarteDialog* c) { EXPECT_FALSE(IsEnabled(c, "customerAnalysisButton")); });
}

// Afterwards the card shows the customer analysed last when she is stored;
// else the working customer read again, or another card when that one is
// gone too. An unsaved change is saved first, on the user's word.
TEST_F(KundenKarteAnalysisTest, CardFollowsTheAnalysis) {
  struct Case {
    const char* what;
    std::function<CKunde(CDatabaseSet& db)> run;
    int shown;
    const char* nachname;
  };
  const Case cases[] = {
      {"ends on another customer", [](CDatabaseSet& db) { return db.Kunden.GetByNumber(10002); },
       10002, "Nachname2"},
      {"renames the customer and ends on none",
       [](CDatabaseSet& db) {
         CKunde renamed = db.Kunden.GetByNumber(10001);
         renamed.SetNachname("Neu");
         db.ReplaceKunde(db.Kunden.GetByNumber(10001), renamed, false);
         return CKunde();
       },
       10001, "Neu"},
      {"deletes the customer",
       [](CDatabaseSet& db) {
         const CKunde gone = db.Kunden.GetByNumber(10001);
         db.DeleteKunde(gone, false);
         return gone;
       },
       -1, ""},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    analysed_.clear();
    AddKunden(3);
    FakeAnalysis(c.run);
    CKundenKarteDialog card(&Doc(), Stored(10001), false);
    RunWith(card, [&](CKundenKarteDialog* k) {
      Type(k, "townEdit", "Graz");
      Prompts().Script(PromptAnswer::Yes);
      Click(k, "customerAnalysisButton");
      const CKunde shown = k->GetCurrentKunde();
      if (c.shown < 0) {
        EXPECT_NE(shown.GetKundenNr(), 10001) << c.what;
        EXPECT_EQ(k->GetCards().size(), 2U) << c.what;
      } else {
        EXPECT_EQ(shown.GetKundenNr(), c.shown) << c.what;
        EXPECT_EQ(shown.GetNachname(), CStr(c.nachname)) << c.what;
      }
    });
    EXPECT_EQ(analysed_, std::vector<int>{10001}) << c.what;
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kSaveQuestion}) << c.what;
    if (c.shown != -1) {
      EXPECT_EQ(Stored(10001).GetOrt(), CStr("Graz")) << c.what;
    }
  }
}
