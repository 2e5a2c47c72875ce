#include "analysis/PerformanceOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TestPlatform.h"

namespace {

CPerformanceRow Row(const CDatum& from, const CDatum& to, int positions, int customers,
                    double turnover, int appointments, double appointmentTurnover) {
  CPerformanceRow row;
  row.from = from;
  row.to = to;
  row.positions = positions;
  row.customers = customers;
  row.turnover = turnover;
  row.appointments = appointments;
  row.appointmentTurnover = appointmentTurnover;
  row.ComputeRatios();
  return row;
}

const char* const kHeader =
    "Zeile\tVon\tBis\tMonate\tPos.\tKunden\tUmsatz\tUms./Mon.\tUms./Kun.\tMittl. Monatsums.\t"
    "Termine\tTerm./Mon.\tTerminums.\tMittl.Terminums.\tNachbestellant. [%]\r\n";

}  // namespace

// Both tables in the shown order, each with its caption (the euro sign as
// 0x80), the header line, numbered rows and an empty line; tabs and CR LF.
TEST(PerformanceOutput, TheTextFileHoldsBothTablesByteForByte) {
  TestPlatform platform;
  const std::vector<CPerformanceRow> years = {
      Row(CDatum(2007, 1, 1), CDatum(2007, 12, 31, 23, 59, 59), 3, 2, 55.0, 1, 30.0)};
  const std::vector<CPerformanceRow> months = {
      Row(CDatum(2007, 2, 1), CDatum(2007, 2, 28, 23, 59, 59), 1, 1, 10.0, 0, 0.0),
      Row(CDatum(2007, 1, 1), CDatum(2007, 1, 31, 23, 59, 59), 0, 0, 0.0, 0, 0.0)};
  PerformanceView view;
  view.captions = {CStr("Jahre in [€]:"), CStr("Monate in [€]:")};
  view.rows = {&years, &months};

  const std::string expected =
      std::string("Jahre in [\x80]:\r\n") + kHeader +
      "1\t01.01.07\t31.12.07\t12,00\t3\t2\t55,00\t4,58\t27,50\t2,29\t1\t0,1\t30,00\t30,00\t45,5\r\n"
      "\r\n" +
      std::string("Monate in [\x80]:\r\n") + kHeader +
      "1\t01.02.07\t28.02.07\t1,00\t1\t1\t10,00\t10,00\t10,00\t10,00\t0\t0,0\t0,00\t0,00\t100,0\r\n"
      "2\t01.01.07\t31.01.07\t1,00\t0\t0\t0,00\t0,00\t0,00\t0,00\t0\t0,0\t0,00\t0,00\t0,0\r\n"
      "\r\n";
  EXPECT_EQ(PerformanceTextBytes(view), expected);
}
