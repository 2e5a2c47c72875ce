#include "database/files/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

// The lock file, made when missing. Another account may own it and allow
// only reading; a lock of the whole file works on that too.
int OpenLockFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd >= 0 || (errno != EACCES && errno != EROFS && errno != EPERM)) return fd;
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

}  // namespace

DataFolderLock::DataFolderLock(std::string folder) : folder_(std::move(folder)) {}

DataFolderLock::~DataFolderLock() { Release(); }

std::string DataFolderLock::LockPath() const { return folder_ + kFileName; }

DataFolderLock::Result DataFolderLock::Acquire() {
  if (fd_ >= 0) return Result::kHeld;
  const int fd = OpenLockFile(LockPath());
  if (fd < 0) return Result::kUnavailable;
  // flock locks an open file, not a process: a second program (or a second
  // opening in this one) is refused, and the lock ends with the process.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? Result::kTaken : Result::kUnavailable;
  }
  fd_ = fd;
  return Result::kHeld;
}

void DataFolderLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(std::exchange(fd_, -1));
}
