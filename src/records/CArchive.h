#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "CArchiveException.h"
#include "text/CStr.h"

class SafeFileWriter;
class TextPool;

// The numbers an archive holds, each at its natural width, little endian.
template <typename T>
concept ArchiveNumber =
    std::same_as<T, std::int8_t> || std::same_as<T, std::uint8_t> || std::same_as<T, std::int16_t> ||
    std::same_as<T, std::uint16_t> || std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t> ||
    std::same_as<T, std::int64_t> || std::same_as<T, std::uint64_t> || std::same_as<T, float> ||
    std::same_as<T, double>;

// The binary archive that records serialize themselves through: either
// loading (reading bytes) or storing (writing bytes), over memory or a file.
//
// Integers and IEEE floats are little endian at their natural width. Archive
// strings are a length prefix and the Windows-1252 bytes without terminator:
// one byte n when n < 255; else 0xFF and a 16-bit n when n < 0xFFFE; else
// 0xFF, 0xFFFF and a 32-bit n. A loaded prefix 0xFF 0xFFFE announces a string
// of UTF-16LE characters, counted by a second prefix of the same form.
//
// Every failure is a CArchiveException. A loading archive checks each length
// against Remaining() before it allocates or reads, so a damaged or hostile
// input ends in the exception, never in an overrun or a huge allocation.
//
// A file is read through a buffer of 64 KiB and stored through one of
// 256 KiB; a memory archive stores into a buffer that doubles when full. A
// value that fits into the store buffer is copied there inline, everything
// else (a full buffer, an archive of the other direction or closed) takes the
// checked path. Once a stored file passes
// 2 MiB, full buffers are written by a second thread while the next one
// fills; its failures surface as the same exceptions, at the next full
// buffer or at Finish. A file is stored by safe replace:
// the target stays as it was until Close() (or Commit()) succeeds, and an
// archive destroyed before that leaves it untouched. Paths are native paths.
class CArchive {
 public:
  static constexpr std::size_t kBufferSize = 65536;
  // Storing into a file: the size of the buffer, and the size from which
  // full buffers are written by a second thread.
  static constexpr std::size_t kWriteBufferSize = std::size_t{256} << 10;
  static constexpr std::uint64_t kWriteBehindFrom = std::uint64_t{2} << 20;

  // Loads from a copy of the bytes.
  static CArchive LoadFromBytes(std::string bytes);
  // Loads from a regular file; kOpenFailed when it cannot be opened.
  static CArchive LoadFromFile(const std::string& path);
  // Loads `length` bytes of a regular file from `offset` on, as if they were
  // all of it; kEndOfFile when the file does not reach that far.
  static CArchive LoadFromFile(const std::string& path, std::uint64_t offset, std::uint64_t length);
  // Stores into memory; GetBytes() gives what was written.
  static CArchive StoreToMemory();
  // Stores into a temporary file beside the path; kOpenFailed when it cannot be created.
  static CArchive StoreToFile(const std::string& path);

  CArchive(CArchive&&) noexcept;
  CArchive& operator=(CArchive&&) noexcept;
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;
  ~CArchive();

  bool IsLoading() const { return loading_; }
  bool IsStoring() const { return !loading_; }

  // Loading: the bytes not yet read. Storing: 0.
  std::uint64_t Remaining() const { return loading_ ? total_ - consumed_ : 0; }
  // Loading: the bytes read so far.
  std::uint64_t Position() const { return consumed_; }

  // Loading: kDamaged unless 0 <= count and count elements of at least
  // elementSize bytes each fit into the bytes that remain. Readers call it for
  // every count they read, before they allocate.
  void CheckCount(std::int64_t count, std::size_t elementSize) const;

  template <ArchiveNumber T>
  T Read();
  template <ArchiveNumber T>
  void Write(T value);

  CStr ReadString();
  // Loading: from now on equal short texts read share one copy of their
  // bytes (see TextPool), for as long as the texts live.
  void ShareEqualTexts();
  // Loading: from now on texts are passed over and read as empty ones, the
  // short ones without making a text at all: for finding where records begin.
  void SkimTexts() { skimming_ = true; }
  void WriteString(const CStr& text) {
    const std::string& bytes = text.Bytes();
    if (bytes.size() < kLengthEscape && bytes.size() + 1 < put_.Room()) {
      char* at = out_.data() + put_.next;
      *at = static_cast<char>(bytes.size());
      std::memcpy(at + 1, bytes.data(), bytes.size());
      put_.next += bytes.size() + 1;
      return;
    }
    WriteStringChecked(bytes);
  }

  void ReadBytes(void* destination, std::size_t size);
  std::string ReadBytes(std::size_t size);
  void WriteBytes(const void* source, std::size_t size);

  // Reads or writes the value by the archive's direction.
  template <ArchiveNumber T>
  void Transfer(T& value) {
    if (loading_) {
      value = Read<T>();
    } else {
      Write(value);
    }
  }
  void Transfer(CStr& text) {
    if (loading_) {
      text = ReadString();
    } else {
      WriteString(text);
    }
  }

  template <ArchiveNumber T>
  CArchive& operator<<(T value) { Write(value); return *this; }
  CArchive& operator<<(const CStr& text) { WriteString(text); return *this; }
  template <ArchiveNumber T>
  CArchive& operator>>(T& value) { value = Read<T>(); return *this; }
  CArchive& operator>>(CStr& text) { text = ReadString(); return *this; }

  // Storing into memory: the bytes written so far (empty for other archives).
  // The buffer is cut to them, so the reference holds until the next write.
  const std::string& GetBytes();

  // Storing into memory: room for `size` more bytes at once, so that a
  // store of a known size grows its buffer no further.
  void Reserve(std::size_t size);

  // Storing into a file: writes the buffer out and syncs the temporary file.
  void Finish();
  // Storing into a file: Finish, then rename the temporary file over the target.
  void Commit();
  // Storing into a file: the writer of its temporary file, to be put in place
  // together with others after Finish; null for every other archive.
  SafeFileWriter* GetFileWriter() { return writer_.get(); }
  // Storing: Commit. Loading: releases the file. Nothing may follow.
  void Close();

 private:
  struct FileSource;
  class WriteBehind;
  static const std::string kNoBytes;
  static constexpr std::uint8_t kLengthEscape = 0xFF;

  // A range of a buffer, as offsets: [next, end). A moved-from window is
  // empty, so a moved-from archive never touches the buffer it gave away.
  struct Window {
    std::size_t next = 0;
    std::size_t end = 0;

    Window() = default;
    Window(Window&& other) noexcept
        : next(std::exchange(other.next, 0)), end(std::exchange(other.end, 0)) {}
    Window& operator=(Window&& other) noexcept {
      next = std::exchange(other.next, 0);
      end = std::exchange(other.end, 0);
      return *this;
    }
    std::size_t Room() const { return end - next; }
  };

  // `width` bytes, little endian, as the low bytes of the result.
  static std::uint64_t GetLittleEndian(const char* at, std::size_t width) {
    std::uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&value, at, width);
    } else {
      for (std::size_t i = width; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(at[i]);
    }
    return value;
  }

  // The low `width` bytes of the value, little endian.
  static void PutLittleEndian(char* at, std::uint64_t value, std::size_t width) {
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(at, &value, width);
    } else {
      for (std::size_t i = 0; i < width; ++i) at[i] = static_cast<char>(value >> (8 * i));
    }
  }

  explicit CArchive(bool loading);

  [[noreturn]] void Fail(CArchiveException::Reason reason) const;
  void Require(std::uint64_t size) const;
  void RequireLoading() const;
  void RequireStoring() const;
  void Refill();
  void OpenReadWindow();
  void ReadRaw(void* destination, std::size_t size);
  void WriteRaw(const void* source, std::size_t size);
  std::uint64_t ReadLittleEndian(std::size_t width);
  void WriteLittleEndian(std::uint64_t value, std::size_t width) {
    if (width < put_.Room()) {
      PutLittleEndian(out_.data() + put_.next, value, width);
      put_.next += width;
      return;
    }
    WriteLittleEndianChecked(value, width);
  }
  void WriteLittleEndianChecked(std::uint64_t value, std::size_t width);
  void WriteStringChecked(const std::string& bytes);
  std::uint32_t ReadStringLength(bool& wide);
  CStr ReadWideChars(std::uint32_t count);
  void FlushBuffer();
  void GrowBuffer(std::size_t size);
  void StartWriteBehind();

  bool loading_;
  bool closed_ = false;
  bool skimming_ = false;  // loading: texts are passed over
  std::string path_;
  // Loading: the bytes in memory, or the buffer of a file; storing: the output
  // (in memory) or the buffer not yet written to the file.
  std::string data_;
  std::string out_;
  // Storing: the free part of out_, whose whole size is the buffer (a memory
  // archive's is cut to the bytes written when they are asked for). Empty for
  // every other archive.
  Window put_;
  // Loading: get_.next is the next byte in data_; up to get_.end the bytes
  // are in the buffer and within the input. Empty for every other archive.
  Window get_;
  std::uint64_t total_ = 0;     // loading: size of the whole input
  std::uint64_t consumed_ = 0;  // loading: bytes handed out
  std::unique_ptr<FileSource> source_;
  std::unique_ptr<TextPool> pool_;  // loading: the texts read so far, when shared
  // Declared before writer_: a move assignment stops the thread writing with
  // the old writer before that writer goes (and the destructor stops it first).
  std::unique_ptr<WriteBehind> behind_;
  std::unique_ptr<SafeFileWriter> writer_;
  std::uint64_t flushed_ = 0;  // storing into a file: bytes handed to the writer
};

template <ArchiveNumber T>
T CArchive::Read() {
  std::uint64_t raw = 0;
  if (sizeof(T) <= get_.Room()) {
    raw = GetLittleEndian(data_.data() + get_.next, sizeof(T));
    get_.next += sizeof(T);
    consumed_ += sizeof(T);
  } else {
    raw = ReadLittleEndian(sizeof(T));
  }
  if constexpr (std::same_as<T, float>) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(raw));
  } else if constexpr (std::same_as<T, double>) {
    return std::bit_cast<double>(raw);
  } else {
    return static_cast<T>(raw);  // two's complement of the low bytes
  }
}

template <ArchiveNumber T>
void CArchive::Write(T value) {
  if constexpr (std::same_as<T, float>) {
    WriteLittleEndian(std::bit_cast<std::uint32_t>(value), sizeof(T));
  } else if constexpr (std::same_as<T, double>) {
    WriteLittleEndian(std::bit_cast<std::uint64_t>(value), sizeof(T));
  } else {
    WriteLittleEndian(static_cast<std::uint64_t>(value), sizeof(T));
  }
}
