#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "records/CArchive.h"

class SafeFileWriter;

// The whole content of a file in memory, as consecutive parts, each stored
// through its own memory archive: parts may be filled on different threads
// at once, and the file is written from them in one call, without joining
// them first.
class FileImage {
 public:
  explicit FileImage(std::size_t parts);

  std::size_t GetPartCount() const { return parts_.size(); }
  // The archive of part i, to be filled by one thread.
  CArchive& Part(std::size_t index) { return parts_[index]; }

  // The parts' bytes in order; valid until a part changes.
  std::vector<std::string_view> Bytes();
  std::size_t GetSize();

  // Writes every part into the file in one call.
  void WriteTo(SafeFileWriter& writer);

 private:
  std::vector<CArchive> parts_;
};
