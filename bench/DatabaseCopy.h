#pragma once

#include <filesystem>
#include <string>

#include "text/CStr.h"

// A private copy of the database files of a program directory, with the
// commit record and the temporary files a stopped save left there, in a
// fresh folder of its own that goes with the object. The loader reads the copy, so
// nothing it writes back (the empty files of a folder without databases, a
// file upgraded or converted when told so) reaches the directory copied.
class DatabaseCopy {
 public:
  // Copies each database file the directory holds; throws
  // std::filesystem::filesystem_error when the directory is none or a file
  // cannot be copied.
  explicit DatabaseCopy(const std::string& programDir);
  ~DatabaseCopy();
  DatabaseCopy(const DatabaseCopy&) = delete;
  DatabaseCopy& operator=(const DatabaseCopy&) = delete;

  // The folder of the copy, ending in "/".
  const std::string& Dir() const { return copyDir_; }
  // The text with every mention of the copy's folder naming the directory
  // copied instead, as the loader would have named it there.
  CStr AsOriginal(const CStr& text) const;

 private:
  std::filesystem::path folder_;
  std::string copyDir_;
  std::string originalDir_;
};
