// A failed save tells each cause once, whatever number of files it hit, and
// then names the databases it left unsaved.

#include "database/files/FailedSaveReport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/TestPlatform.h"
#include "records/RecordType.h"
#include "text/SystemErrorText.h"

namespace {

using Cause = FailedSaveReport::Cause;
using Reason = CArchiveException::Reason;

Cause Failed(Reason reason, const char* file, int error) {
  return Cause::Of(CArchiveException(reason, file, error));
}

std::vector<std::string> Told(const FailedSaveReport& report, TestPlatform& platform) {
  platform.prompts.Reset();
  report.Tell();
  std::vector<std::string> texts;
  for (const auto& box : platform.prompts.Boxes()) texts.push_back(box.text.ToUtf8());
  return texts;
}

}  // namespace

TEST(FailedSaveReportTest, EachCauseIsToldOnceThenTheUnsavedDatabases) {
  TestPlatform platform;
  struct Case {
    const char* what;
    std::vector<Cause> causes;
    std::size_t boxes;  // with the one that names the unsaved databases
  };
  const Case cases[] = {
      {"one system error on three files",
       {Failed(Reason::kWriteFailed, "/d/pelkkun.dat", ENOSPC),
        Failed(Reason::kWriteFailed, "/d/pelkkin.dat", ENOSPC),
        Failed(Reason::kOpenFailed, "/d/pelkter.dat", ENOSPC)},
       2},
      {"two system errors",
       {Failed(Reason::kWriteFailed, "/d/pelkkun.dat", ENOSPC),
        Failed(Reason::kOpenFailed, "/d/pelkkin.dat", EACCES)},
       3},
      {"no regular file and no memory",
       {Failed(Reason::kOpenFailed, "/d/pelkkun.dat", kNotRegularFile), Cause::OutOfMemory()},
       3},
      {"two failures without a system error of another kind",
       {Failed(Reason::kWriteFailed, "/d/pelkkun.dat", 0), Failed(Reason::kOpenFailed, "/d/pelkkin.dat", 0)},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FailedSaveReport report;
    for (const Cause& cause : c.causes) report.AddFailure(kKunde, cause);
    report.AddUnsaved(kKunde);
    report.AddUnsaved(kKinder);
    report.AddUnsaved(kKunde);
    const std::vector<std::string> told = Told(report, platform);
    ASSERT_EQ(told.size(), c.boxes);
    EXPECT_EQ(told.front(), c.causes.front().text);
    EXPECT_EQ(told.back(),
              "Die Kundendatenbank und die Kinderdatenbank konnten nicht ordnungsgemäß gespeichert "
              "werden!");
  }
}
