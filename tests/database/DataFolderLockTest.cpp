#include "database/files/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "TempFolder.h"
#include "Unprivileged.h"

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

// What a second account finds, by the state of the lock file: both of its
// programs take their turn on a lock file it may only read; one it cannot
// open at all (another account's, closed to it) or a link in its place keeps
// the folder held, for the lock cannot tell whether a program holds it; only
// a folder where no lock file can be made is opened without a lock.
//
// Each account runs in a child through unprivileged::Run: as root (CI) the
// child drops to "nobody", for whom these modes count.
TEST_F(DataFolderLockTest, ALockFileTheAccountCannotOpenKeepsTheFolderHeld) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& folder)> prepare;
    DataFolderLock::Result first;
    DataFolderLock::Result second;
  };
  using R = DataFolderLock::Result;
  const auto lockFile = [](fs::perms mode) {
    return [mode](const fs::path& folder) {
      std::ofstream(folder / "pelk.lck").put('\0');
      fs::permissions(folder / "pelk.lck", mode);
    };
  };
  const Case cases[] = {
      {"readable only", lockFile(fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read),
       R::kHeld, R::kTaken},
      {"closed (mode 0000)", lockFile(fs::perms::none), R::kTaken, R::kTaken},
      {"closed to others (mode 0600)", lockFile(fs::perms::owner_read | fs::perms::owner_write),
       ::geteuid() == 0 ? R::kTaken : R::kHeld, R::kTaken},
      {"a link to a lock file",
       [](const fs::path& folder) {
         std::ofstream(folder / "other.lck").put('\0');
         fs::permissions(folder / "other.lck", fs::perms::all);
         fs::create_symlink("other.lck", folder / "pelk.lck");
       },
       R::kTaken, R::kTaken},
      {"missing, the folder closed for writing",
       [](const fs::path& folder) {
         fs::permissions(folder, fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write |
                                                    fs::perms::others_write));
       },
       R::kUnavailable, R::kUnavailable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir("lock");
    ASSERT_TRUE(unprivileged::OpenToEveryone(dir.Path())) << "the temporary folder must be open to every account";
    c.prepare(dir.Path());
    const std::string folder = dir.Str() + "/";
    const int results = unprivileged::Run([&folder] {
      DataFolderLock first(folder);
      DataFolderLock second(folder);
      const R one = first.Acquire();
      return static_cast<int>(one) * 3 + static_cast<int>(second.Acquire());
    });
    EXPECT_EQ(results, static_cast<int>(c.first) * 3 + static_cast<int>(c.second));
    fs::permissions(dir.Path(), fs::perms::all);
  }
}

// The lock file is made open to every account that may open the folder,
// whatever the umask of the program that makes it.
TEST_F(DataFolderLockTest, TheLockFileIsMadeForEveryAccountWhateverTheUmask) {
  const mode_t umask = ::umask(077);
  DataFolderLock lock(Folder());
  const DataFolderLock::Result result = lock.Acquire();
  ::umask(umask);
  ASSERT_EQ(result, DataFolderLock::Result::kHeld);
  struct stat info {};
  ASSERT_EQ(::stat(lock.LockPath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0666u);
}
