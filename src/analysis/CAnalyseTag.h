#pragma once

#include "text/CStr.h"

// One day of the analysis chart: the event bits of that day and their
// descriptions, joined by an empty line ("\r\n\r\n").
struct CAnalyseTag {
  int Bits = 0;
  CStr Text;
};
