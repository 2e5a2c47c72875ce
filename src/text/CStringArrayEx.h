#pragma once

#include "CSizedArray.h"
#include "CStr.h"

// A list of texts, such as the group names, order numbers and articles of an
// appointment.
class CStringArrayEx : public CSizedArray<CStr> {
 public:
  using CSizedArray<CStr>::CSizedArray;

  // -1/0/1 of the joined texts, empty texts last; empty lists last.
  int Compare(const CStringArrayEx& other) const;
  // Whether some text passes the operator against the condition text.
  bool MatchAny(int op, const CStr& text) const;
  // The texts separated by ", ".
  CStr Join() const;
};
