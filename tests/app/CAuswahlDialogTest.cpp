#include "app/CAuswahlDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "RecordBuilders.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"
#include "desktop/QtText.h"
#include "ui/CSortListCtrl.h"
#include "ui/RequiredChild.h"

namespace {

const QString kTemplatePrompt = QStringLiteral("Bitte wählen Sie den gewünschten Datensatz aus:");
const QString kTemplateCaption = QStringLiteral("Datensatz auswählen ...");

using test_records::Gruppe;
using test_records::Kunde;

CSortListCtrl* List(CAuswahlDialog* dialog) {
  return RequiredChild<CSortListCtrl>(dialog, "recordList");
}
QPushButton* Ok(CAuswahlDialog* dialog) { return dialog->OkButton(); }
QString CountLine(CAuswahlDialog* dialog) {
  return RequiredChild<QLabel>(dialog, "countLabel")->text();
}
QString Prompt(CAuswahlDialog* dialog) {
  return RequiredChild<QGroupBox>(dialog, "promptBox")->title();
}

QString Cell(CAuswahlDialog* dialog, int row, int column) {
  return ToQString(List(dialog)->GetItemText(row, column));
}
QString Title(CAuswahlDialog* dialog, int column) {
  return List(dialog)->model()->headerData(column, Qt::Horizontal).toString();
}

// Runs the action on the dialog once it is open.
void WhenOpen(std::function<void(CAuswahlDialog*)> action) {
  QTimer::singleShot(0, qApp, [action] {
    auto* dialog = qobject_cast<CAuswahlDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    action(dialog);
    if (dialog->isVisible()) dialog->reject();
  });
}

void MouseOn(QWidget* target, QEvent::Type type, const QPoint& at, Qt::KeyboardModifiers modifiers,
             Qt::MouseButton button = Qt::LeftButton) {
  QMouseEvent event(type, at, target->mapToGlobal(at), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : button, modifiers);
  QApplication::sendEvent(target, &event);
}

void Click(QWidget* target, const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  MouseOn(target, QEvent::MouseButtonPress, at, modifiers);
  MouseOn(target, QEvent::MouseButtonRelease, at, modifiers);
}

void ClickRow(CAuswahlDialog* dialog, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  CSortListCtrl* list = List(dialog);
  Click(list->viewport(), QPoint(5, list->rowViewportPosition(row) + 2), modifiers);
}

void ClickHeader(CAuswahlDialog* dialog, int column) {
  QHeaderView* header = List(dialog)->horizontalHeader();
  Click(header->viewport(), QPoint(header->sectionViewportPosition(column) + 5, 5));
}

void DoubleClickBelowRows(CAuswahlDialog* dialog) {
  QWidget* viewport = List(dialog)->viewport();
  const QPoint below(5, viewport->height() - 3);
  Click(viewport, below);
  MouseOn(viewport, QEvent::MouseButtonDblClick, below, Qt::NoModifier);
  MouseOn(viewport, QEvent::MouseButtonRelease, below, Qt::NoModifier);
}

class AuswahlDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.clock.Set({2009, 3, 10, 12, 0, 0});
    set = std::make_unique<CDatabaseSet>();
    for (const CKunde& k : {Kunde({.nr = 10002, .status = 1, .vorname = "Zedo", .nachname = "Viduro"}),
                            Kunde({.nr = 10000, .status = 2, .vorname = "Anna", .nachname = "Berger"}),
                            Kunde({.nr = 10001, .status = 64, .vorname = "Max", .nachname = "Aigner"}),
                            Kunde({.nr = 10003, .status = 4, .vorname = "Lena", .nachname = "Czerny"})}) {
      set->Kunden.Insert(k);
    }
    for (const CGruppe& g : {Gruppe({.nr = 3, .name = "Farbe", .status = 1}),
                             Gruppe({.nr = 1, .name = "Pflege", .status = 1}),
                             Gruppe({.nr = 2, .name = "Duft", .status = 2})}) {
      set->Gruppen.Insert(g);
    }
  }

  int ProfileInt(const char* name, int fallback = -999) {
    return platform.profile.GetInt("AwlDlg", name, fallback);
  }

  TestPlatform platform;
  std::unique_ptr<CDatabaseSet> set;
};

TEST_F(AuswahlDialogTest, CustomersOfTheDataFilterWithThePreselectedOneChosen) {
  CAuswahlDialog dialog(CStr("Mit Kundenkartei arbeiten ..."), *set,
                        Kunde({.nr = 10003, .status = 4, .vorname = "Lena", .nachname = "Czerny"}), 0);
  dialog.SetPrompt(
      CStr("Bitte wählen Sie den Kunden aus, für den die Kundenkarteikarte geöffnet "
           "werden soll:"));
  WhenOpen([](CAuswahlDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Mit Kundenkartei arbeiten ..."));
    EXPECT_EQ(Prompt(d), QStringLiteral("Bitte wählen Sie den Kunden aus, für den die "
                                        "Kundenkarteikarte geöffnet werden soll:"));
    // Customer 10001 (status 64) is outside the data filter.
    EXPECT_EQ(CountLine(d), QStringLiteral("Gefundene Kundendaten: 3"));
    EXPECT_EQ(Title(d, 3), QStringLiteral("Nachname *"));
    EXPECT_EQ(Title(d, 7), QStringLiteral("Geb.Datum"));
    // By surname: Berger, Czerny, Viduro; Czerny is chosen.
    EXPECT_EQ(Cell(d, 0, 3), QStringLiteral("Berger"));
    EXPECT_EQ(Cell(d, 2, 3), QStringLiteral("Viduro"));
    EXPECT_EQ(List(d)->GetSelectedRows(), std::vector<int>{1});
    EXPECT_TRUE(Ok(d)->isEnabled());
    ClickRow(d, 2);
    Ok(d)->click();
  });
  ASSERT_EQ(dialog.DoModal(), CBasisDialog::kIdOk);
  EXPECT_EQ(dialog.GetSelectedKunde().GetKundenNr(), 10002);
  EXPECT_EQ(dialog.GetSelectedProdukt().GetBestellNr(), CStr());  // another kind: empty
  EXPECT_EQ(ProfileInt("Kun_Width[3]"), 85);
  EXPECT_EQ(ProfileInt("Kun_Order[7]"), 7);
  EXPECT_EQ(ProfileInt("Kun_SortKey[0]"), 5);
  EXPECT_EQ(ProfileInt("Kun_SortKey[2]"), 1);
}

TEST_F(AuswahlDialogTest, EachKindShowsItsColumnsAndTemplateTexts) {
  CProdukt produkt;
  produkt.SetBestellNr(CStr("B-2"));
  produkt.SetBezeichnung(CStr("Creme"));
  produkt.SetStatus(1);
  set->Produkte.Insert(produkt);
  CUmsatz sale;
  sale.SetKundenNr(10000);
  sale.SetStatus(2);
  sale.SetBestellNr(CStr("B-2"));
  sale.SetKaufDatum(CDatum(2009, 2, 1));
  sale.SetGesamtBetrag(12.5);
  set->Umsaetze.Insert(sale);

  struct Case {
    std::function<std::unique_ptr<CAuswahlDialog>()> make;
    QString countLine;
    int titleColumn;
    QString title;
    const char* sortKey;  // written on Cancel
    int sortKeyValue;
  };
  const Case cases[] = {
      {[&] {
         return std::make_unique<CAuswahlDialog>(CStr(), *set, CProdukt(),
                                                 CAuswahlDialog::kDataFilterMask);
       },
       QStringLiteral("Gefundene Produktdaten: 1"), 1, QStringLiteral("Artikelbezeichnung *"),
       "Pro_SortKey[0]", 2},
      {[&] { return std::make_unique<CAuswahlDialog>(CStr(), *set, CGruppe(), 3); },
       QStringLiteral("Gefundene Produktgruppendaten: 3"), 2,
       QStringLiteral("Produktgruppenstatus"), "Grp_SortKey[1]", 1},
      {[&] { return std::make_unique<CAuswahlDialog>(CStr(), *set, CUmsatz()); },
       QStringLiteral("Gefundene Umsatzdaten: 1"), 7, QStringLiteral("Ges.Betrag [€]"),
       "Ums_SortDir[0]", -1},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CAuswahlDialog> dialog = c.make();
    WhenOpen([&c](CAuswahlDialog* d) {
      EXPECT_EQ(d->windowTitle(), kTemplateCaption);
      EXPECT_EQ(Prompt(d), kTemplatePrompt);
      EXPECT_EQ(CountLine(d), c.countLine);
      EXPECT_EQ(Title(d, c.titleColumn), c.title);
      EXPECT_FALSE(Ok(d)->isEnabled());  // an empty record preselects nothing
      ClickRow(d, 0);
      EXPECT_TRUE(Ok(d)->isEnabled());
      d->CancelButton()->click();
    });
    EXPECT_EQ(dialog->DoModal(), CBasisDialog::kIdCancel);
    EXPECT_EQ(ProfileInt(c.sortKey), c.sortKeyValue) << c.sortKey;
  }
}

TEST_F(AuswahlDialogTest, SalesAndProductsReturnTheChosenRecord) {
  for (int day : {3, 9, 5}) {
    CUmsatz sale;
    sale.SetKundenNr(10000 + day);
    sale.SetStatus(1);
    sale.SetKaufDatum(CDatum(2009, 1, day));
    set->Umsaetze.Insert(sale);
  }
  CAuswahlDialog dialog(CStr("Umsatz suchen ..."), *set, CUmsatz());
  WhenOpen([](CAuswahlDialog* d) {
    EXPECT_EQ(Cell(d, 0, 5), QStringLiteral("09.01.2009"));  // newest first
    EXPECT_FALSE(Ok(d)->isEnabled());
    for (int row : {0, 1}) {
      QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QApplication::sendEvent(List(d), &down);
      EXPECT_EQ(d->GetSelectedIndex(), row);
      EXPECT_TRUE(Ok(d)->isEnabled());
    }
    ClickRow(d, 2);
    Ok(d)->click();
  });
  ASSERT_EQ(dialog.DoModal(), CBasisDialog::kIdOk);
  EXPECT_EQ(dialog.GetSelectedUmsatz().GetKundenNr(), 10003);
}

// Type-ahead finds a surname whatever the case of the letter typed or of the
// name, umlauts too, by the program's own case table.
TEST_F(AuswahlDialogTest, TypeAheadIgnoresTheCaseOfLetters) {
  set->Kunden.Insert(
      Kunde({.nr = 10004, .status = 1, .vorname = "Olga", .nachname = "\xC3\xB6ller"}));  // lower-case umlaut
  set->Kunden.Insert(Kunde({.nr = 10005, .status = 1, .vorname = "Ida", .nachname = "czerwinski"}));
  CAuswahlDialog dialog(CStr(), *set, CKunde(), 0);
  WhenOpen([](CAuswahlDialog* d) {
    struct Case {
      QString typed;
      QString found;
    };
    // By surname: Berger, czerwinski, Czerny, Viduro, öller.
    const Case cases[] = {
        {QStringLiteral("C"), QStringLiteral("Czerny")},
        {QStringLiteral("C"), QStringLiteral("czerwinski")},
        {QStringLiteral("v"), QStringLiteral("Viduro")},
        {QStringLiteral("B"), QStringLiteral("Berger")},
        {QString(QChar(0xD6)), QString::fromUtf8("\xC3\xB6ller")},  // Ö
        {QStringLiteral("b"), QStringLiteral("Berger")},
    };
    QWidget* typedInto = d->focusWidget();
    ASSERT_EQ(typedInto, List(d));  // the list has the focus when the dialog opens
    for (const Case& c : cases) {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::ShiftModifier, c.typed);
      QApplication::sendEvent(typedInto, &key);
      const int row = d->GetSelectedIndex();
      ASSERT_GE(row, 0) << c.typed.toStdString();
      EXPECT_EQ(Cell(d, row, 3), c.found) << c.typed.toStdString();
    }
  });
  dialog.DoModal();
}

TEST_F(AuswahlDialogTest, NoRecordPassesTheMask) {
  CAuswahlDialog dialog(CStr(), *set, CKunde(), 512);
  WhenOpen([](CAuswahlDialog* d) {
    EXPECT_EQ(List(d)->GetItemCount(), 0);
    EXPECT_EQ(CountLine(d), QStringLiteral("Gefundene Kundendaten: 0"));
    EXPECT_FALSE(Ok(d)->isEnabled());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(d, &enter);  // Enter does not close it without a choice
    EXPECT_TRUE(d->isVisible());
    DoubleClickBelowRows(d);
    EXPECT_TRUE(d->isVisible());
    d->CancelButton()->click();
  });
  EXPECT_EQ(dialog.DoModal(), CBasisDialog::kIdCancel);
  EXPECT_EQ(dialog.GetSelectedKunde().GetKundenNr(), CKunde().GetKundenNr());
  EXPECT_EQ(ProfileInt("Kun_Width[0]"), 49);  // Cancel saves the layout too
}

TEST_F(AuswahlDialogTest, AHeaderClickKeepsTheChosenRecordAndIsRemembered) {
  const std::vector<CKunde> offered = {Kunde({.nr = 3, .status = 1, .vorname = "C", .nachname = "Adam"}),
                                       Kunde({.nr = 1, .status = 1, .vorname = "A", .nachname = "Cerny"}),
                                       Kunde({.nr = 2, .status = 1, .vorname = "B", .nachname = "Bauer"})};
  CAuswahlDialog dialog(CStr("Kunden suchen ..."), offered, 3, offered[1]);
  WhenOpen([](CAuswahlDialog* d) {
    EXPECT_EQ(List(d)->GetSelectedRows(), std::vector<int>{2});  // Cerny, last by surname
    ClickHeader(d, 0);  // by number: Cerny comes first
    EXPECT_EQ(Cell(d, 0, 3), QStringLiteral("Cerny"));
    EXPECT_EQ(d->GetSelectedIndex(), 0);
    EXPECT_EQ(List(d)->GetSortArrow(0), CSortListHeader::kArrowDown);
    EXPECT_EQ(List(d)->GetSortArrow(3), CSortListHeader::kNoArrow);
    DoubleClickBelowRows(d);  // acts as OK: the marked row stays chosen
  });
  ASSERT_EQ(dialog.DoModal(), CBasisDialog::kIdOk);
  EXPECT_EQ(dialog.GetSelectedKunde().GetNachname(), CStr("Cerny"));
  EXPECT_EQ(offered[0].GetKundenNr(), 3);  // the caller's array is left alone

  // The next customer selection sorts by number, descending after a second click.
  CAuswahlDialog next(CStr(), offered, 3, CKunde());
  WhenOpen([](CAuswahlDialog* d) {
    EXPECT_EQ(Cell(d, 0, 0), QStringLiteral("1"));
    ClickHeader(d, 0);
    EXPECT_EQ(Cell(d, 0, 0), QStringLiteral("3"));
    EXPECT_EQ(List(d)->GetSortArrow(0), CSortListHeader::kArrowUp);
    EXPECT_FALSE(Ok(d)->isEnabled());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d, &escape);
  });
  EXPECT_EQ(next.DoModal(), CBasisDialog::kIdCancel);
  EXPECT_EQ(ProfileInt("Kun_SortDir[0]"), -1);
  EXPECT_EQ(ProfileInt("Kun_SortKey[1]"), 5);
}

TEST_F(AuswahlDialogTest, SeveralGroupsAreReturnedInListOrder) {
  const std::vector<CGruppe> offered = {Gruppe({.nr = 7, .name = "Pflege", .status = 1}),
                                        Gruppe({.nr = 4, .name = "Duft", .status = 1}),
                                        Gruppe({.nr = 9, .name = "Farbe", .status = 1}),
                                        Gruppe({.nr = 5, .name = "Aroma", .status = 1})};
  CAuswahlDialog dialog(CStr("Produktgruppen auswählen ..."), offered, 4, CGruppe());
  dialog.SetPrompt(CStr("Bitte wählen Sie die Produktgruppen aus, die der Zielplanung "
                        "zugeordnet werden sollen:"));
  WhenOpen([](CAuswahlDialog* d) {
    // By name: Aroma, Duft, Farbe, Pflege.
    ClickRow(d, 3);
    ClickRow(d, 1, Qt::ControlModifier);
    ClickRow(d, 2, Qt::ControlModifier);
    ClickRow(d, 2, Qt::ControlModifier);  // the marked row stays selected
    EXPECT_EQ(d->GetSelectedCount(), 3);
    Ok(d)->click();
  });
  ASSERT_EQ(dialog.DoModal(), CBasisDialog::kIdOk);
  ASSERT_EQ(dialog.GetSelectedCount(), 3);
  EXPECT_EQ(dialog.GetSelectedGruppeAt(0).GetName(), CStr("Duft"));
  EXPECT_EQ(dialog.GetSelectedGruppeAt(1).GetName(), CStr("Farbe"));
  EXPECT_EQ(dialog.GetSelectedGruppeAt(2).GetName(), CStr("Pflege"));
  EXPECT_EQ(dialog.GetSelectedGruppeAt(3).GetGruppenNr(), CGruppe().GetGruppenNr());
  EXPECT_EQ(dialog.GetSelectedGruppe().GetName(), CStr("Farbe"));  // the marked row
}

}  // namespace
