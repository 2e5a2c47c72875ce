#include "DatabaseCopy.h"

#include <cstdlib>
#include <system_error>

#include "database/DatabaseTables.h"
#include "database/SaveJournal.h"
#include "records/GlobalConstants.h"

namespace {

// A new, empty folder of this process only.
std::filesystem::path MakePrivateFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pelk-dump-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::filesystem::filesystem_error("cannot create a private folder", pattern,
                                            std::error_code(errno, std::generic_category()));
  }
  return pattern;
}

// A file a stopped save left, as it lies: a link stays a link.
void CopyLeftover(const std::filesystem::path& from, const std::filesystem::path& to) {
  const std::filesystem::file_status status = std::filesystem::symlink_status(from);
  if (std::filesystem::is_symlink(status)) {
    std::filesystem::copy_symlink(from, to);
  } else if (std::filesystem::is_regular_file(status)) {
    std::filesystem::copy_file(from, to);
  }
}

// The folder as the program names it: ending in "/".
std::string AsProgramDir(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

DatabaseCopy::DatabaseCopy(const std::string& programDir) {
  if (!std::filesystem::is_directory(programDir)) {
    throw std::filesystem::filesystem_error("not a folder", programDir,
                                            std::make_error_code(std::errc::not_a_directory));
  }
  originalDir_ = AsProgramDir(programDir);
  folder_ = MakePrivateFolder();
  copyDir_ = AsProgramDir(folder_.string());
  try {
    for (int type = 0; type < kRecordTypeCount; ++type) {
      if (DatabaseVersions[static_cast<std::size_t>(type)] == 0) continue;  // rows without a file
      const std::string& name =
          GlobalConstants::Get().DatabaseFileNames[static_cast<std::size_t>(type)].Bytes();
      if (std::filesystem::exists(originalDir_ + name)) {
        std::filesystem::copy_file(originalDir_ + name, copyDir_ + name);
      }
    }
    // What a stopped save left goes along, so the loader finishes or undoes
    // that save in the copy as it would in the directory.
    for (const std::string& name : save_journal::LeftoverNames(originalDir_)) {
      CopyLeftover(originalDir_ + name, copyDir_ + name);
    }
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    throw;
  }
}

DatabaseCopy::~DatabaseCopy() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

CStr DatabaseCopy::AsOriginal(const CStr& text) const {
  std::string bytes = text.Bytes();
  for (std::size_t at = bytes.find(copyDir_); at != std::string::npos;
       at = bytes.find(copyDir_, at + originalDir_.size())) {
    bytes.replace(at, copyDir_.size(), originalDir_);
  }
  return CStr::FromBytes(bytes);
}
