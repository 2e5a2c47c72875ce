#include "database/files/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

// Never through a link, never waiting (a FIFO in its place opens at once).
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
// A lock file removed and made again while we look: tries before giving up.
constexpr int kAttempts = 8;

// Whether anything lies at the path (a link counts, whatever it points to).
bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// Makes the missing lock file so that every account that may open the folder
// can take it, whatever this process's umask: the folder's own permissions
// decide who gets in. -1 with EEXIST when another program made it first.
int CreateLockFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | kOpenFlags, 0666);
  if (fd >= 0) ::fchmod(fd, 0666);
  return fd;
}

// An existing lock file, for writing or, when another account allows this
// one only reading (or the file system is read-only), for reading: a lock of
// the whole file works on both.
int OpenExisting(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | kOpenFlags);
  if (fd >= 0 || errno == ENOENT) return fd;
  return ::open(path.c_str(), O_RDONLY | kOpenFlags);
}

}  // namespace

DataFolderLock::DataFolderLock(std::string folder) : folder_(std::move(folder)) {}

DataFolderLock::~DataFolderLock() { Release(); }

std::string DataFolderLock::LockPath() const { return folder_ + kFileName; }

// The lock file opened, made when missing. A lock file that is there but
// cannot be opened (another account's that this one may not read, a link)
// keeps the folder held: only a folder where none can be made (read-only,
// no permission to create) allows no lock.
DataFolderLock::Result DataFolderLock::OpenLockFile(int& fd) const {
  const std::string path = LockPath();
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    fd = OpenExisting(path);
    if (fd >= 0) return Result::kHeld;
    if (errno != ENOENT) return Exists(path) ? Result::kTaken : Result::kUnavailable;
    fd = CreateLockFile(path);
    if (fd >= 0) return Result::kHeld;
    if (errno != EEXIST) return Result::kUnavailable;
  }
  return Result::kTaken;
}

DataFolderLock::Result DataFolderLock::Acquire() {
  if (fd_ >= 0) return Result::kHeld;
  int fd = -1;
  const Result opened = OpenLockFile(fd);
  if (opened != Result::kHeld) return opened;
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
