#pragma once

#include "text/CStr.h"

// One month of a trend chart: the indicator's value, its moving average
// over up to twelve months and the month's label ("Jän. 2009").
struct CTrendPoint {
  double value = 0.0;
  double average = 0.0;
  CStr label;
};
