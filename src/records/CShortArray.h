#pragma once

#include "text/CSizedArray.h"
#include "text/CStr.h"

class CArchive;

// A list of 16-bit signed values, such as the product-group numbers of an
// appointment or a target plan.
class CShortArray : public CSizedArray<short> {
 public:
  using CSizedArray<short>::CSizedArray;

  // A 32-bit count, then each value as 16 bits. Loading replaces the contents;
  // a negative count or one beyond the bytes that remain is kDamaged.
  void Serialize(CArchive& ar);
  // -1/0/1 element by element, the shorter list first on a tie; empty lists last.
  int Compare(const CShortArray& other) const;
  // Whether some value passes the operator against the text read as an integer.
  bool MatchAny(int op, const CStr& text) const;
  // The values as "%d", separated by ", ".
  CStr Join() const;
};
