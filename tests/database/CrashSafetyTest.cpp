// A save of several databases that stops at any moment leaves the folder,
// once the next load has run, holding all the files of that save old or all
// new, never a mix, every one whole. Two ways of stopping it:
// - a fault at each step of the file layer (each temporary file's creation,
//   write and sync, the commit record's write, each rename, the folder syncs
//   and the record's removal), either failing that step while the program
//   goes on, or stopping the disk there as a killed process would;
// - a child process that saves in a loop, killed with SIGKILL at seeded
//   random moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "database/files/CommitRecord.h"
#include "database/files/DatabaseFile.h"
#include "database/set/CDatabaseSet.h"
#include "database/slots/DatabaseFlags.h"
#include "platform/TestPlatform.h"
#include "records/FileFaults.h"

namespace {

namespace fs = std::filesystem;
using file_faults::Decision;
using file_faults::Step;

constexpr int kRounds = 30;
constexpr unsigned kSeed = 0x5AFE;
constexpr int kSavedFlags = kDbKunden | kDbGruppen | kDbKinder;
const std::array<const char*, 3> kSavedFiles = {"pelkkun.dat", "pelkgrp.dat", "pelkkin.dat"};
const std::array<const char*, 5> kOtherFiles = {"pelkpro.dat", "pelkums.dat", "pelkter.dat",
                                                "pelkurl.dat", "pelkzpl.dat"};

// One state of the three saved databases: customers, product groups and the
// customers' children; the newer one with other names and more records.
struct Contents {
  std::vector<CKunde> customers;
  std::vector<CGruppe> groups;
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
  for (int i = 0; i < (newer ? 7 : 5); ++i) {
    CGruppe group;
    group.SetGruppenNr(static_cast<short>(i + 1));
    group.SetName(CStr(newer ? "Neue Gruppe " : "Alte Gruppe ") + CStr::CStr_FromInt(i, "%d"));
    group.SetStatus(1);
    contents.groups.push_back(group);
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
  Replace(set.Gruppen, contents.groups);
  Replace(set.Kinder, contents.children);
}

template <typename T>
bool SameRecords(CRecordSlot<T>& a, CRecordSlot<T>& b) {
  if (a.GetCount() != b.GetCount()) return false;
  for (int i = 0; i < a.GetCount(); ++i) {
    if (!a.At(i).IsEqual(b.At(i))) return false;
  }
  return true;
}

bool SameSavedRecords(CDatabaseSet& a, CDatabaseSet& b) {
  return SameRecords(a.Kunden, b.Kunden) && SameRecords(a.Gruppen, b.Gruppen) &&
         SameRecords(a.Kinder, b.Kinder);
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a folder holds of the three saved files after a load.
enum class Found { kOld, kNew, kMixed };

const char* NameOf(Found found) {
  switch (found) {
    case Found::kOld:
      return "alt";
    case Found::kNew:
      return "neu";
    case Found::kMixed:
      return "GEMISCHT";
  }
  return "?";
}

// One step of the file layer as a save meets it.
struct SeenStep {
  Step step;
  std::string file;
};

class CrashSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.clock.Set({2008, 3, 15, 9, 0, 0});
    LearnBytes();
  }
  void TearDown() override { file_faults::SetHook({}); }

  std::unique_ptr<CDatabaseSet> NewSet() const {
    auto set = std::make_unique<CDatabaseSet>();
    set->SetProgramDir(dir_.Str());
    return set;
  }

  // A first start writes the eight files; both contents are saved once to
  // learn their bytes, and the older one stays.
  void LearnBytes() {
    auto set = NewSet();
    ASSERT_EQ(set->LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
    Put(*set, newer_);
    ASSERT_TRUE(set->SaveDatabases(kSavedFlags));
    for (std::size_t f = 0; f < kSavedFiles.size(); ++f) newerBytes_[f] = ReadBytes(dir_.Path() / kSavedFiles[f]);
    Put(*set, older_);
    ASSERT_TRUE(set->SaveDatabases(kSavedFlags));
    for (std::size_t f = 0; f < kSavedFiles.size(); ++f) {
      olderBytes_[f] = ReadBytes(dir_.Path() / kSavedFiles[f]);
      ASSERT_NE(olderBytes_[f], newerBytes_[f]);
    }
    for (std::size_t f = 0; f < kOtherFiles.size(); ++f) otherBytes_[f] = ReadBytes(dir_.Path() / kOtherFiles[f]);
    ASSERT_TRUE(platform.prompts.Boxes().empty());
  }

  // The folder as after a save of the older contents, and nothing else.
  void ResetToOlder() const {
    fs::remove_all(dir_.Path());
    fs::create_directories(dir_.Path());
    for (std::size_t f = 0; f < kSavedFiles.size(); ++f) {
      std::ofstream(dir_.Path() / kSavedFiles[f], std::ios::binary) << olderBytes_[f];
    }
    for (std::size_t f = 0; f < kOtherFiles.size(); ++f) {
      std::ofstream(dir_.Path() / kOtherFiles[f], std::ios::binary) << otherBytes_[f];
    }
  }

  // The steps a save of the newer contents over the older ones meets.
  std::vector<SeenStep> RecordSteps() {
    ResetToOlder();
    auto set = NewSet();
    set->LoadDatabases();
    Put(*set, newer_);
    std::vector<SeenStep> steps;
    file_faults::SetHook([&steps](Step step, const std::string& path) {
      steps.push_back({step, step == Step::kSyncFolder ? "(folder)" : fs::path(path).filename().string()});
      return Decision::kGoOn;
    });
    EXPECT_TRUE(set->SaveDatabases(kSavedFlags));
    file_faults::SetHook({});
    return steps;
  }

  // Saves the newer contents over the older ones with the decision at the
  // step numbered `at`; the save's result.
  bool SaveWithFaultAt(std::size_t at, Decision decision, CDatabaseSet& set) {
    Put(set, newer_);
    std::size_t seen = 0;
    file_faults::SetHook([&seen, at, decision](Step, const std::string&) {
      return seen++ == at ? decision : Decision::kGoOn;
    });
    const bool saved = set.SaveDatabases(kSavedFlags);
    file_faults::SetHook({});
    return saved;
  }

  // Loads the folder as the next start would and tells what it holds. The
  // load finishes or undoes the stopped save without a box and leaves only
  // the eight files, each whole.
  Found LoadAndInspect(CDatabaseSet& loaded) {
    platform.prompts.Reset();
    EXPECT_EQ(loaded.LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
    EXPECT_TRUE(platform.prompts.Boxes().empty());
    for (const auto& entry : fs::directory_iterator(dir_.Path())) {
      EXPECT_TRUE(entry.path().extension() == ".dat") << "left over: " << entry.path().filename();
    }
    for (std::size_t f = 0; f < kOtherFiles.size(); ++f) {
      EXPECT_EQ(ReadBytes(dir_.Path() / kOtherFiles[f]), otherBytes_[f]) << kOtherFiles[f];
    }
    int older = 0;
    int newer = 0;
    for (std::size_t f = 0; f < kSavedFiles.size(); ++f) {
      const std::string bytes = ReadBytes(dir_.Path() / kSavedFiles[f]);
      older += bytes == olderBytes_[f] ? 1 : 0;
      newer += bytes == newerBytes_[f] ? 1 : 0;
    }
    if (older == static_cast<int>(kSavedFiles.size())) return Found::kOld;
    if (newer == static_cast<int>(kSavedFiles.size())) return Found::kNew;
    return Found::kMixed;
  }

  TestPlatform platform;
  TempFolder dir_{"crash"};
  Contents older_ = MakeContents(false);
  Contents newer_ = MakeContents(true);
  std::array<std::string, 3> olderBytes_;
  std::array<std::string, 3> newerBytes_;
  std::array<std::string, 5> otherBytes_;
};

// The index of the first step of the kind on the file, from `from` on.
std::size_t FindStep(const std::vector<SeenStep>& steps, Step step, const std::string& file,
                     std::size_t from = 0) {
  for (std::size_t i = from; i < steps.size(); ++i) {
    if (steps[i].step == step && steps[i].file == file) return i;
  }
  return steps.size();
}

}  // namespace

// Each step of the save fails in turn, and the disk stops at each step in
// turn. Failing a step before the commit point (the folder sync after the
// record's rename) leaves the older files and the save says so; from the
// commit point on the newer files are in place after the next load. After a
// failed step memory holds what that load gives. Stopping the disk at a step
// leaves that step undone: up to the record's rename the older files, from
// the sync after it the newer ones.
TEST_F(CrashSafetyTest, AFaultAtEveryStepOfASaveLeavesAllFilesOldOrAllNew) {
  const std::vector<SeenStep> steps = RecordSteps();
  const std::string record = CommitRecord::kFileName;
  const std::size_t recordRename = FindStep(steps, Step::kRename, record);
  const std::size_t commitPoint = recordRename + 1;
  ASSERT_LT(commitPoint, steps.size());
  ASSERT_EQ(steps[commitPoint].step, Step::kSyncFolder);
  // Every step the save takes is in the table: three temporary files made,
  // written and synced, the record, three renames and its removal.
  for (const char* file : kSavedFiles) {
    EXPECT_LT(FindStep(steps, Step::kRename, file, commitPoint), steps.size()) << file;
  }
  EXPECT_LT(FindStep(steps, Step::kRemove, record, commitPoint), steps.size());
  int creates = 0;
  int writes = 0;
  int syncs = 0;
  for (const SeenStep& seen : steps) {
    creates += seen.step == Step::kCreate ? 1 : 0;
    writes += seen.step == Step::kWrite ? 1 : 0;
    syncs += seen.step == Step::kSync ? 1 : 0;
  }
  EXPECT_EQ(creates, 4);  // three database files and the record
  EXPECT_EQ(writes, 4);
  EXPECT_EQ(syncs, 4);

  std::printf("%-3s %-12s %-28s %-14s %s\n", "nr", "step", "file", "fails", "disk stops");
  for (std::size_t at = 0; at < steps.size(); ++at) {
    SCOPED_TRACE(std::to_string(at) + " " + file_faults::StepName(steps[at].step) + " " + steps[at].file);
    std::array<Found, 2> found{};
    for (const Decision decision : {Decision::kFail, Decision::kStopDisk}) {
      ResetToOlder();
      auto set = NewSet();
      set->LoadDatabases();
      platform.prompts.Reset();
      const bool saved = SaveWithFaultAt(at, decision, *set);
      const bool told = !platform.prompts.Boxes().empty();
      const bool failed = decision == Decision::kFail;
      auto next = NewSet();
      const Found result = LoadAndInspect(*next);
      found[failed ? 0 : 1] = result;
      if (failed) {
        EXPECT_EQ(result, at <= commitPoint ? Found::kOld : Found::kNew);
        // The save tells of every fault that keeps a file from its place.
        EXPECT_EQ(saved, at > FindStep(steps, Step::kRename, kSavedFiles.back(), commitPoint));
        EXPECT_EQ(saved, !told);
        EXPECT_TRUE(SameSavedRecords(*set, *next)) << "memory differs from the files";
      } else {
        EXPECT_EQ(result, at <= recordRename ? Found::kOld : Found::kNew);
      }
    }
    std::printf("%-3zu %-12s %-28s %-14s %s\n", at, file_faults::StepName(steps[at].step),
                steps[at].file.c_str(), NameOf(found[0]), NameOf(found[1]));
  }
}

// The load that finishes a save may itself be stopped at any of its steps:
// the next load still ends with the newer files.
TEST_F(CrashSafetyTest, AStoppedRollForwardIsFinishedByTheNextLoad) {
  const std::vector<SeenStep> steps = RecordSteps();
  const std::size_t afterCommit = FindStep(steps, Step::kRename, CommitRecord::kFileName) + 2;
  for (std::size_t at = 0;; ++at) {
    SCOPED_TRACE(at);
    ResetToOlder();
    {
      auto set = NewSet();
      set->LoadDatabases();
      SaveWithFaultAt(afterCommit, Decision::kStopDisk, *set);
    }
    std::size_t seen = 0;
    file_faults::SetHook([&seen, at](Step, const std::string&) {
      return seen++ == at ? Decision::kStopDisk : Decision::kGoOn;
    });
    NewSet()->LoadDatabases();
    file_faults::SetHook({});
    auto next = NewSet();
    EXPECT_EQ(LoadAndInspect(*next), Found::kNew);
    if (seen <= at || HasFailure()) break;  // the load took fewer steps: all were stopped once
  }
}

namespace {

// The child: loads the folder, then saves both contents in turn for ever,
// writing one byte to the pipe after each completed save.
[[noreturn]] void SaveForever(const std::string& dir, const Contents& older, const Contents& newer,
                              int progressFd) {
  try {
    CDatabaseSet set;
    set.SetProgramDir(dir);
    set.LoadDatabases();
    for (unsigned i = 0;; ++i) {
      Put(set, i % 2 == 0 ? newer : older);
      if (!set.SaveDatabases(kSavedFlags)) ::_exit(3);
      const char done = 1;
      if (::write(progressFd, &done, 1) != 1) ::_exit(4);
    }
  } catch (...) {
    ::_exit(5);
  }
}

class KilledSaveTest : public CrashSafetyTest {
 protected:
  // Starts a saver, lets it complete `saves` saves, waits a little more and kills it.
  void KillSaverAfter(int saves, std::chrono::microseconds extra) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      SaveForever(dir_.Str(), older_, newer_, fds[1]);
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
  }

  std::map<Found, int> seen_;
};

}  // namespace

TEST_F(KilledSaveTest, AKilledSaveLeavesAllFilesOldOrAllNew) {
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> saves(0, 3);
  std::uniform_int_distribution<int> extraMicroseconds(0, 4000);
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    KillSaverAfter(saves(random), std::chrono::microseconds(extraMicroseconds(random)));
    // The next start finds the files of one save, each whole.
    auto set = NewSet();
    const Found found = LoadAndInspect(*set);
    EXPECT_NE(found, Found::kMixed);
    ++seen_[found];
    const bool newer = found == Found::kNew;
    EXPECT_EQ(set->Kunden.GetCount(), newer ? 100 : 80);
    EXPECT_EQ(set->Gruppen.GetCount(), newer ? 7 : 5);
    EXPECT_EQ(set->Kinder.GetCount(), 40);
    if (HasFailure()) break;
  }
  // Both contents were found after kills, so saves did run.
  EXPECT_GT(seen_[Found::kOld], 0);
  EXPECT_GT(seen_[Found::kNew], 0);
}
