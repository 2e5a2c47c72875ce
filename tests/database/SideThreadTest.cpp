#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "database/threads/SideThread.h"

namespace {

struct Threads {
  std::thread::id here;
  std::thread::id beside;
};

Threads ThreadsOfARun() {
  Threads threads;
  SideThread::Shared().Run([&] { threads.here = std::this_thread::get_id(); },
                           [&] { threads.beside = std::this_thread::get_id(); });
  return threads;
}

}  // namespace

// Every run puts its side on one and the same thread, not the caller's, and
// returns only after both sides have returned.
TEST(SideThreadTest, RunsTheSideOnTheSameThreadEachTime) {
  const Threads first = ThreadsOfARun();
  EXPECT_EQ(first.here, std::this_thread::get_id());
  EXPECT_NE(first.beside, first.here);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ThreadsOfARun().beside, first.beside);

  std::atomic<bool> sideDone{false};
  SideThread::Shared().Run([] {}, [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    sideDone = true;
  });
  EXPECT_TRUE(sideDone.load());
}

// An exception of either side reaches the caller after both have run; the
// calling side's goes first; the thread serves the next run.
TEST(SideThreadTest, ThrowsAfterBothSidesRan) {
  struct Case {
    bool hereThrows;
    bool besideThrows;
    const char* expected;
  };
  for (const Case& c : {Case{true, false, "here"}, Case{false, true, "beside"},
                        Case{true, true, "here"}}) {
    std::atomic<int> ran{0};
    std::string caught;
    try {
      SideThread::Shared().Run(
          [&] {
            ++ran;
            if (c.hereThrows) throw std::runtime_error("here");
          },
          [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ++ran;
            if (c.besideThrows) throw std::runtime_error("beside");
          });
    } catch (const std::runtime_error& e) {
      caught = e.what();
    }
    EXPECT_EQ(ran.load(), 2) << c.expected;
    EXPECT_EQ(caught, c.expected);
  }
  EXPECT_NE(ThreadsOfARun().beside, std::this_thread::get_id());
}

// A run asked for while one runs (here from its own side) does both sides on
// the asking thread instead of waiting for the busy side thread.
TEST(SideThreadTest, RunWithinARunStaysOnTheAskingThread) {
  Threads inner;
  SideThread::Shared().Run([] {}, [&] { inner = ThreadsOfARun(); });
  EXPECT_EQ(inner.beside, inner.here);
  EXPECT_NE(inner.here, std::this_thread::get_id());
}

// A child made by fork has no side thread: its runs do both sides themselves.
TEST(SideThreadTest, ChildProcessRunsBothSidesItself) {
  ThreadsOfARun();  // the side thread is started
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const Threads threads = ThreadsOfARun();
    const std::thread::id caller = std::this_thread::get_id();
    ::_exit(threads.here == caller && threads.beside == caller ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
