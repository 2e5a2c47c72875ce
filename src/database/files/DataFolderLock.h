#pragma once

#include <string>

// Keeps a data folder to one running program, from any account on any
// machine that shares the folder: an advisory lock on the file "pelk.lck" in
// the folder, held while the object lives. The lock goes with the process,
// so one left by a program that died blocks nobody. The file itself stays.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "pelk.lck";

  enum class Result {
    kHeld,         // this program holds the folder now
    kTaken,        // another program holds it
    kUnavailable,  // the folder allows no lock (no lock file can be made
                   // or the file system has no locks); nothing is held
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
  std::string folder_;
  int fd_ = -1;
};
