#include "database/files/ChunkedStore.h"

#include <algorithm>
#include <utility>

#include "database/threads/ParallelChunks.h"

ChunkedStore::ChunkedStore(CArchive& ar, std::size_t count, Store store, int threads)
    : ar_(ar),
      count_(count),
      store_(std::move(store)),
      threads_(std::max(threads, 1)),
      ahead_(kPiecesAheadPerThread * static_cast<std::size_t>(threads_)) {
  // Some pieces per thread even for few records, so that the work spreads.
  const std::size_t wanted = kPiecesAheadPerThread * 2 * static_cast<std::size_t>(threads_);
  const std::size_t perPiece =
      std::clamp<std::size_t>((count + wanted - 1) / wanted, 1, kRecordsPerPiece);
  pieces_.resize((count + perPiece - 1) / perPiece);
}

// One chunk per thread: the first, on the calling thread, writes the
// archive; the others store pieces into memory. Without further threads the
// calling thread stores every piece itself before the others start.
void ChunkedStore::Run() {
  const std::vector<std::size_t> roles =
      parallel_chunks::Edges(static_cast<std::size_t>(threads_), threads_,
                             [](std::size_t) { return true; });
  parallel_chunks::RunChunks(roles, [this](std::size_t role, std::size_t) {
    if (role == 0) {
      WriteAll();
    } else {
      Work();
    }
  });
}

void ChunkedStore::WriteAll() {
  try {
    for (std::size_t piece = 0; piece < pieces_.size(); ++piece) Write(piece);
  } catch (...) {
    Stop();
    throw;
  }
}

// Adds the piece to the archive, or stores it there when no thread took it.
void ChunkedStore::Write(std::size_t piece) {
  std::unique_lock lock(mutex_);
  Piece& p = pieces_[piece];
  if (taken_ == piece) {
    ++taken_;
    lock.unlock();
    store_(ar_, Begin(piece), Begin(piece + 1));
  } else {
    // Waiting, the calling thread stores the next piece like the others.
    while (!p.done) {
      if (MayTake()) {
        TakeAndStore(lock);
      } else {
        changed_.wait(lock);
      }
    }
    if (p.failure) std::rethrow_exception(p.failure);
    lock.unlock();
    const std::string& bytes = p.bytes.GetBytes();
    ar_.WriteBytes(bytes.data(), bytes.size());
    p.bytes = CArchive::StoreToMemory();  // its memory goes at once
  }
  lock.lock();
  written_ = piece + 1;
  lock.unlock();
  changed_.notify_all();
}

// Takes the next piece while the archive is not too far behind.
void ChunkedStore::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopped_ || taken_ == pieces_.size() || MayTake(); });
    if (stopped_ || taken_ == pieces_.size()) return;
    TakeAndStore(lock);
  }
}

// Under the lock: a piece is left and the archive is not too far behind.
bool ChunkedStore::MayTake() const {
  return !stopped_ && taken_ < pieces_.size() && taken_ < written_ + ahead_;
}

// Takes the next piece and stores it into memory, without the lock.
void ChunkedStore::TakeAndStore(std::unique_lock<std::mutex>& lock) {
  const std::size_t piece = taken_++;
  const std::size_t sizeHint = sizeHint_;
  lock.unlock();
  StoreInMemory(piece, sizeHint);
  lock.lock();
}

// Stores the piece into memory, with room for a little more than the last
// piece took (pieces hold as many records, give or take one).
void ChunkedStore::StoreInMemory(std::size_t piece, std::size_t sizeHint) {
  CArchive bytes = CArchive::StoreToMemory();
  std::exception_ptr failure;
  try {
    if (sizeHint > 0) bytes.Reserve(sizeHint + sizeHint / 8);
    store_(bytes, Begin(piece), Begin(piece + 1));
  } catch (...) {
    failure = std::current_exception();
  }
  {
    std::lock_guard lock(mutex_);
    Piece& p = pieces_[piece];
    p.bytes = std::move(bytes);
    p.failure = failure;
    p.done = true;
    if (failure) {
      stopped_ = true;  // the archive stops at this piece at the latest
    } else {
      sizeHint_ = p.bytes.GetBytes().size();
    }
  }
  changed_.notify_all();
}

void ChunkedStore::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  changed_.notify_all();
}
