#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppPdfPrinter.h"
#include "DerivedTestRecords.h"
#include "DocumentFixture.h"
#include "ModalDriver.h"
#include "PdfReadBack.h"
#include "analysis/CTopKundenDialog.h"
#include "analysis/RegisterAnalysis.h"
#include "analysis/TopKundenList.h"
#include "lists/CommandTable.h"
#include "ui/AppPrinter.h"
#include "ui/CSortListCtrl.h"
#include "ui/RequiredChild.h"

using namespace derived_test;

namespace {

using Dialog = CTopKundenDialog;
using test_records::Kunde;
using test_records::Produkt;
using test_records::Umsatz;

const CDatum kIn(2026, 1, 10);
const CDatum kOut(2025, 12, 10);

// BZR1 is January 2026. Group 1 holds the products "C" and "K", group 2 "S".
class TopKundenTest : public DocumentFixture {
 protected:
  void SetUp() override {
    CDatabaseSet& db = Doc().Databases;
    db.BzrMode = 1;
    db.BZR1 = CDateWindow(CDatum(2026, 1, 1), CDatum(2026, 1, 31, 23, 59, 59));
    db.BZR2 = CDateWindow(CDatum(2025, 12, 1), CDatum(2025, 12, 31, 23, 59, 59));
    db.Gruppen.Insert(Gruppe({.nr = 1, .name = "Creme", .status = 1}));
    db.Gruppen.Insert(Gruppe({.nr = 2, .name = "Seife", .status = 1}));
    db.Produkte.Insert(Produkt({.bestellNr = "C", .bezeichnung = "Creme", .status = 1, .gruppe = 1,
                                .preis = 10}));
    db.Produkte.Insert(Produkt({.bestellNr = "K", .bezeichnung = "Kur", .status = 1, .gruppe = 1,
                                .preis = 10}));
    db.Produkte.Insert(Produkt({.bestellNr = "S", .bezeichnung = "Seife", .status = 1, .gruppe = 2,
                                .preis = 10}));
  }

  void AddKunde(int nr, const char* vorname, const char* nachname) {
    Doc().Databases.Kunden.Insert(Kunde({.nr = nr, .status = 2, .anrede = 0, .vorname = vorname,
                                         .nachname = nachname}));
  }
  void AddSales(std::initializer_list<CUmsatz> sales) {
    CDatabaseSet& db = Doc().Databases;
    for (const CUmsatz& s : sales) db.Umsaetze.Insert(s);
    db.RelinkRecords();
    db.ComputeStatistics();
  }
  CProdukt Stored(const char* bestellNr) {
    return Doc().Databases.Produkte.GetByNumber(CStr(bestellNr));
  }

  std::vector<CTopKundenEntry> Entries(int kind, const char* bestellNr, short gruppe) {
    top_kunden::Subject subject;
    subject.kind = kind;
    subject.produkt = Stored(bestellNr);
    subject.gruppe = Doc().Databases.Gruppen.GetByNumber(gruppe);
    return top_kunden::BuildEntries(Doc().Databases, subject);
  }

  static CSortListCtrl* List(Dialog* d) { return RequiredChild<CSortListCtrl>(d, "buyerList"); }
  // The column's texts in list order.
  static std::vector<std::string> Column(Dialog* d, int column) {
    std::vector<std::string> texts;
    for (int row = 0; row < List(d)->GetItemCount(); ++row) {
      texts.push_back(List(d)->GetItemText(row, column).ToUtf8());
    }
    return texts;
  }
};

// One entry per customer with the sales of BZR1 summed; no units, another
// product or a date outside BZR1 do not count; a sale booked at an
// appointment counts by the appointment's day.
TEST_F(TopKundenTest, EachBuyerGetsOneEntryWithTheSalesOfTheFirstPeriod) {
  AddKunde(10000, "Anna", "Berger");
  AddKunde(10001, "Berta", "Castor");
  AddKunde(10002, "Clara", "Dorn");
  AddSales({Umsatz({.kundenNr = 10000, .bestellNr = "C", .kauf = kIn, .einheiten = 2, .preis = 10}),
            Umsatz({.kundenNr = 10000, .bestellNr = "C", .kauf = CDatum(2026, 1, 11),
                    .einheiten = 1, .preis = 10}),
            Umsatz({.kundenNr = 10000, .bestellNr = "C", .kauf = CDatum(2026, 1, 12),
                    .einheiten = 3, .preis = 10}),
            Umsatz({.kundenNr = 10001, .bestellNr = "C", .kauf = kIn, .einheiten = 0,
                    .preis = 10}),  // no units
            Umsatz({.kundenNr = 10001, .bestellNr = "C", .kauf = kOut, .einheiten = 4,
                    .preis = 10}),  // before BZR1
            Umsatz({.kundenNr = 10001, .bestellNr = "S", .kauf = kIn, .einheiten = 4,
                    .preis = 10}),  // another product
            Umsatz({.kundenNr = 10002, .bestellNr = "C", .kauf = kOut, .termin = CDatum(2026, 1, 5),
                    .einheiten = 1, .preis = 10}),  // its appointment in BZR1
            Umsatz({.kundenNr = 10002, .bestellNr = "C", .kauf = kIn, .termin = CDatum(2025, 12, 5),
                    .einheiten = 1, .preis = 10})});  // its appointment before
  const std::vector<CTopKundenEntry> entries = Entries(kProdukt, "C", 0);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].kundenNr, 10000);
  EXPECT_EQ(entries[0].GetFieldText(3).ToUtf8(), "Anna");
  EXPECT_EQ(entries[0].GetFieldText(5).ToUtf8(), "6,00");
  EXPECT_EQ(entries[0].GetFieldText(6).ToUtf8(), "60,00");
  EXPECT_EQ(entries[1].kundenNr, 10002);
  EXPECT_EQ(entries[1].GetFieldText(6).ToUtf8(), "10,00");
}

// A group's list sums the sales of all its products per customer; a stale
// buyer count never makes entries of its own.
TEST_F(TopKundenTest, AGroupSumsItsProductsAndStaleCountsDoNotMatter) {
  AddKunde(10000, "Anna", "Berger");
  AddSales({Umsatz({.kundenNr = 10000, .bestellNr = "C", .kauf = kIn, .einheiten = 1, .preis = 10}),
            Umsatz({.kundenNr = 10000, .bestellNr = "K", .kauf = kIn, .einheiten = 2, .preis = 10}),
            Umsatz({.kundenNr = 10000, .bestellNr = "S", .kauf = kIn, .einheiten = 5,
                    .preis = 10})});
  Doc().Databases.Gruppen.Insert(Gruppe({.nr = 3, .name = "Leer", .status = 1}));
  std::vector<CTopKundenEntry> entries = Entries(kGruppe, "", 1);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_DOUBLE_EQ(entries[0].einheiten, 3);
  EXPECT_DOUBLE_EQ(entries[0].umsatz, 30);

  // The statistics say three buyers; the scan finds one.
  CDatabaseSet& db = Doc().Databases;
  CGruppe stale = db.Gruppen.GetByNumber(1);
  stale.SetKundenBzr1(3);
  top_kunden::Subject subject;
  subject.kind = kGruppe;
  subject.gruppe = stale;
  EXPECT_EQ(top_kunden::BuildEntries(db, subject).size(), 1u);
}

// Default order: turnover, then units descending, then last names; a header
// click re-sorts; the status shows by name.
TEST_F(TopKundenTest, TiesAreBrokenByUnitsThenByLastName) {
  AddKunde(10000, "Anna", "Zeller");
  AddKunde(10001, "Berta", "Adler");
  AddKunde(10002, "Clara", "Mohr");
  AddKunde(10003, "Dora", "Busch");
  AddSales({Umsatz({.kundenNr = 10000, .bestellNr = "C", .kauf = kIn, .einheiten = 2,
                    .preis = 15}),  // 30,00 with 2 units
            Umsatz({.kundenNr = 10001, .bestellNr = "C", .kauf = kIn, .einheiten = 3,
                    .preis = 10}),  // 30,00 with 3 units
            Umsatz({.kundenNr = 10002, .bestellNr = "C", .kauf = kIn, .einheiten = 2,
                    .preis = 15}),  // 30,00 with 2 units
            Umsatz({.kundenNr = 10003, .bestellNr = "C", .kauf = kIn, .einheiten = 5,
                    .preis = 10})});  // 50,00
  Dialog dialog(Doc(), Stored("C"));
  RunWith(dialog, [](Dialog* d) {
    EXPECT_EQ(Column(d, 0), (std::vector<std::string>{"10003", "10001", "10002", "10000"}));
    EXPECT_FALSE(List(d)->GetItemText(0, 1).IsEmpty());
    EXPECT_EQ(List(d)->GetItemText(0, 5).ToUtf8(), "50,00");
    // A picture for looking at, only when asked for.
    if (const char* shots = std::getenv("PELK_SHOT_DIR")) {
      d->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/topkunden.png"));
    }
    emit List(d)->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(Column(d, 0), (std::vector<std::string>{"10000", "10001", "10002", "10003"}));
    EXPECT_EQ(d->GetEntries()[0].kundenNr, 10000);
  });
}

// Title, group box and the text file with the euro sign as 0x80.
TEST_F(TopKundenTest, TitleBoxAndTextFile) {
  AddKunde(10000, "Jörg", "Berger");
  AddSales({Umsatz({.kundenNr = 10000, .bestellNr = "C", .kauf = kIn, .einheiten = 2,
                    .preis = 10})});
  Dialog dialog(Doc(), Stored("C"));
  RunWith(dialog, [](Dialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Topkundenliste für Produkt C / Creme"));
    EXPECT_EQ(RequiredChild<QGroupBox>(d, "periodBox")->title(),
              QStringLiteral("Daten im Beobachtungszeitraum BZR1: 01.01.2026 bis 31.01.2026:"));
    const std::string expected =
        "Topkundenliste f\xFCr Produkt C / Creme\r\n"
        "Beobachtungszeitraum BZR1: 01.01.2026 bis 31.01.2026\r\n"
        "Zeile\tKnd.Nr.\tKundenstatus\tVorname\tNachname\tVerm. Einh.\tUmsatz [\x80]\r\n"
        "1\t10000\t" + d->GetEntries()[0].GetFieldText(2).Bytes() +
        "\tJ\xF6rg\tBerger\t2,00\t20,00\r\n"
        "\r\n";
    EXPECT_EQ(d->TextBytes(), expected);
  });
}

// Without a buyer the dialog is never shown.
TEST_F(TopKundenTest, WithoutABuyerTheDialogIsNotShown) {
  AddKunde(10000, "Anna", "Berger");
  AddSales({Umsatz({.kundenNr = 10000, .bestellNr = "C", .kauf = kOut, .einheiten = 2,
                    .preis = 10})});
  bool shown = false;
  QTimer::singleShot(0, [&] { shown = QApplication::activeModalWidget() != nullptr; });
  Dialog dialog(Doc(), Stored("C"));
  EXPECT_EQ(dialog.DoModal(), CBasisDialog::kIdCancel);
  QApplication::processEvents();
  EXPECT_FALSE(shown);
}

// A double click opens the customer's card; the card deleting that buyer's
// only sale leaves the list without it; when the last buyer is gone the
// dialog closes. Beside the rows it only beeps.
TEST_F(TopKundenTest, TheListFollowsTheCardsAndClosesWithoutBuyers) {
  AddKunde(10000, "Anna", "Berger");
  AddKunde(10001, "Berta", "Castor");
  AddSales({Umsatz({.kundenNr = 10000, .bestellNr = "C", .kauf = kIn, .einheiten = 1, .preis = 10}),
            Umsatz({.kundenNr = 10001, .bestellNr = "C", .kauf = kIn, .einheiten = 3,
                    .preis = 10})});
  std::vector<int> opened;
  Doc().Entries.OpenKundenKarte = [&opened](CPelkDoc& doc, bool isNew, const CKunde& kunde) {
    EXPECT_FALSE(isNew);
    opened.push_back(kunde.GetKundenNr());
    CUmsatzArray& sales = doc.Databases.Umsaetze;
    sales.RemoveAt(sales.FindByKundeProdukt(kunde.GetKundenNr(), CStr("C")), 1);
  };
  Dialog dialog(Doc(), Stored("C"));
  const int result = RunWith(dialog, [](Dialog* d) {
    List(d)->SelectRows({}, -1);
    emit List(d)->ListClicked(Qt::LeftButton, true);
    EXPECT_EQ(List(d)->GetItemCount(), 2);

    List(d)->SelectRows({0}, 0);  // 10001 with 30,00
    emit List(d)->ListClicked(Qt::RightButton, true);
    EXPECT_EQ(Column(d, 0), (std::vector<std::string>{"10000"}));
    EXPECT_TRUE(d->isVisible());

    List(d)->SelectRows({0}, 0);
    emit List(d)->ListClicked(Qt::LeftButton, true);
    EXPECT_FALSE(d->isVisible());
  });
  EXPECT_EQ(result, CBasisDialog::kIdCancel);
  EXPECT_EQ(opened, (std::vector<int>{10001, 10000}));
}

// The command on the product list opens the current row's product; the
// printout lists the buyers under the title and the period.
TEST_F(TopKundenTest, TheCommandOpensTheListThatPrints) {
  AddKunde(10000, "Anna", "Berger");
  AddSales({Umsatz({.kundenNr = 10000, .bestellNr = "C", .kauf = kIn, .einheiten = 2,
                    .preis = 10})});
  RegisterAnalysis(Doc().Entries);
  EXPECT_TRUE(Doc().Entries.Provides(CommandId::kTopKundenliste));
  Doc().ShowList(kProdukt, 0, false);
  for (int row = 0; row < Doc().Lists[kProdukt].RowCount; ++row) {
    if (Doc().CopyRow<CProdukt>(row).GetBestellNr() == CStr("C")) Doc().Lists[kProdukt].CurRow = row;
  }

  AppPdfPrinter pdf("top.pdf");
  const QString path = pdf.Path();
  std::string title;
  WhenOpen<Dialog>([&title](Dialog* d) {
    title = d->windowTitle().toStdString();
    RequiredChild<QPushButton>(d, "printButton")->click();
  });
  Doc().OnTopKundenliste();
  EXPECT_EQ(title, "Topkundenliste für Produkt C / Creme");
  if (const char* shots = std::getenv("PELK_SHOT_DIR")) {
    QFile::copy(path, QString::fromLocal8Bit(shots) + QStringLiteral("/topkunden.pdf"));
  }
  const QString text = PdfText(path);
  for (const char* expected : {"Beobachtungszeitraum BZR1: 01.01.2026 bis 31.01.2026",
                               "Knd.Nr.", "Umsatz [€]", "Berger", "20,00"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
}

}  // namespace
