#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

#include "SharedBytes.h"
#include "SortCode.h"

class CStringArrayEx;
class TextMeasurer;

// The program's text: Windows-1252 bytes with their length, exactly as the
// files hold them. Any byte may occur, a zero byte included. A text is one
// pointer: copies share the bytes until one of them changes, and an empty
// text holds nothing.
class CStr {
 public:
  CStr() = default;
  // A literal from the (UTF-8) source code, converted to Windows-1252.
  CStr(const char* utf8);  // NOLINT(google-explicit-constructor): literals read naturally
  CStr(const CStr&) = default;
  CStr(CStr&&) noexcept = default;
  CStr& operator=(const CStr&) = default;
  CStr& operator=(CStr&&) noexcept = default;
  ~CStr() = default;

  // Raw Windows-1252 bytes (from a file, a table or another CStr).
  static CStr FromBytes(std::string_view bytes);
  // The integer formatted with a printf format ("%d", "%+d").
  static CStr CStr_FromInt(int value, const char* format);
  // The value formatted with a printf format ("%.2f", "%+.1f", "%f"), shown
  // with a decimal comma. Defined with the number formatting (NumberText.cpp),
  // so that the text type itself knows nothing of number formats.
  static CStr CStr_FromDouble(double value, const char* format);
  // A private copy of the source that shares no storage with it.
  static CStr CStr_FromString(const CStr& source);
  // printf into a new text; "%s" arguments are Windows-1252 C strings. Numbers
  // keep the decimal point: for shown numbers use CStr_FromDouble.
  static CStr Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
  static CStr FormatV(const char* format, va_list args);

  CStr& AssignCopy(const CStr& source);

  const std::string& Bytes() const { return text_.Get(); }
  const char* c_str() const { return text_.Get().c_str(); }
  std::string ToUtf8() const;

  int GetLength() const { return static_cast<int>(text_.Get().size()); }
  bool IsEmpty() const { return text_.IsEmpty(); }
  void Empty() { text_.Clear(); }
  unsigned char GetAt(int index) const { return static_cast<unsigned char>(text_.Get()[index]); }
  char operator[](int index) const { return text_.Get()[index]; }

  CStr Left(int count) const;
  CStr Mid(int first) const;
  CStr Mid(int first, int count) const;
  CStr Right(int count) const;
  int Find(char c, int start = 0) const;
  int Find(const CStr& sub, int start = 0) const;
  int ReverseFind(char c) const;

  CStr& TrimRight(std::string_view chars = " \t\r\n");
  CStr& TrimLeft(std::string_view chars = " \t\r\n");
  CStr& Trim(std::string_view chars = " \t\r\n");
  CStr& MakeLower();
  CStr& MakeUpper();

  CStr& operator+=(const CStr& other);
  CStr& operator+=(char c);
  friend CStr operator+(CStr a, const CStr& b) { return a += b; }
  friend bool operator==(const CStr& a, const CStr& b) { return a.text_.Equals(b.text_); }
  friend bool operator!=(const CStr& a, const CStr& b) { return !a.text_.Equals(b.text_); }

  // Byte order, with and without case folding by the Windows-1252 table.
  int Compare(const CStr& other) const;
  int CompareNoCase(const CStr& other) const;
  // Case-insensitive order with empty texts after all others.
  int CompareEmptyLast(const CStr& other) const;
  // The order of CompareEmptyLast as a sort code: the first seven folded
  // bytes and the length; exact for texts of up to seven bytes.
  SortCode SortCodeEmptyLast() const;
  // The same in two words: the first fifteen folded bytes and the length;
  // exact for texts of up to fifteen bytes.
  WideSortCode WideSortCodeEmptyLast() const;
  // Tests the case-insensitive comparison with the reference against operator
  // codes 1..6; codes 0 and 7 never match here.
  bool Match(int op, const CStr& reference) const;
  // Case-insensitive test whether the text contains the other one.
  bool ContainsNoCase(const CStr& other) const;
  bool IsValidMailAddress() const;

  // Layout in the units of the measurer.
  int GetFittingLength(const TextMeasurer& measurer, int width) const;
  int GetBreakPosition(const TextMeasurer& measurer, int width) const;
  void Ellipsize(const TextMeasurer& measurer, int width, int margin, CStr& out) const;
  void WordWrap(const TextMeasurer& measurer, int width, int margin, CStr& out) const;
  void SplitLines(CStringArrayEx& lines) const;

 private:
  friend class TextCopies;

  SharedBytes text_;
};

// The largest text extent of n texts; 0 when n is 0 or negative.
int MaxTextWidth(const TextMeasurer& measurer, const CStr* texts, int n);

// The helper for literals that are not plain ASCII: "Jänner"_c.
inline CStr operator""_c(const char* utf8, std::size_t length) {
  return CStr(std::string(utf8, length).c_str());
}
