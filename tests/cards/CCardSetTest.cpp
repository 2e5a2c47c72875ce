#include "cards/CCardSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordBuilders.h"
#include "platform/TestPlatform.h"

namespace {

// A database set in memory; the card sets' writes do not save.
class CardSetTest : public ::testing::Test {
 protected:
  CDatabaseSet& Db() { return db_; }

  // Customers 10000 to 10004 named "Nachname0" to "Nachname4", as a card set
  // in the order of the names backwards: 10004 first.
  CCardSet<CKunde> Customers() {
    for (int i = 0; i < 5; ++i) {
      CKunde kunde = test_records::Kunde(10000 + i);
      kunde.SetNachname(CStr::Format("Nachname%d", i));
      Db().InsertKunde(kunde, false);
    }
    CCardSet<CKunde> cards(Db());
    cards.Assign(Db().GetFilteredIndexes<CKunde>());
    cards.Sort(CSortKeys(5, 0, 0, -1, 1, 1));
    return cards;
  }

  static std::vector<int> Numbers(const CCardSet<CKunde>& cards) {
    std::vector<int> numbers;
    for (int card = 0; card < cards.size(); ++card) numbers.push_back(cards[card].GetKundenNr());
    return numbers;
  }
  static std::vector<double> Units(const CCardSet<CUmsatz>& cards) {
    std::vector<double> units;
    for (int card = 0; card < cards.size(); ++card) units.push_back(cards[card].GetEinheiten());
    return units;
  }

 private:
  TestPlatform platform_;
  CDatabaseSet db_;
};

// The cards keep naming their customers when the card's write moves one
// customer in the slot, removes it, or is refused.
TEST_F(CardSetTest, TheCardsFollowTheirCustomersThroughAWrite) {
  const struct {
    const char* name;
    int card;
    int newNumber;  // 0: the customer is deleted
    bool written;
    std::vector<int> after;
  } cases[] = {
      {"to the end", 3, 10009, true, {10004, 10003, 10002, 10009, 10000}},
      {"to the front", 1, 9000, true, {10004, 9000, 10002, 10001, 10000}},
      {"deleted", 2, 0, true, {10004, 10003, 10001, 10000}},
      {"refused", 3, 10009, false, {10004, 10003, 10002, 10001, 10000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Db().Kunden.Clear();
    CCardSet<CKunde> cards = Customers();
    ASSERT_EQ(Numbers(cards), (std::vector<int>{10004, 10003, 10002, 10001, 10000}));
    const CKunde old = cards[c.card];
    CKunde replacement = old;
    replacement.SetKundenNr(c.newNumber);
    const auto change = cards.PrepareWrite(c.card, c.newNumber != 0 ? &replacement : nullptr);
    if (c.written && c.newNumber != 0) {
      ASSERT_NE(Db().ReplaceKunde(old, replacement, false), 0);
    }
    if (c.written && c.newNumber == 0) {
      ASSERT_NE(Db().DeleteKunde(old, false), 0);
    }
    ASSERT_TRUE(cards.FinishWrite(change, c.written));
    EXPECT_EQ(Numbers(cards), c.after);
  }
}

// Sales with equal keys may change places among themselves whenever the
// sales are sorted again; a card set holding only some of them still names
// the same sales afterwards.
TEST_F(CardSetTest, CardsOfSalesWithEqualKeysFindTheirOwnSalesAgain) {
  const CDatum day(2025, 3, 4);
  for (double units : {1.0, 2.0, 3.0}) {
    Db().InsertUmsatz(test_records::Umsatz({.kundenNr = 10000, .status = 1, .bestellNr = "A",
                                            .kauf = day, .einheiten = units}), false);
  }
  Db().InsertUmsatz(test_records::Umsatz({.kundenNr = 10001, .status = 1, .bestellNr = "B",
                                          .kauf = day, .einheiten = 5}), false);
  std::vector<int> shown;  // the sales of 1, 3 and 5 units
  for (int i = 0; i < Db().Umsaetze.GetCount(); ++i) {
    if (Db().Umsaetze.At(i).GetEinheiten() != 2) shown.push_back(i);
  }
  const struct {
    const char* name;
    double from;
    double to;
    std::vector<double> after;
  } cases[] = {
      {"another sale", 5, 6, {1, 3, 6}},
      {"one of them", 3, 4, {1, 4, 6}},
      {"one of them again", 1, 7, {7, 4, 6}},
  };
  CCardSet<CUmsatz> cards(Db());
  cards.Assign(shown);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int card = 0;
    while (cards[card].GetEinheiten() != c.from) ++card;
    const CUmsatz old = cards[card];
    CUmsatz replacement = old;
    replacement.SetEinheiten(c.to);
    const auto change = cards.PrepareWrite(card, &replacement);
    ASSERT_NE(Db().ReplaceUmsatz(old, replacement, false), 0);
    ASSERT_TRUE(cards.FinishWrite(change, true));
    EXPECT_EQ(Units(cards), c.after);
  }
}

// A card set holding its own record (a new card) takes the saved record and
// loses it with its deletion; the database's records do not matter to it.
TEST_F(CardSetTest, AnOwnRecordTakesTheWrite) {
  CCardSet<CKunde> cards(Db());
  cards.AssignOwn(test_records::Kunde(10007));
  CKunde saved = test_records::Kunde(10008);
  ASSERT_TRUE(cards.FinishWrite(cards.PrepareWrite(0, &saved), false));
  EXPECT_EQ(cards[0].GetKundenNr(), 10007);
  ASSERT_TRUE(cards.FinishWrite(cards.PrepareWrite(0, &saved), true));
  EXPECT_EQ(cards[0].GetKundenNr(), 10008);
  ASSERT_TRUE(cards.FinishWrite(cards.PrepareWrite(0, nullptr), true));
  EXPECT_TRUE(cards.empty());
}

}  // namespace
