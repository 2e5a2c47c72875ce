#pragma once

#include "CSizedArray.h"
#include "CStr.h"

// A list of texts.
class CStringArrayEx : public CSizedArray<CStr> {
 public:
  using CSizedArray<CStr>::CSizedArray;
};
