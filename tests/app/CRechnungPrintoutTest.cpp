#include "app/CRechnungPrintout.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <string>
#include <vector>

#include "AppPdfPrinter.h"
#include "DocumentFixture.h"
#include "PdfReadBack.h"
#include "RecordBuilders.h"
#include "desktop/QtText.h"
#include "ui/AppPrinter.h"
#include "ui/CRecordingSurface.h"

namespace {

using Kind = CRecordingSurface::Kind;
using Step = CRecordingSurface::Step;

// The printable area lies 4.23 mm inside the paper's corner.
constexpr int kMargin = 423;

using test_records::Kunde;

using test_records::Produkt;
using test_records::Umsatz;

// The address and the phone numbers the invoices show.
const test_records::KundeFields kLinz{.strasse = "Hauptstraße 12", .plz = "4020", .ort = "Linz",
                                      .telefon1 = "0732 1234", .telefon2 = "0664 5678"};

// A layout whose every field has a place of its own.
CRechnungsLayout Layout() {
  CRechnungsLayout l;
  l.SetName("Rechnung");
  l.KundenName = {2000, 3000, 8000};
  l.Strasse = {2000, 3500, 8000};
  l.Telefon = {2000, 4000, 8000};
  l.Wohnort = {2000, 4500, 8000};
  l.TerminDatum = {15000, 3000};
  l.KaufDatum = {15000, 3500};
  l.Zeilen = 10;
  l.ZeilenAbstand = 500;
  l.Einheiten = {3000, 10000};
  l.Artikel = {3500, 10000, 7500};
  l.MwstSatz = {13500, 10000};
  l.Gesamtbetrag = {17000, 10000};
  l.MwstBetrag = {17000, 20000};
  l.Nettosumme = {17000, 20500};
  l.Bruttosumme = {17000, 21000};
  l.SetText(0, "Vielen Dank für Ihren Einkauf!");
  l.Texte[0].pos = {2000, 25000};
  return l;
}

class RechnungPrintoutTest : public DocumentFixture {
 protected:
  void SetUp() override {
    platform.clock.Set({2009, 3, 10, 12, 0, 0});
    CDatabaseSet& db = Doc().Databases;
    db.Kunden.InsertAll(
        {Kunde(kLinz, {.nr = 10001, .status = 1, .anrede = 0, .vorname = "Anna",
                       .nachname = "Müller"}),
         Kunde(kLinz, {.nr = 10002, .status = 1, .anrede = 0, .vorname = "Berta",
                       .nachname = "Huber"})});
    db.Produkte.InsertAll({Produkt({.bestellNr = "100", .bezeichnung = "Tagescreme", .status = 1,
                                    .gruppe = 1, .mwst = 20.0f}),
                           Produkt({.bestellNr = "200", .bezeichnung = "Nachtcreme", .status = 1,
                                    .gruppe = 1, .mwst = 10.0f}),
                           Produkt({.bestellNr = "300", .bezeichnung = std::string(80, 'L').c_str(),
                                    .status = 1, .gruppe = 1, .mwst = 20.0f})});
  }

  // The invoice of the rows on a recording surface over A4 with the margin.
  const CRecordingSurface& Print(const CRechnungsLayout& layout, std::vector<CUmsatz> rows) {
    CRechnungPrintout printout(layout, Doc().Databases, std::move(rows));
    EXPECT_TRUE(printout.Begin(surface_));
    EXPECT_EQ(printout.GetPageCount(), 1);
    printout.PrintPage(surface_, 1);
    return surface_;
  }
  // Where a text was drawn, as a layout position from the paper's corner
  // (x of its left or right edge by its alignment, y of its top).
  struct Placed {
    int x = -1;
    int y = -1;
    int align = -1;
    bool operator==(const Placed&) const = default;
  };
  Placed Where(const char* text) const {
    const Step* step = surface_.FindText(CStr(text));
    if (step == nullptr) {
      ADD_FAILURE() << "not printed: " << text;
      return {};
    }
    return {step->x1 + kMargin, kMargin - step->y1, step->state.align};
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Step& step : surface_.StepsOf(Kind::Text)) texts.push_back(step.text.ToUtf8());
    return texts;
  }

  CRecordingSurface surface_{{21000, 29700}, {kMargin, kMargin}, {21000 - 2 * kMargin, 29700 - 2 * kMargin}};
};

// Two sales of one customer at 20 % and 10 %: the address, the dates, the
// rows a line spacing apart and the sums, each at its layout position
// measured from the paper's corner, right-aligned boxes ending at their x.
TEST_F(RechnungPrintoutTest, PrintsEveryFieldAtItsPlaceOnThePaper) {
  Print(Layout(), {Umsatz({.kundenNr = 10001, .status = 1, .bestellNr = "100",
                           .kauf = CDatum(2009, 3, 2), .einheiten = 2, .gesamtBetrag = 120.0}),
                   Umsatz({.kundenNr = 10001, .status = 1, .bestellNr = "200",
                           .kauf = CDatum(2009, 3, 5), .einheiten = 1, .gesamtBetrag = 110.0})});
  EXPECT_EQ(Where("10001 / Frau Anna Müller"), (Placed{2000, 3000, kAlignLeft}));
  EXPECT_EQ(Where("Hauptstraße 12"), (Placed{2000, 3500, kAlignLeft}));
  EXPECT_EQ(Where("0732 1234"), (Placed{2000, 4000, kAlignLeft}));
  EXPECT_EQ(Where("4020 Linz"), (Placed{2000, 4500, kAlignLeft}));
  EXPECT_EQ(Where("2,00"), (Placed{3000, 10000, kAlignRight}));
  EXPECT_EQ(Where("100 / Tagescreme"), (Placed{3500, 10000, kAlignLeft}));
  EXPECT_EQ(Where("(20,0%)"), (Placed{13500, 10000, kAlignRight}));
  EXPECT_EQ(Where("120,00"), (Placed{17000, 10000, kAlignRight}));
  EXPECT_EQ(Where("1,00"), (Placed{3000, 10500, kAlignRight}));
  EXPECT_EQ(Where("200 / Nachtcreme"), (Placed{3500, 10500, kAlignLeft}));
  EXPECT_EQ(Where("(10,0%)"), (Placed{13500, 10500, kAlignRight}));
  EXPECT_EQ(Where("110,00"), (Placed{17000, 10500, kAlignRight}));
  // VAT amount, net sum, gross sum at the first, second and gross pairs.
  EXPECT_EQ(Where("30,00"), (Placed{17000, 20000, kAlignRight}));
  EXPECT_EQ(Where("200,00"), (Placed{17000, 20500, kAlignRight}));
  EXPECT_EQ(Where("230,00"), (Placed{17000, 21000, kAlignRight}));
  EXPECT_EQ(Where("Vielen Dank für Ihren Einkauf!"), (Placed{2000, 25000, kAlignLeft}));
  // Without an appointment the purchase date (the latest) stands at both dates.
  const std::vector<Step> dates = [this] {
    std::vector<Step> found;
    for (const Step& step : surface_.StepsOf(Kind::Text)) {
      if (step.text == CStr("05.03.2009")) found.push_back(step);
    }
    return found;
  }();
  ASSERT_EQ(dates.size(), 2u);
  EXPECT_EQ(kMargin - dates[0].y1, 3000);
  EXPECT_EQ(kMargin - dates[1].y1, 3500);
  EXPECT_EQ(dates[0].state.font.face, CStr("Arial Narrow"));
  EXPECT_EQ(dates[0].state.font.size, 100);
  // Empty texts print nothing.
  EXPECT_EQ(Texts().size(), 18u);
}

// The offset moves every field; the printable area's corner does not.
TEST_F(RechnungPrintoutTest, TheOffsetMovesEveryField) {
  CRechnungsLayout layout = Layout();
  layout.Offset = {1000, 500};
  Print(layout, {Umsatz({.kundenNr = 10001, .status = 1, .bestellNr = "100",
                         .kauf = CDatum(2009, 3, 2), .einheiten = 2, .gesamtBetrag = 120.0})});
  EXPECT_EQ(Where("10001 / Frau Anna Müller"), (Placed{3000, 3500, kAlignLeft}));
  EXPECT_EQ(Where("2,00"), (Placed{4000, 10500, kAlignRight}));
}

TEST_F(RechnungPrintoutTest, AddressAndDateVariants) {
  CDatabaseSet& db = Doc().Databases;
  CKunde secret =
      Kunde(kLinz, {.nr = 10003, .status = 1, .anrede = 0, .vorname = "Clara",
                    .nachname = "Geheim"});
  secret.SetGeheimnummern(1);
  CKunde secondPhone =
      Kunde(kLinz, {.nr = 10004, .status = 1, .anrede = 0, .vorname = "Dora", .nachname = "Zweit"});
  secondPhone.SetTelefon1("");
  secondPhone.SetPlz("");
  db.Kunden.InsertAll({secret, secondPhone});

  Print(Layout(), {Umsatz({.kundenNr = 10003, .status = 1, .bestellNr = "100",
                           .kauf = CDatum(2009, 3, 2), .einheiten = 1, .gesamtBetrag = 60.0})});
  EXPECT_EQ(Where("Geheimnummer"), (Placed{2000, 4000, kAlignLeft}));

  surface_ = CRecordingSurface({21000, 29700}, {kMargin, kMargin}, {20154, 28854});
  // The latest appointment's day and the latest purchase date, each at its place.
  Print(Layout(), {Umsatz({.kundenNr = 10004, .status = 1, .bestellNr = "300",
                           .kauf = CDatum(2009, 3, 9), .termin = CDatum(2009, 3, 7, 19, 30),
                           .einheiten = 1, .gesamtBetrag = 60.0}),
                   Umsatz({.kundenNr = 10004, .status = 1, .bestellNr = "100",
                           .kauf = CDatum(2009, 3, 4), .termin = CDatum(2009, 3, 1, 18, 0),
                           .einheiten = 1, .gesamtBetrag = 60.0})});
  EXPECT_EQ(Where("0664 5678"), (Placed{2000, 4000, kAlignLeft}));
  EXPECT_EQ(Where("Linz"), (Placed{2000, 4500, kAlignLeft}));
  EXPECT_EQ(Where("07.03.2009"), (Placed{15000, 3000, kAlignLeft}));
  EXPECT_EQ(Where("09.03.2009"), (Placed{15000, 3500, kAlignLeft}));
  // The long article is shortened to its box: 7500 wide, 150 a character
  // (the recording surface's metrics of 10 pt).
  const std::string shortened = "300 / " + std::string(41, 'L') + "...";
  EXPECT_EQ(Where(shortened.c_str()), (Placed{3500, 10000, kAlignLeft}));
  surface_.SelectFont(CPrintFont{CStr("Arial Narrow"), 100, 0});
  EXPECT_EQ(surface_.TextExtent(CStr(shortened.c_str())), 7500);
}

// The document's command prints the marked rows on the application's
// printer: one A4 page whose texts read back with their umlauts.
TEST_F(RechnungPrintoutTest, TheCommandPrintsTheMarkedRowsToOnePage) {
  int dialogs = 0;
  AppPdfPrinter pdf("rechnung.pdf", [&dialogs](QPrinter&, bool allowSelection, bool&) {
    ++dialogs;
    EXPECT_FALSE(allowSelection);
    return true;
  });
  const QString path = pdf.Path();
  CPelkDoc& doc = Doc();
  doc.RechnungsLayouts[1] = Layout();
  for (const CUmsatz& u : {Umsatz({.kundenNr = 10001, .status = 1, .bestellNr = "100",
                                   .kauf = CDatum(2009, 3, 2), .einheiten = 2,
                                   .gesamtBetrag = 120.0}),
                           Umsatz({.kundenNr = 10001, .status = 1, .bestellNr = "200",
                                   .kauf = CDatum(2009, 3, 5), .einheiten = 1,
                                   .gesamtBetrag = 110.0})}) {
    doc.Databases.InsertUmsatz(u, false);
  }
  doc.ShowList(kUmsatz, CPelkDoc::kModeAll, false);
  ASSERT_EQ(doc.Lists[kUmsatz].RowCount, 2);
  doc.SetListState(kUmsatz, {2, 0, 1});

  doc.PrintInvoice(2);
  if (const char* keep = std::getenv("PELK_KEEP_INVOICE_PDF")) QFile::copy(path, keep);
  EXPECT_EQ(dialogs, 1);
  const PdfFacts facts = PdfInfo(path);
  EXPECT_EQ(facts.pages, 1);
  EXPECT_NEAR(facts.widthPt, 595, 1);
  EXPECT_NEAR(facts.heightPt, 842, 1);
  const QString text = PdfText(path);
  for (const char* expected : {"10001 / Frau Anna Müller", "Hauptstraße 12", "4020 Linz",
                               "100 / Tagescreme", "(20,0%)", "30,00", "200,00", "230,00",
                               "Vielen Dank für Ihren Einkauf!"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  }
  // On the paper, whatever the PDF's printable area: the customer's number
  // begins 20 mm from the left and (its top) 30 mm from the top edge; the
  // gross sum ends 170 mm from the left.
  constexpr double kPointsPerMm = 72.0 / 25.4;
  const PdfWordBox number = PdfFindWord(path, QStringLiteral("10001"));
  EXPECT_NEAR(number.left / kPointsPerMm, 20.0, 0.3);
  EXPECT_NEAR(number.top / kPointsPerMm, 30.0, 0.5);
  EXPECT_NEAR(PdfFindWord(path, QStringLiteral("230,00")).right / kPointsPerMm, 170.0, 0.3);

  // A cancelled print dialog prints nothing.
  SetPrintDialogRunner([](QPrinter&, bool, bool&) { return false; });
  EXPECT_FALSE(doc.PrintInvoice(1, doc.Databases, doc.CopyMarkedRows<CUmsatz>(), 2));
}

}  // namespace
