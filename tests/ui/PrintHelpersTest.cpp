#include "ui/PrintHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/TestPlatform.h"
#include "records/Rounding.h"
#include "ui/AppPrinter.h"
#include "ui/CRecordingSurface.h"

namespace {

using Kind = CRecordingSurface::Kind;

const CStr kOutsideQuestion(
    "Einige Teile des Ausdrucks liegen ausserhalb des bedruckbaren Bereichs.\n"
    "Möchten Sie den Druckvorgang trotzdem fortsetzen?");

}  // namespace

TEST(CheckPrintableArea, PlacesTheBodyOnThePaper) {
  struct Case {
    const char* name;
    PrintSize paper;
    PrintPoint offset;
    PrintSize printable;
    PrintRect expected;
  };
  const Case cases[] = {
      // 19 mm from the left edge, centred in height: 15 mm and 8.5 mm into
      // the printable area.
      {"A4 portrait", {21000, 29700}, {400, 400}, {20200, 28900}, {1500, -850, 19500, -28050}},
      // Centred in width, 19 mm from the top.
      {"A4 landscape", {29700, 21000}, {400, 400}, {28900, 20200}, {850, -1500, 28050, -19500}},
      // No unprintable margin at all.
      {"A4 full sheet", {21000, 29700}, {0, 0}, {21000, 29700}, {1900, -1250, 19900, -28450}},
      // An unprintable margin wider than 19 mm: the body stays inside the
      // printable area instead of starting left of it.
      {"wide margin", {21000, 29700}, {2500, 1500}, {18000, 27700}, {0, 0, 18000, -27200}},
      // Room to spare only on the right: the body keeps its 19 mm.
      {"narrow right", {21000, 29700}, {400, 400}, {18100, 28900}, {100, -850, 18100, -28050}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestPlatform platform;
    const CRecordingSurface surface(c.paper, c.offset, c.printable);
    PrintRect page;
    EXPECT_TRUE(CheckPrintableArea(surface, page));
    EXPECT_EQ(page, c.expected);
    EXPECT_TRUE(platform.prompts.Boxes().empty());
  }
}

TEST(CheckPrintableArea, AsksWhenTheBodyDoesNotFit) {
  // Letter paper is wide enough but its printable height is below 272 mm.
  const CRecordingSurface letter({21590, 27940}, {635, 635}, {20320, 26670});
  {
    TestPlatform platform;
    platform.prompts.Script(PromptAnswer::Yes);
    PrintRect page;
    ASSERT_TRUE(CheckPrintableArea(letter, page));
    ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
    EXPECT_EQ(platform.prompts.Boxes()[0].text, kOutsideQuestion);
    EXPECT_EQ(platform.prompts.Boxes()[0].caption, CStr("Fehler beim Drucken ..."));
    EXPECT_EQ(platform.prompts.Boxes()[0].buttons, PromptButtons::YesNo);
    // Pushed to the printable area's top where it does not fit.
    EXPECT_EQ(page, (PrintRect{1265, 0, 19265, -27200}));
  }
  {
    TestPlatform platform;
    platform.prompts.Script(PromptAnswer::No);
    PrintRect page{1, 2, 3, 4};
    EXPECT_FALSE(CheckPrintableArea(letter, page));
    EXPECT_EQ(page, (PrintRect{1, 2, 3, 4}));
  }
}

TEST(PrintPageHeader, DrawsTheBoxTitleTimeAndHeadingLines) {
  TestPlatform platform;
  SetPrintTitle("PELK - Kontura");
  CRecordingSurface surface;
  const PrintRect page{1500, -850, 19500, -28050};
  // Recording metrics: "Arial" 9 pt is 360 high, "Arial Fett" 11 pt 440.
  const PrintRect body = PrintPageHeader(surface, page, 2, 3, "Kundenliste", "Zeitraum");
  EXPECT_EQ(body, (PrintRect{1700, -850 - 1560 - 200, 19300, -27850}));
  EXPECT_EQ(GetHeaderBodyRect(surface, page, true), body);
  EXPECT_EQ(GetHeaderBodyRect(surface, page, false).top, -850 - 1200 - 200);

  const auto boxes = surface.StepsOf(Kind::Rectangle);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].x1, 1500);
  EXPECT_EQ(boxes[0].y1, -850);
  EXPECT_EQ(boxes[0].x2, 19500);
  EXPECT_EQ(boxes[0].y2, body.top + 200);
  EXPECT_EQ(boxes[0].state.pen, (PrintPen{60, {0, 150, 150}, true}));
  EXPECT_EQ(boxes[0].state.brush, (PrintBrush{{170, 255, 255}, false}));
  const auto lines = surface.StepsOf(Kind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].y1, -28050);

  const auto* title = surface.FindText("PELK - Kontura");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->state.font, (CPrintFont{"Arial Fett", 110, 0}));
  EXPECT_EQ(title->x1, 1700);
  EXPECT_EQ(title->y1, -850 - 100);
  const auto* time = surface.FindText("15.01.2026 10:30 / Blatt 2 von 3");
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->state.align, kAlignRight);
  EXPECT_EQ(time->x1, 19300);
  EXPECT_EQ(time->y1, -1050);
  const auto* first = surface.FindText("Kundenliste");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->y1, -1050 - 440 - 100);
  const auto* second = surface.FindText("Zeitraum");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->y1, -1050 - 440 - 360 - 100);
  // The surface's own state is back.
  EXPECT_EQ(surface.GetState().font, CPrintFont());
  SetPrintTitle(CStr());
}

TEST(PrintPageHeader, WithoutPageCountOrHeadingLines) {
  TestPlatform platform;
  CRecordingSurface surface;
  const PrintRect page{1500, -850, 19500, -28050};
  const PrintRect body = PrintPageHeader(surface, page, 2, -1, CStr(), CStr());
  EXPECT_EQ(body.top, -850 - 1200 - 200);
  EXPECT_NE(surface.FindText("15.01.2026 10:30 / Blatt 2"), nullptr);
  // The title (empty here) and the time only.
  EXPECT_EQ(surface.StepsOf(Kind::Text).size(), 2u);
}

TEST(PrintPageHeader, ShortensLongHeadingsToTheBody) {
  TestPlatform platform;
  CRecordingSurface surface;
  const PrintRect page{0, 0, 3000, -27200};
  const CStr longLine("Eine Überschrift, die viel zu lang für den Kopf ist");
  PrintPageHeader(surface, page, 1, 1, longLine, CStr());
  const auto texts = surface.StepsOf(Kind::Text);
  ASSERT_EQ(texts.size(), 3u);
  const CStr& shown = texts[2].text;
  EXPECT_EQ(shown.Right(3), CStr("..."));
  EXPECT_LE(shown.GetLength() * 135, 2600);
}

TEST(DrawCell, PlacesOneOrTwoLines) {
  struct Case {
    const char* name;
    int align;
    const char* text;
    bool shorten;
    int textX;
    std::vector<std::pair<const char*, int>> lines;  // text, top
  };
  // Cell (10, 20) 100 × 40 with line height 12; the recording font of size
  // 10 is 15 per character.
  const Case cases[] = {
      {"one line left", kAlignLeft, "Name", false, 14, {{"Name", 34}}},
      {"one line right", kAlignRight, "Name", false, 107, {{"Name", 34}}},
      {"one line centred", kAlignCenter, "Name", false, 60, {{"Name", 34}}},
      {"other alignment", 24, "Name", false, 10, {{"Name", 34}}},
      {"empty first part", kAlignCenter, "\nZeile", false, 60, {{"Zeile", 34}}},
      {"two lines", kAlignLeft, "Kunden\nNummer", false, 14, {{"Kunden", 29}, {"Nummer", 39}}},
      {"shortened", kAlignLeft, "Kundennummer", true, 14, {{"Kun...", 34}}},
      {"not shortened", kAlignLeft, "Kundennummer", false, 14, {{"Kundennummer", 34}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRecordingSurface surface;
    surface.SelectFont(CPrintFont{"Arial", 10, 0});
    DrawCell(surface, 10, 20, 100, 40, c.align, c.text, 12, c.shorten);
    const auto texts = surface.StepsOf(Kind::Text);
    ASSERT_EQ(texts.size(), c.lines.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].text, CStr(c.lines[i].first));
      EXPECT_EQ(texts[i].x1, c.textX);
      EXPECT_EQ(texts[i].y1, c.lines[i].second);
      EXPECT_EQ(texts[i].state.align, c.align);
    }
  }
}

TEST(DrawCell, DrawsARaisedTealCell) {
  CRecordingSurface surface;
  DrawCell(surface, 10, 20, 100, 40, kAlignLeft, CStr(), 12, false);
  const auto cells = surface.StepsOf(Kind::Rectangle);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].state.brush, (PrintBrush{{40, 200, 200}, false}));
  EXPECT_EQ((PrintRect{cells[0].x1, cells[0].y1, cells[0].x2, cells[0].y2}),
            (PrintRect{10, 20, 110, 60}));
  const auto edges = surface.StepsOf(Kind::Fill);
  ASSERT_EQ(edges.size(), 4u);
  EXPECT_EQ(edges[0].fill, (PrintColor{90, 250, 250}));  // top
  EXPECT_EQ(edges[1].fill, (PrintColor{90, 250, 250}));  // left
  EXPECT_EQ(edges[2].fill, (PrintColor{0, 150, 150}));   // right
  EXPECT_EQ(edges[3].fill, (PrintColor{0, 150, 150}));   // bottom
  EXPECT_TRUE(surface.StepsOf(Kind::Text).empty());
  EXPECT_EQ(surface.GetState().brush, PrintBrush());
}

TEST(CalcAxisScale, StepsAndMaximum) {
  struct Case {
    double maximum;
    int major;
    int minor;
    double newMaximum;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {1234.5, 100, 20, 1260},
      {87, 10, 2, 90},
      {0, 5, 1, 5},
      {9, 5, 1, 11},
      {250, 25, 5, 260},
      {999999, 100000, 20000, 1020000},
      // Out of range: clamped, never overflowing.
      {-40, 5, 1, 5},
      {nan, 5, 1, 5},
      {kIncreaseMarker, 250000000, 50000000, 2100000000},
      {std::numeric_limits<double>::infinity(), 250000000, 50000000, 2100000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maximum);
    double maximum = c.maximum;
    int major = -1;
    int minor = -1;
    CalcAxisScale(maximum, major, minor);
    EXPECT_EQ(major, c.major);
    EXPECT_EQ(minor, c.minor);
    EXPECT_DOUBLE_EQ(maximum, c.newMaximum);
  }
}

TEST(CalcAxisScale, TableOfRanges) {
  // For every maximum the scale covers it with at least one minor step to
  // spare, and the major step is a whole number of minor steps.
  for (double maximum = 0.5; maximum < 2e9; maximum = maximum * 1.37 + 1) {
    SCOPED_TRACE(maximum);
    double scaled = maximum;
    int major = 0;
    int minor = 0;
    CalcAxisScale(scaled, major, minor);
    EXPECT_GE(major, 5);
    EXPECT_EQ(minor, major / 5);
    EXPECT_EQ(major % minor, 0);
    EXPECT_GT(scaled, maximum);
    EXPECT_GE(scaled, major);
    EXPECT_EQ(std::fmod(scaled, minor), 0.0);
    EXPECT_LE(major, std::max(maximum, 5.0));
  }
}

TEST(CreatePrintFont, GivesTheLineHeightAndKeepsTheFont) {
  CRecordingSurface surface;
  const CPrintFont current{"Arial", 120, 0};
  surface.SelectFont(current);
  CPrintFont font;
  EXPECT_EQ(CreatePrintFont(surface, font, 90, "Arial Fett"), 360);
  EXPECT_EQ(font, (CPrintFont{"Arial Fett", 90, 0}));
  EXPECT_EQ(surface.GetState().font, current);
}

TEST(EndPageOrAbort, AbortsTheJobWhenThePageCannotEnd) {
  CRecordingSurface surface;
  ASSERT_TRUE(StartPrintDoc(surface, "Liste"));
  ASSERT_TRUE(StartPrintPage(surface));
  EXPECT_TRUE(EndPageOrAbort(surface));
  EXPECT_TRUE(surface.StepsOf(Kind::AbortDoc).empty());
  surface.FailEndPage();
  ASSERT_TRUE(StartPrintPage(surface));
  EXPECT_FALSE(EndPageOrAbort(surface));
  EXPECT_EQ(surface.StepsOf(Kind::AbortDoc).size(), 1u);
}
