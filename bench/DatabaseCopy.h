#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "text/CStr.h"

// The folder as the program names its data folder when started in it: the
// absolute path with links resolved, ending in "/".
std::string AsProgramDir(const std::string& dir);

// A private copy of everything the loader looks at in a program directory,
// in a fresh folder of its own that goes with the object: the database files
// and what a stopped save left there (the commit record and the temporary
// files). The loader reads the copy, so nothing it writes back (the empty
// files of a folder without databases, a file upgraded or converted when told
// so, a save it finishes or undoes) reaches the directory copied.
//
// Each entry is taken along in a form the loader meets as it would meet the
// entry itself, whatever kind it is: a file with its bytes (one that cannot
// be read as a file without read permission), a folder as an empty folder, a
// FIFO as a FIFO, a link as a link to what the original link reaches (to the
// copy's entry when it names one of the entries copied), anything else as a
// link to the entry itself.
class DatabaseCopy {
 public:
  // The directory cannot be read or the copy cannot be made; what() is a
  // German description (UTF-8) that names the directory as AsProgramDir does.
  class Failure : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Copies the entries the directory holds; throws Failure.
  explicit DatabaseCopy(const std::string& programDir);
  ~DatabaseCopy();
  DatabaseCopy(const DatabaseCopy&) = delete;
  DatabaseCopy& operator=(const DatabaseCopy&) = delete;

  // The folder of the copy, ending in "/".
  const std::string& Dir() const { return copyDir_; }
  // The text with every mention of the copy's folder naming the directory
  // copied instead, as the program started there would have named it.
  CStr AsOriginal(const CStr& text) const;

 private:
  void CopyEntries() const;
  void CopyEntry(const std::string& name) const;
  void CopyLink(const std::string& name) const;

  std::filesystem::path folder_;
  std::string copyDir_;
  std::string originalDir_;
};
