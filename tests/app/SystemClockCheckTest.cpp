#include "app/SystemClockCheck.h"

#include <gtest/gtest.h>

#include "platform/TestPlatform.h"
#include "records/CDatum.h"
#include "records/ClockFault.h"

namespace {

class SystemClockCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { CDatum::ResetClockCheck(); }
  void TearDown() override {
    CDatum::ResetClockCheck();
    clock_fault::SetHandler(nullptr);
  }

  static std::string Today() { return CDatum::GetToday(false).Format("%d.%m.%Y %H:%M:%S").ToUtf8(); }

  TestPlatform platform;
};

}  // namespace

TEST_F(SystemClockCheckTest, ARightClockAsksNothing) {
  platform.clock.Set({2026, 1, 15, 10, 30, 45});
  CheckSystemClock();
  EXPECT_TRUE(platform.prompts.Boxes().empty());
  EXPECT_EQ(Today(), "15.01.2026 10:30:45");
}

// A clock outside the accepted range is reported once a run; OK goes on
// with the first of 2001 as today.
TEST_F(SystemClockCheckTest, AWrongClockIsReportedOnceAndOkGoesOnWithTheFirstOf2001) {
  for (const LocalTime wrong : {LocalTime{2800, 1, 1, 9, 0, 0}, LocalTime{2026, 13, 1, 9, 0, 0},
                                LocalTime{1795, 12, 31, 23, 0, 0}}) {
    CDatum::ResetClockCheck();
    platform.prompts.Reset();
    platform.clock.Set(wrong);
    platform.prompts.Script(PromptAnswer::Ok);
    CheckSystemClock();
    CheckSystemClock();
    EXPECT_EQ(Today(), "01.01.2001 00:00:00");
    EXPECT_EQ(CDatum::GetToday(true).Format("%d.%m.%Y %H:%M:%S").ToUtf8(), "01.01.2001 00:00:00");
    ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
    const ScriptedPrompts::Shown& box = platform.prompts.Boxes()[0];
    EXPECT_EQ(box.caption.ToUtf8(), "Fehlerhafte Systemzeit ...");
    EXPECT_EQ(box.text.ToUtf8(),
              "Beim Auslesen der Systemzeit des Computers ist ein Fehler aufgetreten!\n\n"
              "Wählen Sie \"Ok\" um das Programm fortzusetzen.\n"
              "Wählen Sie \"Abbrechen\" um die Anwendung zu schließen.\n\n"
              "Wenn Sie das Programm fortsetzen, wird als heutiges Datum der 01.01.2001 "
              "angenommen.");
    EXPECT_EQ(box.icon, PromptIcon::Error);
    EXPECT_EQ(box.buttons, PromptButtons::OkCancel);
    EXPECT_EQ(platform.prompts.EndedWith(), -1);
  }
  // A clock that is right again is read as it is.
  platform.clock.Set({2026, 1, 15, 10, 30, 0});
  EXPECT_EQ(Today(), "15.01.2026 10:30:00");
}

TEST_F(SystemClockCheckTest, CancelEndsTheProgramWithCodeOne) {
  platform.clock.Set({2800, 1, 1, 9, 0, 0});
  platform.prompts.Script(PromptAnswer::Cancel);
  EXPECT_THROW(CheckSystemClock(), ProgramEnded);
  EXPECT_EQ(platform.prompts.EndedWith(), 1);
  EXPECT_EQ(platform.prompts.Boxes().size(), 1u);
  // Cancel accepted no date to go on with.
  clock_fault::SetHandler(nullptr);
  EXPECT_FALSE(CDatum::GetToday(true).IsValid());
}

// A clock that goes wrong after a right start is asked about when today's
// date is next taken, once; OK goes on with the first of 2001.
TEST_F(SystemClockCheckTest, AClockGoingWrongLaterIsAskedAboutThen) {
  platform.clock.Set({2026, 1, 15, 10, 30, 45});
  CheckSystemClock();
  ASSERT_TRUE(platform.prompts.Boxes().empty());
  platform.clock.Set({2800, 1, 1, 9, 0, 0});
  platform.prompts.Script(PromptAnswer::Ok);
  EXPECT_EQ(Today(), "01.01.2001 00:00:00");
  EXPECT_EQ(Today(), "01.01.2001 00:00:00");
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].caption.ToUtf8(), "Fehlerhafte Systemzeit ...");
}
