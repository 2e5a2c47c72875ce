#include "database/files/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

class DataFolderLockTest : public ::testing::Test {
 protected:
  std::string Folder() const { return dir_.Str() + "/"; }

  TempFolder dir_{"lock"};
};

}  // namespace

// The lock belongs to an opened file, not to the process: a second program,
// here a second opening, is refused until the first one gives it up.
TEST_F(DataFolderLockTest, OnlyOneHoldsTheFolderUntilItLetsGo) {
  auto first = std::make_unique<DataFolderLock>(Folder());
  ASSERT_EQ(first->Acquire(), DataFolderLock::Result::kHeld);
  EXPECT_TRUE(fs::exists(dir_.Path() / "pelk.lck"));
  DataFolderLock second(Folder());
  EXPECT_EQ(second.Acquire(), DataFolderLock::Result::kTaken);
  first.reset();
  EXPECT_EQ(second.Acquire(), DataFolderLock::Result::kHeld);
}

// A program that dies holding the lock (no destructor runs) blocks nobody.
TEST_F(DataFolderLockTest, TheLockOfAProgramThatDiedIsFree) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DataFolderLock lock(Folder());
    const char held = lock.Acquire() == DataFolderLock::Result::kHeld ? 1 : 0;
    if (::write(ready[1], &held, 1) != 1) ::_exit(2);
    ::pause();
    ::_exit(0);
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ASSERT_EQ(held, 1);
  DataFolderLock other(Folder());
  EXPECT_EQ(other.Acquire(), DataFolderLock::Result::kTaken);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_EQ(other.Acquire(), DataFolderLock::Result::kHeld);
  ::close(ready[0]);
  ::close(ready[1]);
}

// A lock file that this account may only read (another account made it)
// still locks; a folder where no lock file can be made allows no lock.
TEST_F(DataFolderLockTest, AReadOnlyLockFileStillLocksAndAFolderWithoutOneAllowsNone) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anything";
  {
    DataFolderLock maker(Folder());
    ASSERT_EQ(maker.Acquire(), DataFolderLock::Result::kHeld);
  }
  fs::permissions(dir_.Path() / "pelk.lck", fs::perms::owner_read);
  DataFolderLock first(Folder());
  ASSERT_EQ(first.Acquire(), DataFolderLock::Result::kHeld);
  DataFolderLock second(Folder());
  EXPECT_EQ(second.Acquire(), DataFolderLock::Result::kTaken);

  fs::remove(dir_.Path() / "pelk.lck");
  fs::permissions(dir_.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  DataFolderLock none(Folder());
  EXPECT_EQ(none.Acquire(), DataFolderLock::Result::kUnavailable);
}
