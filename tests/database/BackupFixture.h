#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "DatabaseFileNames.h"
#include "TempFolder.h"
#include "database/set/CDatabaseSet.h"
#include "platform/TestPlatform.h"

// A program directory of its own in the temporary folder for each test, with
// the platform doubles and helpers for the files in it.
class BackupFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.clock.Set({2024, 5, 10, 10, 0, 0});
    set = std::make_unique<CDatabaseSet>();
    set->SetProgramDir(dir_.Str());
  }

  std::string Path(const std::string& name) const { return dir_.PathOf(name); }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  void WriteEmptyDatabases() const {
    for (int type : {0, 1, 2, 4, 6, 7, 8, 9}) ASSERT_TRUE(set->WriteEmptyDatabase(type));
  }
  // The eight database files, in slot order.
  std::vector<std::string> DatabaseFiles() const {
    std::vector<std::string> files;
    for (const char* name : kDatabaseFileNames) files.push_back(ReadFile(Path(name)));
    return files;
  }
  // The names in a folder, sorted.
  static std::vector<std::string> Listing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // Sets a file's last-write time to a local date and time (creating the file).
  static void SetFileDate(const std::string& path, const LocalTime& t) {
    if (!std::filesystem::exists(path)) WriteFile(path, "old");
    std::tm local{};
    local.tm_year = t.year - 1900;
    local.tm_mon = t.month - 1;
    local.tm_mday = t.day;
    local.tm_hour = t.hour;
    local.tm_min = t.minute;
    local.tm_sec = t.second;
    local.tm_isdst = -1;
    const auto time = std::chrono::system_clock::from_time_t(std::mktime(&local));
    std::filesystem::last_write_time(path, std::chrono::file_clock::from_sys(time));
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : platform.prompts.Boxes()) texts.push_back(box.text.ToUtf8());
    return texts;
  }

  TestPlatform platform;
  std::unique_ptr<CDatabaseSet> set;
  TempFolder dir_{"backup"};
};
