#include "FuzzScratch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

std::string BaseFolder() {
  if (const char* tmp = std::getenv("TMPDIR"); tmp != nullptr && *tmp != '\0') return tmp;
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) {
    return "/dev/shm";
  }
  return "/tmp";
}

}  // namespace

FuzzScratch& FuzzScratch::Get() {
  static FuzzScratch scratch;
  return scratch;
}

FuzzScratch::FuzzScratch() {
  std::string pattern = BaseFolder() + "/pelk-fuzz-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("no scratch folder");
  dir_ = name.data();
}

FuzzScratch::~FuzzScratch() {
  std::error_code error;
  std::filesystem::remove_all(dir_, error);
}

std::string FuzzScratch::PathOf(std::string_view name) const { return dir_ + "/" + std::string(name); }

void FuzzScratch::WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot write " + path);
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written <= 0) {
      ::close(fd);
      throw std::runtime_error("cannot write " + path);
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  ::close(fd);
}

std::string FuzzScratch::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
