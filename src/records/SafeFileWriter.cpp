#include "SafeFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <utility>
#include <vector>

#include "CArchiveException.h"
#include "FileFaults.h"
#include "PickedFile.h"

namespace {

std::atomic<unsigned> g_tempCounter{0};

std::string TempNameFor(const std::string& path) {
  return path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(g_tempCounter++);
}

// Creates a new file that did not exist before, with the mode the umask allows.
int CreateExclusive(const std::string& path, std::string& tempPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = TempNameFor(path);
    if (const int error = file_faults::Before(file_faults::Step::kCreate, tempPath)) {
      errno = error;
      return -1;
    }
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Only a regular file (or a link to one) is replaced: a target that is there
// as anything else (a FIFO, a device, a folder, a link to one that the user
// picked) stays as it is, refused with kOpenFailed before anything is
// written. The cause that refuses the target, or 0.
int RefusedTarget(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;  // none there yet, or one a later step reports
  return PickedFile::KindCause(st.st_mode);
}

// A replaced file keeps its permissions.
void KeepModeOf(const std::string& path, int fd) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, st.st_mode & 07777);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

int SafeFileWriter::SyncFolderOf(const std::string& path) {
  const std::string folder = FolderOf(path);
  if (const int error = file_faults::Before(file_faults::Step::kSyncFolder, folder)) return error;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

int SafeFileWriter::RenameFile(const std::string& from, const std::string& to) {
  if (const int error = file_faults::Before(file_faults::Step::kRename, to)) return error;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int SafeFileWriter::RemoveFile(const std::string& path) {
  if (const int error = file_faults::Before(file_faults::Step::kRemove, path)) return error;
  return ::unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

SafeFileWriter::SafeFileWriter(std::string path) : path_(std::move(path)) {
  if (const int cause = RefusedTarget(path_)) {
    throw CArchiveException(CArchiveException::Reason::kOpenFailed, path_, cause);
  }
  fd_ = CreateExclusive(path_, tempPath_);
  if (fd_ < 0) throw CArchiveException(CArchiveException::Reason::kOpenFailed, path_, errno);
  KeepModeOf(path_, fd_);
}

SafeFileWriter::~SafeFileWriter() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !keep_) RemoveFile(tempPath_);
}

void SafeFileWriter::Fail(int errorCode) {
  if (failedWith_ == 0) failedWith_ = errorCode != 0 ? errorCode : EIO;
  throw CArchiveException(CArchiveException::Reason::kWriteFailed, path_, errorCode);
}

void SafeFileWriter::Write(const void* data, std::size_t size) {
  if (fd_ < 0) Fail(EBADF);
  StartWriteback();
  const char* bytes = static_cast<const char*>(data);
  if (const int error = file_faults::Before(file_faults::Step::kWrite, tempPath_)) Fail(error);
  while (size > 0) {
    const ssize_t written = ::write(fd_, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
    written_ += static_cast<std::uint64_t>(written);
  }
}

void SafeFileWriter::Write(std::span<const std::string_view> parts) {
  if (fd_ < 0) Fail(EBADF);
  StartWriteback();
  if (const int error = file_faults::Before(file_faults::Step::kWrite, tempPath_)) Fail(error);
  std::vector<iovec> pending;
  pending.reserve(parts.size());
  for (const std::string_view part : parts) {
    if (!part.empty()) pending.push_back({const_cast<char*>(part.data()), part.size()});
  }
  // The system takes at most IOV_MAX parts per call and may write less than asked.
  std::size_t first = 0;
  while (first < pending.size()) {
    const int n = static_cast<int>(std::min<std::size_t>(pending.size() - first, IOV_MAX));
    const ssize_t written = ::writev(fd_, pending.data() + first, n);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    if (written == 0) Fail(EIO);
    written_ += static_cast<std::uint64_t>(written);
    for (auto left = static_cast<std::size_t>(written); left > 0;) {
      iovec& part = pending[first];
      const std::size_t taken = std::min(left, part.iov_len);
      part.iov_base = static_cast<char*>(part.iov_base) + taken;
      part.iov_len -= taken;
      left -= taken;
      if (part.iov_len == 0) ++first;
    }
  }
}

// While more is to come, hands what has been written so far to the disk in
// the background, so that the sync at the end only waits for the rest. Only
// a hint: the sync in Finish still decides, and reports any failure of this
// writeback too.
void SafeFileWriter::StartWriteback() {
  if (written_ - handedToDisk_ < kWritebackStep) return;
  ::sync_file_range(fd_, static_cast<off_t>(handedToDisk_), static_cast<off_t>(written_ - handedToDisk_),
                    SYNC_FILE_RANGE_WRITE);
  handedToDisk_ = written_;
}

void SafeFileWriter::Finish() {
  if (fd_ < 0) return;
  const int fd = std::exchange(fd_, -1);
  int syncError = file_faults::Before(file_faults::Step::kSync, tempPath_);
  if (syncError == 0 && ::fsync(fd) != 0) syncError = errno;
  const bool synced = syncError == 0;
  const bool closed = ::close(fd) == 0;
  if (!synced) Fail(syncError);
  if (!closed) Fail(errno);
}

void SafeFileWriter::Commit() {
  if (committed_) return;
  Rename();
  SyncFolderOf(path_);  // a failure here does not undo the write
}

void SafeFileWriter::Rename() {
  if (committed_) return;
  if (failedWith_ != 0) Fail(failedWith_);  // never publish a file whose write failed
  Finish();
  if (const int error = RenameFile(tempPath_, path_)) Fail(error);
  committed_ = true;
}

void SafeFileWriter::WriteFile(const std::string& path, std::string_view bytes) {
  SafeFileWriter writer(path);
  writer.Write(bytes.data(), bytes.size());
  writer.Commit();
}
