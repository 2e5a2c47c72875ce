#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "CArchiveException.h"
#include "CStr.h"

class SafeFileWriter;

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
// Files go through a buffer of 64 KiB. A file is stored by safe replace:
// the target stays as it was until Close() (or Commit()) succeeds, and an
// archive destroyed before that leaves it untouched. Paths are native paths.
class CArchive {
 public:
  static constexpr std::size_t kBufferSize = 65536;

  // Loads from a copy of the bytes.
  static CArchive LoadFromBytes(std::string bytes);
  // Loads from a regular file; kOpenFailed when it cannot be opened.
  static CArchive LoadFromFile(const std::string& path);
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

  // Loading: kDamaged unless 0 <= count and count elements of at least
  // elementSize bytes each fit into the bytes that remain. Readers call it for
  // every count they read, before they allocate.
  void CheckCount(std::int64_t count, std::size_t elementSize) const;

  template <ArchiveNumber T>
  T Read();
  template <ArchiveNumber T>
  void Write(T value);

  CStr ReadString();
  void WriteString(const CStr& text);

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
  const std::string& GetBytes() const { return writer_ ? kNoBytes : out_; }

  // Storing into a file: writes the buffer out and syncs the temporary file.
  void Finish();
  // Storing into a file: Finish, then rename the temporary file over the target.
  void Commit();
  // Storing: Commit. Loading: releases the file. Nothing may follow.
  void Close();

 private:
  struct FileSource;
  static const std::string kNoBytes;

  explicit CArchive(bool loading);

  [[noreturn]] void Fail(CArchiveException::Reason reason) const;
  void Require(std::uint64_t size) const;
  void RequireLoading() const;
  void RequireStoring() const;
  void Refill();
  void ReadRaw(void* destination, std::size_t size);
  void WriteRaw(const void* source, std::size_t size);
  std::uint64_t ReadLittleEndian(std::size_t width);
  void WriteLittleEndian(std::uint64_t value, std::size_t width);
  std::uint32_t ReadStringLength(bool& wide);
  CStr ReadWideChars(std::uint32_t count);
  void FlushBuffer();

  bool loading_;
  bool closed_ = false;
  std::string path_;
  // Loading: the bytes in memory, or the buffer of a file; storing: the output
  // (in memory) or the buffer not yet written to the file.
  std::string data_;
  std::string out_;
  std::size_t pos_ = 0;         // next byte in data_
  std::uint64_t total_ = 0;     // loading: size of the whole input
  std::uint64_t consumed_ = 0;  // loading: bytes handed out
  std::unique_ptr<FileSource> source_;
  std::unique_ptr<SafeFileWriter> writer_;
};

template <ArchiveNumber T>
T CArchive::Read() {
  const std::uint64_t raw = ReadLittleEndian(sizeof(T));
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
