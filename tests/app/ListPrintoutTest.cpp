#include "app/ListPrintout.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppPdfPrinter.h"
#include "ListTestDocument.h"
#include "ModalDriver.h"
#include "PdfReadBack.h"
#include "desktop/QtText.h"
#include "ui/AppPrinter.h"
#include "ui/CPainterSurface.h"
#include "ui/CPrintPreviewDialog.h"
#include "ui/CRecordingSurface.h"

namespace {

using Kind = CRecordingSurface::Kind;
using Step = CRecordingSurface::Step;

// Screen metrics of 7 pixels a character and a row-number column of 45
// pixels. The recording surface's 9 pt print font is 135 wide a character,
// so a screen pixel prints as 135 / 7 hundredths of a millimetre.
constexpr CListPrintout::ScreenMetrics kScreen{95 * 7, 45};
constexpr float kScale = 135.0f / 7.0f;
constexpr int kRowHeight = 360;
constexpr int kRowNumberWidth = 867;  // 45 × kScale, truncated

// A4 portrait and landscape with the printable area 4 mm inside the edges.
CRecordingSurface Portrait() { return CRecordingSurface(); }
CRecordingSurface Landscape() {
  return CRecordingSurface({29700, 21000}, {400, 400}, {28900, 20200});
}

std::vector<CStr> TextsOnPage(const CRecordingSurface& surface, int page) {
  std::vector<CStr> texts;
  for (const Step& step : surface.StepsOf(Kind::Text)) {
    if (step.page == page) texts.push_back(step.text);
  }
  return texts;
}

bool HasText(const std::vector<CStr>& texts, const CStr& text) {
  for (const CStr& t : texts) {
    if (t == text) return true;
  }
  return false;
}

bool HasTextStarting(const std::vector<CStr>& texts, const CStr& head) {
  for (const CStr& t : texts) {
    if (t.Left(head.GetLength()) == head) return true;
  }
  return false;
}

const Step* FindTextOnPage(const CRecordingSurface& surface, int page, const CStr& text) {
  for (const Step& step : surface.Steps()) {
    if (step.kind == Kind::Text && step.page == page && step.text == text) return &step;
  }
  return nullptr;
}

class ListPrintoutTest : public ListTestDocument {
 protected:
  CListPrintout Printed(CRecordingSurface& surface, bool selectionOnly = false) {
    CListPrintout printout(*doc, kScreen);
    EXPECT_TRUE(printout.Begin(surface, selectionOnly));
    EXPECT_TRUE(printout.PrintPages(surface, printout.ListName()));
    return printout;
  }
};

}  // namespace

// The body lies 19 mm from the paper's edge on its short side and centred
// on the long side, below the page header (11 pt and 9 pt lines plus 4 mm,
// and the period line for customers); the grid starts at its top-left
// corner with two title rows.
TEST_F(ListPrintoutTest, TheGridStartsAtTheBodyWithinHalfAMillimetre) {
  struct Case {
    const char* name;
    CRecordingSurface surface;
    int leftOnPaper;  // hundredths of a millimetre from the paper's left edge
    int topOnPaper;   // and from its top edge
  };
  // Header box: 440 + 360 + 400, plus 360 for the period line, and 2 mm below.
  const int header = 440 + 360 + 400 + 360 + 200;
  Case cases[] = {
      {"portrait", Portrait(), 1900 + 200, (29700 - 27200) / 2 + header},
      {"landscape", Landscape(), (29700 - 27200) / 2 + 200, 1900 + header},
  };
  Show(kKunde, {{1, 80, CColumnLayout::kAlignRight}, {9, 100}});
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CListPrintout printout = Printed(c.surface);
    const PrintPoint offset = c.surface.GetPrintableOffset();
    const PrintRect body = printout.GetBodyRect();
    EXPECT_NEAR(body.left + offset.x, c.leftOnPaper, 50);
    EXPECT_NEAR(-body.top + offset.y, c.topOnPaper, 50);
    EXPECT_FLOAT_EQ(printout.GetScale(), kScale);

    // The grid's top line and the first row's number in the row-number column.
    bool topLine = false;
    for (const Step& step : c.surface.StepsOf(Kind::Line)) {
      topLine |= step.page == 1 && step.y1 == body.top && step.y2 == body.top &&
                 step.x1 == body.left && step.state.pen.width == 30;
    }
    EXPECT_TRUE(topLine);
    const Step* first = FindTextOnPage(c.surface, 1, "1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x1, body.left + kRowNumberWidth - static_cast<int>(3 * kScale));
    EXPECT_EQ(first->y1, body.top - 2 * kRowHeight);
    EXPECT_EQ(first->state.align, kAlignRight);

    // Two-line titles hang from the body top, one-line titles are centred.
    const Step* number = FindTextOnPage(c.surface, 1, "Kunden-");
    const Step* rest = FindTextOnPage(c.surface, 1, "nummer");
    const Step* town = FindTextOnPage(c.surface, 1, "Wohnort");
    const Step* zeile = FindTextOnPage(c.surface, 1, "Zeile");
    ASSERT_TRUE(number && rest && town && zeile);
    EXPECT_EQ(number->y1, static_cast<int>(static_cast<float>(body.top) - kScale));
    EXPECT_EQ(rest->y1, static_cast<int>(static_cast<float>(body.top - kRowHeight) + kScale));
    EXPECT_EQ(town->y1, body.top - kRowHeight / 2);
    EXPECT_EQ(zeile->y1, body.top - kRowHeight / 2);
    EXPECT_EQ(town->x1, body.left + kRowNumberWidth + static_cast<int>(80 * kScale) +
                            static_cast<int>(4 * kScale));
  }
}

// 150 rows at 68 rows a page over three column pages give nine pages: the
// row pages of the first column page, then those of the second and third.
// Every page repeats the row-number column and counts "Blatt n von 9".
TEST_F(ListPrintoutTest, PagesRunThroughTheRowsOfEachColumnPage) {
  AddCustomers(146);
  // 400 screen pixels print 77 mm wide: two columns fit on a page.
  Show(kKunde, {{1, 400}, {4, 400}, {5, 400}, {9, 400}, {35, 400}, {36, 400}});
  CRecordingSurface surface = Portrait();
  const CListPrintout printout = Printed(surface);
  ASSERT_EQ(printout.GetRowsPerPage(), 68);
  ASSERT_EQ(printout.GetColumnPages(), 3);
  ASSERT_EQ(printout.GetPageCount(), 9);
  EXPECT_EQ(surface.PageCount(), 9);

  struct Expected {
    int first;
    int last;
    const char* title;  // the second title line of a column the page shows
    const char* absent;  // one it does not show
  };
  const Expected pages[] = {
      {1, 68, "nummer", "Wohnort"},   {69, 136, "nummer", "Wohnort"},
      {137, 150, "Kunde", "Wohnort"}, {1, 68, "Wohnort", "nummer"},
      {69, 136, "Kunde", "nummer"},   {137, 150, "Wohnort", "BZR1 [€]"},
      {1, 68, "BZR1 [€]", "Wohnort"}, {69, 136, "Anknüpfungspunkte", "nummer"},
      {137, 150, "BZR1 [€]", "Kunde"},
  };
  for (int p = 1; p <= 9; ++p) {
    SCOPED_TRACE(p);
    const Expected& e = pages[p - 1];
    EXPECT_EQ(printout.FirstRowOf(p) + 1, e.first);
    EXPECT_EQ(printout.LastRowOf(p) + 1, e.last);
    const std::vector<CStr> texts = TextsOnPage(surface, p);
    EXPECT_TRUE(HasText(texts, "Zeile"));
    EXPECT_TRUE(HasText(texts, CStr::CStr_FromInt(e.first, "%d")));
    EXPECT_TRUE(HasText(texts, CStr::CStr_FromInt(e.last, "%d")));
    EXPECT_FALSE(HasText(texts, CStr::CStr_FromInt(e.last + 1, "%d")));
    EXPECT_TRUE(HasText(texts, CStr(e.title)));
    EXPECT_FALSE(HasText(texts, CStr(e.absent)));
    EXPECT_TRUE(HasTextStarting(texts, "Kundenliste"));
    bool counted = false;
    for (const CStr& t : texts) counted |= t.Find(CStr::Format(" / Blatt %d von 9", p)) > 0;
    EXPECT_TRUE(counted);
  }
  // The document's own layout is never scaled.
  EXPECT_EQ(doc->Lists[kKunde].Layout.GetWidth(0), 400);
  EXPECT_EQ(doc->Lists[kKunde].Layout.GetPrintPage(0), 0);
}

// With the selection option only the marked rows print, under their own
// list row numbers; without it, or without a marked range, every row.
TEST_F(ListPrintoutTest, SelectionPrintsTheMarkedRowsUnderTheirNumbers) {
  AddCustomers(6);  // 10 rows
  Show(kKunde, {{1, 80}, {5, 200}});
  struct Case {
    const char* name;
    int current;
    int end;
    bool selection;
    int first;
    int last;
  };
  const Case cases[] = {
      {"marked rows 4 to 8", 3, 7, true, 4, 8},
      {"one marked row", 5, 5, true, 6, 6},
      {"marked, but all chosen", 3, 7, false, 1, 10},
      {"nothing marked", -1, -1, true, 1, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mark(c.current, c.end);
    CRecordingSurface surface;
    const CListPrintout printout = Printed(surface, c.selection);
    EXPECT_EQ(printout.GetPageCount(), 1);
    const std::vector<CStr> texts = TextsOnPage(surface, 1);
    for (int row = 1; row <= 10; ++row) {
      const bool printed = row >= c.first && row <= c.last;
      EXPECT_EQ(HasText(texts, CStr::CStr_FromInt(row, "%d")), printed) << row;
    }
    // The first printed row is drawn first, right under the titles.
    const Step* first = FindTextOnPage(surface, 1, CStr::CStr_FromInt(c.first, "%d"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->y1, printout.GetBodyRect().top - 2 * kRowHeight);
    EXPECT_TRUE(HasText(texts, doc->GetCellText(c.first - 1, 5)));
  }
}

// A column wider than the page is narrowed to it and its texts shortened.
TEST_F(ListPrintoutTest, AColumnWiderThanThePageIsNarrowedAndItsTextsShortened) {
  CKunde& vizo = doc->Databases.Kunden.At(doc->Databases.Kunden.FindByNumber(10000));
  vizo.SetBemerkungen(CStr(std::string(300, 'x').c_str()));
  Show(kKunde, {{1, 80}, {35, 960}});
  CRecordingSurface surface;
  const CListPrintout printout = Printed(surface);
  const int available = printout.GetBodyRect().Width() - kRowNumberWidth;
  EXPECT_EQ(printout.GetColumnPages(), 2);
  EXPECT_EQ(printout.GetPrintLayout().GetWidth(1), available);
  bool shortened = false;
  for (const CStr& text : TextsOnPage(surface, 2)) {
    if (text.Left(3) == "xxx") {
      shortened = text.Right(3) == "..." && surface.TextExtent(text) <= available;
    }
  }
  EXPECT_TRUE(shortened);
}

// Customers, products and product groups print the observation periods as
// the second heading line; the other lists have none.
TEST_F(ListPrintoutTest, ThePeriodLineComesWithCustomersProductsAndGroups) {
  struct Case {
    int kind;
    const char* name;
    bool period;
  };
  const Case cases[] = {{kKunde, "Kundenliste", true},
                        {kProdukt, "Produktliste", true},
                        {kGruppe, "Produktgruppenliste", true},
                        {kUmsatz, "Umsatzdatenliste", false},
                        {kTermin, "Terminliste", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc->Lists[c.kind].Layout.SetDefault(c.kind);
    doc->ShowList(c.kind, CPelkDoc::kModeAll, false);
    CRecordingSurface surface;
    const CListPrintout printout = Printed(surface);
    const std::vector<CStr> texts = TextsOnPage(surface, 1);
    EXPECT_TRUE(HasText(texts, CStr(c.name)));
    EXPECT_EQ(HasText(texts, doc->Databases.GetPeriodText()), c.period);
    EXPECT_EQ(printout.PeriodLine().IsEmpty(), !c.period);
  }
}

// A printable area smaller than the body asks; No prints nothing and starts
// no job; Yes prints with the body pushed into the printable area.
TEST_F(ListPrintoutTest, ADeclinedPrintableAreaQuestionPrintsNothing) {
  Show(kKunde, {{1, 80}, {5, 150}});
  const auto letter = [] { return CRecordingSurface({21590, 27940}, {635, 635}, {20320, 26670}); };

  CRecordingSurface declined = letter();
  platform.prompts.Script(PromptAnswer::No);
  CListPrintout printout(*doc, kScreen);
  EXPECT_FALSE(printout.Begin(declined, false));
  EXPECT_EQ(printout.GetPageCount(), 0);
  EXPECT_FALSE(printout.PrintPages(declined, "Kundenliste"));
  EXPECT_TRUE(declined.Steps().empty());
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].caption, CStr("Fehler beim Drucken ..."));

  CRecordingSurface accepted = letter();
  platform.prompts.Script(PromptAnswer::Yes);
  const CListPrintout printed = Printed(accepted);
  EXPECT_EQ(printed.GetPageRect().top, 0);
  EXPECT_EQ(accepted.PageCount(), 1);
}

// A page that cannot start or end aborts the job; a job that never started
// is neither ended nor aborted.
TEST_F(ListPrintoutTest, AFailedJobIsAbortedOnlyWhenItStarted) {
  AddCustomers(146);
  Show(kKunde, {{1, 80}});
  struct Case {
    const char* name;
    void (*fail)(CRecordingSurface&);
    int aborts;
    int pages;
  };
  const Case cases[] = {
      {"second page does not start", [](CRecordingSurface& s) { s.FailStartPage(2); }, 1, 1},
      {"page does not end", [](CRecordingSurface& s) { s.FailEndPage(); }, 1, 1},
      {"job does not start", [](CRecordingSurface& s) { s.FailStartDoc(); }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRecordingSurface surface;
    c.fail(surface);
    CListPrintout printout(*doc, kScreen);
    ASSERT_TRUE(printout.Begin(surface, false));
    ASSERT_EQ(printout.GetPageCount(), 3);
    EXPECT_FALSE(printout.PrintPages(surface, "Kundenliste"));
    EXPECT_EQ(surface.StepsOf(Kind::AbortDoc).size(), static_cast<std::size_t>(c.aborts));
    EXPECT_TRUE(surface.StepsOf(Kind::EndDoc).empty());
    EXPECT_EQ(surface.PageCount(), c.pages);
  }
}

// ---- on the application's printer, to a PDF file

namespace {

class ListPdfTest : public ListPrintoutTest {
 protected:
  void SetUp() override { SetPrintTitle("PELK - Kontura"); }
  void TearDown() override { SetPrintTitle(CStr()); }

  QString Path() const { return pdf_.Path(); }
  QStringList Pages() const { return pdf_.Pages(); }

  // The rows a page of the application's printer holds.
  int RowsPerPage() {
    CPainterSurface surface(GetAppPrinter());
    CListPrintout printout(*doc, kScreen);
    EXPECT_TRUE(printout.Begin(surface, false));
    return printout.GetRowsPerPage();
  }

  int dialogs_ = 0;
  bool offeredSelection_ = false;
  bool chooseSelection_ = false;
  AppPdfPrinter pdf_{"liste.pdf", [this](QPrinter&, bool allowSelection, bool& selection) {
                       ++dialogs_;
                       offeredSelection_ = allowSelection;
                       selection = chooseSelection_;
                       return true;
                     }};
};

}  // namespace

// Three pages of A4 with the page header "Blatt n von 3", the list's texts
// with umlauts and euro signs, and the last row on the last page.
TEST_F(ListPdfTest, PrintsTheListOnA4WithHeadersAndTexts) {
  Show(kKunde, {{1, 70, CColumnLayout::kAlignRight}, {4, 90}, {5, 170}, {9, 80}, {35, 220}});
  const int rows = 2 * RowsPerPage() + 1;
  AddCustomers(rows - 4);
  doc->ShowList(kKunde, CPelkDoc::kModeAll, false);
  ASSERT_EQ(doc->Lists[kKunde].RowCount, rows);

  ASSERT_TRUE(PrintList(*doc, nullptr, false));
  EXPECT_EQ(dialogs_, 1);
  EXPECT_FALSE(offeredSelection_);  // no current row
  if (const char* keep = std::getenv("PELK_KEEP_LIST_PDF")) QFile::copy(Path(), keep);

  const PdfFacts facts = PdfInfo(Path());
  EXPECT_EQ(facts.pages, 3);
  EXPECT_NEAR(facts.widthPt, 595, 1);
  EXPECT_NEAR(facts.heightPt, 842, 1);
  const QStringList pages = Pages();
  ASSERT_GE(pages.size(), 3);
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    const QString& text = pages[p - 1];
    EXPECT_TRUE(text.contains(QStringLiteral("10.03.2009 12:00 / Blatt %1 von 3").arg(p)));
    EXPECT_TRUE(text.contains(QStringLiteral("PELK - Kontura")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kundenliste")));
    EXPECT_TRUE(text.contains(QStringLiteral("Beobachtungszeitraum BZR1:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Zeile")));
    EXPECT_TRUE(text.contains(QStringLiteral("Wohnort")));
  }
  for (int p = 0; p < 2; ++p) {
    EXPECT_TRUE(pages[p].contains(QStringLiteral("Müller-Lüdenscheidt")));
    EXPECT_TRUE(pages[p].contains(QStringLiteral("Rabatt 5 €")));
  }
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Anknüpfungspunkte")));
  // The last page holds the last row only: Radove, with its two-line remark
  // on one line.
  EXPECT_TRUE(pages[2].contains(QString::number(rows)));
  EXPECT_TRUE(pages[2].contains(QStringLiteral("Radove")));
  EXPECT_TRUE(pages[2].contains(QStringLiteral("erste Zeile| zweite Zeile")));
  EXPECT_FALSE(pages[2].contains(QStringLiteral("Müller")));
}

// The selection option is offered with a current row; chosen, it prints
// the marked rows only.
TEST_F(ListPdfTest, PrintsTheSelectionWhenChosen) {
  AddCustomers(20);
  Show(kKunde, {{1, 70}, {5, 170}});
  Mark(2, 4);
  chooseSelection_ = true;
  ASSERT_TRUE(PrintList(*doc, nullptr, false));
  EXPECT_TRUE(offeredSelection_);
  EXPECT_EQ(PdfInfo(Path()).pages, 1);
  const QString text = PdfText(Path());
  // Customer numbers tell the rows apart.
  const auto number = [this](int row) { return ToQString(doc->GetCellText(row, 1)); };
  for (int row = 2; row <= 4; ++row) EXPECT_TRUE(text.contains(number(row))) << row;
  EXPECT_FALSE(text.contains(number(1)));
  EXPECT_FALSE(text.contains(number(5)));
}

// The preview shows the pages the printout counts; a cancelled print
// dialog prints nothing; "Drucken ..." in the preview goes on to the print
// dialog and prints.
TEST_F(ListPdfTest, PreviewShowsThePagesAndPrintsThroughThePrintDialog) {
  Show(kKunde, {{1, 70}, {5, 170}});
  int shownPages = -1;
  WhenOpen<CPrintPreviewDialog>(
      [&shownPages](CPrintPreviewDialog* dialog) { shownPages = dialog->GetPageCount(); });
  EXPECT_TRUE(PrintList(*doc, nullptr, true));
  EXPECT_EQ(shownPages, 1);
  EXPECT_EQ(dialogs_, 0);

  SetPrintDialogRunner([](QPrinter&, bool, bool&) { return false; });
  EXPECT_FALSE(PrintList(*doc, nullptr, false));
  EXPECT_FALSE(QFile::exists(Path()));

  SetPrintDialogRunner([this](QPrinter&, bool, bool&) { return ++dialogs_ > 0; });
  WhenOpen<CPrintPreviewDialog>([](CPrintPreviewDialog* dialog) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      if (button->text() == QStringLiteral("Drucken ...")) button->click();
    }
  });
  EXPECT_TRUE(PrintList(*doc, nullptr, true));
  EXPECT_EQ(dialogs_, 1);
  EXPECT_EQ(PdfInfo(Path()).pages, 1);
}
