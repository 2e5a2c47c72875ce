#include "BenchSupport.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/GlobalConstants.h"

namespace bench_support {

std::size_t PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
  }
  return 0;
}

double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

std::size_t FirstTouchedBytes() {
  rusage usage{};
  if (::getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<std::size_t>(usage.ru_minflt) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

std::optional<std::string> Argument(int argc, char** argv, std::string_view option) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == option) return std::string(argv[i + 1]);
  }
  return std::nullopt;
}

std::string ReadFileBytes(const std::string& path) {
  std::string bytes;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > 0) {
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
  }
  ::close(fd);
  return bytes;
}

std::vector<std::string> DatabasePaths(const std::string& dir) {
  std::vector<std::string> paths;
  const auto& names = GlobalConstants::Get().DatabaseFileNames;
  for (const int type : {kKunde, kProdukt, kUmsatz, kGruppe, kKinder, kTermin, kUrlaub, kZielPlan}) {
    paths.push_back((std::filesystem::path(dir) / names[static_cast<std::size_t>(type)].Bytes()).string());
  }
  return paths;
}

bool GenerateInChildProcess(const DataGenerator& generator, const std::string& dir) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    // The platform installed by the parent answers and keeps every box.
    const bool written = generator.WriteFiles(dir);
    ::_exit(written ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool CopyDatabaseFiles(const std::string& from, const std::string& to) {
  std::error_code error;
  std::filesystem::create_directories(to, error);
  for (const std::string& path : DatabasePaths(from)) {
    const auto target = std::filesystem::path(to) / std::filesystem::path(path).filename();
    std::filesystem::copy_file(path, target, std::filesystem::copy_options::overwrite_existing,
                               error);
    if (error) return false;
  }
  return true;
}

}  // namespace bench_support
