#include "database/backup/ContainerSources.h"

#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>

#include "database/backup/BackupContainer.h"
#include "records/CArchiveException.h"
#include "records/SafeFileWriter.h"

namespace backup_container {
namespace {

void WriteLength(SafeFileWriter& out, std::uint32_t length) {
  unsigned char bytes[4];
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>((length >> (8 * i)) & 0xFF);
  out.Write(bytes, sizeof bytes);
}

bool IsMissing(const std::string& path) {
  std::error_code error;
  return std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found;
}

}  // namespace

ContainerSources::ContainerSources(const std::vector<std::string>& databasePaths) {
  sources_.reserve(databasePaths.size());
  for (const std::string& path : databasePaths) {
    Source& source = sources_.emplace_back();
    source.path = path;
    if (IsMissing(path)) continue;
    try {
      source.archive.emplace(CArchive::LoadFromFile(path));
    } catch (...) {
      source.failure = std::current_exception();
    }
  }
}

ContainerSources::~ContainerSources() = default;

void ContainerSources::WriteContainer(const std::string& target) {
  SafeFileWriter out(target);
  out.Write(kHeader.data(), kHeader.size());
  out.Write("\n", 1);
  for (Source& source : sources_) {
    if (source.failure) std::rethrow_exception(source.failure);
    if (!source.archive) {
      WriteLength(out, 0);
      continue;
    }
    CArchive& in = *source.archive;
    if (in.Remaining() > std::numeric_limits<std::uint32_t>::max()) {
      throw CArchiveException(CArchiveException::Reason::kReadFailed, source.path, EFBIG);
    }
    WriteLength(out, static_cast<std::uint32_t>(in.Remaining()));
    CopyRemaining(in, out);
    source.archive.reset();  // the file is closed as soon as it went in
  }
  out.Commit();
}

}  // namespace backup_container
