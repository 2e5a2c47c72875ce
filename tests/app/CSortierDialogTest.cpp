#include "app/CSortierDialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "DocumentFixture.h"
#include "ModalDriver.h"
#include "ui/RequiredChild.h"

namespace {

// The control of sort key k: the name's stem followed by the key's index.
template <typename W>
W* OfKey(CSortierDialog* d, const char* stem, int k) {
  return RequiredChild<W>(d, (stem + std::to_string(k)).c_str());
}
QComboBox* Key(CSortierDialog* d, int k) { return OfKey<QComboBox>(d, "keyCombo", k); }
QRadioButton* Up(CSortierDialog* d, int k) { return OfKey<QRadioButton>(d, "ascendingRadio", k); }
QRadioButton* Down(CSortierDialog* d, int k) {
  return OfKey<QRadioButton>(d, "descendingRadio", k);
}
QPushButton* Button(CSortierDialog* d, const char* name) {
  return RequiredChild<QPushButton>(d, name);
}

class CSortierDialogTest : public DocumentFixture {};

TEST_F(CSortierDialogTest, ShowsTheListsKeysAndOkSortsTheListAgain) {
  CPelkDoc& doc = Doc();
  doc.ShowList(kKunde, CPelkDoc::kModeSearch, false);
  WhenOpen<CSortierDialog>([&](CSortierDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Daten sortieren ..."));
    EXPECT_EQ(Key(d, 0)->count(), 60);
    EXPECT_EQ(Key(d, 0)->itemText(0), QStringLiteral("(Kein)"));
    EXPECT_EQ(Key(d, 0)->currentIndex(), 5);
    EXPECT_EQ(Key(d, 1)->currentIndex(), 4);
    EXPECT_EQ(Key(d, 2)->currentIndex(), 1);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(Up(d, k)->isChecked()) << k;
    Key(d, 0)->setCurrentIndex(12);
    Down(d, 0)->setChecked(true);
    Key(d, 2)->setCurrentIndex(0);
    Button(d, "okButton")->click();
  });
  ASSERT_TRUE(CSortierDialog::Run(doc, nullptr));
  EXPECT_EQ(doc.Lists[kKunde].SortKeys, CSortKeys(12, 4, 0, -1, 1, 1));
  EXPECT_EQ(doc.ListMode, CPelkDoc::kModeSearch);
  EXPECT_TRUE(Writes().empty());  // only "Neuer Standard" stores the keys

  const CSortKeys before = doc.Lists[kKunde].SortKeys;
  WhenOpen<CSortierDialog>([](CSortierDialog* d) {
    Key(d, 0)->setCurrentIndex(3);
    Button(d, "cancelButton")->click();
  });
  EXPECT_FALSE(CSortierDialog::Run(doc, nullptr));
  EXPECT_EQ(doc.Lists[kKunde].SortKeys, before);
}

TEST_F(CSortierDialogTest, DirectionsAndButtonsFollowTheKeys) {
  struct Case {
    CSortKeys keys;
    bool ok;
    bool pairs[3];
  };
  const Case cases[] = {
      {CSortKeys(0, 0, 0, 1, 1, 1), false, {false, false, false}},
      {CSortKeys(0, 5, 0, 1, -1, 1), true, {false, true, false}},
      {CSortKeys(3, 0, 7, -1, 1, -1), true, {true, false, true}},
  };
  for (const Case& c : cases) {
    CSortierDialog dialog(c.keys, kProdukt);
    RunWith(dialog, [&](CSortierDialog* d) {
      EXPECT_EQ(Key(d, 1)->count(), 34);
      EXPECT_EQ(Button(d, "okButton")->isEnabled(), c.ok);
      EXPECT_EQ(Button(d, "newDefaultButton")->isEnabled(), c.ok);
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Up(d, k)->isEnabled(), c.pairs[k]) << k;
        EXPECT_EQ(Down(d, k)->isEnabled(), c.pairs[k]) << k;
        EXPECT_EQ(Down(d, k)->isChecked(), c.keys.dir[k] != 1) << k;
      }
    });
  }
}

TEST_F(CSortierDialogTest, ChoosingAndClearingKeysSwitchesTheButtons) {
  CSortierDialog dialog(CSortKeys(0, 0, 0, 1, 1, 1), kUmsatz);
  RunWith(dialog, [](CSortierDialog* d) {
    Key(d, 1)->setCurrentIndex(6);
    EXPECT_TRUE(Button(d, "okButton")->isEnabled());
    EXPECT_TRUE(Down(d, 1)->isEnabled());
    EXPECT_FALSE(Down(d, 0)->isEnabled());
    Key(d, 1)->setCurrentIndex(0);
    EXPECT_FALSE(Button(d, "okButton")->isEnabled());
    // Enter while "Ok" is disabled does not close the dialog.
    d->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(d, &enter);
    EXPECT_TRUE(d->isVisible());
  });
}

// The new default is stored by the sort command, also when the dialog is
// cancelled afterwards; the list keeps its keys then.
TEST_F(CSortierDialogTest, NewDefaultStoresTheKeysAfterTheQuestion) {
  CPelkDoc& doc = Doc();
  doc.ShowList(kProdukt, CPelkDoc::kModeAll, false);
  ASSERT_EQ(doc.Lists[kProdukt].SortKeys, CSortKeys(1, 0, 0, 1, 1, 1));
  WhenOpen<CSortierDialog>([&](CSortierDialog* d) {
    Key(d, 1)->setCurrentIndex(3);
    Down(d, 1)->setChecked(true);
    platform.prompts.Script(PromptAnswer::No);
    Button(d, "newDefaultButton")->click();
    EXPECT_TRUE(d->isVisible());
    platform.prompts.Script(PromptAnswer::Yes);
    Button(d, "newDefaultButton")->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(Writes().empty());
    Button(d, "cancelButton")->click();
  });
  EXPECT_FALSE(CSortierDialog::Run(doc, nullptr));
  EXPECT_EQ(doc.Lists[kProdukt].SortKeys, CSortKeys(1, 0, 0, 1, 1, 1));
  ASSERT_EQ(platform.prompts.Boxes().size(), 2u);
  const auto& box = platform.prompts.Boxes()[0];
  EXPECT_EQ(box.text, CStr("Sollen die aktuellen Einstellungen als Standard für die Sortierung\n"
                           "der Produktliste herangezogen werden?"));
  EXPECT_EQ(box.caption, CStr("Neuen Standard festlegen ..."));
  EXPECT_EQ(box.icon, PromptIcon::Question);
  EXPECT_EQ(box.buttons, PromptButtons::YesNo);
  EXPECT_EQ(Writes(), (std::vector<std::string>{
                          "SortKrit/Pro_SortKey[0]", "SortKrit/Pro_SortDir[0]",
                          "SortKrit/Pro_SortKey[1]", "SortKrit/Pro_SortDir[1]",
                          "SortKrit/Pro_SortKey[2]", "SortKrit/Pro_SortDir[2]"}));
  CSortKeys stored;
  stored.Load("SortKrit", "Pro");
  EXPECT_EQ(stored, CSortKeys(1, 3, 0, 1, -1, 1));
}

TEST_F(CSortierDialogTest, KeysOutsideTheListShowAsNone) {
  CSortierDialog dialog(CSortKeys(40, -1, 9, 1, 1, 1), kGruppe);  // 28 fields
  RunWith(dialog, [](CSortierDialog* d) {
    EXPECT_EQ(Key(d, 0)->currentIndex(), 0);
    EXPECT_EQ(Key(d, 1)->currentIndex(), 0);
    EXPECT_EQ(Key(d, 2)->currentIndex(), 9);
    Button(d, "okButton")->click();
  });
  EXPECT_EQ(dialog.GetSortKeys(), CSortKeys(0, 0, 9, 1, 1, 1));
}

}  // namespace
