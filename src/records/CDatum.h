#pragma once

#include <cmath>

#include "text/CStr.h"

// The program's date and time: an OLE Automation date value (days since
// 30 December 1899 00:00:00, the fraction being the time of day; before that
// day the integral part counts backwards while the fraction still counts
// forwards) with a status. The calendar is the proleptic Gregorian one for the
// years 100 to 9999.
//
// A date is valid when its status is valid and its value is a finite number
// inside that span; a date read from a file with any other status or value
// counts as not valid everywhere, but keeps its stored status and value so that
// it is written back unchanged.
class CDatum {
 public:
  enum Status : int { kValid = 0, kInvalid = 1, kNull = 2 };

  // A null date: there is no date.
  CDatum() = default;
  // That date-time, or an invalid date when the parts name no date.
  CDatum(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static CDatum CDatum_FromParts(int year, int month, int day, int hour, int minute, int second);
  // Rebuilt from the source's calendar parts (whole seconds); a source that is
  // not valid gives an invalid date.
  static CDatum CDatum_FromOleDate(const CDatum& source);

  // Now from the clock, or today at 00:00:00 with dateOnly. A clock outside the
  // accepted range gives an invalid date, or 1 January 2001 once the program
  // goes on with that date (AcceptClockFallback).
  static CDatum GetToday(bool dateOnly);
  // From now on a clock outside the accepted range gives 1 January 2001.
  static void AcceptClockFallback();
  // Forgets that again (for tests).
  static void ResetClockCheck();

  // The stored status and value, as the files hold them.
  int GetStatus() const { return status_; }
  double GetValue() const { return value_; }
  void SetRaw(int status, double value);

  bool IsValid() const {
    // Values well inside the calendar's span need no conversion.
    return (status_ == kValid && value_ >= kSurelyValidFirst && value_ <= kSurelyValidLast) ||
           IsValidNearEdges();
  }
  bool IsNull() const;
  // A date that is not valid yields acceptMissing; a valid one whether it lies
  // within MinDate..MaxDate.
  bool IsValidInRange(bool acceptMissing) const;

  // Calendar parts; -1 for a date that is not valid.
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  // The three at once; false (and nothing set) for a date that is not valid.
  bool GetYearMonthDay(int& year, int& month, int& day) const;
  // The month counted on from year 0 (year * 12 + month - 1), the month that
  // GetYearMonthDay gives; -1 for a date that is not valid. Quicker than
  // GetYearMonthDay for the values well inside the calendar.
  int GetMonthNumber() const;
  // 1 Sunday .. 7 Saturday; -1 for a date that is not valid.
  int GetDayOfWeek() const;
  // 1 .. 366; -1 for a date that is not valid.
  int GetDayOfYear() const;

  // strftime-like codes %d %m %Y %y %H %M %S %A %a %B %b %j %W %% with the
  // program's own German names (%W: the week of the year, weeks starting on
  // Monday, the days before the year's first Monday in week 00); a date that is not valid gives an empty text.
  // The format is a literal of the source code (UTF-8).
  CStr Format(const char* format) const;
  // The same with a Windows-1252 format.
  CStr Format(const CStr& format) const;

  // Sort order with null and invalid dates after all valid ones; byMonthDay
  // orders by month, day, year, hour, minute, second (birthday order).
  int CompareInvalidLast(const CDatum& other, bool byMonthDay) const;
  // The same order as an exact sort code.
  SortCode SortCodeInvalidLast(bool byMonthDay) const;
  // The date a condition text names: "d.m.yyyy" or "d.m.yy", optionally
  // followed by "h:mm" or "h:mm:ss"; a null date for any other text.
  static CDatum FromCondition(const CStr& condition);
  // Tests the date against a condition text (as FromCondition reads it) with
  // an operator code.
  bool Match(int op, const CStr& condition) const;
  // Whether the date lies within [from, to]; yearly tests its anniversaries.
  bool IsInWindow(const CDatum& from, const CDatum& to, bool yearly) const;

  // The same month, day and time in that year; 29 February becomes 1 March in
  // a common year.
  CDatum GetInYear(int year) const;
  // Shifted by months; the day is limited to the length of the new month.
  CDatum AddMonths(int months) const;
  // Shifted by whole days, the time of day kept; a date that is not valid,
  // or one moved out of the calendar, becomes invalid.
  CDatum AddDays(int days) const;
  CDatum FirstOfMonth() const;
  CDatum LastOfMonth() const;
  // The same day at 00:00:00; a date that is not valid is returned unchanged.
  CDatum GetDatePart() const;
  // Keeps the day and sets the time; does nothing to a date that is not valid.
  void SetTimeOfDay(int hour, int minute, int second);

  // The days from this date to the later one, the time of day as the
  // fraction; negative when it is earlier, 0 when either is not valid.
  double GetDaysTo(const CDatum& later) const {
    return IsValid() && later.IsValid() ? later.Chronological() - Chronological() : 0.0;
  }

  int GetDaysInMonth() const;
  bool IsYearInRange(int fromYear, int toYear) const;
  // Completed years at the reference date; -1 when this date is not valid,
  // 0 when it is not before the reference or the reference is not valid.
  int GetAge(const CDatum& reference) const;
  CStr GetZodiacSign() const;
  // "<weekday> <date> (Alter <age> / Sternzeichen <sign>)", empty when not valid.
  CStr FormatBirthday(const char* dateFormat) const;

  // Chronological comparisons; all but != are false unless both are valid,
  // except that two null dates are equal.
  friend bool operator==(const CDatum& a, const CDatum& b);
  friend bool operator!=(const CDatum& a, const CDatum& b) { return !(a == b); }
  friend bool operator<(const CDatum& a, const CDatum& b) {
    return a.IsValid() && b.IsValid() && a.Chronological() < b.Chronological();
  }
  friend bool operator<=(const CDatum& a, const CDatum& b) {
    return a.IsValid() && b.IsValid() && a.Chronological() <= b.Chronological();
  }
  friend bool operator>(const CDatum& a, const CDatum& b) { return b < a; }
  friend bool operator>=(const CDatum& a, const CDatum& b) { return b <= a; }

 private:
  struct Parts {
    int year, month, day, hour, minute, second;
    int weekday;  // 0 Sunday .. 6 Saturday
    int yearDay;  // 1 .. 366
  };

  // Every value from the day after the first day of the calendar to the day
  // before its last one, whatever the time, is valid.
  static constexpr double kSurelyValidFirst = -657433.0;  // 2 January 100
  static constexpr double kSurelyValidLast = 2958464.0;   // 30 December 9999

  bool IsValidNearEdges() const;
  static CDatum Invalid();
  static CDatum FromSeconds(long long seconds);
  bool GetParts(Parts& parts) const;
  bool GetSeconds(long long& seconds) const;
  // The value on a line that runs forwards also before 30 December 1899.
  double Chronological() const {
    if (value_ >= 0.0) return value_;
    const double whole = std::trunc(value_);
    return whole + (whole - value_);
  }
  int Part(int Parts::*member) const;

  double value_ = 0.0;
  int status_ = kNull;
};

// The later and the earlier of two dates (the second when they compare equal
// or either is not valid).
inline const CDatum& LaterOf(const CDatum& a, const CDatum& b) { return a > b ? a : b; }
inline const CDatum& EarlierOf(const CDatum& a, const CDatum& b) { return a < b ? a : b; }

// The length of a month: 29 or 28 for February by the Gregorian rule, 30 for
// April, June, September and November, 31 for every other number.
int DaysInMonth(int year, int month);

// The months covered from first to last, both days counted in full; 0 when
// first is after last or either date is not valid.
double MonthsBetween(const CDatum& first, const CDatum& last);
