#include "PrivateTempFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

// True when the path is a directory (not a link) of this user, left with mode 0700.
bool IsOwnPrivateFolder(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return false;
  if ((info.st_mode & 07777) != 0700 && ::chmod(path.c_str(), 0700) != 0) return false;
  return true;
}

std::string UniqueFolder(const std::string& stem) {
  std::string pattern = stem + "-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern + "/";
}

}  // namespace

std::string PrivateTempFolder(const std::string& root) {
  if (root.empty()) return {};
  std::string stem = root;
  if (stem.back() != '/') stem += '/';
  stem += "pelk-" + std::to_string(::getuid());
  if (::mkdir(stem.c_str(), 0700) != 0 && errno != EEXIST) return UniqueFolder(stem);
  if (IsOwnPrivateFolder(stem)) return stem + "/";
  return UniqueFolder(stem);
}

std::string PrivateTempFolder() {
  std::error_code error;
  const std::filesystem::path root = std::filesystem::temp_directory_path(error);
  return PrivateTempFolder(error ? std::string("/tmp") : root.string());
}
