#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/CDatabaseSet.h"
#include "database/CRechnungsLayoutArray.h"
#include "platform/MemoryProfile.h"
#include "platform/Platform.h"
#include "platform/TestPlatform.h"
#include "text/CStr.h"

// A fresh folder for one test in the system's temporary location, named after
// the test, removed at the end.
class AppTestFolder {
 public:
  explicit AppTestFolder(const std::string& tag) {
    path_ = std::filesystem::temp_directory_path() /
            ("pelk-app-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + tag);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~AppTestFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  AppTestFolder(const AppTestFolder&) = delete;
  AppTestFolder& operator=(const AppTestFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string Str() const { return path_.string(); }
  bool Has(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
};

// The database files of a program directory, in slot order.
inline const std::vector<std::string> kDatabaseFileNames = {
    "pelkkun.dat", "pelkpro.dat", "pelkums.dat", "pelkgrp.dat",
    "pelkkin.dat", "pelkter.dat", "pelkurl.dat", "pelkzpl.dat"};

// A profile in memory that also keeps a line "section/name" for every write.
class RecordingProfile : public MemoryProfile {
 public:
  void WriteInt(std::string_view section, std::string_view name, int value) override {
    Log(section, name);
    MemoryProfile::WriteInt(section, name, value);
  }
  void WriteString(std::string_view section, std::string_view name, const CStr& value) override {
    Log(section, name);
    MemoryProfile::WriteString(section, name, value);
  }
  void WriteBinary(std::string_view section, std::string_view name,
                   const std::vector<unsigned char>& value) override {
    Log(section, name);
    MemoryProfile::WriteBinary(section, name, value);
  }

  std::vector<std::string> writes;

 private:
  void Log(std::string_view section, std::string_view name) {
    writes.push_back(std::string(section) + "/" + std::string(name));
  }
};

// The platform doubles with a recording profile, the program directory in a
// folder of its own holding the layout file of eight empty invoice layouts
// (without it every start reports the missing file), and TMPDIR pointing into
// another one, so that the private temporary folder and the instance lock
// never meet a running program.
class AppTestBase : public ::testing::Test {
 protected:
  AppTestBase() : programDir_("Pelk-Daten"), tempRoot_("tmp") {
    Platform::Install(&profile, &platform.prompts, &platform.clock);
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
  AppTestFolder programDir_;
  AppTestFolder tempRoot_;

 private:
  std::optional<std::string> oldTmpDir_;
};
