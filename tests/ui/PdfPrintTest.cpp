#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "PdfFile.h"
#include "PdfReadBack.h"
#include "platform/TestPlatform.h"
#include "ui/AppPrinter.h"
#include "ui/CPainterSurface.h"
#include "ui/CPrintDC.h"
#include "ui/CPrintSection.h"
#include "ui/CPrintTable.h"
#include "ui/PrintHelpers.h"

namespace {

// A4 is 595 × 842 points, as pdfinfo rounds it.
constexpr double kA4Short = 595;
constexpr double kA4Long = 842;

class PdfPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPrintTitle("PELK - Kontura");
    SetPrintDialogRunner([](QPrinter&, bool, bool& selection) {
      selection = false;
      return true;
    });
  }
  void TearDown() override {
    SetPrintDialogRunner({});
    SetPrintTitle(CStr());
    ReleaseAppPrinter();
  }

  // A PDF printer on A4 in the orientation.
  void UsePdf(QPrinter& printer, QPageLayout::Orientation orientation) const {
    pdf_.Use(printer, orientation);
  }
  QString Path() const { return pdf_.Path(); }
  // The text of each page.
  QStringList Pages() const { return pdf_.Pages(); }

  TestPlatform platform_;
  PdfFile pdf_;
};

CStr Cell(const char* prefix, int i) { return CStr::Format("%s %d", prefix, i); }

}  // namespace

TEST_F(PdfPrint, PagesCarryTheirHeadersOnA4) {
  struct Case {
    QPageLayout::Orientation orientation;
    double width;
    double height;
  };
  for (const Case c : {Case{QPageLayout::Portrait, kA4Short, kA4Long},
                       Case{QPageLayout::Landscape, kA4Long, kA4Short}}) {
    SCOPED_TRACE(c.orientation);
    QPrinter printer(QPrinter::HighResolution);
    UsePdf(printer, c.orientation);
    CPainterSurface surface(printer);
    PrintRect page;
    ASSERT_TRUE(CheckPrintableArea(surface, page));
    EXPECT_EQ(page.Width(), c.orientation == QPageLayout::Portrait ? 18000 : 27200);
    ASSERT_TRUE(StartPrintDoc(surface, "Kundenliste"));
    for (int p = 1; p <= 2; ++p) {
      ASSERT_TRUE(StartPrintPage(surface));
      const PrintRect body = PrintPageHeader(surface, page, p, 2, "Kundenliste mit Ümläuten",
                                             "Summe 1.234,50 €");
      surface.SelectFont(CPrintFont{"Arial Narrow", 90, 0});
      surface.TextOut(body.left, body.top, "Schmal");
      surface.SelectFont(CPrintFont{"Arial Kursiv", 90, 900});
      surface.TextOut(body.left + 2000, body.top - 5000, "Gedreht");
      ASSERT_TRUE(EndPageOrAbort(surface));
    }
    ASSERT_TRUE(surface.EndDoc());

    const PdfFacts facts = PdfInfo(Path());
    EXPECT_EQ(facts.pages, 2);
    EXPECT_NEAR(facts.widthPt, c.width, 1);
    EXPECT_NEAR(facts.heightPt, c.height, 1);
    const QStringList pages = Pages();
    ASSERT_GE(pages.size(), 2);
    for (int p = 1; p <= 2; ++p) {
      const QString& text = pages[p - 1];
      EXPECT_TRUE(text.contains(QStringLiteral("PELK - Kontura"))) << text.toStdString();
      EXPECT_TRUE(text.contains(QStringLiteral("15.01.2026 10:30 / Blatt %1 von 2").arg(p)));
      EXPECT_TRUE(text.contains(QStringLiteral("Kundenliste mit Ümläuten")));
      EXPECT_TRUE(text.contains(QStringLiteral("Summe 1.234,50 €")));
      EXPECT_TRUE(text.contains(QStringLiteral("Schmal")));
      EXPECT_TRUE(text.contains(QStringLiteral("Gedreht")));
    }
  }
}

TEST_F(PdfPrint, AReportBreaksItsTableOntoTheNextPage) {
  UsePdf(GetAppPrinter(), QPageLayout::Portrait);
  {
    CPrintDC dc;
    ASSERT_TRUE(dc.StartPrinting(false, PaperNeed::Either));
    ASSERT_TRUE(dc.BeginReport("Kundenkarte", "Kundenkarte Hanna Müller"));
    CPrintSection section(kAlignLeft, "Adresse");
    section.AddRow("Name", "Hanna Müller");
    section.AddRow("Notiz",
                   "Kommt lieber vormittags, bevorzugt Produkte ohne Duftstoffe und fragt "
                   "bei jedem Besuch nach den neuen Angeboten der Saison, die sie sich gern "
                   "zeigen lässt, bevor sie sich für eine Behandlung entscheidet.");
    ASSERT_TRUE(dc.PrintLabelBlock(section));
    CPrintTable table(2, "Umsätze");
    table.SetColumn(0, "Artikel", kAlignLeft);
    table.SetColumn(1, "Betrag", kAlignRight);
    for (int i = 1; i <= 70; ++i) {
      table.AddCell(0, Cell("Artikel", i));
      table.AddCell(1, CStr::Format("%d,50 ", i) + CStr("€"));
    }
    ASSERT_TRUE(dc.PrintTable(table));
    EXPECT_EQ(dc.GetPageNumber(), 2);
  }
  const PdfFacts facts = PdfInfo(Path());
  EXPECT_EQ(facts.pages, 2);
  EXPECT_NEAR(facts.widthPt, kA4Short, 1);
  const QStringList pages = Pages();
  ASSERT_GE(pages.size(), 2);
  const QString& first = pages[0];
  const QString& second = pages[1];
  EXPECT_TRUE(first.contains(QStringLiteral("15.01.2026 10:30 / Blatt 1")));
  EXPECT_FALSE(first.contains(QStringLiteral("von")));
  EXPECT_TRUE(first.contains(QStringLiteral("Kundenkarte Hanna Müller")));
  EXPECT_TRUE(second.contains(QStringLiteral("15.01.2026 10:30 / Blatt 2")));
  EXPECT_TRUE(first.contains(QStringLiteral("Artikel 1 ")));
  EXPECT_TRUE(first.contains(QStringLiteral("1,50 €")));
  EXPECT_FALSE(first.contains(QStringLiteral("Umsätze (Fortsetzung)")));
  EXPECT_TRUE(second.contains(QStringLiteral("Umsätze (Fortsetzung)")));
  EXPECT_TRUE(second.contains(QStringLiteral("Artikel 70")));
  EXPECT_TRUE(second.contains(QStringLiteral("Betrag")));
  // The note is wrapped onto lines of its own within the value column.
  EXPECT_TRUE(first.contains(QStringLiteral("Kommt lieber vormittags")));
  EXPECT_TRUE(first.contains(QStringLiteral("entscheidet.")));
  const int start = first.indexOf(QStringLiteral("Kommt lieber"));
  const int end = first.indexOf(QStringLiteral("entscheidet."));
  EXPECT_TRUE(first.mid(start, end - start).contains(QLatin1Char('\n')));
}

TEST_F(PdfPrint, ALandscapeReportTurnsThePaper) {
  UsePdf(GetAppPrinter(), QPageLayout::Portrait);
  {
    CPrintDC dc;
    ASSERT_TRUE(dc.StartPrinting(false, PaperNeed::Landscape));
    EXPECT_EQ(dc.GetPageRect().Width(), 27200);
    ASSERT_TRUE(dc.BeginReport("Zielplan", "Zielplan 2026"));
  }
  ASSERT_EQ(platform_.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform_.prompts.Boxes()[0].caption, CStr("Ungeeignetes Papierformat ..."));
  const PdfFacts facts = PdfInfo(Path());
  EXPECT_EQ(facts.pages, 1);
  EXPECT_NEAR(facts.widthPt, kA4Long, 1);
  EXPECT_NEAR(facts.heightPt, kA4Short, 1);
  EXPECT_TRUE(PdfText(Path()).contains(QStringLiteral("Zielplan 2026")));
}

TEST(CPainterSurface, MapsTheProgramsFontNames) {
  struct Case {
    const char* face;
    const char* family;
    bool bold;
    bool italic;
  };
  const Case cases[] = {
      {"Arial", "Liberation Sans", false, false},
      {"Arial Fett", "Liberation Sans", true, false},
      {"Arial Kursiv", "Liberation Sans", false, true},
      {"Arial Narrow", "Liberation Sans Narrow", false, false},
      {"Arial Narrow Fett", "Liberation Sans Narrow", true, false},
      {"Courier New", "Courier New", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    const QFont font = CPainterSurface::ToQFont(CPrintFont{c.face, 90, 0}, 2540.0 / 72.0);
    EXPECT_EQ(font.family(), QString::fromLatin1(c.family));
    EXPECT_EQ(font.bold(), c.bold);
    EXPECT_EQ(font.italic(), c.italic);
    // 9 pt in hundredths of a millimetre.
    EXPECT_EQ(font.pixelSize(), 318);
  }
}

TEST(CPainterSurface, DrawsACellOnAScreenPainter) {
  QImage image(120, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    CPainterSurface surface(painter);
    DrawCell(surface, 10, 10, 100, 40, kAlignCenter, "Name", 12, true);
  }
  // The cell covers x 10 .. 109 and y 10 .. 49, as the view's header needs.
  EXPECT_EQ(image.pixelColor(10, 45), QColor(90, 250, 250));  // left edge
  EXPECT_EQ(image.pixelColor(30, 10), QColor(90, 250, 250));  // top edge
  EXPECT_EQ(image.pixelColor(109, 30), QColor(0, 150, 150));  // right edge
  EXPECT_EQ(image.pixelColor(30, 49), QColor(0, 150, 150));   // bottom edge
  EXPECT_EQ(image.pixelColor(15, 15), QColor(40, 200, 200));  // face
  EXPECT_EQ(image.pixelColor(110, 30), QColor(Qt::white));    // outside
  EXPECT_EQ(image.pixelColor(30, 50), QColor(Qt::white));
}

// A dotted pen leaves every other pixel of a screen line blank; a solid pen
// of the same width none.
TEST(CPainterSurface, DrawsDottedLinesWithGaps) {
  for (const bool dotted : {false, true}) {
    QImage image(40, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      CPainterSurface surface(painter);
      surface.SelectPen(PrintPen{1, kBlack, true, dotted});
      surface.Line(0, 5, 40, 5);
    }
    int black = 0;
    for (int x = 0; x < 40; ++x) black += image.pixelColor(x, 5) == QColor(Qt::black) ? 1 : 0;
    if (dotted) {
      EXPECT_EQ(black, 20);
      EXPECT_NE(image.pixelColor(4, 5), image.pixelColor(5, 5));
    } else {
      EXPECT_EQ(black, 40);
    }
  }
}

// A pie slice runs counter-clockwise from its start angle with both radii;
// a full turn is a plain circle without a radius. A pattern fill draws its
// 0 bits in the text colour and its 1 bits in the brush colour.
TEST(CPainterSurface, DrawsPiesAndPatternFills) {
  const auto draw = [](double start, double span, const PrintBrush& brush) {
    QImage image(101, 101, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CPainterSurface surface(painter);
    surface.SelectPen(PrintPen{1, kBlack, true, false});
    surface.SelectBrush(brush);
    surface.SetTextColor(kBlack);
    surface.Pie(0, 0, 101, 101, start, span);
    painter.end();
    return image;
  };
  const QColor red(255, 0, 0);
  const QImage quarter = draw(0, 90, PrintBrush{{255, 0, 0}, false});
  EXPECT_EQ(quarter.pixelColor(70, 30), red);            // upper right
  EXPECT_EQ(quarter.pixelColor(30, 30), QColor(Qt::white));  // upper left
  EXPECT_EQ(quarter.pixelColor(50, 20), QColor(Qt::black));  // the vertical radius
  const QImage full = draw(90, 360, PrintBrush{{255, 0, 0}, false});
  EXPECT_EQ(full.pixelColor(50, 20), red);
  EXPECT_EQ(full.pixelColor(30, 70), red);

  PrintBrush striped{{255, 0, 0}, false, true, {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F}};
  const QImage pattern = draw(90, 360, striped);
  int ink = 0;
  int paper = 0;
  for (int x = 40; x < 60; ++x) {
    const QColor c = pattern.pixelColor(x, 50);
    ink += c == QColor(Qt::black) ? 1 : 0;
    paper += c == red ? 1 : 0;
  }
  EXPECT_EQ(ink, 12);  // the left four pixels of every eight: x 40-43, 48-51, 56-59
  EXPECT_EQ(paper, 8);
}
