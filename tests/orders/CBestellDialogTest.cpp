#include "orders/CBestellDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AppPdfPrinter.h"
#include "DocumentFixture.h"
#include "FileSizeLimit.h"
#include "ModalDriver.h"
#include "OrderCoreSamples.h"
#include "OrderSamples.h"
#include "orders/CBestellPositionDialog.h"
#include "orders/CDemowarenDialog.h"
#include "orders/RegisterOrders.h"
#include "lists/CommandTable.h"
#include "ui/CSortListCtrl.h"

namespace {

using order_core_samples::kCreme;
using order_samples::Position;
using test_records::Produkt;

constexpr const char* kCloseCaption = "Bestelldialog schließen ...";
constexpr const char* kLoadCaption = "Erledigte Bestellung laden ...";

void Key(QWidget* widget, int key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

// Active products "P01".."P04" with 2 demo units each and an inactive "X99";
// the orders' positions "A-100" and "B-200" are no product's.
class CBestellDialogTest : public DocumentFixture {
 protected:
  CDatabaseSet& Db() {
    CDatabaseSet& db = Doc().Databases;
    if (db.Produkte.GetCount() == 0) {
      CGruppe gruppe;
      gruppe.SetGruppenNr(1);
      gruppe.SetName("Pflege");
      gruppe.SetStatus(1);
      db.Gruppen.InsertAll({gruppe});
      db.Produkte.InsertAll({Produkt(kCreme, {.bestellNr = "P01", .bezeichnung = "Creme P01",
                                              .preis = 10.0, .demoStock = 2.0}),
                             Produkt(kCreme, {.bestellNr = "P02", .bezeichnung = "Creme P02",
                                              .preis = 10.0, .demoStock = 2.0}),
                             Produkt(kCreme, {.bestellNr = "P03", .bezeichnung = "Creme P03",
                                              .preis = 10.0, .demoStock = 2.0}),
                             Produkt(kCreme, {.bestellNr = "P04", .bezeichnung = "Creme P04",
                                              .preis = 10.0, .demoStock = 2.0}),
                             Produkt(kCreme, {.bestellNr = "X99", .bezeichnung = "Creme X99",
                                              .status = 2, .preis = 10.0, .demoStock = 2.0})});
    }
    return db;
  }
  // The unfinished order the dialog starts from.
  void StorePending(const CBestellung& order) { ASSERT_TRUE(order.SavePending()); }
  std::string Completed(const std::string& name) const {
    return ProgramPath("bestellungen/" + name).string();
  }
  void StoreCompleted(const std::string& name, const CBestellung& order) {
    std::filesystem::create_directories(ProgramPath("bestellungen"));
    ASSERT_TRUE(order.Save(Completed(name), true));
  }
  double StoredUnits(const char* nr) { return Db().Produkte.GetByNumber(CStr(nr)).GetDemoEinheiten(); }

  static CSortListCtrl* Products(CBestellDialog* d) { return RequiredChild<CSortListCtrl>(d, "productList"); }
  static CSortListCtrl* Positions(CBestellDialog* d) {
    return RequiredChild<CSortListCtrl>(d, "positionList");
  }
  static bool Enabled(CBestellDialog* d, const char* name) {
    return RequiredChild<QWidget>(d, name)->isEnabled();
  }
  static QLineEdit* Edit(CBestellDialog* d, const char* name) { return RequiredChild<QLineEdit>(d, name); }
  static void Click(CBestellDialog* d, const char* name) { RequiredChild<QPushButton>(d, name)->click(); }
  static void SelectProduct(CBestellDialog* d, const char* nr) {
    for (int row = 0; row < Products(d)->GetItemCount(); ++row) {
      if (Products(d)->GetItemText(row, 0) == CStr(nr)) Products(d)->SelectRows({row}, row);
    }
  }
  static std::vector<std::string> ShownNumbers(CBestellDialog* d) {
    std::vector<std::string> numbers;
    for (int row = 0; row < Positions(d)->GetItemCount(); ++row) {
      numbers.push_back(Positions(d)->GetItemText(row, 0).ToUtf8());
    }
    return numbers;
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const auto& box : platform.prompts.Boxes()) captions.push_back(box.caption.ToUtf8());
    return captions;
  }
  std::string LastText() const { return platform.prompts.Boxes().back().text.ToUtf8(); }

  // An order of the products, each position with the product's own name, content and prices.
  CBestellung OrderOfProducts(std::initializer_list<const char*> numbers) {
    CBestellung order = order_samples::ValidOrder();
    while (order.GetCount() > 0) order.RemovePosition(0);
    for (const char* nr : numbers) {
      order.AddPosition(CBestellPosition::CBestellPosition_FromProdukt(Db().Produkte.GetByNumber(nr), 1));
    }
    order.ComputeTotals();
    return order;
  }
};

// A picture of w x h pixels saved as BMP.
void WriteBitmap(const std::filesystem::path& path, int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int x = 10; x < w - 10; ++x) image.setPixel(x, h / 2 + (x % 17) - 8, qRgb(0, 0, 120));
  ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "BMP"));
}

}  // namespace

// Without an unfinished order the dialog says so and starts empty with
// today's date, this month and the month's first order number; restoring and
// saving the unfinished order follow the typing, and Enter closes nothing.
TEST_F(CBestellDialogTest, AFreshStartEnablesRestoringOnlyWhileTheHeaderDiffers) {
  CBestellDialog dialog(Db());
  ASSERT_EQ(Captions(), std::vector<std::string>{"Bestellung laden ..."});
  EXPECT_EQ(platform.prompts.Boxes()[0].icon, PromptIcon::Error);
  RunWith(dialog, [&](CBestellDialog* d) {
    EXPECT_EQ(Edit(d, "orderNumberEdit")->text(), QStringLiteral("202601_01"));
    EXPECT_EQ(RequiredChild<QDateTimeEdit>(d, "orderDatePicker")->date(), QDate(2026, 1, 15));
    EXPECT_EQ(RequiredChild<QComboBox>(d, "billingMonthCombo")->currentText(), QStringLiteral("Jänner"));
    EXPECT_EQ(Products(d)->GetItemCount(), 4);  // the active products only
    for (const char* name :
         {"restorePendingButton", "savePendingButton", "dropPositionButton", "editPositionButton",
          "clearListButton", "bookDemoStockButton", "saveCompletedButton", "printButton",
          "removeSignatureButton", "addProductButton"}) {
      EXPECT_FALSE(Enabled(d, name)) << name;
    }
    for (const char* name : {"manualPositionButton", "loadSignatureButton", "loadCompletedButton",
                             "demoStockButton", "helpButton", "cancelButton"}) {
      EXPECT_TRUE(Enabled(d, name)) << name;
    }

    // Each kind of header control: changed, the buttons follow; back, they go off.
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> changes = {
        {[&] { Edit(d, "ordererNameEdit")->setText(QStringLiteral("Anna")); },
         [&] { Edit(d, "ordererNameEdit")->setText(QString()); }},
        {[&] { Edit(d, "addressLine3Edit")->setText(QStringLiteral("8010 Graz")); },
         [&] { Edit(d, "addressLine3Edit")->clear(); }},
        {[&] { RequiredChild<QComboBox>(d, "billingMonthCombo")->setCurrentIndex(4); },
         [&] { RequiredChild<QComboBox>(d, "billingMonthCombo")->setCurrentIndex(0); }},
        {[&] { RequiredChild<QRadioButton>(d, "creditRadio")->click(); },
         [&] { RequiredChild<QRadioButton>(d, "transferRadio")->click(); }},
        {[&] { RequiredChild<QDateTimeEdit>(d, "orderDatePicker")->setDate(QDate(2026, 2, 1)); },
         [&] { RequiredChild<QDateTimeEdit>(d, "orderDatePicker")->setDate(QDate(2026, 1, 15)); }},
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
      SCOPED_TRACE(i);
      changes[i].first();
      EXPECT_TRUE(Enabled(d, "restorePendingButton"));
      EXPECT_TRUE(Enabled(d, "savePendingButton"));
      changes[i].second();
      EXPECT_FALSE(Enabled(d, "restorePendingButton"));
      EXPECT_FALSE(Enabled(d, "savePendingButton"));
    }
    Key(Edit(d, "ordererNameEdit"), Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
  });
}

TEST_F(CBestellDialogTest, ProductsAreAddedMergedAndDropped) {
  StorePending(OrderOfProducts({}));
  CBestellDialog dialog(Db());
  RunWith(dialog, [&](CBestellDialog* d) {
    EXPECT_FALSE(Enabled(d, "addProductButton"));
    SelectProduct(d, "P02");
    ASSERT_TRUE(Enabled(d, "addProductButton"));
    Click(d, "addProductButton");
    Click(d, "addProductButton");  // the same product again: 2 units
    for (const char* nr : {"P04", "P01"}) {
      SelectProduct(d, nr);
      Click(d, "addProductButton");
    }
    EXPECT_EQ(ShownNumbers(d), (std::vector<std::string>{"P01", "P02", "P04"}));
    EXPECT_EQ(Positions(d)->GetSelectedRows(), std::vector<int>{0});  // the one added last
    EXPECT_EQ(d->GetOrder().GetPosition(1).GetEinheiten(), 2);
    EXPECT_EQ(Edit(d, "positionCountEdit")->text(), QStringLiteral("3"));
    EXPECT_EQ(Edit(d, "totalPriceEdit")->text(), QStringLiteral("0,00"));  // products without points
    EXPECT_EQ(Edit(d, "grandTotalEdit")->text(), QStringLiteral("40,00"));
    EXPECT_TRUE(Enabled(d, "clearListButton"));
    EXPECT_TRUE(Enabled(d, "bookDemoStockButton"));

    // Dropping the middle row selects the one that followed it; dropping the
    // last row the new last one; dropping the only row nothing.
    Positions(d)->SelectRows({1}, 1);
    Click(d, "dropPositionButton");
    EXPECT_EQ(ShownNumbers(d), (std::vector<std::string>{"P01", "P04"}));
    EXPECT_EQ(Positions(d)->GetSelectedRows(), std::vector<int>{1});
    Click(d, "dropPositionButton");
    EXPECT_EQ(ShownNumbers(d), std::vector<std::string>{"P01"});
    EXPECT_EQ(Positions(d)->GetSelectedRows(), std::vector<int>{0});
    Click(d, "dropPositionButton");
    EXPECT_TRUE(ShownNumbers(d).empty());
    EXPECT_TRUE(Positions(d)->GetSelectedRows().empty());
    EXPECT_FALSE(Enabled(d, "dropPositionButton"));
    EXPECT_FALSE(Enabled(d, "editPositionButton"));
    EXPECT_TRUE(platform.prompts.Boxes().empty());
  });
}

TEST_F(CBestellDialogTest, ManualAndEditedPositionsGoThroughThePositionDialog) {
  StorePending(order_samples::ValidOrder());
  CBestellDialog dialog(Db());
  RunWith(dialog, [&](CBestellDialog* d) {
    QString title;
    WhenOpen<CBestellPositionDialog>([&](CBestellPositionDialog* p) {
      title = p->windowTitle();
      RequiredChild<QLineEdit>(p, "orderNumberEdit")->setText(QStringLiteral("C-300"));
      RequiredChild<QLineEdit>(p, "nameEdit")->setText(QStringLiteral("Maske"));
      RequiredChild<QLineEdit>(p, "priceEdit")->setText(QStringLiteral("4,50"));
      p->OkButton()->click();
    });
    Click(d, "manualPositionButton");
    EXPECT_EQ(title, QStringLiteral("Manuelle Bestellposition anlegen ..."));
    EXPECT_EQ(ShownNumbers(d), (std::vector<std::string>{"A-100", "B-200", "C-300"}));
    EXPECT_EQ(Positions(d)->GetSelectedRows(), std::vector<int>{2});
    EXPECT_EQ(d->GetOrder().GetPosition(2).GetEinheiten(), 1);

    // Renaming "A-100" to "D-400" moves it to the end, still selected.
    Positions(d)->SelectRows({0}, 0);
    WhenOpen<CBestellPositionDialog>([&](CBestellPositionDialog* p) {
      title = p->windowTitle();
      RequiredChild<QLineEdit>(p, "orderNumberEdit")->setText(QStringLiteral("D-400"));
      RequiredChild<QLineEdit>(p, "unitsEdit")->setText(QStringLiteral("7"));
      p->OkButton()->click();
    });
    Click(d, "editPositionButton");
    EXPECT_EQ(title, QStringLiteral("Bestellposition bearbeiten ..."));
    EXPECT_EQ(ShownNumbers(d), (std::vector<std::string>{"B-200", "C-300", "D-400"}));
    EXPECT_EQ(Positions(d)->GetSelectedRows(), std::vector<int>{2});
    EXPECT_EQ(d->GetOrder().GetPosition(2).GetEinheiten(), 7);
    EXPECT_EQ(Edit(d, "grandTotalEdit")->text(), QStringLiteral("392,00"));  // 300 + 4,50 + 7 x 12,50

    // Clearing asks; "Nein" keeps the list.
    platform.prompts.Script(PromptAnswer::No);
    platform.prompts.Script(PromptAnswer::Yes);
    Click(d, "clearListButton");
    EXPECT_EQ(ShownNumbers(d).size(), 3U);
    Click(d, "clearListButton");
    EXPECT_TRUE(ShownNumbers(d).empty());
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Bestellliste leeren ...", "Bestellliste leeren ..."}));
    EXPECT_EQ(LastText(), "Möchten Sie die Bestellliste jetzt leeren?");
    EXPECT_FALSE(Enabled(d, "saveCompletedButton"));  // an order without positions is not valid
  });
}

// With 105 positions no manual position fits, but a product already in the
// list can still take another unit.
TEST_F(CBestellDialogTest, AFullListStillTakesMoreUnitsOfAListedProduct) {
  CBestellung order = OrderOfProducts({"P01"});
  for (int i = 1; i < CBestellung::kMaxPositions; ++i) {
    order.AddPosition(Position(CStr::Format("N-%03d", i).c_str(), 1, 1.0));
  }
  order.ComputeTotals();
  StorePending(order);
  CBestellDialog dialog(Db());
  RunWith(dialog, [&](CBestellDialog* d) {
    EXPECT_EQ(Edit(d, "positionCountEdit")->text(), QStringLiteral("105"));
    EXPECT_FALSE(Enabled(d, "manualPositionButton"));
    SelectProduct(d, "P02");
    EXPECT_FALSE(Enabled(d, "addProductButton"));
    SelectProduct(d, "P01");
    ASSERT_TRUE(Enabled(d, "addProductButton"));
    Click(d, "addProductButton");
    EXPECT_EQ(d->GetOrder().GetPosition(104).GetBestellNr(), CStr("P01"));
    EXPECT_EQ(d->GetOrder().GetPosition(104).GetEinheiten(), 2);
  });
}

// Two completed orders loaded with "Ja" replace the order by the first and
// merge the second; with "Nein" both are merged into the list. Either way the
// result counts as saved.
TEST_F(CBestellDialogTest, LoadingTwoFilesReplacesOrMerges) {
  CBestellung first = order_samples::ValidOrder();
  first.SetOrderNr("200903_01");
  CBestellung second = order_samples::ValidOrder();
  second.SetOrderNr("200903_02");
  while (second.GetCount() > 0) second.RemovePosition(0);
  second.AddPosition(Position("C-300", 2, 5.0));
  second.AddPosition(Position("A-100", 4, 12.5, 5.0, 0.0));
  second.ComputeTotals();
  StoreCompleted("200903_01.bst", first);
  StoreCompleted("200903_02.bst", second);
  CBestellung pending = order_samples::ValidOrder();
  while (pending.GetCount() > 0) pending.RemovePosition(0);
  pending.AddPosition(Position("E-500", 1, 1.0));
  pending.ComputeTotals();
  StorePending(pending);

  const struct {
    PromptAnswer answer;
    const char* orderNr;
    std::vector<std::string> numbers;
    int unitsOfA;
  } cases[] = {
      {PromptAnswer::Yes, "200903_01", {"A-100", "B-200", "C-300"}, 5},
      {PromptAnswer::No, "202601_01", {"A-100", "B-200", "C-300", "E-500"}, 5},
      {PromptAnswer::Cancel, "202601_01", {"E-500"}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    platform.prompts.Reset();
    CBestellDialog dialog(Db());
    RunWith(dialog, [&](CBestellDialog* d) {
      WhenOpen<QFileDialog>([](QFileDialog* open) {
        EXPECT_EQ(open->windowTitle(), QString::fromUtf8(kLoadCaption));
        // Typed into the name field, which holds the proposed "*.bst".
        auto* name = open->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("\"200903_01.bst\" \"200903_02.bst\""));
        static_cast<QDialog*>(open)->accept();
      });
      platform.prompts.Script(c.answer);
      Click(d, "loadCompletedButton");
      ASSERT_EQ(Captions(), std::vector<std::string>{kLoadCaption});
      EXPECT_EQ(platform.prompts.Boxes()[0].buttons, PromptButtons::YesNoCancel);
      EXPECT_EQ(Edit(d, "orderNumberEdit")->text(), QString::fromUtf8(c.orderNr));
      EXPECT_EQ(ShownNumbers(d), c.numbers);
      int units = -1;
      for (int i = 0; i < d->GetOrder().GetCount(); ++i) {
        if (d->GetOrder().GetPosition(i).GetBestellNr() == CStr("A-100")) {
          units = d->GetOrder().GetPosition(i).GetEinheiten();
        }
      }
      EXPECT_EQ(units, c.unitsOfA);
      // Saved: closing asks nothing.
      Click(d, "cancelButton");
      EXPECT_FALSE(d->isVisible());
      EXPECT_EQ(platform.prompts.Boxes().size(), 1U);
    });
  }
}

// The unfinished order: saving it makes it the state to restore and the
// saved state; restoring brings it back after more typing.
TEST_F(CBestellDialogTest, SavingAndRestoringTheUnfinishedOrder) {
  StorePending(order_samples::ValidOrder());
  CBestellDialog dialog(Db());
  RunWith(dialog, [&](CBestellDialog* d) {
    Edit(d, "ordererNameEdit")->setText(QStringLiteral("Huber, Eva"));
    ASSERT_TRUE(Enabled(d, "savePendingButton"));
    platform.prompts.Script(PromptAnswer::No);
    Click(d, "savePendingButton");  // "Nein": nothing written
    EXPECT_EQ(CBestellung(d->GetPendingState()).GetBestellerName(), CStr("Müller, Anna"));
    platform.prompts.Script(PromptAnswer::Yes);
    Click(d, "savePendingButton");
    EXPECT_EQ(LastText(),
              "Möchten Sie diese Daten als unerledigte Bestellung speichern und damit\n"
              "die bisherige unerledigte Bestellung überschreiben?");
    EXPECT_FALSE(Enabled(d, "savePendingButton"));
    EXPECT_FALSE(Enabled(d, "restorePendingButton"));
    CBestellung reread;
    ASSERT_TRUE(reread.Load(CBestellung::PendingPath(), false));
    EXPECT_EQ(reread.GetBestellerName(), CStr("Huber, Eva"));

    Edit(d, "ordererNameEdit")->setText(QStringLiteral("Someone"));
    platform.prompts.Script(PromptAnswer::Yes);
    Click(d, "restorePendingButton");
    EXPECT_EQ(Captions().back(), "Unerledigte Bestellung wiederherstellen ...");
    EXPECT_EQ(Edit(d, "ordererNameEdit")->text(), QStringLiteral("Huber, Eva"));
    EXPECT_FALSE(Enabled(d, "restorePendingButton"));
    const std::size_t boxes = platform.prompts.Boxes().size();
    Click(d, "cancelButton");
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(platform.prompts.Boxes().size(), boxes);
  });
}

// A completed order saved: the file holds it, the unfinished order starts
// anew with the next number, and closing asks nothing. A save that fails
// changes no state, so closing still warns.
TEST_F(CBestellDialogTest, ACompletedSaveCountsOnlyWhenTheFileWasWritten) {
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails);
    std::filesystem::remove_all(ProgramPath("bestellungen"));
    StorePending(order_samples::ValidOrder());
    platform.prompts.Reset();
    CBestellDialog dialog(Db());
    RunWith(dialog, [&](CBestellDialog* d) {
      Edit(d, "orderNumberEdit")->setText(QStringLiteral("202601/01"));
      ASSERT_TRUE(Enabled(d, "saveCompletedButton"));
      QString proposed;
      WhenOpen<QFileDialog>([&](QFileDialog* save) {
        EXPECT_EQ(save->windowTitle(), QStringLiteral("Eledigte Bestellung speichern ..."));
        proposed = save->selectedFiles().value(0);
        static_cast<QDialog*>(save)->accept();
      });
      {
        std::optional<FileSizeLimit> limit;
        if (fails) limit.emplace(64);
        Click(d, "saveCompletedButton");
      }
      EXPECT_TRUE(proposed.endsWith(QStringLiteral("bestellungen/202601_01.bst"))) << proposed.toStdString();
      const bool written = std::filesystem::exists(Completed("202601_01.bst"));
      EXPECT_EQ(written, !fails);
      if (fails) {
        EXPECT_EQ(Captions().back(), "Bestellung speichern ...");
        EXPECT_EQ(LastText(), "Die Bestellung konnte nicht ordnungsgemäß gespeichert werden!");
        EXPECT_EQ(d->GetPendingState().GetOrderNr(), CStr("202601_01"));
      } else {
        EXPECT_TRUE(platform.prompts.Boxes().empty());
        // The next free number of the month, as "202601_01.bst" is taken now.
        EXPECT_EQ(d->GetPendingState().GetOrderNr(), CStr("202601_02"));
      }
      platform.prompts.Script(PromptAnswer::Cancel);
      Click(d, "cancelButton");
      EXPECT_EQ(d->isVisible(), fails);
      EXPECT_EQ(!Captions().empty() && Captions().back() == kCloseCaption, fails);
    });
  }
}

// Printing to PDF books the order into the demo stock after the question,
// only when the printout was made; printing changes nothing saved, so
// closing after printing an edited order still warns.
TEST_F(CBestellDialogTest, PrintingBooksTheDemoStockOnlyAfterAPrintout) {
  bool printed = false;
  const AppPdfPrinter pdf("order.pdf", [&printed](QPrinter&, bool, bool& selection) {
    selection = false;
    return printed;
  });
  CBestellung order = OrderOfProducts({"P01", "P03"});
  order.AddPosition(Position("A-100", 1, 12.5));  // no product's: skipped by the booking
  order.ComputeTotals();
  StorePending(order);
  for (const bool answer : {false, true}) {
    printed = answer;
    SCOPED_TRACE(printed);
    platform.prompts.Reset();
    CBestellDialog dialog(Db());
    RunWith(dialog, [&](CBestellDialog* d) {
      Edit(d, "ordererFaxEdit")->setText(QStringLiteral("0316 1234"));
      ASSERT_TRUE(Enabled(d, "printButton"));
      if (printed) platform.prompts.Script(PromptAnswer::Yes);
      Click(d, "printButton");
      EXPECT_EQ(Captions().size(), printed ? 1U : 0U);
      if (printed) {
        EXPECT_EQ(Captions()[0], "Demowarenbestand aktualisieren ...");
      }
      EXPECT_EQ(StoredUnits("P01"), printed ? 3.0 : 2.0);
      EXPECT_EQ(StoredUnits("P02"), 2.0);
      // The product list shows the new stock.
      EXPECT_EQ(d->GetProducts()[0].GetDemoEinheiten(), printed ? 3.0 : 2.0);
      platform.prompts.Script(PromptAnswer::Cancel);
      Click(d, "cancelButton");
      EXPECT_TRUE(d->isVisible());
      EXPECT_EQ(Captions().back(), kCloseCaption);
    });
  }
  EXPECT_GT(std::filesystem::file_size(pdf.Path().toStdString()), 0U);
}

// The signature is shown unscaled in its designed size, its tip is the
// resolved path, and removing it clears the path.
TEST_F(CBestellDialogTest, TheSignatureIsShownAndRemoved) {
  std::filesystem::create_directories(ProgramPath("signature"));
  WriteBitmap(ProgramPath("signature/Unterschrift-Sig.BMP"), 400, 60);
  CBestellung order = OrderOfProducts({"P01", "P02", "P04"});
  order.SetSignaturePath(CStr(ProgramPath("signature/Unterschrift-Sig.BMP").string().c_str()));
  ASSERT_EQ(order.GetStoredSignaturePath(), CStr("%%DEFAULT%%Unterschrift-Sig.BMP"));
  StorePending(order);
  CBestellDialog dialog(Db());
  RunWith(dialog, [&](CBestellDialog* d) {
    auto* picture = RequiredChild<QLabel>(d, "signatureLabel");
    const QSize designed = picture->size();
    EXPECT_EQ(d->GetSignatureImage().size(), QSize(400, 60));
    EXPECT_EQ(picture->pixmap().size(), QSize(400, 60));  // not scaled
    EXPECT_EQ(picture->size(), designed);                 // clipped to its size
    EXPECT_TRUE(Enabled(d, "removeSignatureButton"));
    if (qEnvironmentVariableIsSet("PELK_SHOTS")) {
      Products(d)->SelectRows({1}, 1);
      Positions(d)->SelectRows({0}, 0);
      d->grab().save(qEnvironmentVariable("PELK_SHOTS") + QStringLiteral("/order-dialog.png"));
    }
    // The temporary program directory makes the path longer than 78 characters.
    const QString path = QString::fromStdString(ProgramPath("signature/Unterschrift-Sig.BMP").string());
    ASSERT_GT(path.size(), 78);
    EXPECT_EQ(d->SignatureTip(), QStringLiteral("...") + path.right(75));
    Click(d, "removeSignatureButton");
    EXPECT_TRUE(d->SignatureTip().isEmpty());
    EXPECT_TRUE(d->GetOrder().GetStoredSignaturePath().IsEmpty());
    EXPECT_TRUE(d->GetSignatureImage().isNull());
    EXPECT_FALSE(Enabled(d, "removeSignatureButton"));
    EXPECT_TRUE(Enabled(d, "savePendingButton"));
  });
}

// Double clicks with either button add the product or edit the position; a
// product that does not fit only beeps.
TEST_F(CBestellDialogTest, DoubleClicksAddProductsAndEditPositions) {
  StorePending(OrderOfProducts({}));
  CBestellDialog dialog(Db());
  RunWith(dialog, [&](CBestellDialog* d) {
    SelectProduct(d, "P03");
    emit Products(d)->ListClicked(Qt::LeftButton, true);
    emit Products(d)->ListClicked(Qt::RightButton, true);
    emit Products(d)->ListClicked(Qt::LeftButton, false);  // a click adds nothing
    EXPECT_EQ(ShownNumbers(d), std::vector<std::string>{"P03"});
    EXPECT_EQ(d->GetOrder().GetPosition(0).GetEinheiten(), 2);

    bool opened = false;
    WhenOpen<CBestellPositionDialog>([&](CBestellPositionDialog* p) {
      opened = true;
      RequiredChild<QLineEdit>(p, "unitsEdit")->setText(QStringLiteral("9999"));
      p->OkButton()->click();
    });
    Positions(d)->SelectRows({0}, 0);
    emit Positions(d)->ListClicked(Qt::RightButton, true);
    EXPECT_TRUE(opened);
    EXPECT_EQ(d->GetOrder().GetPosition(0).GetEinheiten(), 9999);
    // No more units fit: the button is off and a double click changes nothing.
    EXPECT_FALSE(Enabled(d, "addProductButton"));
    emit Products(d)->ListClicked(Qt::LeftButton, true);
    EXPECT_EQ(d->GetOrder().GetPosition(0).GetEinheiten(), 9999);
  });
}

// The demo stock dialog opens on the selected product; after it saved, the
// product list shows the database's stock.
TEST_F(CBestellDialogTest, TheDemoStockDialogRefreshesTheProducts) {
  StorePending(OrderOfProducts({}));
  CBestellDialog dialog(Db());
  RunWith(dialog, [&](CBestellDialog* d) {
    SelectProduct(d, "P02");
    ASSERT_TRUE(Enabled(d, "demoStockButton"));
    WhenOpen<CDemowarenDialog>([&](CDemowarenDialog* demo) {
      ASSERT_GE(demo->GetPreselected(), 0);
      EXPECT_EQ(demo->GetRows()[static_cast<std::size_t>(demo->GetPreselected())].Produkt.GetBestellNr(),
                CStr("P02"));
      demo->BookStep(CDemowarenDialog::kUnitStep);
      platform.prompts.Script(PromptAnswer::Yes);
      demo->OnSave();
    });
    Click(d, "demoStockButton");
    EXPECT_EQ(StoredUnits("P02"), 3.0);
    EXPECT_EQ(d->GetProducts()[1].GetDemoEinheiten(), 3.0);
    EXPECT_EQ(Products(d)->GetItemText(1, 3).ToUtf8(), "3,00");
    EXPECT_EQ(Products(d)->GetSelectedRows(), std::vector<int>{1});
  });
}

// An unfinished order with a delivery or payment code out of range selects
// nothing in its group, keeps the code through typing and cannot be printed
// or saved as completed. (Its billing month is always this month's.)
TEST_F(CBestellDialogTest, CodesOutOfRangeSelectNothingAndBlockPrinting) {
  const struct {
    int delivery;
    int payment;
  } cases[] = {{2, 1}, {0, 3}, {-5, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.delivery) + "/" + std::to_string(c.payment));
    CBestellung order = order_samples::ValidOrder();
    order.SetLieferart(c.delivery);
    order.SetZahlungsart(c.payment);
    StorePending(order);
    CBestellDialog dialog(Db());
    RunWith(dialog, [&](CBestellDialog* d) {
      EXPECT_EQ(RequiredChild<QRadioButton>(d, "shippingRadio")->isChecked(), c.delivery == 0);
      EXPECT_FALSE(RequiredChild<QRadioButton>(d, "pickupRadio")->isChecked());
      EXPECT_EQ(RequiredChild<QRadioButton>(d, "debitRadio")->isChecked(), c.payment == 1);
      for (const char* name : {"transferRadio", "creditRadio"}) {
        EXPECT_FALSE(RequiredChild<QRadioButton>(d, name)->isChecked()) << name;
      }
      Edit(d, "ordererNameEdit")->setText(QStringLiteral("Huber, Eva"));
      EXPECT_EQ(d->GetOrder().GetLieferart(), c.delivery);
      EXPECT_EQ(d->GetOrder().GetZahlungsart(), c.payment);
      EXPECT_FALSE(Enabled(d, "saveCompletedButton"));
      EXPECT_FALSE(Enabled(d, "printButton"));
    });
  }
}

// Ctrl+B: the document opens the dialog and afterwards shows the demo stock
// the dialog booked.
TEST_F(CBestellDialogTest, TheCommandOpensTheDialogAndRebuildsTheList) {
  StorePending(OrderOfProducts({"P01"}));
  Db();
  CPelkDoc& doc = Doc();
  RegisterOrders(doc.Entries);
  EXPECT_TRUE(doc.Entries.Provides(CommandId::kBestellungen));
  doc.ShowList(kProdukt, CPelkDoc::kModeAll, false);
  bool opened = false;
  WhenOpen<CBestellDialog>([&](CBestellDialog* d) {
    opened = true;
    platform.prompts.Reset();
    platform.prompts.Script(PromptAnswer::Yes);
    Click(d, "bookDemoStockButton");
    EXPECT_EQ(Captions(), std::vector<std::string>{"Demowarenbestand aktualisieren ..."});
    Click(d, "cancelButton");
  });
  doc.OnBestellungen();
  EXPECT_TRUE(opened);
  EXPECT_EQ(doc.Rows.Get<kProdukt>()[0].GetBestellNr(), CStr("P01"));
  EXPECT_EQ(doc.Rows.Get<kProdukt>()[0].GetDemoEinheiten(), 3.0);
}

// A signature chosen in the program's "signature" folder is stored with the
// marker and its name's case, and shown at once.
TEST_F(CBestellDialogTest, ASignatureIsChosenFromTheSignatureFolder) {
  std::filesystem::create_directories(ProgramPath("signature"));
  WriteBitmap(ProgramPath("signature/Sig.BMP"), 120, 40);
  StorePending(OrderOfProducts({"P01"}));
  CBestellDialog dialog(Db());
  RunWith(dialog, [&](CBestellDialog* d) {
    QString shownFolder;
    WhenOpen<QFileDialog>([&](QFileDialog* open) {
      EXPECT_EQ(open->windowTitle(), QStringLiteral("Unterschrift laden..."));
      shownFolder = open->directory().absolutePath();
      auto* name = open->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      name->setText(QStringLiteral("Sig.BMP"));
      static_cast<QDialog*>(open)->accept();
    });
    Click(d, "loadSignatureButton");
    EXPECT_EQ(shownFolder, QString::fromStdString(ProgramPath("signature").string()));
    EXPECT_EQ(d->GetOrder().GetStoredSignaturePath(), CStr("%%DEFAULT%%Sig.BMP"));
    EXPECT_EQ(d->GetSignatureImage().size(), QSize(120, 40));
    EXPECT_TRUE(Enabled(d, "removeSignatureButton"));
    EXPECT_TRUE(Enabled(d, "savePendingButton"));
  });
}

// The Tab key goes through the controls in the order of their use: the
// products and their buttons, the positions, the header, the codes, the
// supplier and delivery address, the signature, then the bottom buttons.
TEST_F(CBestellDialogTest, TheTabKeyFollowsTheOrderOfUse) {
  CBestellDialog dialog(Db());
  RunWith(dialog, [&](CBestellDialog* d) {
    const std::vector<std::string> expected = {
        "productList",         "addProductButton",    "dropPositionButton",   "manualPositionButton",
        "editPositionButton",  "clearListButton",     "demoStockButton",      "bookDemoStockButton",
        "positionList",        "orderDatePicker",     "billingMonthCombo",    "ordererNameEdit",
        "partnerNumberEdit",   "ordererFaxEdit",      "orderNumberEdit",      "shippingRadio",
        "pickupRadio",         "transferRadio",       "debitRadio",           "creditRadio",
        "supplierLine1Edit",   "supplierLine2Edit",   "supplierLine3Edit",    "supplierLine4Edit",
        "supplierFaxEdit",     "addressLine1Edit",    "addressLine2Edit",     "addressLine3Edit",
        "loadSignatureButton", "removeSignatureButton", "helpButton",         "loadCompletedButton",
        "saveCompletedButton", "printButton",         "restorePendingButton", "savePendingButton",
        "cancelButton"};
    // The form's own controls: named by their role (Qt's inner widgets are
    // named "qt_..." or not at all).
    static const QRegularExpression control(
        QStringLiteral("^[a-z][A-Za-z0-9]*(Button|Edit|List|Picker|Combo|Radio|Check)$"));
    QWidget* first = RequiredChild<QWidget>(d, expected.front().c_str());
    std::vector<std::string> order;
    QWidget* widget = first;
    do {
      if (control.match(widget->objectName()).hasMatch() && (widget->focusPolicy() & Qt::TabFocus) != 0) {
        order.push_back(widget->objectName().toStdString());
      }
      widget = widget->nextInFocusChain();
    } while (widget != first && order.size() < expected.size());
    EXPECT_EQ(order, expected);
  });
}
