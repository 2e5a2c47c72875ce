#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "AppPdfPrinter.h"
#include "DerivedTestRecords.h"
#include "DocumentFixture.h"
#include "InputEvents.h"
#include "ModalDriver.h"
#include "PdfReadBack.h"
#include "analysis/CProGrpAnalyseDialog.h"
#include "analysis/CProGrpPieCtrl.h"
#include "analysis/ProGrpRing.h"
#include "analysis/RegisterAnalysis.h"
#include "app/CBeobachtungszeitraumDialog.h"
#include "lists/CommandTable.h"
#include "ui/AppPrinter.h"
#include "ui/CSortListCtrl.h"
#include "ui/RequiredChild.h"

using namespace derived_test;

namespace {

using Dialog = CProGrpAnalyseDialog;
using test_records::Kunde;
using test_records::Produkt;
using test_records::Umsatz;

// Three groups with sales in BZR1 (January 2026) and BZR2 (December 2025):
// "Creme" 60.00 and 10.00, "Seife" 30.00 and 50.00, "Duft" 10.00 and 40.00.
class ProGrpAnalyseDialogTest : public DocumentFixture {
 protected:
  void SetUp() override {
    CDatabaseSet& db = Doc().Databases;
    db.BzrMode = 1;
    db.BZR1 = CDateWindow(CDatum(2026, 1, 1), CDatum(2026, 1, 31, 23, 59, 59));
    db.BZR2 = CDateWindow(CDatum(2025, 12, 1), CDatum(2025, 12, 31, 23, 59, 59));
    db.Kunden.Insert(Kunde({.nr = 10000, .status = 2, .anrede = 0, .vorname = "Anna",
                            .nachname = "Berger"}));
    db.Gruppen.Insert(Gruppe({.nr = 1, .name = "Creme", .status = 1}));
    db.Gruppen.Insert(Gruppe({.nr = 2, .name = "Seife", .status = 1}));
    db.Gruppen.Insert(Gruppe({.nr = 3, .name = "Duft", .status = 1}));
    db.Produkte.Insert(Produkt({.bestellNr = "C", .bezeichnung = "Creme", .status = 1, .gruppe = 1,
                                .preis = 10}));
    db.Produkte.Insert(Produkt({.bestellNr = "S", .bezeichnung = "Seife", .status = 1, .gruppe = 2,
                                .preis = 10}));
    db.Produkte.Insert(Produkt({.bestellNr = "D", .bezeichnung = "Duft", .status = 1, .gruppe = 3,
                                .preis = 10}));
    const CDatum jan(2026, 1, 10);
    const CDatum dec(2025, 12, 10);
    for (const CUmsatz& s : {Umsatz({.kundenNr = 10000, .bestellNr = "C", .kauf = jan,
                                     .einheiten = 6, .preis = 10}),
                             Umsatz({.kundenNr = 10000, .bestellNr = "C", .kauf = dec,
                                     .einheiten = 1, .preis = 10}),
                             Umsatz({.kundenNr = 10000, .bestellNr = "S", .kauf = jan,
                                     .einheiten = 3, .preis = 10}),
                             Umsatz({.kundenNr = 10000, .bestellNr = "S", .kauf = dec,
                                     .einheiten = 5, .preis = 10}),
                             Umsatz({.kundenNr = 10000, .bestellNr = "D", .kauf = jan,
                                     .einheiten = 1, .preis = 10}),
                             Umsatz({.kundenNr = 10000, .bestellNr = "D", .kauf = dec,
                                     .einheiten = 4, .preis = 10})}) {
      db.Umsaetze.Insert(s);
    }
    db.RelinkRecords();
    db.ComputeStatistics();
    profile.WriteInt("ProGrpPieDlg", "AktProGrpPie", 1);  // turnover
  }

  static CSortListCtrl* List(Dialog* d) { return RequiredChild<CSortListCtrl>(d, "groupList"); }
  static QTabBar* Tabs(Dialog* d) { return RequiredChild<QTabBar>(d, "figureTabs"); }
  // The group numbers in list order.
  static std::vector<std::string> Numbers(Dialog* d) {
    std::vector<std::string> numbers;
    for (int row = 0; row < List(d)->GetItemCount(); ++row) {
      numbers.push_back(List(d)->GetItemText(row, 0).ToUtf8());
    }
    return numbers;
  }
  // The group of the selected row; "" for none.
  static std::string Selected(Dialog* d) {
    const std::vector<int> rows = List(d)->GetSelectedRows();
    return rows.size() == 1 ? List(d)->GetItemText(rows[0], 0).ToUtf8() : "";
  }
  static void ClickRow(Dialog* d, int row) {
    List(d)->SelectRows({row}, row);
    emit List(d)->ListClicked(Qt::LeftButton, false);
  }
};

}  // namespace

// The stored tab opens; the list in descending order of BZR1; a list click
// highlights its group, which a tab change keeps selected; a header click
// re-sorts without losing it.
TEST_F(ProGrpAnalyseDialogTest, ListClicksHighlightAcrossTabsAndSorting) {
  Dialog dialog(Doc().Databases);
  RunWith(dialog, [](Dialog* d) {
    EXPECT_EQ(Tabs(d)->count(), 6);
    EXPECT_EQ(Tabs(d)->tabText(1), QStringLiteral("Umsatz [€]"));
    EXPECT_EQ(d->GetTab(), 1);
    EXPECT_EQ(Numbers(d), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(List(d)->GetItemText(0, 2).ToUtf8(), "60,00");
    EXPECT_EQ(RequiredChild<QLabel>(d, "firstPeriodLabel")->text(),
              QStringLiteral("Beobachtungszeitraum BZR1: 01.01.2026 bis 31.01.2026"));
    EXPECT_EQ(Selected(d), "");

    ClickRow(d, 1);
    EXPECT_EQ(d->GetHighlight(), 2);
    Tabs(d)->setCurrentIndex(0);  // units: 6, 3, 1
    EXPECT_EQ(d->GetTab(), 0);
    EXPECT_EQ(List(d)->GetItemText(0, 2).ToUtf8(), "6,00");
    EXPECT_EQ(Selected(d), "2");

    emit List(d)->horizontalHeader()->sectionClicked(3);  // "Wert BZR2", ascending
    EXPECT_EQ(Numbers(d), (std::vector<std::string>{"1", "3", "2"}));
    EXPECT_EQ(Selected(d), "2");
    EXPECT_EQ(d->GetHighlight(), 2);
    emit List(d)->horizontalHeader()->sectionClicked(3);  // descending
    EXPECT_EQ(Numbers(d), (std::vector<std::string>{"2", "3", "1"}));

    d->SetHighlight(-1);
    EXPECT_EQ(Selected(d), "");
    d->CancelButton()->click();
  });
  EXPECT_EQ(profile.GetInt("ProGrpPieDlg", "AktProGrpPie", -1), 0);
  const std::vector<std::string> writes = Writes();
  EXPECT_NE(std::find(writes.begin(), writes.end(), "ProGrpPieDlg/AntList[6]_SortKey[0]"),
            writes.end());
}

// A tab number out of range in the profile opens the first tab.
TEST_F(ProGrpAnalyseDialogTest, AStoredTabOutOfRangeOpensTheFirst) {
  profile.WriteInt("ProGrpPieDlg", "AktProGrpPie", 6);
  Dialog dialog(Doc().Databases);
  RunWith(dialog, [](Dialog* d) { EXPECT_EQ(d->GetTab(), 0); });
}

// New periods from the period button: the figures are computed again and the
// highlighted group is selected again.
TEST_F(ProGrpAnalyseDialogTest, ThePeriodButtonRecomputesAndKeepsTheHighlight) {
  Dialog dialog(Doc().Databases);
  RunWith(dialog, [](Dialog* d) {
    ClickRow(d, 2);
    ASSERT_EQ(d->GetHighlight(), 3);
    QTimer::singleShot(0, [] {
      auto* periods = qobject_cast<CBeobachtungszeitraumDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(periods, nullptr);
      // The month before as comparison.
      RequiredChild<QAbstractButton>(periods, "modeButton2")->click();
      periods->OkButton()->click();
    });
    RequiredChild<QPushButton>(d, "periodsButton")->click();
    EXPECT_TRUE(RequiredChild<QLabel>(d, "secondPeriodLabel")->text().startsWith(
        QStringLiteral("Beobachtungszeitraum BZR2: ")));
    EXPECT_EQ(Selected(d), "3");
  });
  EXPECT_EQ(Doc().Databases.BzrMode, 2);
}

// The text file of two groups has six lines: title, periods, column titles,
// the two rows and an empty line.
TEST_F(ProGrpAnalyseDialogTest, TheTextFileOfTwoGroupsHasSixLines) {
  CDatabaseSet& db = Doc().Databases;
  db.Gruppen.RemoveAt(db.Gruppen.FindByNumber(3), 1);
  Dialog dialog(db);
  RunWith(dialog, [](Dialog* d) {
    const std::string expected =
        "Produktgruppenanalyse f\xFCr Umsatz [\x80]\r\n"
        "Beobachtungszeitraum BZR1:  01.01.2026 bis 31.01.2026  /  Vergleichszeitraum BZR2:  "
        "01.12.2025 bis 31.12.2025\r\n"
        "Zeile\tGrp.Nr.\tProduktguppenbezeichnung\tWert BZR1\tWert BZR2\tAnteil BZR1 [%]\t"
        "Anteil BZR2 [%]\tDifferenz [%]\tSteigerung [%]\r\n"
        "1\t1\tCreme\t60,00\t10,00\t66,67\t16,67\t+50,00\t+299,9\r\n"
        "2\t2\tSeife\t30,00\t50,00\t33,33\t83,33\t-50,00\t-60,0\r\n"
        "\r\n";
    EXPECT_EQ(d->TextBytes(), expected);
  });
}

// The command runs the dialog and shows the current list again when the
// observation periods were changed in it (the groups' statistics follow
// them); registered, it is available.
TEST_F(ProGrpAnalyseDialogTest, TheCommandOpensTheAnalysis) {
  RegisterAnalysis(Doc().Entries);
  EXPECT_TRUE(Doc().Entries.Provides(CommandId::kProGrpAnalyse));
  Doc().ShowList(kGruppe, 0, false);
  EXPECT_EQ(Doc().Lists[kGruppe].RowCount, 3);
  int shown = 0;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    shown = List(d)->GetItemCount();
    Doc().Databases.Gruppen.Insert(Gruppe({.nr = 4, .name = "Neu", .status = 1}));
    Doc().Databases.BZR1.To = Doc().Databases.BZR1.To.AddDays(-1);  // as the periods button may
    d->reject();
  });
  Doc().OnProGrpAnalyse();
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(Doc().Lists[kGruppe].RowCount, 4);
}

// The printout: the data list under the analysis' title and periods.
TEST_F(ProGrpAnalyseDialogTest, PrintsTheDataList) {
  bool offered = true;
  AppPdfPrinter pdf("gruppen.pdf", [&](QPrinter&, bool allowSelection, bool& selection) {
    offered = allowSelection;
    selection = false;
    return true;
  });
  const QString path = pdf.Path();
  Dialog dialog(Doc().Databases);
  RunWith(dialog, [](Dialog* d) { RequiredChild<QPushButton>(d, "printButton")->click(); });
  EXPECT_FALSE(offered);
  const QString text = PdfText(path);
  for (const char* expected : {"Produktgruppenanalyse für Umsatz [€] im Beobachtungszeitraum BZR1:",
                               "Produktgruppenanalyse - Datenliste", "Steigerung [%]", "Creme",
                               "+500,0"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
}

// The charts and the list highlight each other: a chart click selects its
// group in the list and highlights it in both charts, a list click
// highlights both charts, a click in the hole clears all; a tab change and
// a header click keep the highlight without touching the charts' slices.
TEST_F(ProGrpAnalyseDialogTest, ChartsAndListHighlightEachOther) {
  Dialog dialog(Doc().Databases);
  RunWith(dialog, [](Dialog* d) {
    CProGrpPieCtrl* bzr1 = d->GetChart(0);
    CProGrpPieCtrl* bzr2 = d->GetChart(1);
    EXPECT_EQ(bzr1->GetPeriod(), 0);
    EXPECT_EQ(bzr2->GetPeriod(), 1);
    const PrintPoint c = bzr1->GetCentre();
    // BZR1 turnover 60, 30, 10: "Seife" from the bottom up to 0.2π turns.
    const PrintPoint seife = pro_grp_ring::PointAt(c, 90, 0.5 * std::numbers::pi, false);
    ClickMouse(bzr1, QPoint(seife.x, seife.y), Qt::LeftButton);
    EXPECT_EQ(d->GetHighlight(), 2);
    EXPECT_EQ(Selected(d), "2");
    EXPECT_EQ(bzr1->GetHighlight(), 2);
    EXPECT_EQ(bzr2->GetHighlight(), 2);

    ClickRow(d, 2);
    EXPECT_EQ(bzr2->GetHighlight(), 3);
    const std::vector<CProGrpAnalyseRow> before = d->GetRows();
    emit List(d)->horizontalHeader()->sectionClicked(1);
    Tabs(d)->setCurrentIndex(0);  // units 6, 3, 1: the same slices
    EXPECT_EQ(bzr1->GetHighlight(), 3);
    EXPECT_EQ(Selected(d), "3");
    const PrintPoint duft = pro_grp_ring::PointAt(c, 90, 0.1 * std::numbers::pi, false);
    ClickMouse(bzr1, QPoint(duft.x, duft.y), Qt::LeftButton);
    EXPECT_EQ(d->GetHighlight(), 3);

    ClickMouse(bzr2, QPoint(c.x, c.y), Qt::LeftButton);
    EXPECT_EQ(d->GetHighlight(), -1);
    EXPECT_EQ(bzr1->GetHighlight(), -1);
    EXPECT_EQ(Selected(d), "");
    EXPECT_EQ(before.size(), d->GetRows().size());
  });
}

// The printout: page 1 both charts under their titles, page 2 the table.
TEST_F(ProGrpAnalyseDialogTest, PrintsTheChartsThenTheTable) {
  CDatabaseSet& db = Doc().Databases;
  db.Gruppen.Insert(Gruppe({.nr = 4, .name = "Probe", .status = 1}));
  db.Produkte.Insert(Produkt({.bestellNr = "P", .bezeichnung = "Probe", .status = 1, .gruppe = 4,
                              .preis = 1}));
  db.Umsaetze.Insert(Umsatz({.kundenNr = 10000, .bestellNr = "P", .kauf = CDatum(2026, 1, 12),
                             .einheiten = 1, .preis = 1}));
  db.RelinkRecords();
  db.ComputeStatistics();
  AppPdfPrinter pdf("ringe.pdf");
  const QString path = pdf.Path();
  Dialog dialog(db);
  RunWith(dialog, [](Dialog* d) { RequiredChild<QPushButton>(d, "printButton")->click(); });
  EXPECT_EQ(PdfInfo(path).pages, 2);
  const QStringList pages = PdfText(path).split(QChar('\f'));
  ASSERT_GE(pages.size(), 2);
  for (const char* expected : {"Diagramm für Beobachtungszeitraum BZR1",
                               "Diagramm für Beobachtungszeitraum BZR2", "Rest"}) {
    EXPECT_TRUE(pages[0].contains(QString::fromUtf8(expected))) << expected;
  }
  EXPECT_FALSE(pages[0].contains(QStringLiteral("Datenliste")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("Produktgruppenanalyse - Datenliste")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("Probe")));
}

// Both rings go on landscape paper, side by side without touching: the
// label of the first ring's largest slice ("1", right of its ring) stays left
// of the label of the second ring's slice on its left ("3"). On a portrait
// page the first ring's labels lay over the second ring.
TEST_F(ProGrpAnalyseDialogTest, PrintsTheRingsOnLandscapePaperApart) {
  AppPdfPrinter pdf("quer.pdf");
  const QString path = pdf.Path();
  Dialog dialog(Doc().Databases);
  RunWith(dialog, [](Dialog* d) { RequiredChild<QPushButton>(d, "printButton")->click(); });
  if (const char* shots = std::getenv("PELK_SHOT_DIR")) {
    QFile::copy(path, QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("ringe.pdf")));
  }
  const PdfFacts facts = PdfInfo(path);
  EXPECT_EQ(facts.pages, 2);
  EXPECT_NEAR(facts.widthPt, 841.9, 1.0);
  EXPECT_NEAR(facts.heightPt, 595.3, 1.0);
  auto byLeft = [](const PdfWordBox& a, const PdfWordBox& b) { return a.left < b.left; };
  const std::vector<PdfWordBox> ones = PdfFindWords(path, QStringLiteral("1"));
  const std::vector<PdfWordBox> threes = PdfFindWords(path, QStringLiteral("3"));
  ASSERT_GE(ones.size(), 2u);
  ASSERT_GE(threes.size(), 2u);
  const PdfWordBox firstRingRight = *std::min_element(ones.begin(), ones.end(), byLeft);
  const PdfWordBox secondRingLeft = *std::max_element(threes.begin(), threes.end(), byLeft);
  EXPECT_LT(firstRingRight.right + 20, secondRingLeft.left);
  const PdfWordBox title1 = PdfFindWord(path, QStringLiteral("BZR1"));
  const PdfWordBox title2 = PdfFindWord(path, QStringLiteral("BZR2"));
  EXPECT_LT(title1.right, facts.widthPt / 2);
  EXPECT_GT(title2.left, facts.widthPt / 2);
}
