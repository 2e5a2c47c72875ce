#include "cards/CKundenKarteDialog.h"

#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QPlainTextEdit>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "KundenKarteFixture.h"
#include "app/CAuswahlDialog.h"
#include "app/CBeobachtungszeitraumDialog.h"
#include "cards/KundenKarteCommand.h"
#include "records/GlobalConstants.h"
#include "ui/Beep.h"
#include "ui/CAutoEdit.h"
#include "ui/DdxHelpers.h"
#include "ui/WindowCaption.h"

namespace {

using test_records::Kind;

class KundenKarteTest : public KundenKarteFixture {};

const char* const kSaveQuestion =
    "Kundendaten speichern ... | Möchten Sie diesen Kundendatensatz jetzt speichern?";

// 32800 never looks at the shown list: a new card on the first free number,
// status "Potential".
TEST_F(KundenKarteTest, TheNewCustomerCommandOpensAFreshNumber) {
  Add(test_records::Kunde({.nr = 10000, .status = 1, .anrede = 0, .vorname = "Anna", .nachname = "Alt"}));
  Add(test_records::Kunde({.nr = 10001, .status = 1, .anrede = 0, .vorname = "Berta", .nachname = "Bach"}));
  Add(test_records::Kunde({.nr = 10003, .status = 1, .anrede = 0, .vorname = "Dora", .nachname = "Dorn"}));
  Doc().ShowList(kKunde, CPelkDoc::kModeAll, false);
  Doc().SetListState(kKunde, {Doc().Lists[kKunde].RowCount, 1, 1});
  bool opened = false;
  WhenOpen<CKundenKarteDialog>([&](CKundenKarteDialog* card) {
    opened = true;
    EXPECT_TRUE(card->IsNewCard());
    EXPECT_EQ(Text(card, "customerNumberEdit"), "10002");
    EXPECT_EQ(Get<QComboBox>(card, "statusCombo")->currentText(), "Potential");
    EXPECT_EQ(card->windowTitle(), "Neue Kundenkarteikarte");
  });
  kunden_karte::OpenKundenKarte(Doc(), true, CKunde());
  EXPECT_TRUE(opened);
}

// "Mit Kundenkartei arbeiten ..." asks on lists without customers, and on
// the appointment list opens the appointment's customer.
TEST_F(KundenKarteTest, TheCardCommandFindsTheCustomerOfTheRow) {
  AddKunden(3);
  CTermin termin;
  termin.SetKundenNr(10002);
  termin.SetStatus(1);
  termin.SetKundenStatus(1);
  termin.SetDatum(CDatum::GetToday(true));
  Doc().Databases.InsertTermin(termin, false);
  Doc().Databases.DatFilter.SetTerFilter(15);
  Doc().Databases.DatFilter.SetDaltModus(CDatFilter::kAllData);
  for (int kind : {kProdukt, kGruppe, kZielPlan}) {
    SCOPED_TRACE(kind);
    Doc().ShowList(kind, CPelkDoc::kModeAll, false);
    bool asked = false;
    WhenOpen<CAuswahlDialog>([&](CAuswahlDialog* dialog) {
      asked = true;
      EXPECT_EQ(dialog->windowTitle(), "Mit Kundenkartei arbeiten ...");
      dialog->reject();
    });
    kunden_karte::OpenKundenKarte(Doc(), false, CKunde());
    EXPECT_TRUE(asked);
  }
  Doc().ShowList(kTermin, CPelkDoc::kModeAll, false);
  ASSERT_EQ(Doc().Lists[kTermin].RowCount, 1);
  Doc().SetListState(kTermin, {1, 0, 0});
  int shown = 0;
  WhenOpen<CKundenKarteDialog>(
      [&](CKundenKarteDialog* card) { shown = card->GetWorkingKunde().GetKundenNr(); });
  kunden_karte::OpenKundenKarte(Doc(), false, CKunde());
  EXPECT_EQ(shown, 10002);
}

TEST_F(KundenKarteTest, LinkCountsGuardTheDelete) {
  AddKunden(2);
  CUmsatz sale;
  sale.SetKundenNr(10000);
  sale.SetBestellNr("1234");
  Doc().Databases.InsertUmsatz(sale, false);
  CKundenKarteDialog card(&Doc(), Stored(10000), false);
  RunWith(card, [&](CKundenKarteDialog* c) {
    EXPECT_EQ(Get<QLabel>(c, "salesLinksLabel")->text(), "1 Umsatzdatenlink");
    EXPECT_EQ(Get<QLabel>(c, "appointmentLinksLabel")->text(), "0 Termindatenlinks");
    EXPECT_FALSE(IsEnabled(c, "deleteButton"));
    Click(c, "nextButton");
    EXPECT_EQ(Get<QLabel>(c, "salesLinksLabel")->text(), "0 Umsatzdatenlinks");
    EXPECT_TRUE(IsEnabled(c, "deleteButton"));
  });
}

TEST_F(KundenKarteTest, AnotherCustomersNumberIsRefused) {
  AddKunden(3);
  CKundenKarteDialog card(&Doc(), Stored(10000), false);
  RunWith(card, [&](CKundenKarteDialog* c) {
    Type(c, "customerNumberEdit", "10001");
    EXPECT_TRUE(Get(c, "warningIcon")->isVisibleTo(c));
    EXPECT_FALSE(IsEnabled(c, "saveButton"));
    Type(c, "customerNumberEdit", "10000");
    EXPECT_FALSE(Get(c, "warningIcon")->isVisibleTo(c));
    Type(c, "customerNumberEdit", "10007");
    EXPECT_FALSE(Get(c, "warningIcon")->isVisibleTo(c));
    EXPECT_TRUE(IsEnabled(c, "saveButton"));
  });
}

// A new number reaches the partner of another customer and the children;
// only the databases that changed are written.
TEST_F(KundenKarteTest, ANumberChangeRenumbersItsDependents) {
  AddKunden(2);
  CKunde partner = Stored(10001);
  partner.SetPartnerNr(10000);
  Doc().Databases.ReplaceKunde(Stored(10001), partner, false);
  Add(Kind(kKind, {.kundenNr = 10000, .kindVorname = "Clara"}));
  CKundenKarteDialog card(&Doc(), Stored(10000), false);
  RunWith(card, [&](CKundenKarteDialog* c) {
    Type(c, "customerNumberEdit", "10005");
    Prompts().Script(PromptAnswer::Yes);
    Click(c, "saveButton");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kSaveQuestion});
    EXPECT_EQ(Doc().Databases.GetLastWrittenFlags(), kDbKunden | kDbKinder);
    EXPECT_EQ(Stored(10001).GetPartnerNr(), 10005);
    EXPECT_EQ(Doc().Databases.GetKinderOfKunde(10005).size(), 1u);
    // The partner's card in the set shows the new number without a reload.
    EXPECT_EQ(c->GetCards()[1].GetPartnerNr(), 10005);
    EXPECT_EQ(c->GetCurrentKunde().GetKundenNr(), 10005);
  });
  EXPECT_TRUE(card.WasSaved());
}

TEST_F(KundenKarteTest, APartnerIsTakenOverOnlyWhenConfirmed) {
  AddKunden(3);
  const char* const question =
      "Kundendaten übernehmen ... | Die Daten des Partners werden ab sofort von der "
      "Kundenkarteikarte des Kunden\n\"10002 / Frau Vorname2 Nachname2\" übernommen und "
      "automatisch aktualisiert!";
  const struct {
    PromptAnswer answer;
    const char* shown;
    const char* vorname;
  } cases[] = {{PromptAnswer::Ok, "10002", "Vorname2"}, {PromptAnswer::Cancel, "Keine", "Eigene"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.shown);
    Prompts().Reset();
    CKundenKarteDialog card(&Doc(), Stored(10000), false);
    RunWith(card, [&](CKundenKarteDialog* c) {
      Type(c, "partnerFirstNameEdit", "Eigene");
      Prompts().Script(k.answer);
      Choose(c, "partnerCombo", "10002");
      EXPECT_EQ(BoxTexts(), std::vector<std::string>{question});
      EXPECT_EQ(Get<QComboBox>(c, "partnerCombo")->currentText(), k.shown);
      EXPECT_EQ(Text(c, "partnerFirstNameEdit"), k.vorname);
      EXPECT_EQ(IsEnabled(c, "partnerFirstNameEdit"), k.answer != PromptAnswer::Ok);
    });
  }
}

// "Keine" asks nothing; the partner's data stay and become editable.
TEST_F(KundenKarteTest, NoPartnerKeepsThePartnersData) {
  AddKunden(2);
  CKunde kunde = Stored(10000);
  kunde.CopyPartnerData(Stored(10001));
  Doc().Databases.ReplaceKunde(Stored(10000), kunde, false);
  CKundenKarteDialog card(&Doc(), Stored(10000), false);
  RunWith(card, [&](CKundenKarteDialog* c) {
    EXPECT_FALSE(IsEnabled(c, "partnerFirstNameEdit"));
    Choose(c, "partnerCombo", "Keine");
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(c->GetWorkingKunde().GetPartnerNr(), 0);
    EXPECT_EQ(Text(c, "partnerFirstNameEdit"), "Vorname1");
    EXPECT_TRUE(IsEnabled(c, "partnerFirstNameEdit"));
  });
}

// The combo offers neither the customer nor its children's own customers,
// and follows the shown card.
TEST_F(KundenKarteTest, ThePartnerComboLeavesOutOwnAndChildrensNumbers) {
  AddKunden(4);
  Add(Kind(kKind, {.kundenNr = 10000, .kindKundenNr = 10002, .kindVorname = "Clara"}));
  CKundenKarteDialog card(&Doc(), Stored(10000), false);
  RunWith(card, [&](CKundenKarteDialog* c) {
    EXPECT_EQ(ComboTexts(c, "partnerCombo"), (std::vector<std::string>{"Keine", "10001", "10003"}));
    Click(c, "nextButton");
    EXPECT_EQ(ComboTexts(c, "partnerCombo"),
              (std::vector<std::string>{"Keine", "10000", "10002", "10003"}));
  });
}

// Each completing edit offers the texts of its own fields of every customer
// (and child), the one added most often first.
TEST_F(KundenKarteTest, EachCompletingEditOffersItsFieldsOfEveryRecord) {
  CKunde first =
      test_records::Kunde({.nr = 10000, .status = 1, .anrede = 0, .vorname = "Anna", .nachname = "Berg"});
  first.SetPartnerVorname("Anton");
  first.SetGeburtsname(CStr("Grün"));
  first.SetPartnerNachname("Huber");
  first.SetStrasse(CStr("Ringstraße 5"));
  first.SetPlz("8010");
  first.SetOrt("Graz");
  first.SetBeruf("Lehrerin");
  first.SetKontakt("Messe");
  Add(first);
  Add(test_records::Kunde({.nr = 10001, .status = 1, .anrede = 0, .vorname = "Anton", .nachname = "Bauer"}));
  Add(Kind(kKind, {.kundenNr = 10000, .kindVorname = "Clara"}));
  CKundenKarteDialog card(&Doc(), Stored(10001), false);
  RunWith(card, [&](CKundenKarteDialog* c) {
    const struct {
      const char* edit;
      const char* typed;
      const char* completion;
    } cases[] = {
        {"firstNameEdit", "An", "Anton"},  // own first name and a partner's: twice
        {"firstNameEdit", "Cl", "Clara"},
        {"partnerFirstNameEdit", "Cl", "Clara"},
        {"lastNameEdit", "Ba", "Bauer"},
        {"lastNameEdit", "Gr", "Grün"},
        {"lastNameEdit", "Hu", "Huber"},
        {"lastNameEdit", "Ki", "Kind"},
        {"birthNameEdit", "Hu", "Huber"},
        {"partnerLastNameEdit", "Be", "Berg"},
        {"streetEdit", "Ri", "Ringstraße 5"},
        {"postcodeEdit", "80", "8010"},
        {"townEdit", "Gr", "Graz"},
        {"jobEdit", "Le", "Lehrerin"},
        {"contactEdit", "Me", "Messe"},
        {"streetEdit", "Gr", ""},
    };
    for (const auto& test : cases) {
      auto* edit = Get<CAutoEdit>(c, test.edit);
      EXPECT_EQ(edit->FindCompletion(CStr(test.typed)).ToUtf8(), test.completion)
          << test.edit << " " << test.typed;
    }
  });
}

TEST_F(KundenKarteTest, IndicatorCellsCarryTheirUnits) {
  AddKunden(1);
  CKunde kunde = Stored(10000);
  kunde.SetUmsatzBzr1(12.5);
  kunde.SetTerminAnzahlBzr2(3);
  kunde.SetNachbestellAnteilBzr1(40);
  kunde.SetUmsatzSteig(10);
  Doc().Databases.ReplaceKunde(Stored(10000), kunde, false);
  Doc().Databases.BZR1 = CDateWindow(CDatum(2026, 1, 1), CDatum(2026, 6, 30, 23, 59, 59));
  Doc().Databases.BZR2 = CDateWindow();
  const std::string euro = " " + GlobalConstants::Get().CurrencySuffix.ToUtf8();
  CKundenKarteDialog card(&Doc(), Stored(10000), false);
  RunWith(card, [&](CKundenKarteDialog* c) {
    auto* list = Get<CSortListCtrl>(c, "indicatorsList");
    ASSERT_EQ(list->GetItemCount(), 4);
    const struct {
      int row, column;
      std::string text;
    } cells[] = {
        {0, 0, "BRZ1: 01.01.26 bis 30.06.26"},
        {1, 0, "BZR2: "},
        {2, 0, "Differenz"},
        {3, 0, "Steigerung"},
        {0, 1, kunde.GetFieldText(36).ToUtf8() + euro},
        {3, 1, kunde.GetFieldText(39).ToUtf8() + " [%]"},
        {1, 3, kunde.GetFieldText(45).ToUtf8() + " [1]"},
        {3, 3, kunde.GetFieldText(47).ToUtf8() + " [%]"},
        {0, 6, kunde.GetFieldText(56).ToUtf8() + " [%]"},
        {2, 2, kunde.GetFieldText(42).ToUtf8() + euro},
    };
    for (const auto& cell : cells) {
      EXPECT_EQ(list->GetItemText(cell.row, cell.column).ToUtf8(), cell.text)
          << cell.row << "/" << cell.column;
    }
  });
}

// After new observation periods the key-figure titles name the new periods.
TEST_F(KundenKarteTest, NewPeriodsRetitleTheKeyFigures) {
  AddKunden(1);
  CDatabaseSet& db = Doc().Databases;
  db.BZR1 = CDateWindow(CDatum(2001, 1, 1), CDatum(2001, 12, 31, 23, 59, 59));
  CKundenKarteDialog card(&Doc(), Stored(10000), false);
  RunWith(card, [&](CKundenKarteDialog* c) {
    auto* list = Get<CSortListCtrl>(c, "indicatorsList");
    EXPECT_EQ(list->GetItemText(0, 0).ToUtf8(), "BRZ1: 01.01.01 bis 31.12.01");
    WhenOpen<CBeobachtungszeitraumDialog>([](CBeobachtungszeitraumDialog* d) {
      RequiredChild<QPushButton>(d, "modeButton6")->click();
      d->OkButton()->click();
    });
    Click(c, "periodsButton");
    EXPECT_EQ(db.BzrMode, 6);
    EXPECT_EQ(list->GetItemText(0, 0).ToUtf8(), "BRZ1: " + db.BZR1.GetText("%d.%m.%y").ToUtf8());
    EXPECT_NE(db.BZR1.From, CDatum(2001, 1, 1));
  });
}

TEST_F(KundenKarteTest, TheChildrenCaptionCountsThem) {
  AddKunden(3);
  Add(Kind(kKind, {.kundenNr = 10001, .kindVorname = "Clara"}));
  Add(Kind(kKind, {.kundenNr = 10002, .kindVorname = "Clara"}));
  Add(Kind(kKind, {.kundenNr = 10002, .kindVorname = "Dora"}));
  CKundenKarteDialog card(&Doc(), Stored(10000), false);
  RunWith(card, [&](CKundenKarteDialog* c) {
    for (const char* caption : {"Keine Kinder:", "Ein Kind:", "2 Kinder:"}) {
      EXPECT_EQ(Get<QGroupBox>(c, "childrenBox")->title().toStdString(), caption);
      Click(c, "nextButton");
    }
  });
}

// Dates that were never set stay unset when another field is saved.
TEST_F(KundenKarteTest, NullDatesStayNullThroughASave) {
  AddKunden(1);
  const CKunde before = Stored(10000);
  CKundenKarteDialog card(&Doc(), before, false);
  RunWith(card, [&](CKundenKarteDialog* c) {
    for (const char* check :
         {"birthdayCheck", "partnerBirthdayCheck", "weddingDayCheck", "lastContactCheck",
          "nextContactCheck", "customerSinceCheck", "taDateCheck", "gvDateCheck", "gpDateCheck"}) {
      EXPECT_FALSE(Get<QCheckBox>(c, check)->isChecked()) << check;
    }
    Type(c, "townEdit", "Graz");
    Prompts().Script(PromptAnswer::Yes);
    Click(c, "saveButton");
  });
  CKunde expected = before;
  expected.SetOrt("Graz");
  const CKunde after = Stored(10000);
  EXPECT_TRUE(after.IsEqual(expected));
  EXPECT_FALSE(after.GetGeburtsdatum().IsValid());
  EXPECT_FALSE(after.GetKundeSeit().IsValid());
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The database refuses the save (two groups share a number, so the check
// fails): the files and the customers in memory stay as they were, and the
// card keeps the edits, still modified, on the same card.
TEST_F(KundenKarteTest, ARefusedSaveChangesNothingAndKeepsTheEdits) {
  const struct {
    const char* name;
    const char* edit;
    const char* typed;
  } cases[] = {
      {"a name", "firstNameEdit", "Neu"},
      {"a new number", "customerNumberEdit", "10009"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDatabaseSet& db = Doc().Databases;
    db.Kunden.Clear();
    db.Kinder.Clear();
    db.Gruppen.Clear();
    AddKunden(3);
    Add(Kind(kKind, {.kundenNr = 10001, .kindVorname = "Clara"}));
    ASSERT_TRUE(db.SaveDatabases(kDbAll));
    const std::string customers = FileBytes(ProgramPath("pelkkun.dat"));
    const std::string children = FileBytes(ProgramPath("pelkkin.dat"));
    CGruppe gruppe;
    gruppe.SetGruppenNr(1);
    gruppe.SetName("Pflege");
    db.Gruppen.Insert(gruppe);
    db.Gruppen.Insert(gruppe);
    Prompts().Reset();
    CKundenKarteDialog card(&Doc(), Stored(10001), false);
    RunWith(card, [&](CKundenKarteDialog* k) {
      Type(k, c.edit, c.typed);
      Prompts().Script(PromptAnswer::Yes);
      EXPECT_FALSE(k->QuerySave());
      EXPECT_EQ(Text(k, c.edit).toStdString(), c.typed);
      EXPECT_EQ(Get<QLabel>(k, "positionLabel")->text(), "Karteikarte 2 von 3");
      EXPECT_TRUE(IsEnabled(k, "restoreButton"));
      EXPECT_TRUE(IsEnabled(k, "saveButton"));
      EXPECT_TRUE(k->GetCurrentKunde().IsEqual(Stored(10001)));
      EXPECT_EQ(k->GetCards()[2].GetKundenNr(), 10002);
    });
    EXPECT_FALSE(card.WasSaved());
    EXPECT_EQ(Stored(10001).GetVorname(), CStr("Vorname1"));
    EXPECT_EQ(db.Kunden.FindByNumber(10009), -1);
    EXPECT_EQ(db.GetKinderOfKunde(10001).size(), 1u);
    EXPECT_EQ(FileBytes(ProgramPath("pelkkun.dat")), customers);
    EXPECT_EQ(FileBytes(ProgramPath("pelkkin.dat")), children);
    EXPECT_EQ(Prompts().Boxes().front().caption, CStr("Kundendaten speichern ..."));
  }
}

// A double click on a list row with nothing to open beeps and opens nothing:
// the children list without a marked child, the purchases of a new card.
TEST_F(KundenKarteTest, ADoubleClickWithNothingToOpenOnlyBeeps) {
  AddKunden(1);
  Add(Kind(kKind, {.kundenNr = 10000, .kindVorname = "Clara"}));
  int beeps = 0;
  const auto listener = beep::SetListener([&beeps] { ++beeps; });
  const struct {
    const char* name;
    bool isNew;
    const char* list;
  } cases[] = {
      {"no child marked", false, "childrenList"},
      {"purchases of a new card", true, "purchasesList"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    beeps = 0;
    const CKunde kunde =
        c.isNew ? Doc().Databases.Kunden.NewKunde(nullptr, false) : Stored(10000);
    CKundenKarteDialog card(&Doc(), kunde, c.isNew);
    RunWith(card, [&](CKundenKarteDialog* k) {
      bool opened = false;
      QTimer watch;
      watch.setSingleShot(true);
      QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (other == nullptr || other == k) return;
        opened = true;
        other->reject();
      });
      watch.start(0);
      emit Get<CSortListCtrl>(k, c.list)->ListClicked(Qt::LeftButton, true);
      QCoreApplication::processEvents();
      EXPECT_FALSE(opened);
      EXPECT_EQ(beeps, 1);
    });
  }
  beep::SetListener(listener);
}

}  // namespace

// When the customers' records move other than by the card's own writes (the
// file written by another window, a refused save reading the files back),
// the card reads its set again before it shows another card: no card turns
// into an empty customer, and the shown one stays where it is.
TEST_F(KundenKarteTest, CardsStayReadableAfterTheRecordsMovedBehindTheCard) {
  AddKunden(3);
  CDatabaseSet& db = Doc().Databases;
  const std::function<void()> moves[] = {
      [&db] { ASSERT_TRUE(db.SaveDatabases(kDbKunden)); },
      [&db] { db.Kunden.Sort(); },
  };
  for (const auto& move : moves) {
    CKundenKarteDialog card(&Doc(), Stored(10001), false);
    RunWith(card, [&](CKundenKarteDialog* c) {
      move();
      Click(c, "nextButton");
      EXPECT_EQ(c->GetCurrentKunde().GetKundenNr(), 10002);
      EXPECT_EQ(Text(c, "customerNumberEdit").toStdString(), "10002");
      move();
      Click(c, "previousButton");
      Click(c, "previousButton");
      EXPECT_EQ(Text(c, "customerNumberEdit").toStdString(), "10000");
      EXPECT_EQ(c->GetCardCount(), 3);
    });
  }
}

// A birth name of 10,000 characters makes no title of that length: the
// title keeps its start and ends in "..."; a short one stays whole.
TEST_F(KundenKarteTest, ALongNameIsCutInTheTitle) {
  CKunde lang =
      test_records::Kunde({.nr = 10000, .status = 1, .anrede = 0, .vorname = "Anna", .nachname = "Alt"});
  lang.SetGeburtsname(CStr::FromBytes(std::string(10000, 'x')));
  Add(lang);
  Add(test_records::Kunde({.nr = 10001, .status = 1, .anrede = 0, .vorname = "Berta", .nachname = "Bach"}));
  CKundenKarteDialog card(&Doc(), Stored(10000), false);
  RunWith(card, [](CKundenKarteDialog* c) {
    const QString title = c->windowTitle();
    EXPECT_EQ(title.size(), kMaxCaptionLength);
    EXPECT_TRUE(title.startsWith(QStringLiteral("Kundenkarteikarte für Kunde 10000 / ")))
        << title.toStdString();
    EXPECT_TRUE(title.contains(QStringLiteral("Anna Alt geb. xxx"))) << title.toStdString();
    EXPECT_TRUE(title.endsWith(QStringLiteral("x...")));
    Click(c, "nextButton");
    const QString shortTitle = c->windowTitle();
    EXPECT_TRUE(shortTitle.startsWith(QStringLiteral("Kundenkarteikarte für Kunde 10001 / ")));
    EXPECT_TRUE(shortTitle.endsWith(QStringLiteral("Berta Bach"))) << shortTitle.toStdString();
  });
}
