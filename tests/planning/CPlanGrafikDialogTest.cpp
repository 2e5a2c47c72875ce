#include "planning/CPlanGrafikDialog.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>

#include "AppPdfPrinter.h"
#include "DocumentFixture.h"
#include "ModalDriver.h"
#include "PdfReadBack.h"
#include "PlanTestData.h"
#include "desktop/QtText.h"
#include "lists/CommandTable.h"
#include "planning/CPlanChart.h"
#include "planning/CPlanChartPrintout.h"
#include "planning/RegisterPlanning.h"
#include "platform/TestPlatform.h"
#include "ui/AppPrinter.h"
#include "ui/CRecordingSurface.h"
#include "ui/RequiredChild.h"

using plan_test::AddPlan;
using plan_test::PlanMonths;
using plan_test::RisingUmsatz;

namespace {

using Kind = CRecordingSurface::Kind;
using Step = CRecordingSurface::Step;

// The test clock stands at 15 January 2026.
class PlanGrafikTest : public ::testing::Test {
 protected:
  TestPlatform platform;
  CDatabaseSet set;

  static QScrollBar* Bar(CPlanGrafikDialog* d) {
    return RequiredChild<QScrollBar>(d, "monthScrollBar");
  }
  static QTabBar* Tabs(CPlanGrafikDialog* d) {
    return RequiredChild<QTabBar>(d, "seriesTabs");
  }
  static QColor Pixel(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }
};

}  // namespace

TEST(PlanChartScroll, MovesAndClamps) {
  struct Case {
    int code;
    int first;
    int thumb;
    int expected;
  };
  using D = CPlanGrafikDialog;
  constexpr int kLast = 18;
  const Case cases[] = {
      {D::kLineRight, 5, 0, 6},      {D::kLineLeft, 5, 0, 4},
      {D::kPageRight, 5, 0, 8},      {D::kPageLeft, 5, 0, 2},
      {D::kLeft, 5, 0, 0},           {D::kRight, 5, 0, kLast},
      {D::kThumbTrack, 5, 11, 11},   {D::kThumbPosition, 5, 11, 5},
      {D::kEndScroll, 5, 11, 5},     {D::kLineLeft, 0, 0, 0},
      {D::kPageLeft, 1, 0, 0},       {D::kPageRight, 17, 0, kLast},
      {D::kLineRight, kLast, 0, kLast}, {D::kThumbTrack, 5, 40, kLast},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(D::ScrollTarget(c.code, c.first, kLast, c.thumb), c.expected)
        << "code " << c.code << " from " << c.first;
  }
  // Twelve months or fewer do not scroll at all.
  EXPECT_EQ(D::ScrollTarget(D::kRight, 0, 0, 0), 0);
  EXPECT_EQ(D::ScrollTarget(D::kThumbTrack, 0, 0, 7), 0);
}

// A plan of 24 months from June 2024 is in its 20th month: the charts show
// months 9 to 20 and scroll over 0..12 by month, by three months a page and
// by the wheel; switching tabs keeps the months.
TEST_F(PlanGrafikTest, OpensOnTheTwelveMonthsEndingToday) {
  AddPlan(set, PlanMonths("Andere", 2025, 1, 3, CZielPlan::kCurrent));
  AddPlan(set, PlanMonths("Wachstum", 2024, 6, 24, CZielPlan::kCurrent, RisingUmsatz));
  CPlanGrafikDialog dialog(set, "Wachstum", 2);
  RunWith(dialog, [](CPlanGrafikDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Planungsgrafiken für Zielplan \"Wachstum\""));
    ASSERT_EQ(Tabs(d)->count(), 4);
    EXPECT_EQ(Tabs(d)->tabText(0), QStringLiteral("Umsatzplanung [€]"));
    EXPECT_EQ(Tabs(d)->tabText(3), QStringLiteral("Geschäftspartnerplanung"));
    EXPECT_EQ(Tabs(d)->currentIndex(), 2);
    EXPECT_EQ(d->GetSeries(0).GetCount(), 24);
    EXPECT_EQ(d->GetSeries(0).GetAt(8).Label, CStr("Feb. 2025"));
    EXPECT_EQ(d->GetFirstMonth(), 8);
    EXPECT_EQ(d->GetChart()->GetFirstMonth(), 8);
    EXPECT_EQ(Bar(d)->minimum(), 0);
    EXPECT_EQ(Bar(d)->maximum(), 12);
    EXPECT_EQ(Bar(d)->pageStep(), 12);
    EXPECT_EQ(Bar(d)->value(), 8);
    EXPECT_TRUE(Bar(d)->isEnabled());

    Tabs(d)->setCurrentIndex(0);
    EXPECT_EQ(d->GetChart()->GetSeries(), &d->GetSeries(0));
    EXPECT_EQ(d->GetFirstMonth(), 8);

    Bar(d)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(d->GetFirstMonth(), 9);
    Bar(d)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(d->GetFirstMonth(), 12);
    EXPECT_EQ(Bar(d)->value(), 12);
    Bar(d)->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(d->GetFirstMonth(), 9);
    Bar(d)->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(d->GetFirstMonth(), 0);

    QWheelEvent towardsUser(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(d->GetChart(), &towardsUser);
    EXPECT_EQ(d->GetFirstMonth(), 1);
    d->OnMouseWheel(120);
    d->OnMouseWheel(120);
    EXPECT_EQ(d->GetFirstMonth(), 0);
    EXPECT_EQ(d->GetChart()->GetFirstMonth(), 0);

    // Enter closes nothing, whichever button has the focus.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(d->CancelButton(), &enter);
    EXPECT_TRUE(d->isVisible());
  });
}

// Expired plans start with their last twelve months, future ones with the
// first; twelve months or fewer leave the scroll bar disabled.
TEST_F(PlanGrafikTest, StartsByStatusAndScrollsOnlyLongPlans) {
  struct Case {
    const char* name;
    int year;
    int months;
    int status;
    int first;
    int last;
  };
  const Case cases[] = {
      {"Kurz", 2024, 8, CZielPlan::kExpired, 0, 0},
      {"Lang", 2022, 30, CZielPlan::kExpired, 18, 18},
      {"Zukunft", 2027, 30, CZielPlan::kFuture, 0, 18},
      {"Jahr", 2026, 12, CZielPlan::kCurrent, 0, 0},
      {"Fehlt", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    if (c.months > 0) AddPlan(set, PlanMonths(c.name, c.year, 1, c.months, c.status));
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPlanGrafikDialog dialog(set, c.name, 0);
    RunWith(dialog, [&c](CPlanGrafikDialog* d) {
      EXPECT_EQ(d->GetSeries(0).GetCount(), c.months);
      EXPECT_EQ(d->GetFirstMonth(), c.first);
      EXPECT_EQ(Bar(d)->maximum(), c.last);
      EXPECT_EQ(Bar(d)->isEnabled(), c.last > 0);
    });
  }
}

// A damaged file's run shorter or longer than the period: the charts read
// only the run, and never more months than the period has.
TEST_F(PlanGrafikTest, ReadsNoMonthOutsideThePlansRun) {
  std::vector<CZielPlan> shortRun = PlanMonths("Alpha", 2025, 1, 6, CZielPlan::kCurrent);
  shortRun.resize(2);
  AddPlan(set, shortRun);
  std::vector<CZielPlan> longRun = PlanMonths("Beta", 2025, 1, 5, CZielPlan::kCurrent);
  for (CZielPlan& month : longRun) {
    month.SetZeitraum(CDateWindow(CDatum(2025, 1, 1), CDatum(2025, 3, 31, 23, 59, 59)));
  }
  AddPlan(set, longRun);
  AddPlan(set, PlanMonths("Gamma", 2025, 1, 4, CZielPlan::kCurrent));
  for (const auto& [name, count] : {std::pair{"Alpha", 2}, {"BETA", 3}, {"Gamma", 4}}) {
    CPlanGrafikDialog dialog(set, name, 0);
    EXPECT_EQ(dialog.GetSeries(3).GetCount(), count) << name;
  }
}

// The grey plan bar fills the column's left quarter up to the plan value,
// the blue actual bar the right three quarters up to the actual value, and
// the grey background fills the column above the plan bar's black edge; every month of
// the plan has a tooltip, the columns after its end none.
TEST_F(PlanGrafikTest, PaintsTheBarsWhereTheLayoutPutsThem) {
  AddPlan(set, PlanMonths("Wachstum", 2025, 3, 8, CZielPlan::kCurrent, RisingUmsatz));
  CPlanGrafikDialog dialog(set, "Wachstum", 0);
  RunWith(dialog, [](CPlanGrafikDialog* d) {
    CPlanChart* chart = d->GetChart();
    const QImage image = chart->grab().toImage();
    ASSERT_TRUE(chart->GetLastLayout().has_value());
    const CPlanChartLayout& layout = *chart->GetLastLayout();
    ASSERT_TRUE(layout.HasBars());
    ASSERT_GT(layout.GetQuarter(), 4);
    const auto& chart0 = layout.GetChart(0);
    const int bottom = chart0.frame.bottom;
    // Month 6: plan 600, actual 300.
    const auto& column = chart0.columns[5];
    ASSERT_LT(column.planTop + 4, column.istTop);
    const int left = column.x + 2;
    const int right = column.x + layout.GetQuarter() + 2;
    EXPECT_EQ(Pixel(image, left, (column.planTop + bottom) / 2), QColor(180, 180, 180));
    EXPECT_EQ(Pixel(image, right, column.planTop + 2), QColor(180, 180, 180));
    EXPECT_EQ(Pixel(image, right, (column.istTop + bottom) / 2), QColor(100, 100, 255));
    EXPECT_EQ(Pixel(image, left, (chart0.frame.top + column.planTop) / 2),
              QColor(200, 200, 200));
    // The plan bar keeps its black top edge under the grey background, as on
    // paper; the background reaches down to the line just above it.
    EXPECT_EQ(Pixel(image, left, column.planTop), QColor(0, 0, 0));
    EXPECT_EQ(Pixel(image, right, column.planTop), QColor(0, 0, 0));
    EXPECT_EQ(Pixel(image, left, column.planTop - 1), QColor(200, 200, 200));
    // Column 10 lies after the plan's end: only the background.
    const auto& after = chart0.columns[10];
    EXPECT_EQ(Pixel(image, after.x + 2, bottom - 3), QColor(200, 200, 200));

    const QPoint inside(column.x + layout.GetColumnWidth() / 2, bottom - 2);
    EXPECT_EQ(chart->GetTips().RectToolAt(chart, inside),
              QStringLiteral("Datenpunkt \"Aug. 2025\" - Planwert 600,00 - Istwert 300,00"));
    EXPECT_TRUE(chart->GetTips().RectToolAt(chart, QPoint(after.x + 2, bottom - 1)).isEmpty());
  });
}

namespace {

CRecordingSurface LandscapeSurface() {
  return CRecordingSurface({29700, 21000}, {400, 400}, {28900, 20200});
}

}  // namespace

// On paper the month labels run upwards (angle 900), each right-aligned
// with its end 2.5 mm below the plot and centred on its column; the frames
// are drawn with the 35-wide pen.
TEST_F(PlanGrafikTest, PrintsTheLabelsBelowEachColumn) {
  CPlanSeries series;
  for (int i = 0; i < 14; ++i) {
    series.AddPoint(100, 50, 100.0 * (i + 1), 50.0 * (i + 1), CDatum(2025, 1, 1).AddMonths(i));
  }
  series.ComputeScale();
  CPlanChartPrintout printout("Grafik", series, 2);
  CRecordingSurface surface = LandscapeSurface();
  ASSERT_TRUE(printout.Begin(surface));
  ASSERT_EQ(printout.GetPageCount(), 1);
  ASSERT_TRUE(surface.StartDoc("Grafik") && surface.StartPage());
  printout.PrintPage(surface, 1);

  std::vector<Step> frames;
  for (const Step& step : surface.StepsOf(Kind::Rectangle)) {
    if (step.state.pen.width == 35) frames.push_back(step);
  }
  ASSERT_EQ(frames.size(), 2u);
  const int h = 360;  // the recording surface's 9-pt line
  for (std::size_t c = 0; c < frames.size(); ++c) {
    const int left = frames[c].x1;
    const int bottom = frames[c].y2;
    const int col = (frames[c].x2 - left) / 12;
    for (int i = 0; i < 12; ++i) {
      const CStr label = series.GetAt(2 + i).Label;
      std::vector<Step> drawn;
      for (const Step& step : surface.StepsOf(Kind::Text)) {
        if (step.text == label) drawn.push_back(step);
      }
      ASSERT_EQ(drawn.size(), 2u) << label.ToUtf8();
      const Step& step = drawn[c];
      EXPECT_EQ(step.state.font.angle, 900);
      EXPECT_EQ(step.state.align, kAlignRight);
      EXPECT_EQ(step.x1, left + i * col + (col - h) / 2) << label.ToUtf8();
      EXPECT_EQ(step.y1, bottom - 250);
    }
  }
  // The grid lines on paper are dotted; the titles run upwards too.
  bool dotted = false;
  for (const Step& step : surface.StepsOf(Kind::Line)) dotted |= step.state.pen.dotted;
  EXPECT_TRUE(dotted);
  const Step* title = surface.FindText("Aufsummierte Plan- und Istwerte");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->state.font.angle, 900);
  EXPECT_EQ(title->state.align, kAlignCenter);
}

// "Daten drucken" prints the shown kind on one A4 landscape page.
TEST_F(PlanGrafikTest, PrintsTheChartsToALandscapePage) {
  int dialogs = 0;
  AppPdfPrinter pdf("grafik.pdf", [&dialogs](QPrinter&, bool allowSelection, bool&) {
    EXPECT_FALSE(allowSelection);
    return ++dialogs > 0;
  });
  const QString path = pdf.Path();
  AddPlan(set, PlanMonths("Wachstum", 2025, 3, 8, CZielPlan::kCurrent, RisingUmsatz));
  CPlanGrafikDialog dialog(set, "Wachstum", 0);
  RunWith(dialog, [](CPlanGrafikDialog* d) {
    RequiredChild<QPushButton>(d, "printButton")->click();
  });

  EXPECT_EQ(dialogs, 1);
  const PdfFacts facts = PdfInfo(path);
  EXPECT_EQ(facts.pages, 1);
  EXPECT_NEAR(facts.widthPt, 841.9, 1.0);
  EXPECT_NEAR(facts.heightPt, 595.3, 1.0);
  const QString text = PdfText(path);
  EXPECT_TRUE(text.contains(QStringLiteral(
      "Grafik für Monatsplanung \"Umsatzplanung [€]\" aus Zielplan \"Wachstum\"")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Plan- und Istwerte")));
}

// ---- the document command

namespace {

class PlanungsgrafikCommandTest : public DocumentFixture {};

}  // namespace

// Ctrl+Shift+Z opens the charts of the plan in the current row of the plan
// list on the first tab.
TEST_F(PlanungsgrafikCommandTest, OpensTheChartsOfTheCurrentPlanRow) {
  CPelkDoc& doc = Doc();
  RegisterPlanning(doc.Entries);
  EXPECT_TRUE(doc.Entries.Provides(CommandId::kPlanungsgrafik));
  AddPlan(doc.Databases, PlanMonths("Alpha", 2025, 1, 3, CZielPlan::kCurrent));
  AddPlan(doc.Databases, PlanMonths("Beta", 2025, 6, 14, CZielPlan::kCurrent, RisingUmsatz));
  doc.ShowList(kZielPlan, 0, false);
  const int count = doc.GetListState(kZielPlan).count;
  ASSERT_EQ(count, 17);
  int row = 0;
  while (row < count && doc.CopyRow<CZielPlan>(row).GetName() != CStr("Beta")) ++row;
  doc.SetListState(kZielPlan, {count, row + 5, row + 5});
  bool opened = false;
  WhenOpen<CPlanGrafikDialog>([&opened](CPlanGrafikDialog* d) {
    opened = true;
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Planungsgrafiken für Zielplan \"Beta\""));
    EXPECT_EQ(d->GetTab(), 0);
    EXPECT_EQ(d->GetSeries(0).GetCount(), 14);
  });
  doc.OnPlanungsgrafik();
  EXPECT_TRUE(opened);
}
