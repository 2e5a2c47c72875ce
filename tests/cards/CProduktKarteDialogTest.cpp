#include <gtest/gtest.h>

#include <algorithm>

#include <QComboBox>
#include <QKeyEvent>

#include "ProduktKartenFixture.h"
#include "RecordBuilders.h"
#include "cards/CProduktKarteDialog.h"
#include "cards/RegisterCards.h"

namespace {

using P = CProduktKarteDialog;
using K = CKarteikarteDialog;
using test_records::Produkt;

// Three products of group 1 ("4711", "A-100", "abc"), and one sale of A-100.
class ProduktKarteTest : public ProduktKartenFixture {
 protected:
  void SetUp() override {
    ProduktKartenFixture::SetUp();
    CDatabaseSet& db = Doc().Databases;
    for (const char* nr : {"4711", "A-100", "abc"}) {
      db.InsertRecord(
          db.Produkte,
          Produkt(kAktivGruppe1, {.bestellNr = nr, .bezeichnung = CStr("Artikel ") + CStr(nr)}),
          false, kDbProdukte);
    }
    db.InsertRecord(db.Kunden, test_records::Kunde(10009), false, kDbKunden);
    db.InsertRecord(db.Umsaetze, test_records::Umsatz({.kundenNr = 10009, .status = 1,
                                                       .bestellNr = "A-100",
                                                       .kauf = CDatum(2025, 2, 3), .einheiten = 2}),
                    false, kDbUmsaetze);
    Prompts().Reset();
  }
  CProdukt StoredProduct(const char* nr) { return Doc().Databases.Produkte.GetByNumber(CStr(nr)); }
};

TEST_F(ProduktKarteTest, CountsTheSalesOfTheProduct) {
  struct Case {
    const char* product;
    const char* links;
    bool deletable;
  };
  const Case cases[] = {
      {"A-100", "1 Umsatzdatenlink", false},
      {"4711", "0 Umsatzdatenlinks", true},
  };
  for (const Case& c : cases) {
    P card(&Doc(), StoredProduct(c.product), false);
    RunWith(card, [&](P* d) {
      EXPECT_EQ(Text(d, "salesLinksLabel").toStdString(), c.links);
      EXPECT_EQ(IsEnabled(d, "deleteButton"), c.deletable) << c.product;
    });
  }
  // Browsing shows each card's own count.
  P card(&Doc(), StoredProduct("4711"), false);
  RunWith(card, [&](P* d) {
    Click(d, "nextButton");
    EXPECT_EQ(Text(d, "orderNumberEdit"), "A-100");
    EXPECT_EQ(Text(d, "salesLinksLabel"), "1 Umsatzdatenlink");
    Click(d, "nextButton");
    EXPECT_EQ(Text(d, "salesLinksLabel"), "0 Umsatzdatenlinks");
    EXPECT_TRUE(IsEnabled(d, "deleteButton"));
  });
}

TEST_F(ProduktKarteTest, ShowsTheProductWithoutChangingIt) {
  CProdukt& stored = Doc().Databases.Produkte.At(0);  // 4711
  stored.SetInhalt(CStr("50 ml"));
  stored.SetVerkaufspreis(12.5);
  stored.SetMwstSatz(20);
  stored.SetDemoStock(3, true);
  stored.SetUmsatzBzr1(25);
  stored.SetKundenBzr1(2);
  P card(&Doc(), StoredProduct("4711"), false);
  RunWith(card, [&](P* d) {
    EXPECT_EQ(d->windowTitle(), "Produktkarteikarte für Produkt 4711 / Artikel 4711 (50 ml)");
    EXPECT_EQ(Text(d, "priceEdit"), "12,50");
    EXPECT_EQ(Text(d, "vatEdit"), "20,0");
    EXPECT_EQ(Text(d, "demoUnitsEdit"), "3,00");
    EXPECT_EQ(Text(d, "demoValueEdit"), "37,50");
    EXPECT_EQ(RequiredChild<QComboBox>(d, "groupCombo")->currentText(), "1");
    EXPECT_EQ(Text(d, "groupNameEdit"), "Gruppe 1");
    EXPECT_EQ(Cell(d, 0, 0), "BRZ1: 01.01.25 bis 31.12.25");
    EXPECT_EQ(Cell(d, 0, 2), "25,00 [€]");
    EXPECT_EQ(Cell(d, 3, 2), "+0,0 [%]");
    EXPECT_EQ(Cell(d, 0, 5), "2 [1]");
    EXPECT_FALSE(IsEnabled(d, "saveButton"));
    EXPECT_FALSE(IsEnabled(d, "restoreButton"));
    EXPECT_FALSE(IsEnabled(d, "topListButton"));
    EXPECT_TRUE(IsEnabled(d, "periodsButton"));
    // The demo stock dialog is reached through its entry only.
    EXPECT_FALSE(IsEnabled(d, "demoStockButton"));
    const std::pair<const char*, const char*> tips[] = {
        {"groupSearchButton", "Produktgruppe suchen"},
        {"topListButton", "Topkundenliste anzeigen"},
        {"demoStockButton", "Demowarenbestand bearbeiten"},
        {"periodsButton", "Beobachtungszeiträume ändern"},
        {"newButton", "Neues Produkt anlegen"},
    };
    for (const auto& [name, tip] : tips) {
      EXPECT_EQ(RequiredChild<QWidget>(d, name)->toolTip().toStdString(), tip) << name;
    }
    Click(d, "cancelButton");
  });
  // Closing keeps the indicator list's layout.
  const std::vector<std::string> writes = Writes();
  EXPECT_TRUE(std::any_of(writes.begin(), writes.end(), [](const std::string& key) {
    return key.rfind("ProDlg/PiList", 0) == 0;
  }));
}

// A product whose group is not stored keeps its group while it is shown.
TEST_F(ProduktKarteTest, AnUnknownGroupIsKeptUntilAnotherIsChosen) {
  Doc().Databases.Produkte.At(0).SetGruppenNr(42);
  P card(&Doc(), StoredProduct("4711"), false);
  RunWith(card, [&](P* d) {
    EXPECT_EQ(RequiredChild<QComboBox>(d, "groupCombo")->currentIndex(), -1);
    EXPECT_FALSE(IsEnabled(d, "restoreButton"));
    RequiredChild<QComboBox>(d, "groupCombo")->setCurrentIndex(2);
    EXPECT_EQ(Text(d, "groupNameEdit"), "Gruppe 3");
    EXPECT_TRUE(IsEnabled(d, "saveButton"));
  });
}

// Another product's number is refused in any letter case; the own number
// may change its case, and saving renames the product's sales.
TEST_F(ProduktKarteTest, AnotherProductsNumberShowsTheWarning) {
  P card(&Doc(), StoredProduct("A-100"), false);
  RunWith(card, [&](P* d) {
    struct Case {
      const char* number;
      bool warning;
    };
    const Case cases[] = {
        {"ABC", true}, {"4711", true}, {"a-100", false}, {"A-100", false}, {"B-1", false}};
    for (const Case& c : cases) {
      SetText(d, "orderNumberEdit", QString::fromUtf8(c.number));
      EXPECT_EQ(IsShown(d, "warningIcon"), c.warning) << c.number;
      EXPECT_EQ(IsEnabled(d, "saveButton"), !c.warning && std::string(c.number) != "A-100")
          << c.number;
    }
    SetText(d, "orderNumberEdit", "a-100");
    Prompts().Script(PromptAnswer::Yes);
    Click(d, "saveButton");
    EXPECT_EQ(d->windowTitle(), "Produktkarteikarte für Produkt a-100 / Artikel A-100");
    EXPECT_EQ(Text(d, "salesLinksLabel"), "1 Umsatzdatenlink");
  });
  EXPECT_EQ(Doc().Databases.Umsaetze.At(0).GetBestellNr(), CStr("a-100"));
  EXPECT_EQ(Doc().Databases.Produkte.GetCount(), 3);
}

// The units are kept within the stock limits and the value follows units
// times price, rounded to cents.
TEST_F(ProduktKarteTest, TheDemoValueFollowsUnitsAndPrice) {
  P card(&Doc(), StoredProduct("4711"), false);
  RunWith(card, [&](P* d) {
    struct Case {
      const char* price;
      const char* units;
      const char* value;
    };
    const Case cases[] = {
        {"2,50", "4", "10,00"},
        {"0,33", "3,33", "1,10"},
        {"1", "123456,79", "99999,99"},
        {"1", "-99999,99", "-99999,99"},
    };
    for (const Case& c : cases) {
      SetText(d, "priceEdit", QString::fromUtf8(c.price));
      SetText(d, "demoUnitsEdit", QString::fromUtf8(c.units));
      EXPECT_EQ(Text(d, "demoValueEdit").toStdString(), c.value) << c.units;
    }
    Prompts().Script(PromptAnswer::Yes);
    Click(d, "saveButton");
  });
  EXPECT_DOUBLE_EQ(StoredProduct("4711").GetDemoEinheiten(), -99999.99);
}

// Typing keeps at most five integer digits in the demo units.
TEST_F(ProduktKarteTest, TypedUnitsKeepFiveIntegerDigits) {
  P card(&Doc(), StoredProduct("4711"), false);
  RunWith(card, [&](P* d) {
    auto* units = RequiredChild<QLineEdit>(d, "demoUnitsEdit");
    units->setFocus();
    units->selectAll();
    for (const char c : std::string("123456.789")) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QLatin1Char(c)));
      QApplication::sendEvent(units, &press);
    }
    EXPECT_EQ(units->text().section(QLatin1Char(','), 0, 0), "12345");
  });
}

TEST_F(ProduktKarteTest, ACopyTakesTheNextFreeNumberWithoutStock) {
  CDatabaseSet& db = Doc().Databases;
  CProdukt source = StoredProduct("4711");
  for (const char* nr : {"4711-0", "4711-1"})
    db.Produkte.Insert(
        Produkt(kAktivGruppe1, {.bestellNr = nr, .bezeichnung = CStr("Artikel ") + CStr(nr)}));
  db.Produkte.At(db.Produkte.FindByNumber(CStr("4711"))).SetDemoStock(5, true);
  P card(&Doc(), StoredProduct("4711"), false);
  RunWith(card, [&](P* d) {
    WhenOpen<P>([&](P* nested) {
      EXPECT_EQ(nested->windowTitle(), "Neue Produktkarteikarte");
      EXPECT_EQ(Text(nested, "orderNumberEdit"), "4711-2");
      EXPECT_EQ(Text(nested, "demoUnitsEdit"), "0,00");
      EXPECT_EQ(Text(nested, "salesLinksLabel"), "0 Umsatzdatenlinks");
      EXPECT_TRUE(IsEnabled(nested, "saveButton"));
      Click(nested, "saveButton");
    });
    Click(d, "copyButton");
    EXPECT_EQ(d->windowTitle(), "Produktkarteikarte für Produkt 4711-2 / Artikel 4711");
  });
  EXPECT_EQ(StoredProduct("4711-2").GetBezeichnung(), CStr("Artikel 4711"));
  EXPECT_EQ(StoredProduct("4711-2").GetDemoEinheiten(), 0);
}

// The demo stock button settles the card, opens the stock dialog on the
// product and shows the stock it stored.
TEST_F(ProduktKarteTest, TheDemoStockButtonShowsTheNewStock) {
  CStr asked;
  Doc().Entries.DemowarenDialog = [&](CPelkDoc& doc, int mask, const CStr& bestellNr) {
    asked = bestellNr;
    EXPECT_EQ(mask, CDatabaseSet::kDataFilter);
    CProdukt product = doc.Databases.Produkte.GetByNumber(bestellNr);
    product.SetDemoStock(7, true);
    const CProdukt copies[] = {product};
    return doc.Databases.SetDemoStock(copies, true) != 0;
  };
  P card(&Doc(), StoredProduct("abc"), false);
  RunWith(card, [&](P* d) {
    SetText(d, "priceEdit", "2");
    Prompts().Script(PromptAnswer::Yes);
    ASSERT_TRUE(IsEnabled(d, "demoStockButton"));
    Click(d, "demoStockButton");
    EXPECT_EQ(Text(d, "demoUnitsEdit"), "7,00");
    EXPECT_EQ(Text(d, "demoValueEdit"), "14,00");
    EXPECT_FALSE(IsEnabled(d, "restoreButton"));
  });
  EXPECT_EQ(asked, CStr("abc"));
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                            "Produktdaten speichern ... | Möchten Sie diesen Produktdatensatz "
                            "jetzt speichern?"}));
}

// The product commands open the product of the current row of the sales
// and product lists.
TEST_F(ProduktKarteTest, TheCommandOpensTheProductOfTheRow) {
  RegisterCards(Doc().Entries);
  for (int kind : {kUmsatz, kProdukt}) {
    Doc().ShowList(kind, CPelkDoc::kModeAll, false);
    const int row = kind == kProdukt ? 1 : 0;
    Doc().SetListState(kind, {Doc().Lists[kind].RowCount, row, row});
    bool opened = false;
    WhenOpen<P>([&](P* d) {
      opened = true;
      EXPECT_EQ(d->windowTitle(), "Produktkarteikarte für Produkt A-100 / Artikel A-100");
    });
    Doc().OpenProduktKarte(false);
    EXPECT_TRUE(opened) << kind;
  }
  EXPECT_EQ(Doc().Lists[kProdukt].CurRow, 1);
}

TEST_F(ProduktKarteTest, ThePrintoutHoldsTheProductStockAndIndicators) {
  CProdukt& stored = Doc().Databases.Produkte.At(0);  // 4711
  stored.SetBezeichnung(CStr("Gesichtscreme für Männer"));
  stored.SetVerkaufspreis(1250);
  stored.SetDemoStock(2, true);
  P card(&Doc(), StoredProduct("4711"), false);
  RunWith(card, [&](P* d) { Click(d, "printButton"); });
  const QString text = PdfText(PdfPath());
  for (const char* expected :
       {"Produktkarteikarte Nr. 4711 - Produktdaten",
        "Produktkarteikarte Nr. 4711 - Demowarenbestand",
        "Produktkarteikarte Nr. 4711 - Performance Indikatoren und Umsatzzahlen",
        "Beobachtungszeitraum BZR1:", "01.01.2025 bis 31.12.2025",
        "Artikelbezeichnung:", "Gesichtscreme für Männer", "Verkaufspreis [€]:", "1250,00",
        "Wert Demowarenbestand [€]:", "2500,00",
        "Geschätzte Verbrauchsdauer [Tage]:", "Steigerung Kundenanzahl [%]:"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
}

// The help button opens the card's page once (here: says once that it is
// not installed).
TEST_F(ProduktKarteTest, HelpOpensTheCardsPageOnce) {
  P card(&Doc(), StoredProduct("4711"), false);
  RunWith(card, [&](P* d) { Click(d, "helpButton"); });
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                            "Onlinehilfe ... | Die Hilfeseite \"produktkarteikarte.htm\" ist nicht "
                            "installiert."}));
}

}  // namespace

namespace {

// The top-list button: enabled for a product with buyers in BZR1 once the
// list's entry is filled; it settles the card first, runs the list on the
// product and shows the cards again on it.
TEST_F(ProduktKarteTest, TheTopListButtonRunsTheListOnTheSavedProduct) {
  Doc().Databases.ComputeStatistics();
  CStr listed;
  Doc().Entries.TopKundenProdukt = [&](CPelkDoc& doc, QWidget*, CProdukt& produkt) {
    listed = produkt.GetBestellNr();
    EXPECT_DOUBLE_EQ(doc.Databases.Produkte.GetByNumber(listed).GetVerkaufspreis(), 3);
  };
  P withoutBuyers(&Doc(), StoredProduct("abc"), false);
  RunWith(withoutBuyers, [](P* d) { EXPECT_FALSE(IsEnabled(d, "topListButton")); });
  P card(&Doc(), StoredProduct("A-100"), false);
  RunWith(card, [&](P* d) {
    ASSERT_TRUE(IsEnabled(d, "topListButton"));
    SetText(d, "priceEdit", "3");
    Prompts().Script(PromptAnswer::Yes);
    Click(d, "topListButton");
    EXPECT_EQ(Text(d, "orderNumberEdit"), QStringLiteral("A-100"));
    EXPECT_FALSE(IsEnabled(d, "restoreButton"));
  });
  EXPECT_EQ(listed, CStr("A-100"));
}

}  // namespace
