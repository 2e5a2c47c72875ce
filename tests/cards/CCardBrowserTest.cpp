#include "cards/CCardBrowser.h"
#include "cards/CCardSaveProtocol.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RecordBuilders.h"
#include "TempFolder.h"
#include "platform/TestPlatform.h"

namespace {

// Runs the work at once, as the card does under its wait cursor.
const auto kNow = [](auto&& work) { return work(); };

// Customers 10000 to 10004 in a database set saving into a folder of its
// own; the browser's order is by last name backwards: 10004 first.
class CardBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db.SetProgramDir(folder.Str());
    for (int i = 0; i < 5; ++i) db.Kunden.Insert(test_records::Kunde(10000 + i));
  }

  CCardBrowser<CKunde> Browser(bool isNew = false) { return CCardBrowser<CKunde>(db, order, isNew); }
  static std::vector<int> Numbers(const CCardBrowser<CKunde>& browser) {
    std::vector<int> numbers;
    for (int card = 0; card < browser.GetCardCount(); ++card) {
      numbers.push_back(browser.Cards()[card].GetKundenNr());
    }
    return numbers;
  }
  const CKunde& Stored(int number) { return db.Kunden.At(db.Kunden.FindByNumber(number)); }

  TestPlatform platform;
  TempFolder folder{"browser"};
  CDatabaseSet db;
  CSortKeys order{5, 0, 0, -1, 1, 1};
};

const std::vector<int> kAll = {10004, 10003, 10002, 10001, 10000};

}  // namespace

// The first card set: the stored records in the document's order on the
// record, the record alone when it is not stored or new, and a list order
// the document already holds taken as it is.
TEST_F(CardBrowserTest, LoadsTheRecordsOnTheGivenRecord) {
  const std::vector<int> listOrder = {1, 0, 2, 4, 3};
  const struct {
    const char* name;
    int number;
    bool isNew;
    const std::vector<int>* listOrder;
    std::vector<int> cards;
    int current;
    const char* position;
  } cases[] = {
      {"stored", 10002, false, nullptr, kAll, 2, "Karteikarte 3 von 5"},
      {"not stored", 7, false, nullptr, {7}, 0, "Karteikarte 1 von 1"},
      {"new", 10002, true, nullptr, {10002}, 0, "Neue Karteikarte"},
      {"list order", 10004, false, &listOrder, {10001, 10000, 10002, 10004, 10003}, 3,
       "Karteikarte 4 von 5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CCardBrowser<CKunde> browser = Browser(c.isNew);
    browser.Load(test_records::Kunde(c.number), c.listOrder);
    EXPECT_EQ(Numbers(browser), c.cards);
    EXPECT_EQ(browser.GetCurrentCard(), c.current);
    EXPECT_EQ(browser.GetCurrentRecord().GetKundenNr(), c.number);
    EXPECT_EQ(browser.PositionText().ToUtf8(), c.position);
    EXPECT_EQ(browser.Cards().HoldsOwnRecord(), c.cards.size() == 1);
  }
}

// Steps and moves stay inside the card set, an empty one included.
TEST_F(CardBrowserTest, StepsStayInsideTheCards) {
  CCardBrowser<CKunde> browser = Browser();
  browser.Load(Stored(10004), nullptr);
  for (const auto& [from, delta, to] : {std::tuple{0, -1, 0}, std::tuple{0, 1, 1},
                                        std::tuple{4, 1, 4}, std::tuple{2, -7, 0}}) {
    browser.MoveTo(from);
    browser.Step(delta);
    EXPECT_EQ(browser.GetCurrentCard(), to) << from << " by " << delta;
  }
  browser.MoveTo(99);
  EXPECT_EQ(browser.GetCurrentCard(), 4);
  CCardBrowser<CKunde> none = Browser();
  none.Adopt({});
  none.Step(1);
  EXPECT_EQ(none.GetCurrentCard(), 0);
}

// A reload stands on the preferred record, else the fallback, else the
// first card; with no record left it changes nothing.
TEST_F(CardBrowserTest, ReloadsOnThePreferredElseTheFallback) {
  const struct {
    int preferred, fallback, current;
  } cases[] = {{10001, 10003, 3}, {7, 10003, 1}, {7, 8, 0}};
  for (const auto& c : cases) {
    CCardBrowser<CKunde> browser = Browser();
    browser.Load(Stored(10000), nullptr);
    EXPECT_EQ(browser.Reload(test_records::Kunde(c.preferred), test_records::Kunde(c.fallback)),
              CardReload::kDone);
    EXPECT_EQ(browser.GetCurrentCard(), c.current) << c.preferred << ", " << c.fallback;
  }
  CCardBrowser<CKunde> browser = Browser();
  browser.Load(Stored(10002), nullptr);
  db.Kunden.Clear();
  EXPECT_EQ(browser.Reload(CKunde(), CKunde()), CardReload::kNothingLeft);
  EXPECT_EQ(browser.GetCardCount(), 5);
  EXPECT_EQ(browser.GetCurrentCard(), 2);
}

// After a write that was not the browser's, the card set is read again on
// the shown record; while it names its records, nothing happens.
TEST_F(CardBrowserTest, ResyncsAfterAnotherWrite) {
  CCardBrowser<CKunde> browser = Browser();
  browser.Load(Stored(10001), nullptr);
  browser.ShowCurrent();
  EXPECT_EQ(browser.Resync(), CardReload::kNone);
  db.Kunden.Insert(test_records::Kunde(10009));
  EXPECT_EQ(browser.Resync(), CardReload::kDone);
  EXPECT_EQ(Numbers(browser), (std::vector<int>{10009, 10004, 10003, 10002, 10001, 10000}));
  EXPECT_EQ(browser.GetCurrentRecord().GetKundenNr(), 10001);
  EXPECT_EQ(browser.PositionText().ToUtf8(), "Karteikarte 5 von 6");
}

// The deletion asks first; the deleted record's card leaves the set; a
// record no longer stored is reported as vanished and the cards are read
// again.
TEST_F(CardBrowserTest, DeletesTheCurrentRecord) {
  platform.prompts.Script(PromptAnswer::No);
  EXPECT_FALSE(CCardBrowser<CKunde>::AskDelete());
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].text.ToUtf8(), "Möchten Sie diese Kundendaten jetzt löschen?");
  EXPECT_EQ(platform.prompts.Boxes()[0].caption.ToUtf8(), "Kundendaten löschen ...");

  CCardBrowser<CKunde> browser = Browser();
  browser.Load(Stored(10002), nullptr);
  CardWrite result = browser.DeleteCurrent(kNow);
  EXPECT_TRUE(result.written);
  EXPECT_FALSE(result.vanished);
  EXPECT_EQ(result.reload, CardReload::kNone);
  EXPECT_EQ(Numbers(browser), (std::vector<int>{10004, 10003, 10001, 10000}));
  EXPECT_TRUE(folder.Has("pelkkun.dat"));

  browser.MoveTo(0);
  db.Kunden.RemoveAt(db.Kunden.FindByNumber(10004), 1);
  result = browser.DeleteCurrent(kNow);
  EXPECT_FALSE(result.written);
  EXPECT_TRUE(result.vanished);
  EXPECT_EQ(result.reload, CardReload::kDone);
  EXPECT_EQ(Numbers(browser), (std::vector<int>{10003, 10001, 10000}));
}

// A changed record replaces the stored one and its card keeps its place in
// the order, showing the record as stored; a new card's record is stored
// and stays on its card.
TEST_F(CardBrowserTest, SavesTheCurrentCard) {
  CCardBrowser<CKunde> browser = Browser();
  browser.Load(Stored(10003), nullptr);
  CKunde working = browser.ShowCurrent();
  EXPECT_FALSE(browser.IsChanged(working));
  working.SetNachname(CStr("Adam"));
  EXPECT_TRUE(browser.IsChanged(working));
  CardWrite result =
      browser.WriteCurrent(&working, [&] { return browser.StoreWorking(working); });
  EXPECT_TRUE(result.written);
  EXPECT_EQ(result.reload, CardReload::kNone);
  EXPECT_EQ(Stored(10003).GetNachname().ToUtf8(), "Adam");
  EXPECT_EQ(Numbers(browser), kAll);
  EXPECT_EQ(browser.ShowCurrent().GetNachname().ToUtf8(), "Adam");
  EXPECT_TRUE(browser.Cards().IsInStep());

  CCardBrowser<CKunde> fresh = Browser(true);
  const CKunde added = test_records::Kunde(10020);
  fresh.Load(added, nullptr);
  EXPECT_TRUE(fresh.IsChanged(added));
  result = fresh.WriteCurrent(&added, [&] { return fresh.StoreWorking(added); });
  EXPECT_TRUE(result.written);
  EXPECT_GE(db.Kunden.FindByNumber(10020), 0);
  EXPECT_EQ(fresh.GetCardCount(), 1);
  EXPECT_EQ(fresh.GetCurrentRecord().GetKundenNr(), 10020);
}

// Before the card moves on: an unchanged stored card passes, an invalid
// change is refused, a new card saves without a question and a changed
// stored card asks.
TEST_F(CardBrowserTest, SettlesTheWorkingCopyBeforeMovingOn) {
  const struct {
    const char* name;
    bool isNew, changed, valid;
    CardSettle settle;
  } cases[] = {
      {"unchanged", false, false, true, CardSettle::kPass},
      {"unchanged, invalid", false, false, false, CardSettle::kPass},
      {"changed", false, true, true, CardSettle::kAsk},
      {"changed, invalid", false, true, false, CardSettle::kRefuse},
      {"new", true, false, true, CardSettle::kSaveNew},
      {"new, invalid", true, true, false, CardSettle::kRefuse},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CCardBrowser<CKunde> browser = Browser(c.isNew);
    browser.Load(Stored(10002), nullptr);
    CKunde working = browser.ShowCurrent();
    if (c.changed) working.SetNachname(CStr("Adam"));
    EXPECT_EQ(browser.Settle(working, c.valid), c.settle);
  }
}

// The save question and its caption of the cards over records of the type.
template <typename T>
std::pair<std::string, std::string> SaveTexts() {
  return {CCardBrowser<T>::SaveQuestion().ToUtf8(), CCardBrowser<T>::SaveCaption().ToUtf8()};
}

// "Abbrechen" stops the step that asked, "Nein" drops the changes and goes
// on, "Ja" saves; the question names the card's records.
TEST(CardSaveQuestion, TheAnswerDecidesAndTheTextNamesTheRecords) {
  EXPECT_EQ(AfterSaveQuestion(PromptAnswer::Cancel), CardSaveAnswer::kStop);
  EXPECT_EQ(AfterSaveQuestion(PromptAnswer::No), CardSaveAnswer::kDiscard);
  EXPECT_EQ(AfterSaveQuestion(PromptAnswer::Yes), CardSaveAnswer::kSave);
  using Texts = std::pair<std::string, std::string>;
  EXPECT_EQ(SaveTexts<CKunde>(), Texts("Möchten Sie diesen Kundendatensatz jetzt speichern?",
                                       "Kundendaten speichern ..."));
  EXPECT_EQ(SaveTexts<CProdukt>(), Texts("Möchten Sie diesen Produktdatensatz jetzt speichern?",
                                         "Produktdaten speichern ..."));
  EXPECT_EQ(SaveTexts<CUmsatz>(), Texts("Möchten Sie diesen Umsatzdatensatz jetzt speichern?",
                                        "Umsatzdaten speichern ..."));
  EXPECT_EQ(SaveTexts<CGruppe>(),
            Texts("Möchten Sie diesen Produktgruppendatensatz jetzt speichern?",
                  "Produktgruppendaten speichern ..."));
}

// A new card open alone becomes a stored card once its record is stored;
// one opened over another card closes and stays new.
TEST(CardPosition, ASavedNewCardStaysOpenOnlyWhenAlone) {
  for (const auto& [openCards, keep] :
       {std::pair{1, true}, std::pair{2, false}, std::pair{3, false}}) {
    CCardPosition position(true);
    EXPECT_EQ(position.KeepNewCardOpen(openCards), keep) << openCards;
    EXPECT_EQ(position.IsNewCard(), !keep) << openCards;
  }
}

// A new sale starts empty on today, as a copy of the shown sale, or as the
// continued entry: the shown sale's customer and day with one unit of no
// product yet.
TEST(CardRecords, ANewSaleStartsFromItsMode) {
  TestPlatform platform;
  const CDatabaseSet db;
  CUmsatz shown = test_records::FilledSale();
  shown.SetBetragErhalten(false);
  const struct {
    int mode;
    int kundenNr;
    CDatum bought;
    const char* bestellNr;
    double units;
    bool received;
  } cases[] = {
      {card_new::kEmpty, 0, CDatum(2026, 1, 15), "", 1, true},
      {card_new::kCopy, shown.GetKundenNr(), shown.GetKaufDatum(), "A-1234", 3, false},
      {card_new::kContinued, shown.GetKundenNr(), shown.GetKaufDatum(), "", 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    const CUmsatz sale = card_records::NewRecord(db, c.mode, shown);
    EXPECT_EQ(sale.GetKundenNr(), c.kundenNr);
    EXPECT_EQ(sale.GetKaufDatum().GetDatePart(), c.bought.GetDatePart());
    EXPECT_EQ(sale.GetBestellNr().ToUtf8(), c.bestellNr);
    EXPECT_EQ(sale.GetEinheiten(), c.units);
    EXPECT_EQ(sale.GetBetragErhalten(), c.received);
  }
}

// A new product or group starts empty with the new status, or as a copy of
// the shown one under a free number.
TEST(CardRecords, ANewProductOrGroupIsEmptyOrACopyUnderAFreeNumber) {
  TestPlatform platform;
  CDatabaseSet db;
  CProdukt produkt;
  produkt.SetBestellNr(CStr("101100"));
  produkt.SetBezeichnung(CStr("Tagescreme"));
  produkt.SetStatus(2);
  db.Produkte.Insert(produkt);
  CGruppe gruppe;
  gruppe.SetGruppenNr(1);
  gruppe.SetName(CStr("Pflege"));
  gruppe.SetStatus(2);
  db.Gruppen.Insert(gruppe);

  const CProdukt emptyProdukt = card_records::NewRecord(db, card_new::kEmpty, produkt);
  EXPECT_EQ(emptyProdukt.GetBezeichnung().ToUtf8(), "");
  EXPECT_EQ(emptyProdukt.GetStatus(), CProduktArray::kNewProduktStatus);
  const CProdukt copiedProdukt = card_records::NewRecord(db, card_new::kCopy, produkt);
  EXPECT_EQ(copiedProdukt.GetBezeichnung().ToUtf8(), "Tagescreme");
  EXPECT_NE(copiedProdukt.GetBestellNr().ToUtf8(), "101100");
  EXPECT_LT(db.Produkte.FindByNumber(copiedProdukt.GetBestellNr()), 0);

  const CGruppe emptyGruppe = card_records::NewRecord(db, card_new::kEmpty, gruppe);
  EXPECT_EQ(emptyGruppe.GetName().ToUtf8(), "");
  EXPECT_EQ(emptyGruppe.GetStatus(), CGruppeArray::kNewGruppeStatus);
  const CGruppe copiedGruppe = card_records::NewRecord(db, card_new::kCopy, gruppe);
  EXPECT_EQ(copiedGruppe.GetName().ToUtf8(), "Pflege");
  EXPECT_EQ(copiedGruppe.GetGruppenNr(), 2);
  EXPECT_EQ(emptyGruppe.GetGruppenNr(), 2);
}

// The card controls' "modified": the working copy differs from the record
// the card shows; a new card as it started does not, though it is unsaved.
TEST_F(CardBrowserTest, TheWorkingCopyDiffersFromTheShownRecordOnlyWhenEdited) {
  struct Case {
    const char* what;
    bool isNew;
    bool edited;
    bool differs;
    bool changed;
  };
  const Case cases[] = {
      {"stored as shown", false, false, false, false},
      {"stored, edited", false, true, true, true},
      {"new as started", true, false, false, true},
      {"new, edited", true, true, true, true},
  };
  for (const Case& c : cases) {
    CCardBrowser<CKunde> browser = Browser(c.isNew);
    browser.Load(c.isNew ? test_records::Kunde(10020) : Stored(10003), nullptr);
    CKunde working = browser.ShowCurrent();
    if (c.edited) working.SetNachname(CStr("Adam"));
    EXPECT_EQ(browser.DiffersFromShown(working), c.differs) << c.what;
    EXPECT_EQ(browser.IsChanged(working), c.changed) << c.what;
  }
}

namespace {

const char* const kQuestion =
    "Kundendaten speichern ... | Möchten Sie diesen Kundendatensatz jetzt speichern?";
const char* const kVanished =
    "Kundendaten speichern ... | Der Datensatz wurde in der Datenbank nicht mehr gefunden!\n"
    "Die Karteikarten werden neu geladen.";

// A card's hooks that note what the protocol asked of them, in order; the
// write is the plain store of the card browser.
class RecordingHooks : public CCardSaveHooks<CKunde> {
 public:
  explicit RecordingHooks(CCardBrowser<CKunde>& browser) : browser_(&browser) {}

  void RefuseIncomplete() override { log.push_back("refuse"); }
  void ShowRecord() override { log.push_back("show " + Text(browser_->ShowCurrent())); }
  bool Write(const CKunde& working) override {
    log.push_back("write");
    return browser_->StoreWorking(working);
  }
  void FollowReload(CardReload reload) override {
    if (reload != CardReload::kNone) log.push_back("follow");
  }
  void Reread(const CKunde& preferred, const CKunde& fallback) override {
    browser_->Reload(preferred, fallback);
    log.push_back("reread on " + Text(browser_->GetCurrentRecord()));
  }
  void Close() override { log.push_back("close"); }
  int OpenCardCount() const override { return openCards; }

  static std::string Text(const CKunde& kunde) { return kunde.GetNachname().ToUtf8(); }

  std::vector<std::string> log;
  int openCards = 1;

 private:
  CCardBrowser<CKunde>* browser_;
};

// The card browser's customers with a card on one of them that runs the
// save protocol with the recording hooks.
class CardSaveProtocolTest : public CardBrowserTest {
 protected:
  // The browser on the stored customer, or on a new card with the new one.
  void Open(int number, bool isNew) {
    browser = Browser(isNew);
    browser.Load(isNew ? test_records::Kunde(number) : Stored(number), nullptr);
    working = browser.ShowCurrent();
  }
  CardSaveOutcome Run(bool valid = true) {
    CCardSaveProtocol<CKunde> protocol(browser, hooks);
    return protocol.Run(working, valid);
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : platform.prompts.Boxes()) {
      texts.push_back(box.caption.ToUtf8() + " | " + box.text.ToUtf8());
    }
    return texts;
  }

  CCardBrowser<CKunde> browser = Browser();
  RecordingHooks hooks{browser};
  CKunde working;
};

using Log = std::vector<std::string>;
using Texts = std::vector<std::string>;

}  // namespace

// The paths of a stored card: unchanged it passes; an invalid change is
// refused without a question; a change asks, and "Ja" saves and shows the
// saved record, "Nein" shows the stored record again and goes on,
// "Abbrechen" stops with the edits kept.
TEST_F(CardSaveProtocolTest, AStoredCardPassesIsRefusedOrAsks) {
  const struct {
    const char* name;
    bool edited;
    bool valid;
    PromptAnswer answer;  // scripted only when the card asks
    CardSaveOutcome outcome;
    Log log;
    Texts boxes;
    const char* stored;
  } cases[] = {
      {"unchanged", false, true, PromptAnswer::Yes, CardSaveOutcome::kPassed, {}, {}, "Kunde 10003"},
      {"unchanged, invalid", false, false, PromptAnswer::Yes, CardSaveOutcome::kPassed, {}, {},
       "Kunde 10003"},
      {"invalid", true, false, PromptAnswer::Yes, CardSaveOutcome::kRefused, {"refuse"}, {},
       "Kunde 10003"},
      {"Ja", true, true, PromptAnswer::Yes, CardSaveOutcome::kSaved, {"write", "show Adam"},
       {kQuestion}, "Adam"},
      {"Nein", true, true, PromptAnswer::No, CardSaveOutcome::kDiscarded, {"show Kunde 10003"},
       {kQuestion}, "Kunde 10003"},
      {"Abbrechen", true, true, PromptAnswer::Cancel, CardSaveOutcome::kStopped, {}, {kQuestion},
       "Kunde 10003"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform.prompts.Reset();
    hooks.log.clear();
    db.Kunden.ReplaceAt(db.Kunden.FindByNumber(10003), test_records::Kunde(10003));
    Open(10003, false);
    if (c.edited) working.SetNachname(CStr("Adam"));
    if (!c.boxes.empty()) platform.prompts.Script(c.answer);
    const CardSaveOutcome outcome = Run(c.valid);
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(GoesOn(outcome), outcome != CardSaveOutcome::kRefused &&
                                   outcome != CardSaveOutcome::kStopped);
    EXPECT_EQ(hooks.log, c.log);
    EXPECT_EQ(BoxTexts(), c.boxes);
    EXPECT_EQ(Stored(10003).GetNachname().ToUtf8(), c.stored);
    EXPECT_EQ(browser.GetCurrentRecord().GetNachname().ToUtf8(), c.stored);
    EXPECT_EQ(platform.prompts.Pending(), 0);
  }
}

// A new card saves without a question; open alone it stays open as a
// stored card on its record among the others, opened over another card it
// closes. An invalid new card is refused and nothing is stored.
TEST_F(CardSaveProtocolTest, ANewCardSavesAndStaysOpenOnlyWhenAlone) {
  const struct {
    const char* name;
    bool valid;
    int openCards;
    CardSaveOutcome outcome;
    Log log;
    bool stillNew;
    int cards;
  } cases[] = {
      {"alone", true, 1, CardSaveOutcome::kSaved,
       {"write", "show Kunde 10020", "reread on Kunde 10020"}, false, 6},
      {"over another card", true, 2, CardSaveOutcome::kSaved,
       {"write", "show Kunde 10020", "close"}, true, 1},
      {"invalid", false, 1, CardSaveOutcome::kRefused, {"refuse"}, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (const int added = db.Kunden.FindByNumber(10020); added >= 0) db.Kunden.RemoveAt(added, 1);
    hooks.log.clear();
    hooks.openCards = c.openCards;
    Open(10020, true);
    EXPECT_EQ(Run(c.valid), c.outcome);
    EXPECT_EQ(hooks.log, c.log);
    EXPECT_TRUE(platform.prompts.Boxes().empty());
    EXPECT_EQ(browser.IsNewCard(), c.stillNew);
    EXPECT_EQ(browser.GetCardCount(), c.cards);
    EXPECT_EQ(db.Kunden.FindByNumber(10020) >= 0, c.outcome == CardSaveOutcome::kSaved);
  }
}

// A record that is no longer stored when "Ja" saves it is not saved over:
// nothing is written, the card says so under the save caption and reads
// its cards again (on the first, the key being stored no more).
TEST_F(CardSaveProtocolTest, AVanishedRecordIsReportedBeforeAnythingIsWritten) {
  Open(10002, false);
  working.SetNachname(CStr("Adam"));
  db.Kunden.RemoveAt(db.Kunden.FindByNumber(10002), 1);
  platform.prompts.Script(PromptAnswer::Yes);
  EXPECT_EQ(Run(), CardSaveOutcome::kVanished);
  EXPECT_EQ(hooks.log, Log{"reread on Kunde 10004"});
  EXPECT_EQ(BoxTexts(), (Texts{kQuestion, kVanished}));
  EXPECT_EQ(platform.prompts.Boxes()[1].icon, PromptIcon::Error);
  EXPECT_EQ(db.Kunden.GetCount(), 4);
  EXPECT_EQ(db.Kunden.FindByNumber(10002), -1);
  EXPECT_EQ(browser.GetCardCount(), 4);
  EXPECT_FALSE(folder.Has("pelkkun.dat"));
}

// A write the databases refuse keeps the edits on the card, still to be
// saved; a write while the cards no longer name their records reads them
// anew, on the saved record.
TEST_F(CardSaveProtocolTest, ARefusedWriteKeepsTheEditsAndAnOutOfStepOneReloads) {
  Open(10003, false);
  working.SetNachname(CStr("Adam"));
  db.SetProgramDir((folder.Path() / "fehlt").string());
  platform.prompts.Script(PromptAnswer::Yes);
  EXPECT_EQ(Run(), CardSaveOutcome::kNotWritten);
  EXPECT_EQ(hooks.log, Log{"write"});
  EXPECT_EQ(BoxTexts().front(), kQuestion);
  EXPECT_TRUE(browser.IsChanged(working));

  db.SetProgramDir(folder.Str());
  db.Kunden.Insert(test_records::Kunde(10009));
  hooks.log.clear();
  platform.prompts.Script(PromptAnswer::Yes);
  EXPECT_EQ(Run(), CardSaveOutcome::kSaved);
  EXPECT_EQ(hooks.log, (Log{"write", "follow", "show Adam"}));
  EXPECT_EQ(browser.GetCardCount(), 6);
  EXPECT_EQ(Stored(10003).GetNachname().ToUtf8(), "Adam");
}

// The sale a card shows is still stored while a stored sale has its stored
// fields; the fields every save refills (such as the product and group names)
// do not count.
TEST(CardRecords, ASaleIsStoredByItsStoredFields) {
  TestPlatform platform;
  CDatabaseSet db;
  const CUmsatz stored = test_records::FilledSale();
  db.Umsaetze.Insert(stored);
  CUmsatz renamed = stored;
  renamed.SetArtikelBezeichnung(CStr("Nachtcreme"));
  renamed.SetGruppenBezeichnung(CStr("Reinigung"));
  CUmsatz otherUnits = stored;
  otherUnits.SetEinheiten(4);
  CUmsatz otherRemark = stored;
  otherRemark.SetBemerkungen(CStr("offen"));
  EXPECT_TRUE(card_records::IsStored(db, stored));
  EXPECT_TRUE(card_records::IsStored(db, renamed));
  EXPECT_FALSE(card_records::IsStored(db, otherUnits));
  EXPECT_FALSE(card_records::IsStored(db, otherRemark));
}
