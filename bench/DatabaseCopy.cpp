#include "DatabaseCopy.h"

#include <cstdlib>
#include <system_error>

#include "database/DatabaseTables.h"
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
