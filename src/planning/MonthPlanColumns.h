#pragma once

#include <array>

#include "ui/PrintGeometry.h"

// The columns of a plan's month table, on screen and on paper: the title,
// the alignment and the width in pixels.
struct MonthPlanColumn {
  const char* title;  // UTF-8
  int alignment;
  int width;
};

inline constexpr std::array<MonthPlanColumn, 12> MonthPlanColumns{{
    {"Monat", kAlignLeft, 49},
    {"Abgel. [%]", kAlignRight, 60},
    {"Planwert", kAlignRight, 60},
    {"Istwert", kAlignRight, 60},
    {"Differenz", kAlignRight, 62},
    {"Erreicht [%]", kAlignRight, 65},
    {"Plansumme", kAlignRight, 68},
    {"Istsumme", kAlignRight, 65},
    {"Diff. Sum.", kAlignRight, 67},
    {"Err. Sum. [%]", kAlignRight, 74},
    {"Geplante Events", kAlignLeft, 188},
    {"Bemerkungen", kAlignLeft, 300},
}};

// The plan fields of the month table's cells for a planning kind: the
// month, the elapsed share, the kind's eight values, events and remarks.
inline std::array<int, 12> MonthPlanFields(int kind) {
  const int base = 12 + 8 * kind;
  return {10, 11, base, base + 1, base + 2, base + 3, base + 4, base + 5, base + 6, base + 7, 44,
          45};
}
