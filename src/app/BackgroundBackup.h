#pragma once

#include <QObject>
#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "database/backup/BackupRing.h"

// The daily backup written on a worker thread, so that the main window opens
// without waiting for it. Its database files were opened before (the due
// backup holds them), so the container keeps the files as they were loaded,
// whatever a save replaces meanwhile. A failure is reported on the thread of
// the user interface, with the boxes of a backup made at once: as soon as the
// worker is done, or by Wait.
class BackgroundBackup {
 public:
  explicit BackgroundBackup(database_backup::DueBackup due);
  // Waits for the worker (and reports its failure).
  ~BackgroundBackup();
  BackgroundBackup(const BackgroundBackup&) = delete;
  BackgroundBackup& operator=(const BackgroundBackup&) = delete;

  // True once the container is written or has failed.
  bool IsWritten() const { return done_.load(); }
  // Waits for the worker; reports a failure not reported yet.
  void Wait();

 private:
  void Write();

  database_backup::DueBackup due_;
  std::optional<std::string> failure_;
  std::atomic<bool> done_{false};
  bool reported_ = false;
  QObject receiver_;  // takes the worker's news to the user-interface thread
  std::thread worker_;
};
