#include "planning/CZielPlanDialog.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

#include "DocumentFixture.h"
#include "ModalDriver.h"
#include "PlanTestData.h"
#include "app/CAuswahlDialog.h"
#include "database/slots/DatabaseFlags.h"
#include "lists/CommandTable.h"
#include "planning/CMonatsPlanDialog.h"
#include "planning/CMonthPicker.h"
#include "planning/CPlanGrafikDialog.h"
#include "planning/CZielPlanDruckDialog.h"
#include "planning/CSteigerungDialog.h"
#include "planning/RegisterPlanning.h"
#include "records/GlobalConstants.h"
#include "ui/CSortListCtrl.h"
#include "ui/CZahlEdit.h"
#include "ui/RequiredChild.h"

using plan_test::PlanMonths;

namespace {

using D = CZielPlanDialog;
using Z = CZielPlan;

const CStr kSaveCaption("Zielplandaten speichern ...");

// The test clock stands at 15 January 2026.
class ZielPlanDialogTest : public DocumentFixture {
 protected:
  CDatabaseSet& Set() { return Doc().Databases; }

  // A plan stored in the target-plan file.
  void StorePlan(const std::vector<Z>& months) {
    plan_test::AddPlan(Set(), months);
    ASSERT_TRUE(Set().SaveDatabases(kDbZielPlaene));
  }

  ScriptedPrompts& Prompts() { return platform.prompts; }
  std::vector<CStr> Captions() const {
    std::vector<CStr> captions;
    for (const auto& box : platform.prompts.Boxes()) captions.push_back(box.caption);
    return captions;
  }

  // The stored months of the plan of that name (ignoring case), in order.
  std::vector<Z> Stored(const char* name) {
    std::vector<Z> months;
    const CZielPlanArray& plans = Set().ZielPlaene;
    for (int i = 0; i < plans.GetCount(); ++i) {
      if (plans.At(i).GetName().CompareEmptyLast(CStr(name)) == 0) months.push_back(plans.At(i));
    }
    return months;
  }

  static QLineEdit* Edit(QWidget* d, const char* name) { return RequiredChild<QLineEdit>(d, name); }
  static QString Text(D* d, const char* name) { return Edit(d, name)->text(); }
  static bool Enabled(D* d, const char* name) {
    return RequiredChild<QWidget>(d, name)->isEnabled();
  }
  static void Type(D* d, const char* name, const QString& text) { Edit(d, name)->setText(text); }
  static CMonthPicker* Picker(D* d, const char* name) {
    return RequiredChild<CMonthPicker>(d, name);
  }
  static void Click(QWidget* d, const char* name) { RequiredChild<QPushButton>(d, name)->click(); }
  static CSortListCtrl* Months(D* d) { return RequiredChild<CSortListCtrl>(d, "monthList"); }
  static QString Cell(D* d, int row, int column) {
    return QString::fromStdString(Months(d)->GetItemText(row, column).ToUtf8());
  }
};

// Three months of 2026 planning 1000.00 turnover.
std::vector<Z> Quarter(const char* name, double planned = 0.0) {
  return PlanMonths(name, 2026, 2, 3, Z::kFuture, [planned](Z& m, int) {
    m.SetUmsatzZiel(1000.00);
    m.SetUmsatz(Z::kPlan, planned);
  });
}

TEST_F(ZielPlanDialogTest, AnEmptyDatabaseStartsANewPlanForTheCurrentMonth) {
  D dialog(Set(), CStr());
  RunWith(dialog, [this](D* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Mit Zielplanung arbeiten ..."));
    EXPECT_EQ(RequiredChild<QGroupBox>(d, "planBox")->title(),
              QStringLiteral("Einen neuen Zielplan anlegen:"));
    EXPECT_EQ(Picker(d, "fromPicker")->text(), QStringLiteral("Jän. 2026"));
    EXPECT_EQ(Picker(d, "toPicker")->text(), QStringLiteral("Jän. 2026"));
    EXPECT_TRUE(RequiredChild<QCheckBox>(d, "allProductsCheck")->isChecked());
    EXPECT_FALSE(Enabled(d, "planCombo"));
    EXPECT_FALSE(Enabled(d, "newPlanButton"));
    EXPECT_FALSE(Enabled(d, "saveButton"));  // no name yet
    EXPECT_FALSE(Enabled(d, "deleteButton"));
    EXPECT_FALSE(Enabled(d, "groupList"));
    EXPECT_EQ(Text(d, "statusEdit"), QStringLiteral("Aktuelle Zielplanung"));
    EXPECT_EQ(Months(d)->GetItemCount(), 1);
    EXPECT_EQ(Cell(d, 0, 0), QStringLiteral("01/2026"));
    EXPECT_EQ(RequiredChild<QTabBar>(d, "kindTabs")->tabText(0),
              QStringLiteral("Umsatzplanung [€]"));
    EXPECT_FALSE(d->IsModified());
  });
  EXPECT_TRUE(Prompts().Boxes().empty());
}

// The pickers always give 1 to 60 whole months; each change sets the months
// of the list anew.
TEST_F(ZielPlanDialogTest, ThePeriodIsBroughtIntoWholeMonths) {
  D dialog(Set(), CStr());
  RunWith(dialog, [this](D* d) {
    Picker(d, "toPicker")->setDate(QDate(2026, 6, 10));
    EXPECT_EQ(d->GetMonthCount(), 6);
    EXPECT_EQ(Cell(d, 5, 0), QStringLiteral("06/2026"));
    EXPECT_EQ(Picker(d, "toPicker")->text(), QStringLiteral("Jun. 2026"));

    Picker(d, "fromPicker")->setDate(QDate(2026, 9, 17));  // after "to": one month
    EXPECT_EQ(d->GetMonths()[0].GetZeitraum().From, CDatum(2026, 9, 1));
    EXPECT_EQ(d->GetMonths()[0].GetZeitraum().To, CDatum(2026, 9, 30, 23, 59, 59));
    EXPECT_EQ(Months(d)->GetItemCount(), 1);
    EXPECT_EQ(Cell(d, 0, 0), QStringLiteral("09/2026"));

    Picker(d, "toPicker")->setDate(QDate(2040, 1, 1));  // beyond the 60th month
    EXPECT_EQ(d->GetMonths()[0].GetZeitraum().To, CDatum(2031, 8, 31, 23, 59, 59));
    EXPECT_EQ(d->GetMonthCount(), 60);
    EXPECT_EQ(Cell(d, 59, 0), QStringLiteral("08/2031"));

    Picker(d, "fromPicker")->setDate(QDate(2020, 3, 31));  // "to" more than 59 months after
    EXPECT_EQ(d->GetMonths()[0].GetZeitraum().From, CDatum(2020, 3, 1));
    EXPECT_EQ(d->GetMonths()[0].GetZeitraum().To, CDatum(2025, 2, 28, 23, 59, 59));
    EXPECT_EQ(Picker(d, "toPicker")->maximumDate(), QDate(2025, 2, 28));
    EXPECT_EQ(Text(d, "statusEdit"), QStringLiteral("Abgelaufene Zielplanung"));
  });
}

TEST_F(ZielPlanDialogTest, ANameInUseShowsTheIconAndCannotBeSaved) {
  StorePlan(Quarter("Frühjahr", 0));
  D dialog(Set(), CStr("Frühjahr"));
  RunWith(dialog, [this](D* d) {
    EXPECT_TRUE(RequiredChild<QLabel>(d, "nameInUseIcon")->isHidden());
    Click(d, "newPlanButton");
    Type(d, "nameEdit", QStringLiteral("frühjahr"));
    EXPECT_FALSE(RequiredChild<QLabel>(d, "nameInUseIcon")->isHidden());
    EXPECT_FALSE(Enabled(d, "saveButton"));
    Type(d, "nameEdit", QStringLiteral("Herbst"));
    EXPECT_TRUE(RequiredChild<QLabel>(d, "nameInUseIcon")->isHidden());
    EXPECT_TRUE(Enabled(d, "saveButton"));
    Prompts().Script(PromptAnswer::Ok);  // the close warning
  });
}

// The question lists each kind whose planned months miss the target; with
// Cancel nothing is written, with OK the plan is saved all the same.
TEST_F(ZielPlanDialogTest, TheMismatchQuestionNamesTheKindsThatMissTheirTarget) {
  D dialog(Set(), CStr());
  RunWith(dialog, [this](D* d) {
    Type(d, "nameEdit", QStringLiteral("Quartal"));
    Picker(d, "toPicker")->setDate(QDate(2026, 3, 1));
    Type(d, "revenueTargetEdit", QStringLiteral("1000,00"));
    Type(d, "appointmentTargetEdit", QStringLiteral("3"));
    // 333.33 in each month through the month dialog.
    for (int row = 0; row < 3; ++row) {
      Months(d)->SelectRows({row}, row);
      WhenOpen<CMonatsPlanDialog>([](CMonatsPlanDialog* m) {
        Edit(m, "revenuePlanEdit")->setText(QStringLiteral("333,33"));
        Edit(m, "appointmentsPlanEdit")->setText(QStringLiteral("1"));
        m->OkButton()->click();
      });
      d->OnEditMonth();
    }
    EXPECT_EQ(Cell(d, 2, 6), QStringLiteral("999,99"));
    Prompts().Script(PromptAnswer::Cancel);
    EXPECT_FALSE(d->SavePlan());
    ASSERT_EQ(Prompts().Boxes().size(), 1u);
    EXPECT_EQ(Prompts().Boxes()[0].text,
              "Folgende Monatsplanungen stimmen nicht mit der Zielsetzung überein:\n\n"
              "- Umsatzplanung [€]\n"
              "\nWählen Sie \"Ok\" um die Zielplandaten trotzdem zu speichern.\n"
              "Wählen Sie \"Abbrechen\" um den Speichervorgang abzubrechen."_c);
    EXPECT_EQ(Prompts().Boxes()[0].caption, kSaveCaption);
    EXPECT_EQ(Prompts().Boxes()[0].buttons, PromptButtons::OkCancel);
    EXPECT_EQ(Set().ZielPlaene.GetCount(), 0);

    Prompts().Script(PromptAnswer::Ok);
    EXPECT_TRUE(d->SavePlan());
    EXPECT_EQ(Set().ZielPlaene.GetCount(), 3);
    EXPECT_TRUE(d->IsLoaded());
  });
}

// Saving a new plan asks nothing when its targets and months are all 0,
// writes one record per month with the plan-wide values, and closing then
// asks nothing either.
TEST_F(ZielPlanDialogTest, SavingWritesEveryMonthAndClosingAsksNothing) {
  D dialog(Set(), CStr());
  RunWith(dialog, [this](D* d) {
    Type(d, "nameEdit", QStringLiteral("Jahr"));
    Picker(d, "toPicker")->setDate(QDate(2026, 12, 1));
    RequiredChild<QPlainTextEdit>(d, "remarksEdit")->setPlainText(QStringLiteral("Ruhig angehen"));
    EXPECT_TRUE(d->IsModified());
    Click(d, "saveButton");
    EXPECT_TRUE(Prompts().Boxes().empty());
    EXPECT_EQ(RequiredChild<QGroupBox>(d, "planBox")->title(),
              QStringLiteral("Informationen über den Zielplan \"Jahr\""));
    EXPECT_FALSE(d->IsModified());
    EXPECT_FALSE(Enabled(d, "saveButton"));
    EXPECT_TRUE(Enabled(d, "planCombo"));
    Click(d, "cancelButton");
    EXPECT_FALSE(d->isVisible());
  });
  EXPECT_TRUE(Prompts().Boxes().empty());
  const std::vector<Z> stored = Stored("Jahr");
  ASSERT_EQ(stored.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    const Z& month = stored[static_cast<std::size_t>(i)];
    EXPECT_EQ(month.GetMonat(), CDatum(2026, 1 + i, 1)) << i;
    EXPECT_EQ(month.GetZeitraum().To, CDatum(2026, 12, 31, 23, 59, 59)) << i;
    EXPECT_EQ(month.GetPlanBemerkungen(), CStr("Ruhig angehen")) << i;
    EXPECT_TRUE(month.IsValid()) << i;
  }
  // The file holds them as well.
  CDatabaseSet reread;
  reread.SetProgramDir(ProgramPath("").string());
  ASSERT_EQ(reread.LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
  EXPECT_EQ(reread.ZielPlaene.GetCount(), 12);
}

// A loaded plan is replaced as a whole: a shorter period leaves no old
// month behind, a name changed only in case leaves one plan.
TEST_F(ZielPlanDialogTest, SavingALoadedPlanReplacesAllItsMonths) {
  StorePlan(Quarter("Frühjahr", 0));
  StorePlan(PlanMonths("Sommer", 2026, 6, 2, Z::kFuture));
  D dialog(Set(), CStr("Frühjahr"));
  RunWith(dialog, [this](D* d) {
    EXPECT_EQ(d->GetMonthCount(), 3);
    Picker(d, "toPicker")->setDate(QDate(2026, 2, 1));
    Type(d, "nameEdit", QStringLiteral("FRÜHJAHR"));
    Type(d, "revenueTargetEdit", QStringLiteral("0,00"));
    Prompts().Script(PromptAnswer::Yes);
    EXPECT_TRUE(d->SavePlan());
    ASSERT_EQ(Prompts().Boxes().size(), 1u);
    EXPECT_EQ(Prompts().Boxes()[0].text, CStr("Möchten Sie diese Zielplandaten jetzt speichern?"));
    EXPECT_EQ(Prompts().Boxes()[0].buttons, PromptButtons::YesNoCancel);
    EXPECT_EQ(RequiredChild<QComboBox>(d, "planCombo")->count(), 2);
  });
  const std::vector<Z> stored = Stored("Frühjahr");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].GetName(), "FRÜHJAHR"_c);
  EXPECT_EQ(Set().ZielPlaene.GetCount(), 3);
}

// When the databases refuse the save, what was typed stays and the plan
// stays the one shown; nothing is written.
TEST_F(ZielPlanDialogTest, ARefusedSaveKeepsWhatWasTyped) {
  StorePlan(Quarter("Frühjahr", 0));
  CKinder orphan;  // a child of no customer fails the integrity check
  orphan.SetKundenNr(10099);
  orphan.SetKindVorname(CStr("Lena"));
  Set().Kinder.Insert(orphan);
  D dialog(Set(), CStr("Frühjahr"));
  RunWith(dialog, [this](D* d) {
    Type(d, "revenueTargetEdit", QStringLiteral("0,00"));
    Type(d, "newCustomerTargetEdit", QStringLiteral("7"));
    Prompts().Script(PromptAnswer::Yes);   // save
    Prompts().Script(PromptAnswer::Ok);    // mismatch
    EXPECT_FALSE(d->SavePlan());
    EXPECT_EQ(Text(d, "newCustomerTargetEdit"), QStringLiteral("7"));
    EXPECT_EQ(d->GetMonths()[0].GetNeukundenZiel(), 7);
    EXPECT_TRUE(d->IsModified());
    EXPECT_TRUE(d->IsLoaded());
    EXPECT_TRUE(Enabled(d, "saveButton"));
    Prompts().Script(PromptAnswer::Ok);  // the close warning
  });
  const std::vector<Z> stored = Stored("Frühjahr");
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].GetNeukundenZiel(), 0);
  EXPECT_EQ(stored[0].GetUmsatzZiel(), 1000.00);
}

TEST_F(ZielPlanDialogTest, RestoreDeleteAndTheCloseWarning) {
  StorePlan(Quarter("Frühjahr", 0));
  StorePlan(PlanMonths("Sommer", 2026, 6, 2, Z::kFuture));
  D dialog(Set(), CStr("Sommer"));
  RunWith(dialog, [this](D* d) {
    EXPECT_FALSE(Enabled(d, "restoreButton"));
    Type(d, "nameEdit", QStringLiteral("Spätsommer"));
    EXPECT_TRUE(Enabled(d, "restoreButton"));
    EXPECT_FALSE(Enabled(d, "planCombo"));
    EXPECT_FALSE(Enabled(d, "newPlanButton"));

    Prompts().Script(PromptAnswer::Cancel);  // the close warning: stay
    Click(d, "cancelButton");
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Prompts().Boxes().back().caption, CStr("Zielplandialog schließen ..."));
    EXPECT_EQ(Prompts().Boxes().back().text,
              "Wenn Sie den Zielplandialog schließen, gehen alle nicht gespeicherten Daten "
              "verloren!\n\nWählen Sie \"Ok\" um den Zielplandialog jetzt zu schließen ohne die "
              "Daten zu speichern.\nWählen Sie \"Abbrechen\" um zum Zielplandialog "
              "zurückzukehren."_c);

    Prompts().Script(PromptAnswer::Yes);
    Click(d, "restoreButton");
    EXPECT_EQ(Text(d, "nameEdit"), QStringLiteral("Sommer"));
    EXPECT_FALSE(d->IsModified());

    Prompts().Script(PromptAnswer::Yes);
    Click(d, "deleteButton");
    EXPECT_EQ(Prompts().Boxes().back().text, CStr("Möchten Sie diese Zielplandaten jetzt löschen?"));
    EXPECT_FALSE(d->IsLoaded());
    EXPECT_EQ(RequiredChild<QGroupBox>(d, "planBox")->title(),
              QStringLiteral("Einen neuen Zielplan anlegen:"));
    auto* plans = RequiredChild<QComboBox>(d, "planCombo");
    ASSERT_EQ(plans->count(), 1);
    EXPECT_EQ(plans->itemText(0), QStringLiteral("Frühjahr"));
    Click(d, "cancelButton");
    EXPECT_FALSE(d->isVisible());
  });
  EXPECT_TRUE(Stored("Sommer").empty());
  EXPECT_EQ(Stored("Frühjahr").size(), 3u);
  EXPECT_EQ(Captions(), (std::vector<CStr>{"Zielplandialog schließen ..."_c,
                                           "Zielplandaten wiederherstellen ...",
                                           "Zielplandaten löschen ..."_c}));
}

// The month dialog shows "++" for a month planned at 0; its Cancel leaves
// the month as it was.
TEST_F(ZielPlanDialogTest, TheMonthDialogFollowsTheTypedPlanValue) {
  StorePlan(Quarter("Frühjahr", 100.00));
  D dialog(Set(), CStr("Frühjahr"));
  RunWith(dialog, [this](D* d) {
    Months(d)->SelectRows({1}, 1);
    WhenOpen<CMonatsPlanDialog>([](CMonatsPlanDialog* m) {
      EXPECT_EQ(m->windowTitle(), QStringLiteral("Monatsplanung bearbeiten ..."));
      EXPECT_EQ(Edit(m, "monthEdit")->text(), QStringLiteral("März 2026"));
      EXPECT_EQ(Edit(m, "revenuePlanEdit")->text(), QStringLiteral("100,00"));
      EXPECT_EQ(Edit(m, "revenueDifferenceEdit")->text(), QStringLiteral("-100,00"));
      EXPECT_EQ(Edit(m, "revenueAchievedEdit")->text(), QStringLiteral("0,0"));
      Edit(m, "revenuePlanEdit")->setText(QStringLiteral("0"));
      EXPECT_EQ(Edit(m, "revenueAchievedEdit")->text(), QStringLiteral("++"));
      EXPECT_EQ(Edit(m, "revenueDifferenceEdit")->text(), QStringLiteral("+0,00"));
      m->CancelButton()->click();
    });
    d->OnEditMonth();
    EXPECT_EQ(d->GetMonths()[1].GetUmsatz(Z::kPlan), 100.00);
    EXPECT_FALSE(d->IsModified());
    EXPECT_EQ(Months(d)->GetSelectionMark(), 1);

    WhenOpen<CMonatsPlanDialog>([](CMonatsPlanDialog* m) {
      Edit(m, "revenuePlanEdit")->setText(QStringLiteral("250,50"));
      Edit(m, "eventsEdit")->setText(QStringLiteral("Messe"));
      m->OkButton()->click();
    });
    d->OnEditMonth();
    EXPECT_EQ(d->GetMonths()[1].GetUmsatz(Z::kPlan), 250.50);
    EXPECT_EQ(Cell(d, 1, 6), QStringLiteral("350,50"));  // the running sums follow
    EXPECT_EQ(Cell(d, 2, 6), QStringLiteral("450,50"));
    EXPECT_EQ(Cell(d, 1, 10), QStringLiteral("Messe"));
    EXPECT_TRUE(d->IsModified());
    Prompts().Script(PromptAnswer::Ok);
  });
}

// The month list shows the months in their order whatever sort key the
// profile holds for it, on every tab.
TEST_F(ZielPlanDialogTest, TheMonthListKeepsTheMonthOrder) {
  profile.WriteInt("ZielDlg", "MonPlan_SortKey[0]", 12);
  profile.WriteInt("ZielDlg", "MonPlan_SortDir[0]", -1);
  profile.WriteInt("ZielDlg", "AktPlan", 7);  // no such tab: the first
  StorePlan(PlanMonths("Steigend", 2026, 1, 4, Z::kCurrent,
                       [](Z& m, int i) { m.SetUmsatz(Z::kPlan, 10.0 * (i + 1)); }));
  D dialog(Set(), CStr());
  RunWith(dialog, [this](D* d) {
    EXPECT_EQ(RequiredChild<QTabBar>(d, "kindTabs")->currentIndex(), 0);
    for (int row = 0; row < 4; ++row) {
      EXPECT_EQ(Cell(d, row, 0), QString::asprintf("%02d/2026", row + 1));
      EXPECT_EQ(Cell(d, row, 2), QString::asprintf("%d,00", 10 * (row + 1)));
    }
    emit Months(d)->ColumnClicked(2);
    RequiredChild<QTabBar>(d, "kindTabs")->setCurrentIndex(1);
    EXPECT_EQ(Cell(d, 3, 0), QStringLiteral("04/2026"));
    EXPECT_EQ(Cell(d, 3, 2), QStringLiteral("0"));
    Click(d, "cancelButton");
  });
  EXPECT_EQ(profile.GetInt("ZielDlg", "AktPlan", -1), 1);
}

// Groups are added through the selection dialog over the groups the plan
// lacks and removed by their selected rows.
TEST_F(ZielPlanDialogTest, GroupsAreAddedAndRemoved) {
  for (short nr : {3, 5, 8}) {
    CGruppe g;
    g.SetGruppenNr(nr);
    g.SetName(CStr::Format("Gruppe %d", nr));
    g.SetStatus(1);
    Set().Gruppen.Insert(g);
  }
  D dialog(Set(), CStr());
  RunWith(dialog, [this](D* d) {
    auto* alle = RequiredChild<QCheckBox>(d, "allProductsCheck");
    alle->click();
    EXPECT_FALSE(alle->isChecked());
    EXPECT_TRUE(Enabled(d, "addGroupsButton"));
    EXPECT_FALSE(Enabled(d, "removeGroupsButton"));
    WhenOpen<CAuswahlDialog>([](CAuswahlDialog* a) {
      EXPECT_EQ(a->windowTitle(), QStringLiteral("Produktgruppen auswählen ..."));
      auto* list = RequiredChild<CSortListCtrl>(a, "recordList");
      ASSERT_EQ(list->GetItemCount(), 3);
      list->SelectRows({0, 2}, 0);
      a->OkButton()->click();
    });
    Click(d, "addGroupsButton");
    auto* groups = RequiredChild<CSortListCtrl>(d, "groupList");
    ASSERT_EQ(groups->GetItemCount(), 2);
    EXPECT_EQ(d->GetMonths()[0].GetFieldText(4), CStr("3, 8"));
    EXPECT_TRUE(Enabled(d, "addGroupsButton"));  // group 5 is left
    groups->SelectRows({0}, 0);
    EXPECT_TRUE(Enabled(d, "removeGroupsButton"));
    Click(d, "removeGroupsButton");
    EXPECT_EQ(groups->GetItemCount(), 1);
    EXPECT_EQ(d->GetMonths()[0].GetFieldText(5), CStr("Gruppe 8"));
    Prompts().Script(PromptAnswer::Ok);
  });
}

// The two fillers plan the months of the shown kind from its target.
TEST_F(ZielPlanDialogTest, TheFillersPlanTheMonthsOfTheShownKind) {
  D dialog(Set(), CStr());
  RunWith(dialog, [this](D* d) {
    Picker(d, "toPicker")->setDate(QDate(2026, 3, 1));
    RequiredChild<QTabBar>(d, "kindTabs")->setCurrentIndex(1);
    EXPECT_FALSE(Enabled(d, "splitEvenlyButton"));
    Type(d, "appointmentTargetEdit", QStringLiteral("10"));
    EXPECT_TRUE(Enabled(d, "splitEvenlyButton"));
    EXPECT_TRUE(Enabled(d, "linearIncreaseButton"));
    Prompts().Script(PromptAnswer::Yes);
    Click(d, "splitEvenlyButton");
    EXPECT_EQ(Prompts().Boxes().back().text,
              CStr("Soll der Zielwert gleichmäßig auf die Monate der Terminplanung aufgeteilt werden?\n"));
    EXPECT_EQ(Cell(d, 0, 2), QStringLiteral("4"));
    EXPECT_EQ(Cell(d, 2, 6), QStringLiteral("10"));

    WhenOpen<CSteigerungDialog>([](CSteigerungDialog* s) {
      EXPECT_EQ(s->windowTitle(), QStringLiteral("Lineare Steigerung für Terminplanung berechnen ..."));
      Edit(s, "maximumEdit")->setText(QStringLiteral("3,34"));
      s->OkButton()->click();
    });
    Click(d, "linearIncreaseButton");
    EXPECT_EQ(Cell(d, 0, 2), QStringLiteral("2"));
    EXPECT_EQ(Cell(d, 1, 2), QStringLiteral("4"));
    EXPECT_EQ(Cell(d, 2, 2), QStringLiteral("4"));
    Prompts().Script(PromptAnswer::Ok);
  });
}

// A damaged file whose plan has fewer records than its period covers: only
// the plan's own records are read, and the plan counts as changed.
TEST_F(ZielPlanDialogTest, AShortRunIsReadWithinThePlan) {
  const std::vector<Z> kurz = Quarter("Kurz", 10.00);
  Set().ZielPlaene.Insert(kurz[0]);
  Set().ZielPlaene.Insert(kurz[1]);
  plan_test::AddPlan(Set(), Quarter("Lang", 20.00));
  D dialog(Set(), CStr("Kurz"));
  RunWith(dialog, [this](D* d) {
    EXPECT_EQ(d->GetMonthCount(), 3);
    EXPECT_EQ(d->GetMonths()[1].GetName(), CStr("Kurz"));
    EXPECT_TRUE(d->GetMonths()[2].GetName().IsEmpty());
    EXPECT_EQ(Cell(d, 1, 2), QStringLiteral("10,00"));
    EXPECT_EQ(Cell(d, 2, 2), QStringLiteral("0,00"));
    EXPECT_TRUE(d->IsModified());
    EXPECT_EQ(RequiredChild<QComboBox>(d, "planCombo")->count(), 2);
    Prompts().Script(PromptAnswer::Ok);  // the close warning
  });
}

// Charts and printout show a stored plan: a changed plan is saved first,
// and Cancel to that question opens neither.
TEST_F(ZielPlanDialogTest, ChartsAndPrintoutFollowTheSaveQuestion) {
  StorePlan(Quarter("Frühjahr", 0));
  D dialog(Set(), CStr("Frühjahr"));
  RunWith(dialog, [this](D* d) {
    Type(d, "revenueTargetEdit", QStringLiteral("0,00"));
    Prompts().Script(PromptAnswer::Cancel);
    Click(d, "printButton");  // nothing opens: WhenOpen would fail
    Prompts().Script(PromptAnswer::Cancel);
    Click(d, "chartsButton");
    EXPECT_TRUE(d->IsModified());
    EXPECT_EQ(Prompts().Boxes().size(), 2u);

    RequiredChild<QTabBar>(d, "kindTabs")->setCurrentIndex(2);
    bool opened = false;
    WhenOpen<CPlanGrafikDialog>([&opened](CPlanGrafikDialog* charts) {
      opened = true;
      EXPECT_EQ(charts->GetTab(), 2);
      EXPECT_EQ(charts->GetSeries(0).GetCount(), 3);
    });
    Prompts().Script(PromptAnswer::Yes);
    Click(d, "chartsButton");
    EXPECT_TRUE(opened);
    EXPECT_FALSE(d->IsModified());
    EXPECT_EQ(Stored("Frühjahr")[0].GetUmsatzZiel(), 0.0);

    bool chosen = false;
    WhenOpen<CZielPlanDruckDialog>([&chosen](CZielPlanDruckDialog* choice) {
      chosen = true;
      choice->CancelButton()->click();
    });
    Click(d, "printButton");  // unchanged: no question
    EXPECT_TRUE(chosen);
    EXPECT_EQ(Prompts().Boxes().size(), 3u);
  });
}

// Ctrl+Z on a row of the target-plan list opens that plan; afterwards the
// plan the dialog showed is the current row again.
TEST_F(ZielPlanDialogTest, TheCommandOpensTheRowsPlanAndReselectsIt) {
  CPelkDoc& doc = Doc();
  RegisterPlanning(doc.Entries);
  StorePlan(Quarter("Frühjahr", 0));
  StorePlan(PlanMonths("Sommer", 2026, 6, 2, Z::kFuture));
  doc.ShowList(kZielPlan, 0, false);
  const int count = doc.Lists[kZielPlan].RowCount;
  ASSERT_EQ(count, 5);
  int sommer = -1;
  for (int row = 0; row < count && sommer < 0; ++row) {
    if (doc.CopyRow<Z>(row).GetName() == CStr("Sommer")) sommer = row;
  }
  doc.SetListState(kZielPlan, {count, sommer, sommer});
  WhenOpen<D>([](D* d) {
    EXPECT_EQ(Text(d, "nameEdit"), QStringLiteral("Sommer"));
    RequiredChild<QComboBox>(d, "planCombo")->setCurrentIndex(1);  // Frühjahr
    EXPECT_EQ(Text(d, "nameEdit"), QStringLiteral("Frühjahr"));
  });
  doc.OnZielplanung();
  const ListState state = doc.GetListState(kZielPlan);
  ASSERT_GE(state.curRow, 0);
  const Z current = doc.CopyRow<Z>(state.curRow);
  EXPECT_EQ(current.GetName(), "Frühjahr"_c);
  EXPECT_EQ(current.GetMonat(), CDatum(2026, 2, 1));
  EXPECT_EQ(state.rangeEnd, state.curRow);
  EXPECT_TRUE(doc.Entries.Provides(CommandId::kZielplanung));
}

// Pictures of the plan, month and base value dialogs for looking at, made
// only when asked for: PELK_SHOT_DIR names the folder of the pictures.
TEST_F(ZielPlanDialogTest, ScreenshotsWhenAskedFor) {
  const char* shots = std::getenv("PELK_SHOT_DIR");
  if (shots == nullptr) GTEST_SKIP() << "PELK_SHOT_DIR not set";
  const QString folder = QString::fromLocal8Bit(shots) + QStringLiteral("/");
  for (short nr : {3, 5, 8}) {
    CGruppe g;
    g.SetGruppenNr(nr);
    g.SetName(CStr::Format("Pflegeserie %d", nr));
    g.SetStatus(1);
    Set().Gruppen.Insert(g);
  }
  ASSERT_TRUE(Set().SaveDatabases(kDbGruppen));
  StorePlan(PlanMonths("Jahresziel 2026", 2026, 1, 12, Z::kCurrent, [](Z& m, int i) {
    m.SetUmsatzZiel(12000.00);
    m.SetTerminZiel(48);
    m.SetAlleGruppen(0);
    m.AddGruppe(3, CStr("Pflegeserie 3"));
    m.AddGruppe(8, CStr("Pflegeserie 8"));
    m.SetUmsatz(Z::kPlan, 1000.00);
    m.SetAnzahl(Z::kTermine, Z::kPlan, 4);
    m.SetPlanBemerkungen("Neue Pflegeserie einführen"_c);
    if (i == 2) m.SetEvents("Frühjahrsparty"_c);
  }));
  D dialog(Set(), CStr());
  RunWith(dialog, [this, &folder](D* d) {
    Months(d)->SelectRows({2}, 2);
    d->grab().save(folder + QStringLiteral("zielplandialog.png"));
    WhenOpen<CMonatsPlanDialog>([&folder](CMonatsPlanDialog* m) {
      m->grab().save(folder + QStringLiteral("monatsplandialog.png"));
    });
    d->OnEditMonth();
    WhenOpen<CSteigerungDialog>([&folder](CSteigerungDialog* s) {
      s->grab().save(folder + QStringLiteral("steigerungdialog.png"));
    });
    d->OnLinearIncrease();
    Click(d, "newPlanButton");
    Type(d, "nameEdit", QStringLiteral("jahresziel 2026"));
    d->grab().save(folder + QStringLiteral("zielplandialog-neu.png"));
    Prompts().Script(PromptAnswer::Ok);
  });
}

}  // namespace
