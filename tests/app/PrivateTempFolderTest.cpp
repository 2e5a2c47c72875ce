#include "app/PrivateTempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AppTestFolder.h"

namespace {

namespace fs = std::filesystem;

int ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return static_cast<int>(info.st_mode & 07777);
}

std::string OwnName() { return "pelk-" + std::to_string(::getuid()); }

TEST(PrivateTempFolderTest, TheUsersFolderIsMadePrivateAndUsedAgain) {
  TempFolder root("root");
  const std::string expected = root.Str() + "/" + OwnName() + "/";

  EXPECT_EQ(PrivateTempFolder(root.Str()), expected);
  EXPECT_EQ(ModeOf(expected), 0700);
  ::chmod(expected.c_str(), 0755);
  EXPECT_EQ(PrivateTempFolder(root.Str() + "/"), expected);
  EXPECT_EQ(ModeOf(expected), 0700);
}

// Something else under the folder's name is left alone and never used.
TEST(PrivateTempFolderTest, AnotherThingUnderItsNameGivesAFreshFolder) {
  for (const bool link : {true, false}) {
    TempFolder root(link ? "link" : "file");
    const fs::path squatter = root.Path() / OwnName();
    const fs::path target = root.Path() / "elsewhere";
    fs::create_directory(target);
    if (link) {
      fs::create_directory_symlink(target, squatter);
    } else {
      std::ofstream(squatter) << "x";
    }

    const std::string folder = PrivateTempFolder(root.Str());

    ASSERT_FALSE(folder.empty()) << link;
    EXPECT_NE(folder, squatter.string() + "/");
    EXPECT_EQ(folder.rfind(squatter.string() + "-", 0), 0u) << folder;
    EXPECT_EQ(ModeOf(folder), 0700);
    EXPECT_TRUE(fs::is_empty(target));
  }
}

}  // namespace
