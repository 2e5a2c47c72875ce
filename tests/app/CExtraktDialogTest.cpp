#include "app/CExtraktDialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <string>

#include "DocumentFixture.h"
#include "ModalDriver.h"
#include "text/Comparison.h"
#include "ui/RequiredChild.h"

namespace {

// The control of row (or link) r: the role name followed by r.
template <typename W>
W* OfRow(CExtraktDialog* d, const char* role, int r) {
  return RequiredChild<W>(d, (role + std::to_string(r)).c_str());
}
QComboBox* Priority(CExtraktDialog* d, int r) { return OfRow<QComboBox>(d, "priorityCombo", r); }
QPushButton* Clear(CExtraktDialog* d, int r) { return OfRow<QPushButton>(d, "clearButton", r); }
QComboBox* Field(CExtraktDialog* d, int r) { return OfRow<QComboBox>(d, "fieldCombo", r); }
QComboBox* Operator(CExtraktDialog* d, int r) { return OfRow<QComboBox>(d, "operatorCombo", r); }
QLineEdit* Text(CExtraktDialog* d, int r) { return OfRow<QLineEdit>(d, "conditionEdit", r); }
QRadioButton* And(CExtraktDialog* d, int r) { return OfRow<QRadioButton>(d, "andRadio", r); }
QRadioButton* Or(CExtraktDialog* d, int r) { return OfRow<QRadioButton>(d, "orRadio", r); }
QPushButton* Button(CExtraktDialog* d, const char* name) {
  return RequiredChild<QPushButton>(d, name);
}

QStringList Items(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

void ChoosePriority(CExtraktDialog* d, int r, int shown) {
  QComboBox* combo = Priority(d, r);
  combo->setCurrentIndex(combo->findText(QString::number(shown)));
}

void SetRow(CExtraktDialog* d, int r, int field, int op, const char* text) {
  Field(d, r)->setCurrentIndex(field);
  Operator(d, r)->setCurrentIndex(op);
  Text(d, r)->setText(QString::fromUtf8(text));
}

class CExtraktDialogTest : public DocumentFixture {};

TEST_F(CExtraktDialogTest, DefaultsOfferEachRowTheNumbersOfItsNeighbours) {
  CExtraktDialog dialog(CExtraktDialog::DefaultParams(), kKunde);
  RunWith(dialog, [](CExtraktDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Daten extrahieren ..."));
    EXPECT_TRUE(Button(d, "okButton")->isEnabled());
    EXPECT_FALSE(Button(d, "resetButton")->isEnabled());
    EXPECT_EQ(Items(Priority(d, 0)), QStringList({"1", "2"}));
    EXPECT_EQ(Items(Priority(d, 1)), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Items(Priority(d, 7)), QStringList({"7", "8"}));
    for (int r = 0; r < 8; ++r) {
      EXPECT_EQ(Priority(d, r)->currentText(), QString::number(r + 1)) << r;
      EXPECT_FALSE(Clear(d, r)->isEnabled()) << r;
      EXPECT_EQ(Field(d, r)->count(), 60);
      EXPECT_EQ(Operator(d, r)->itemText(7), QStringLiteral("Enthält"));
      if (r < 7) {
        EXPECT_TRUE(And(d, r)->isChecked()) << r;
      }
    }
    // The row labels, the seventh field label as the dialog has always shown it.
    QStringList labels;
    for (const QLabel* label : d->findChildren<QLabel*>()) labels << label->text();
    for (const char* text : {"Priorität 1:", "Datenfeld 1:", "Operator 8:", "Bedingung 8:",
                             "Datenfeld 7", "Datenfeld 8:"}) {
      EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    }

    // Row 2 joins row 1's group; row 3 may now join either.
    ChoosePriority(d, 1, 1);
    EXPECT_EQ(Items(Priority(d, 2)), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(Items(Priority(d, 0)), QStringList({"1"}));
    EXPECT_TRUE(Button(d, "resetButton")->isEnabled());
  });
  EXPECT_EQ(dialog.GetExtraktParam().GetPriority(1), 0);
}

TEST_F(CExtraktDialogTest, OkNeedsCompleteRowsAndOrBetweenFilledRows) {
  CExtraktDialog dialog(CExtraktDialog::DefaultParams(), kKunde);
  RunWith(dialog, [](CExtraktDialog* d) {
    Field(d, 0)->setCurrentIndex(4);
    EXPECT_FALSE(Button(d, "okButton")->isEnabled());
    EXPECT_TRUE(Clear(d, 0)->isEnabled());
    Operator(d, 0)->setCurrentIndex(kOpEqual);
    EXPECT_TRUE(Button(d, "okButton")->isEnabled());
    Or(d, 0)->click();
    EXPECT_FALSE(Button(d, "okButton")->isEnabled());
    Text(d, 1)->setText(QStringLiteral("   "));
    EXPECT_FALSE(Button(d, "okButton")->isEnabled());
    EXPECT_FALSE(Clear(d, 1)->isEnabled());
    Text(d, 1)->setText(QStringLiteral("Graz"));
    EXPECT_FALSE(Button(d, "okButton")->isEnabled());  // a text without field and operator
    SetRow(d, 1, 9, kOpContains, "Graz");
    EXPECT_TRUE(Button(d, "okButton")->isEnabled());

    // "Leeren" keeps the row's group and its links.
    ChoosePriority(d, 1, 1);
    Clear(d, 1)->click();
    EXPECT_EQ(Field(d, 1)->currentIndex(), 0);
    EXPECT_EQ(Operator(d, 1)->currentIndex(), 0);
    EXPECT_TRUE(Text(d, 1)->text().isEmpty());
    EXPECT_EQ(Priority(d, 1)->currentText(), QStringLiteral("1"));
    EXPECT_TRUE(Or(d, 0)->isChecked());
    EXPECT_FALSE(Button(d, "okButton")->isEnabled());

    Button(d, "resetButton")->click();
    EXPECT_FALSE(Button(d, "resetButton")->isEnabled());
    EXPECT_TRUE(Button(d, "okButton")->isEnabled());
    EXPECT_EQ(Field(d, 0)->currentIndex(), 0);
    EXPECT_TRUE(And(d, 0)->isChecked());
  });
  EXPECT_EQ(dialog.GetExtraktParam(), CExtraktDialog::DefaultParams());
}

// Eight conditions in three groups with both links, set through the controls,
// come back from the dialog, from the profile and in the controls again.
TEST_F(CExtraktDialogTest, EightConditionsWithGroupsAndLinksMakeTheRoundTrip) {
  CPelkDoc& doc = Doc();
  WhenOpen<CExtraktDialog>([](CExtraktDialog* d) {
    const char* texts[] = {"Graz", "  Wien ", "1", "2", "Maier", "x", "01.01.2020", "5"};
    for (int r = 0; r < 8; ++r) SetRow(d, r, 2 + 3 * r, 1 + r % 7, texts[r]);
    // Groups: rows 1-3 priority 1, rows 4-5 priority 4, rows 6-8 priority 8.
    for (int r = 7; r >= 5; --r) ChoosePriority(d, r, 8);
    for (int r = 4; r >= 3; --r) ChoosePriority(d, r, 4);
    for (int r = 1; r <= 2; ++r) ChoosePriority(d, r, 1);
    for (int r : {2, 4, 5}) Or(d, r)->click();
    EXPECT_TRUE(Button(d, "okButton")->isEnabled());
    Button(d, "okButton")->click();
  });
  ASSERT_TRUE(CExtraktDialog::Run(doc, nullptr));
  EXPECT_EQ(doc.ListMode, CPelkDoc::kModeExtract);

  CExtraktParam expected;
  const char* stored[] = {"Graz", "Wien", "1", "2", "Maier", "x", "01.01.2020", "5"};
  const int priorities[] = {0, 0, 0, 3, 3, 7, 7, 7};
  for (int r = 0; r < 8; ++r) {
    expected.SetCondition(r, priorities[r], 2 + 3 * r, 1 + r % 7, CStr(stored[r]));
  }
  for (int r = 0; r < 7; ++r) expected.SetLink(r, r == 2 || r == 4 || r == 5 ? 1 : 0);
  EXPECT_EQ(doc.Lists[kKunde].ExtraktParam, expected);

  ASSERT_EQ(Writes().size(), 39u);
  EXPECT_EQ(Writes().front(), "ExtractKrit/Kun_ExPrior[0]");
  EXPECT_EQ(Writes().back(), "ExtractKrit/Kun_ExRefStr[7]");
  CExtraktParam loaded;
  loaded.Load("ExtractKrit", "Kun");
  EXPECT_EQ(loaded, expected);

  WhenOpen<CExtraktDialog>([&](CExtraktDialog* d) {
    for (int r = 0; r < 8; ++r) {
      EXPECT_EQ(Priority(d, r)->currentText(), QString::number(priorities[r] + 1)) << r;
      EXPECT_EQ(Field(d, r)->currentIndex(), 2 + 3 * r) << r;
      EXPECT_EQ(Operator(d, r)->currentIndex(), 1 + r % 7) << r;
      EXPECT_EQ(Text(d, r)->text(), QString::fromUtf8(stored[r])) << r;
      if (r < 7) {
        EXPECT_EQ(Or(d, r)->isChecked(), expected.GetLink(r) == 1) << r;
      }
    }
    EXPECT_EQ(Items(Priority(d, 3)), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(Items(Priority(d, 5)), QStringList({"4", "5", "6", "7", "8"}));
    Button(d, "okButton")->click();
  });
  ASSERT_TRUE(CExtraktDialog::Run(doc, nullptr));
  EXPECT_EQ(doc.Lists[kKunde].ExtraktParam, expected);
}

// A date the program cannot read would count as no date, earlier than every
// other: such a condition is refused on OK, the dialog stays open with the
// focus on it. Texts on other fields, and an empty date, are taken as they are.
TEST_F(CExtraktDialogTest, ADateConditionThatCannotBeReadIsRefused) {
  const CStr message(
      "Die Bedingung zum Datenfeld \"Kaufdatum\" ist kein gültiges Datum!\n\n"
      "Bitte geben Sie das Datum in der Form \"T.M.JJJJ\" oder \"T.M.JJ\" ein,\n"
      "auf Wunsch gefolgt von einer Uhrzeit \"h:mm\".");
  struct Case {
    const char* date;
    bool taken;
  };
  const Case cases[] = {
      {"2026-12-01", false}, {"1.12.", false},    {"31.11.2026", false},
      {"1.12.2026 8", false}, {"1.12.2026", true}, {"1.12.26 8:30", true},
      {"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    platform.prompts.Reset();
    CExtraktDialog dialog(CExtraktDialog::DefaultParams(), kUmsatz);
    const int result = RunWith(dialog, [&c, &message](CExtraktDialog* d) {
      SetRow(d, 0, 5, kOpEqual, "2026-12-01");  // Nachname: any text
      SetRow(d, 2, 11, kOpGreater, c.date);     // Kaufdatum
      Button(d, "okButton")->click();
      EXPECT_EQ(d->isVisible(), !c.taken);
      if (c.taken) return;
      EXPECT_EQ(d->focusWidget(), Text(d, 2));
      Text(d, 2)->setText(QStringLiteral("1.12.2026"));
      Button(d, "okButton")->click();
      EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(result, CBasisDialog::kIdOk);
    EXPECT_EQ(dialog.GetExtraktParam().GetReference(0), CStr("2026-12-01"));
    EXPECT_EQ(dialog.GetExtraktParam().GetReference(2), CStr(c.taken ? c.date : "1.12.2026"));
    if (c.taken) {
      EXPECT_TRUE(platform.prompts.Boxes().empty());
      continue;
    }
    ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
    const ScriptedPrompts::Shown& box = platform.prompts.Boxes()[0];
    EXPECT_EQ(box.text, message);
    EXPECT_EQ(box.caption, CStr("Daten extrahieren ..."));
    EXPECT_EQ(box.icon, PromptIcon::Warning);
    EXPECT_EQ(box.buttons, PromptButtons::Ok);
  }
}

TEST_F(CExtraktDialogTest, EachListKeepsItsOwnConditions) {
  CPelkDoc& doc = Doc();
  for (int kind : {kKunde, kProdukt}) {
    doc.ShowList(kind, CPelkDoc::kModeAll, false);
    WhenOpen<CExtraktDialog>([kind](CExtraktDialog* d) {
      SetRow(d, 0, 1 + kind, kOpGreater, kind == kKunde ? "K" : "P");
      Button(d, "okButton")->click();
    });
    ASSERT_TRUE(CExtraktDialog::Run(doc, nullptr));
  }
  EXPECT_EQ(doc.Lists[kKunde].ExtraktParam.GetField(0), 1);
  EXPECT_EQ(doc.Lists[kProdukt].ExtraktParam.GetField(0), 2);
  EXPECT_EQ(doc.Lists[kUmsatz].ExtraktParam.GetField(0), 0);
  EXPECT_EQ(profile.GetString("ExtractKrit", "Kun_ExRefStr[0]", CStr()), CStr("K"));
  EXPECT_EQ(profile.GetString("ExtractKrit", "Pro_ExRefStr[0]", CStr()), CStr("P"));
}

TEST_F(CExtraktDialogTest, ValuesTheDialogCannotShowFallBackToTheirDefaults) {
  CExtraktParam damaged = CExtraktDialog::DefaultParams();
  damaged.SetCondition(0, 0, 12, 99, CStr("a"));  // operator beyond "Enthält"
  damaged.SetCondition(1, 5, 20, 3, CStr("b"));   // field beyond the 18 of the sales list
  damaged.SetPriority(2, 1);                      // below its upper neighbour's 5
  damaged.SetLink(3, 7);
  CExtraktDialog dialog(damaged, kUmsatz);
  RunWith(dialog, [](CExtraktDialog* d) {
    for (int r = 0; r < 8; ++r) {
      EXPECT_EQ(Priority(d, r)->currentText(), QString::number(r + 1)) << r;
    }
    EXPECT_EQ(Field(d, 0)->currentIndex(), 12);
    EXPECT_EQ(Operator(d, 0)->currentIndex(), 0);
    EXPECT_EQ(Field(d, 1)->currentIndex(), 0);
    EXPECT_TRUE(And(d, 3)->isChecked());
  });
  const CExtraktParam& result = dialog.GetExtraktParam();
  for (int r = 0; r < 8; ++r) EXPECT_EQ(result.GetPriority(r), r);
  EXPECT_EQ(result.GetOperator(0), 0);
  EXPECT_EQ(result.GetField(1), 0);
  EXPECT_EQ(result.GetLink(3), 0);
}

}  // namespace
