#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "AppTestFolder.h"
#include "ModalDriver.h"
#include "PlanTestData.h"
#include "app/CPelkApp.h"
#include "app/CPelkDoc.h"
#include "app/CSplashDialog.h"
#include "database/files/DatabaseFile.h"
#include "database/slots/DatabaseTables.h"
#include "planning/CZielVerfolgungDialog.h"
#include "planning/RegisterPlanning.h"

namespace {

namespace fs = std::filesystem;

CommandEntries PlanningEntries() {
  CommandEntries entries;
  RegisterPlanning(entries);
  return entries;
}

// The application with the planning's entries on the test platform,
// without the information dialog.
class PlanningApp : public CPelkApp {
 public:
  PlanningApp() : CPelkApp(PlanningEntries()) {}

 protected:
  void InstallPlatform() override {}
  void OnAppAbout() override {}
};

// Starts in its own program directory with "AutoZiel" set; the test clock
// stands at 15 January 2026.
class ZielverfolgungStartTest : public AppTestBase {
 protected:
  ZielverfolgungStartTest() : oldDir_(fs::current_path()) { fs::current_path(programDir_.Path()); }
  ~ZielverfolgungStartTest() override { fs::current_path(oldDir_); }

  void WritePlan(int year) {
    WriteEmptyDatabases();
    std::vector<CZielPlan> months =
        plan_test::PlanMonths("Quartal", year, 1, 3, CZielPlan::kFuture);
    ASSERT_TRUE(WriteDatabase(months, 3, ProgramPath("pelkzpl.dat").string(),
                              CurrencyLabelOf(kZielPlan)));
    profile.WriteInt("Setting", "AutoZiel", 1);
  }

  // Starts the application and tells whether tracking opened.
  bool StartOpensTracking() {
    bool opened = false;
    // Watches for the dialog all through the start-up, which also handles
    // events before the start options run.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&opened] {
      if (auto* d = qobject_cast<CZielVerfolgungDialog*>(QApplication::activeModalWidget())) {
        opened = true;
        EXPECT_EQ(d->GetRows().size(), 1u);
        d->reject();
      }
    });
    watch.start(0);
    PlanningApp app;
    EXPECT_TRUE(app.InitInstance());
    QCoreApplication::processEvents();
    watch.stop();
    if (app.GetDocument() != nullptr) app.GetDocument()->DiscardAtExit();
    return opened;
  }

 private:
  fs::path oldDir_;
};

}  // namespace

// The loaded plan's status follows today: the plan of this quarter is
// current and tracking opens at start; last year's has expired and nothing opens.
TEST_F(ZielverfolgungStartTest, OpensAtStartOnlyWithACurrentPlan) {
  WritePlan(2026);
  EXPECT_TRUE(StartOpensTracking());
}

TEST_F(ZielverfolgungStartTest, StaysClosedWithoutACurrentPlan) {
  WritePlan(2025);
  EXPECT_FALSE(StartOpensTracking());
}
