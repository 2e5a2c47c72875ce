#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <functional>

#include "ProduktKartenFixture.h"
#include "RecordBuilders.h"
#include "app/CAuswahlDialog.h"
#include "cards/CKundenKarteDialog.h"
#include "cards/CTerminServiceDialog.h"
#include "cards/CUmsatzKarteDialog.h"
#include "cards/RegisterCards.h"
#include "ui/CSortListCtrl.h"
#include "database/orders/CBestellung.h"

namespace {

using U = CUmsatzKarteDialog;
using K = CKarteikarteDialog;
using test_records::Produkt;

// Products A and B (price 10, 30 days, 10 demo units each), customers 10042
// and 10009, and one sale of 3 units of A to 10042.
class UmsatzKarteTest : public ProduktKartenFixture {
 protected:
  void SetUp() override {
    ProduktKartenFixture::SetUp();
    CDatabaseSet& db = Doc().Databases;
    for (const char* nr : {"A", "B"}) {
      CProdukt p = Produkt(kAktivGruppe1, {.bestellNr = nr,
                                           .bezeichnung = CStr("Artikel ") + CStr(nr)});
      p.SetVerkaufspreis(10);
      p.SetVerbrauchsdauer(30);
      p.SetDemoStock(10, true);
      db.InsertRecord(db.Produkte, p, false, kDbProdukte);
    }
    for (int nr : {10009, 10042}) {
      db.InsertRecord(db.Kunden, test_records::Kunde(nr), false, kDbKunden);
    }
    db.InsertRecord(db.Umsaetze, StoredSale(), false, kDbUmsaetze);
    Prompts().Reset();
  }

  static CUmsatz StoredSale() {
    CUmsatz sale = test_records::Umsatz({.kundenNr = 10042, .status = 1, .bestellNr = "A",
                                         .kauf = CDatum(2025, 2, 3), .einheiten = 3});
    sale.SetVerkaufsPreis(10);
    sale.SetGesamtBetrag(30);
    sale.SetVerbrauchsDauer(30);
    return sale;
  }
  double Stock(const char* nr) {
    return Doc().Databases.Produkte.GetByNumber(CStr(nr)).GetDemoEinheiten();
  }
  const CUmsatz& SaleAt(int i) { return Doc().Databases.Umsaetze.At(i); }
  static void ChooseProduct(const U* card, const char* nr) {
    QComboBox* combo = RequiredChild<QComboBox>(card, "orderNumberCombo");
    combo->setCurrentIndex(combo->findText(QString::fromLatin1(nr)));
  }
};

// How each way of saving a sale moves the demo stock of A and B.
TEST_F(UmsatzKarteTest, SavingKeepsTheDemoStockInStep) {
  struct Case {
    const char* name;
    bool isNew;
    std::vector<PromptAnswer> answers;
    std::function<void(U*)> edit;
    double stockA;
    double stockB;
    int questions;
    double savedUnits;
  };
  const Case cases[] = {
      {"new sale of 3", true, {}, [](U*) {}, 7, 10, 0, 3},
      {"3 to 5 units, OK", false, {PromptAnswer::Yes, PromptAnswer::Ok},
       [](U* d) { SetText(d, "unitsEdit", "5"); }, 8, 10, 2, 5},
      {"3 to 5 units, Cancel", false, {PromptAnswer::Yes, PromptAnswer::Cancel},
       [](U* d) { SetText(d, "unitsEdit", "5"); }, 10, 10, 2, 5},
      {"product A to B, OK", false, {PromptAnswer::Yes, PromptAnswer::Ok},
       [](U* d) { ChooseProduct(d, "B"); }, 13, 7, 2, 3},
      {"remark only", false, {PromptAnswer::Yes},
       [](U* d) { SetText(d, "remarksEdit", "bar"); }, 10, 10, 1, 3},
  };
  CDatabaseSet& db = Doc().Databases;
  for (const Case& c : cases) {
    // Each case starts from the stored sale (none for a new one) and full stock.
    while (db.Umsaetze.GetCount() > 0) db.DeleteUmsatz(CUmsatz(db.Umsaetze.At(0)), false);
    if (!c.isNew) db.InsertRecord(db.Umsaetze, StoredSale(), false, kDbUmsaetze);
    for (int i = 0; i < db.Produkte.GetCount(); ++i) db.Produkte.At(i).SetDemoStock(10, true);
    Prompts().Reset();
    for (PromptAnswer a : c.answers) Prompts().Script(a);
    U card(&Doc(), StoredSale(), c.isNew);
    RunWith(card, [&](U* d) {
      c.edit(d);
      EXPECT_TRUE(d->QuerySave()) << c.name;
    });
    EXPECT_EQ(Stock("A"), c.stockA) << c.name;
    EXPECT_EQ(Stock("B"), c.stockB) << c.name;
    EXPECT_EQ(Prompts().Boxes().size(), static_cast<std::size_t>(c.questions)) << c.name;
    ASSERT_EQ(db.Umsaetze.GetCount(), 1) << c.name;
    EXPECT_EQ(SaleAt(0).GetEinheiten(), c.savedUnits) << c.name;
    EXPECT_TRUE(card.WasSaved()) << c.name;
  }
}

// A copy of a new sale of 3 units takes 3 more; deleting a sale gives none back.
TEST_F(UmsatzKarteTest, ACopyTakesStockAgainAndDeletingGivesNoneBack) {
  U copy(&Doc(), StoredSale(), true);
  RunWith(copy, [&](U* d) { EXPECT_TRUE(d->QuerySave()); });
  EXPECT_EQ(Stock("A"), 7);
  EXPECT_EQ(Doc().Databases.Umsaetze.GetCount(), 2);
  Prompts().Script(PromptAnswer::Yes);
  U card(&Doc(), StoredSale(), false);
  RunWith(card, [&](U* d) { Click(d, "deleteButton"); });
  EXPECT_EQ(Doc().Databases.Umsaetze.GetCount(), 1);
  EXPECT_EQ(Stock("A"), 7);
}

// The files hold the fixture; a second customer 10009 makes the check refuse
// the save, which reads the sales and products back from their files.
TEST_F(UmsatzKarteTest, ARefusedSaveLeavesTheStockAsBefore) {
  CDatabaseSet& db = Doc().Databases;
  ASSERT_TRUE(db.SaveDatabases(kDbAll));
  db.Kunden.Insert(test_records::Kunde(10009));
  Prompts().Script(PromptAnswer::Yes);
  Prompts().Script(PromptAnswer::Ok);
  U card(&Doc(), CUmsatz(SaleAt(0)), false);
  RunWith(card, [&](U* d) {
    SetText(d, "unitsEdit", "5");
    EXPECT_FALSE(d->QuerySave());
    EXPECT_EQ(Text(d, "unitsEdit"), "5");
    EXPECT_TRUE(IsEnabled(d, "saveButton"));
  });
  EXPECT_EQ(Stock("A"), 10);
  EXPECT_EQ(SaleAt(0).GetEinheiten(), 3);
  EXPECT_FALSE(card.WasSaved());
}

// A sale that is no longer stored when "Ja" saves it is reported before the
// demo stock is asked about or booked; the cards are read again and show
// the sale that is left.
TEST_F(UmsatzKarteTest, AVanishedSaleIsReportedBeforeTheStockIsBooked) {
  CDatabaseSet& db = Doc().Databases;
  U card(&Doc(), CUmsatz(SaleAt(0)), false);
  RunWith(card, [&](U* d) {
    SetText(d, "unitsEdit", "5");
    // The sale went from the databases meanwhile; a sale of B to 10009 is left.
    db.DeleteUmsatz(CUmsatz(SaleAt(0)), false);
    db.InsertRecord(db.Umsaetze, test_records::Umsatz({.kundenNr = 10009, .status = 1,
                                                       .bestellNr = "B", .kauf = CDatum(2025, 2, 4),
                                                       .einheiten = 2}), false,
                    kDbUmsaetze);
    Prompts().Script(PromptAnswer::Yes);
    EXPECT_FALSE(d->QuerySave());
    EXPECT_EQ(Caption(d), "Karteikarte 1 von 1");
    EXPECT_EQ(RequiredChild<QComboBox>(d, "orderNumberCombo")->currentText(), "B");
    EXPECT_FALSE(IsEnabled(d, "restoreButton"));
  });
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{
                "Umsatzdaten speichern ... | Möchten Sie diesen Umsatzdatensatz jetzt speichern?",
                "Umsatzdaten speichern ... | Der Datensatz wurde in der Datenbank nicht mehr "
                "gefunden!\nDie Karteikarten werden neu geladen."}));
  EXPECT_EQ(Stock("A"), 10);
  EXPECT_EQ(Stock("B"), 10);
  ASSERT_EQ(db.Umsaetze.GetCount(), 1);
  EXPECT_EQ(SaleAt(0).GetBestellNr(), CStr("B"));
  EXPECT_FALSE(card.WasSaved());
}

// An appointment with seconds, and one that is not among the customer's done
// appointments, come back unchanged; an appointment after the purchase day
// shows the warning and stops the save.
TEST_F(UmsatzKarteTest, TheAppointmentReadsBackExactly) {
  CDatabaseSet& db = Doc().Databases;
  CUmsatz booked = StoredSale();
  booked.SetTerminDatum(CDatum(2025, 2, 3, 18, 30, 45));
  db.ReplaceUmsatz(StoredSale(), booked, false);
  U card(&Doc(), booked, false);
  RunWith(card, [&](U* d) {
    QComboBox* combo = RequiredChild<QComboBox>(d, "appointmentCombo");
    EXPECT_EQ(combo->currentText(), "03.02.2025 18:30");
    d->UpdateState(true);
    EXPECT_TRUE(d->GetWorkingRecord().IsEqual(booked));
    EXPECT_TRUE(d->QuerySave());
    EXPECT_FALSE(IsShown(d, "warningIcon"));
    EXPECT_FALSE(IsEnabled(d, "restoreButton"));
    RequiredChild<QDateTimeEdit>(d, "purchaseDatePicker")->setDate(QDate(2025, 2, 2));
    EXPECT_TRUE(IsShown(d, "warningIcon"));
    EXPECT_FALSE(IsEnabled(d, "saveButton"));
  });
  EXPECT_TRUE(Prompts().Boxes().empty());
}

TEST_F(UmsatzKarteTest, ReorderPutsWholeUnitsIntoTheUnfinishedOrder) {
  ASSERT_TRUE(CBestellung().SavePending());
  U card(&Doc(), StoredSale(), false);
  RunWith(card, [&](U* d) {
    SetText(d, "unitsEdit", "0,4");
    Click(d, "reorderButton");
    SetText(d, "unitsEdit", "12000");
    Click(d, "reorderButton");
  });
  const std::string name = "A / Artikel A";
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{
                "Produkt nachbestellen ... | 1 Einheit vom Produkt \"" + name +
                    "\"\nwurde in die unerledigte Bestellung aufgenommen!\n\nVon diesem Produkt "
                    "ist jetzt insgesamt 1 Einheit in der unerledigten Bestellung vorgemerkt.",
                "Produkt nachbestellen ... | Das Produkt \"" + name +
                    "\"\nkonnte nicht in die unerledigte Bestellung aufgenommen werden!\n\n"
                    "Entweder die Bestellliste der unerledigten Bestellung ist voll oder sie "
                    "enthält\nbereits ein Produkt mit dieser Bestellnummer aber anderer "
                    "Spezifikation!"}));
  CBestellung pending;
  ASSERT_TRUE(pending.Load(CBestellung::PendingPath(), false));
  ASSERT_EQ(pending.GetCount(), 1);
  EXPECT_EQ(pending.GetPosition(0).GetEinheiten(), 1);
  EXPECT_EQ(SaleAt(0).GetEinheiten(), 3);
}

TEST_F(UmsatzKarteTest, ReorderKeepsAtMost9999Units) {
  ASSERT_TRUE(CBestellung().SavePending());
  U card(&Doc(), StoredSale(), false);
  RunWith(card, [&](U* d) {
    SetText(d, "unitsEdit", "12000");
    Click(d, "reorderButton");
  });
  ASSERT_EQ(BoxTexts().size(), 1u);
  const std::string text = BoxTexts()[0];
  EXPECT_NE(text.find("9999 Einheiten vom Produkt"), std::string::npos) << text;
  EXPECT_NE(text.find("\"\nwurden in die"), std::string::npos) << text;
  EXPECT_NE(text.find("sind jetzt insgesamt"), std::string::npos) << text;
}

// "Umsatzdateneingabe fortsetzen ..." on a row of customer 10042 opens a new
// card for that customer and day with one unit.
TEST_F(UmsatzKarteTest, ContinuingTheEntryStartsFromTheRow) {
  RegisterCards(Doc().Entries);
  CUmsatz row = StoredSale();
  row.SetBetragErhalten(true);
  Doc().Databases.ReplaceUmsatz(StoredSale(), row, false);
  Doc().ShowList(kUmsatz, CPelkDoc::kModeAll, false);
  Doc().SetListState(kUmsatz, {Doc().Lists[kUmsatz].RowCount, 0, 0});
  bool opened = false;
  WhenOpen<U>([&](U* d) {
    opened = true;
    EXPECT_TRUE(d->IsNewCard());
    EXPECT_EQ(d->windowTitle(), "Neue Umsatzdatenkarteikarte");
    EXPECT_EQ(RequiredChild<QComboBox>(d, "customerCombo")->currentText(), "10042");
    EXPECT_EQ(RequiredChild<QDateTimeEdit>(d, "purchaseDatePicker")->date(), QDate(2025, 2, 3));
    EXPECT_EQ(Text(d, "unitsEdit"), "1,00");
    EXPECT_TRUE(RequiredChild<QCheckBox>(d, "receivedCheck")->isChecked());
    EXPECT_EQ(RequiredChild<QComboBox>(d, "orderNumberCombo")->currentIndex(), -1);
  });
  const CUmsatz vorlage = Doc().CopyRow<CUmsatz>(Doc().Lists[kUmsatz].CurRow);
  Doc().OpenUmsatzKarte(true, &vorlage);
  EXPECT_TRUE(opened);
}

// A double click in the customer card's purchase list opens the sale of the
// marked row; a right double click a new sale of the customer.
TEST_F(UmsatzKarteTest, ThePurchaseListOpensTheSale) {
  struct Case {
    Qt::MouseButton button;
    bool isNew;
    const char* units;
  };
  for (const Case& c : {Case{Qt::LeftButton, false, "3,00"}, Case{Qt::RightButton, true, "1,00"}}) {
    CKundenKarteDialog kundenKarte(&Doc(), Doc().Databases.Kunden.GetByNumber(10042), false);
    bool opened = false;
    RunWith(kundenKarte, [&](CKundenKarteDialog* k) {
      CSortListCtrl* list = RequiredChild<CSortListCtrl>(k, "purchasesList");
      list->SelectRows({0}, 0);
      WhenOpen<U>([&](U* d) {
        opened = true;
        EXPECT_EQ(d->IsNewCard(), c.isNew);
        EXPECT_EQ(RequiredChild<QComboBox>(d, "customerCombo")->currentText(), "10042");
        EXPECT_EQ(Text(d, "unitsEdit"), c.units);
      });
      emit list->ListClicked(c.button, true);
    });
    EXPECT_TRUE(opened) << c.isNew;
  }
}

// A customer the data filter leaves out is not offered for other sales, but
// stays choosable on the cards of her own sales, so showing such a card
// never changes the sale's customer.
TEST_F(UmsatzKarteTest, TheSalesOwnCustomerStaysInTheComboUnderTheFilter) {
  CDatabaseSet& db = Doc().Databases;
  db.Kunden.At(db.Kunden.FindByNumber(10042)).SetStatus(2);
  ASSERT_TRUE(db.DatFilter.SetKunFilter(1));
  db.InsertRecord(db.Umsaetze, test_records::Umsatz({.kundenNr = 10009, .status = 1,
                                                     .bestellNr = "B", .kauf = CDatum(2025, 3, 1),
                                                     .einheiten = 1}), false,
                  kDbUmsaetze);
  U card(&Doc(), StoredSale(), false);
  RunWith(card, [&](U* d) {
    const auto customers = [d] {
      QStringList items;
      QComboBox* combo = RequiredChild<QComboBox>(d, "customerCombo");
      for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
      return items;
    };
    const auto shownCustomer = [d] {
      return RequiredChild<QComboBox>(d, "customerCombo")->currentText();
    };
    ASSERT_EQ(d->GetCurrentUmsatz().GetKundenNr(), 10042);
    EXPECT_EQ(customers(), QStringList({"10009", "10042"}));
    EXPECT_EQ(shownCustomer(), QStringLiteral("10042"));
    EXPECT_FALSE(IsEnabled(d, "saveButton"));
    ASSERT_EQ(d->GetCardCount(), 2);
    const int toOther = d->GetCurrentCard() == 0 ? 1 : -1;
    d->Step(toOther);
    EXPECT_EQ(d->GetCurrentUmsatz().GetKundenNr(), 10009);
    EXPECT_EQ(customers(), QStringList({"10009"}));
    d->Step(-toOther);
    EXPECT_EQ(customers(), QStringList({"10009", "10042"}));
    EXPECT_EQ(shownCustomer(), QStringLiteral("10042"));
    EXPECT_FALSE(IsEnabled(d, "saveButton"));
  });
}

// The printout lists every field of the sale under the card's title, without
// the period line of the other cards.
TEST_F(UmsatzKarteTest, ThePrintoutListsTheSale) {
  CUmsatz sale = StoredSale();
  sale.SetBemerkungen(CStr("Größe für Jürgen"));
  Doc().Databases.ReplaceUmsatz(StoredSale(), sale, false);
  U card(&Doc(), sale, false);
  RunWith(card, [&](U* d) { Click(d, "printButton"); });
  const QString text = PdfText(PdfPath());
  for (const char* expected : {"Umsatzdatenkarteikarte", "Größe für Jürgen", "03.02.2025", "30,00"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
  EXPECT_FALSE(text.contains(QStringLiteral("Beobachtungszeitraum")));
  EXPECT_TRUE(text.contains(QStringLiteral("€"))) << text.toStdString();
}

// Another product with another price offers its price and use-up days on a
// stored card; No keeps the sale's own.
TEST_F(UmsatzKarteTest, AnotherProductsPriceIsTakenWhenTheUserAgrees) {
  CProdukt& b = Doc().Databases.Produkte.At(Doc().Databases.Produkte.FindByNumber(CStr("B")));
  b.SetVerkaufspreis(12);
  for (PromptAnswer answer : {PromptAnswer::Yes, PromptAnswer::No}) {
    Prompts().Reset();
    Prompts().Script(answer);
    U card(&Doc(), StoredSale(), false);
    RunWith(card, [&](U* d) {
      ChooseProduct(d, "B");
      EXPECT_EQ(Text(d, "priceEdit"), answer == PromptAnswer::Yes ? "12,00" : "10,00");
      EXPECT_EQ(Text(d, "totalEdit"), answer == PromptAnswer::Yes ? "36,00" : "30,00");
      EXPECT_EQ(Text(d, "articleEdit"), "Artikel B");
    });
    ASSERT_EQ(Prompts().Boxes().size(), 1u);
    EXPECT_EQ(Prompts().Boxes()[0].caption, CStr("Umsatzdaten aktualisieren ..."));
  }
}

// A gift to 10009 adds a sale without units for the receiver, notes it on
// both sales and leaves the demo stock alone.
TEST_F(UmsatzKarteTest, AGiftAddsASaleForTheReceiver) {
  CDatabaseSet& db = Doc().Databases;
  U card(&Doc(), StoredSale(), false);
  RunWith(card, [&](U* d) {
    WhenOpen<CAuswahlDialog>([](CAuswahlDialog* a) {
      EXPECT_EQ(a->windowTitle(), QStringLiteral("Geschenk für einen Kunden ..."));
      auto* list = RequiredChild<CSortListCtrl>(a, "recordList");
      ASSERT_EQ(list->GetItemCount(), 1);
      list->SelectRows({0}, 0);
      a->OkButton()->click();
    });
    Click(d, "giftButton");
  });
  ASSERT_EQ(db.Umsaetze.GetCount(), 2);
  const CUmsatz& gift = db.Umsaetze.At(0);
  const CUmsatz& given = db.Umsaetze.At(1);
  EXPECT_EQ(gift.GetKundenNr(), 10009);
  EXPECT_EQ(gift.GetEinheiten(), 0);
  EXPECT_EQ(gift.GetBestellNr(), CStr("A"));
  EXPECT_EQ(gift.GetBemerkungen().ToUtf8().rfind("Geschenk von 10042", 0), 0u)
      << gift.GetBemerkungen().ToUtf8();
  EXPECT_EQ(given.GetBemerkungen().ToUtf8().rfind("Verschenkt an 10009", 0), 0u)
      << given.GetBemerkungen().ToUtf8();
  EXPECT_EQ(Stock("A"), 10);
  ASSERT_EQ(Prompts().Boxes().size(), 1u);
  EXPECT_EQ(Prompts().Boxes()[0].caption, CStr("Produkt verschenkt ..."));
  EXPECT_TRUE(card.WasSaved());
}

// A refused save of a gift (a second customer 10009 makes the check refuse
// it) reads the sales back; the card still shows the sale it showed.
TEST_F(UmsatzKarteTest, ARefusedGiftLeavesTheCardOnItsSale) {
  CDatabaseSet& db = Doc().Databases;
  db.DatFilter.SetKunFilter(0x3FFF);
  db.DatFilter.SetDaltModus(CDatFilter::kAllData);
  ASSERT_TRUE(db.SaveDatabases(kDbAll));
  db.Kunden.Insert(test_records::Kunde(10009));
  Prompts().Script(PromptAnswer::Ok);
  U card(&Doc(), SaleAt(0), false);
  RunWith(card, [&](U* d) {
    WhenOpen<CAuswahlDialog>([](CAuswahlDialog* a) {
      auto* list = RequiredChild<CSortListCtrl>(a, "recordList");
      list->SelectRows({0}, 0);
      a->OkButton()->click();
    });
    ASSERT_EQ(Text(d, "positionLabel"), "Karteikarte 1 von 1");
    Click(d, "giftButton");
    EXPECT_EQ(db.Umsaetze.GetCount(), 1);
    EXPECT_TRUE(d->GetWorkingRecord().IsEqual(SaleAt(0)));
    EXPECT_EQ(d->GetWorkingRecord().GetKundenNr(), 10042);
    EXPECT_EQ(d->GetWorkingRecord().GetBestellNr(), CStr("A"));
    EXPECT_EQ(d->GetWorkingRecord().GetEinheiten(), 3);
    EXPECT_EQ(Text(d, "positionLabel"), "Karteikarte 1 von 1");
  });
  EXPECT_FALSE(card.WasSaved());
}

}  // namespace

namespace {

// The appointment card from a new sale: the sale stays new with its edits
// and nothing is saved; from a stored sale the card asks to save first.
TEST_F(UmsatzKarteTest, TheAppointmentCardKeepsANewSaleNew) {
  RegisterCards(Doc().Entries);
  U fresh(&Doc(), StoredSale(), true);
  RunWith(fresh, [&](U* d) {
    SetText(d, "unitsEdit", "5");
    ASSERT_TRUE(IsEnabled(d, "appointmentCardButton"));
    bool opened = false;
    WhenOpen<CTerminServiceDialog>([&](CTerminServiceDialog* t) {
      opened = true;
      t->reject();
    });
    Click(d, "appointmentCardButton");
    EXPECT_TRUE(opened);
    EXPECT_TRUE(d->IsNewCard());
    EXPECT_EQ(RequiredChild<QLineEdit>(d, "unitsEdit")->text(), QStringLiteral("5"));
  });
  EXPECT_EQ(Doc().Databases.Umsaetze.GetCount(), 1);

  U stored(&Doc(), StoredSale(), false);
  RunWith(stored, [&](U* d) {
    SetText(d, "remarksEdit", "bar");
    Prompts().Script(PromptAnswer::Cancel);
    Click(d, "appointmentCardButton");  // the save question, cancelled: no appointment card
    EXPECT_FALSE(d->IsNewCard());
  });
  EXPECT_EQ(Prompts().Boxes().size(), 1u);
}

}  // namespace
