#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Writes a file by safe replace: the bytes go to a new temporary file in the
// same folder, which is synced and then renamed over the target. Until the
// rename the old file stays exactly as it was; a writer destroyed before
// Commit removes its temporary file. Failures throw CArchiveException
// (kOpenFailed when the temporary file cannot be created, kWriteFailed for
// the rest). Paths are native paths.
//
// A file written in several calls is handed to the disk in steps of 1 MiB
// while it grows, so that the sync at the end has less left to wait for.
//
// Files that belong together: Finish every writer first, then Commit each.
class SafeFileWriter {
 public:
  explicit SafeFileWriter(std::string path);
  ~SafeFileWriter();
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;

  void Write(const void* data, std::size_t size);
  // Syncs and closes the temporary file; nothing more can be written.
  void Finish();
  // Finishes when not yet done, then renames the temporary file over the
  // target. Refused (kWriteFailed) after any earlier failure.
  void Commit();

  const std::string& GetPath() const { return path_; }
  const std::string& GetTempPath() const { return tempPath_; }

  // The whole file in one call.
  static void WriteFile(const std::string& path, std::string_view bytes);

 private:
  // Bytes written between two hand-overs to the disk.
  static constexpr std::uint64_t kWritebackStep = std::uint64_t{1} << 20;

  [[noreturn]] void Fail(int errorCode);
  void StartWriteback();

  std::string path_;
  std::string tempPath_;
  int fd_ = -1;
  bool committed_ = false;
  int failedWith_ = 0;  // the errno of the first failure
  std::uint64_t written_ = 0;
  std::uint64_t handedToDisk_ = 0;  // written_ at the last hand-over
};
