// Pictures of the chart windows, tab by tab: started in a data folder (the
// working directory) on a real display, the program opens the trend charts
// the way the user does and the planning charts of a plan it adds; for
// every tab the screen is saved as a PNG file, at the months the window
// opens on and at the first months, and the tab is printed to a PDF file,
// all into the folder given. The clock stands at the day given.
//
//   chart-shots OUT_DIR [YYYY-MM-DD]

#include <QAbstractSlider>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QThread>
#include <cstring>

#include "PlanTestData.h"
#include "AppPdfPrinter.h"
#include "ShotToolStart.h"
#include "WindowWays.h"
#include "app/CPelkDoc.h"
#include "app/CPelkFrame.h"
#include "planning/CPlanGrafikDialog.h"
#include "ui/RequiredChild.h"

namespace {

void Settle() {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 300) {
    QApplication::processEvents();
    QThread::msleep(20);
  }
}

void Shoot(const QString& path) {
  Settle();
  QGuiApplication::primaryScreen()->grabWindow(0).save(path);
}

void PrintTab(QWidget* window, const QString& path) {
  const AppPdfOutput output(path, [](QPrinter&, bool, bool&) { return true; });
  RequiredChild<QPushButton>(window, "printButton")->click();
}

// Every tab: the months shown, its printout, then the first months.
void ShootTabs(QWidget* window, const QDir& out, const QString& name) {
  auto* tabs = RequiredChild<QTabBar>(window, "seriesTabs");
  auto* bar = RequiredChild<QScrollBar>(window, "monthScrollBar");
  for (int tab = 0; tab < tabs->count(); ++tab) {
    tabs->setCurrentIndex(tab);
    const QString stem = QStringLiteral("%1-tab%2").arg(name).arg(tab);
    Shoot(out.filePath(stem + QStringLiteral(".png")));
    PrintTab(window, out.filePath(stem + QStringLiteral(".pdf")));
    Settle();
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    Shoot(out.filePath(stem + QStringLiteral("-start.png")));
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
  }
}

// Plan and actual values of every kind that rise and fall by the month.
void WavingValues(CZielPlan& month, int i) {
  for (int kind = 0; kind < CZielPlan::kKindCount; ++kind) {
    const int plan = 40 + (i * 7 + kind * 13) % 30;
    const int ist = 20 + (i * 11 + kind * 5) % 45;
    const int planSum = plan * (i + 1);
    const int istSum = ist * (i + 1);
    if (kind == 0) {
      month.SetUmsatz(CZielPlan::kPlan, plan * 100.0);
      month.SetUmsatz(CZielPlan::kIst, ist * 100.0);
      month.SetUmsatz(CZielPlan::kPlanSumme, planSum * 100.0);
      month.SetUmsatz(CZielPlan::kIstSumme, istSum * 100.0);
    } else {
      month.SetAnzahl(kind, CZielPlan::kPlan, plan);
      month.SetAnzahl(kind, CZielPlan::kIst, ist);
      month.SetAnzahl(kind, CZielPlan::kPlanSumme, planSum);
      month.SetAnzahl(kind, CZielPlan::kIstSumme, istSum);
    }
  }
}

// The planning charts of a plan of thirty months that runs through today.
void ShootPlanCharts(FullApp& app, const QDir& out) {
  CDatabaseSet& set = app.GetDocument()->Databases;
  plan_test::AddPlan(set, plan_test::PlanMonths("Wachstum", 2025, 3, 30, CZielPlan::kCurrent,
                                                WavingValues));
  CPlanGrafikDialog dialog(set, CStr("Wachstum"), 0, app.GetMainWindow());
  dialog.ShowModeless();
  ShootTabs(&dialog, out, QStringLiteral("Planungsgrafik"));
  dialog.close();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication qtApp(argc, argv);
  ShotToolStart start(argc, argv, "chart-shots");
  if (start.Failure() != 0) return start.Failure();
  FullApp& app = start.App();
  const QDir& out = start.Out();
  for (const Way& way : WindowWays()) {
    if (std::strcmp(way.window, "Trendgrafiken") != 0) continue;
    std::size_t opened = 0;
    const QString name = QString::fromUtf8(way.window);
    OpenWindow(app, way, [&](QWidget* window) {
      if (opened++ == way.buttons.size()) ShootTabs(window, out, name);
    });
  }
  ShootPlanCharts(app, out);
  app.ExitInstance();
  return 0;
}
