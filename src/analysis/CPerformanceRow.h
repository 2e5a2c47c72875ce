#pragma once

#include <array>
#include <cstdint>

#include "records/CDatum.h"
#include "text/CStr.h"

// The key figures of one period of the performance indicators: the counted
// sales and done appointments and the ratios derived from them. Never stored
// in a file.
//
// Field numbers (list columns, sorting, texts, printing): 1 from, 2 to,
// 3 months, 4 positions, 5 customers, 6 turnover, 7 turnover per month,
// 8 turnover per customer, 9 monthly turnover per customer, 10 appointments,
// 11 appointments per month, 12 appointment turnover, 13 turnover per
// appointment, 14 reorder share in per cent.
class CPerformanceRow {
 public:
  static constexpr int kFieldCount = 14;

  CPerformanceRow() = default;

  // The field's text with the decimal comma: dates "%d.%m.%y", counts "%d",
  // fields 11 and 14 with one decimal, the other numbers with two; empty
  // for field 0 and any other field.
  CStr GetFieldText(int field) const;
  // Three-way comparison of one field: dates with invalid ones last, numbers
  // by value; 0 for field 0 and any other field.
  int CompareField(const CPerformanceRow& other, int field) const;
  // The texts of fields 1 to 14 are equal.
  bool IsEqual(const CPerformanceRow& other) const;

  // The months of the period and the ratios (fields 3, 7, 8, 9, 11, 13, 14)
  // from the counted figures; field 9 from the rounded field 8.
  void ComputeRatios();

  CDatum from;
  CDatum to;
  double months = 0;
  std::int32_t positions = 0;
  std::int32_t customers = 0;
  double turnover = 0;
  double turnoverPerMonth = 0;
  double turnoverPerCustomer = 0;
  double monthlyTurnoverPerCustomer = 0;
  std::int32_t appointments = 0;
  double appointmentsPerMonth = 0;
  double appointmentTurnover = 0;
  double turnoverPerAppointment = 0;
  float reorderShare = 0;
};

// The titles of the performance tables: entry i (1..14) is the title of
// field i, entry 0 that of the row-number column of the text file.
extern const std::array<const char*, CPerformanceRow::kFieldCount + 1> PerformanceColumns;
