#pragma once

#include "CDatum.h"

// A span of time from one date to another: observation periods, vacations,
// reminder windows.
class CDateWindow {
 public:
  // Both dates null.
  CDateWindow() = default;
  CDateWindow(const CDatum& from, const CDatum& to) : From(from), To(to) {}
  static CDateWindow CDateWindow_FromTo(const CDatum& from, const CDatum& to);

  // Both dates in the accepted range and to not before from.
  bool IsValid() const;
  // By the from dates, then by the to dates; missing dates last.
  int Compare(const CDateWindow& other) const;
  // The condition test of the from date.
  bool Match(int op, const CStr& condition) const;
  // The months the window covers (MonthsBetween of from and to).
  double GetMonths() const;
  // "<from> bis <to>" in the date format, empty when the window is not valid.
  CStr GetText(const char* dateFormat) const;

  CDatum From;
  CDatum To;
};
