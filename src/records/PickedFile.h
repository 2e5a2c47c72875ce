#pragma once

#include <cstdint>
#include <string>

class CArchiveException;

// A file the user picked (in a file dialog, as an import or a layout to
// load), opened for reading: at once, never waiting, and only when it is a
// regular file. A plain open of a FIFO waits for a writer for good, and a
// device gives endless or no bytes; such a file is refused with the cause
// "keine gewöhnliche Datei", a folder with "Ist ein Ordner".
class PickedFile {
 public:
  // Opens the path; CArchiveException kOpenFailed with the cause when it
  // cannot be opened or is no regular file.
  explicit PickedFile(const std::string& path);
  ~PickedFile();
  PickedFile(const PickedFile&) = delete;
  PickedFile& operator=(const PickedFile&) = delete;

  int Descriptor() const { return fd_; }
  // The file's size when it was opened.
  std::uint64_t Size() const { return size_; }
  // Hands the open file over to the caller, who closes it.
  int Release();

  // The cause that refuses a file of this mode (st_mode): 0 for a regular
  // file, EISDIR for a folder, kNotRegularFile for any other kind.
  static int KindCause(unsigned mode);
  // Whether the failure is of a file that is there but could not be opened
  // (no permission, a folder, no regular file): a box that otherwise names
  // no cause shows the failure's report first.
  static bool IsUnusable(const CArchiveException& failure);

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
};
