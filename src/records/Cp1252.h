#pragma once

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

// Case folding by the program's own table, never by the process locale.
unsigned char FoldLower(unsigned char byte);
unsigned char FoldUpper(unsigned char byte);

}  // namespace cp1252
