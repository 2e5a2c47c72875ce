#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "DatabaseFileNames.h"
#include "RecordingProfile.h"
#include "TempFolder.h"
#include "database/orders/CRechnungsLayoutArray.h"
#include "database/set/CDatabaseSet.h"
#include "platform/Platform.h"
#include "platform/TestPlatform.h"

// The platform doubles with a recording profile, the program directory in a
// folder of its own holding the layout file of eight empty invoice layouts
// (without it every start reports the missing file), and TMPDIR pointing into
// another one, so that the private temporary folder and the instance lock
// never meet a running program.
class AppTestBase : public ::testing::Test {
 protected:
  AppTestBase() : programDir_("Pelk-Daten"), tempRoot_("tmp") {
    platform.InstallInstead(&profile);
    Platform::SetProgramDir(programDir_.Str());
    CRechnungsLayoutArray().Save();
    if (const char* old = std::getenv("TMPDIR")) oldTmpDir_ = old;
    ::setenv("TMPDIR", tempRoot_.Str().c_str(), 1);
  }
  ~AppTestBase() override {
    if (oldTmpDir_) {
      ::setenv("TMPDIR", oldTmpDir_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
    Platform::SetProgramDir("");
  }

  std::filesystem::path ProgramPath(const std::string& name) const {
    return programDir_.Path() / name;
  }
  void WriteEmptyDatabases() const {
    CDatabaseSet set;
    set.SetProgramDir(programDir_.Str());
    for (int type : {0, 1, 2, 4, 6, 7, 8, 9}) ASSERT_TRUE(set.WriteEmptyDatabase(type));
  }

  TestPlatform platform;
  RecordingProfile profile;
  TempFolder programDir_;
  TempFolder tempRoot_;

 private:
  std::optional<std::string> oldTmpDir_;
};
