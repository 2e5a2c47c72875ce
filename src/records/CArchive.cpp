#include "CArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "Cp1252.h"
#include "SafeFileWriter.h"

namespace {

constexpr std::uint8_t kLengthEscape = 0xFF;
constexpr std::uint16_t kWideMarker = 0xFFFE;
constexpr std::uint16_t kLongLength = 0xFFFF;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

// The open file of a loading archive.
struct CArchive::FileSource {
  int fd = -1;
  ~FileSource() {
    if (fd >= 0) ::close(fd);
  }
};

const std::string CArchive::kNoBytes;

CArchive::CArchive(bool loading) : loading_(loading) {}
CArchive::CArchive(CArchive&&) noexcept = default;
CArchive& CArchive::operator=(CArchive&&) noexcept = default;
CArchive::~CArchive() = default;

CArchive CArchive::LoadFromBytes(std::string bytes) {
  CArchive ar(true);
  ar.data_ = std::move(bytes);
  ar.total_ = ar.data_.size();
  return ar;
}

CArchive CArchive::LoadFromFile(const std::string& path) {
  CArchive ar(true);
  ar.path_ = path;
  ar.source_ = std::make_unique<FileSource>();
  ar.source_->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (ar.source_->fd < 0) throw CArchiveException(CArchiveException::Reason::kOpenFailed, path, errno);
  struct stat st {};
  if (::fstat(ar.source_->fd, &st) != 0) throw CArchiveException(CArchiveException::Reason::kOpenFailed, path, errno);
  if (!S_ISREG(st.st_mode)) {
    throw CArchiveException(CArchiveException::Reason::kOpenFailed, path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
  }
  ar.total_ = static_cast<std::uint64_t>(st.st_size);
  ar.data_.reserve(kBufferSize);
  return ar;
}

CArchive CArchive::StoreToMemory() { return CArchive(false); }

CArchive CArchive::StoreToFile(const std::string& path) {
  CArchive ar(false);
  ar.path_ = path;
  ar.writer_ = std::make_unique<SafeFileWriter>(path);
  ar.out_.reserve(kBufferSize);
  return ar;
}

void CArchive::Fail(CArchiveException::Reason reason) const { throw CArchiveException(reason, path_); }

void CArchive::Require(std::uint64_t size) const {
  if (size > Remaining()) Fail(CArchiveException::Reason::kEndOfFile);
}

void CArchive::CheckCount(std::int64_t count, std::size_t elementSize) const {
  RequireLoading();
  if (count < 0) Fail(CArchiveException::Reason::kDamaged);
  const std::uint64_t remaining = Remaining();
  if (elementSize != 0 && std::uint64_t(count) > remaining / elementSize) Fail(CArchiveException::Reason::kDamaged);
}

void CArchive::RequireLoading() const {
  if (!loading_ || closed_) throw std::logic_error("CArchive: not open for loading");
}

void CArchive::RequireStoring() const {
  if (loading_ || closed_) throw std::logic_error("CArchive: not open for storing");
}

// Fetches the next block of a file into the buffer.
void CArchive::Refill() {
  if (!source_) Fail(CArchiveException::Reason::kEndOfFile);
  data_.resize(kBufferSize);
  pos_ = 0;
  for (;;) {
    const ssize_t got = ::read(source_->fd, data_.data(), kBufferSize);
    if (got > 0) {
      data_.resize(static_cast<std::size_t>(got));
      return;
    }
    if (got < 0 && errno == EINTR) continue;
    const int error = got < 0 ? errno : 0;
    data_.clear();
    // The file grew shorter than it was when opened.
    if (got == 0) Fail(CArchiveException::Reason::kEndOfFile);
    throw CArchiveException(CArchiveException::Reason::kReadFailed, path_, error);
  }
}

void CArchive::ReadRaw(void* destination, std::size_t size) {
  RequireLoading();
  Require(size);
  char* out = static_cast<char*>(destination);
  while (size > 0) {
    if (pos_ == data_.size()) Refill();
    const std::size_t part = std::min(size, data_.size() - pos_);
    std::memcpy(out, data_.data() + pos_, part);
    pos_ += part;
    consumed_ += part;
    out += part;
    size -= part;
  }
}

void CArchive::WriteRaw(const void* source, std::size_t size) {
  RequireStoring();
  out_.append(static_cast<const char*>(source), size);
  if (writer_ && out_.size() >= kBufferSize) FlushBuffer();
}

void CArchive::FlushBuffer() {
  if (!writer_ || out_.empty()) return;
  writer_->Write(out_.data(), out_.size());
  out_.clear();
}

std::uint64_t CArchive::ReadLittleEndian(std::size_t width) {
  unsigned char bytes[8] = {};
  ReadRaw(bytes, width);
  std::uint64_t value = 0;
  for (std::size_t i = width; i-- > 0;) value = (value << 8) | bytes[i];
  return value;
}

void CArchive::WriteLittleEndian(std::uint64_t value, std::size_t width) {
  unsigned char bytes[8] = {};
  for (std::size_t i = 0; i < width; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
  WriteRaw(bytes, width);
}

void CArchive::ReadBytes(void* destination, std::size_t size) { ReadRaw(destination, size); }

std::string CArchive::ReadBytes(std::size_t size) {
  RequireLoading();
  Require(size);
  std::string bytes(size, '\0');
  ReadRaw(bytes.data(), size);
  return bytes;
}

void CArchive::WriteBytes(const void* source, std::size_t size) { WriteRaw(source, size); }

// One length prefix; sets wide when it is the marker of a UTF-16 string, whose
// own prefix then follows. A second marker is damage, not a longer chain.
std::uint32_t CArchive::ReadStringLength(bool& wide) {
  for (;;) {
    const std::uint8_t shortLength = Read<std::uint8_t>();
    if (shortLength != kLengthEscape) return shortLength;
    const std::uint16_t mediumLength = Read<std::uint16_t>();
    if (mediumLength == kLongLength) return Read<std::uint32_t>();
    if (mediumLength != kWideMarker) return mediumLength;
    if (wide) Fail(CArchiveException::Reason::kDamaged);
    wide = true;
  }
}

CStr CArchive::ReadString() {
  RequireLoading();
  bool wide = false;
  const std::uint32_t length = ReadStringLength(wide);
  if (wide) return ReadWideChars(length);
  return CStr::FromBytes(ReadBytes(length));
}

// UTF-16LE characters as Windows-1252; what the code page cannot hold becomes
// '?', a surrogate pair one '?' for the whole character.
CStr CArchive::ReadWideChars(std::uint32_t count) {
  const std::string raw = ReadBytes(std::size_t{count} * 2);
  const auto unitAt = [&raw](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(raw[2 * i]) |
                                 static_cast<unsigned char>(raw[2 * i + 1]) << 8);
  };
  std::string text;
  text.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const char32_t unit = unitAt(i);
    if (IsHighSurrogate(unit) && i + 1 < count && IsLowSurrogate(unitAt(i + 1))) ++i;
    const int byte = cp1252::FromUnicode(unit);  // -1 for every surrogate
    text += byte >= 0 ? static_cast<char>(byte) : '?';
  }
  return CStr::FromBytes(text);
}

void CArchive::WriteString(const CStr& text) {
  RequireStoring();
  const std::string& bytes = text.Bytes();
  const std::uint64_t length = bytes.size();
  if (length < kLengthEscape) {
    Write(static_cast<std::uint8_t>(length));
  } else if (length < kWideMarker) {
    Write(kLengthEscape);
    Write(static_cast<std::uint16_t>(length));
  } else {
    if (length > UINT32_MAX) Fail(CArchiveException::Reason::kDamaged);
    Write(kLengthEscape);
    Write(kLongLength);
    Write(static_cast<std::uint32_t>(length));
  }
  WriteRaw(bytes.data(), bytes.size());
}

void CArchive::Finish() {
  RequireStoring();
  FlushBuffer();
  if (writer_) writer_->Finish();
}

void CArchive::Commit() {
  Finish();
  if (writer_) writer_->Commit();
}

void CArchive::Close() {
  if (closed_) return;
  if (IsStoring()) Commit();
  closed_ = true;
  source_.reset();
}
