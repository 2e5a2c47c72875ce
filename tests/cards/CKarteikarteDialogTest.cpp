#include "cards/CKarteikarteDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QRadioButton>
#include <functional>
#include <vector>

#include "app/CDatenFilterDialog.h"
#include "app/CSortierDialog.h"
#include "app/CSuchDialog.h"

#include "CardTestFixture.h"

namespace {

using K = CKarteikarteDialog;

const char* const kSaveQuestion =
    "Produktgruppendaten speichern ... | Möchten Sie diesen Produktgruppendatensatz jetzt "
    "speichern?";
const char* const kCloseQuestion =
    "Karteikarte schließen ... | Wenn Sie die Karteikarte schließen, gehen alle nicht "
    "gespeicherten Daten verloren!\n\nWählen Sie \"Ok\" um die Karteikarte jetzt zu schließen "
    "ohne die Daten zu speichern.\nWählen Sie \"Abbrechen\" um zur Karteikarte zurückzukehren.";

class CardTest : public CardTestFixture {};

TEST_F(CardTest, ShowsThePositionAndBrowses) {
  GruppenTestKarte card(&Doc(), test_records::Gruppe(2), false);
  RunWith(card, [&](GruppenTestKarte* c) {
    EXPECT_EQ(Caption(c), "Karteikarte 2 von 5");
    EXPECT_EQ(c->NameEdit()->text(), "Gruppe 2");
    EXPECT_EQ(RequiredChild<QSlider>(c, "cardSlider")->value(), 1);
    EXPECT_EQ(RequiredChild<QSlider>(c, "cardSlider")->maximum(), 4);
    Click(c, "nextButton");
    EXPECT_EQ(Caption(c), "Karteikarte 3 von 5");
    EXPECT_EQ(RequiredChild<QSlider>(c, "cardSlider")->value(), 2);
    RequiredChild<QSlider>(c, "cardSlider")->setValue(4);
    EXPECT_EQ(Caption(c), "Karteikarte 5 von 5");
    EXPECT_EQ(c->NameEdit()->text(), "Gruppe 5");
    EXPECT_FALSE(IsEnabled(c, "nextButton"));
    Click(c, "previousButton");
    EXPECT_EQ(c->NameEdit()->text(), "Gruppe 4");
    // Showing records never asks or writes.
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_FALSE(IsEnabled(c, "restoreButton"));
    EXPECT_FALSE(IsEnabled(c, "saveButton"));
  });
  EXPECT_FALSE(card.WasSaved());
}

TEST_F(CardTest, ARecordOutsideTheFilterIsAloneInTheSet) {
  CGruppe inactive = test_records::Gruppe(6);
  inactive.SetStatus(2);
  Doc().Databases.Gruppen.Insert(inactive);
  Doc().Databases.DatFilter.SetGrpFilter(1);
  GruppenTestKarte card(&Doc(), inactive, false);
  RunWith(card, [&](GruppenTestKarte* c) {
    EXPECT_EQ(Caption(c), "Karteikarte 1 von 1");
    for (const char* name : {"cardSlider", "previousButton", "nextButton", "sortButton"}) {
      EXPECT_FALSE(IsEnabled(c, name)) << name;
    }
  });
}

// The common buttons' tips; search, extract and filter take those of the
// list commands of the same names.
TEST_F(CardTest, TheCommonControlsHaveTheirTips) {
  const std::pair<const char*, const char*> tips[] = {
      {"previousButton", "Vorherige Karteikarte"},
      {"cardSlider", "Karteikarte auswählen"},
      {"nextButton", "Nächste Karteikarte"},
      {"sortButton", "Karteikarten sortieren"},
      {"searchButton", "Daten suchen"},
      {"extractButton", "Daten extrahieren"},
      {"filterButton", "Datenfilter ändern"},
      {"printButton", "Karteikarte drucken"},
      {"copyButton", "Karteikarte kopieren"},
      {"restoreButton", "Daten wiederherstellen"},
      {"deleteButton", "Karteikarte löschen"},
      {"helpButton", "Hilfe zu dieser Karteikarte"},
      {"saveButton", "Daten speichern"},
      {"cancelButton", "Karteikarten schließen"},
      {"newButton", "Neue Produktgruppe anlegen"},
  };
  GruppenTestKarte card(&Doc(), Stored(1), false);
  RunWith(card, [&](GruppenTestKarte* k) {
    for (const auto& [name, tip] : tips) {
      EXPECT_EQ(RequiredChild<QWidget>(k, name)->toolTip(), QString::fromUtf8(tip)) << name;
    }
    EXPECT_EQ(RequiredChild<QSlider>(k, "cardSlider")->pageStep(), 1);
    EXPECT_EQ(RequiredChild<QSlider>(k, "cardSlider")->singleStep(), 1);
    EXPECT_EQ(k->windowModality(), Qt::ApplicationModal);
  });
}

// Leaving a card settles its changes: unchanged it moves on, changed it asks.
TEST_F(CardTest, LeavingAChangedCardAsks) {
  const struct {
    PromptAnswer answer;
    const char* shownAfter;  // the name shown after the slider moved to card 4
    const char* stored2;     // the name of group 2 in the database afterwards
    int slider;
  } cases[] = {
      {PromptAnswer::Yes, "Gruppe 4", "Neu", 3},
      {PromptAnswer::No, "Gruppe 4", "Gruppe 2", 3},
      {PromptAnswer::Cancel, "Neu", "Gruppe 2", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    Prompts().Reset();
    CGruppeArray& groups = Doc().Databases.Gruppen;
    groups.At(groups.FindByNumber(2)).SetName("Gruppe 2");
    GruppenTestKarte card(&Doc(), Stored(2), false);
    RunWith(card, [&](GruppenTestKarte* k) {
      Type(k, "Neu");
      EXPECT_TRUE(IsEnabled(k, "restoreButton"));
      EXPECT_TRUE(IsEnabled(k, "saveButton"));
      Prompts().Script(c.answer);
      RequiredChild<QSlider>(k, "cardSlider")->setValue(3);
      EXPECT_EQ(k->NameEdit()->text(), c.shownAfter);
      EXPECT_EQ(RequiredChild<QSlider>(k, "cardSlider")->value(), c.slider);
      EXPECT_EQ(BoxTexts(), std::vector<std::string>{kSaveQuestion});
    });
    EXPECT_EQ(Stored(2).GetName(), CStr(c.stored2));
    EXPECT_EQ(card.WasSaved(), c.answer == PromptAnswer::Yes);
  }
}

TEST_F(CardTest, AnUnchangedCardMovesWithoutAQuestion) {
  GruppenTestKarte card(&Doc(), Stored(1), false);
  RunWith(card, [&](GruppenTestKarte* k) {
    Type(k, "Gruppe 1");  // typed back to what it was
    EXPECT_FALSE(IsEnabled(k, "restoreButton"));
    Click(k, "nextButton");
    EXPECT_EQ(Caption(k), "Karteikarte 2 von 5");
  });
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(CardTest, AnInvalidCardIsNeverSaved) {
  GruppenTestKarte card(&Doc(), Stored(1), false);
  RunWith(card, [&](GruppenTestKarte* k) {
    Type(k, "");
    EXPECT_FALSE(IsEnabled(k, "saveButton"));
    EXPECT_FALSE(IsEnabled(k, "nextButton"));
    EXPECT_TRUE(IsEnabled(k, "restoreButton"));
    // Refused with a beep, without a question.
    EXPECT_FALSE(k->QuerySave());
    EXPECT_EQ(Caption(k), "Karteikarte 1 von 5");
  });
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(Stored(1).GetName(), CStr("Gruppe 1"));
}

TEST_F(CardTest, ClosingAsksWhileThereIsSomethingToRestore) {
  GruppenTestKarte card(&Doc(), Stored(1), false);
  bool stillOpen = false;
  const int result = RunWith(card, [&](GruppenTestKarte* k) {
    Type(k, "Neu");
    Prompts().Script(PromptAnswer::Cancel);
    Click(k, "cancelButton");
    stillOpen = k->isVisible();
    Prompts().Script(PromptAnswer::Ok);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(k, &escape);
    EXPECT_FALSE(k->isVisible());
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(result, CBasisDialog::kIdCancel);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kCloseQuestion, kCloseQuestion}));
  EXPECT_EQ(Stored(1).GetName(), CStr("Gruppe 1"));

  // Without changes the card closes at once.
  Prompts().Reset();
  GruppenTestKarte unchanged(&Doc(), Stored(1), false);
  RunWith(unchanged, [&](GruppenTestKarte* k) {
    Click(k, "cancelButton");
    EXPECT_FALSE(k->isVisible());
  });
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(CardTest, EnterDoesNothing) {
  GruppenTestKarte card(&Doc(), Stored(1), false);
  RunWith(card, [&](GruppenTestKarte* k) {
    Type(k, "Neu");
    for (QWidget* target : {static_cast<QWidget*>(k->NameEdit()),
                            static_cast<QWidget*>(RequiredChild<QPushButton>(k, "saveButton")),
                            static_cast<QWidget*>(k)}) {
      target->setFocus();
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(target, &enter);
    }
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(k->NameEdit()->text(), "Neu");
  });
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(Stored(1).GetName(), CStr("Gruppe 1"));
}

TEST_F(CardTest, RestoreAsksAndShowsTheStoredRecord) {
  GruppenTestKarte card(&Doc(), Stored(1), false);
  RunWith(card, [&](GruppenTestKarte* k) {
    Type(k, "Neu");
    Prompts().Script(PromptAnswer::No);
    Click(k, "restoreButton");
    EXPECT_EQ(k->NameEdit()->text(), "Neu");
    Prompts().Script(PromptAnswer::Yes);
    Click(k, "restoreButton");
    EXPECT_EQ(k->NameEdit()->text(), "Gruppe 1");
    EXPECT_FALSE(IsEnabled(k, "restoreButton"));
  });
  ASSERT_EQ(Prompts().Boxes().size(), 2u);
  EXPECT_EQ(Prompts().Boxes()[0].caption, CStr("Daten wiederherstellen ..."));
  EXPECT_EQ(Prompts().Boxes()[0].text,
            CStr("Sollen die Änderungen verworfen und der ursprüngliche Datensatz wieder "
                 "hergestellt werden?"));
}

// Cards opened one from another stand 0, 4 and 8 pixels right of the centre.
TEST_F(CardTest, NestedCardsStandFurtherRight) {
  std::vector<int> offsets;
  std::vector<int> counts;
  const auto note = [&](GruppenTestKarte* k) {
    offsets.push_back(k->x() - CentredX(k));
    counts.push_back(K::GetOpenCardCount());
  };
  {
  GruppenTestKarte first(&Doc(), Stored(1), false);
  RunWith(first, [&](GruppenTestKarte* a) {
    note(a);
    WhenOpen<GruppenTestKarte>([&](GruppenTestKarte* b) {
      note(b);
      EXPECT_EQ(Caption(b), "Neue Karteikarte");
      WhenOpen<GruppenTestKarte>([&](GruppenTestKarte* c) { note(c); });
      GruppenTestKarte third(&Doc(), Stored(3), false);
      third.DoModal();
    });
    Click(a, "newButton");
  });
  }
  EXPECT_EQ(offsets, (std::vector<int>{0, 4, 8}));
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(K::GetOpenCardCount(), 0);
}

TEST_F(CardTest, ASavedNewCardAloneStaysOpen) {
  GruppenTestKarte card(&Doc(), Doc().Databases.Gruppen.NewGruppe(nullptr), true);
  RunWith(card, [&](GruppenTestKarte* k) {
    EXPECT_EQ(Caption(k), "Neue Karteikarte");
    EXPECT_FALSE(IsEnabled(k, "saveButton"));  // no name yet
    for (const char* name :
         {"sortButton", "searchButton", "extractButton", "filterButton", "printButton", "newButton",
          "copyButton", "deleteButton", "previousButton", "nextButton", "cardSlider"}) {
      EXPECT_FALSE(IsEnabled(k, name)) << name;
    }
    Type(k, "Zusatz");
    EXPECT_TRUE(IsEnabled(k, "saveButton"));
    Click(k, "saveButton");
    EXPECT_TRUE(k->isVisible());
    EXPECT_FALSE(k->IsNewCard());
    EXPECT_EQ(Caption(k), "Karteikarte 6 von 6");
    EXPECT_EQ(k->NameEdit()->text(), "Zusatz");
    EXPECT_FALSE(IsEnabled(k, "restoreButton"));
    EXPECT_TRUE(IsEnabled(k, "previousButton"));
  });
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(Stored(6).GetName(), CStr("Zusatz"));
  EXPECT_TRUE(card.WasSaved());
}

// "Neue Karteikarte" on card A opens a new card over it; saved, it closes and
// A shows the saved record; cancelled, A stays where it was.
TEST_F(CardTest, ANewCardOverAnotherClosesAfterSaving) {
  GruppenTestKarte card(&Doc(), Stored(2), false);
  bool nestedClosed = false;
  RunWith(card, [&](GruppenTestKarte* a) {
    WhenOpen<GruppenTestKarte>([&](GruppenTestKarte* b) {
      Type(b, "Zusatz");
      Click(b, "saveButton");
      nestedClosed = !b->isVisible();
    });
    Click(a, "newButton");
    EXPECT_EQ(Caption(a), "Karteikarte 6 von 6");
    EXPECT_EQ(a->NameEdit()->text(), "Zusatz");
    EXPECT_TRUE(a->WasSaved());

    WhenOpen<GruppenTestKarte>([&](GruppenTestKarte* b) { Click(b, "cancelButton"); });
    Click(a, "previousButton");
    Click(a, "copyButton");
    EXPECT_EQ(Caption(a), "Karteikarte 5 von 6");
    EXPECT_EQ(a->NameEdit()->text(), "Gruppe 5");
  });
  EXPECT_TRUE(nestedClosed);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(Doc().Databases.Gruppen.GetCount(), 6);
}

TEST_F(CardTest, DeletingTheLastOfSeveralShowsTheNewLast) {
  GruppenTestKarte card(&Doc(), Stored(5), false);
  RunWith(card, [&](GruppenTestKarte* k) {
    Prompts().Script(PromptAnswer::No);
    EXPECT_FALSE(k->DeleteCard());
    Prompts().Script(PromptAnswer::Yes);
    EXPECT_TRUE(k->DeleteCard());
    EXPECT_EQ(Caption(k), "Karteikarte 4 von 4");
    EXPECT_EQ(k->NameEdit()->text(), "Gruppe 4");
  });
  ASSERT_EQ(Prompts().Boxes().size(), 2u);
  EXPECT_EQ(Prompts().Boxes()[0].caption, CStr("Produktgruppendaten löschen ..."));
  EXPECT_EQ(Prompts().Boxes()[0].text, CStr("Möchten Sie diese Produktgruppendaten jetzt löschen?"));
  EXPECT_EQ(Doc().Databases.Gruppen.GetCount(), 4);
  EXPECT_TRUE(card.WasSaved());
}

TEST_F(CardTest, DeletingTheOnlyCardClosesWithoutAQuestion) {
  CGruppe inactive = test_records::Gruppe(6);
  inactive.SetStatus(2);
  Doc().Databases.Gruppen.Insert(inactive);
  Doc().Databases.DatFilter.SetGrpFilter(1);
  GruppenTestKarte card(&Doc(), inactive, false);
  RunWith(card, [&](GruppenTestKarte* k) {
    Type(k, "Geändert");
    Prompts().Script(PromptAnswer::Yes);
    EXPECT_FALSE(k->DeleteCard());
    EXPECT_FALSE(k->isVisible());
  });
  EXPECT_EQ(Prompts().Boxes().size(), 1u);
  EXPECT_EQ(Doc().Databases.Gruppen.FindByNumber(6), -1);
}

TEST_F(CardTest, AVanishedRecordIsReportedAndTheCardsReloaded) {
  GruppenTestKarte card(&Doc(), Stored(3), false);
  RunWith(card, [&](GruppenTestKarte* k) {
    // The group went from the databases meanwhile.
    CGruppeArray& groups = Doc().Databases.Gruppen;
    groups.RemoveAt(groups.FindByNumber(3), 1);
    Type(k, "Neu");
    Prompts().Script(PromptAnswer::Yes);
    EXPECT_FALSE(k->QuerySave());
    EXPECT_EQ(k->NameEdit()->text(), "Gruppe 1");
    EXPECT_EQ(Caption(k), "Karteikarte 1 von 4");
    EXPECT_FALSE(IsEnabled(k, "restoreButton"));
  });
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                            kSaveQuestion,
                            "Produktgruppendaten speichern ... | Der Datensatz wurde in der "
                            "Datenbank nicht mehr gefunden!\nDie Karteikarten werden neu geladen."}));
}

TEST_F(CardTest, ARefusedSaveOfANewCardKeepsItNew) {
  Doc().Databases.SetProgramDir((programDir_.Path() / "fehlt").string());
  GruppenTestKarte card(&Doc(), Doc().Databases.Gruppen.NewGruppe(nullptr), true);
  RunWith(card, [&](GruppenTestKarte* k) {
    Type(k, "Zusatz");
    EXPECT_FALSE(k->QuerySave());
    EXPECT_TRUE(k->isVisible());
    EXPECT_TRUE(k->IsNewCard());
    EXPECT_EQ(Caption(k), "Neue Karteikarte");
    EXPECT_EQ(k->NameEdit()->text(), "Zusatz");
    EXPECT_TRUE(IsEnabled(k, "saveButton"));
  });
  EXPECT_FALSE(card.WasSaved());
}

TEST_F(CardTest, ARefusedSaveKeepsTheEdits) {
  Doc().Databases.SetProgramDir((programDir_.Path() / "fehlt").string());
  GruppenTestKarte card(&Doc(), Stored(3), false);
  RunWith(card, [&](GruppenTestKarte* k) {
    Type(k, "Neu");
    Prompts().Script(PromptAnswer::Yes);
    EXPECT_FALSE(k->QuerySave());
    EXPECT_EQ(k->NameEdit()->text(), "Neu");
    EXPECT_EQ(Caption(k), "Karteikarte 3 von 5");
    EXPECT_TRUE(IsEnabled(k, "restoreButton"));
    EXPECT_TRUE(IsEnabled(k, "saveButton"));
  });
  EXPECT_FALSE(card.WasSaved());
}

// The card set follows the search; the search typed on the card is kept for
// the list even when it found nothing.
TEST_F(CardTest, SearchingReplacesTheCardsOrKeepsThemWithAMessage) {
  const auto search = [](const char* term) {
    return [term](CSuchDialog* d) {
      RequiredChild<QLineEdit>(d, "termEdit")->setText(QString::fromUtf8(term));
      RequiredChild<QListWidget>(d, "fieldsList")->item(1)->setSelected(true);
      d->OkButton()->click();
    };
  };
  GruppenTestKarte card(&Doc(), Stored(2), false);
  RunWith(card, [&](GruppenTestKarte* k) {
    WhenOpen<CSuchDialog>(search("nichts da"));
    Click(k, "searchButton");
    EXPECT_EQ(Caption(k), "Karteikarte 2 von 5");
    EXPECT_EQ(Doc().Lists[kGruppe].SuchParam.GetText(), CStr("nichts da"));

    WhenOpen<CSuchDialog>(search("Gruppe 4"));
    Click(k, "searchButton");
    EXPECT_EQ(Caption(k), "Karteikarte 1 von 1");
    EXPECT_EQ(k->NameEdit()->text(), "Gruppe 4");
  });
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "Daten suchen ... | Unter den angegebenen Kriterien wurden keine Daten "
                            "gefunden!"});
  EXPECT_EQ(Doc().Lists[kGruppe].SuchParam.GetText(), CStr("Gruppe 4"));
  // The list itself was not searched while the card was open.
  EXPECT_EQ(Doc().ListMode, CPelkDoc::kModeAll);
}

// A filter that leaves no card is refused and the old filter put back; one
// that leaves cards applies to the whole program.
TEST_F(CardTest, AFilterWithoutCardsIsTakenBack) {
  CGruppe inactive = test_records::Gruppe(6);
  inactive.SetStatus(2);
  Doc().Databases.Gruppen.Insert(inactive);
  Doc().Databases.DatFilter.SetGrpFilter(1);
  GruppenTestKarte card(&Doc(), Stored(3), false);
  RunWith(card, [&](GruppenTestKarte* k) {
    WhenOpen<CDatenFilterDialog>([](CDatenFilterDialog* d) {
      RequiredChild<QCheckBox>(d, "activeGroupsCheck")->click();  // no active groups
      RequiredChild<QCheckBox>(d, "inactiveGroupsCheck")->click();  // but the inactive
      d->OkButton()->click();
    });
    Click(k, "filterButton");
    EXPECT_EQ(Caption(k), "Karteikarte 1 von 1");
    EXPECT_EQ(Doc().Databases.DatFilter.GetGrpFilter(), 2);

    WhenOpen<CDatenFilterDialog>([](CDatenFilterDialog* d) {
      // None at all: the dialog refuses OK.
      RequiredChild<QCheckBox>(d, "inactiveGroupsCheck")->click();
      RequiredChild<QCheckBox>(d, "activeGroupsCheck")->click();
      RequiredChild<QCheckBox>(d, "inactiveGroupsCheck")->click();
      d->OkButton()->click();
    });
    Click(k, "filterButton");
    EXPECT_EQ(Caption(k), "Karteikarte 6 von 6");
    EXPECT_EQ(Doc().Databases.DatFilter.GetGrpFilter(), 3);

    Doc().Databases.Gruppen.RemoveAt(Doc().Databases.Gruppen.FindByNumber(6), 1);
    WhenOpen<CDatenFilterDialog>([](CDatenFilterDialog* d) {
      RequiredChild<QCheckBox>(d, "activeGroupsCheck")->click();
      d->OkButton()->click();
    });
    Click(k, "filterButton");
    EXPECT_EQ(Caption(k), "Karteikarte 6 von 6");
  });
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "Datenfilter ändern ... | Unter der neuen Filterauswahl wurden keine "
                            "Daten gefunden!\nDie Filter werden wieder auf die ursprünglichen "
                            "Einstellungen\nzurückgesetzt!"});
  EXPECT_EQ(Doc().Databases.DatFilter.GetGrpFilter(), 3);
}

// The cards come in the order the sort by the list's keys gives the records
// under the data filter, ties included, whether the list of their kind was
// just built with that order, sorted again since (ties in another order) or
// not shown.
TEST_F(CardTest, TheCardsAreInTheOrderOfTheSortOfTheFilteredRecords) {
  CDatabaseSet& db = Doc().Databases;
  const char* const names[] = {"B", "A", "C"};
  for (short nr = 6; nr <= 60; ++nr) {
    db.InsertRecord(db.Gruppen,
                    test_records::Gruppe({.nr = nr, .name = names[nr % 3], .status = 1}), false,
                    kDbGruppen);
  }
  const CSortKeys byName(2, 0, 0, 1, 1, 1);
  Doc().Lists[kGruppe].SortKeys = byName;
  std::vector<int> expected = db.GetFilteredIndexes<CGruppe>();
  SortRecordIndexes(db.Gruppen.Block(), expected, byName);
  std::vector<int> expectedNumbers;
  for (int index : expected) expectedNumbers.push_back(db.Gruppen.At(index).GetGruppenNr());
  const auto listNumbers = [&] {
    std::vector<int> numbers;
    for (int row = 0; row < Doc().Lists[kGruppe].RowCount; ++row) {
      numbers.push_back(Doc().CopyRow<CGruppe>(row).GetGruppenNr());
    }
    return numbers;
  };
  struct Case {
    const char* name;
    std::function<void()> show;
  };
  const Case cases[] = {
      {"list just built", [&] { Doc().ShowList(kGruppe, CListDocument::kModeAll, false); }},
      {"list sorted again",
       [&] {
         Doc().ShowList(kGruppe, CListDocument::kModeAll, false);
         Doc().ShowList(kGruppe, CListDocument::kModeAll, true);
         EXPECT_NE(listNumbers(), expectedNumbers);  // the ties lie otherwise
       }},
      {"another list shown", [&] { Doc().ShowList(kKunde, CListDocument::kModeAll, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.show();
    GruppenTestKarte card(&Doc(), Stored(2), false);
    RunWith(card, [&](GruppenTestKarte* k) {
      std::vector<int> numbers;
      for (int i = 0; i < k->Cards().size(); ++i) numbers.push_back(k->Cards()[i].GetGruppenNr());
      EXPECT_EQ(numbers, expectedNumbers);
    });
  }
}

// Sorting the cards keeps the shown record and sorts the list the same way.
TEST_F(CardTest, SortingKeepsTheShownCard) {
  GruppenTestKarte card(&Doc(), Stored(2), false);
  RunWith(card, [&](GruppenTestKarte* k) {
    WhenOpen<CSortierDialog>([](CSortierDialog* d) {
      RequiredChild<QRadioButton>(d, "descendingRadio0")->click();  // the first key descending
      d->OkButton()->click();
    });
    Click(k, "sortButton");
    EXPECT_EQ(Caption(k), "Karteikarte 4 von 5");
    EXPECT_EQ(k->NameEdit()->text(), "Gruppe 2");
    EXPECT_EQ(k->Cards().front().GetGruppenNr(), 5);
  });
  EXPECT_EQ(Doc().Lists[kGruppe].SortKeys.dir[0], -1);
}

}  // namespace
