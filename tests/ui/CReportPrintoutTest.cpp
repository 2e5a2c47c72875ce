#include "ui/CReportPrintout.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <vector>

#include "PdfFile.h"
#include "PdfReadBack.h"
#include "platform/TestPlatform.h"
#include "ui/AppPrinter.h"
#include "ui/CPrintDC.h"
#include "ui/CPrintSection.h"
#include "ui/CPrintTable.h"
#include "ui/CRecordingSurface.h"
#include "ui/PrintJob.h"

namespace {

using Kind = CRecordingSurface::Kind;
using Step = CRecordingSurface::Step;

// A label block and a table of 150 rows: three pages on A4.
bool WriteReport(CPrintDC& dc) {
  CPrintSection section(kAlignLeft, "Kunde");
  section.AddRow("Name:", "Müller-Lüdenscheidt");
  if (!dc.PrintLabelBlock(section)) return false;
  CPrintTable table(2, "Umsätze");
  table.SetColumn(0, "Datum", kAlignLeft);
  table.SetColumn(1, "Betrag", kAlignRight);
  for (int i = 1; i <= 150; ++i) {
    table.AddCell(0, CStr::Format("Tag %d", i));
    table.AddCell(1, CStr::Format("Euro %d", i));
  }
  return dc.PrintTable(table);
}

// What a page shows, in drawing order, wherever it was recorded.
struct Drawn {
  Kind kind;
  int x;
  int y;
  CStr text;
  bool operator==(const Drawn&) const = default;
};

std::vector<Drawn> DrawnOn(const CRecordingSurface& surface, int page) {
  std::vector<Drawn> result;
  for (const Step& step : surface.Steps()) {
    if (step.page == page && step.kind <= Kind::Fill) {
      result.push_back({step.kind, step.x1, step.y1, step.text});
    }
  }
  return result;
}

}  // namespace

// Each page asked of the report is drawn as the context draws it in one
// run from the first page to the last; the count comes from a run that
// draws nothing.
TEST(CReportPrintout, EachPageIsDrawnAsTheWholeRunDrawsIt) {
  TestPlatform platform;
  CRecordingSurface whole;
  {
    CPrintDC dc(GetAppPrinter(), whole);
    PrintRect page;
    ASSERT_TRUE(CheckPrintableArea(whole, page));
    dc.UsePage(page, true);
    ASSERT_TRUE(dc.BeginReport("Kundenkarte", "Zeitraum"));
    ASSERT_TRUE(WriteReport(dc));
  }
  ASSERT_EQ(whole.PageCount(), 3);

  CReportPrintout report("Kundenkarte", "Zeitraum", WriteReport);
  CRecordingSurface counting;
  ASSERT_TRUE(report.Begin(counting));
  EXPECT_EQ(report.GetPageCount(), 3);
  EXPECT_TRUE(counting.Steps().empty());
  EXPECT_EQ(report.GetDocName(), CStr("Kundenkarte"));

  for (const int page : {3, 1, 2}) {
    SCOPED_TRACE(page);
    CRecordingSurface single;
    ASSERT_TRUE(single.StartDoc("Kundenkarte") && single.StartPage());
    report.PrintPage(single, page);
    EXPECT_EQ(single.PageCount(), 1);
    EXPECT_FALSE(DrawnOn(single, 1).empty());
    EXPECT_EQ(DrawnOn(single, 1), DrawnOn(whole, page));
  }
  ReleaseAppPrinter();
}

// Through the print job, the report prints every page to the PDF file.
TEST(CReportPrintout, PrintsEveryPageThroughThePrintJob) {
  TestPlatform platform;
  const PdfFile pdf("karte.pdf");
  QPrinter printer(QPrinter::HighResolution);
  pdf.Use(printer);
  CReportPrintout report("Kundenkarte", "Zeitraum", WriteReport);
  ASSERT_EQ(PrintWithStatus(printer, report, nullptr), PrintResult::Printed);
  EXPECT_EQ(pdf.Info().pages, 3);
  const QStringList pages = pdf.Pages();
  ASSERT_GE(pages.size(), 3);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Müller-Lüdenscheidt")));
  EXPECT_TRUE(pages[2].contains(QStringLiteral("Umsätze (Fortsetzung)")));
  EXPECT_TRUE(pages[2].contains(QStringLiteral("Euro 150")));
  ReleaseAppPrinter();
}
