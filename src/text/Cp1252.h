#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Windows-1252 is the code page of every text the program keeps: in the
// database files, in memory and in the profile. These functions are the one
// table between it and Unicode. The five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same number so
// that they survive a round trip.
namespace cp1252 {

// The Unicode code point of a Windows-1252 byte.
char32_t ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or -1 when the code page cannot hold it.
int FromUnicode(char32_t codePoint);

// Windows-1252 bytes as UTF-8.
std::string ToUtf8(std::string_view bytes);

// UTF-8 text as Windows-1252 bytes. A character the code page cannot hold
// becomes '?' and sets *lossy; a byte that is not valid UTF-8 is kept as it is.
std::string FromUtf8(std::string_view utf8, bool* lossy = nullptr);

namespace fold_detail {

constexpr unsigned char LowerOf(unsigned char byte) {
  if (byte >= 'A' && byte <= 'Z') return byte + 0x20;
  if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) return byte + 0x20;
  switch (byte) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return byte;
  }
}

constexpr unsigned char UpperOf(unsigned char byte) {
  if (byte >= 'a' && byte <= 'z') return byte - 0x20;
  if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) return byte - 0x20;
  switch (byte) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return byte;
  }
}

// The rule applied to every byte once, at compile time.
template <unsigned char (*Rule)(unsigned char)>
constexpr std::array<unsigned char, 256> TableOf() {
  std::array<unsigned char, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    table[static_cast<std::size_t>(byte)] = Rule(static_cast<unsigned char>(byte));
  }
  return table;
}

inline constexpr std::array<unsigned char, 256> kLower = TableOf<LowerOf>();
inline constexpr std::array<unsigned char, 256> kUpper = TableOf<UpperOf>();

}  // namespace fold_detail

// Case folding by the program's own table, never by the process locale.
// Inline and by table: every comparison without regard to case folds byte by
// byte.
inline unsigned char FoldLower(unsigned char byte) { return fold_detail::kLower[byte]; }
inline unsigned char FoldUpper(unsigned char byte) { return fold_detail::kUpper[byte]; }

}  // namespace cp1252
