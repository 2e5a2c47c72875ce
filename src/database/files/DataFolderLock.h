#pragma once

#include <string>

// Keeps a data folder to one running program, from any account on any
// machine that shares the folder: an advisory lock on the file "pelk.lck" in
// the folder, held while the object lives. The lock goes with the process,
// so one left by a program that died blocks nobody. The file itself stays,
// made readable and writable for every account that may open the folder.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "pelk.lck";

  enum class Result {
    kHeld,         // this program holds the folder now
    kTaken,        // another program holds it, or its lock file is there
                   // but this account cannot open it
    kUnavailable,  // the folder allows no lock (the lock file is missing and
                   // cannot be made, or the file system has no locks);
                   // nothing is held
  };

  // The folder ends in "/" (or is empty for the working directory).
  explicit DataFolderLock(std::string folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Takes the lock without waiting.
  Result Acquire();
  // Gives the lock up; also at destruction.
  void Release();

  std::string LockPath() const;

 private:
  // Opens (or makes) the lock file into fd: kHeld when it is open.
  Result OpenLockFile(int& fd) const;

  std::string folder_;
  int fd_ = -1;
};
