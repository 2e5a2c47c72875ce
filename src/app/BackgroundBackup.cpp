#include "BackgroundBackup.h"

#include <utility>

BackgroundBackup::BackgroundBackup(database_backup::DueBackup due)
    : due_(std::move(due)), worker_([this] { Write(); }) {}

BackgroundBackup::~BackgroundBackup() { Wait(); }

void BackgroundBackup::Write() {
  failure_ = database_backup::WriteBackup(due_);
  done_.store(true);
  QMetaObject::invokeMethod(&receiver_, [this] { Wait(); }, Qt::QueuedConnection);
}

void BackgroundBackup::Wait() {
  if (worker_.joinable()) worker_.join();
  if (!failure_ || reported_) return;
  reported_ = true;
  database_backup::ReportBackupFailure(*failure_);
}
