#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "records/CArchive.h"

// Stores many records into one archive on several threads, with the bytes
// one thread would store. The records are cut into consecutive pieces: the
// other threads store pieces into memory, at most a few pieces ahead of the
// archive; the calling thread goes through the pieces in order, adds each
// one that is done to the archive and stores each one no other thread has
// taken straight into it (waiting for a piece, it stores the next ones into
// memory like the others). A failure stops the store at the first piece (in
// order) that failed, and is thrown as it was thrown there.
class ChunkedStore {
 public:
  // Stores records [begin, end) into the archive; runs on any thread, so it
  // must only read what the other pieces read too.
  using Store = std::function<void(CArchive& ar, std::size_t begin, std::size_t end)>;

  // The records of a piece at most: some 200 KB of sales.
  static constexpr std::size_t kRecordsPerPiece = 4096;
  // Each thread has this many pieces on the way at most.
  static constexpr std::size_t kPiecesAheadPerThread = 2;

  ChunkedStore(CArchive& ar, std::size_t count, Store store, int threads);

  // Stores all records; rethrows the failure of the first piece that failed.
  void Run();

 private:
  struct Piece {
    CArchive bytes = CArchive::StoreToMemory();
    std::exception_ptr failure;
    bool done = false;
  };

  std::size_t Begin(std::size_t piece) const { return count_ * piece / pieces_.size(); }
  void Work();
  bool MayTake() const;
  void TakeAndStore(std::unique_lock<std::mutex>& lock);
  void WriteAll();
  void Write(std::size_t piece);
  void StoreInMemory(std::size_t piece, std::size_t sizeHint);
  void Stop();

  CArchive& ar_;
  const std::size_t count_;
  const Store store_;
  const int threads_;
  const std::size_t ahead_;
  std::vector<Piece> pieces_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t taken_ = 0;    // pieces [0, taken_) are taken by a thread
  std::size_t written_ = 0;  // pieces [0, written_) are in the archive
  std::size_t sizeHint_ = 0;  // the bytes of the last piece stored in memory
  bool stopped_ = false;
};
