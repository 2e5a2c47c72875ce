#include "CDateWindow.h"

CDateWindow CDateWindow::CDateWindow_FromTo(const CDatum& from, const CDatum& to) {
  return CDateWindow(from, to);
}

bool CDateWindow::IsValid() const {
  return From.IsValidInRange(false) && To.IsValidInRange(false) && !(To < From);
}

int CDateWindow::Compare(const CDateWindow& other) const {
  const int byFrom = From.CompareInvalidLast(other.From, false);
  return byFrom != 0 ? byFrom : To.CompareInvalidLast(other.To, false);
}

bool CDateWindow::Match(int op, const CStr& condition) const { return From.Match(op, condition); }

double CDateWindow::GetMonths() const { return MonthsBetween(From, To); }

CStr CDateWindow::GetText(const char* dateFormat) const {
  if (!IsValid()) return CStr();
  return From.Format(dateFormat) + " bis " + To.Format(dateFormat);
}
