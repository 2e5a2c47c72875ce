#include "planning/ZielPlanPrintout.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QPrinter>
#include <QPushButton>

#include "AppPdfPrinter.h"
#include "ModalDriver.h"
#include "PdfReadBack.h"
#include "PlanTestData.h"
#include "planning/CZielPlanDruckDialog.h"
#include "platform/TestPlatform.h"
#include "ui/AppPrinter.h"
#include "ui/CPrintDC.h"
#include "ui/CRecordingSurface.h"
#include "ui/PrintHelpers.h"
#include "ui/RequiredChild.h"

using plan_test::PlanMonths;

namespace {

// A five-year plan with turnover and appointments planned each month and
// an event in every seventh month.
std::vector<CZielPlan> FiveYears() {
  auto months = PlanMonths("Fünfjahresplan", 2025, 1, 60, CZielPlan::kCurrent,
                           [](CZielPlan& month, int i) {
                             plan_test::RisingUmsatz(month, i);
                             month.SetAnzahl(CZielPlan::kTermine, CZielPlan::kPlan, 4);
                             if (i % 7 == 0) month.SetEvents(CStr::Format("Messe %d", i / 7));
                           });
  months[0].SetUmsatzZiel(183000.0);
  months[0].SetPlanBemerkungen("Wachsen");
  return months;
}

class ZielPlanPrintoutTest : public ::testing::Test {
 protected:
  QString Path() const { return pdf_.Path(); }

  // Answers the print choice: ticks exactly the kinds of the mask, then OK
  // or Cancel; records which boxes it found ticked.
  void AnswerChoice(int mask, bool ok) {
    WhenOpen<CZielPlanDruckDialog>([this, mask, ok](CZielPlanDruckDialog* d) {
      EXPECT_EQ(d->windowTitle(), QStringLiteral("Zielplandaten drucken ..."));
      shownMask_ = 0;
      const char* boxes[] = {"revenueCheck", "appointmentsCheck", "newCustomersCheck",
                             "partnersCheck"};
      for (int i = 0; i < 4; ++i) {
        auto* box = RequiredChild<QCheckBox>(d, boxes[i]);
        if (box->isChecked()) shownMask_ |= 1 << i;
        box->setChecked((mask & (1 << i)) != 0);
      }
      (ok ? d->OkButton() : d->CancelButton())->click();
    });
  }

  TestPlatform platform;
  int printDialogs_ = 0;
  bool printChosen_ = true;
  int shownMask_ = -1;
  AppPdfPrinter pdf_{"plan.pdf", [this](QPrinter&, bool allowSelection, bool&) {
                       ++printDialogs_;
                       EXPECT_FALSE(allowSelection);
                       return printChosen_;
                     }};
};

}  // namespace

// Unticking every kind stores 0 and prints nothing; the next choice starts
// with every box unticked.
TEST_F(ZielPlanPrintoutTest, AnEmptyChoiceIsStoredAndPrintsNothing) {
  const auto months = PlanMonths("Kurz", 2025, 1, 3, CZielPlan::kCurrent);
  AnswerChoice(0, true);
  EXPECT_FALSE(zielplan_printout::PrintPlan(months, nullptr));
  EXPECT_EQ(shownMask_, 0x0F);
  EXPECT_EQ(platform.profile.GetInt("ZielDlg", "ZplPrtMode", -1), 0);
  EXPECT_EQ(printDialogs_, 0);
  EXPECT_FALSE(QFile::exists(Path()));

  AnswerChoice(0, false);
  EXPECT_FALSE(zielplan_printout::PrintPlan(months, nullptr));
  EXPECT_EQ(shownMask_, 0);
}

// Cancel in the choice or in the print dialog prints nothing; only OK in
// the choice stores it.
TEST_F(ZielPlanPrintoutTest, CancelledDialogsPrintNothing) {
  const auto months = PlanMonths("Kurz", 2025, 1, 3, CZielPlan::kCurrent);
  platform.profile.WriteInt("ZielDlg", "ZplPrtMode", 0x102);  // bits above 3 are ignored
  AnswerChoice(0x01, false);
  EXPECT_FALSE(zielplan_printout::PrintPlan(months, nullptr));
  EXPECT_EQ(shownMask_, 0x02);
  EXPECT_EQ(platform.profile.GetInt("ZielDlg", "ZplPrtMode", -1), 0x102);

  printChosen_ = false;
  AnswerChoice(0x05, true);
  EXPECT_FALSE(zielplan_printout::PrintPlan(months, nullptr));
  EXPECT_EQ(printDialogs_, 1);
  EXPECT_EQ(platform.profile.GetInt("ZielDlg", "ZplPrtMode", -1), 0x05);
  EXPECT_FALSE(QFile::exists(Path()));
}

// A plan of 60 months prints on A4 landscape over several pages: the data
// block, then the tables of the chosen kinds with their header row
// repeated on every page and the cells of the month list.
TEST_F(ZielPlanPrintoutTest, ALongPlanPrintsItsChosenTablesOverSeveralPages) {
  AnswerChoice(0x03, true);
  ASSERT_TRUE(zielplan_printout::PrintPlan(FiveYears(), nullptr));
  const PdfFacts facts = PdfInfo(Path());
  EXPECT_GE(facts.pages, 3);
  EXPECT_NEAR(facts.widthPt, 841.9, 1.0);
  EXPECT_NEAR(facts.heightPt, 595.3, 1.0);

  const QStringList pages = PdfText(Path()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 3);
  const QString all = pages.join(QLatin1Char('\n'));
  for (const char* text : {"Zielplan Fünfjahresplan", "Zielname:", "Fünfjahresplan",
                           "Umsatzziel [€]:", "183000,00", "Bemerkungen zum Zielplan:",
                           "Wachsen", "Umsatzplanung [€]", "Terminplanung", "01/2025",
                           "12/2029", "6000,00", "Messe 8"}) {
    EXPECT_TRUE(all.contains(QString::fromUtf8(text))) << text;
  }
  EXPECT_FALSE(all.contains(QStringLiteral("Neukundenplanung")));
  EXPECT_FALSE(all.contains(QStringLiteral("Geschäftspartnerplanung")));
  for (const QString& page : pages.mid(1)) {
    EXPECT_TRUE(page.contains(QStringLiteral("Plansumme")) &&
                page.contains(QStringLiteral("Geplante Events")))
        << page.toStdString();
  }
  EXPECT_EQ(platform.profile.GetInt("ZielDlg", "ZplPrtMode", -1), 0x03);
}

// The month table aligns the month, the events and the remarks left and
// the nine figures right; the data block lists the ten plan fields.
TEST(ZielPlanPrintoutBlocks, AlignTheMonthTableAsTheMonthList) {
  TestPlatform platform;
  CRecordingSurface surface({29700, 21000}, {400, 400}, {28900, 20200});
  {
    CPrintDC dc(GetAppPrinter(), surface);
    PrintRect page;
    ASSERT_TRUE(CheckPrintableArea(surface, page));
    dc.UsePage(page, true);
    ASSERT_TRUE(dc.BeginReport("Zielplan Fünfjahresplan", "Zielplan Fünfjahresplan"));
    ASSERT_TRUE(zielplan_printout::WritePlan(dc, FiveYears(), 0x0A));
  }
  struct Case {
    const char* text;
    int align;
  };
  const Case cases[] = {
      {"Monat", kAlignLeft},       {"Abgel. [%]", kAlignRight},  {"Planwert", kAlignRight},
      {"Err. Sum. [%]", kAlignRight}, {"Geplante Events", kAlignLeft}, {"Bemerkungen", kAlignLeft},
      {"01/2025", kAlignLeft},     {"Messe 3", kAlignLeft},      {"Geschäftspartnerziel:", kAlignLeft},
      {"4", kAlignRight},  // the appointments planned in January 2025
  };
  for (const Case& c : cases) {
    const CRecordingSurface::Step* step = surface.FindText(c.text);
    ASSERT_NE(step, nullptr) << c.text;
    EXPECT_EQ(step->state.align, c.align) << c.text;
  }
  EXPECT_NE(surface.FindText("Terminplanung"), nullptr);
  EXPECT_NE(surface.FindText("Geschäftspartnerplanung"), nullptr);
  EXPECT_EQ(surface.FindText("Umsatzplanung [€]"), nullptr);
  EXPECT_NE(surface.FindText("Bemerkungen zum Zielplan:"), nullptr);
}
