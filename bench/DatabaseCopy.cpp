#include "DatabaseCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "database/files/CommitRecord.h"
#include "database/files/SaveJournal.h"
#include "records/GlobalConstants.h"
#include "text/SystemErrorText.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what, int errorNumber) {
  throw DatabaseCopy::Failure(what + " (" + SystemErrorText(errorNumber) + ").");
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

[[noreturn]] void FailCopying(const std::string& path, int errorNumber) {
  Fail("Die Datei " + Quoted(path) + " konnte nicht kopiert werden", errorNumber);
}

// A new, empty folder of this process only.
fs::path MakePrivateFolder() {
  std::error_code error;
  std::string pattern = (fs::temp_directory_path(error) / "pelk-dump-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    Fail("Der Ordner für die Kopie der Datenbanken konnte nicht angelegt werden", errno);
  }
  return pattern;
}

// A name the loader looks at: a database file, the commit record or a
// temporary file of either.
bool IsLookedAt(const std::string& name) {
  return CommitRecord::IsDatabaseFileName(name) || name == CommitRecord::kFileName ||
         CommitRecord::IsTemporaryName(name);
}

// The file's bytes; a file this account may not read becomes one without
// any permission, which the loader cannot open either.
int CopyFile(const std::string& from, const std::string& to) {
  if (::access(from.c_str(), R_OK) != 0 && (errno == EACCES || errno == EPERM)) {
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0);
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
  }
  std::error_code error;
  fs::copy_file(from, to, error);
  return error.value();
}

}  // namespace

std::string AsProgramDir(const std::string& dir) {
  std::error_code error;
  const fs::path absolute = fs::absolute(dir, error);
  const fs::path resolved = fs::weakly_canonical(absolute, error);
  std::string text = (error ? absolute : resolved).string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

DatabaseCopy::DatabaseCopy(const std::string& programDir) : originalDir_(AsProgramDir(programDir)) {
  struct stat info {};
  const int error = ::stat(originalDir_.c_str(), &info) != 0 ? errno : S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
  if (error != 0) Fail("Der Ordner " + Quoted(originalDir_) + " kann nicht gelesen werden", error);
  folder_ = MakePrivateFolder();
  copyDir_ = folder_.string() + "/";
  try {
    CopyEntries();
  } catch (...) {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    throw;
  }
}

DatabaseCopy::~DatabaseCopy() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

// The database files and what a stopped save left goes along, so the loader
// reads, finishes or undoes in the copy what it would in the directory.
void DatabaseCopy::CopyEntries() const {
  std::vector<std::string> names = save_journal::LeftoverNames(originalDir_);
  for (const CStr& file : GlobalConstants::Get().DatabaseFileNames) {
    if (!file.Bytes().empty()) names.push_back(file.Bytes());
  }
  for (const std::string& name : names) CopyEntry(name);
}

void DatabaseCopy::CopyEntry(const std::string& name) const {
  const std::string from = originalDir_ + name;
  const std::string to = copyDir_ + name;
  struct stat info {};
  if (::lstat(from.c_str(), &info) != 0) {
    if (errno == ENOENT) return;
    FailCopying(from, errno);
  }
  if (S_ISLNK(info.st_mode)) {
    CopyLink(name);
    return;
  }
  int error = 0;
  if (S_ISREG(info.st_mode)) {
    error = CopyFile(from, to);
  } else if (S_ISDIR(info.st_mode)) {
    error = ::mkdir(to.c_str(), 0700) == 0 ? 0 : errno;
  } else if (S_ISFIFO(info.st_mode)) {
    error = ::mkfifo(to.c_str(), 0600) == 0 ? 0 : errno;
  } else {
    error = ::symlink(from.c_str(), to.c_str()) == 0 ? 0 : errno;
  }
  if (error != 0) FailCopying(from, error);
}

// A link reaches what the original link reaches: a bare name the loader
// looks at the copy's entry of that name, since the loader may rename or
// remove it; any other relative target the original folder's.
void DatabaseCopy::CopyLink(const std::string& name) const {
  const std::string from = originalDir_ + name;
  std::error_code error;
  const fs::path target = fs::read_symlink(from, error);
  if (error) FailCopying(from, error.value());
  const bool sibling = target.is_relative() && !target.has_parent_path() && IsLookedAt(target.string());
  const fs::path reached = sibling || target.is_absolute() ? target : fs::path(originalDir_) / target;
  fs::create_symlink(reached, copyDir_ + name, error);
  if (error) FailCopying(from, error.value());
}

CStr DatabaseCopy::AsOriginal(const CStr& text) const {
  // Both folders as the boxes hold paths: in Windows-1252.
  const std::string copy = CStr(copyDir_.c_str()).Bytes();
  const std::string original = CStr(originalDir_.c_str()).Bytes();
  std::string bytes = text.Bytes();
  for (std::size_t at = bytes.find(copy); at != std::string::npos; at = bytes.find(copy, at + original.size())) {
    bytes.replace(at, copy.size(), original);
  }
  return CStr::FromBytes(bytes);
}
