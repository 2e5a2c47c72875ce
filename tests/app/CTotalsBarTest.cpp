#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "AppTestFolder.h"
#include "app/CPelkDoc.h"
#include "app/CTotalsBar.h"
#include "ui/RequiredChild.h"

namespace {

// A document on an empty program directory whose sales list is given three
// rows by hand, and a main window carrying the bar at the bottom.
class CTotalsBarTest : public AppTestBase {
 protected:
  CTotalsBarTest() {
    std::vector<CUmsatz> sales(3);
    const double units[] = {2, 1.5, 7};
    for (int i = 0; i < 3; ++i) {
      sales[i].SetEinheiten(units[i]);
      sales[i].SetGesamtBetrag(10 * units[i]);
    }
    // The sales list views the stored sales, here in the order given.
    doc.Databases.Umsaetze.Adopt(std::move(sales), 3);
    doc.Rows.Get<kUmsatz>() = CRecordView<CUmsatz>(doc.Databases.Umsaetze, {0, 1, 2});
    doc.Lists[kUmsatz].RowCount = 3;
    window.addToolBar(Qt::BottomToolBarArea, bar);
    window.show();
  }

  // Shows the kind with the rows cur..end marked, as the list engine does.
  void ShowMarked(int kind, int cur, int end) {
    doc.ListKind = kind;
    doc.Lists[kind].CurRow = cur;
    doc.Lists[kind].RangeEnd = end;
    doc.UpdateTotals();
    doc.UpdateViews(false, false);
  }

  QString Text(const std::string& name) const {
    return RequiredChild<QLabel>(bar, name.c_str())->text();
  }
  bool Shown(const std::string& name) const {
    return !RequiredChild<QWidget>(bar, name.c_str())->isHidden();
  }
  QWidget* Pager() const { return RequiredChild<QWidget>(bar, "pagerWidget"); }
  QToolButton* Arrow(const char* name) const { return RequiredChild<QToolButton>(bar, name); }

  CPelkDoc doc;
  QMainWindow window;
  CTotalsBar* bar = new CTotalsBar(doc, &window);
};

TEST_F(CTotalsBarTest, ShowsTheTotalsOfTheCurrentListAndPagesWithTheArrows) {
  ShowMarked(kUmsatz, 0, 1);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(Text("countLabel"), QStringLiteral("2  (Mark.) "));
  EXPECT_EQ(Text("paramNameLabel"), QStringLiteral("Vermittelte Einheiten"));
  EXPECT_TRUE(Shown("paramCaptionLabel"));
  EXPECT_TRUE(Pager()->isEnabled());
  EXPECT_EQ(Text("valueCaptionLabel0"), QStringLiteral("Wert:"));
  EXPECT_EQ(Text("valueLabel0"), QStringLiteral("3,50 "));
  for (int slot = 1; slot < CListTotals::kValueCount; ++slot) {
    EXPECT_FALSE(Shown("valueCaptionLabel" + std::to_string(slot))) << slot;
    EXPECT_FALSE(Shown("valueLabel" + std::to_string(slot))) << slot;
  }

  Arrow("nextButton")->click();
  EXPECT_EQ(doc.Totals.GetPage(kUmsatz), 1);
  EXPECT_EQ(Text("paramNameLabel"), QStringLiteral("Gesamtbetrag"));
  EXPECT_EQ(Text("valueLabel0"), QStringLiteral("35,00 "));
  Arrow("nextButton")->click();  // wraps to the first page
  EXPECT_EQ(Text("paramNameLabel"), QStringLiteral("Vermittelte Einheiten"));
  Arrow("previousButton")->click();
  EXPECT_EQ(Text("paramNameLabel"), QStringLiteral("Gesamtbetrag"));

  // The keys page while the pager has the focus.
  QWidget* pager = Pager();
  pager->setFocus();
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(pager, &up);
  EXPECT_EQ(Text("paramNameLabel"), QStringLiteral("Vermittelte Einheiten"));

  // A new marking shows after the document's update.
  ShowMarked(kUmsatz, -1, -1);
  EXPECT_EQ(Text("countLabel"), QStringLiteral("3  (Alle) "));
  EXPECT_EQ(Text("valueLabel0"), QStringLiteral("10,50 "));
}

TEST_F(CTotalsBarTest, HidesWhatAListDoesNotHave) {
  ShowMarked(kTermin, -1, -1);  // one page: the pager is disabled
  EXPECT_EQ(Text("countLabel"), QStringLiteral("0  (Alle) "));
  EXPECT_EQ(Text("paramNameLabel"), QStringLiteral("Terminumsatz [€]"));
  EXPECT_TRUE(Shown("pagerWidget"));
  EXPECT_FALSE(Pager()->isEnabled());
  EXPECT_EQ(Text("valueLabel0"), QStringLiteral("0,00 "));

  ShowMarked(kUrlaub, -1, -1);  // no sums: only the count
  EXPECT_TRUE(Shown("countLabel"));
  std::vector<std::string> sums = {"paramCaptionLabel", "paramNameLabel", "pagerWidget"};
  for (int slot = 0; slot < CListTotals::kValueCount; ++slot) {
    sums.push_back("valueCaptionLabel" + std::to_string(slot));
    sums.push_back("valueLabel" + std::to_string(slot));
  }
  for (const std::string& name : sums) EXPECT_FALSE(Shown(name)) << name;
}

TEST_F(CTotalsBarTest, TogglesAndOutlivesNothing) {
  EXPECT_EQ(bar->objectName(), QStringLiteral("totalsBar"));
  EXPECT_TRUE(bar->IsShown());
  bar->SetShown(false);
  EXPECT_FALSE(bar->IsShown());
  EXPECT_FALSE(bar->isVisible());
  bar->SetShown(true);
  EXPECT_TRUE(bar->isVisible());

  // A bar that is gone is no longer told to refresh.
  delete bar;
  bar = nullptr;
  doc.UpdateViews(false, false);
}

}  // namespace
