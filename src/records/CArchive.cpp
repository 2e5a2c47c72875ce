#include "CArchive.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "text/Cp1252.h"
#include "PickedFile.h"
#include "SafeFileWriter.h"
#include "TextPool.h"

namespace {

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

// Writes the full buffers of a large file on a second thread while the
// calling thread fills the next one. Buffers are written one at a time, in
// the order they were handed over; a failure is kept and thrown to the
// calling thread at its next hand-over or when it drains.
class CArchive::WriteBehind {
 public:
  explicit WriteBehind(SafeFileWriter& writer, std::size_t bufferSize)
      : writer_(writer), pending_(bufferSize, '\0'), worker_([this] { Run(); }) {}

  ~WriteBehind() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
  }

  // Waits for the buffer handed over before, then takes the first `size`
  // bytes of `buffer`, which gets an empty buffer of the same size instead.
  void Hand(std::string& buffer, std::size_t size) {
    std::unique_lock lock(mutex_);
    WaitIdle(lock);
    buffer.swap(pending_);
    pendingSize_ = size;
    busy_ = true;
    lock.unlock();
    changed_.notify_all();
  }

  // Waits until every buffer handed over is written.
  void Drain() {
    std::unique_lock lock(mutex_);
    WaitIdle(lock);
  }

 private:
  void WaitIdle(std::unique_lock<std::mutex>& lock) {
    changed_.wait(lock, [this] { return !busy_; });
    if (failure_) std::rethrow_exception(failure_);
  }

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return busy_ || stopping_; });
      if (stopping_) return;
      lock.unlock();
      std::exception_ptr failure;
      try {
        writer_.Write(pending_.data(), pendingSize_);
      } catch (...) {
        failure = std::current_exception();
      }
      lock.lock();
      if (failure && !failure_) failure_ = failure;
      busy_ = false;
      changed_.notify_all();
    }
  }

  SafeFileWriter& writer_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string pending_;  // the buffer being written, or the spare one
  std::size_t pendingSize_ = 0;
  bool busy_ = false;
  bool stopping_ = false;
  std::exception_ptr failure_;
  std::thread worker_;  // last: starts when everything else is ready
};

const std::string CArchive::kNoBytes;

CArchive::CArchive(bool loading) : loading_(loading) {}
CArchive::CArchive(CArchive&&) noexcept = default;
CArchive& CArchive::operator=(CArchive&&) noexcept = default;
// The write-behind thread stops (after the buffer it is writing) before the
// writer removes its temporary file.
CArchive::~CArchive() { behind_.reset(); }

CArchive CArchive::LoadFromBytes(std::string bytes) {
  CArchive ar(true);
  ar.data_ = std::move(bytes);
  ar.total_ = ar.data_.size();
  ar.OpenReadWindow();
  return ar;
}

CArchive CArchive::LoadFromFile(const std::string& path) {
  CArchive ar(true);
  ar.path_ = path;
  PickedFile file(path);
  ar.source_ = std::make_unique<FileSource>();
  ar.source_->fd = file.Release();
  ar.total_ = file.Size();
  ar.data_.reserve(kBufferSize);
  return ar;
}

CArchive CArchive::LoadFromFile(const std::string& path, std::uint64_t offset, std::uint64_t length) {
  CArchive ar = LoadFromFile(path);
  if (offset > ar.total_ || length > ar.total_ - offset) ar.Fail(CArchiveException::Reason::kEndOfFile);
  if (::lseek(ar.source_->fd, static_cast<off_t>(offset), SEEK_SET) < 0) {
    throw CArchiveException(CArchiveException::Reason::kReadFailed, path, errno);
  }
  ar.total_ = length;
  return ar;
}

CArchive CArchive::StoreToMemory() { return CArchive(false); }

CArchive CArchive::StoreToFile(const std::string& path) {
  CArchive ar(false);
  ar.path_ = path;
  ar.writer_ = std::make_unique<SafeFileWriter>(path);
  ar.out_.resize(kWriteBufferSize);
  ar.put_.end = kWriteBufferSize;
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
  get_.next = 0;
  get_.end = 0;
  data_.resize(kBufferSize);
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
    if (get_.next == data_.size()) Refill();
    const std::size_t part = std::min(size, data_.size() - get_.next);
    std::memcpy(out, data_.data() + get_.next, part);
    get_.next += part;
    consumed_ += part;
    out += part;
    size -= part;
  }
  OpenReadWindow();
}

// The bytes of the buffer that may be handed out without further checks: no
// more than the input holds, even when the file grew since it was opened.
void CArchive::OpenReadWindow() {
  get_.end = get_.next + static_cast<std::size_t>(std::min<std::uint64_t>(data_.size() - get_.next, Remaining()));
}

void CArchive::WriteRaw(const void* source, std::size_t size) {
  RequireStoring();
  if (!writer_) {
    if (size >= put_.Room()) GrowBuffer(size);
    std::memcpy(out_.data() + put_.next, source, size);
    put_.next += size;
    return;
  }
  const char* bytes = static_cast<const char*>(source);
  while (size > 0) {
    const std::size_t part = std::min(size, put_.Room());
    std::memcpy(out_.data() + put_.next, bytes, part);
    put_.next += part;
    bytes += part;
    size -= part;
    if (put_.Room() == 0) FlushBuffer();
  }
}

// Writes the filled part of a file's buffer; the whole buffer is free again.
// Once a file has grown large, the writing moves to a second thread. A
// memory archive keeps its bytes: its buffer is only cut to them.
void CArchive::FlushBuffer() {
  if (!writer_) {
    out_.resize(put_.next);
    put_.end = put_.next;
    return;
  }
  if (put_.next == 0) return;
  if (!behind_ && flushed_ >= kWriteBehindFrom) StartWriteBehind();
  if (behind_) {
    behind_->Hand(out_, put_.next);
  } else {
    writer_->Write(out_.data(), put_.next);
  }
  flushed_ += put_.next;
  put_.next = 0;
  put_.end = out_.size();
}

// A memory archive: room for `size` more bytes and one to spare (the inline
// path, as in a file's buffer, never fills the last byte). The buffer at
// least doubles, so that storing stays linear.
void CArchive::GrowBuffer(std::size_t size) {
  constexpr std::size_t kFirstSize = 4096;
  out_.resize(std::max({put_.next + size + 1, out_.size() * 2, kFirstSize}));
  put_.end = out_.size();
}

void CArchive::Reserve(std::size_t size) {
  RequireStoring();
  if (!writer_ && size >= put_.Room()) {
    out_.resize(put_.next + size + 1);
    put_.end = out_.size();
  }
}

// Without a second thread the calling thread simply goes on writing.
void CArchive::StartWriteBehind() {
  try {
    behind_ = std::make_unique<WriteBehind>(*writer_, out_.size());
  } catch (const std::system_error&) {
    behind_.reset();
  }
}

std::uint64_t CArchive::ReadLittleEndian(std::size_t width) {
  char bytes[8] = {};
  ReadRaw(bytes, width);
  return GetLittleEndian(bytes, width);
}

void CArchive::WriteLittleEndianChecked(std::uint64_t value, std::size_t width) {
  char bytes[8] = {};
  PutLittleEndian(bytes, value, width);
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

const std::string& CArchive::GetBytes() {
  if (writer_) return kNoBytes;
  if (IsStoring() && !closed_) FlushBuffer();
  return out_;
}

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
  // A short string within the buffer is taken from there directly.
  if (get_.Room() > 0) {
    const std::size_t length = static_cast<unsigned char>(data_[get_.next]);
    if (length != kLengthEscape && length < get_.Room()) {
      const std::string_view bytes = std::string_view(data_).substr(get_.next + 1, length);
      CStr text = skimming_ ? CStr() : pool_ ? pool_->Take(bytes) : CStr::FromBytes(bytes);
      get_.next += length + 1;
      consumed_ += length + 1;
      return text;
    }
  }
  bool wide = false;
  const std::uint32_t length = ReadStringLength(wide);
  CStr text = wide ? ReadWideChars(length) : CStr::FromBytes(ReadBytes(length));
  return skimming_ ? CStr() : text;
}

void CArchive::ShareEqualTexts() {
  RequireLoading();
  if (!pool_) pool_ = std::make_unique<TextPool>();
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

void CArchive::WriteStringChecked(const std::string& bytes) {
  RequireStoring();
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
  if (behind_) behind_->Drain();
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
  put_ = Window();
  get_ = Window();
  source_.reset();
}
