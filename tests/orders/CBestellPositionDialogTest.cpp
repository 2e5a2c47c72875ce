#include "orders/CBestellPositionDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ModalDriver.h"
#include "OrderSamples.h"
#include "RecordBuilders.h"
#include "database/orders/CBestellung.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"
#include "ui/CRefusalSign.h"
#include "ui/CZahlEdit.h"

namespace {

using order_samples::Position;
using test_records::Produkt;

// The products of the dialog: a cream of group 1 at 10,00.
const test_records::ProduktFields kPflegecreme{
    .bezeichnung = "Pflegecreme", .status = 1, .gruppe = 1, .preis = 10.0};

QLineEdit* Edit(CBestellPositionDialog* dialog, const char* name) {
  return RequiredChild<QLineEdit>(dialog, name);
}
bool OkEnabled(CBestellPositionDialog* dialog) { return dialog->OkButton()->isEnabled(); }
bool Warning(CBestellPositionDialog* dialog) {
  return RequiredChild<QLabel>(dialog, "numberWarningIcon")->isVisible();
}

void Key(QWidget* widget, int key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

// Replaces the edit's text by typing, as the user does (the numeric edits
// take their text whole, as it stands after typing).
void Type(QLineEdit* edit, const QString& text) {
  if (qobject_cast<CZahlEdit*>(edit) != nullptr) {
    edit->setText(text);
    return;
  }
  edit->setFocus();
  edit->selectAll();
  Key(edit, Qt::Key_Backspace);
  for (const QChar c : text) Key(edit, 0, QString(c));
}

class CBestellPositionDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    database_.InsertProdukt(Produkt(kPflegecreme, {.bestellNr = "P-1", .inhalt = "50 ml"}), false);
    database_.InsertProdukt(Produkt(kPflegecreme, {.bestellNr = "P-2", .inhalt = "500 ml"}), false);
    database_.InsertProdukt(Produkt(kPflegecreme, {.bestellNr = "P-3", .inhalt = "50 ml"}), false);
    database_.InsertProdukt(Produkt(kPflegecreme, {.bestellNr = "P-4", .inhalt = ""}), false);
    order_ = order_samples::ValidOrder();
  }

  TestPlatform platform_;
  CDatabaseSet database_;
  CBestellung order_;
};

}  // namespace

TEST_F(CBestellPositionDialogTest, ANumberTakenByAProductOrAnotherPositionIsRefused) {
  struct Case {
    const char* initial;
    const char* typed;
    bool free;
  };
  const Case cases[] = {
      {"", "NEU-1", true},     {"", "P-1", false},       {"", "p-2", false},  // products in any case
      {"", "A-100", false},    {"", "a-100", true},      // positions exactly
      {"A-100", "A-100", true}, {"A-100", "B-200", false}, {"A-100", "A-101", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.initial) + " -> " + c.typed);
    CBestellPosition start = Position(c.initial, 1, 5.0);
    if (*c.initial == '\0') start = Position("", 1, 0.0, 0.0, 0.0);
    CBestellPositionDialog dialog(database_, order_, start);
    RunWith(dialog, [&](CBestellPositionDialog* d) {
      Type(Edit(d, "nameEdit"), QStringLiteral("Artikel"));
      Type(Edit(d, "orderNumberEdit"), QString::fromUtf8(c.typed));
      EXPECT_EQ(Warning(d), !c.free);
      EXPECT_EQ(OkEnabled(d), c.free);
    });
  }
}

TEST_F(CBestellPositionDialogTest, TheAmountFollowsUnitsAndPrice) {
  CBestellPositionDialog dialog(database_, order_, Position("NEU", 1, 0.0, 0.0, 0.0));
  RunWith(dialog, [&](CBestellPositionDialog* d) {
    EXPECT_EQ(Edit(d, "amountEdit")->text(), QStringLiteral("0,00"));
    Type(Edit(d, "priceEdit"), QStringLiteral("19,99"));
    EXPECT_EQ(Edit(d, "amountEdit")->text(), QStringLiteral("19,99"));
    Type(Edit(d, "unitsEdit"), QStringLiteral("3"));
    EXPECT_EQ(Edit(d, "amountEdit")->text(), QStringLiteral("59,97"));
    EXPECT_TRUE(OkEnabled(d));
    // No units: read as 0, not a valid position.
    Type(Edit(d, "unitsEdit"), QString());
    EXPECT_EQ(Edit(d, "amountEdit")->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(OkEnabled(d));
    // Four digits at most: a fifth one typed is not taken.
    auto* units = static_cast<CZahlEdit*>(Edit(d, "unitsEdit"));
    units->setFocus();
    for (const char c : std::string("10000")) Key(units, Qt::Key_unknown, QString(QLatin1Char(c)));
    EXPECT_EQ(units->text(), QStringLiteral("1000"));
    EXPECT_EQ(Edit(d, "amountEdit")->text(), QStringLiteral("19990,00"));
  });
}

// A German thousand typed into the price, key by key: the point is refused
// with its sign, which lies whole inside the dialog, and the amount is that
// of a thousand and five hundred.
TEST_F(CBestellPositionDialogTest, APriceWrittenWithAThousandsPointStaysAThousand) {
  CBestellPositionDialog dialog(database_, order_, Position("NEU", 1, 0.0, 0.0, 0.0));
  RunWith(dialog, [&](CBestellPositionDialog* d) {
    auto* price = static_cast<CZahlEdit*>(Edit(d, "priceEdit"));
    price->setFocus();
    price->selectAll();
    for (const char c : std::string("1.500")) Key(price, Qt::Key_unknown, QString(QLatin1Char(c)));
    EXPECT_EQ(price->text(), QStringLiteral("1500"));
    EXPECT_EQ(Edit(d, "amountEdit")->text(), QStringLiteral("1500,00"));
    const CRefusalSign* sign = CRefusalSign::Shown(price);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->text(), QStringLiteral("Dezimaltrennzeichen ist das Komma"));
    EXPECT_TRUE(d->rect().contains(sign->geometry()));
  });
}

// Every figure of the dialog stands at the right of its edit, as the order
// dialog's sums and the amount beside them do.
TEST_F(CBestellPositionDialogTest, TheNumbersAreRightAligned) {
  CBestellPositionDialog dialog(database_, order_, Position("NEU", 1, 0.0, 0.0, 0.0));
  RunWith(dialog, [&](CBestellPositionDialog* d) {
    for (const char* name : {"unitsEdit", "priceEdit", "amountEdit", "bvEdit", "pointsEdit"}) {
      EXPECT_EQ(Edit(d, name)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << name;
    }
  });
}

TEST_F(CBestellPositionDialogTest, OkGivesTheEditedCopyBack) {
  CBestellPositionDialog dialog(database_, order_, order_.GetPosition(1));
  dialog.SetTitle("Manuelle Bestellposition anlegen ...");
  const int result = RunWith(dialog, [&](CBestellPositionDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Manuelle Bestellposition anlegen ..."));
    for (const char* name : {"priceCurrencyLabel", "bvCurrencyLabel", "pointsCurrencyLabel"}) {
      EXPECT_EQ(RequiredChild<QLabel>(d, name)->text(), QStringLiteral("[€]")) << name;
    }
    EXPECT_TRUE(OkEnabled(d));
    EXPECT_FALSE(Warning(d));
    Type(Edit(d, "unitsEdit"), QStringLiteral("5"));
    Type(Edit(d, "pointsEdit"), QStringLiteral("1,5"));
    RequiredChild<QPlainTextEdit>(d, "remarksEdit")->setPlainText(QStringLiteral("  bitte bald  "));
    if (qEnvironmentVariableIsSet("PELK_SHOTS")) {
      d->grab().save(qEnvironmentVariable("PELK_SHOTS") + QStringLiteral("/position-dialog.png"));
    }
    d->OkButton()->click();
  });
  EXPECT_EQ(result, CBasisDialog::kIdOk);
  const CBestellPosition& p = dialog.GetPosition();
  EXPECT_EQ(p.GetBestellNr(), CStr("B-200"));
  EXPECT_EQ(p.GetEinheiten(), 5);
  EXPECT_DOUBLE_EQ(p.GetPunkte(), 1.5);
  EXPECT_DOUBLE_EQ(p.GetBetrag(), 500.0);
  EXPECT_EQ(p.GetBemerkungen(), CStr("bitte bald"));

  CBestellPositionDialog plain(database_, order_, order_.GetPosition(0));
  RunWith(plain, [&](CBestellPositionDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Bestellposition bearbeiten ..."));
  });
}

TEST_F(CBestellPositionDialogTest, ContentsOfTheProductsAreCompleted) {
  CBestellPositionDialog dialog(database_, order_, Position("", 1, 0.0, 0.0, 0.0));
  RunWith(dialog, [&](CBestellPositionDialog* d) {
    Type(Edit(d, "orderNumberEdit"), QStringLiteral("NEU"));
    Type(Edit(d, "nameEdit"), QStringLiteral("Artikel"));
    Type(Edit(d, "contentEdit"), QStringLiteral("5"));
    EXPECT_EQ(Edit(d, "contentEdit")->text(), QStringLiteral("50 ml"));  // twice among the products
    EXPECT_TRUE(OkEnabled(d));
  });
}

TEST_F(CBestellPositionDialogTest, EnterWithOkDisabledClosesNothing) {
  CBestellPositionDialog dialog(database_, order_, Position("", 1, 0.0, 0.0, 0.0));
  RunWith(dialog, [&](CBestellPositionDialog* d) {
    EXPECT_FALSE(OkEnabled(d));
    Key(Edit(d, "orderNumberEdit"), Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
  });
}
