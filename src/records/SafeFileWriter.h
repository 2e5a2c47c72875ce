#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <span>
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
  // The parts one after the other, as one write.
  void Write(std::span<const std::string_view> parts);
  // Syncs and closes the temporary file; nothing more can be written.
  void Finish();
  // Finishes when not yet done, then renames the temporary file over the
  // target and syncs the folder. Refused (kWriteFailed) after any earlier
  // failure.
  void Commit();
  // Commit without the sync of the folder, which the caller does once for
  // several files.
  void Rename();
  bool IsCommitted() const { return committed_; }
  // The temporary file stays when the writer goes without a commit: a
  // commit record names it, and the next load puts it in place.
  void KeepTemporary() { keep_ = true; }

  const std::string& GetPath() const { return path_; }
  const std::string& GetTempPath() const { return tempPath_; }

  // The whole file in one call.
  static void WriteFile(const std::string& path, std::string_view bytes);

  // The steps of the file layer that other writers share, each asking the
  // fault point first; 0 or the error number. A removed file that was not
  // there is no failure.
  static int SyncFolderOf(const std::string& path);  // the folder the path lies in
  static int RenameFile(const std::string& from, const std::string& to);
  static int RemoveFile(const std::string& path);

 private:
  // Bytes written between two hand-overs to the disk.
  static constexpr std::uint64_t kWritebackStep = std::uint64_t{1} << 20;

  [[noreturn]] void Fail(int errorCode);
  void StartWriteback();

  std::string path_;
  std::string tempPath_;
  int fd_ = -1;
  bool committed_ = false;
  bool keep_ = false;
  int failedWith_ = 0;  // the errno of the first failure
  std::uint64_t written_ = 0;
  std::uint64_t handedToDisk_ = 0;  // written_ at the last hand-over
};
