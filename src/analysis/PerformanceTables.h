#pragma once

#include <vector>

#include "CPerformanceRow.h"

class CDatabaseSet;

// The two tables of the performance indicators: one row per business year
// and one per calendar month over the data range of the database set
// (purchase dates and done appointments; today when there is neither).
struct PerformanceTables {
  std::vector<CPerformanceRow> yearly;
  std::vector<CPerformanceRow> monthly;
};

// Builds both tables: the periods, one pass over the sales (units above 0,
// placed by their effective date; each customer counted once per row, as the
// sales are ordered by customer number) and one over the done appointments,
// then the ratios. A sale whose effective date is not valid or lies outside
// the data range counts nowhere.
PerformanceTables BuildPerformanceTables(const CDatabaseSet& set);
