#include "TempFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Numbers the folders of one process, so that the name shows their order.
std::atomic<int> folderCount{0};

// The name of the running test, with any "/" of a parameterized one replaced;
// empty outside a test.
std::string RunningTestName() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  if (test == nullptr) return {};
  std::string name = std::string("-") + test->name();
  std::replace(name.begin(), name.end(), '/', '-');
  return name;
}

std::filesystem::path MakeFolder(std::string_view tag) {
  const std::string name = "pelk-" + std::string(tag) + "-" + std::to_string(::getpid()) + "-" +
                           std::to_string(++folderCount) + RunningTestName() + "-XXXXXX";
  std::string pattern = (std::filesystem::temp_directory_path() / name).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("no temporary folder could be made: " + pattern);
  }
  return pattern;
}

}  // namespace

TempFolder::TempFolder(std::string_view tag) : path_(MakeFolder(tag)) {}

TempFolder::~TempFolder() {
  // A test may have taken the owner's rights to the folder away.
  std::error_code error;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, error);
  std::filesystem::remove_all(path_, error);
}

std::string TempFolder::PathOf(std::string_view name) const { return (path_ / name).string(); }

bool TempFolder::Has(std::string_view name) const { return std::filesystem::exists(path_ / name); }

std::string TempFolder::Read(std::string_view name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
  std::ofstream(path_ / name, std::ios::binary | std::ios::trunc) << bytes;
}
