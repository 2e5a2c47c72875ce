#include "database/files/ChunkedStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Record i as stored: its number and a text whose length changes from record
// to record, now and then past the short length prefix.
void StoreRecord(CArchive& ar, std::size_t i) {
  ar << static_cast<std::int32_t>(i)
     << CStr::FromBytes(std::string(i * 37 % 300, static_cast<char>('a' + i % 26)));
}

std::string StoredOnOneThread(std::size_t count) {
  CArchive ar = CArchive::StoreToMemory();
  for (std::size_t i = 0; i < count; ++i) StoreRecord(ar, i);
  return ar.GetBytes();
}

}  // namespace

// Counts around the piece edges, a piece per record, and many full pieces:
// every record is stored once, and the archive gets the bytes of one thread
// after what it held before.
TEST(ChunkedStore, GivesTheBytesOfOneThread) {
  const std::size_t manyPieces = ChunkedStore::kRecordsPerPiece * 9 + 5;
  for (const int threads : {2, 3, 8}) {
    for (const std::size_t count : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{16},
                                    std::size_t{17}, std::size_t{100}, manyPieces}) {
      std::vector<std::atomic<int>> stored(count);
      CArchive ar = CArchive::StoreToMemory();
      ar << CStr("Kopf");
      const auto store = [&stored](CArchive& piece, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
          ++stored[i];
          StoreRecord(piece, i);
        }
      };
      ChunkedStore(ar, count, store, threads).Run();
      EXPECT_TRUE(ar.GetBytes() == std::string("\x04Kopf") + StoredOnOneThread(count))
          << threads << " threads, " << count << " records";
      for (std::size_t i = 0; i < count; ++i) {
        ASSERT_EQ(stored[i].load(), 1) << threads << " threads, record " << i;
      }
    }
  }
}

// Whichever thread meets it, the failure of the first failing record (in
// order) is thrown, as on one thread.
TEST(ChunkedStore, TheFirstFailureInOrderIsThrown) {
  struct Case {
    std::vector<std::size_t> failing;
    std::size_t thrown;
  };
  const Case cases[] = {
      {{0}, 0}, {{199}, 199}, {{100}, 100}, {{150, 20}, 20}, {{5, 6, 180}, 5}, {{60, 61}, 60},
  };
  for (const int threads : {2, 4}) {
    for (const Case& c : cases) {
      CArchive ar = CArchive::StoreToMemory();
      const auto store = [&c](CArchive& piece, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
          if (std::find(c.failing.begin(), c.failing.end(), i) != c.failing.end()) {
            throw std::runtime_error(std::to_string(i));
          }
          StoreRecord(piece, i);
        }
      };
      try {
        ChunkedStore(ar, 200, store, threads).Run();
        ADD_FAILURE() << "nothing thrown for " << c.thrown;
      } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), std::to_string(c.thrown)) << threads << " threads";
      }
    }
  }
}

// While the first piece is not in the archive, the other threads store no
// more than their few pieces ahead: what waits in memory stays bounded.
TEST(ChunkedStore, PiecesWaitingInMemoryAreBounded) {
  constexpr int kThreads = 4;
  std::mutex mutex;
  std::vector<std::size_t> started;
  const auto store = [&](CArchive& piece, std::size_t begin, std::size_t end) {
    if (begin == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      std::lock_guard lock(mutex);
      EXPECT_LE(started.size(), ChunkedStore::kPiecesAheadPerThread * kThreads - 1);
    } else {
      std::lock_guard lock(mutex);
      started.push_back(begin);
    }
    for (std::size_t i = begin; i < end; ++i) StoreRecord(piece, i);
  };
  CArchive ar = CArchive::StoreToMemory();
  ChunkedStore(ar, 1000, store, kThreads).Run();
  EXPECT_TRUE(ar.GetBytes() == StoredOnOneThread(1000));
}
