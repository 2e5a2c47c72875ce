#pragma once

#include <exception>
#include <string>

// The one failure family of archives and the files under them. A reader of a
// database file catches it as one group around the whole read or write.
class CArchiveException : public std::exception {
 public:
  enum class Reason {
    kEndOfFile,    // fewer bytes than a value, string or count needs
    kDamaged,      // a length or count that cannot be right (negative, too large)
    kOpenFailed,   // the file could not be opened or created
    kReadFailed,   // the operating system failed a read
    kWriteFailed,  // the operating system failed a write, sync or rename
  };

  // The path is the file's native path (empty for an archive in memory); the
  // error code is the errno of a failed system call, or 0.
  explicit CArchiveException(Reason reason, std::string path = {}, int errorCode = 0);

  Reason GetReason() const noexcept { return reason_; }
  const std::string& GetPath() const noexcept { return path_; }
  int GetErrorCode() const noexcept { return errorCode_; }
  // A German description for the user, UTF-8.
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  Reason reason_;
  std::string path_;
  int errorCode_;
  std::string message_;
};
