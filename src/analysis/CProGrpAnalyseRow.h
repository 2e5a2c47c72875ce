#pragma once

#include <array>
#include <cstdint>

#include "text/CStr.h"

// One product group in the product group analysis: the chosen figure in
// both observation periods, the shares of the period totals, their
// difference and increase, and the group's slice of each period's ring.
// Never stored in a file.
//
// Fields (list columns, sorting, texts): 1 group number, 2 group name,
// 3 value BZR1, 4 value BZR2, 5 share BZR1, 6 share BZR2, 7 difference,
// 8 increase.
class CProGrpAnalyseRow {
 public:
  static constexpr int kFieldCount = 8;

  // Slice markers of a period.
  static constexpr int kOwnSlice = 0;
  static constexpr int kNoSlice = 1;    // a share of 0 before any merged group
  static constexpr int kRestFirst = 2;  // opens the merged slice "Rest"
  static constexpr int kRest = 3;       // belongs to "Rest"

  CProGrpAnalyseRow() = default;

  // The cell text with the decimal comma: the values in the row's format,
  // shares "%.2f", the difference "%+.2f", the increase "%+.1f" or "++";
  // empty for any other field.
  CStr GetFieldText(int field) const;
  // Three-way comparison: the number and the values as numbers, the name
  // case-insensitively with empty names last; 0 for any other field.
  int CompareField(const CProGrpAnalyseRow& other, int field) const;
  // The texts of fields 1 to 8 are equal.
  bool IsEqual(const CProGrpAnalyseRow& other) const;

  std::int16_t gruppenNr = 0;
  CStr name;
  std::array<double, 2> value{};  // BZR1, BZR2
  std::array<double, 2> share{};  // per cent
  double difference = 0;          // share BZR1 - share BZR2
  double increase = 0;            // of share BZR1 over share BZR2; the marker for a base of 0
  // Per period the slice from the start angle down to the end angle
  // (radians, 2π the top, falling angles clockwise).
  std::array<double, 2> startAngle{};
  std::array<double, 2> endAngle{};
  std::array<std::int32_t, 2> marker{};
  const char* format = "%.2f";
};

// The column titles of the analysis: entry i (1..8) the title of field i,
// entry 0 that of the row-number column of the text file.
extern const std::array<const char*, CProGrpAnalyseRow::kFieldCount + 1> ProGrpAnalyseColumns;
