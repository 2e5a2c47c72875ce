#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QComboBox>

#include "ProduktKartenFixture.h"
#include "RecordBuilders.h"
#include "app/CBeobachtungszeitraumDialog.h"
#include "cards/CGruppenKarteDialog.h"
#include "cards/RegisterCards.h"
#include "records/CTermin.h"
#include "records/CZielPlan.h"

namespace {

using G = CGruppenKarteDialog;
using K = CKarteikarteDialog;
using test_records::Produkt;
using test_records::Termin;

class GruppenKarteTest : public ProduktKartenFixture {
 protected:
  // A done consultation of customer 10009; the tests name its groups.
  static inline const test_records::TerminFields kBeratung{
      .kundenNr = 10009, .status = CTermin::kDone, .datum = CDatum(2025, 3, 4, 10, 0, 0),
      .thema = "Beratung"};
  static CZielPlan Plan(short gruppe) {
    CZielPlan plan;
    plan.SetName(CStr("Ziel"));
    plan.SetZeitraum(CDateWindow(CDatum(2025, 1, 1), CDatum(2025, 3, 31, 23, 59, 59)));
    plan.SetMonat(CDatum(2025, 1, 1));
    plan.SetAlleGruppen(0);
    plan.AddGruppe(gruppe, CStr::Format("Gruppe %d", gruppe));
    return plan;
  }
  CGruppe& StoredRef(short nr) {
    CGruppeArray& groups = Doc().Databases.Gruppen;
    return groups.At(groups.FindByNumber(nr));
  }
};

// Products, appointments and target plans that name the group keep it from
// being deleted; an appointment that lists the group twice counts once.
TEST_F(GruppenKarteTest, CountsTheRecordsThatUseTheGroup) {
  CDatabaseSet& db = Doc().Databases;
  db.Produkte.Insert(Produkt(kAktivGruppe1, {.bestellNr = "A-1", .bezeichnung = "Artikel A-1"}));
  db.Produkte.Insert(Produkt(kAktivGruppe1, {.bestellNr = "A-2", .bezeichnung = "Artikel A-2"}));
  db.Produkte.Insert(Produkt(kAktivGruppe1, {.bestellNr = "B-1", .bezeichnung = "Artikel B-1",
                                             .gruppe = 2, .gruppenName = "Gruppe 2"}));
  db.Termine.Insert(
      Termin(kBeratung, {.gruppenNummern = {2, 2}, .gruppenNamen = {"Gruppe 2", "Gruppe 2"}}));
  db.ZielPlaene.Insert(Plan(1));
  struct Case {
    short group;
    const char* products;
    const char* appointments;
    const char* plans;
    bool deletable;
  };
  const Case cases[] = {
      {1, "2 Produktdatenlinks", "0 Termindatenlinks", "1 Zielplandatenlink", false},
      {2, "1 Produktdatenlink", "1 Termindatenlink", "0 Zielplandatenlinks", false},
      {3, "0 Produktdatenlinks", "0 Termindatenlinks", "0 Zielplandatenlinks", true},
  };
  for (const Case& c : cases) {
    G card(&Doc(), Stored(c.group), false);
    RunWith(card, [&](G* d) {
      EXPECT_EQ(Text(d, "productLinksLabel").toStdString(), c.products) << c.group;
      EXPECT_EQ(Text(d, "appointmentLinksLabel").toStdString(), c.appointments) << c.group;
      EXPECT_EQ(Text(d, "planLinksLabel").toStdString(), c.plans) << c.group;
      EXPECT_EQ(IsEnabled(d, "deleteButton"), c.deletable) << c.group;
    });
  }
}

TEST_F(GruppenKarteTest, ShowsTheGroupAndItsIndicators) {
  CGruppe& stored = StoredRef(2);
  stored.SetName(CStr("Körperpflege"));
  stored.SetEinheitenBzr1(12);
  stored.SetUmsatzBzr1(150.5);
  stored.SetUmsatzSteig(25);
  stored.SetNachbestellBzr1(40);
  stored.SetKundenBzr1(3);
  G card(&Doc(), Stored(2), false);
  RunWith(card, [&](G* d) {
    EXPECT_EQ(d->windowTitle(), "Produktgruppenkarteikarte für Produktgruppe 2 / Körperpflege");
    EXPECT_EQ(Text(d, "groupNumberEdit"), "2");
    EXPECT_EQ(Text(d, "groupNameEdit"), "Körperpflege");
    EXPECT_EQ(RequiredChild<QComboBox>(d, "statusCombo")->currentText(), "Aktive Produktgruppe");
    EXPECT_EQ(Cell(d, 0, 0), "BRZ1: 01.01.25 bis 31.12.25");
    EXPECT_EQ(Cell(d, 1, 0), "BZR2: 01.01.24 bis 31.12.24");
    EXPECT_EQ(Cell(d, 2, 0), "Differenz");
    EXPECT_EQ(Cell(d, 3, 0), "Steigerung");
    EXPECT_EQ(Cell(d, 0, 1), "12,00 [1]");
    EXPECT_EQ(Cell(d, 0, 2), "150,50 [€]");
    EXPECT_EQ(Cell(d, 3, 2), "+25,0 [%]");
    EXPECT_EQ(Cell(d, 0, 5), "40,0 [%]");
    EXPECT_EQ(Cell(d, 0, 6), "3 [1]");
    EXPECT_FALSE(IsShown(d, "warningIcon"));
    // Showing is no change.
    EXPECT_FALSE(IsEnabled(d, "saveButton"));
    EXPECT_FALSE(IsEnabled(d, "restoreButton"));
    // The top customer list is not there yet, also for a group with customers.
    EXPECT_FALSE(IsEnabled(d, "topListButton"));
    EXPECT_TRUE(IsEnabled(d, "periodsButton"));
    const std::pair<const char*, const char*> tips[] = {
        {"topListButton", "Topkundenliste anzeigen"},
        {"periodsButton", "Beobachtungszeiträume ändern"},
        {"newButton", "Neue Produktgruppe anlegen"},
    };
    for (const auto& [name, tip] : tips) {
      EXPECT_EQ(RequiredChild<QWidget>(d, name)->toolTip().toStdString(), tip) << name;
    }
    Click(d, "cancelButton");
  });
  // Closing keeps the indicator list's layout.
  const std::vector<std::string> writes = Writes();
  EXPECT_TRUE(std::any_of(writes.begin(), writes.end(), [](const std::string& key) {
    return key.rfind("GrpDlg/PiList", 0) == 0;
  }));
}

// Another group's number is refused; a free one may be taken.
TEST_F(GruppenKarteTest, AnotherGroupsNumberShowsTheWarning) {
  G card(&Doc(), Stored(1), false);
  RunWith(card, [&](G* d) {
    SetText(d, "groupNumberEdit", "2");
    EXPECT_TRUE(IsShown(d, "warningIcon"));
    EXPECT_FALSE(IsEnabled(d, "saveButton"));
    EXPECT_FALSE(IsEnabled(d, "nextButton"));
    SetText(d, "groupNumberEdit", "9");
    EXPECT_FALSE(IsShown(d, "warningIcon"));
    EXPECT_TRUE(IsEnabled(d, "saveButton"));
    SetText(d, "groupNumberEdit", "1");
    EXPECT_FALSE(IsShown(d, "warningIcon"));
    EXPECT_FALSE(IsEnabled(d, "saveButton"));
  });
}

// A new group takes the first free number; once saved, the first card
// moves to it.
TEST_F(GruppenKarteTest, ANewGroupFillsTheFirstGap) {
  CGruppeArray& groups = Doc().Databases.Gruppen;
  groups.RemoveAt(groups.FindByNumber(3), 1);
  G card(&Doc(), Stored(1), false);
  RunWith(card, [&](G* d) {
    WhenOpen<G>([&](G* nested) {
      EXPECT_EQ(nested->windowTitle(), "Neue Produktgruppenkarteikarte");
      EXPECT_EQ(Text(nested, "groupNumberEdit"), "3");
      EXPECT_EQ(RequiredChild<QComboBox>(nested, "statusCombo")->currentIndex(), 0);
      EXPECT_FALSE(IsEnabled(nested, "saveButton"));  // no name yet
      EXPECT_FALSE(IsEnabled(nested, "periodsButton"));
      SetText(nested, "groupNameEdit", "Düfte");
      Click(nested, "saveButton");
      EXPECT_FALSE(nested->isVisible());
    });
    Click(d, "newButton");
    EXPECT_EQ(d->windowTitle(), "Produktgruppenkarteikarte für Produktgruppe 3 / Düfte");
    EXPECT_EQ(Caption(d), "Karteikarte 3 von 5");
  });
  EXPECT_EQ(Stored(3).GetName(), CStr("Düfte"));
}

TEST_F(GruppenKarteTest, ACopyKeepsNameAndStatusAndClearsTheFigures) {
  CGruppe& stored = StoredRef(2);
  stored.SetStatus(2);
  stored.SetKundenBzr1(3);
  stored.SetUmsatzBzr1(99);
  G card(&Doc(), Stored(2), false);
  RunWith(card, [&](G* d) {
    WhenOpen<G>([&](G* nested) {
      const CGruppe copy = nested->GetCurrentGruppe();
      EXPECT_EQ(copy.GetGruppenNr(), 6);
      EXPECT_EQ(copy.GetName(), CStr("Gruppe 2"));
      EXPECT_EQ(copy.GetStatus(), 2);
      EXPECT_EQ(copy.GetKundenBzr1(), 0);
      EXPECT_EQ(copy.GetUmsatzBzr1(), 0);
      EXPECT_EQ(Cell(nested, 0, 2), "0,00 [€]");
      EXPECT_TRUE(IsEnabled(nested, "saveButton"));
      nested->reject();
    });
    Click(d, "copyButton");
    EXPECT_EQ(Text(d, "groupNumberEdit"), "2");
  });
  EXPECT_EQ(Doc().Databases.Gruppen.GetCount(), 5);
}

// A new number is carried into the products, appointments and plans of the
// group, and all four databases are saved.
TEST_F(GruppenKarteTest, ANewNumberRenumbersTheRecordsThatUseTheGroup) {
  CDatabaseSet& db = Doc().Databases;
  db.InsertRecord(db.Kunden, test_records::Kunde(10009), false, kDbKunden);
  db.InsertRecord(db.Produkte,
                  Produkt(kAktivGruppe1, {.bestellNr = "A-1", .bezeichnung = "Artikel A-1"}), false,
                  kDbProdukte);
  db.InsertRecord(
      db.Termine,
      Termin(kBeratung, {.gruppenNummern = {1, 3}, .gruppenNamen = {"Gruppe 1", "Gruppe 3"}}),
      false, kDbTermine);
  db.InsertRecord(db.ZielPlaene, Plan(1), false, kDbZielPlaene);
  G card(&Doc(), Stored(1), false);
  RunWith(card, [&](G* d) {
    SetText(d, "groupNumberEdit", "7");
    Prompts().Script(PromptAnswer::Yes);
    Click(d, "saveButton");
    EXPECT_EQ(d->windowTitle(), "Produktgruppenkarteikarte für Produktgruppe 7 / Gruppe 1");
    EXPECT_EQ(Text(d, "productLinksLabel"), "1 Produktdatenlink");
    EXPECT_EQ(Text(d, "appointmentLinksLabel"), "1 Termindatenlink");
    EXPECT_EQ(Text(d, "planLinksLabel"), "1 Zielplandatenlink");
  });
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{"Produktgruppendaten speichern ... | Möchten Sie diesen "
                                      "Produktgruppendatensatz jetzt speichern?"}));
  EXPECT_EQ(db.GetLastWrittenFlags(), kDbGruppen | kDbProdukte | kDbTermine | kDbZielPlaene);
  EXPECT_EQ(db.Gruppen.FindByNumber(1), -1);
  EXPECT_EQ(db.Produkte.GetByNumber(CStr("A-1")).GetGruppenNr(), 7);
  EXPECT_EQ(db.Termine.At(0).GetGruppenNummern().Join().ToUtf8(), "3, 7");
  EXPECT_EQ(db.ZielPlaene.At(0).GetGruppenNummern().Join().ToUtf8(), "7");
}

// The periods' row titles follow new observation periods.
TEST_F(GruppenKarteTest, NewPeriodsRenameTheRows) {
  G card(&Doc(), Stored(1), false);
  RunWith(card, [&](G* d) {
    WhenOpen<CBeobachtungszeitraumDialog>([](CBeobachtungszeitraumDialog* periods) {
      RequiredChild<QAbstractButton>(periods, "modeButton2")->click();
      periods->OkButton()->click();
    });
    Click(d, "periodsButton");
    const CDatabaseSet& db = Doc().Databases;
    EXPECT_EQ(Cell(d, 0, 0), "BRZ1: " + db.BZR1.GetText("%d.%m.%y").ToUtf8());
    EXPECT_EQ(Cell(d, 1, 0), "BZR2: " + db.BZR2.GetText("%d.%m.%y").ToUtf8());
    EXPECT_NE(Cell(d, 1, 0), "BZR2: 01.01.24 bis 31.12.24");
    EXPECT_EQ(Text(d, "groupNumberEdit"), "1");
  });
}

// The group command on the sales list opens the card of the sale's group.
TEST_F(GruppenKarteTest, TheCommandOnTheSalesListOpensTheSalesGroup) {
  RegisterCards(Doc().Entries);
  CDatabaseSet& db = Doc().Databases;
  db.Kunden.Insert(test_records::Kunde(10009));
  CUmsatz sale = test_records::Umsatz({.kundenNr = 10009, .status = 1, .bestellNr = "A-1",
                                       .kauf = CDatum(2025, 2, 3), .einheiten = 1});
  sale.SetGruppenNr(4);
  db.Umsaetze.Insert(sale);
  Doc().ShowList(kUmsatz, CPelkDoc::kModeAll, false);
  Doc().SetListState(kUmsatz, {Doc().Lists[kUmsatz].RowCount, 0, 0});
  ASSERT_EQ(Doc().Lists[kUmsatz].RowCount, 1);
  bool opened = false;
  WhenOpen<G>([&](G* d) {
    opened = true;
    EXPECT_EQ(d->windowTitle(), "Produktgruppenkarteikarte für Produktgruppe 4 / Gruppe 4");
    EXPECT_EQ(Caption(d), "Karteikarte 4 von 5");
  });
  Doc().OpenGruppenKarte(false);
  EXPECT_TRUE(opened);
}

// "Neue Produktgruppe anlegen ..." opens a new card whatever the list shows;
// saved, it stays open on the stored group and the group list finds it.
TEST_F(GruppenKarteTest, TheNewGroupCommandSavesInPlace) {
  RegisterCards(Doc().Entries);
  Doc().ShowList(kGruppe, CPelkDoc::kModeAll, false);
  Doc().SetListState(kGruppe, {Doc().Lists[kGruppe].RowCount, 1, 1});
  bool opened = false;
  WhenOpen<G>([&](G* d) {
    opened = true;
    EXPECT_EQ(Caption(d), "Neue Karteikarte");
    EXPECT_EQ(Text(d, "groupNumberEdit"), "6");
    SetText(d, "groupNameEdit", "Düfte");
    Click(d, "saveButton");
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Caption(d), "Karteikarte 6 von 6");
    EXPECT_EQ(d->windowTitle(), "Produktgruppenkarteikarte für Produktgruppe 6 / Düfte");
    EXPECT_TRUE(IsEnabled(d, "periodsButton"));
    EXPECT_TRUE(IsEnabled(d, "newButton"));
  });
  Doc().OpenGruppenKarte(true);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(Stored(6).GetName(), CStr("Düfte"));
  EXPECT_EQ(Doc().Lists[kGruppe].CurRow, 5);
}

TEST_F(GruppenKarteTest, ThePrintoutHoldsTheGroupAndItsIndicators) {
  CGruppe& stored = StoredRef(2);
  stored.SetName(CStr("Körperpflege"));
  stored.SetUmsatzBzr1(1234.5);
  G card(&Doc(), Stored(2), false);
  RunWith(card, [&](G* d) { Click(d, "printButton"); });
  const QString text = PdfText(PdfPath());
  for (const char* expected :
       {"Produktgruppenkarteikarte Nr. 2 - Produktgruppendaten",
        "Produktgruppenkarteikarte Nr. 2 - Performance Indikatoren und Umsatzzahlen",
        "Beobachtungszeitraum BZR1:", "01.01.2025 bis 31.12.2025", "Produktgruppenbezeichnung:",
        "Körperpflege", "Aktive Produktgruppe", "1234,50", "€", "Steigerung Kundenanzahl [%]:"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
}

// The help button opens the card's page once (here: says once that it is
// not installed).
TEST_F(GruppenKarteTest, HelpOpensTheCardsPageOnce) {
  G card(&Doc(), Stored(1), false);
  RunWith(card, [&](G* d) { Click(d, "helpButton"); });
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{
                "Onlinehilfe ... | Die Hilfeseite \"produktgruppenkarteikarte.htm\" ist nicht "
                "installiert."}));
}

}  // namespace
