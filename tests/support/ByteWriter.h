#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Builds byte fixtures of the file formats by hand, little endian.
class ByteWriter {
 public:
  ByteWriter& I8(std::int8_t v) { return Raw(&v, 1); }
  ByteWriter& U8(std::uint8_t v) { return Raw(&v, 1); }
  ByteWriter& I16(std::int16_t v) { return Little(static_cast<std::uint16_t>(v), 2); }
  ByteWriter& I32(std::int32_t v) { return Little(static_cast<std::uint32_t>(v), 4); }
  ByteWriter& U32(std::uint32_t v) { return Little(v, 4); }
  ByteWriter& F32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return Little(bits, 4);
  }
  ByteWriter& F64(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    return Little(bits, 8);
  }
  // An archive string of Windows-1252 bytes (short form; long texts use the 0xFF forms).
  ByteWriter& Str(std::string_view bytes) {
    if (bytes.size() < 255) {
      U8(static_cast<std::uint8_t>(bytes.size()));
    } else if (bytes.size() < 0xFFFE) {
      U8(0xFF).Little(bytes.size(), 2);
    } else {
      U8(0xFF).Little(0xFFFF, 2).Little(bytes.size(), 4);
    }
    bytes_.append(bytes);
    return *this;
  }
  // n bytes of c, as padding.
  ByteWriter& Fill(std::size_t n, char c) {
    bytes_.append(n, c);
    return *this;
  }
  // A date: status, then value.
  ByteWriter& Date(std::int32_t status, double value) { return I32(status).F64(value); }
  ByteWriter& NullDate() { return Date(2, 0.0); }

  const std::string& Bytes() const { return bytes_; }
  std::size_t Size() const { return bytes_.size(); }

 private:
  ByteWriter& Raw(const void* p, std::size_t n) {
    bytes_.append(static_cast<const char*>(p), n);
    return *this;
  }
  ByteWriter& Little(std::uint64_t v, int width) {
    for (int i = 0; i < width; ++i) bytes_ += static_cast<char>((v >> (8 * i)) & 0xFF);
    return *this;
  }
  std::string bytes_;
};
