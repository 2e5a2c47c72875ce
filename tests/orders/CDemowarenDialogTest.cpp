#include "orders/CDemowarenDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "FileSizeLimit.h"
#include "ModalDriver.h"
#include "RecordBuilders.h"
#include "orders/RegisterOrders.h"
#include "ui/CSortListCtrl.h"
#include "ui/CSpinButtons.h"

namespace {

using test_records::Produkt;

constexpr const char* kCloseText =
    "Wenn Sie den Demowarendialog schließen, gehen alle nicht gespeicherten Daten verloren!\n\n"
    "Wählen Sie \"Ok\" um den Demowarendialog jetzt zu schließen ohne die Daten zu speichern.\n"
    "Wählen Sie \"Abbrechen\" um zum Demowarendialog zurückzukehren.";
constexpr const char* kCloseCaption = "Demowarendialog schließen ...";
constexpr const char* kSaveText = "Möchten Sie den geänderten Demowarenbestand jetzt speichern?";
constexpr const char* kSaveCaption = "Demowarenbestand speichern ...";

void SendKey(QWidget* target, int key, const QString& text,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
}

// A double click as the window system gives it: press, release, double
// click, release.
void DoubleClick(QWidget* target, const QPoint& at, Qt::MouseButton button,
                 Qt::KeyboardModifiers modifiers) {
  const QPoint global = target->mapToGlobal(at);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
    QMouseEvent press(type, at, global, button, button, modifiers);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, modifiers);
    QApplication::sendEvent(target, &release);
  }
}

// Products "P01", "P02", ... at 10.00 a unit with the given demo units; one
// inactive product "X99" that the data filter hides.
class DemowarenTest : public DocumentFixture {
 protected:
  void StoreProducts(const std::vector<double>& units) {
    CDatabaseSet& db = Doc().Databases;
    CGruppe gruppe;
    gruppe.SetGruppenNr(1);
    gruppe.SetName("Pflege");
    gruppe.SetStatus(1);
    db.Gruppen.InsertAll({gruppe});
    std::vector<CProdukt> produkte;
    for (std::size_t i = 0; i < units.size(); ++i) {
      const CStr nr = CStr::Format("P%02d", static_cast<int>(i) + 1);
      produkte.push_back(Produkt({.bestellNr = nr, .bezeichnung = CStr("Creme ") + nr, .status = 1,
                                  .gruppe = 1, .preis = 10.0, .demoStock = units[i]}));
    }
    produkte.push_back(Produkt({.bestellNr = "X99", .bezeichnung = "Creme X99", .status = 2,
                                .gruppe = 1, .preis = 10.0, .demoStock = 7.0}));
    db.Produkte.InsertAll(produkte);
  }
  double StoredUnits(const char* nr) {
    return Doc().Databases.Produkte.GetByNumber(CStr(nr)).GetDemoEinheiten();
  }

  static CSortListCtrl* List(CDemowarenDialog* d) {
    return RequiredChild<CSortListCtrl>(d, "productList");
  }
  static double Units(CDemowarenDialog* d, int row) {
    return d->GetRows()[static_cast<std::size_t>(row)].Produkt.GetDemoEinheiten();
  }
  static bool Enabled(CDemowarenDialog* d, const char* name) {
    return RequiredChild<QWidget>(d, name)->isEnabled();
  }
  static QString Shown(CDemowarenDialog* d, const char* name) {
    return RequiredChild<QLineEdit>(d, name)->text();
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : platform.prompts.Boxes()) {
      texts.push_back(box.caption.ToUtf8() + " | " + box.text.ToUtf8());
    }
    return texts;
  }
};

// Each start and step in hundredths, with the units that follow; the step
// goes to the next multiple of itself, and 2.30 and 0.29 are whole
// hundredths (not 229.99... and 28.99...).
TEST_F(DemowarenTest, BookStepMovesToTheNextMultipleOfTheStep) {
  const struct {
    double start;
    int step;
    double expected;
  } cases[] = {
      {2.50, 100, 3.00},   {3.00, 100, 4.00},       {-0.50, 100, 0.00},  {2.50, -100, 2.00},
      {0.00, -100, -1.00}, {2.50, 500, 5.00},       {2.30, 100, 3.00},   {2.30, -100, 2.00},
      {0.29, 100, 1.00},   {0.29, -100, 0.00},      {99999.50, 100, 99999.99},
      {-99999.50, -100, -99999.99}, {1.15, 1, 1.16}, {4.35, -5, 4.30},   {0.57, 25, 0.75},
  };
  std::vector<double> starts;
  for (const auto& c : cases) starts.push_back(c.start);
  StoreProducts(starts);
  CDemowarenDialog dialog(Doc().Databases, -1, CStr());
  RunWith(dialog, [&](CDemowarenDialog* d) {
    ASSERT_EQ(List(d)->GetItemCount(), static_cast<int>(std::size(cases)));
    for (int row = 0; row < static_cast<int>(std::size(cases)); ++row) {
      const auto& c = cases[row];
      SCOPED_TRACE(std::to_string(c.start) + " by " + std::to_string(c.step));
      List(d)->SelectRows({row}, row);
      d->BookStep(c.step);
      EXPECT_DOUBLE_EQ(Units(d, row), c.expected);
      // The value follows the units at the price of 10.00.
      EXPECT_DOUBLE_EQ(d->GetRows()[static_cast<std::size_t>(row)].Produkt.GetDemoWert(),
                       std::round(c.expected * 1000.0) / 100.0);
    }
    // Only the selected product changed each time, and the list shows it.
    EXPECT_EQ(List(d)->GetItemText(10, 1).ToUtf8(), "99999,99");
    EXPECT_EQ(List(d)->GetItemText(10, 2).ToUtf8(), "999999,90");
  });
}

// "+" books every selected product in, "-" books them out, whatever has the
// focus; the totals follow.
TEST_F(DemowarenTest, PlusAndMinusKeysBookEverySelectedProduct) {
  StoreProducts({1.0, 2.5, 0.0, 4.0});
  CDemowarenDialog dialog(Doc().Databases, -1, CStr());
  RunWith(dialog, [&](CDemowarenDialog* d) {
    EXPECT_EQ(Shown(d, "totalUnitsEdit"), QStringLiteral("7,50"));
    EXPECT_EQ(Shown(d, "totalValueEdit"), QStringLiteral("75,00"));
    List(d)->SelectRows({0, 1, 2}, 0);
    SendKey(List(d), Qt::Key_Plus, QStringLiteral("+"));
    EXPECT_EQ((std::vector<double>{Units(d, 0), Units(d, 1), Units(d, 2), Units(d, 3)}),
              (std::vector<double>{2.0, 3.0, 1.0, 4.0}));
    EXPECT_EQ(Shown(d, "totalUnitsEdit"), QStringLiteral("10,00"));
    EXPECT_EQ(Shown(d, "totalValueEdit"), QStringLiteral("100,00"));
    RequiredChild<QPushButton>(d, "bookOutButton")->setFocus();
    SendKey(RequiredChild<QPushButton>(d, "bookOutButton"), Qt::Key_Minus, QStringLiteral("-"),
            Qt::KeypadModifier);
    EXPECT_EQ((std::vector<double>{Units(d, 0), Units(d, 1), Units(d, 2)}),
              (std::vector<double>{1.0, 2.0, 0.0}));
    // Enter closes nothing.
    SendKey(List(d), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(d->isVisible());
    if (const char* keep = std::getenv("PELK_KEEP_DEMO_SHOT")) d->grab().save(QString::fromLocal8Bit(keep));
  });
}

// Delete sets the selected stock to zero; when every selected product has
// none it only beeps: nothing changes and nothing is asked.
TEST_F(DemowarenTest, DeleteZeroesTheSelectionOrOnlyBeeps) {
  StoreProducts({0.0, 0.0, 3.0});
  CDemowarenDialog dialog(Doc().Databases, -1, CStr());
  RunWith(dialog, [&](CDemowarenDialog* d) {
    List(d)->SelectRows({0, 1}, 0);
    EXPECT_FALSE(Enabled(d, "zeroStockButton"));
    EXPECT_TRUE(Enabled(d, "bookInButton"));
    SendKey(List(d), Qt::Key_Delete, QString());
    EXPECT_EQ((std::vector<double>{Units(d, 0), Units(d, 1), Units(d, 2)}),
              (std::vector<double>{0.0, 0.0, 3.0}));
    EXPECT_FALSE(Enabled(d, "saveButton"));
    List(d)->SelectRows({1, 2}, 1);
    EXPECT_TRUE(Enabled(d, "zeroStockButton"));
    SendKey(List(d), Qt::Key_Delete, QString());
    EXPECT_EQ(Units(d, 2), 0.0);
    EXPECT_FALSE(Enabled(d, "zeroStockButton"));
    EXPECT_TRUE(Enabled(d, "saveButton"));
    // Nothing selected: no step, no zero.
    List(d)->SelectRows({}, -1);
    for (const char* name : {"bookInButton", "bookOutButton", "stepSpin", "zeroStockButton"}) {
      EXPECT_FALSE(Enabled(d, name)) << name;
    }
  });
  EXPECT_EQ(StoredUnits("P03"), 3.0);
}

// A change and its reversal leave nothing to save, and closing asks nothing;
// an unsaved change asks, and "Abbrechen" stays in the dialog.
TEST_F(DemowarenTest, ClosingWarnsOnlyAboutUnsavedChanges) {
  StoreProducts({1.0, 2.0});
  {
    CDemowarenDialog dialog(Doc().Databases, -1, CStr());
    RunWith(dialog, [&](CDemowarenDialog* d) {
      List(d)->SelectRows({1}, 1);
      d->BookStep(100);
      EXPECT_TRUE(Enabled(d, "saveButton"));
      d->BookStep(-100);
      EXPECT_FALSE(Enabled(d, "saveButton"));
      d->CancelButton()->click();
      EXPECT_FALSE(d->isVisible());
    });
    EXPECT_TRUE(platform.prompts.Boxes().empty());
    EXPECT_FALSE(dialog.IsSaved());
  }
  CDemowarenDialog dialog(Doc().Databases, -1, CStr());
  RunWith(dialog, [&](CDemowarenDialog* d) {
    List(d)->SelectRows({0}, 0);
    d->BookStep(1);
    platform.prompts.Script(PromptAnswer::Cancel);
    d->CancelButton()->click();
    EXPECT_TRUE(d->isVisible());
    platform.prompts.Script(PromptAnswer::Ok);
    SendKey(d, Qt::Key_Escape, QString());
    EXPECT_FALSE(d->isVisible());
  });
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>(2, std::string(kCloseCaption) + " | " + kCloseText)));
  EXPECT_EQ(platform.prompts.Boxes()[0].icon, PromptIcon::Warning);
  EXPECT_EQ(platform.prompts.Boxes()[0].buttons, PromptButtons::OkCancel);
  EXPECT_EQ(StoredUnits("P01"), 1.0);
  EXPECT_TRUE(profile.HasValue("DemoDlg", "DatList_Width[0]"));
}

// The command preselects the order number of the current product, sale or
// purchase row with the data filter's products; the list is rebuilt only by
// the notice of the dialog's save.
TEST_F(DemowarenTest, TheCommandPreselectsTheCurrentRowsOrderNumber) {
  StoreProducts({1.0, 2.0, 3.0});
  CPelkDoc& doc = Doc();
  CUmsatz sale;
  sale.SetKundenNr(10001);
  sale.SetStatus(1);
  sale.SetBestellNr("P03");
  sale.SetEinheiten(1);
  sale.SetKaufDatum(CDatum(2026, 1, 10));
  CKunde kunde;
  kunde.SetKundenNr(10001);
  kunde.SetStatus(1);
  kunde.SetNachname("Huber");
  doc.Databases.Kunden.InsertAll({kunde});
  doc.Databases.Umsaetze.InsertAll({sale});
  std::vector<std::string> calls;
  bool saved = false;
  doc.Entries.DemowarenDialog = [&](CPelkDoc& d, int mask, const CStr& nr) {
    calls.push_back(std::to_string(mask) + " " + nr.ToUtf8());
    if (saved) d.Databases.NotifyChanged(kDbProdukte);  // what the save raises
    return saved;
  };
  const struct {
    int kind;
    int row;
    const char* expected;
  } cases[] = {{kProdukt, 1, "-1 P02"}, {kUmsatz, 0, "-1 P03"}, {kKaufListe, 0, "-1 P03"},
               {kKunde, 0, "-1 "},      {kProdukt, -1, "-1 "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    doc.ShowList(c.kind, CPelkDoc::kModeAll, false);
    ASSERT_GT(doc.Lists[c.kind].RowCount, std::max(c.row, 0));
    doc.SetListState(c.kind, {doc.Lists[c.kind].RowCount, c.row, c.row});
    calls.clear();
    doc.OnDemowaren();
    EXPECT_EQ(calls, std::vector<std::string>{c.expected});
  }
  // Without a save the list stays as it was (its marked row kept), after one
  // it is built anew.
  doc.ShowList(kProdukt, CPelkDoc::kModeAll, false);
  doc.SetListState(kProdukt, {3, 1, 2});
  const int fetches = doc.GetFetchCount();
  doc.OnDemowaren();
  EXPECT_EQ(doc.Lists[kProdukt].RangeEnd, 2);
  EXPECT_EQ(doc.GetFetchCount(), fetches);
  saved = true;
  doc.OnDemowaren();
  EXPECT_EQ(doc.GetFetchCount(), fetches + 1);
  EXPECT_EQ(doc.Rows.Get<kProdukt>()[0].GetDemoEinheiten(), 1.0);

  // The dialog itself selects the preselected product and scrolls to it.
  CDemowarenDialog dialog(doc.Databases, -1, CStr("P02"));
  RunWith(dialog, [&](CDemowarenDialog* d) {
    EXPECT_EQ(d->GetPreselected(), 1);
    EXPECT_EQ(List(d)->GetSelectedRows(), std::vector<int>{1});
    // The inactive product is not among the data filter's products.
    EXPECT_EQ(List(d)->GetItemCount(), 3);
  });
  EXPECT_EQ(CDemowarenDialog(doc.Databases, 3, CStr("X99")).GetPreselected(), 3);
  EXPECT_EQ(CDemowarenDialog(doc.Databases, -1, CStr("P9")).GetPreselected(), -1);
}

// Through the command: "Save" asks, writes the products file and the
// document shows the new stock; a refused save keeps "Save" enabled and the
// old stock in the database.
TEST_F(DemowarenTest, SavingWritesTheProductsAndTheListShowsThem) {
  StoreProducts({1.0, 2.0});
  CPelkDoc& doc = Doc();
  RegisterOrders(doc.Entries);
  doc.ShowList(kProdukt, CPelkDoc::kModeAll, false);
  doc.SetListState(kProdukt, {2, 1, 1});
  WhenOpen<CDemowarenDialog>([&](CDemowarenDialog* d) {
    EXPECT_EQ(List(d)->GetSelectedRows(), std::vector<int>{1});
    d->BookStep(500);
    platform.prompts.Script(PromptAnswer::No);
    RequiredChild<QPushButton>(d, "saveButton")->click();
    EXPECT_EQ(StoredUnits("P02"), 2.0);
    EXPECT_TRUE(Enabled(d, "saveButton"));
    platform.prompts.Script(PromptAnswer::Yes);
    RequiredChild<QPushButton>(d, "saveButton")->click();
    EXPECT_FALSE(Enabled(d, "saveButton"));
    EXPECT_TRUE(d->IsSaved());
    d->CancelButton()->click();
  });
  doc.OnDemowaren();
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>(2, std::string(kSaveCaption) + " | " + kSaveText)));
  EXPECT_EQ(StoredUnits("P02"), 5.0);
  EXPECT_EQ(doc.Rows.Get<kProdukt>()[1].GetDemoEinheiten(), 5.0);
  // The file holds it.
  std::vector<CProdukt> written;
  ASSERT_TRUE(doc.Databases.ReadProdukteFile(ProgramPath("pelkpro.dat").string(), written));
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(written[1].GetDemoEinheiten(), 5.0);

  platform.prompts.Reset();
  CDemowarenDialog dialog(doc.Databases, -1, CStr("P01"));
  RunWith(dialog, [&](CDemowarenDialog* d) {
    d->BookStep(100);
    {
      const FileSizeLimit noWrites(0);
      platform.prompts.Script(PromptAnswer::Yes);
      RequiredChild<QPushButton>(d, "saveButton")->click();
    }
    EXPECT_TRUE(Enabled(d, "saveButton"));
    EXPECT_FALSE(d->IsSaved());
    platform.prompts.Script(PromptAnswer::Ok);
  });
  EXPECT_EQ(StoredUnits("P01"), 1.0);
}

// A double click books a unit in, with Ctrl five; a right double click books
// out; the spin books hundredths, faster the longer it is held.
TEST_F(DemowarenTest, DoubleClicksAndTheSpinBook) {
  StoreProducts({1.0});
  CDemowarenDialog dialog(Doc().Databases, -1, CStr("P01"));
  RunWith(dialog, [&](CDemowarenDialog* d) {
    QWidget* rows = List(d)->viewport();
    const QPoint cell = List(d)->visualRect(List(d)->model()->index(0, 1)).center();
    DoubleClick(rows, cell, Qt::LeftButton, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(Units(d, 0), 2.0);
    DoubleClick(rows, cell, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Units(d, 0), 5.0);
    DoubleClick(rows, cell, Qt::RightButton, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(Units(d, 0), 4.0);
    DoubleClick(rows, cell, Qt::RightButton, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Units(d, 0), 0.0);

    auto* spin = RequiredChild<CSpinButtons>(d, "stepSpin");
    qint64 now = 0;
    spin->SetTimeSource([&now] { return now; });
    spin->Press(+1);
    EXPECT_DOUBLE_EQ(Units(d, 0), 0.01);
    now = 2500;
    spin->Repeat();
    EXPECT_DOUBLE_EQ(Units(d, 0), 0.10);
    spin->Release();
    spin->Press(-1);
    EXPECT_DOUBLE_EQ(Units(d, 0), 0.09);
    now = 8000;
    spin->Repeat();
    EXPECT_DOUBLE_EQ(Units(d, 0), 0.0);
    spin->Release();
    platform.prompts.Script(PromptAnswer::Ok);
  });
}

}  // namespace
