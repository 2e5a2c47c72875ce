#include "NumberText.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool IsFloatConversion(char c) {
  return c == 'f' || c == 'F' || c == 'e' || c == 'E' || c == 'g' || c == 'G';
}

// The length of the conversion pattern at format[start] ('%' included), or 0
// when it is not a floating-point conversion.
std::size_t FloatSpecLength(std::string_view format, std::size_t start) {
  std::size_t i = start + 1;
  while (i < format.size() && std::string_view("+- #0").find(format[i]) != std::string_view::npos) ++i;
  while (i < format.size() && (std::isdigit(static_cast<unsigned char>(format[i])) || format[i] == '.')) ++i;
  if (i < format.size() && format[i] == 'l') ++i;
  if (i < format.size() && IsFloatConversion(format[i])) return i + 1 - start;
  return 0;
}

std::string FormatOne(std::string_view pattern, double value) {
  const std::string patternText(pattern);
  char buffer[512];
  const int length = std::snprintf(buffer, sizeof buffer, patternText.c_str(), value);
  std::string text;
  if (length < 0) return text;
  if (static_cast<std::size_t>(length) < sizeof buffer) {
    text.assign(buffer, static_cast<std::size_t>(length));
  } else {
    text.resize(static_cast<std::size_t>(length) + 1);
    std::snprintf(text.data(), text.size(), patternText.c_str(), value);
    text.resize(static_cast<std::size_t>(length));
  }
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

}  // namespace

CStr FormatNumber(double value, const char* format) {
  const std::string_view pattern(format ? format : "");
  std::string out;
  bool used = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      out += pattern[i];
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    const std::size_t length = used ? 0 : FloatSpecLength(pattern, i);
    if (length == 0) {
      out += pattern[i];
      continue;
    }
    out += FormatOne(pattern.substr(i, length), value);
    used = true;
    i += length - 1;
  }
  return CStr::FromBytes(out);
}

CStr CStr::CStr_FromDouble(double value, const char* format) { return FormatNumber(value, format); }

namespace {

// Copies the number at the start of text (after blanks) into plain C form:
// optional sign, digits, one decimal point. Returns the index after it and
// whether any digit was seen.
std::size_t LeadingNumber(std::string_view text, std::string& plain, bool& digits) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
  bool separator = false;
  digits = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      plain += c;
      digits = true;
    } else if ((c == ',' || c == '.') && !separator) {
      plain += '.';
      separator = true;
    } else {
      break;
    }
  }
  return i;
}

}  // namespace

double TextToDouble(std::string_view text) {
  std::string plain;
  bool digits = false;
  LeadingNumber(text, plain, digits);
  if (!digits) return 0.0;
  const double value = std::strtod(plain.c_str(), nullptr);
  return std::isfinite(value) ? value : 0.0;
}

bool ParseNumber(std::string_view text, double& value) {
  std::string plain;
  bool digits = false;
  std::size_t i = LeadingNumber(text, plain, digits);
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (!digits || i != text.size()) return false;
  const double parsed = std::strtod(plain.c_str(), nullptr);
  if (!std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

std::string ZeroPad(int n, int width) {
  std::string text = std::to_string(n);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
  return text;
}
