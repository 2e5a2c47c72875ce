#include "records/PickedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "records/CArchiveException.h"
#include "text/SystemErrorText.h"

PickedFile::PickedFile(const std::string& path) {
  // O_NONBLOCK: a FIFO opens at once (and is refused below); on a regular
  // file the flag changes nothing.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) throw CArchiveException(CArchiveException::Reason::kOpenFailed, path, errno);
  struct stat info {};
  const int cause = ::fstat(fd_, &info) != 0 ? errno : KindCause(info.st_mode);
  if (cause != 0) {
    ::close(std::exchange(fd_, -1));
    throw CArchiveException(CArchiveException::Reason::kOpenFailed, path, cause);
  }
  size_ = static_cast<std::uint64_t>(info.st_size);
}

PickedFile::~PickedFile() {
  if (fd_ >= 0) ::close(fd_);
}

int PickedFile::Release() { return std::exchange(fd_, -1); }

int PickedFile::KindCause(unsigned mode) {
  if (S_ISREG(mode)) return 0;
  return S_ISDIR(mode) ? EISDIR : kNotRegularFile;
}

bool PickedFile::IsUnusable(const CArchiveException& failure) {
  const int cause = failure.GetErrorCode();
  return failure.GetReason() == CArchiveException::Reason::kOpenFailed && cause != 0 && cause != ENOENT &&
         cause != ENOTDIR;
}
