#include "database/files/SaveJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "records/SafeFileWriter.h"

namespace save_journal {
namespace {

namespace fs = std::filesystem;

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

enum class Kind { kMissing, kFile, kOther };

// What lies at the path, without following a link.
Kind KindOf(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return Kind::kMissing;
  return S_ISREG(info.st_mode) ? Kind::kFile : Kind::kOther;
}

// The record's bytes, at most one more than a record may have; none when it
// is not there. Anything but a plain file reads as a foreign record. A
// record that cannot be opened or read gives no bytes but the failure.
std::optional<std::string> ReadRecordBytes(const std::string& path,
                                           std::optional<CArchiveException>& failure) {
  using Reason = CArchiveException::Reason;
  const Kind kind = KindOf(path);
  if (kind == Kind::kMissing) return std::nullopt;
  if (kind != Kind::kFile) return std::string("\x01", 1);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    failure = CArchiveException(Reason::kOpenFailed, path, errno);
    return std::string();
  }
  std::string bytes(CommitRecord::kMaxSize + 1, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failure = CArchiveException(Reason::kReadFailed, path, errno);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  return bytes;
}

// A complete record can be finished only when each temporary file it names
// is a plain file or gone (renamed already).
bool CanRollForward(const std::string& folder, const CommitRecord& record) {
  for (const CommitRename& rename : record.GetRenames()) {
    const Kind kind = KindOf(folder + rename.temporary);
    if (kind == Kind::kOther || KindOf(folder + rename.target) == Kind::kOther) return false;
  }
  return true;
}

CArchiveException WriteFailure(const std::string& path, int error) {
  return CArchiveException(CArchiveException::Reason::kWriteFailed, path, error);
}

// Does the renames still to do, syncs the folder and removes the record.
// The failure when a rename fails; the record then stays.
std::optional<CArchiveException> RollForward(const std::string& folder, const CommitRecord& record) {
  for (const CommitRename& rename : record.GetRenames()) {
    const std::string temporary = folder + rename.temporary;
    if (KindOf(temporary) == Kind::kMissing) continue;  // renamed before the stop
    if (const int error = SafeFileWriter::RenameFile(temporary, folder + rename.target)) {
      return WriteFailure(folder + rename.target, error);
    }
  }
  if (const int error = SafeFileWriter::SyncFolderOf(RecordPath(folder))) return WriteFailure(folder, error);
  SafeFileWriter::RemoveFile(RecordPath(folder));
  return std::nullopt;
}

// Removes the temporary files no complete record names; true when there were any.
bool RemoveTemporaries(const std::string& folder) {
  bool any = false;
  for (const std::string& name : LeftoverNames(folder)) {
    if (name == CommitRecord::kFileName) continue;
    SafeFileWriter::RemoveFile(folder + name);
    any = true;
  }
  return any;
}

// The record of the folder as found: none when there is no record.
struct FoundRecord {
  std::optional<CommitRecord> record;
  // Its files cannot be renamed safely: as good as damaged.
  bool unsafe = false;
  // It could not be read (then it reads as damaged).
  std::optional<CArchiveException> unreadable;

  // A complete record whose renames may be done.
  bool IsToFinish() const {
    return record && record->GetState() == CommitRecord::State::kComplete && !unsafe;
  }
};

// The record of the folder, read and checked.
FoundRecord FindRecord(const std::string& folder) {
  FoundRecord found;
  const std::optional<std::string> bytes = ReadRecordBytes(RecordPath(folder), found.unreadable);
  if (!bytes) return found;
  found.record = CommitRecord::Decode(*bytes);
  found.unsafe = found.record->GetState() == CommitRecord::State::kComplete &&
                 !CanRollForward(folder, *found.record);
  return found;
}

// Writes the record by safe replace and syncs the folder: the commit point.
// The record's name is the program's own: anything else lying under it (a
// FIFO, a link, a device) is a foreign record and gives way to the record,
// as a damaged one does.
void PutRecord(const std::string& folder, const std::vector<CommitRename>& renames) {
  const std::string path = RecordPath(folder);
  if (KindOf(path) == Kind::kOther) SafeFileWriter::RemoveFile(path);
  const std::string bytes = CommitRecord::Encode(renames);
  SafeFileWriter record(path);
  record.Write(bytes.data(), bytes.size());
  record.Rename();
  if (const int error = SafeFileWriter::SyncFolderOf(path)) {
    SafeFileWriter::RemoveFile(path);
    throw WriteFailure(folder, error);
  }
}

}  // namespace

std::string RecordPath(const std::string& folder) { return folder + CommitRecord::kFileName; }

std::vector<std::string> LeftoverNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error), end;
       !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name == CommitRecord::kFileName || CommitRecord::IsTemporaryName(name)) names.push_back(name);
  }
  return names;
}

RecoveryResult Recover(const std::string& folder) {
  RecoveryResult result;
  const FoundRecord found = FindRecord(folder);
  if (const std::optional<CommitRecord>& record = found.record) {
    if (found.unreadable) {
      result.recovery = Recovery::kUnreadable;
      result.failure = found.unreadable->what();
    } else if (record->GetState() == CommitRecord::State::kForeign) {
      result.recovery = Recovery::kForeign;
    } else if (!found.IsToFinish()) {
      result.recovery = Recovery::kDamaged;
    } else if (const std::optional<CArchiveException> failure = RollForward(folder, *record)) {
      result.recovery = Recovery::kUnfinished;
      result.failure = failure->what();
    } else {
      RemoveTemporaries(folder);
      SafeFileWriter::SyncFolderOf(RecordPath(folder));
      result.recovery = Recovery::kRolledForward;
    }
    return result;
  }
  if (RemoveTemporaries(folder)) {
    SafeFileWriter::SyncFolderOf(RecordPath(folder));
    result.recovery = Recovery::kRolledBack;
  }
  return result;
}

std::optional<CArchiveException> FinishPending(const std::string& folder) {
  const FoundRecord found = FindRecord(folder);
  if (!found.IsToFinish()) return std::nullopt;
  if (std::optional<CArchiveException> failure = RollForward(folder, *found.record)) return failure;
  SafeFileWriter::SyncFolderOf(RecordPath(folder));
  return std::nullopt;
}

std::vector<std::optional<CArchiveException>> CommitTogether(const std::string& folder,
                                                             const std::vector<SafeFileWriter*>& writers) {
  std::vector<std::optional<CArchiveException>> failures(writers.size());
  if (writers.empty()) return failures;
  if (writers.size() == 1) {
    writers.front()->Commit();
    return failures;
  }
  if (std::optional<CArchiveException> failure = FinishPending(folder)) throw *failure;
  std::vector<CommitRename> renames;
  for (const SafeFileWriter* writer : writers) {
    renames.push_back({NameOf(writer->GetTempPath()), NameOf(writer->GetPath())});
  }
  // The temporary files' names are durable before the record that names them.
  if (const int error = SafeFileWriter::SyncFolderOf(RecordPath(folder))) throw WriteFailure(folder, error);
  PutRecord(folder, renames);
  bool all = true;
  for (std::size_t i = 0; i < writers.size(); ++i) {
    try {
      writers[i]->Rename();
    } catch (const CArchiveException& e) {
      writers[i]->KeepTemporary();  // the record names it
      failures[i] = e;
      all = false;
    }
  }
  // The record goes only once the renames are durable.
  if (all && SafeFileWriter::SyncFolderOf(RecordPath(folder)) == 0 &&
      SafeFileWriter::RemoveFile(RecordPath(folder)) == 0) {
    SafeFileWriter::SyncFolderOf(RecordPath(folder));
  }
  return failures;
}

}  // namespace save_journal

namespace save_journal {

void CommitAll(const std::string& folder, const std::vector<std::unique_ptr<SafeFileWriter>>& writers) {
  std::vector<SafeFileWriter*> raw;
  for (const auto& writer : writers) raw.push_back(writer.get());
  for (const std::optional<CArchiveException>& failure : CommitTogether(folder, raw)) {
    if (failure) throw *failure;
  }
}

}  // namespace save_journal
