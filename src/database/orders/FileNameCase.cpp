#include "database/orders/FileNameCase.h"

#include <filesystem>
#include <system_error>

#include "text/CStr.h"

namespace fs = std::filesystem;

std::string FindFileIgnoringCase(const std::string& path) {
  std::error_code error;
  const fs::path wanted(path);
  if (fs::exists(wanted, error) || !wanted.has_filename()) return path;
  const CStr name(wanted.filename().string().c_str());
  const fs::path folder = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (CStr(it->path().filename().string().c_str()).CompareNoCase(name) == 0) {
      return (wanted.has_parent_path() ? wanted.parent_path() / it->path().filename() : it->path().filename()).string();
    }
  }
  return path;
}
