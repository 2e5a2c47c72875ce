#include "CStr.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

#include "CStringArrayEx.h"
#include "Comparison.h"
#include "Cp1252.h"
#include "TextMeasurer.h"

CStr::CStr(const char* utf8) {
  if (utf8 != nullptr) text_.Assign(cp1252::FromUtf8(utf8));
}

CStr CStr::FromBytes(std::string_view bytes) {
  CStr s;
  s.text_.Assign(bytes);
  return s;
}

CStr CStr::CStr_FromInt(int value, const char* format) { return Format(format, value); }

CStr CStr::CStr_FromString(const CStr& source) {
  CStr s;
  s.text_ = source.text_.PrivateCopy();
  return s;
}

CStr CStr::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  CStr s = FormatV(format, args);
  va_end(args);
  return s;
}

CStr CStr::FormatV(const char* format, va_list args) {
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  CStr s;
  if (length <= 0) return s;
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  s.text_.Assign(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
  return s;
}

CStr& CStr::AssignCopy(const CStr& source) {
  if (this != &source) text_ = source.text_.PrivateCopy();
  return *this;
}

std::string CStr::ToUtf8() const { return cp1252::ToUtf8(text_.Get()); }

CStr CStr::Left(int count) const {
  count = std::clamp(count, 0, GetLength());
  return FromBytes(std::string_view(text_.Get()).substr(0, static_cast<std::size_t>(count)));
}

CStr CStr::Mid(int first) const { return Mid(first, GetLength()); }

CStr CStr::Mid(int first, int count) const {
  first = std::clamp(first, 0, GetLength());
  count = std::clamp(count, 0, GetLength() - first);
  return FromBytes(std::string_view(text_.Get()).substr(static_cast<std::size_t>(first),
                                                        static_cast<std::size_t>(count)));
}

CStr CStr::Right(int count) const {
  count = std::clamp(count, 0, GetLength());
  return Mid(GetLength() - count, count);
}

int CStr::Find(char c, int start) const {
  if (start < 0 || start > GetLength()) return -1;
  const auto pos = text_.Get().find(c, static_cast<std::size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CStr::Find(const CStr& sub, int start) const {
  if (start < 0 || start > GetLength()) return -1;
  const auto pos = text_.Get().find(sub.text_.Get(), static_cast<std::size_t>(start));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CStr::ReverseFind(char c) const {
  const auto pos = text_.Get().rfind(c);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CStr& CStr::TrimRight(std::string_view chars) {
  const auto last = text_.Get().find_last_not_of(chars);
  if (last == std::string::npos) {
    text_.Clear();
  } else if (last + 1 < text_.Get().size()) {
    text_.Mutable().erase(last + 1);
  }
  return *this;
}

CStr& CStr::TrimLeft(std::string_view chars) {
  const auto first = text_.Get().find_first_not_of(chars);
  if (first == std::string::npos) {
    text_.Clear();
  } else if (first > 0) {
    text_.Mutable().erase(0, first);
  }
  return *this;
}

CStr& CStr::Trim(std::string_view chars) { return TrimRight(chars).TrimLeft(chars); }

CStr& CStr::MakeLower() {
  if (IsEmpty()) return *this;
  for (char& c : text_.Mutable()) c = static_cast<char>(cp1252::FoldLower(static_cast<unsigned char>(c)));
  return *this;
}

CStr& CStr::MakeUpper() {
  if (IsEmpty()) return *this;
  for (char& c : text_.Mutable()) c = static_cast<char>(cp1252::FoldUpper(static_cast<unsigned char>(c)));
  return *this;
}

CStr& CStr::operator+=(const CStr& other) {
  if (other.IsEmpty()) return *this;
  if (IsEmpty()) {
    text_ = other.text_;
    return *this;
  }
  text_.Mutable() += other.text_.Get();
  return *this;
}

CStr& CStr::operator+=(char c) {
  text_.Mutable() += c;
  return *this;
}

int CStr::Compare(const CStr& other) const {
  const int c = text_.Get().compare(other.text_.Get());
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CStr::CompareNoCase(const CStr& other) const {
  const std::string& mine = text_.Get();
  const std::string& theirs = other.text_.Get();
  const std::size_t n = std::min(mine.size(), theirs.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (mine[i] == theirs[i]) continue;
    const unsigned char a = cp1252::FoldLower(static_cast<unsigned char>(mine[i]));
    const unsigned char b = cp1252::FoldLower(static_cast<unsigned char>(theirs[i]));
    if (a != b) return a < b ? -1 : 1;
  }
  return CompareInt(GetLength(), other.GetLength());
}

int CStr::CompareEmptyLast(const CStr& other) const {
  if (IsEmpty() && other.IsEmpty()) return 0;
  if (IsEmpty()) return 1;
  if (other.IsEmpty()) return -1;
  return CompareNoCase(other);
}

namespace {

// The folded bytes from..from+count-1 of the text side by side, missing ones
// as 0, then the length up to count + 1 in the lowest byte.
std::uint64_t FoldedWord(const std::string& bytes, std::size_t from, std::size_t count) {
  std::uint64_t code = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    code = (code << 8) | (i < bytes.size() ? cp1252::FoldLower(static_cast<unsigned char>(bytes[i])) : 0U);
  }
  return code;
}

}  // namespace

// Seven folded bytes, missing ones as 0 (which sorts a shorter text first, as
// the comparison does once the common bytes are equal), then the length up to
// 8 in the lowest byte. The empty text sorts last: it takes the largest code,
// which no other text reaches, as its lowest byte is at most 8.
SortCode CStr::SortCodeEmptyLast() const {
  if (IsEmpty()) return {std::numeric_limits<std::uint64_t>::max(), true};
  constexpr std::size_t kBytes = 7;
  const std::string& bytes = text_.Get();
  const std::uint64_t code = (FoldedWord(bytes, 0, kBytes) << 8) | std::min(bytes.size(), kBytes + 1);
  return {code, bytes.size() <= kBytes};
}

// Eight folded bytes in the first word, seven and the length up to 16 in the
// second, built as the one-word code is.
WideSortCode CStr::WideSortCodeEmptyLast() const {
  constexpr std::uint64_t kAll = std::numeric_limits<std::uint64_t>::max();
  if (IsEmpty()) return {{kAll, kAll}, true};
  constexpr std::size_t kBytes = 15;
  const std::string& bytes = text_.Get();
  const std::uint64_t low = (FoldedWord(bytes, 8, kBytes - 8) << 8) | std::min(bytes.size(), kBytes + 1);
  return {{FoldedWord(bytes, 0, 8), low}, bytes.size() <= kBytes};
}

bool CStr::Match(int op, const CStr& reference) const {
  return MatchInt(CompareNoCase(reference), op, 0);
}

// Compared byte by byte as folded, without folded copies of the two texts.
bool CStr::ContainsNoCase(const CStr& other) const {
  const std::string& haystack = text_.Get();
  const std::string& needle = other.text_.Get();
  if (needle.empty()) return true;
  const auto sameFolded = [](char a, char b) {
    return cp1252::FoldLower(static_cast<unsigned char>(a)) ==
           cp1252::FoldLower(static_cast<unsigned char>(b));
  };
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(), sameFolded) !=
         haystack.end();
}

bool CStr::IsValidMailAddress() const {
  const int at = Find('@');
  if (at < 1) return false;
  if (ReverseFind('@') != at) return false;
  const int dot = ReverseFind('.');
  if (dot < at + 2) return false;
  if (dot > GetLength() - 2) return false;
  return std::all_of(text_.Get().begin(), text_.Get().end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 33 && byte <= 126;
  });
}

int CStr::GetFittingLength(const TextMeasurer& measurer, int width) const {
  const int average = std::max(measurer.AverageCharWidth(), 1);
  const int length = GetLength();
  int n = std::clamp(width / average, 0, length);
  if (measurer.TextExtent(Left(n)) < width) {
    while (n < length) {
      ++n;
      if (measurer.TextExtent(Left(n)) >= width) return n - 1;
    }
    return length;
  }
  while (n > 0 && measurer.TextExtent(Left(n)) > width) --n;
  return n;
}

int CStr::GetBreakPosition(const TextMeasurer& measurer, int width) const {
  if (measurer.TextExtent(*this) <= width) return GetLength();
  CStr copy = *this;
  for (;;) {
    const int blank = copy.ReverseFind(' ');
    if (blank < 0) return copy.GetFittingLength(measurer, width);
    copy = copy.Left(blank);
    if (measurer.TextExtent(copy) <= width) return blank;
  }
}

void CStr::Ellipsize(const TextMeasurer& measurer, int width, int margin, CStr& out) const {
  const int usable = std::max(width - margin, 0);
  if (measurer.TextExtent(*this) <= usable) {
    out = *this;
    return;
  }
  const CStr dots("...");
  const int room = usable - measurer.TextExtent(dots);
  if (room <= 0) {
    out = dots;
    return;
  }
  out = Left(GetFittingLength(measurer, room)) + dots;
}

namespace {

// Splits a text into pieces that each end with a line feed (the last one
// at the end of the text).
std::vector<CStr> InputLines(const CStr& text) {
  std::vector<CStr> lines;
  int start = 0;
  while (start < text.GetLength()) {
    const int feed = text.Find('\n', start);
    const int end = feed < 0 ? text.GetLength() : feed + 1;
    lines.push_back(text.Mid(start, end - start));
    start = end;
  }
  return lines;
}

constexpr std::string_view kLineEnd = " \n\r";

}  // namespace

void CStr::WordWrap(const TextMeasurer& measurer, int width, int margin, CStr& out) const {
  const int usable = std::max(width - margin, 0);
  CStr result;
  for (CStr line : InputLines(*this)) {
    while (!line.IsEmpty()) {
      line.TrimRight(kLineEnd);
      int n = line.GetBreakPosition(measurer, usable);
      // Every piece takes at least one character, so a width narrower than
      // one character still comes to an end.
      if (n < 1 && !line.IsEmpty()) n = 1;
      result += line.Left(n);
      result += '\n';
      line = line.Mid(n);
      line.TrimLeft(" ");
    }
  }
  result.TrimRight(kLineEnd);
  out = result;
}

void CStr::SplitLines(CStringArrayEx& lines) const {
  lines.clear();
  for (CStr piece : InputLines(*this)) lines.push_back(piece.TrimRight(kLineEnd));
  if (lines.empty()) lines.push_back(CStr());
}

int MaxTextWidth(const TextMeasurer& measurer, const CStr* texts, int n) {
  int widest = 0;
  for (int i = 0; i < n; ++i) widest = std::max(widest, measurer.TextExtent(texts[i]));
  return widest;
}
