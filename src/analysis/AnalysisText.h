#pragma once

#include <array>
#include <cstddef>

#include "text/CStr.h"

// The lines of the analyses' text files: fields separated by tabs.
namespace analysis_text {

// The column titles: the row-number title, then one per field.
template <std::size_t N>
CStr HeaderLine(const std::array<const char*, N>& titles) {
  CStr line(titles[0]);
  for (std::size_t i = 1; i < N; ++i) line += CStr("\t") + CStr(titles[i]);
  return line;
}

// The row number, then the texts of fields 1 to fieldCount.
template <typename Row>
CStr RowLine(int number, const Row& row, int fieldCount) {
  CStr line = CStr::CStr_FromInt(number, "%d");
  for (int field = 1; field <= fieldCount; ++field) line += CStr("\t") + row.GetFieldText(field);
  return line;
}

}  // namespace analysis_text
