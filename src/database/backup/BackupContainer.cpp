#include "database/backup/BackupContainer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>

#include "database/backup/ContainerSources.h"
#include "records/CArchive.h"
#include "records/CArchiveException.h"
#include "records/GlobalConstants.h"
#include "records/SafeFileWriter.h"

namespace backup_container {
namespace {

using Reason = CArchiveException::Reason;

// Parts are copied through a buffer of this size.
constexpr std::size_t kChunk = 64 * 1024;
// Enough bytes for the version and any form of a 13-letter magic string.
constexpr std::size_t kPartStartBound = 64;

std::uint32_t ParseLength(const unsigned char (&bytes)[4]) {
  std::uint32_t length = 0;
  for (int i = 3; i >= 0; --i) length = (length << 8) | bytes[i];
  return length;
}

}  // namespace

void CopyRemaining(CArchive& in, SafeFileWriter& out) {
  std::vector<char> buffer(static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, in.Remaining())));
  while (in.Remaining() > 0) {
    const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, in.Remaining()));
    in.ReadBytes(buffer.data(), size);
    out.Write(buffer.data(), size);
  }
}

void WriteContainer(const std::vector<std::string>& databasePaths, const std::string& target) {
  ContainerSources(databasePaths).WriteContainer(target);
}

// The container opens as every file the user picks: at once, and only when
// it is a regular file.
ContainerReader::ContainerReader(const std::string& path) : path_(path), file_(path_) {
  size_ = file_.Size();

  std::uint64_t offset = 0;
  const int count = ReadHeader(offset);
  for (int slot = 0; slot < count; ++slot) {
    unsigned char bytes[4];
    ReadAt(offset, bytes, sizeof bytes);
    const Part part{offset + 4, ParseLength(bytes)};
    if (part.length > size_ - part.offset) throw CArchiveException(Reason::kEndOfFile, path_);
    CheckPartStart(slot, part);
    parts_.push_back(part);
    offset = part.offset + part.length;
  }
  // Nothing may follow the last part.
  if (offset != size_) throw CArchiveException(Reason::kDamaged, path_);
}

void ContainerReader::ReadAt(std::uint64_t offset, void* destination, std::size_t size) const {
  if (offset > size_ || size > size_ - offset) throw CArchiveException(Reason::kEndOfFile, path_);
  char* bytes = static_cast<char*>(destination);
  while (size > 0) {
    const ssize_t got = ::pread(file_.Descriptor(), bytes, size, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw CArchiveException(Reason::kReadFailed, path_, errno);
    if (got == 0) throw CArchiveException(Reason::kEndOfFile, path_);
    bytes += got;
    offset += static_cast<std::uint64_t>(got);
    size -= static_cast<std::size_t>(got);
  }
}

int ContainerReader::ReadHeader(std::uint64_t& offset) const {
  std::string line(static_cast<std::size_t>(std::min<std::uint64_t>(kHeaderBound, size_)), '\0');
  ReadAt(0, line.data(), line.size());
  const std::size_t end = line.find('\n');
  if (end == std::string::npos) throw NotAContainer();
  line.resize(end);
  offset = end + 1;
  if (line == kHeader) return 8;
  if (line == kOldHeader) return 7;
  throw NotAContainer();
}

void ContainerReader::CheckPartStart(int slot, const Part& part) const {
  if (part.length == 0) return;  // an empty database
  std::string start(std::min<std::size_t>(kPartStartBound, part.length), '\0');
  ReadAt(part.offset, start.data(), start.size());
  const int type = kSlotTypes[static_cast<std::size_t>(slot)];
  try {
    CArchive ar = CArchive::LoadFromBytes(std::move(start));
    ar.Read<std::uint32_t>();  // the version; the reader decides which it accepts
    if (ar.ReadString() == GlobalConstants::Get().DatabaseMagics[static_cast<std::size_t>(type)]) {
      return;
    }
  } catch (const CArchiveException&) {
    // too short for a database file's header
  }
  throw NotAContainer();
}

void ContainerReader::CopyPart(int slot, SafeFileWriter& writer) const {
  const Part& part = parts_[static_cast<std::size_t>(slot)];
  std::vector<char> buffer(std::min<std::size_t>(kChunk, part.length));
  for (std::uint64_t done = 0; done < part.length;) {
    const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, part.length - done));
    ReadAt(part.offset + done, buffer.data(), size);
    writer.Write(buffer.data(), size);
    done += size;
  }
}

}  // namespace backup_container
