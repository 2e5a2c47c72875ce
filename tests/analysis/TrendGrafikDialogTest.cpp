#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QImage>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>
#include <vector>

#include "AppPdfPrinter.h"
#include "ModalDriver.h"
#include "PdfReadBack.h"
#include "analysis/CPerformanceRow.h"
#include "analysis/CTrendChart.h"
#include "analysis/CTrendChartPrintout.h"
#include "analysis/CTrendGrafikDialog.h"
#include "platform/TestPlatform.h"
#include "records/CDatum.h"
#include "ui/AppPrinter.h"
#include "ui/CRecordingSurface.h"
#include "ui/RequiredChild.h"

namespace {

using Dialog = CTrendGrafikDialog;
using Kind = CRecordingSurface::Kind;
using Step = CRecordingSurface::Step;

// Monthly rows from January 2009, given in reverse order: month i has i + 1
// positions and, from month 50 on, no customers.
std::vector<CPerformanceRow> Months(int count) {
  std::vector<CPerformanceRow> rows;
  for (int i = count - 1; i >= 0; --i) {
    CPerformanceRow row;
    row.from = CDatum(2009 + i / 12, 1 + i % 12, 1);
    row.positions = i + 1;
    row.customers = i < 50 ? 2 : 0;
    rows.push_back(row);
  }
  return rows;
}

class TrendGrafikTest : public ::testing::Test {
 protected:
  TestPlatform platform;

  static QScrollBar* Bar(Dialog* d) { return RequiredChild<QScrollBar>(d, "monthScrollBar"); }
  static QTabBar* Tabs(Dialog* d) { return RequiredChild<QTabBar>(d, "seriesTabs"); }
  static void Wheel(QWidget* target, int delta) {
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
  }
};

CRecordingSurface LandscapeSurface() {
  return CRecordingSurface({29700, 21000}, {400, 400}, {28900, 20200});
}

}  // namespace

// A hundred months open on months 41 to 100 of the stored tab; the scroll
// bar runs over 0..40 with pages of 12, its page steps move three months,
// its lines and the wheel one; closing stores the tab.
TEST_F(TrendGrafikTest, OpensOnTheNewestMonthsAndScrolls) {
  platform.profile.WriteInt("TrendDlg", "AktSheet", 1);
  Dialog dialog(Months(100));
  RunWith(dialog, [](Dialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Trendgrafiken der Performance Indikatoren ..."));
    EXPECT_EQ(Tabs(d)->count(), 8);
    EXPECT_EQ(Tabs(d)->tabText(6), QStringLiteral("Mittlerer Terminumsatz [€]"));
    EXPECT_EQ(d->GetTab(), 1);
    EXPECT_EQ(d->GetFirst(), 40);
    EXPECT_EQ(d->GetChart()->GetSeries(), &d->GetSeries(1));
    EXPECT_EQ(d->GetSeries(0).GetAt(0).label.ToUtf8(), "Jän. 2009");
    EXPECT_TRUE(Bar(d)->isEnabled());
    EXPECT_EQ(Bar(d)->maximum(), 40);
    EXPECT_EQ(Bar(d)->pageStep(), 12);

    struct Case {
      QAbstractSlider::SliderAction action;
      int first;
    };
    const Case cases[] = {{QAbstractSlider::SliderPageStepSub, 37},
                          {QAbstractSlider::SliderSingleStepSub, 36},
                          {QAbstractSlider::SliderPageStepAdd, 39},
                          {QAbstractSlider::SliderPageStepAdd, 40},
                          {QAbstractSlider::SliderToMinimum, 0},
                          {QAbstractSlider::SliderSingleStepSub, 0},
                          {QAbstractSlider::SliderSingleStepAdd, 1}};
    for (const Case& c : cases) {
      Bar(d)->triggerAction(c.action);
      EXPECT_EQ(d->GetFirst(), c.first) << c.action;
      EXPECT_EQ(Bar(d)->value(), c.first) << c.action;
      EXPECT_EQ(d->GetChart()->GetFirst(), c.first) << c.action;
    }
    Wheel(d->GetChart(), -120);  // towards the user: on
    EXPECT_EQ(d->GetFirst(), 2);
    Wheel(d->GetChart(), 120);
    Wheel(d->GetChart(), 120);
    EXPECT_EQ(d->GetFirst(), 0);
    Tabs(d)->setCurrentIndex(7);
    EXPECT_EQ(d->GetChart()->GetSeries(), &d->GetSeries(7));
    EXPECT_EQ(d->GetFirst(), 0);
    d->CancelButton()->click();
  });
  EXPECT_EQ(platform.profile.GetInt("TrendDlg", "AktSheet", -1), 7);
}

// Fewer than sixty months: no scrolling, the chart starts at the first
// month; a stored tab out of range opens the first.
TEST_F(TrendGrafikTest, FewMonthsDisableTheScrollBar) {
  platform.profile.WriteInt("TrendDlg", "AktSheet", 8);
  Dialog dialog(Months(20));
  RunWith(dialog, [](Dialog* d) {
    EXPECT_EQ(d->GetTab(), 0);
    EXPECT_EQ(d->GetFirst(), 0);
    EXPECT_FALSE(Bar(d)->isEnabled());
  });
}

// The screen: the bar of the largest value reaches the top of the plot in
// blue, columns without a month are grey without tips, the plot has a black
// frame and the average runs as a thick black line through the column
// middles.
TEST_F(TrendGrafikTest, PaintsBarsEmptyColumnsFrameAndAverage) {
  Dialog dialog(Months(20));
  RunWith(dialog, [](Dialog* d) {
    CTrendChart* chart = d->GetChart();
    const QImage image = chart->grab().toImage();
    ASSERT_TRUE(chart->GetLastLayout().has_value());
    const CTrendChartLayout& layout = *chart->GetLastLayout();
    const PrintRect& frame = layout.GetFrame();
    const int w = layout.GetColumnWidth();
    const auto& columns = layout.GetColumns();
    // The largest value, 20, under its axis maximum: blue from its top down,
    // grey above it.
    const double maximum = d->GetSeries(0).GetAxisMaximum();
    const int top = frame.bottom - static_cast<int>(20.0 * (frame.bottom - frame.top) / maximum);
    EXPECT_EQ(columns[19].barTop, top);
    EXPECT_EQ(image.pixelColor(columns[19].x + 2, top + 2), QColor(100, 100, 255));
    EXPECT_EQ(image.pixelColor(columns[19].x + 2, frame.bottom - 2), QColor(100, 100, 255));
    EXPECT_EQ(image.pixelColor(columns[19].x + 2, frame.top + 2), QColor(200, 200, 200));
    EXPECT_EQ(image.pixelColor(columns[30].x + 2, frame.bottom - 2), QColor(200, 200, 200));
    EXPECT_EQ(image.pixelColor(frame.left, (frame.top + frame.bottom) / 2), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(frame.right, (frame.top + frame.bottom) / 2), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(columns[15].x + w / 2, columns[15].averageY), QColor(0, 0, 0));
    EXPECT_EQ(layout.GetTools().size(), 20u);
    EXPECT_EQ(layout.ToolTextAt(columns[2].x + 1, frame.bottom - 1).ToUtf8(),
              "Datenpunkt \"Mär. 2009\" - Wert 3,00");
    EXPECT_TRUE(layout.ToolTextAt(columns[25].x + 1, frame.bottom - 1).IsEmpty());
  });
}

// Values below 0 draw no bar under the plot, and the average stays in it.
TEST_F(TrendGrafikTest, NegativeValuesStayInThePlot) {
  CTrendSeries series;
  CPerformanceRow row;
  row.from = CDatum(2010, 1, 1);
  series.AddPoint(-500, row);
  series.AddPoint(10, row);
  series.ComputeScale();
  CTrendChartLayout layout = CTrendChartLayout::ForScreen(900, 440, 6);
  layout.Compute(series, 0);
  const auto& columns = layout.GetColumns();
  EXPECT_EQ(columns[0].barTop, layout.GetFrame().bottom);
  EXPECT_EQ(columns[1].averageY, layout.GetFrame().bottom);  // (-500 + 10) / 2
  EXPECT_EQ(layout.GetColumnWidth(), (900 - 14 * 6) / 60);
  EXPECT_EQ(CTrendChartLayout::ForScreen(50, 440, 6).GetColumnWidth(), 1);
}

// On paper the sixty visible months: bars with the thin pen, labels upwards
// and right-aligned 2.5 mm below the plot, the average with the 0.8-mm pen,
// the frame with 0.35 mm, dotted grid lines.
TEST_F(TrendGrafikTest, PrintsTheVisibleMonths) {
  Dialog dialog(Months(100));
  const CTrendSeries& series = dialog.GetSeries(0);
  CTrendChartPrintout printout("Trend", series, 40);
  CRecordingSurface surface = LandscapeSurface();
  ASSERT_TRUE(printout.Begin(surface));
  ASSERT_TRUE(surface.StartDoc("Trend") && surface.StartPage());
  printout.PrintPage(surface, 1);

  std::vector<Step> bars;
  std::vector<Step> frames;
  for (const Step& step : surface.StepsOf(Kind::Rectangle)) {
    if (step.state.pen.width == 25) bars.push_back(step);
    if (step.state.pen.width == 35) frames.push_back(step);
  }
  ASSERT_EQ(bars.size(), 60u);
  ASSERT_EQ(frames.size(), 1u);
  const int left = frames[0].x1;
  const int bottom = frames[0].y2;
  const int w = (frames[0].x2 - left) / 60;
  EXPECT_GT(bars[59].y1, bars[0].y1);  // month 100 above month 41
  EXPECT_LE(bars[59].y1, frames[0].y1);
  EXPECT_EQ(bars[0].y2, bottom - 1);
  const int h = 360;  // the recording surface's 9-pt line
  for (int k = 0; k < 60; k += 59) {
    const Step* label = surface.FindText(series.GetAt(40 + k).label);
    ASSERT_NE(label, nullptr) << k;
    EXPECT_EQ(label->state.font.angle, 900);
    EXPECT_EQ(label->state.align, kAlignRight);
    EXPECT_EQ(label->x1, left + k * w + (w - h) / 2);
    EXPECT_EQ(label->y1, bottom - 250);
  }
  EXPECT_EQ(surface.FindText(series.GetAt(39).label), nullptr);
  const std::vector<Step> lines = surface.StepsOf(Kind::Polyline);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].state.pen.width, 80);
  EXPECT_EQ(lines[0].points.size(), 60u);
  EXPECT_EQ(lines[0].points[0].x, left + w / 2);
  bool dotted = false;
  for (const Step& step : surface.StepsOf(Kind::Line)) dotted |= step.state.pen.dotted;
  EXPECT_TRUE(dotted);
}

// "Daten drucken" prints the current indicator on one landscape page under
// its title.
TEST_F(TrendGrafikTest, PrintsOneLandscapePage) {
  AppPdfPrinter pdf("trend.pdf", [](QPrinter&, bool allowSelection, bool&) {
    EXPECT_FALSE(allowSelection);
    return true;
  });
  const QString path = pdf.Path();
  Dialog dialog(Months(100));
  RunWith(dialog, [](Dialog* d) {
    Tabs(d)->setCurrentIndex(2);
    RequiredChild<QPushButton>(d, "printButton")->click();
  });
  const PdfFacts facts = PdfInfo(path);
  EXPECT_EQ(facts.pages, 1);
  EXPECT_NEAR(facts.widthPt, 841.9, 1.0);
  // The upward labels come out as their two words, one a line.
  const QString text = PdfRawText(path).simplified();
  EXPECT_TRUE(text.contains(
      QStringLiteral("Trendgrafik für Performance Indikator \"Umsatz [€]\"")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Apr. 2017")));
  EXPECT_TRUE(text.contains(QStringLiteral("Mai. 2012")));
  EXPECT_FALSE(text.contains(QStringLiteral("Apr. 2012")));
}
