// A save killed at any moment leaves every database file whole: either the
// content before the save or the content after it, never a mix or a
// truncated file. A child process saves two databases in a loop and is
// killed with SIGKILL at seeded random moments; after each kill the parent
// reads every file back through the program's reader.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "database/CDatabaseSet.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseFlags.h"
#include "platform/TestPlatform.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 30;
constexpr unsigned kSeed = 0x5AFE;
constexpr int kSavedFlags = kDbKunden | kDbKinder;
const std::array<const char*, 2> kSavedFiles = {"pelkkun.dat", "pelkkin.dat"};
const std::array<const char*, 6> kOtherFiles = {"pelkpro.dat", "pelkums.dat", "pelkgrp.dat",
                                                "pelkter.dat", "pelkurl.dat", "pelkzpl.dat"};

// One state of the two saved databases: customers and their children, the
// newer one with other names and more customers.
struct Contents {
  std::vector<CKunde> customers;
  std::vector<CKinder> children;
};

Contents MakeContents(bool newer) {
  Contents contents;
  const int customers = newer ? 100 : 80;
  for (int i = 0; i < customers; ++i) {
    CKunde k;
    k.SetKundenNr(10001 + i);
    k.SetStatus(2);
    k.SetNachname(CStr(newer ? "Neumann" : "Altmann") + CStr::CStr_FromInt(i, "%d"));
    contents.customers.push_back(k);
  }
  for (int i = 0; i < 40; ++i) {
    CKinder child;
    child.SetKundenNr(10001 + i);
    child.SetKindVorname(CStr(newer ? "Neu" : "Alt") + CStr::CStr_FromInt(i, "%d"));
    contents.children.push_back(child);
  }
  return contents;
}

template <typename T>
void Replace(CRecordSlot<T>& slot, std::vector<T> records) {
  const int count = static_cast<int>(records.size());
  records.resize(records.size() + CRecordSlot<T>::kGrowBy);
  slot.Adopt(std::move(records), count);
  slot.Sort();
}

void Put(CDatabaseSet& set, const Contents& contents) {
  Replace(set.Kunden, contents.customers);
  Replace(set.Kinder, contents.children);
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The child: loads the folder, then saves both contents in turn for ever,
// writing one byte to the pipe after each completed save.
[[noreturn]] void SaveForever(const std::string& dir, const Contents& older, const Contents& newer,
                              int progressFd) {
  try {
    CDatabaseSet set;
    set.SetProgramDir(dir);
    set.LoadDatabases();
    for (unsigned i = 0;; ++i) {
      Put(set, i % 2 == 0 ? older : newer);
      if (!set.SaveDatabases(kSavedFlags)) ::_exit(3);
      const char done = 1;
      if (::write(progressFd, &done, 1) != 1) ::_exit(4);
    }
  } catch (...) {
    ::_exit(5);
  }
}

class CrashSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("pelk-crash-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    platform.clock.Set({2008, 3, 15, 9, 0, 0});
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Starts a saver, lets it complete `saves` saves, waits a little more and kills it.
  void KillSaverAfter(int saves, std::chrono::microseconds extra) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      SaveForever(dir_.string(), older_, newer_, fds[1]);
    }
    ::close(fds[1]);
    char done = 0;
    int completed = 0;
    while (completed < saves && ::read(fds[0], &done, 1) == 1) ++completed;
    std::this_thread::sleep_for(extra);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(fds[0]);
    EXPECT_EQ(completed, saves) << "the saver ended by itself, status " << status;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    killed_.push_back(pid);
  }

  // Every saved file is one of its two contents and reads back completely.
  void ExpectWholeFiles(int round) {
    for (std::size_t f = 0; f < kSavedFiles.size(); ++f) {
      const std::string bytes = ReadBytes(dir_ / kSavedFiles[f]);
      const bool isOlder = bytes == olderBytes_[f];
      EXPECT_TRUE(isOlder || bytes == newerBytes_[f])
          << kSavedFiles[f] << " after round " << round << ": " << bytes.size() << " bytes";
      seen_[f][isOlder] = true;
    }
    CKundeArray customers;
    CKinderArray children;
    EXPECT_TRUE(ReadDatabase(customers, (dir_ / kSavedFiles[0]).string())) << round;
    EXPECT_TRUE(ReadDatabase(children, (dir_ / kSavedFiles[1]).string())) << round;
    EXPECT_TRUE(customers.GetCount() == 80 || customers.GetCount() == 100) << round;
    EXPECT_EQ(children.GetCount(), 40) << round;
    for (std::size_t f = 0; f < kOtherFiles.size(); ++f) {
      EXPECT_EQ(ReadBytes(dir_ / kOtherFiles[f]), otherBytes_[f]) << kOtherFiles[f];
    }
    EXPECT_TRUE(platform.prompts.Boxes().empty()) << round;
  }

  // Anything but the eight files is a temporary file of a killed save: at
  // most one per saved database and killed saver.
  void ExpectOnlyLeftoversOfKilledSaves() {
    std::map<std::string, int> perSaver;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".dat")) continue;
      bool known = false;
      for (const pid_t pid : killed_) {
        for (const char* file : kSavedFiles) {
          if (name.starts_with(std::string(file) + ".tmp" + std::to_string(pid) + "-")) {
            ++perSaver[std::string(file) + std::to_string(pid)];
            known = true;
          }
        }
      }
      EXPECT_TRUE(known) << "unexpected file " << name;
    }
    for (const auto& [saver, count] : perSaver) EXPECT_LE(count, 1) << saver;
  }

  TestPlatform platform;
  fs::path dir_;
  Contents older_ = MakeContents(false);
  Contents newer_ = MakeContents(true);
  std::array<std::string, 2> olderBytes_;
  std::array<std::string, 2> newerBytes_;
  std::array<std::string, 6> otherBytes_;
  std::vector<pid_t> killed_;
  bool seen_[2][2] = {};
};

}  // namespace

TEST_F(CrashSafetyTest, AKilledSaveLeavesEveryFileOldOrNew) {
  // A first start writes the eight files; both contents are saved once to
  // learn their bytes.
  {
    CDatabaseSet set;
    set.SetProgramDir(dir_.string());
    ASSERT_EQ(set.LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
    ASSERT_TRUE(set.Kunden.IsEmpty());
    Put(set, older_);
    ASSERT_TRUE(set.SaveDatabases(kSavedFlags));
    for (std::size_t f = 0; f < kSavedFiles.size(); ++f) olderBytes_[f] = ReadBytes(dir_ / kSavedFiles[f]);
    Put(set, newer_);
    ASSERT_TRUE(set.SaveDatabases(kSavedFlags));
    for (std::size_t f = 0; f < kSavedFiles.size(); ++f) newerBytes_[f] = ReadBytes(dir_ / kSavedFiles[f]);
    for (std::size_t f = 0; f < kOtherFiles.size(); ++f) otherBytes_[f] = ReadBytes(dir_ / kOtherFiles[f]);
    ASSERT_NE(olderBytes_[0], newerBytes_[0]);
    ASSERT_NE(olderBytes_[1], newerBytes_[1]);
    ASSERT_TRUE(platform.prompts.Boxes().empty());
  }

  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> saves(0, 3);
  std::uniform_int_distribution<int> extraMicroseconds(0, 4000);
  for (int round = 0; round < kRounds; ++round) {
    KillSaverAfter(saves(random), std::chrono::microseconds(extraMicroseconds(random)));
    ExpectWholeFiles(round);
    ExpectOnlyLeftoversOfKilledSaves();
    if (HasFailure()) break;
  }
  // Both contents were found on disk after kills, so saves did run.
  EXPECT_TRUE(seen_[0][0] && seen_[0][1]);
  EXPECT_TRUE(seen_[1][0] && seen_[1][1]);

  // Leftover temporary files are no database: the folder loads as before.
  CDatabaseSet set;
  set.SetProgramDir(dir_.string());
  EXPECT_EQ(set.LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
  EXPECT_EQ(set.Kinder.GetCount(), 40);
}
