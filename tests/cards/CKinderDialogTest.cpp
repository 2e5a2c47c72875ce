#include "cards/CKinderDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "KundenKarteFixture.h"
#include "cards/CNeuerKundeDialog.h"

namespace {

using test_records::Kind;

class KinderTest : public KundenKarteFixture {};

// The customers a child may be: not its parent, not the parent's partner,
// no other child's own customer; its own customer stays on offer.
TEST_F(KinderTest, TheCandidatesLeaveOutParentPartnerAndTakenCustomers) {
  AddKunden(6);
  Add(Kind(kKind, {.kundenNr = 10002, .kindKundenNr = 10003, .kindVorname = "Vera"}));
  CKinder kind = Kind(kKind, {.kundenNr = 10000, .kindKundenNr = 10004, .kindVorname = "Clara"});
  kind.SetPartnerNr(10001);
  CKinderDialog dialog(Doc().Databases, kind);
  RunWith(dialog, [&](CKinderDialog* d) {
    EXPECT_EQ(ComboTexts(d, "customerCombo"),
              (std::vector<std::string>{"Keine", "10002", "10004", "10005"}));
    EXPECT_EQ(Get<QComboBox>(d, "customerCombo")->currentText(), "10004");
  });
}

// Taking a customer over fills the child from it (the birth name as the
// remarks); "Keine" keeps those data and makes them editable.
TEST_F(KinderTest, TakingACustomerOverFillsTheChild) {
  AddKunden(2);
  CKunde withBirthName =
      test_records::Kunde({.nr = 10002, .status = 1, .anrede = 0, .vorname = "Gerda", .nachname = "Gold"});
  withBirthName.SetGeburtsname("Silber");
  Add(withBirthName);
  const struct {
    const char* number;
    const char* vorname;
    const char* remarks;
    const char* question;
  } cases[] = {
      {"10001", "Vorname1", "", "\"10001 / Frau Vorname1 Nachname1\""},
      {"10002", "Gerda", "Geburtsname Silber", "\"10002 / Frau Gerda Gold\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    Prompts().Reset();
    CKinderDialog dialog(Doc().Databases, Kind(kKind, {.kundenNr = 10000, .kindVorname = "Clara"}));
    RunWith(dialog, [&](CKinderDialog* d) {
      Prompts().Script(PromptAnswer::Ok);
      Choose(d, "customerCombo", c.number);
      EXPECT_EQ(BoxTexts(),
                std::vector<std::string>{
                    "Kundendaten übernehmen ... | Die Kinderdaten werden ab sofort von "
                    "der Kundenkarteikarte des Kunden\n" +
                    std::string(c.question) + " übernommen und automatisch aktualisiert!"});
      EXPECT_EQ(Text(d, "firstNameEdit").toStdString(), c.vorname);
      EXPECT_EQ(Get<QPlainTextEdit>(d, "remarksEdit")->toPlainText().toStdString(),
                c.remarks);
      EXPECT_FALSE(IsEnabled(d, "firstNameEdit"));
      Choose(d, "customerCombo", "Keine");
      EXPECT_EQ(Prompts().Boxes().size(), 1u);
      EXPECT_EQ(Text(d, "firstNameEdit").toStdString(), c.vorname);
      EXPECT_TRUE(IsEnabled(d, "firstNameEdit"));
      Click(d, "okButton");
    });
    EXPECT_EQ(dialog.GetKind().GetKindKundenNr(), 0);
    EXPECT_EQ(dialog.GetKind().GetKindVorname().ToUtf8(), c.vorname);
  }
}

TEST_F(KinderTest, CancellingTheTakeoverKeepsTheChild) {
  AddKunden(2);
  CKinderDialog dialog(Doc().Databases, Kind(kKind, {.kundenNr = 10000, .kindVorname = "Clara"}));
  RunWith(dialog, [&](CKinderDialog* d) {
    Prompts().Script(PromptAnswer::Cancel);
    Choose(d, "customerCombo", "10001");
    EXPECT_EQ(Get<QComboBox>(d, "customerCombo")->currentText(), "Keine");
    EXPECT_EQ(Text(d, "firstNameEdit"), "Clara");
    // A child without names cannot be stored.
    Type(d, "firstNameEdit", "");
    Type(d, "lastNameEdit", "");
    EXPECT_FALSE(IsEnabled(d, "okButton"));
  });
}

// On the card: an edit without a change writes nothing; a child linked to
// a customer takes that customer out of the partner combo.
TEST_F(KinderTest, EditingAChildOnTheCard) {
  AddKunden(3);
  Add(Kind(kKind, {.kundenNr = 10000, .kindVorname = "Clara"}));
  CKundenKarteDialog card(&Doc(), Stored(10000), false);
  RunWith(card, [&](CKundenKarteDialog* c) {
    MarkRow(c, "childrenList", 0);
    EXPECT_TRUE(IsEnabled(c, "editChildButton"));
    WhenOpen<CKinderDialog>([](CKinderDialog* d) { Click(d, "okButton"); });
    Click(c, "editChildButton");
    EXPECT_EQ(Doc().Databases.GetLastWrittenFlags(), 0);
    EXPECT_TRUE(BoxTexts().empty());

    MarkRow(c, "childrenList", 0);
    WhenOpen<CKinderDialog>([this](CKinderDialog* d) {
      Prompts().Script(PromptAnswer::Ok);
      Choose(d, "customerCombo", "10002");
      Click(d, "okButton");
    });
    Click(c, "editChildButton");
    EXPECT_EQ(Doc().Databases.GetLastWrittenFlags(), kDbKinder);
    EXPECT_EQ(ComboTexts(c, "partnerCombo"), (std::vector<std::string>{"Keine", "10001"}));
    EXPECT_EQ(c->GetChildRows().at(0).GetKindKundenNr(), 10002);
  });
}

// The child marked before a save that gave the customer a new number is the
// one edited after it.
TEST_F(KinderTest, AChildIsEditedAfterARenumberingSave) {
  AddKunden(1);
  Add(Kind(kKind, {.kundenNr = 10000, .kindVorname = "Anna"}));
  Add(Kind(kKind, {.kundenNr = 10000, .kindVorname = "Berta"}));
  CKundenKarteDialog card(&Doc(), Stored(10000), false);
  RunWith(card, [&](CKundenKarteDialog* c) {
    Type(c, "customerNumberEdit", "10009");
    MarkRow(c, "childrenList", 1);
    Prompts().Script(PromptAnswer::Yes);
    WhenOpen<CKinderDialog>([](CKinderDialog* d) {
      EXPECT_EQ(Text(d, "firstNameEdit"), "Berta");
      Type(d, "firstNameEdit", "Bettina");
      Click(d, "okButton");
    });
    Click(c, "editChildButton");
  });
  const std::vector<CKinder> children = Doc().Databases.GetKinderOfKunde(10009);
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0].GetKindVorname().ToUtf8() + "," + children[1].GetKindVorname().ToUtf8(),
            "Anna,Bettina");
}

TEST_F(KinderTest, AddingAndDeletingAChild) {
  AddKunden(1);
  CKundenKarteDialog card(&Doc(), Stored(10000), false);
  RunWith(card, [&](CKundenKarteDialog* c) {
    WhenOpen<CKinderDialog>([](CKinderDialog* d) {
      Type(d, "firstNameEdit", "Clara");
      Click(d, "okButton");
    });
    Click(c, "addChildButton");
    ASSERT_EQ(c->GetChildRows().size(), 1u);
    EXPECT_EQ(c->GetChildRows()[0].GetNachname().ToUtf8(), "Nachname0");
    EXPECT_EQ(Get<QGroupBox>(c, "childrenBox")->title(), "Ein Kind:");
    MarkRow(c, "childrenList", 0);
    Prompts().Script(PromptAnswer::Yes);
    Click(c, "deleteChildButton");
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{
                  "Kinderdaten löschen ... | Möchten Sie diese Kinderdaten jetzt löschen?"});
    EXPECT_TRUE(c->GetChildRows().empty());
  });
  EXPECT_TRUE(Doc().Databases.GetKinderOfKunde(10000).empty());
}

// The chooser offers the partner only while the partner is no customer, and
// the child only for a marked child that is no customer.
TEST_F(KinderTest, TheChooserOffersWhatTheCardAllows) {
  AddKunden(3);
  CKunde withPartner =
      test_records::Kunde({.nr = 10005, .status = 1, .anrede = 0, .vorname = "Paula", .nachname = "Paar"});
  withPartner.CopyPartnerData(Stored(10001));
  Add(withPartner);
  Add(Kind(kKind, {.kundenNr = 10000, .kindVorname = "Clara"}));
  Add(Kind(kKind, {.kundenNr = 10000, .kindKundenNr = 10002, .kindVorname = "Dora"}));
  const struct {
    int kunde;
    int markedRow;
    bool partner, child;
  } cases[] = {
      {10000, -1, true, false},
      {10000, 0, true, true},
      {10000, 1, true, false},
      {10005, -1, false, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.kunde) + " " + std::to_string(k.markedRow));
    CKundenKarteDialog card(&Doc(), Stored(k.kunde), false);
    RunWith(card, [&](CKundenKarteDialog* c) {
      if (k.markedRow >= 0) MarkRow(c, "childrenList", k.markedRow);
      bool asked = false;
      WhenOpen<CNeuerKundeDialog>([&](CNeuerKundeDialog* d) {
        asked = true;
        EXPECT_TRUE(IsEnabled(d, "emptyCardRadio"));
        EXPECT_TRUE(Get<QRadioButton>(d, "emptyCardRadio")->isChecked());
        EXPECT_EQ(IsEnabled(d, "partnerCardRadio"), k.partner);
        EXPECT_EQ(IsEnabled(d, "childCardRadio"), k.child);
        d->reject();
      });
      Click(c, "newButton");
      EXPECT_TRUE(asked);
    });
    EXPECT_FALSE(card.WasSaved());
  }
}

// A card for the partner: the partner's data, the shared address, and the
// first customer as its partner; after confirming the first customer points
// to the new one and the card moves to it.
TEST_F(KinderTest, ANewCardForThePartner) {
  AddKunden(1);
  CKunde kunde = Stored(10000);
  kunde.SetStrasse("Hauptplatz 1");
  kunde.SetPartnerAnrede(1);
  kunde.SetPartnerVorname("Paul");
  kunde.SetPartnerNachname("Nachname0");
  Doc().Databases.ReplaceKunde(Stored(10000), kunde, false);
  CKundenKarteDialog card(&Doc(), Stored(10000), false);
  RunWith(card, [&](CKundenKarteDialog* c) {
    WhenOpen<CNeuerKundeDialog>([](CNeuerKundeDialog* d) {
      Get<QRadioButton>(d, "partnerCardRadio")->setChecked(true);
      Click(d, "okButton");
    });
    WhenNewCardOpen([this](CKundenKarteDialog* n) {
      EXPECT_EQ(Text(n, "customerNumberEdit"), "10001");
      EXPECT_EQ(Text(n, "firstNameEdit"), "Paul");
      EXPECT_EQ(Text(n, "streetEdit"), "Hauptplatz 1");
      EXPECT_EQ(n->GetWorkingKunde().GetPartnerNr(), 10000);
      Prompts().Script(PromptAnswer::Ok);
      Click(n, "saveButton");
    });
    Click(c, "newButton");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              "Partnerdaten übernehmen ... | Die Daten für den Partner \"Herr Paul "
                              "Nachname0\" werden von der neu angelegten\nKundenkarteikarte "
                              "\"10001\" übernommen und automatisch aktualisiert!"});
    EXPECT_EQ(c->GetCurrentKunde().GetKundenNr(), 10001);
  });
  EXPECT_TRUE(card.WasSaved());
  EXPECT_EQ(Stored(10000).GetPartnerNr(), 10001);
  EXPECT_EQ(Stored(10001).GetPartnerNr(), 10000);
}

// A card for the marked child; cancelling the question leaves the new
// customer stored but the child unlinked, confirming links it.
TEST_F(KinderTest, ANewCardForTheChild) {
  for (PromptAnswer answer : {PromptAnswer::Cancel, PromptAnswer::Ok}) {
    SCOPED_TRACE(static_cast<int>(answer));
    Prompts().Reset();
    CDatabaseSet& db = Doc().Databases;
    while (db.Kunden.GetCount() > 0) db.Kunden.RemoveAt(0, 1);
    while (db.Kinder.GetCount() > 0) db.Kinder.RemoveAt(0, 1);
    AddKunden(1);
    CKinder kind = Kind(kKind, {.kundenNr = 10000, .kindVorname = "Clara"});
    kind.SetBemerkungen("lernt Geige");
    Add(kind);
    CKundenKarteDialog card(&Doc(), Stored(10000), false);
    RunWith(card, [&](CKundenKarteDialog* c) {
      MarkRow(c, "childrenList", 0);
      WhenOpen<CNeuerKundeDialog>([](CNeuerKundeDialog* d) {
        Get<QRadioButton>(d, "childCardRadio")->setChecked(true);
        Click(d, "okButton");
      });
      WhenNewCardOpen([this, answer](CKundenKarteDialog* n) {
        EXPECT_EQ(Text(n, "firstNameEdit"), "Clara");
        EXPECT_EQ(Get<QPlainTextEdit>(n, "remarksEdit")->toPlainText(), "lernt Geige");
        Prompts().Script(answer);
        Click(n, "saveButton");
      });
      Click(c, "newButton");
      EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                                "Kinderdaten übernehmen ... | Die Daten für das Kind \"Clara "
                                "Kind\" werden von der neu angelegten\nKundenkarteikarte \"10001 "
                                "\" übernommenen und automatisch aktualisiert!"});
      EXPECT_EQ(c->GetCurrentKunde().GetKundenNr(), 10001);
    });
    EXPECT_EQ(Stored(10001).GetVorname().ToUtf8(), "Clara");
    EXPECT_EQ(db.GetKinderOfKunde(10000).at(0).GetKindKundenNr(),
              answer == PromptAnswer::Ok ? 10001 : 0);
  }
}

}  // namespace
