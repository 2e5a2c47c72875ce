#include "ui/CPrintDC.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <algorithm>
#include <optional>

#include "PdfFile.h"
#include "platform/TestPlatform.h"
#include "ui/AppPrinter.h"
#include "ui/CPrintSection.h"
#include "ui/CPrintTable.h"
#include "ui/CPrintTableEx.h"
#include "ui/CRecordingSurface.h"

namespace {

using Kind = CRecordingSurface::Kind;
using Step = CRecordingSurface::Step;

// Recording metrics: the normal and bold lines are 440 high, the heading
// 520; on A4 with 4 mm offsets the body runs from x 1700 to 19300 and from
// y -2250 down to -27850.
constexpr int kLine = 440;
constexpr int kHeadingLine = 520;
constexpr int kBodyTop = -2250;
constexpr int kBodyBottom = -27850;

class PrintDC : public ::testing::Test {
 protected:
  void SetUp() override {
    pdf_.Use(printer_);
    SetPrintDialogRunner([this](QPrinter&, bool allowSelection, bool& selection) {
      offeredSelection_ = allowSelection;
      selection = chooseSelection_;
      return acceptDialog_;
    });
  }
  void TearDown() override { SetPrintDialogRunner({}); }

  // A context that is set up and has begun its report.
  CPrintDC& Begin(const CStr& heading = "Kundenkarte") {
    dc_.emplace(printer_, surface_);
    EXPECT_TRUE(dc_->StartPrinting(false, PaperNeed::Either));
    EXPECT_TRUE(dc_->BeginReport("Bericht", heading));
    return *dc_;
  }

  std::vector<Step> TextsOnPage(int page) const {
    std::vector<Step> result;
    for (const Step& step : surface_.StepsOf(Kind::Text)) {
      if (step.page == page) result.push_back(step);
    }
    return result;
  }
  int CountText(const CStr& text, int page = 0) const {
    int count = 0;
    for (const Step& step : surface_.StepsOf(Kind::Text)) {
      if (step.text == text && (page == 0 || step.page == page)) ++count;
    }
    return count;
  }

  TestPlatform platform_;
  PdfFile pdf_;
  QPrinter printer_;
  CRecordingSurface surface_;
  std::optional<CPrintDC> dc_;
  bool acceptDialog_ = true;
  bool chooseSelection_ = false;
  bool offeredSelection_ = false;
};

CStr Cell(const char* prefix, int i) { return CStr::Format("%s %d", prefix, i); }

}  // namespace

TEST(FitColumnWidths, SpansTheBodyOrNarrowsTheWidest) {
  struct Case {
    const char* name;
    std::vector<int> widths;
    int body;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"fits: the last column takes the rest", {3000, 2000, 1000}, 18000, {3000, 2000, 13000}},
      {"exactly", {9000, 9000}, 18000, {9000, 9000}},
      {"30 mm too wide", {10000, 6000, 4000, 3000}, 20000, {7000, 6000, 4000, 3000}},
      {"50 mm too wide", {10000, 6000, 4000, 3000}, 18000, {5500, 5500, 4000, 3000}},
      {"widest not first", {3000, 10000, 4000, 6000}, 18000, {3000, 5500, 4000, 5500}},
      {"never below the narrowest", {10000, 6000, 4000, 3000}, 8000, {3000, 3000, 3000, 3000}},
      {"one column too wide", {25000}, 18000, {25000}},
      {"none", {}, 18000, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> widths = c.widths;
    CPrintDC::FitColumnWidths(widths, c.body);
    EXPECT_EQ(widths, c.expected);
  }
}

TEST_F(PrintDC, BeginsWithTheHeaderOfPageOne) {
  CPrintDC& dc = Begin();
  EXPECT_EQ(dc.GetPageRect(), (PrintRect{1500, -850, 19500, -28050}));
  EXPECT_EQ(dc.GetBodyRect(), (PrintRect{1700, kBodyTop, 19300, kBodyBottom}));
  EXPECT_EQ(dc.GetCurrentY(), kBodyTop);
  EXPECT_EQ(dc.GetPageNumber(), 1);
  EXPECT_EQ(surface_.DocName(), CStr("Bericht"));
  EXPECT_EQ(CountText("15.01.2026 10:30 / Blatt 1"), 1);
  EXPECT_EQ(CountText("Kundenkarte"), 1);
  EXPECT_TRUE(dc.IsPrintAll());
  EXPECT_FALSE(offeredSelection_);
}

TEST_F(PrintDC, AnEmptyHeadingLineLeavesTitleAndTimeOnly) {
  Begin(CStr());
  EXPECT_EQ(TextsOnPage(1).size(), 2u);
  EXPECT_EQ(dc_->GetBodyRect().top, kBodyTop);
}

TEST_F(PrintDC, TheSelectionIsOfferedAndRead) {
  chooseSelection_ = true;
  CPrintDC dc(printer_, surface_);
  ASSERT_TRUE(dc.StartPrinting(true, PaperNeed::Either));
  EXPECT_TRUE(offeredSelection_);
  EXPECT_FALSE(dc.IsPrintAll());
}

TEST_F(PrintDC, NothingIsPrintedWhenSetupEnds) {
  {
    acceptDialog_ = false;
    CPrintDC dc(printer_, surface_);
    EXPECT_FALSE(dc.StartPrinting(false, PaperNeed::Either));
    // Printing was not set up, so the report does not begin.
    EXPECT_FALSE(dc.BeginReport("Bericht", "Kopf"));
  }
  {
    acceptDialog_ = true;
    // Printable area smaller than the body and the question declined.
    CRecordingSurface small({21000, 29700}, {400, 400}, {20200, 26000});
    platform_.prompts.Script(PromptAnswer::No);
    CPrintDC dc(printer_, small);
    EXPECT_FALSE(dc.StartPrinting(false, PaperNeed::Either));
    EXPECT_FALSE(dc.BeginReport("Bericht", "Kopf"));
    EXPECT_TRUE(small.Steps().empty());
  }
  EXPECT_TRUE(surface_.Steps().empty());
}

TEST_F(PrintDC, TheEndEndsPageAndJob) {
  Begin();
  dc_.reset();
  const std::vector<Step>& steps = surface_.Steps();
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ(steps[steps.size() - 2].kind, Kind::EndPage);
  EXPECT_EQ(steps.back().kind, Kind::EndDoc);
  EXPECT_TRUE(surface_.StepsOf(Kind::AbortDoc).empty());
}

TEST_F(PrintDC, AFailedPageAbortsTheJob) {
  struct Case {
    const char* name;
    bool failEnd;
  };
  for (const Case c : {Case{"page cannot end", true}, Case{"page cannot start", false}}) {
    SCOPED_TRACE(c.name);
    CRecordingSurface surface;
    if (c.failEnd) {
      surface.FailEndPage();
    } else {
      surface.FailStartPage(2);
    }
    {
      CPrintDC dc(printer_, surface);
      ASSERT_TRUE(dc.StartPrinting(false, PaperNeed::Either));
      ASSERT_TRUE(dc.BeginReport("Bericht", "Kopf"));
      CPrintTable table(1, "Liste");
      for (int i = 0; i < 100; ++i) table.AddCell(0, Cell("Zeile", i));
      EXPECT_FALSE(dc.PrintTable(table));
      EXPECT_FALSE(dc.NewPage());
    }
    EXPECT_EQ(surface.StepsOf(Kind::AbortDoc).size(), 1u);
    EXPECT_TRUE(surface.StepsOf(Kind::EndDoc).empty());
    EXPECT_EQ(surface.PageCount(), 1);
  }
}

TEST_F(PrintDC, AReportThatCannotStartEndsNothing) {
  surface_.FailStartDoc();
  {
    CPrintDC dc(printer_, surface_);
    ASSERT_TRUE(dc.StartPrinting(false, PaperNeed::Either));
    EXPECT_FALSE(dc.BeginReport("Bericht", "Kopf"));
  }
  EXPECT_TRUE(surface_.StepsOf(Kind::EndDoc).empty());
  EXPECT_TRUE(surface_.StepsOf(Kind::AbortDoc).empty());
}

TEST_F(PrintDC, ALongTableContinuesOnTheNextPage) {
  CPrintDC& dc = Begin();
  CPrintTable table(2, "Umsätze");
  table.SetColumn(0, "Datum", kAlignLeft);
  table.SetColumn(1, "Betrag", kAlignRight);
  const int rows = 80;
  for (int i = 0; i < rows; ++i) {
    table.AddCell(0, Cell("Tag", i));
    table.AddCell(1, Cell("Euro", i));
  }
  ASSERT_TRUE(dc.PrintTable(table));
  EXPECT_EQ(surface_.PageCount(), 2);
  EXPECT_EQ(dc.GetPageNumber(), 2);

  // (25600 - 520 - 440) / 440 rows fit on the first page.
  const int firstPage = (kBodyTop - kBodyBottom - kHeadingLine - kLine) / kLine;
  EXPECT_EQ(CountText("Umsätze", 1), 1);
  EXPECT_EQ(CountText("Umsätze (Fortsetzung)", 2), 1);
  EXPECT_EQ(CountText("Umsätze (Fortsetzung)", 1), 0);
  for (int page : {1, 2}) {
    EXPECT_EQ(CountText("Datum", page), 1);
    EXPECT_EQ(CountText("Betrag", page), 1);
  }
  EXPECT_EQ(CountText(Cell("Tag", firstPage - 1), 1), 1);
  EXPECT_EQ(CountText(Cell("Tag", firstPage), 2), 1);
  EXPECT_EQ(CountText(Cell("Tag", rows - 1), 2), 1);
  EXPECT_EQ(CountText("15.01.2026 10:30 / Blatt 2", 2), 1);

  // Nothing runs past the body's bottom; the table spans the body.
  for (const Step& step : surface_.StepsOf(Kind::Text)) {
    EXPECT_GE(step.y1 + 50 - kLine, kBodyBottom) << step.text.ToUtf8();
  }
  const auto frames = surface_.StepsOf(Kind::Rectangle);
  const auto frame = std::find_if(frames.begin(), frames.end(),
                                  [](const Step& s) { return s.state.pen.width == 45; });
  ASSERT_NE(frame, frames.end());
  EXPECT_EQ(frame->x1, 1700);
  EXPECT_EQ(frame->x2, 19300);
  EXPECT_EQ(frame->y1, kBodyTop - kHeadingLine);
  EXPECT_EQ(frame->y2, kBodyTop - kHeadingLine - kLine - firstPage * kLine);
  // Right-aligned amounts end 1 mm inside the body's right edge.
  EXPECT_EQ(surface_.FindText(Cell("Euro", 0))->x1, 19300 - 100);
  EXPECT_EQ(surface_.FindText(Cell("Euro", 0))->state.align, kAlignRight);
  // 3 mm after the block.
  EXPECT_EQ(dc.GetCurrentY(), kBodyTop - kHeadingLine - kLine - (rows - firstPage) * kLine - 300);
}

TEST_F(PrintDC, AnEmptyTablePrintsNothing) {
  CPrintDC& dc = Begin();
  const std::size_t before = surface_.Steps().size();
  CPrintTable table(3, "Leer");
  ASSERT_TRUE(dc.PrintTable(table));
  EXPECT_EQ(surface_.Steps().size(), before);
  EXPECT_EQ(dc.GetCurrentY(), kBodyTop);
}

TEST_F(PrintDC, AWrappedValueRepeatsHeadingAndLabelAfterABreak) {
  CPrintDC& dc = Begin();
  CPrintSection section(kAlignLeft, "Notizen");
  section.AddRow("Name", "Hanna Müller");
  // 11 words of 10 characters fill one wrapped line of the value column.
  CStr note;
  for (int i = 0; i < 11 * 70; ++i) note += CStr::Format("Wort%06d ", i);
  section.AddRow("Notiz", note);
  section.AddRow(CStr(), "ohne Bezeichnung");
  ASSERT_TRUE(dc.PrintLabelBlock(section));
  EXPECT_EQ(surface_.PageCount(), 2);

  EXPECT_EQ(CountText("Notizen", 1), 1);
  EXPECT_EQ(CountText("Notizen (Fortsetzung)", 2), 1);
  EXPECT_EQ(CountText("Notiz", 1), 1);
  EXPECT_EQ(CountText("Notiz", 2), 1);
  EXPECT_EQ(CountText("Name"), 1);
  // Each wrapped line holds 11 words.
  const Step* first = surface_.FindText(
      "Wort000000 Wort000001 Wort000002 Wort000003 Wort000004 Wort000005 Wort000006 "
      "Wort000007 Wort000008 Wort000009 Wort000010");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->state.font, (CPrintFont{"Arial", 90, 0}));
  // Labels 1 mm inside the body; the values right of the widest label.
  const Step* label = surface_.FindText("Notiz");
  EXPECT_EQ(label->x1, 1800);
  EXPECT_EQ(label->state.font, (CPrintFont{"Arial Fett", 90, 0}));
  EXPECT_EQ(first->x1, 1700 + 5 * 135 + 200 + 100);
  EXPECT_EQ(first->y1, label->y1);
  EXPECT_NE(surface_.FindText("ohne Bezeichnung"), nullptr);
  // Every line stays above the body's bottom.
  for (const Step& step : surface_.StepsOf(Kind::Text)) {
    EXPECT_GE(step.y1 + 50 - kLine, kBodyBottom) << step.text.ToUtf8();
  }
}

TEST_F(PrintDC, RightAlignedValuesShareOneEdge) {
  CPrintDC& dc = Begin();
  CPrintSection section(kAlignRight, "Umsatz");
  section.AddRow("BZR1", "1.234,50");
  section.AddRow("BZR2", "12,00");
  ASSERT_TRUE(dc.PrintLabelBlock(section));
  const int edge = 1700 + 4 * 135 + 200 + 100 + 8 * 135;
  EXPECT_EQ(surface_.FindText("1.234,50")->x1, edge);
  EXPECT_EQ(surface_.FindText("12,00")->x1, edge);
  EXPECT_EQ(surface_.FindText("12,00")->state.align, kAlignRight);
}

TEST_F(PrintDC, ACheckGroupTakesTheLinesItsEntriesNeed) {
  CPrintDC& dc = Begin();
  CPrintTableEx table(2, "Hautbild");
  table.SetColumn(0, "Allergien");
  // Entries of 30 characters: three fit beside each other.
  for (int i = 0; i < 7; ++i) {
    table.AddCell(0, CStr::Format("Eintrag %02d mit Text und mehr.", i), i % 2 == 0 ? 1 : 0);
  }
  table.SetColumn(1, "Keine");
  ASSERT_TRUE(dc.PrintCheckTable(table));

  const auto frames = surface_.StepsOf(Kind::Rectangle);
  ASSERT_EQ(frames.size(), 2u + 1u);  // the header box, then one frame per group
  EXPECT_EQ(frames[1].y1 - frames[1].y2, 3 * kLine);
  // A group without entries prints its text alone, on one line.
  EXPECT_EQ(frames[2].y1 - frames[2].y2, kLine);
  EXPECT_EQ(CountText("Keine"), 1);

  const auto circles = surface_.StepsOf(Kind::Ellipse);
  ASSERT_EQ(circles.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    const PrintColor expected = i % 2 == 0 ? PrintColor{0, 200, 0} : kWhite;
    EXPECT_EQ(circles[i].state.brush.color, expected);
    EXPECT_EQ(circles[i].x2 - circles[i].x1, kLine - 180);
  }
  // The grid starts after the widest group text: 9 characters + 2 mm.
  const int gridX = 1700 + 9 * 135 + 200;
  const int cell = (19300 - gridX) / 3;
  EXPECT_EQ(circles[0].x1, gridX + 90);
  EXPECT_EQ(circles[1].x1, gridX + cell + 90);
  EXPECT_EQ(circles[3].x1, gridX + 90);
  EXPECT_EQ(circles[3].y1, circles[0].y1 - kLine);
  EXPECT_EQ(CountText("Hautbild"), 1);
}

TEST_F(PrintDC, ALongGroupTextGivesTheGroupItsLines) {
  CPrintDC& dc = Begin();
  CPrintTableEx table(1, "Befund");
  // The group text column is at most a third of the body: 5866 wide, so
  // 41 characters of the bold font (after the 2 mm margin) per line.
  table.SetColumn(0, "Empfindlichkeit gegen Sonne und Wärme, Rötungen nach dem Baden im Meer");
  table.AddCell(0, "ja", 1);
  ASSERT_TRUE(dc.PrintCheckTable(table));
  const auto frames = surface_.StepsOf(Kind::Rectangle);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1].y1 - frames[1].y2, 2 * kLine);
}

TEST_F(PrintDC, CheckGroupsThatDoNotFitGoToTheNextPage) {
  CPrintDC& dc = Begin();
  CPrintTableEx table(15, "Merkmale");
  // 20 entries, four beside each other: five lines per group.
  const int entries = 20;
  for (int g = 0; g < 15; ++g) {
    table.SetColumn(g, Cell("Gruppe", g));
    for (int i = 0; i < entries; ++i) {
      table.AddCell(g, CStr::Format("Merkmal %d mit langem Text", i % 10), 0);
    }
  }
  ASSERT_TRUE(dc.PrintCheckTable(table));
  ASSERT_EQ(surface_.PageCount(), 2);
  EXPECT_EQ(CountText("Merkmale", 1), 1);
  EXPECT_EQ(CountText("Merkmale (Fortsetzung)", 2), 1);
  // (25600 - 520) / (5 × 440) groups fit on the first page; none is split.
  const auto circles = surface_.StepsOf(Kind::Ellipse);
  ASSERT_EQ(circles.size(), 15u * entries);
  for (int g = 0; g < 15; ++g) {
    SCOPED_TRACE(g);
    const int page = g < 11 ? 1 : 2;
    EXPECT_EQ(surface_.FindText(Cell("Gruppe", g))->page, page);
    EXPECT_EQ(circles[g * entries].page, page);
    EXPECT_EQ(circles[g * entries + entries - 1].page, page);
  }
  for (const Step& circle : circles) EXPECT_GE(circle.y2 - 90, kBodyBottom);
}
