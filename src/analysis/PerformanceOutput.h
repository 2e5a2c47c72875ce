#pragma once

#include <array>
#include <string>
#include <vector>

#include "CPerformanceRow.h"
#include "text/CStr.h"

class CPrintDC;

// The yearly (0) and the monthly (1) table of the performance indicators as
// they are shown: caption and rows in the shown order.
struct PerformanceView {
  std::array<CStr, 2> captions;
  std::array<const std::vector<CPerformanceRow>*, 2> rows{};
  // The selected rows of each list (ascending), for printing the selection.
  std::array<std::vector<int>, 2> selected;
};

// The text file: per table its caption, the header line of the column
// titles, one line per row (number from 1, then fields 1 to 14), an empty
// line; fields separated by tabs, lines ended by carriage return and line
// feed, Windows-1252.
std::string PerformanceTextBytes(const PerformanceView& view);

// Prints the tables on the context, which has begun the report: all rows,
// or only the selected ones when the context prints the selection (a table
// without a selected row is then left out). False when a table failed; the
// rest is not printed.
bool PrintPerformanceTables(CPrintDC& dc, const PerformanceView& view);
